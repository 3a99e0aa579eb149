// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QItemSelectionModel>
#include <functional>

// The grid's current cell, which stays where it is while the cell being
// edited holds a text that cannot be taken: every move of the cursor, by
// mouse, keys or code, asks mayLeaveCurrent first.
class GridSelectionModel : public QItemSelectionModel {
    Q_OBJECT

public:
    using QItemSelectionModel::QItemSelectionModel;

    std::function<bool()> mayLeaveCurrent;

    void setCurrentIndex(const QModelIndex& index,
                         QItemSelectionModel::SelectionFlags command) override;
};
