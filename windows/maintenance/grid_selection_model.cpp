// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/maintenance/grid_selection_model.h"

void GridSelectionModel::setCurrentIndex(const QModelIndex& index,
                                         QItemSelectionModel::SelectionFlags command) {
    if (index != currentIndex() && mayLeaveCurrent && !mayLeaveCurrent()) {
        return;
    }
    QItemSelectionModel::setCurrentIndex(index, command);
}
