// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "payroll/xlsx/xlsx_reading.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <QXmlStreamReader>

namespace payroll {
namespace {

// One member of the archive, read whole; none when missing or unreadable.
std::optional<QByteArray> member(QuaZip& zip, const QString& name) {
    if (!zip.setCurrentFile(name)) {
        return std::nullopt;
    }
    QuaZipFile file(&zip);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    file.close();
    if (file.getZipError() != UNZ_OK) {
        return std::nullopt;
    }
    return bytes;
}

// The text of a string item: its own <t>, or its runs' <t>, without the
// phonetic guide (<rPh>). The reader stands on the item's start.
QString itemText(QXmlStreamReader& xml) {
    const QStringView end = xml.name();
    const QString endName = end.toString();
    QString text;
    int phonetic = 0;
    while (xml.readNext() != QXmlStreamReader::Invalid) {
        if (xml.isStartElement() && xml.name() == u"rPh") {
            ++phonetic;
        } else if (xml.isEndElement() && xml.name() == u"rPh") {
            --phonetic;
        } else if (xml.isStartElement() && xml.name() == u"t" && phonetic == 0) {
            text += xml.readElementText();
        } else if (xml.isEndElement() && xml.name() == endName) {
            break;
        }
    }
    return text;
}

std::optional<std::vector<QString>> sharedStrings(QuaZip& zip) {
    std::vector<QString> strings;
    const std::optional<QByteArray> bytes = member(zip, QStringLiteral("xl/sharedStrings.xml"));
    if (!bytes) {
        return strings;  // a workbook without text cells has none
    }
    QXmlStreamReader xml(*bytes);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"si") {
            strings.push_back(itemText(xml));
        }
    }
    return xml.hasError() ? std::nullopt : std::optional(std::move(strings));
}

// The first sheet's member name, from the workbook and its relations;
// whether its dates count from 1904.
struct FirstSheet {
    QString member;
    bool dates1904 = false;
};

std::optional<FirstSheet> firstSheet(QuaZip& zip) {
    const std::optional<QByteArray> workbook = member(zip, QStringLiteral("xl/workbook.xml"));
    if (!workbook) {
        return std::nullopt;
    }
    FirstSheet first;
    QString relation;
    QXmlStreamReader xml(*workbook);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == u"workbookPr") {
            const QStringView value = xml.attributes().value(QStringLiteral("date1904"));
            first.dates1904 = value == u"1" || value == u"true";
        } else if (xml.name() == u"sheet" && relation.isEmpty()) {
            for (const QXmlStreamAttribute& attribute : xml.attributes()) {
                if (attribute.name() == u"id") {
                    relation = attribute.value().toString();
                }
            }
        }
    }
    const std::optional<QByteArray> relations =
        member(zip, QStringLiteral("xl/_rels/workbook.xml.rels"));
    if (relation.isEmpty() || !relations) {
        return std::nullopt;
    }
    QXmlStreamReader links(*relations);
    while (!links.atEnd()) {
        if (links.readNext() == QXmlStreamReader::StartElement && links.name() == u"Relationship" &&
            links.attributes().value(QStringLiteral("Id")) == relation) {
            const QString target = links.attributes().value(QStringLiteral("Target")).toString();
            first.member = target.startsWith(u'/') ? target.mid(1) : QStringLiteral("xl/") + target;
        }
    }
    if (first.member.isEmpty()) {
        return std::nullopt;
    }
    return first;
}

// "BC12" -> column 54 (A is 0); -1 for no reference.
int columnOf(QStringView reference) {
    int column = 0;
    qsizetype i = 0;
    for (; i < reference.size() && reference[i].isLetter(); ++i) {
        column = column * 26 + (reference[i].toUpper().unicode() - u'A' + 1);
    }
    return i == 0 ? -1 : column - 1;
}

struct CellRead {
    int column = -1;
    SheetCell cell;
};

// A <c> element's value by its type; the reader stands on its start.
CellRead readCell(QXmlStreamReader& xml, const std::vector<QString>& strings, int next) {
    CellRead read;
    const int column = columnOf(xml.attributes().value(QStringLiteral("r")));
    read.column = column >= 0 ? column : next;
    const QString type = xml.attributes().value(QStringLiteral("t")).toString();
    QString value;
    QString inlineText;
    while (xml.readNext() != QXmlStreamReader::Invalid) {
        if (xml.isStartElement() && xml.name() == u"v") {
            value = xml.readElementText();
        } else if (xml.isStartElement() && xml.name() == u"is") {
            inlineText = itemText(xml);
        } else if (xml.isEndElement() && xml.name() == u"c") {
            break;
        }
    }
    if (type == u"s") {
        bool number = false;
        const qsizetype index = value.toLongLong(&number);
        read.cell.text = number && index >= 0 && index < static_cast<qsizetype>(strings.size())
                             ? strings[static_cast<std::size_t>(index)]
                             : QString();
    } else if (type == u"inlineStr") {
        read.cell.text = inlineText;
    } else if (type == u"str" || type == u"e" || type == u"d") {
        read.cell.text = value;
    } else if (type == u"b") {
        read.cell.text = value == u"1" ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    } else {
        read.cell = SheetCell{value, !value.isEmpty()};
    }
    return read;
}

bool blank(const SheetRow& row) {
    for (const SheetCell& cell : row.cells) {
        if (!cell.text.trimmed().isEmpty()) {
            return false;
        }
    }
    return true;
}

std::optional<std::vector<SheetRow>> sheetRows(const QByteArray& bytes,
                                               const std::vector<QString>& strings) {
    std::vector<SheetRow> rows;
    QXmlStreamReader xml(bytes);
    SheetRow row;
    int nextRow = 1;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"row") {
            const int number = xml.attributes().value(QStringLiteral("r")).toInt();
            row = SheetRow{number > 0 ? number : nextRow, {}};
            nextRow = row.number + 1;
        } else if (xml.isStartElement() && xml.name() == u"c") {
            CellRead read = readCell(xml, strings, static_cast<int>(row.cells.size()));
            if (read.column >= static_cast<int>(row.cells.size())) {
                row.cells.resize(static_cast<std::size_t>(read.column) + 1);
            }
            row.cells[static_cast<std::size_t>(read.column)] = std::move(read.cell);
        } else if (xml.isEndElement() && xml.name() == u"row" && !blank(row)) {
            rows.push_back(std::move(row));
            row = SheetRow{};
        }
    }
    return xml.hasError() ? std::nullopt : std::optional(std::move(rows));
}

}  // namespace

SheetRead readXlsxWorkbook(const QString& path) {
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdUnzip)) {
        return SheetRead{std::nullopt, SheetFault::NotXlsx};
    }
    const std::optional<FirstSheet> first = firstSheet(zip);
    if (!first) {
        return SheetRead{std::nullopt, SheetFault::NoSheet};
    }
    const std::optional<std::vector<QString>> strings = sharedStrings(zip);
    const std::optional<QByteArray> bytes = member(zip, first->member);
    if (!strings || !bytes) {
        return SheetRead{std::nullopt, SheetFault::NotXlsx};
    }
    std::optional<std::vector<SheetRow>> rows = sheetRows(*bytes, *strings);
    if (!rows) {
        return SheetRead{std::nullopt, SheetFault::NotXlsx};
    }
    return SheetRead{Sheet{std::move(*rows), first->dates1904}, SheetFault::Unreadable};
}

}  // namespace payroll
