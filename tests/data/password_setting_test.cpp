#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "app/database_settings.h"
#include "host/core/password_setting.h"
#include "tests/support/core/odbc_sandbox.h"

namespace {

constexpr QFileDevice::Permissions kOwnerReadWrite =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QFileDevice::Permissions modeOf(const QString& path) {
    // The owner/group/other bits only, as ls shows them.
    return QFile::permissions(path) &
           (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
            QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
            QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The password values are compared, never printed.
TEST(PasswordSetting, CreatedOnceOwnerOnlyAndKept) {
    lumo_test::OdbcSandbox sandbox;
    const QString path = host::settingsFilePath();
    ASSERT_TRUE(path.startsWith(sandbox.configHome()));
    ASSERT_FALSE(QFileInfo::exists(path));

    const DatabaseSettings first = loadDatabaseSettings();
    EXPECT_EQ(first.gs_uid, QStringLiteral("admin"));
    EXPECT_EQ(first.gs_pwd.size(), 8);
    EXPECT_EQ(modeOf(path), kOwnerReadWrite);
    const QByteArray written = contentOf(path);
    EXPECT_TRUE(written.contains(first.gs_pwd.toUtf8()));

    const DatabaseSettings second = loadDatabaseSettings();
    EXPECT_TRUE(second.gs_pwd == first.gs_pwd);
    EXPECT_TRUE(contentOf(path) == written);
}

TEST(PasswordSetting, UsersValueIsReadAndNeverOverwritten) {
    lumo_test::OdbcSandbox sandbox;
    const QString path = host::settingsFilePath();
    loadDatabaseSettings();
    const QByteArray own = "[database]\npassword=\"my;own,pass'word\"\n";
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(own);
    }
    QFile::setPermissions(path, kOwnerReadWrite | QFileDevice::ReadGroup | QFileDevice::ReadOther);

    EXPECT_TRUE(loadDatabaseSettings().gs_pwd == QStringLiteral("my;own,pass'word"));
    EXPECT_TRUE(contentOf(path) == own);
    // A file others could read is narrowed to its owner.
    EXPECT_EQ(modeOf(path), kOwnerReadWrite);
}

TEST(PasswordSetting, FileWithoutTheValueGivesTheDefaultAndStaysAsItIs) {
    lumo_test::OdbcSandbox sandbox;
    const QString path = host::settingsFilePath();
    const QString defaultPassword = loadDatabaseSettings().gs_pwd;
    const QByteArray other = "[window]\nx=1\n";
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(other);
    }
    EXPECT_TRUE(loadDatabaseSettings().gs_pwd == defaultPassword);
    EXPECT_TRUE(contentOf(path) == other);
}

}  // namespace
