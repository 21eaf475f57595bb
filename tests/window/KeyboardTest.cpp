// Playing with the keyboard: the cursor, Space and Enter, and the window's
// shortcuts while the board has the focus.

#include "tests/rules/Position.h"
#include "tests/window/FormFixture.h"
#include "rules/Runs.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QTest>

#include <cstring>
#include <functional>
#include <vector>

namespace zandrel::test {
namespace {

// Records the sounds the game asks for (without playing them) and the
// status messages and grades it shows.
class RecordingForm : public CountingForm {
public:
    using CountingForm::CountingForm;
    // The sounds in the order asked for. PlaySnd doesn't call the base class, so the tests stay
    // silent.
    std::vector<Sound> Sounds;
    QStringList Messages;
    void PlaySnd(Sound sound, bool) override { Sounds.push_back(sound); }
    // Notes the message and then passes it on, so the window behaves as usual while it is
    // recorded.
    void ShowStatus(const GameText& text) override {
        Messages << QString::fromStdString(EnglishText(text));
        CountingForm::ShowStatus(text);
    }
    void ShowGrade(std::uint8_t n) override {
        // Grades go into the same list as the messages, so a comparison also covers the order in
        // which the two appear.
        Messages << QStringLiteral("grade %1").arg(n);
        CountingForm::ShowGrade(n);
    }
};

// A board position with the row first, both counted from 1. The rules' own positions put the
// column first, so take care when converting.
struct Cell {
    int Row;
    int Column;
};

// Everything a player could see or hear of a sequence of clicks.
struct PlayRecord {
    GameState State{};
    // What each cell shows, row by row from the top left.
    std::vector<int> Tags;
    std::vector<Sound> Sounds;
    QStringList Messages;
    // The texts of the questions asked during the play, not those asked before it.
    QStringList Asked;
    int Gauge = 0;
};

// The ways to activate a cell. All but the mouse and the accessible press walk the cursor there
// first.
enum class Input { Mouse, Space, Enter, KeypadEnter, AccessiblePress };

class KeyboardTest : public FormTest {
protected:
    // Form() casts without a check and relies on this override to make every window of these tests
    // a RecordingForm.
    std::unique_ptr<CountingForm> MakeForm(GameFiles files) override {
        return std::make_unique<RecordingForm>(std::move(files));
    }
    RecordingForm& Form() { return static_cast<RecordingForm&>(*form_); }
    BoardCursor& Cursor() { return form_->Cursor(); }
    // This hides the free function At for boards inside the tests of this class, which is why they
    // index a board with CellIndex.
    CellImage* At(Cell cell) { return form_->FindCellImage(cell.Row, cell.Column); }

