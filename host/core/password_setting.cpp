#include "host/core/password_setting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace host {
namespace {

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kOthers = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                             QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                             QFileDevice::WriteOther | QFileDevice::ExeOther;

QString passwordKey() { return QStringLiteral("database/password"); }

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
    if (QFile::permissions(path) & kOthers) {
        QFile::setPermissions(path, kOwnerOnly);
    }
    const QSettings settings(path, QSettings::IniFormat);
    const QVariant value = settings.value(passwordKey());
    if (!value.isValid()) {
        return defaultValue;
    }
    // An unquoted value with commas reads as a list; the password is the
    // text as written.
    if (value.typeId() == QMetaType::QStringList) {
        return value.toStringList().join(QLatin1Char(','));
    }
    return value.toString();
}

}  // namespace host
