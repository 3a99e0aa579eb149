#pragma once

#include <QFont>

// The tax-rate grid's one font, 9-point Arial: its header, its cells and
// the editor over a cell.
QFont gridFont();