    // Presses a key on the widget that has the window's keyboard focus.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // The window's own focus widget is known even when the window isn't active, so most tests
        // needn't activate it.
        QWidget* focused = form_->focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, key, modifiers);
    }
    // Walks the cursor to the cell with the arrow keys, rows first.
    void WalkTo(Cell cell) {
        // The longest walk, from corner to corner, takes 7 + 7 = 14 presses, so the limit is
        // reached only when the cursor doesn't move as it should. The last pass then reports a
        // failure instead of looping for ever.
        for (int presses = 0; presses <= 2 * BoardSide; ++presses) {
            if (Cursor().Row() != cell.Row)
                Press(Cursor().Row() < cell.Row ? Qt::Key_Down : Qt::Key_Up);
            else if (Cursor().Column() != cell.Column)
                Press(Cursor().Column() < cell.Column ? Qt::Key_Right : Qt::Key_Left);
            else
                return;
        }
        ADD_FAILURE() << "the cursor never reaches " << cell.Row << "," << cell.Column;
    }
    void Activate(Cell cell, Input input) {
        switch (input) {
        case Input::Mouse:
            Click(cell.Row, cell.Column);
            return;
        case Input::Space:
            WalkTo(cell);
            Press(Qt::Key_Space);
            return;
        case Input::Enter:
            WalkTo(cell);
            Press(Qt::Key_Return);
            return;
        case Input::KeypadEnter:
            WalkTo(cell);
            // The keypad's Enter is a different key from Return in Qt and comes with its own
            // modifier, so both need a case.
            Press(Qt::Key_Enter, Qt::KeypadModifier);
            return;
        case Input::AccessiblePress:
            // Presses the cell as a screen reader would, through its accessible interface, with no
            // key or mouse event at all.
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(At(cell));
            ASSERT_NE(face, nullptr);
            ASSERT_NE(face->actionInterface(), nullptr);
            face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            return;
        }
    }
    // Collects the tags in the order that CellIndex counts the cells, so the same index serves for
    // the board and for this list.
    std::vector<int> Tags() {
        std::vector<int> tags;
        for (int row = 1; row <= BoardSide; ++row)
            for (int column = 1; column <= BoardSide; ++column)
                tags.push_back(form_->FindCellImage(row, column)->Tag());
        return tags;
    }
    // Starts a fresh game of level 1 and plays the cells with the input.
    PlayRecord Play(const std::vector<Cell>& cells, Input input) {
        // Starting while a game runs asks for confirmation, and the answer must be queued before
        // the question comes.
        if (form_->LiveGame().Playing())
            script_->PushButton(platform::Button::Yes);
        StartGame();
        // Cleared after the start, so that only what the cells cause is recorded.
        Form().Sounds.clear();
        Form().Messages.clear();
        // The script keeps all questions since the test began. With 3 asked so far, the loop below
        // copies from index 3 on and leaves out the question about starting.
        const qsizetype asked = script_->Asked().size();
        for (const Cell& cell : cells)
            Activate(cell, input);
        PlayRecord record;
        record.State = form_->LiveGame().State();
        record.Tags = Tags();
        record.Sounds = Form().Sounds;
        record.Messages = Form().Messages;
        for (qsizetype i = asked; i < script_->Asked().size(); ++i)
            record.Asked << script_->Asked()[i].Text;
        record.Gauge = form_->Gauge()->value();
        return record;
    }
    // The first neighbours on the first board that a swap would not line up.
    Cell NoRowPartner(Cell& first) {
        const TBoard& board = form_->LiveGame().State().Board;
        for (int row = 1; row <= BoardSide; ++row)
            for (int column = 1; column < BoardSide; ++column)
                if (!SwapMakesRun(board, {column, row}, {column + 1, row})) {
                    first = {row, column};
                    return {row, column + 1};
                }
        ADD_FAILURE() << "every neighbour swap makes a row";
        return first;
    }
    // Needed before a test uses the application's focus widget, which is null while none of its
    // windows is active.
    void MakeActive() {
        form_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    }
};

TEST_F(KeyboardTest, ArrowsMoveTheCursorOneCellAndStopAtTheEdges) {
    StartGame();
    struct Case {
        Cell from;
        std::vector<Qt::Key> keys;
        Cell to;
    };
    const std::vector<Case> cases = {
        {{1, 1}, {Qt::Key_Up, Qt::Key_Left}, {1, 1}},
        {{1, 1}, {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down}, {2, 3}},
        {{4, 5}, {Qt::Key_Left, Qt::Key_Up}, {3, 4}},
        {{8, 8}, {Qt::Key_Down, Qt::Key_Right, Qt::Key_Down}, {8, 8}},
        {{8, 1}, {Qt::Key_Left, Qt::Key_Down, Qt::Key_Up}, {7, 1}},
        {{1, 8}, {Qt::Key_Right, Qt::Key_Up, Qt::Key_Left}, {1, 7}},
    };
    // All cases run in one game, and each walk starts where the previous case ended. Keys that
    // would leave the board must be ignored without wrapping round: from (8, 8), Down, Right and
    // Down end at (8, 8).
    for (const Case& c : cases) {
        WalkTo(c.from);
        for (Qt::Key key : c.keys)
            Press(key);
        EXPECT_EQ(Cursor().Row(), c.to.Row) << c.from.Row << "," << c.from.Column;
        EXPECT_EQ(Cursor().Column(), c.to.Column) << c.from.Row << "," << c.from.Column;
        // The cell under the cursor holds the focus and is the board's only Tab stop.
        EXPECT_EQ(form_->focusWidget(), At(c.to));
        // Exactly one cell may accept Tab, and it must move along with the cursor, or Tab would
        // return to a cell that the cursor has left.
        for (int row = 1; row <= BoardSide; ++row)
            for (int column = 1; column <= BoardSide; ++column)
                EXPECT_EQ(form_->FindCellImage(row, column)->focusPolicy(),
                          row == c.to.Row && column == c.to.Column ? Qt::TabFocus : Qt::NoFocus);
    }
    // With a modifier an arrow is not the cursor's.
    Press(Qt::Key_Left, Qt::ShiftModifier);
    // The last case ended at (1, 7), so an arrow that wrongly acted with Shift held would give
    // column 6.
    EXPECT_EQ(Cursor().Column(), 7);
}

