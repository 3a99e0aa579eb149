// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <deque>
#include <vector>

#include "host/core/message_box.h"

namespace lumo_test {

// Records every message box the code under test shows and answers it from
// a script; while it lives it is the program's message-box responder.
// Boxes not covered by the script get their default button.
class ScriptedMessageBoxes final : public host::MessageBoxResponder {
public:
    ScriptedMessageBoxes();

    // Answers for the next boxes, in order (host::kAnswerYes / kAnswerNo).
    void answer(std::initializer_list<int> answers);

    int respond(const host::MessageBoxRequest& request) override;

    const std::vector<host::MessageBoxRequest>& shown() const { return shown_; }
    std::size_t count() const { return shown_.size(); }
    void clear() { shown_.clear(); }

private:
    std::deque<int> answers_;
    std::vector<host::MessageBoxRequest> shown_;
    host::ScopedMessageBoxResponder scope_;
};

}  // namespace lumo_test
