#include <gtest/gtest.h>

#include "windows/maintenance/d_gz_slb.h"

namespace {

using d_gz_slb::displayText;
using d_gz_slb::fromDatabaseText;
using d_gz_slb::fromTypedText;

enum Column { jb, sdexx, sdesx, sl, kc, js };

host::ColumnValue text(const char* value) { return QString::fromLatin1(value); }

TEST(GridDefinition, SixColumnsOfWhichFiveAreShownWithTheirHeaders) {
    ASSERT_EQ(d_gz_slb::kColumnCount, 6);
    const char16_t* headers[] = {u"级别",    u"应纳税所得额下限", u"应纳税所得额上限",
                                 u"税率(%)", u"速算扣除法",       u""};
    const char* names[] = {"jb", "sdexx", "sdesx", "sl", "kc", "js"};
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(d_gz_slb::headerText(c), QString::fromUtf16(headers[c])) << c;
        EXPECT_EQ(d_gz_slb::kColumns[static_cast<std::size_t>(c)].name, names[c]);
    }
    EXPECT_EQ(d_gz_slb::kColumns[js].format, d_gz_slb::DisplayFormat::Hidden);
}

TEST(GridDefinition, DisplayFormats) {
    struct Case {
        int column;
        host::ColumnValue value;
        QString shown;
    };
    const Case cases[] = {
        {jb, text("7"), QStringLiteral("7")},
        {sdexx, text("0"), QStringLiteral("0")},
        {sdexx, text("1500"), QStringLiteral("1,500")},
        {sdesx, text("100000000"), QStringLiteral("100,000,000")},
        {sdesx, text("999"), QStringLiteral("999")},
        {kc, text("1234.5"), QStringLiteral("1,235")},  // no decimals, half away from zero
        {kc, text("1234.4999"), QStringLiteral("1,234")},
        {kc, text("-1500"), QStringLiteral("-1,500")},
        {sl, text("0.05"), QStringLiteral("5%")},
        {sl, text("0.2"), QStringLiteral("20%")},
        {sl, text("20"), QStringLiteral("2000%")},  // multiplied, never divided
        {sl, text("0.125"), QStringLiteral("13%")},
        {sdexx, std::nullopt, QString()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(displayText(c.column, c.value), c.shown)
            << c.column << " " << c.value.value_or(QString()).toStdString();
    }
}

TEST(GridDefinition, TypedTextsBecomeStoredValuesOrAreRefused) {
    struct Case {
        int column;
        const char* typed;
        std::optional<host::ColumnValue> stored;  // nullopt: refused
    };
    const std::optional<host::ColumnValue> refused;
    const Case cases[] = {
        {jb, "3", text("3")},
        {jb, " 12 ", text("12")},
        {jb, "2147483647", text("2147483647")},
        {jb, "2147483648", refused},  // beyond a 32-bit integer
        {jb, "1.5", refused},
        {jb, "abc", refused},
        {sdexx, "1500.12345", text("1500.1235")},  // four fraction digits
        {sdexx, "4500", text("4500")},
        {sdexx, "-1", text("-1")},
        {sdexx, "1,500", refused},
        {sdexx, "1e3", refused},
        {kc, "12a", refused},
        {sl, "0.03", text("0.03")},  // single precision, shortest text
        {sl, "0.1", text("0.1")},
        {sl, "0.30000001", text("0.3")},  // the nearest single is the one of 0.3
        {sl, "3%", refused},
        {sl, "nan", refused},
        {sl, "1e40", refused},
        {sdesx, "", host::ColumnValue{}},  // empty: no value
        {sdesx, "  ", host::ColumnValue{}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fromTypedText(c.column, QString::fromLatin1(c.typed)), c.stored)
            << c.column << " '" << c.typed << "'";
    }
}

TEST(GridDefinition, DatabaseTextsAreReadExactlyIncludingExponents) {
    EXPECT_EQ(fromDatabaseText(sdesx, text("1e+08")), text("100000000"));
    EXPECT_EQ(fromDatabaseText(js, text("3500.0")), text("3500"));
    EXPECT_EQ(fromDatabaseText(kc, text("2.5E-3")), text("0.0025"));
    EXPECT_EQ(fromDatabaseText(sl, text("0.029999999329447746")), text("0.03"));
    EXPECT_EQ(fromDatabaseText(jb, text("4")), text("4"));
    EXPECT_EQ(fromDatabaseText(kc, std::nullopt), std::nullopt);
}

TEST(GridDefinition, RowColoursFollowTheCurrentRow) {
    // Three rows, the second current: white / highlight / white.
    EXPECT_EQ(d_gz_slb::rowColour(1, 2), 16448250u);
    EXPECT_EQ(d_gz_slb::rowColour(2, 2), 16314861u);
    EXPECT_EQ(d_gz_slb::rowColour(3, 2), 16448250u);
    // No current row: odd rows near-white, even rows faint yellow.
    EXPECT_EQ(d_gz_slb::rowColour(2, 0), 15792890u);
    EXPECT_EQ(d_gz_slb::rowColour(4, 0), 15792890u);
}

}  // namespace
