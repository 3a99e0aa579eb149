// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "host/core/message_box.h"
#include "tests/support/core/scripted_message_boxes.h"

using host::MessageButtons;
using host::MessageIcon;

TEST(MessageBoxes, ScriptedResponderRecordsBoxesInOrderAndAnswers) {
    lumo_test::ScriptedMessageBoxes boxes;
    boxes.answer({host::kAnswerNo});
    EXPECT_EQ(host::messageBox(u"提示"_qs, u"新增记录吗?"_qs, MessageIcon::Question,
                               MessageButtons::YesNo, 1),
              host::kAnswerNo);
    EXPECT_EQ(host::messageBox(u"系统提示"_qs, u"表达公式有错误！"_qs, MessageIcon::Stop), 1);
    // Unscripted questions take their default button.
    EXPECT_EQ(host::messageBox(u"提示"_qs, u"您要保存数据吗?"_qs, MessageIcon::Question,
                               MessageButtons::YesNo, 2),
              host::kAnswerNo);
    ASSERT_EQ(boxes.count(), 3u);
    EXPECT_EQ(boxes.shown()[0].text, u"新增记录吗?"_qs);
    EXPECT_EQ(boxes.shown()[1].title, u"系统提示"_qs);
    EXPECT_EQ(boxes.shown()[1].icon, MessageIcon::Stop);
    EXPECT_EQ(boxes.shown()[2].defaultButton, 2);
}

TEST(MessageBoxes, NestedRespondersRestoreTheOuterOne) {
    lumo_test::ScriptedMessageBoxes outer;
    {
        lumo_test::ScriptedMessageBoxes inner;
        host::messageBox(u"a"_qs, u"b"_qs);
        EXPECT_EQ(inner.count(), 1u);
    }
    host::messageBox(u"c"_qs, u"d"_qs);
    EXPECT_EQ(outer.count(), 1u);
    EXPECT_EQ(outer.shown()[0].title, u"c"_qs);
}
