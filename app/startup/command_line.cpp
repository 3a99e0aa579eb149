// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup/command_line.h"

#include <QString>
#include <string_view>

namespace {

QString versionLine() {
    return QStringLiteral("lumo（个人所得税计算器）版本 %1\n").arg(QStringLiteral(LUMO_VERSION));
}

QString usage() {
    return QStringLiteral(
        "用法：lumo [--help | --version]\n"
        "在小键盘上列出计算表达式，求出它的值和每月应缴的个人所得税；"
        "税率表和起征点保存在数据库中，可在程序里修改。\n"
        "\n"
        "  --help     显示本说明后退出\n"
        "  --version  显示版本后退出\n"
        "\n"
        "其他参数一概不予理会。详见 man lumo。\n");
}

}  // namespace

std::optional<QByteArray> commandLineAnswer(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument == "--help") {
            return (versionLine() + usage()).toUtf8();
        }
        if (argument == "--version") {
            return versionLine().toUtf8();
        }
    }
    return std::nullopt;
}
