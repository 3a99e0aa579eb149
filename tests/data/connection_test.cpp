#include <gtest/gtest.h>

#include <QFile>
#include <QSqlQuery>

#include "app/gf_connect.h"
#include "host/core/cursor.h"
#include "tests/support/core/odbc_sandbox.h"

namespace {

using lumo_test::OdbcSandbox;

std::vector<std::vector<host::ColumnValue>> readAll(host::Transaction& sqlca, const QString& sql) {
    std::vector<std::vector<host::ColumnValue>> rows;
    host::Cursor cursor(sqlca, sql);
    if (!cursor.open()) {
        ADD_FAILURE() << "open failed: " << sqlca.sqlerrtext().toStdString();
        return rows;
    }
    std::vector<host::ColumnValue> row;
    while (cursor.fetch(row)) {
        rows.push_back(row);
    }
    EXPECT_EQ(sqlca.sqlcode(), 100);
    cursor.close();
    return rows;
}

TEST(Connection, ShippedTableReadsBackAsText) {
    OdbcSandbox sandbox;
    ASSERT_TRUE(sandbox.startShipped());
    const auto rows = readAll(sandbox.sqlca(),
                              QStringLiteral("select js , sdesx , sdexx , sl , kc from gz_sdssl "));
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[0][0], QStringLiteral("5000"));
    EXPECT_EQ(rows[0][3], QStringLiteral("0.03"));
    EXPECT_EQ(rows[6][1], QStringLiteral("999999999"));
    EXPECT_EQ(rows[6][4], QStringLiteral("15160"));
}

TEST(Connection, SmokeMissingFile) {
    OdbcSandbox sandbox;
    sandbox.registerDataSource();
    host::Transaction sqlca;
    EXPECT_EQ(sandbox.connect(sqlca), -1);
    EXPECT_FALSE(QFile::exists(sandbox.databasePath()));
}

}  // namespace

namespace {

TEST(Connection, SmokeGarbageAndLock) {
    OdbcSandbox sandbox;
    sandbox.writeDatabaseBytes(QByteArray(4096, 'x'));
    sandbox.registerDataSource();
    host::Transaction bad;
    EXPECT_EQ(sandbox.connect(bad), -1);

    ASSERT_TRUE(sandbox.start(lumo_test::edgeCaseTable()));
    readAll(sandbox.sqlca(), QStringLiteral("select js from gz_sdssl "));
    host::Transaction other;
    ASSERT_EQ(sandbox.connect(other), 0);
    {
        QSqlQuery update(other.database());
        ASSERT_TRUE(update.exec(QStringLiteral("update gz_sdssl set js = 1234.5678")));
        other.noteWrite();
    }
    EXPECT_EQ(other.commit(), 0) << other.sqlerrtext().toStdString();
    const auto rows = readAll(sandbox.sqlca(), QStringLiteral("select js from gz_sdssl "));
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0][0], QStringLiteral("1234.5678"));
}

}  // namespace
