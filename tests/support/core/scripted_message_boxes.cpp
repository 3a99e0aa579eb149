// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/core/scripted_message_boxes.h"

namespace lumo_test {

ScriptedMessageBoxes::ScriptedMessageBoxes() : scope_(*this) {}

void ScriptedMessageBoxes::answer(std::initializer_list<int> answers) {
    answers_.insert(answers_.end(), answers.begin(), answers.end());
}

int ScriptedMessageBoxes::respond(const host::MessageBoxRequest& request) {
    shown_.push_back(request);
    if (request.buttons == host::MessageButtons::Ok) {
        return host::kAnswerOk;
    }
    if (answers_.empty()) {
        return request.defaultButton;
    }
    const int next = answers_.front();
    answers_.pop_front();
    return next;
}

}  // namespace lumo_test
