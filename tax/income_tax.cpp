#include "tax/income_tax.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <vector>

#include "host/core/cursor.h"
#include "host/core/message_box.h"
#include "host/core/transaction.h"
#include "tax/gf_js_bds.h"

namespace {

using tax::Decimal;

// How the amounts of a row are taken: as the table's decimals, or reduced
// to 32-bit whole numbers (truncated toward zero) as f_get_sds keeps them.
enum class Amounts { Decimals, WholeNumbers };

// One fetched row of emp_slb; no value where the column is null or is not
// a number (every comparison with it is false).
struct Bracket {
    std::optional<Decimal> ll_js;
    std::optional<Decimal> ll_sx;
    std::optional<Decimal> ll_xx;
    std::optional<float> ld_sl;
    std::optional<Decimal> ll_kc;
};

std::optional<Decimal> amountOf(const host::ColumnValue& value, Amounts amounts) {
    if (!value) {
        return std::nullopt;
    }
    const QByteArray text = value->trimmed().toLatin1();
    std::optional<Decimal> decimal =
        Decimal::parse(std::string_view(text.constData(), text.size()));
    if (!decimal || amounts == Amounts::Decimals) {
        return decimal;
    }
    const Decimal whole = decimal->truncate(0);
    // Out of a 32-bit integer's range there is no whole-number value to use.
    if (!whole.toInt32()) {
        return std::nullopt;
    }
    return whole;
}

// The rate is a single-precision real: read it as one, whatever digits the
// driver's text of it has.
std::optional<float> rateOf(const host::ColumnValue& value) {
    if (!value) {
        return std::nullopt;
    }
    const QByteArray text = value->trimmed().toLatin1();
    float rate = 0;
    const char* end = text.constData() + text.size();
    const auto [rest, error] = std::from_chars(text.constData(), end, rate);
    if (error != std::errc() || rest != end) {
        return std::nullopt;
    }
    return rate;
}

// The shortest digits that give the same float back (0.03, not
// 0.0299999993), in plain fixed notation the evaluator reads.
QString rateText(float rate) {
    std::array<char, 64> buffer{};
    const auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), rate, std::chars_format::fixed);
    if (error != std::errc()) {
        return {};
    }
    return QString::fromLatin1(buffer.data(), end - buffer.data());
}

QString textOf(const Decimal& value) { return QString::fromStdString(value.toString()); }

Bracket bracketOf(const std::vector<host::ColumnValue>& row, Amounts amounts) {
    auto column = [&row](std::size_t i) -> host::ColumnValue {
        return i < row.size() ? row[i] : std::nullopt;
    };
    return Bracket{amountOf(column(0), amounts), amountOf(column(1), amounts),
                   amountOf(column(2), amounts), rateOf(column(3)), amountOf(column(4), amounts)};
}

// Both variants: walk the rows for the bracket holding ll_je - T, where T
// is the given threshold, or each row's own js when there is none.
QString computeTax(host::Transaction& sqlca, const Decimal& ll_je,
                   const std::optional<Decimal>& lc_js, Amounts amounts) {
    host::Cursor emp_slb(sqlca,
                         QStringLiteral("select js , sdesx , sdexx , sl , kc from gz_sdssl "));
    emp_slb.open();
    std::vector<host::ColumnValue> row;
    if (sqlca.sqlcode() == 0) {
        emp_slb.fetch(row);
    }
    while (sqlca.sqlcode() == 0) {
        const Bracket bracket = bracketOf(row, amounts);
        const std::optional<Decimal> threshold = lc_js ? lc_js : bracket.ll_js;
        if (threshold && ll_je <= *threshold) {
            emp_slb.close();
            return QStringLiteral("0");
        }
        if (threshold && bracket.ll_xx && bracket.ll_sx) {
            const Decimal taxable = ll_je - *threshold;
            // A bracket without its rate or deduction gives no formula: it
            // counts as not maintained.
            if (taxable > *bracket.ll_xx && taxable <= *bracket.ll_sx && bracket.ld_sl &&
                bracket.ll_kc) {
                const QString ls_bds = QStringLiteral("(") + textOf(ll_je) + QStringLiteral(" - ") +
                                       textOf(*threshold) + QStringLiteral(") * ") +
                                       rateText(*bracket.ld_sl) + QStringLiteral("-") +
                                       textOf(*bracket.ll_kc);
                emp_slb.close();
                return gf_js_bds(ls_bds);
            }
        }
        emp_slb.fetch(row);
    }
    emp_slb.close();
    host::messageBox(
        host::promptTitle(),
        QStringLiteral("当前值:") + textOf(ll_je) + QStringLiteral("在税率表中未维护！"),
        host::MessageIcon::Stop, host::MessageButtons::Ok);
    return QStringLiteral("0");
}

}  // namespace

QString f_get_sds_parm(host::Transaction& sqlca, const tax::Decimal& ll_je,
                       const tax::Decimal& lc_js) {
    return computeTax(sqlca, ll_je, lc_js, Amounts::Decimals);
}

QString f_get_sds(host::Transaction& sqlca, const tax::Decimal& ll_je) {
    return computeTax(sqlca, ll_je, std::nullopt, Amounts::WholeNumbers);
}
