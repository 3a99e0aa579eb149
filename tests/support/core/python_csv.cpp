// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/core/python_csv.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <string_view>

namespace lumo_test {
namespace {

// Reads the file named by its argument strictly as RFC 4180 and prints
// {"bom": ..., "rows": [[...], ...]} as JSON.
constexpr std::string_view kReader = R"(import csv, json, sys
with open(sys.argv[1], 'rb') as raw:
    bom = raw.read(3) == b'\xef\xbb\xbf'
with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:
    rows = list(csv.reader(f, strict=True))
json.dump({'bom': bom, 'rows': rows}, sys.stdout, ensure_ascii=True)
)";

}  // namespace

std::optional<CsvContent> readCsvWithPython(const QString& path) {
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    EXPECT_FALSE(python.isEmpty()) << "python3 is needed to read the CSV back";
    QProcess process;
    process.start(
        python, {QStringLiteral("-c"),
                 QString::fromUtf8(kReader.data(), static_cast<qsizetype>(kReader.size())), path});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        ADD_FAILURE() << "python could not read " << path.toStdString() << ": "
                      << process.readAllStandardError().toStdString();
        return std::nullopt;
    }
    const QJsonObject read = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    CsvContent content;
    content.byteOrderMark = read.value(QStringLiteral("bom")).toBool();
    for (const auto& row : read.value(QStringLiteral("rows")).toArray()) {
        QStringList fields;
        for (const auto& field : row.toArray()) {
            fields << field.toString();
        }
        content.rows.push_back(fields);
    }
    return content;
}

}  // namespace lumo_test
