// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "host/core/message_box.h"

namespace host {

// Shows each message box as a real modal QMessageBox.
class DialogMessageBoxes final : public MessageBoxResponder {
public:
    int respond(const MessageBoxRequest& request) override;
};

}  // namespace host
