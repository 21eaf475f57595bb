// What a screen reader reads: the cells by place and item, the displays by
// title, and a name for every control of the window and its dialogs.

#include "window/CellSpeech.h"
#include "tests/window/FormFixture.h"
#include "dialogs/UDlgFace.h"
#include "dialogs/UDlgHighScores.h"
#include "dialogs/UDlgNewHighScore.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>

namespace zandrel::test {
namespace {

// Asks Qt's accessibility interface, as a screen reader does, and not the widget's own property.
// An object without such an interface gives an empty name, which the checks report as missing.
QString AccessibleName(QObject* object) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(QAccessible::Name) : QString();
}

TEST(CellSpeechTest, EachFaceSetNamesItsKinds) {
    struct Case {
        const char* faceName;
        int row, column, code;
        const char* spoken;
    };
    // A code is a kind from 1 to 8, plus 8 when selected or 16 when marked: 13 is kind 5 selected,
    // 24 is kind 8 marked and the highest with a picture. Face names match in any case, as "shape"
    // shows, and an unknown set such as "Marbles" falls back to "item" and the number.
    const Case cases[] = {
        {"Shape", 3, 5, 3, "Row 3, column 5: yellow triangle"},
        {"Shape", 1, 1, 5 + 8, "Row 1, column 1: cyan hexagon, selected"},
        {"Shape", 8, 8, 8 + 16, "Row 8, column 8: white heart, marked"},
        {"Shape", 2, 7, 0, "Row 2, column 7: empty"},
        {"shape", 1, 2, 6, "Row 1, column 2: blue star"},
        {"Fancy", 1, 1, 1, "Row 1, column 1: red round gem"},
        {"Fancy", 1, 1, 2 + 8, "Row 1, column 1: orange emerald cut, selected"},
        {"Fancy", 4, 4, 6, "Row 4, column 4: blue classic jewel"},
        {"Fancy", 4, 4, 8, "Row 4, column 4: white pentagon"},
        {"Letter", 1, 1, 1, "Row 1, column 1: A"},
        {"Letter", 5, 6, 8 + 8, "Row 5, column 6: H, selected"},
        {"Number", 6, 2, 4 + 16, "Row 6, column 2: 4, marked"},
        {"Number", 7, 1, 8, "Row 7, column 1: 8"},
        {"Marbles", 2, 2, 7, "Row 2, column 2: item 7"},
        // A code with no picture shows nothing.
        {"Shape", 1, 1, 25, "Row 1, column 1: empty"},
        {"Shape", 1, 1, 255, "Row 1, column 1: empty"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpokenCell(c.row, c.column, c.code, KindNamesOf(c.faceName)), c.spoken)
            << c.faceName << " " << c.code;
}

using AccessibleNamesTest = FormTest;

TEST_F(AccessibleNamesTest, EveryDrawnCellSaysWhereItIsAndWhatItShows) {
    CellImage* topLeft = form_->FindCellImage(1, 1);
    EXPECT_EQ(topLeft->accessibleName(), "Row 1, column 1: empty");
    StartGame(); // level 1 starts with kind 5 at row 1, column 1
    // "Shape" comes last because the checks after the loop expect its names. Loading a face is
    // followed by a redraw, after which the cells must speak the new names.
    for (const char* face : {"Fancy", "Letter", "Number", "Shape"}) {
        form_->LoadFace(face);
        form_->RedrawBoard();
        const QString plain = SpokenCell(1, 1, 5, KindNamesOf(face));
        EXPECT_EQ(topLeft->accessibleName(), plain);
        // The first click selects the cell and the second one deselects it, so the next face
        // starts from a plain cell again.
        Click(1, 1);
        EXPECT_EQ(topLeft->accessibleName(), plain + ", selected");
        EXPECT_EQ(topLeft->accessibleDescription(), plain + ", selected");
        EXPECT_EQ(AccessibleName(topLeft), plain + ", selected");
        Click(1, 1);
        EXPECT_EQ(topLeft->accessibleName(), plain);
    }
    for (int row = 1; row <= BoardSide; ++row)
        for (int column = 1; column <= BoardSide; ++column) {
            // No cell is selected at this point, so the plain codes of the record are also what
            // the images show.
            const std::uint8_t code = At(form_->LiveGame().State().Board, row, column);
            EXPECT_EQ(form_->FindCellImage(row, column)->accessibleName(),
                      SpokenCell(row, column, code, KindNamesOf("Shape")));
        }
    // Draws the picture directly, without a change to the game, to reach the marked state that
    // clicks do not produce.
    form_->ShowCell(1, 1, 5 + MarkOffset);
    EXPECT_EQ(topLeft->accessibleName(), "Row 1, column 1: cyan hexagon, marked");
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(topLeft);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Button);
    EXPECT_TRUE(face->state().focusable);
}

// A screen reader's press reaches the cell only while the board takes
// clicks: not before the first game, not after a game ended.
TEST_F(AccessibleNamesTest, ADisabledBoardTakesNoPressFromAScreenReader) {
    CellImage* cell = form_->FindCellImage(4, 4);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(cell);
    ASSERT_NE(face, nullptr);
    ASSERT_NE(face->actionInterface(), nullptr);
    // Goes through the accessibility action and not through a mouse event, so it tests the path on
    // which the disabled state has to be respected separately.
    const auto press = [face] {
        face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    };
    // A press that got through would show as a tag on the cell or as a selected cell in the game;
    // the screen reader must also be told that the cell is disabled.
    const auto expectUntouched = [&](const char* when) {
        EXPECT_EQ(cell->Tag(), 0) << when;
        EXPECT_EQ(form_->LiveGame().SelCount(), 0) << when;
        EXPECT_TRUE(face->state().disabled) << when;
    };
    press();
    expectUntouched("before the first game");

    StartGame();
    press();
    EXPECT_EQ(form_->LiveGame().SelCount(), 1) << "a running game takes the press";
    // The second press deselects the cell again, so a selection left over from here cannot blur
    // the check after the end.
    press();
    ASSERT_EQ(form_->LiveGame().SelCount(), 0);
    // The answer is queued before the game is given up, because the dialog opens during that call
    // and would otherwise find no answer waiting.
    script_->PushDialog([](QDialog& dialog) { dialog.accept(); }); // the list
    form_->LiveGame().RunCommand([this] { form_->LiveGame().GiveUp(); });
    ASSERT_FALSE(form_->LiveGame().Playing());
    press();
    expectUntouched("after the game ended");
}

TEST_F(AccessibleNamesTest, DisplaysAreReadWithTheirTitles) {
    // A display with a value is read as "title: value", an empty one as its title alone, without
    // the colon. Clearing the board view brings the level back to that form.
    EXPECT_EQ(form_->StatusLine()->accessibleName(), "Status: Press F2 to start");
    EXPECT_EQ(form_->LevelDisplay()->accessibleName(), "Level");
    EXPECT_EQ(form_->ScoreDisplay()->accessibleName(), "Score");
    StartGame();
    EXPECT_EQ(form_->LevelDisplay()->accessibleName(), "Level: I");
    EXPECT_EQ(form_->ScoreDisplay()->accessibleName(), "Score: 0");
    form_->ShowGrade(2);
    EXPECT_EQ(form_->StatusLine()->accessibleName(), "Status: No row created");
    form_->ClearBoardView();
    EXPECT_EQ(form_->LevelDisplay()->accessibleName(), "Level");
}

// Every control a player can reach has a name a screen reader can say.
void ExpectEveryControlNamed(QWidget& window) {
    // Collects the children at every depth, but only of the types a player operates; plain labels
    // are left out.
    QList<QWidget*> controls;
    for (QWidget* widget : window.findChildren<QWidget*>())
        if (qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget) ||
            qobject_cast<QListWidget*>(widget) || qobject_cast<QProgressBar*>(widget) ||
            qobject_cast<CellImage*>(widget))
            controls << widget;
    // Without this an empty list would pass. It ends just this helper, and the calling test goes
    // on to the next window.
    ASSERT_FALSE(controls.isEmpty());
    for (QWidget* control : controls)
        EXPECT_FALSE(AccessibleName(control).trimmed().isEmpty())
            << window.objectName().toStdString() << " " << control->objectName().toStdString()
            << " " << control->metaObject()->className();
}

TEST_F(AccessibleNamesTest, EveryControlOfTheWindowAndItsDialogsHasAName) {
    ExpectEveryControlNamed(*form_);
    FaceNameList names = FaceNameList::BuiltIn();
    // The dialogs are built but never shown, so their names must be in place once the constructor
    // is done. They are children of the form but live on the stack, and are destroyed before it at
    // the end of the test.
    TDlgFace face(names, 0, form_.get());
    ExpectEveryControlNamed(face);
    TDlgHighScores scores(HighScoreTable{}, form_.get());
    ExpectEveryControlNamed(scores);
    TDlgNewHighScore newScore(3, form_.get());
    ExpectEveryControlNamed(newScore);
}

} // namespace
} // namespace zandrel::test