TEST_F(KeyboardTest, TheBoardHasTheFocusWhenALevelStartsAndTabReachesIt) {
    EXPECT_FALSE(form_->BoardPanel()->isEnabled());
    StartGame();
    EXPECT_EQ(form_->focusWidget(), Cursor().Cell());

    auto* option = form_->findChild<QCheckBox*>(QStringLiteral("cbSound"));
    option->setFocus();
    ASSERT_EQ(form_->focusWidget(), option);
    // The number of controls between the option and the board doesn't matter. The limit of 40 only
    // stops the loop if Tab never gets there.
    bool reached = false;
    for (int presses = 0; presses < 40 && !reached; ++presses) {
        Press(Qt::Key_Tab);
        reached = form_->focusWidget() == Cursor().Cell();
    }
    EXPECT_TRUE(reached);
    Press(Qt::Key_Tab);
    EXPECT_EQ(qobject_cast<CellImage*>(form_->focusWidget()), nullptr)
        << "Tab leaves the board instead of walking its cells";
}

// Plays one list of cells by mouse and then by each other input, and requires every recorded
// effect to be the same. The cells are chosen on the first game's board, so this works only
// because a new game of level 1 begins with the same board each time.
TEST_F(KeyboardTest, KeysPlayTheSameTurnsAsClicks) {
    StartGame();
    const Move move = ParseMove(form_->LiveGame().Possibilities().front());
    const Cell first{move.Row, move.Column};
    const Cell second{move.Target().Y, move.Target().X};
    Cell noRowFirst{};
    const Cell noRowSecond = NoRowPartner(noRowFirst);
    // Select and take back, a cell too far, a swap without a row, then the
    // first listed move.
    const std::vector<Cell> cells = {
        {1, 1}, {1, 1}, {1, 1}, {1, 3}, {1, 1}, noRowFirst, noRowSecond, noRowFirst, first, second,
    };
    const PlayRecord clicks = Play(cells, Input::Mouse);
    // These checks make sure the mouse play really reached an accepted swap and both grades.
    // Otherwise two plays in which little happened would also compare equal.
    ASSERT_EQ(clicks.Gauge, 1) << "the sequence ends with an accepted swap";
    ASSERT_TRUE(clicks.Messages.contains("grade 1"));
    ASSERT_TRUE(clicks.Messages.contains("grade 2"));

    for (Input input : {Input::Space, Input::Enter, Input::KeypadEnter, Input::AccessiblePress}) {
        const PlayRecord keys = Play(cells, input);
        // The number of the input in the enum, shown on a failure: 1 is Space and 4 the accessible
        // press.
        const int id = static_cast<int>(input);
        EXPECT_EQ(std::memcmp(&keys.State, &clicks.State, sizeof clicks.State), 0) << id;
        EXPECT_EQ(keys.Tags, clicks.Tags) << id;
        EXPECT_EQ(keys.Sounds, clicks.Sounds) << id;
        EXPECT_EQ(keys.Messages, clicks.Messages) << id;
        EXPECT_EQ(keys.Asked, clicks.Asked) << id;
        EXPECT_EQ(keys.Gauge, clicks.Gauge) << id;
    }
}

