#include "host/core/odbc_data_source.h"

#include <odbcinst.h>

#include <QByteArray>
#include <array>

namespace host {
namespace {

constexpr char kDataSourceFile[] = "odbc.ini";
constexpr char kDriverFile[] = "odbcinst.ini";
constexpr char kDataSourceList[] = "ODBC Data Sources";

QByteArray safeValue(const QString& value) {
    if (value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r'))) {
        return {};
    }
    return value.toUtf8();
}

// Puts the installer in user mode for its lifetime and restores the mode
// found before.
class UserConfigMode {
public:
    UserConfigMode() {
        if (!SQLGetConfigMode(&previous_)) {
            previous_ = ODBC_BOTH_DSN;
        }
        SQLSetConfigMode(ODBC_USER_DSN);
    }
    ~UserConfigMode() { SQLSetConfigMode(previous_); }
    UserConfigMode(const UserConfigMode&) = delete;
    UserConfigMode& operator=(const UserConfigMode&) = delete;

private:
    UWORD previous_ = ODBC_BOTH_DSN;
};

}  // namespace

bool writeUserDataSource(const QString& name, const std::vector<DataSourceAttribute>& attributes,
                         const QString& description) {
    const UserConfigMode userMode;
    const QByteArray section = name.toUtf8();
    bool allWritten = true;
    for (const DataSourceAttribute& attribute : attributes) {
        allWritten &= SQLWritePrivateProfileString(
                          section.constData(), attribute.name.toUtf8().constData(),
                          safeValue(attribute.value).constData(), kDataSourceFile) != 0;
    }
    // Listed last: only then is the data source complete.
    allWritten &=
        SQLWritePrivateProfileString(kDataSourceList, section.constData(),
                                     safeValue(description).constData(), kDataSourceFile) != 0;
    return allWritten;
}

QString installedDriverAttribute(const QString& driver, const QString& attribute) {
    std::array<char, 1024> buffer{};
    const int length =
        SQLGetPrivateProfileString(driver.toUtf8().constData(), attribute.toUtf8().constData(), "",
                                   buffer.data(), static_cast<int>(buffer.size()), kDriverFile);
    if (length <= 0) {
        return {};
    }
    return QString::fromUtf8(buffer.data(), qstrnlen(buffer.data(), buffer.size()));
}

}  // namespace host
