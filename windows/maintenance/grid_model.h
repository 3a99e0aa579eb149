// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractTableModel>

#include "windows/maintenance/row_buffer.h"

// The tax-rate grid's table model over its row buffer: formatted display
// texts, full edit texts, the striped row colours that follow the current
// row, and edits that refuse what is not a number of the column's kind.
class GridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit GridModel(QObject* parent = nullptr);

    RowBuffer& buffer() { return buffer_; }
    const RowBuffer& buffer() const { return buffer_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Takes a typed text; false (nothing changed) when it is not a number.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // Row changes that keep the view informed; rows are 0-based.
    long retrieve(host::Transaction& sqlca);
    int insertGridRow(int before);
    bool deleteGridRow(int row);
    void setItem(int row, int column, host::ColumnValue value);

    // The row drawn as current (-1: none).
    void setCurrentRow(int row);
    int currentRow() const { return currentRow_; }

private:
    RowBuffer buffer_;
    int currentRow_ = -1;
};
