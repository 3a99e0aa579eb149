// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Evaluates an arithmetic expression text and returns the text of its
// value (a plain numeral), or, after telling the user "表达公式有错误！"
// in a message box titled "系统提示", an empty text.
QString gf_js_bds(const QString& ls_bds);