// The swap is made with Space on both cells, and the cursor must remain on the second one, with
// its frame and the focus, so the player can go on from there.
TEST_F(KeyboardTest, AfterAnAcceptedSwapTheCursorStays) {
    StartGame();
    const Move move = ParseMove(form_->LiveGame().Possibilities().front());
    const Cell second{move.Target().Y, move.Target().X};
    Activate({move.Row, move.Column}, Input::Space);
    Activate(second, Input::Space);
    // A refused swap could leave the cursor in the same place, so the test first makes sure that
    // this one counted.
    ASSERT_EQ(form_->Gauge()->value(), 1);
    EXPECT_EQ(Cursor().Row(), second.Row);
    EXPECT_EQ(Cursor().Column(), second.Column);
    EXPECT_TRUE(Cursor().FrameShown());
    EXPECT_EQ(form_->focusWidget(), At(second));
}

TEST_F(KeyboardTest, HeldSpaceClicksOnce) {
    StartGame();
    // The last argument marks the event as an automatic repeat, which is what a held key sends. It
    // must not select the cell, while the ordinary press below must.
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QApplication::sendEvent(Cursor().Cell(), &held);
    EXPECT_EQ(form_->LiveGame().SelCount(), 0);
    Press(Qt::Key_Space);
    EXPECT_EQ(form_->LiveGame().SelCount(), 1);
}

TEST_F(KeyboardTest, TheCursorNeverChangesTheBoardOrATag) {
    StartGame();
    Click(2, 2); // one cell selected: its tag is its code plus 8
    const TBoard board = form_->LiveGame().State().Board;
    const std::vector<int> tags = Tags();
    // Confirms that one cell is shown differently from its board code before the walk. A cursor
    // that redrew cells from the board would lose that difference.
    ASSERT_EQ(tags[CellIndex(2, 2)], board[CellIndex(2, 2)] + HighlightOffset);
    // The walk visits all 64 cells, the selected one included, and checks the whole board after
    // each stop.
    for (int row = 1; row <= BoardSide; ++row)
        for (int column = 1; column <= BoardSide; ++column) {
            WalkTo({row, column});
            EXPECT_EQ(form_->LiveGame().State().Board, board);
            EXPECT_EQ(Tags(), tags);
        }
    EXPECT_EQ(form_->LiveGame().SelCount(), 1);
}

// The frame follows the last kind of input: a key shows it and a click hides it. The cursor itself
// exists all along, and a click also moves it.
TEST_F(KeyboardTest, TheFrameShowsOnlyWhileTheKeyboardPlays) {
    EXPECT_FALSE(Cursor().FrameShown()) << "no game in play";
    StartGame();
    EXPECT_FALSE(Cursor().FrameShown()) << "a mouse player never sees it";
    Press(Qt::Key_Right);
    EXPECT_TRUE(Cursor().FrameShown());

    Click(3, 3);
    EXPECT_FALSE(Cursor().FrameShown()) << "the mouse took over";
    EXPECT_EQ(Cursor().Row(), 3);
    EXPECT_EQ(Cursor().Column(), 3);
    Click(3, 3); // take the selection back
    // The cursor goes on from the clicked cell: from column 3 one press to the right gives column
    // 4.
    Press(Qt::Key_Right);
    EXPECT_TRUE(Cursor().FrameShown());
    EXPECT_EQ(Cursor().Column(), 4);

    // The game ends: the board locks and the frame goes; the next game
    // shows it again for the keyboard player.
    ChangeRecord(form_->LiveGame(), [](GameState& record) { record.Level = 2; });
    // The level was changed directly in the record, so the controls are brought up to date before
    // the action is used.
    form_->UpdateControls();
    // The answers are used up in the order in which the game asks: first the confirmation, then
    // the high-score dialog.
    script_->PushButton(platform::Button::Yes);
    script_->PushDialog([](QDialog& dialog) { dialog.accept(); }); // the high-score list
    form_->ActSuicide->trigger();
    ASSERT_FALSE(form_->BoardPanel()->isEnabled());
    EXPECT_FALSE(Cursor().FrameShown());
    StartGame();
    EXPECT_TRUE(Cursor().FrameShown());
}

