// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

class CalculationRecord;
class RecordEntry;

// The calculation record as a CSV table: one row per entry, one column per
// figure, plain numerals without grouping.
namespace record_csv {

QStringList head();
QStringList row(const RecordEntry& entry);

// Writes the whole record to path; on failure the reason, in the system's
// words, and an existing file at path is left as it was.
bool write(const CalculationRecord& record, const QString& path, QString& reason);

}  // namespace record_csv
