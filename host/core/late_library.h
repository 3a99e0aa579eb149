// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// Libraries loaded when a part of the program is first used rather than at
// its start (the annual view's charts, the xlsx reader, the slips'
// printing): linked into the program, they and what they pull in would cost
// every start their loading and their pages. Each gives one table of entry
// points, returned by a C function of a known name; loaded, a library stays
// for the program's life (its widgets and code may outlive any caller).
namespace host {

// Where the program looks for a late library's file: beside the program (as
// the build tree, the install and the package lay it out), then by its bare
// name in the dynamic loader's search (a run path, LD_LIBRARY_PATH).
QStringList lateLibraryCandidates(const QString& fileName);

// The entry point named entry in the first of the candidates that loads and
// has it; null when none does, after logging why under what it is for (an
// English phrase: "the annual view's charts").
void* lateLibraryEntry(const QStringList& candidates, const char* entry, const char* what);

// The table that the entry point (const Table* entry()) returns; null when
// the library cannot be loaded.
template <typename Table>
const Table* lateLibraryTable(const QStringList& candidates, const char* entry, const char* what) {
    using Getter = const Table* (*)();
    void* found = lateLibraryEntry(candidates, entry, what);
    return found == nullptr ? nullptr : reinterpret_cast<Getter>(found)();
}

}  // namespace host