TEST_F(KeyboardTest, TheFrameIsDrawnAroundTheCellOverTheBackground) {
    StartGame();
    // A single colour behind the cells makes the pixels between them predictable, so the frame can
    // be told from the background.
    QPixmap picture(328, 328);
    picture.fill(QColor(90, 140, 60));
    form_->BackgroundImage()->setPixmap(picture);
    form_->BackgroundImage()->show();
    const QRect cell = At({1, 1})->geometry();
    const QImage before = form_->BoardPanel()->grab().toImage();
    // Going right and back leaves the cursor on the first cell, but the key presses turn its frame
    // on. No key was pressed before the first picture was taken, so that one has no frame.
    Press(Qt::Key_Right);
    Press(Qt::Key_Left);
    const QImage after = form_->BoardPanel()->grab().toImage();
    // Dark, light, dark rings outside the cell; the cell's picture unchanged.
    const QPoint corner = cell.topLeft();
    // The cell starts at x = 13, so the three rings are read at x = 10, 11 and 12, all to the left
    // of its picture.
    EXPECT_EQ(after.pixelColor(corner + QPoint(-3, 10)), QColor(Qt::black));
    EXPECT_EQ(after.pixelColor(corner + QPoint(-2, 10)), QColor(Qt::white));
    EXPECT_EQ(after.pixelColor(corner + QPoint(-1, 10)), QColor(Qt::black));
    EXPECT_EQ(before.pixelColor(corner + QPoint(-2, 10)), QColor(90, 140, 60));
    EXPECT_EQ(after.pixelColor(cell.center()), before.pixelColor(cell.center()));
}

TEST_F(KeyboardTest, ShortcutsKeepTheirMeaningWhileTheBoardHasTheFocus) {
    StartGame();
    // Shortcuts work only in an active window, and the keys below are sent to the application's
    // focus widget.
    MakeActive();
    ASSERT_EQ(QApplication::focusWidget(), Cursor().Cell());
    using platform::Button;
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        // Queues the answer before the key is pressed, because the shortcut doesn't return until
        // its question or dialog is closed.
        std::function<void(platform::ScriptedAnswers&)> answer;
        QString caption; // of the question, box or dialog the shortcut opens
    };
    const auto none = [](platform::ScriptedAnswers&) {};
    // An empty file name stands for a file dialog that the player cancels, so nothing is saved or
    // loaded and the game goes on to the next case.
    const auto cancelFile = [](platform::ScriptedAnswers& s) { s.PushFile(std::nullopt); };
    const auto closeDialog = [](platform::ScriptedAnswers& s) {
        s.PushDialog([](QDialog& dialog) { dialog.accept(); });
    };
    const std::vector<Case> cases = {
        {Qt::Key_F1, Qt::ControlModifier, none, "Zandrel 2.0"}, // the hint
        {Qt::Key_S, Qt::ControlModifier, cancelFile, "Save Game As"},
        {Qt::Key_L, Qt::ControlModifier, cancelFile, "Load Game"},
        {Qt::Key_F4, Qt::NoModifier, closeDialog, "High Scores"},
        {Qt::Key_F2, Qt::NoModifier, [](auto& s) { s.PushButton(Button::No); }, "Confirm"},
    };
    for (const Case& c : cases) {
        c.answer(*script_);
        const qsizetype asked = script_->Asked().size();
        QTest::keyClick(QApplication::focusWidget(), c.key, c.modifiers);
        // One more question than before means the shortcut acted exactly once. The caption then
        // tells that it was the right one, and the empty script that its answer was used.
        ASSERT_EQ(script_->Asked().size(), asked + 1) << c.caption.toStdString();
        EXPECT_EQ(script_->Asked().back().Caption, c.caption);
        EXPECT_EQ(form_->LiveGame().SelCount(), 0) << "nothing was clicked on the board";
        EXPECT_EQ(script_->AnswersLeft(), 0);
    }
}

} // namespace
} // namespace zandrel::test
