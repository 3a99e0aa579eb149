// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/values.h"

#include <QRegularExpression>
#include <algorithm>

#include "calculation/field_value.h"
#include "cli/cli_texts.h"
#include "host/core/full_width.h"

namespace cli {
namespace {

namespace texts = cli_texts;

constexpr int kFirstYear = 1900;
constexpr int kMonthsOfYear = 12;

bool isDigits(const QString& text) {
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// M or M-N before the "=" of a monthly value: the months it sets, or none.
std::optional<std::pair<int, int>> monthSpan(const QString& text) {
    QStringList ends = text.split(u'-');
    for (QString& end : ends) {
        end = end.trimmed();
    }
    if (ends.size() > 2 || !std::all_of(ends.begin(), ends.end(), isDigits)) {
        return std::nullopt;
    }
    const int first = ends.front().toInt();
    const int last = ends.back().toInt();
    if (first < 1 || last > kMonthsOfYear || first > last) {
        return std::nullopt;
    }
    return std::pair{first, last};
}

// YYYY-MM-DD, or YYYY-MM for the month's first day: a real day from 1900 on.
std::optional<QDate> calendarDay(const QString& text, bool monthOnly) {
    static const QRegularExpression day(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    static const QRegularExpression month(QStringLiteral("^\\d{4}-\\d{2}$"));
    if (!(monthOnly ? month : day).match(text).hasMatch()) {
        return std::nullopt;
    }
    const QDate date = QDate::fromString(monthOnly ? text + QStringLiteral("-01") : text,
                                         QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid() || date.year() < kFirstYear) {
        return std::nullopt;
    }
    return date;
}

}  // namespace

QString expressionText(const QString& text) { return host::halfWidth(text).toUpper(); }

Parsed<tax::Decimal> expressionValue(const QString& where, const QString& text) {
    if (text.trimmed().isEmpty()) {
        return inputRefusal(texts::blankExpression(where));
    }
    FieldValue value = FieldValue::of(expressionText(text));
    if (!value.value) {
        return inputRefusal(texts::malformedExpression(where, value.position, text));
    }
    return std::move(*value.value);
}

Parsed<tax::Decimal> amountValue(const QString& where, const QString& text) {
    Parsed<tax::Decimal> amount = expressionValue(where, text);
    if (amount && amount->sign() < 0) {
        return inputRefusal(texts::negativeAmount(where, text));
    }
    return amount;
}

Parsed<MonthlyValues> monthlyValues(const QString& where, const QStringList& texts) {
    MonthlyValues values;
    for (const QString& text : texts) {
        const qsizetype equals = text.indexOf(u'=');
        const QString expression = equals < 0 ? text : text.mid(equals + 1);
        if (Parsed<tax::Decimal> value = expressionValue(where, expression); !value) {
            return value.refusal();
        }
        if (equals < 0) {
            if (values.everyMonth) {
                return inputRefusal(texts::allMonthsGivenTwice(where));
            }
            values.everyMonth = expression;
            continue;
        }
        const std::optional<std::pair<int, int>> span = monthSpan(text.left(equals));
        if (!span) {
            return inputRefusal(texts::monthOutOfRange(where, text));
        }
        for (int month = span->first; month <= span->second; ++month) {
            std::optional<QString>& own = values.months.at(static_cast<std::size_t>(month - 1));
            if (own) {
                return inputRefusal(texts::monthGivenTwice(where, month));
            }
            own = expression;
        }
    }
    return values;
}

Parsed<int> wholeNumber(const QString& where, const QString& text, int highest) {
    const QString digits = text.trimmed();
    // More digits than any bound here has are out of range, not overflow.
    constexpr qsizetype kMostDigits = 9;
    if (!isDigits(digits) || digits.size() > kMostDigits || digits.toInt() > highest) {
        return inputRefusal(texts::wholeNumberOutOfRange(where, text, highest));
    }
    return digits.toInt();
}

Parsed<int> monthNumber(const QString& where, const QString& text) {
    const QString digits = text.trimmed();
    if (!isDigits(digits) || digits.size() > 2 || digits.toInt() < 1 ||
        digits.toInt() > kMonthsOfYear) {
        return inputRefusal(texts::monthOutOfRange(where, text));
    }
    return digits.toInt();
}

Parsed<int> yearNumber(const QString& where, const QString& text) {
    if (text.size() != 4 || !isDigits(text) || text.toInt() < kFirstYear) {
        return inputRefusal(texts::malformedYear(where, text));
    }
    return text.toInt();
}

Parsed<QDate> dateValue(const QString& where, const QString& text) {
    if (std::optional<QDate> date = calendarDay(text, false)) {
        return *date;
    }
    return inputRefusal(texts::malformedDate(where, text));
}

Parsed<QDate> yearMonthValue(const QString& where, const QString& text) {
    if (std::optional<QDate> date = calendarDay(text, true)) {
        return *date;
    }
    return inputRefusal(texts::malformedYearMonth(where, text));
}

}  // namespace cli
