// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/calculator/calculation_record.h"

#include <algorithm>
#include <functional>

CalculationRecord::CalculationRecord(NumericMask mask, QObject* parent)
    : QAbstractListModel(parent), mask_(std::move(mask)) {}

int CalculationRecord::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant CalculationRecord::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole || role == Qt::AccessibleTextRole) {
        return entry(index.row()).text(mask_);
    }
    return {};
}

void CalculationRecord::append(RecordEntry entry) {
    const int row = rowCount();
    beginInsertRows({}, row, row);
    entries_.push_back(std::move(entry));
    endInsertRows();
    if (row == 0) {
        Q_EMIT emptinessChanged(false);
    }
}

void CalculationRecord::remove(const QModelIndexList& rows) {
    std::vector<int> doomed;
    for (const QModelIndex& index : rows) {
        if (index.isValid() && index.model() == this) {
            doomed.push_back(index.row());
        }
    }
    std::sort(doomed.begin(), doomed.end(), std::greater<>());
    doomed.erase(std::unique(doomed.begin(), doomed.end()), doomed.end());
    // From the bottom up, one run of neighbours at a time.
    for (std::size_t i = 0; i < doomed.size();) {
        const int last = doomed[i];
        int first = last;
        while (++i < doomed.size() && doomed[i] == first - 1) {
            --first;
        }
        beginRemoveRows({}, first, last);
        entries_.erase(entries_.begin() + first, entries_.begin() + last + 1);
        endRemoveRows();
    }
    if (!doomed.empty() && entries_.empty()) {
        Q_EMIT emptinessChanged(true);
    }
}

void CalculationRecord::clear() {
    if (entries_.empty()) {
        return;
    }
    beginResetModel();
    entries_.clear();
    endResetModel();
    Q_EMIT emptinessChanged(true);
}

const RecordEntry& CalculationRecord::entry(int row) const {
    return entries_.at(static_cast<std::size_t>(row));
}

QString CalculationRecord::text(const QModelIndexList& rows) const {
    std::vector<int> wanted;
    for (const QModelIndex& index : rows) {
        if (index.isValid() && index.model() == this) {
            wanted.push_back(index.row());
        }
    }
    std::sort(wanted.begin(), wanted.end());
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
    QStringList blocks;
    for (const int row : wanted) {
        blocks << entry(row).text(mask_);
    }
    return blocks.join(QStringLiteral("\n\n"));
}

QString CalculationRecord::allText() const {
    QStringList blocks;
    for (const RecordEntry& each : entries_) {
        blocks << each.text(mask_);
    }
    return blocks.join(QStringLiteral("\n\n"));
}
