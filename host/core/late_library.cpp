// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/core/late_library.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QFile>

#include "host/core/logging.h"

namespace host {

QStringList lateLibraryCandidates(const QString& fileName) {
    return {QCoreApplication::applicationDirPath() + QLatin1Char('/') + fileName, fileName};
}

void* lateLibraryEntry(const QStringList& candidates, const char* entry, const char* what) {
    QStringList failures;
    for (const QString& candidate : candidates) {
        // Never closed: see late_library.h.
        void* handle = dlopen(QFile::encodeName(candidate).constData(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            failures << QString::fromLocal8Bit(dlerror());
            continue;
        }
        if (void* found = dlsym(handle, entry)) {
            return found;
        }
        failures << QString::fromLocal8Bit(dlerror());
    }
    qCWarning(lumoLog).noquote() << what
                                 << "could not be loaded:" << failures.join(QStringLiteral("; "));
    return nullptr;
}

}  // namespace host
