// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace host {

// The file an odbcinst.ini entry's "Driver" value names, found as the
// driver manager finds it: a value with a folder as it stands; a bare file
// name in the ODBC driver folder of this build's library architecture, else
// wherever the dynamic loader's search finds it. Empty when there is no
// such file.
QString findDriverLibrary(const QString& entry);

// The file the dynamic loader loads for a library named without a folder
// (LD_LIBRARY_PATH, its cache, the default folders); empty when none.
QString loaderSearchResult(const QString& fileName);

}  // namespace host
