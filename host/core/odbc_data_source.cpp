// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/core/odbc_data_source.h"

#include <fcntl.h>
#include <odbcinst.h>
#include <pwd.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <array>
#include <optional>

#include "host/core/file_lock.h"

namespace host {
namespace {

constexpr char kDriverFile[] = "odbcinst.ini";
constexpr int kLinkDepth = 40;  // as the system follows them

// What a path names through symbolic links: a file that is one is kept,
// and the file it points at (which need not exist yet) is the one written.
QString linkTarget(const QString& path) {
    QFileInfo file(path);
    for (int depth = 0; depth < kLinkDepth && file.isSymLink(); ++depth) {
        file.setFile(file.symLinkTarget());
    }
    return file.filePath();
}

// The file's bytes; empty for a missing file, nothing when it cannot be read.
std::optional<QByteArray> readAll(const QString& path) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        return file.readAll();
    }
    if (!file.exists()) {
        return QByteArray();
    }
    return std::nullopt;
}

// The rename itself reaches the disk with its folder.
void syncFolder(const QString& path) {
    const int folder = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

// The driver manager keeps what it read from its files for a while (by
// file name, not path). Any write through its installer API drops that;
// one to the null device drops it and writes nothing.
void forgetCachedReads() { SQLWritePrivateProfileString("lumo", "none", nullptr, "/dev/null"); }

bool replaceWith(const QString& path, const QByteArray& text) {
    QSaveFile file(path);
    // Unbuffered: a write the disk refuses fails here. A buffered one would
    // fail only in commit's last flush, which commit does not look at, and
    // a cut-off copy would replace the file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return false;
    }
    if (file.write(text) != text.size() || !file.flush()) {
        file.cancelWriting();
    }
    if (!file.commit()) {  // synced to disk, then renamed over the old one
        return false;
    }
    syncFolder(path);
    forgetCachedReads();
    return true;
}

}  // namespace

QString userDataSourceFile() {
    const QByteArray named = qgetenv("ODBCINI");
    if (!named.isEmpty()) {
        return QFile::decodeName(named);
    }
    QByteArray home = "/home";  // unixODBC's own choice for an account it cannot find
    passwd account{};
    passwd* found = nullptr;
    std::array<char, 4096> buffer{};
    if (::getpwuid_r(::getuid(), &account, buffer.data(), buffer.size(), &found) == 0 &&
        found != nullptr && found->pw_dir != nullptr) {
        home = found->pw_dir;
    }
    return QFile::decodeName(home) + QStringLiteral("/.odbc.ini");
}

bool writeUserDataSource(const QString& name, const std::vector<DataSourceAttribute>& attributes,
                         const QString& description) {
    const QString path = linkTarget(userDataSourceFile());
    const std::optional<QByteArray> seen = readAll(path);
    if (!seen) {
        return false;
    }
    // The usual start: the file holds it all already, and is left alone.
    if (!seen->isEmpty() && withDataSource(*seen, name, attributes, description) == *seen) {
        return true;
    }
    const FileLock lock(path);
    if (!lock.held()) {
        return false;
    }
    // Read again under the lock: another start may have written meanwhile.
    const std::optional<QByteArray> current = readAll(path);
    if (!current) {
        return false;
    }
    const QByteArray wanted = withDataSource(*current, name, attributes, description);
    return wanted == *current || replaceWith(path, wanted);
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
