// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/core/odbc_driver_library.h"

#include <dlfcn.h>
#include <link.h>

#include <QFile>
#include <QFileInfo>

#ifndef LUMO_LIBRARY_ARCHITECTURE
#define LUMO_LIBRARY_ARCHITECTURE ""
#endif

namespace host {
namespace {

// Debian keeps ODBC drivers in /usr/lib/<architecture>/odbc, the folder
// unixODBC itself tries for a driver named without one.
QString architectureDriverFolder() {
    const QString architecture = QStringLiteral(LUMO_LIBRARY_ARCHITECTURE);
    return architecture.isEmpty() ? QStringLiteral("/usr/lib/odbc")
                                  : QStringLiteral("/usr/lib/%1/odbc").arg(architecture);
}

}  // namespace

QString loaderSearchResult(const QString& fileName) {
    void* handle = dlopen(QFile::encodeName(fileName).constData(), RTLD_LAZY | RTLD_LOCAL);
    if (handle == nullptr) {
        return {};
    }
    QString path;
    link_map* map = nullptr;
    if (dlinfo(handle, RTLD_DI_LINKMAP, &map) == 0 && map != nullptr && map->l_name != nullptr) {
        path = QFile::decodeName(map->l_name);
    }
    dlclose(handle);
    return QFileInfo(path).isAbsolute() ? path : QString();
}

QString findDriverLibrary(const QString& entry) {
    if (entry.isEmpty()) {
        return {};
    }
    if (entry.contains(QLatin1Char('/'))) {
        const QFileInfo file(entry);
        return file.isFile() ? file.absoluteFilePath() : QString();
    }
    const QFileInfo inFolder(architectureDriverFolder() + QLatin1Char('/') + entry);
    if (inFolder.isFile()) {
        return inFolder.filePath();
    }
    return loaderSearchResult(entry);
}

}  // namespace host
