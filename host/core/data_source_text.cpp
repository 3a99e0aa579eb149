// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/core/data_source_text.h"

#include <optional>

namespace host {
namespace {

constexpr char kDataSourceList[] = "ODBC Data Sources";
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

struct Line {
    QByteArray text;  // without its line end
    QByteArray end;   // "\r\n", "\n", or nothing for a last line without one
};

std::vector<Line> splitLines(const QByteArray& file) {
    std::vector<Line> lines;
    qsizetype start = 0;
    while (start < file.size()) {
        const qsizetype feed = file.indexOf('\n', start);
        if (feed < 0) {
            lines.push_back({file.mid(start), {}});
            break;
        }
        const bool crlf = feed > start && file.at(feed - 1) == '\r';
        lines.push_back({file.mid(start, feed - start - (crlf ? 1 : 0)),
                         crlf ? QByteArray("\r\n") : QByteArray("\n")});
        start = feed + 1;
    }
    return lines;
}

QByteArray joinLines(const std::vector<Line>& lines) {
    QByteArray file;
    for (const Line& line : lines) {
        file += line.text + line.end;
    }
    return file;
}

// New lines end as most lines of the file do.
QByteArray lineEndOf(const std::vector<Line>& lines) {
    qsizetype crlf = 0;
    qsizetype lf = 0;
    for (const Line& line : lines) {
        crlf += line.end == "\r\n" ? 1 : 0;
        lf += line.end == "\n" ? 1 : 0;
    }
    return crlf > lf ? QByteArray("\r\n") : QByteArray("\n");
}

bool sameName(const QByteArray& a, const QByteArray& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The name in a "[name]" line.
std::optional<QByteArray> sectionName(const QByteArray& text) {
    const QByteArray trimmed = text.trimmed();
    const qsizetype close = trimmed.indexOf(']');
    if (!trimmed.startsWith('[') || close < 0) {
        return std::nullopt;
    }
    return trimmed.mid(1, close - 1).trimmed();
}

struct Property {
    QByteArray name;
    QByteArray value;
};

// A "name = value" line; comments start with '#' or ';'.
std::optional<Property> property(const QByteArray& text) {
    const QByteArray trimmed = text.trimmed();
    const qsizetype equals = trimmed.indexOf('=');
    if (trimmed.startsWith('#') || trimmed.startsWith(';') || equals <= 0) {
        return std::nullopt;
    }
    return Property{trimmed.left(equals).trimmed(), trimmed.mid(equals + 1).trimmed()};
}

QByteArray safeValue(const QString& value) {
    if (value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r'))) {
        return {};
    }
    return value.toUtf8();
}

// Gives the attribute `key` of every section `section` the value; when no
// such line exists, adds one after the first section's last attribute, or a
// new section at the end of the file.
void setAttribute(std::vector<Line>& lines, const QByteArray& section, const QByteArray& key,
                  const QByteArray& value, const QByteArray& lineEnd) {
    const QByteArray line = key + '=' + value;
    bool found = false;
    std::optional<std::size_t> firstSection;
    std::size_t lastOfFirst = 0;  // the first section's header or last attribute
    bool inSection = false;
    int sectionsSeen = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        QByteArray text = lines[i].text;
        if (i == 0 && text.startsWith(kByteOrderMark)) {
            text.remove(0, 3);
        }
        if (const std::optional<QByteArray> name = sectionName(text)) {
            inSection = sameName(*name, section);
            if (inSection && ++sectionsSeen == 1) {
                firstSection = i;
                lastOfFirst = i;
            }
            continue;
        }
        const std::optional<Property> attribute = inSection ? property(text) : std::nullopt;
        if (!attribute) {
            continue;
        }
        if (sectionsSeen == 1) {
            lastOfFirst = i;
        }
        if (sameName(attribute->name, key)) {
            found = true;
            if (attribute->value != value.trimmed()) {
                lines[i].text = line;
            }
        }
    }
    if (found) {
        return;
    }
    if (firstSection) {
        if (lines[lastOfFirst].end.isEmpty()) {
            lines[lastOfFirst].end = lineEnd;
        }
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(lastOfFirst) + 1, {line, lineEnd});
        return;
    }
    if (!lines.empty()) {
        if (lines.back().end.isEmpty()) {
            lines.back().end = lineEnd;
        }
        if (!lines.back().text.trimmed().isEmpty()) {
            lines.push_back({{}, lineEnd});  // a blank line between sections
        }
    }
    lines.push_back({'[' + section + ']', lineEnd});
    lines.push_back({line, lineEnd});
}

}  // namespace

QByteArray withDataSource(const QByteArray& file, const QString& name,
                          const std::vector<DataSourceAttribute>& attributes,
                          const QString& description) {
    std::vector<Line> lines = splitLines(file);
    const QByteArray lineEnd = lineEndOf(lines);
    const QByteArray section = name.toUtf8();
    // Listed first, so that a new file reads as such files usually do.
    setAttribute(lines, kDataSourceList, section, safeValue(description), lineEnd);
    for (const DataSourceAttribute& attribute : attributes) {
        setAttribute(lines, section, attribute.name.toUtf8(), safeValue(attribute.value), lineEnd);
    }
    QByteArray edited = joinLines(lines);
    // The same bytes, shared: no copy for a file that needs nothing.
    return edited == file ? file : edited;
}

}  // namespace host
