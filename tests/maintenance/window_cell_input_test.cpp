// How typing reaches a grid cell: where the mouse puts the caret, and which
// texts a cell takes.
#include <QClipboard>

#include "tests/data/qstring_printer.h"
#include "tests/maintenance/window_fixture.h"

namespace {

using maintenance_test::kEdgeCaseTable;
using maintenance_test::WindowTest;

struct Cell {
    long row;
    int column;
};

struct ClickCase {
    const char* name;
    std::vector<Cell> clicks;  // the cursor starts in jb of row 1; the last click is kc of row 2
};

// However the mouse reaches a cell, its whole text is selected and typing
// replaces it, as Tab and Enter do.
const ClickCase kClickCases[] = {
    {"straight from another row", {{2, 5}}},
    {"after another column of its row", {{2, 3}, {2, 5}}},
    {"from the row below", {{3, 4}, {2, 5}}},
    {"after a cell that was typed into", {{1, 5}, {2, 5}}},
};

class ClickThenType : public WindowTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickThenType, ReplacesTheCellsText) {
    openOn(lumo_test::edgeCaseTable());
    for (const Cell& cell : GetParam().clicks) {
        clickCell(cell.row, cell.column);
        if (cell.row == 1) {
            QTest::keyClicks(editor(), QStringLiteral("7"));
        }
    }
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(editor()->selectedText(), QStringLiteral("105"));
    QTest::keyClicks(editor(), QStringLiteral("5"));
    press(Qt::Key_Tab);
    EXPECT_EQ(shownText(2, 5), QStringLiteral("5"));
    EXPECT_EQ(boxes.count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Gestures, ClickThenType, ::testing::ValuesIn(kClickCases),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

// A click inside the cell being edited puts the caret where it lands.
TEST_F(WindowTest, AClickInTheCellBeingEditedPlacesTheCaret) {
    openOn(lumo_test::edgeCaseTable());
    clickCell(2, 5);
    ASSERT_NE(editor(), nullptr);
    const QRect cell = grid().visualRect(grid().model().index(1, 4));
    for (const int fromRight : {3, 12, cell.width() / 2}) {
        SCOPED_TRACE(fromRight);
        editor()->selectAll();
        const QPoint at(cell.width() - fromRight, cell.height() / 2);
        clickCell(2, 5, at);
        ASSERT_NE(editor(), nullptr);
        EXPECT_FALSE(editor()->hasSelectedText());
        QString expected = QStringLiteral("105");
        expected.insert(editor()->cursorPositionAt(at), u'5');
        QTest::keyClicks(editor(), QStringLiteral("5"));
        EXPECT_EQ(editor()->text(), expected);
        QTest::keyClick(editor(), Qt::Key_Backspace);
    }
}

}  // namespace
