#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "host/gui/dialog_message_boxes.h"

namespace {

using host::MessageButtons;
using host::MessageIcon;

// What the user saw in the real box and how they left it.
struct Seen {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QString defaultButton;
    bool modal = false;
};

struct DialogCase {
    const char* name;
    MessageIcon icon;
    MessageButtons buttons;
    int defaultButton;
    int key;  // what the user presses
    QMessageBox::Icon shownIcon;
    int answer;
};

void PrintTo(const DialogCase& c, std::ostream* os) { *os << c.name; }

const DialogCase kDialogCases[] = {
    {"StopOkEnter", MessageIcon::Stop, MessageButtons::Ok, 1, Qt::Key_Return, QMessageBox::Critical,
     1},
    {"ExclamationOkEscape", MessageIcon::Exclamation, MessageButtons::Ok, 1, Qt::Key_Escape,
     QMessageBox::Warning, 1},
    {"NoIconOk", MessageIcon::None, MessageButtons::Ok, 1, Qt::Key_Return, QMessageBox::NoIcon, 1},
    {"QuestionDefaultYesEnter", MessageIcon::Question, MessageButtons::YesNo, 1, Qt::Key_Return,
     QMessageBox::Question, 1},
    {"QuestionDefaultNoEnter", MessageIcon::Question, MessageButtons::YesNo, 2, Qt::Key_Return,
     QMessageBox::Question, 2},
    {"QuestionEscapeIsNo", MessageIcon::Question, MessageButtons::YesNo, 1, Qt::Key_Escape,
     QMessageBox::Question, 2},
    {"QuestionAcceleratorN", MessageIcon::Question, MessageButtons::YesNo, 1, Qt::Key_N,
     QMessageBox::Question, 2},
};

class RealMessageBox : public ::testing::TestWithParam<DialogCase> {};

TEST_P(RealMessageBox, ShowsTheRequestAndAnswersOneOrTwo) {
    const DialogCase& c = GetParam();
    host::DialogMessageBoxes real;
    host::ScopedMessageBoxResponder scope(real);

    Seen seen;
    bool pressed = false;
    bool stayedOpen = false;
    int ticksSincePress = 0;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            return;
        }
        if (pressed) {
            // The key should have closed it; don't hang when it did not.
            if (++ticksSincePress > 200) {
                stayedOpen = true;
                box->reject();
            }
            return;
        }
        pressed = true;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.modal = box->isModal();
        for (QAbstractButton* button : box->buttons()) {
            seen.buttons << button->text();
        }
        if (box->defaultButton() != nullptr) {
            seen.defaultButton = box->defaultButton()->text();
        }
        // Accelerators reach only the active window.
        QApplication::setActiveWindow(box);
        QTest::keyClick(box, static_cast<Qt::Key>(c.key),
                        c.key == Qt::Key_N ? Qt::AltModifier : Qt::NoModifier);
    });
    user.start(5);

    const int answer = host::messageBox(QStringLiteral("提示"), QStringLiteral("a\rb"), c.icon,
                                        c.buttons, c.defaultButton);
    user.stop();

    ASSERT_TRUE(pressed) << "no box was shown";
    EXPECT_FALSE(stayedOpen) << "the key did not close the box";
    EXPECT_EQ(answer, c.answer);
    EXPECT_TRUE(seen.modal);
    EXPECT_EQ(seen.title, QStringLiteral("提示"));
    EXPECT_EQ(seen.text, QStringLiteral("a\nb"));
    EXPECT_EQ(seen.icon, c.shownIcon);
    const QString yes = QStringLiteral("是(&Y)");
    const QString no = QStringLiteral("否(&N)");
    if (c.buttons == MessageButtons::YesNo) {
        ASSERT_EQ(seen.buttons.size(), 2);
        EXPECT_TRUE(seen.buttons.contains(yes) && seen.buttons.contains(no))
            << seen.buttons.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(seen.defaultButton, c.defaultButton == 2 ? no : yes);
    } else {
        EXPECT_EQ(seen.buttons, QStringList{QStringLiteral("确定")});
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RealMessageBox, ::testing::ValuesIn(kDialogCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
