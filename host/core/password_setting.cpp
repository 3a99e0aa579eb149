// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/core/password_setting.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace host {
namespace {

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QString passwordKey() { return QStringLiteral("database/password"); }

// An unquoted value with commas reads as a list; a setting is the text as
// written.
QString textOf(const QVariant& value) {
    if (value.typeId() == QMetaType::QStringList) {
        return value.toStringList().join(QLatin1Char(','));
    }
    return value.toString();
}

// Creates the file with owner-only permissions from the start, so the
// secret is never readable by others, not even for a moment.
bool createSettingsFile(const QString& path, const QString& defaultValue) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerOnly)) {
            return false;
        }
    }
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(passwordKey(), defaultValue);
    settings.sync();
    QFile::setPermissions(path, kOwnerOnly);
    return settings.status() == QSettings::NoError;
}

// Narrows a settings file that others may read to its owner, but only a
// regular file of our own. Through a symbolic link the file it points at
// could be anyone's or anything; it is left alone, and so is another's file.
void narrowToOwner(const QString& path) {
    const int file =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) {
        return;  // a link, among others
    }
    struct stat info {};
    if (::fstat(file, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
        (info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        ::fchmod(file, S_IRUSR | S_IWUSR);
    }
    ::close(file);
}

}  // namespace

QString settingsFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/lumo/lumo.conf");
}

QString databasePassword(const QString& defaultValue) {
    const QString path = settingsFilePath();
    if (!QFileInfo::exists(path)) {
        createSettingsFile(path, defaultValue);
        return defaultValue;
    }
    narrowToOwner(path);
    const QSettings settings(path, QSettings::IniFormat);
    const QVariant value = settings.value(passwordKey());
    if (!value.isValid()) {
        return defaultValue;
    }
    return textOf(value);
}

SharedTableSetting sharedTableSetting() {
    const QString path = settingsFilePath();
    if (!QFileInfo::exists(path)) {
        return {};
    }
    const QSettings settings(path, QSettings::IniFormat);
    return SharedTableSetting{textOf(settings.value(QStringLiteral("database/datasource"))),
                              textOf(settings.value(QStringLiteral("database/user")))};
}

}  // namespace host
