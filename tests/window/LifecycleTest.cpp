/*
 * Plays games in a real window: starting, finishing levels, giving up, undoing, saving, loading,
 * closing and keeping high scores. A test first queues answers in script_, then triggers an action
 * or clicks cells, and last reads what was asked and what the game and the window show. The queue
 * must be filled beforehand because questions are answered while the trigger still runs. States
 * that would take long to reach by play are written into the game's record with ChangeRecord. The
 * derived fixtures prepare files before the window is made, or make a window that acts while its
 * cells are drawn.
 */
#include "tests/window/FormFixture.h"
#include "platform/SessionLanguage.h"
#include "tests/fileio/HostileFiles.h"
#include "rules/SavedGame.h"
#include "tests/rules/Position.h"
#include "tests/rules/SilentPresentation.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstring>
#include <optional>

namespace zandrel::test {
namespace {

using platform::Button;
using platform::Icon;

class LifecycleTest : public FormTest {
protected:
    // The texts of every question and notice asked since the last look.
    QStringList AskedTexts() {
        QStringList texts;
        for (qsizetype i = seen_; i < script_->Asked().size(); ++i)
            texts << script_->Asked()[i].Text;
        // Moving the mark on is why some tests call this and drop the result: it clears away what
        // was asked before the step they look at.
        seen_ = script_->Asked().size();
        return texts;
    }
    // Needs at least one question on record. It leaves the mark of AskedTexts where it is.
    const platform::AskedQuestion& LastAsked() const { return script_->Asked().back(); }
    // Takes the first move the game itself lists, so it is accepted on whatever board is in play,
    // as long as a move is left.
    void PlayFirstMove() {
        const Move move = ParseMove(form_->LiveGame().Possibilities().front());
        Click(move.Row, move.Column);
        Click(move.Target().Y, move.Target().X);
    }
    // Only queues the answer. The dialog that takes it opens later, in the step the test plays
    // next.
    void CloseNextDialog() {
        script_->PushDialog([](QDialog& dialog) { dialog.accept(); });
    }
    // Sets the running game on `level` before the swap that completes it, with
    // `disposed` items taken in the level once that swap is played.
    void LastSwapAhead(std::uint16_t level, std::int32_t disposed) {
        Game& game = form_->LiveGame();
        SilentGame probe(game); // the first move's cascade, played on a copy
        const Move move = ParseMove(game.Possibilities().front());
        probe.Live.GameItemClick(move.Row, move.Column);
        probe.Live.GameItemClick(move.Target().Y, move.Target().X);
        // What the coming swap will take is subtracted in advance. For a wanted total of 75 and a
        // cascade of 3 the record is set to 72, and the report then reads 75.
        const std::int32_t taken = probe.Live.State().Disposed - game.State().Disposed;
        ChangeRecord(game, [&](GameState& record) {
            record.Level = level;
            record.Disposed = disposed - taken;
        });
        // One step short of full, so that the next accepted swap ends the level.
        game.SetGauge(GaugeMax - 1);
    }
    // Ends the running game by giving up, at the given level and score.
    void GiveUpAt(std::uint16_t level, std::int32_t score) {
        // A game that earns a place opens the name dialog and then the list, so callers queue
        // answers for these before they call this.
        ChangeRecord(form_->LiveGame(), [&](GameState& record) {
            record.Level = level;
            record.Score = score;
        });
        // The record was changed behind the window's back. Until the controls are refreshed,
        // giving up stays disabled as on level 1, and Qt ignores the trigger of a disabled action.
        form_->UpdateControls();
        script_->PushButton(Button::Yes);
        form_->ActSuicide->trigger();
    }
    // Index of the first entry in Asked() that AskedTexts has not yet returned.
    qsizetype seen_ = 0;
};

TEST_F(LifecycleTest, StartWithNoGameAsksNothing) {
    StartGame();
    // The announcement of the level is the one text shown; no question comes before it.
    EXPECT_EQ(AskedTexts(), QStringList{"Prepare for Level I."});
    const Game& game = form_->LiveGame();
    EXPECT_TRUE(game.Playing());
    EXPECT_EQ(game.State().Level, 1);
    EXPECT_TRUE(form_->BoardPanel()->isEnabled());
    // A fixed code can be expected here only if the first board is the same in every run.
    EXPECT_EQ(form_->FindCellImage(1, 1)->Tag(), 5);
    EXPECT_TRUE(form_->ActSaveAs->isEnabled());
    EXPECT_TRUE(form_->ActHint->isEnabled());
    EXPECT_FALSE(form_->ActSuicide->isEnabled()) << "no giving up on level 1";
    // No swap has been played, so there is nothing to step back to.
    EXPECT_FALSE(form_->ActUndo->isEnabled());
}

TEST_F(LifecycleTest, StartDuringAGameAsksAndNoKeepsIt) {
    StartGame();
    PlayFirstMove();
    // A copy, since State() gives a reference that would follow the game and make the comparison
    // below empty.
    const GameState before = form_->LiveGame().State();
    AskedTexts();
    script_->PushButton(Button::No);
    form_->ActStart->trigger();
    EXPECT_EQ(AskedTexts(), QStringList{"Are you sure to start new game?"});
    EXPECT_EQ(LastAsked().Caption, "Confirm");
    EXPECT_EQ(LastAsked().IconShown, Icon::Information);
    EXPECT_EQ(LastAsked().DefaultButton, Button::No);
    // After No the whole record must be untouched, the seed included, so that the game goes on
    // exactly as it would have.
    EXPECT_EQ(std::memcmp(&form_->LiveGame().State(), &before, sizeof before), 0);

    script_->PushButton(Button::Yes);
    form_->ActStart->trigger();
    // After Yes the score and the gauge of the abandoned game are gone.
    EXPECT_EQ(form_->LiveGame().State().Score, 0);
    EXPECT_EQ(form_->Gauge()->value(), 0);
}

// The average is the items taken divided by the level's 20 swaps, cut to a whole number: 75 / 20 =
// 3.75 gives 3, and 59 / 20 = 2.95 gives 2, not 3.
TEST_F(LifecycleTest, LevelReportWithTheAverage) {
    const std::vector<std::pair<int, const char*>> cases = {
        {75, "Level II is completed.\r\rItem disposed: 75\rAverage: 3"},
        {59, "Level II is completed.\r\rItem disposed: 59\rAverage: 2"},
    };
    for (const auto& [disposed, report] : cases) {
        StartGame();
        Game& game = form_->LiveGame();
        LastSwapAhead(2, disposed);
        AskedTexts();
        PlayFirstMove();
        const QStringList asked = AskedTexts();
        // The report of the finished level comes first, the announcement of the next one second.
        ASSERT_EQ(asked.size(), 2);
        EXPECT_EQ(asked[0], QString(report));
        EXPECT_EQ(asked[1], "Prepare for Level III.\r\rWarning: New item has arrived!");
        EXPECT_EQ(game.State().Level, 3);
        script_->PushButton(Button::Yes); // the next start asks: a game runs
    }
}

TEST_F(LifecycleTest, AfterTheLastLevelNoLevelFollows) {
    StartGame();
    Game& game = form_->LiveGame();
    // 60 items over 20 swaps give the average of 3 in the report.
    LastSwapAhead(255, 60);
    AskedTexts();
    CloseNextDialog(); // the high-score list
    PlayFirstMove();
    const QStringList asked = AskedTexts();
    // The high-score list is recorded as well, so more than the two messages may be found.
    ASSERT_GE(asked.size(), 2);
    EXPECT_EQ(asked[0], "Level CCLV is completed.\r\rItem disposed: 60\rAverage: 3");
    EXPECT_EQ(asked[1],
              "Game Over\r\rCongratulation! You just finished the last level of this game.");
    EXPECT_FALSE(game.Playing());
    // The level stays at 255; the end of the game does not count it up.
    EXPECT_EQ(game.State().Level, 255);
    EXPECT_EQ(form_->StatusLine()->text(), "Game Over");
    EXPECT_FALSE(form_->BoardPanel()->isEnabled());
}

TEST_F(LifecycleTest, SuicideFromLevelTwo) {
    StartGame();
    Game& game = form_->LiveGame();
    // Level 2 is the first on which giving up is allowed, and level 1 is where a new game begins.
    ChangeRecord(game, [](GameState& record) { record.Level = 2; });
    form_->UpdateControls();
    EXPECT_TRUE(form_->ActSuicide->isEnabled());
    AskedTexts();
    script_->PushButton(Button::No);
    form_->ActSuicide->trigger();
    EXPECT_EQ(LastAsked().Caption, "Suicide");
    EXPECT_EQ(LastAsked().IconShown, Icon::Question);
    EXPECT_EQ(LastAsked().DefaultButton, Button::No);
    // No must leave the game running, since the second half of the test gives up the same game.
    EXPECT_TRUE(game.Playing());

    script_->PushButton(Button::Yes);
    CloseNextDialog(); // the high-score list
    form_->ActSuicide->trigger();
    const QStringList asked = AskedTexts();
    // Searched for rather than taken by position, because the confirmation and the list are
    // recorded around it.
    EXPECT_TRUE(asked.contains("Game Over\r\rGame stop by user."));
    EXPECT_FALSE(game.Playing());
    EXPECT_EQ(form_->StatusLine()->text(), "Press F2 to start");
    // A tag of 0 is an empty cell: the board is cleared when the game is given up.
    EXPECT_EQ(form_->FindCellImage(4, 4)->Tag(), 0);
}

TEST_F(LifecycleTest, UndoStepsBackOnceAndWaitsForTheNextSwap) {
    StartGame();
    const GameState before = form_->LiveGame().State();
    // Long enough that the turn's last grade ends after the turn, whose
    // refresh then enables Undo.
    form_->Timer1.setInterval(300);
    PlayFirstMove();
    EXPECT_EQ(form_->Gauge()->value(), 1);
    // Undo is enabled by the refresh at the end of the grade's display, so the test has to let the
    // timer run out first.
    EXPECT_TRUE(WaitFor([&] { return !form_->Timer1.isActive(); }));
    EXPECT_TRUE(form_->ActUndo->isEnabled());
    form_->ActUndo->trigger();
    // The seed comes back with the board, so playing the move again would bring the same new
    // items.
    EXPECT_EQ(std::memcmp(&form_->LiveGame().State(), &before, sizeof before), 0);
    EXPECT_EQ(form_->Gauge()->value(), 0);
    // Only one step is kept; Undo stays off until another swap is played.
    EXPECT_FALSE(form_->ActUndo->isEnabled());
    // The record alone does not prove that the window was drawn again, so each cell is compared
    // with the board. A tag 8 too high would be a selection left over.
    for (int row = 1; row <= 8; ++row)
        for (int column = 1; column <= 8; ++column)
            EXPECT_EQ(form_->FindCellImage(row, column)->Tag(), At(before.Board, row, column));
}

TEST_F(LifecycleTest, UndoIsDisabledWhileACellIsSelected) {
    StartGame();
    form_->Timer1.setInterval(300);
    PlayFirstMove();
    // The case needs the grade still on show. Had it ended before the click, Undo would already be
    // enabled.
    ASSERT_TRUE(form_->Timer1.isActive()) << "the turn's grade still shows";
    Click(1, 1);
    EXPECT_FALSE(form_->ActUndo->isEnabled());
    Click(1, 1); // deselecting refreshes nothing; the grade's end does
    EXPECT_FALSE(form_->ActUndo->isEnabled());
    // With nothing selected any more, the refresh at the grade's end may enable Undo.
    EXPECT_TRUE(WaitFor([&] { return form_->ActUndo->isEnabled(); }));
}

TEST_F(LifecycleTest, SaveThenLoadGivesBackTheGame) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/game.zdl";
    StartGame();
    PlayFirstMove();
    PlayFirstMove();
    // Taken before the extra move further down, which makes the running game differ from the file.
    // Without that move a load that did nothing would pass.
    const GameState saved = form_->LiveGame().State();
    script_->PushFile(path);
    form_->ActSaveAs->trigger();
    EXPECT_EQ(QFile(path).size(), 88);
    EXPECT_EQ(form_->LoadFileName, path);

    PlayFirstMove();
    script_->PushFile(path);
    script_->PushButton(Button::Yes);
    AskedTexts();
    form_->ActLoad->trigger();
    const QStringList asked = AskedTexts();
    ASSERT_GE(asked.size(), 2);
    // The first entry is the file dialog, so the question about loading is the second.
    EXPECT_EQ(asked[1], "Are you sure to load game from \"" + path + "\"?");
    const GameState& loaded = form_->LiveGame().State();
    // The board is 8 rows of 8 cells at one byte each, 64 bytes.
    EXPECT_EQ(std::memcmp(loaded.Board.data(), saved.Board.data(), 64), 0);
    EXPECT_EQ(loaded.Score, saved.Score);
    EXPECT_EQ(loaded.Seed, saved.Seed);
    EXPECT_EQ(loaded.Disposed, saved.Disposed);
    EXPECT_EQ(loaded.HintsLeft, saved.HintsLeft);
    // Two swaps were played before the save; the third, played after it, must not show.
    EXPECT_EQ(form_->Gauge()->value(), 2);
    // Neither a selection nor an undo step comes out of a saved game.
    EXPECT_EQ(form_->LiveGame().SelCount(), 0);
    EXPECT_FALSE(form_->ActUndo->isEnabled());
    EXPECT_EQ(form_->SaveFileName, path);
}

TEST_F(LifecycleTest, ARefusedFileLeavesTheRunningGameAlone) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/bad.zdl";
    QFile bad(path);
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // The file has the full 88 bytes of a saved game, so it is its content, not its length, that
    // gets it refused.
    bad.write(QByteArray(88, '\x09'));
    bad.close();
    StartGame();
    PlayFirstMove();
    const GameState before = form_->LiveGame().State();
    script_->PushFile(path);
    script_->PushButton(Button::Yes);
    form_->ActLoad->trigger();
    EXPECT_EQ(LastAsked().Kind, "error");
    EXPECT_EQ(LastAsked().Text, "\"" + path + "\" is not a saved game.");
    EXPECT_EQ(std::memcmp(&form_->LiveGame().State(), &before, sizeof before), 0);
    EXPECT_TRUE(form_->LiveGame().Playing());
}

TEST_F(LifecycleTest, ClosingAsksOnlyDuringAGameWithYesAsDefault) {
    EXPECT_TRUE(form_->close()) << "no game: closes at once";
    // The accepted close has hidden the window, so it is shown again for the second half.
    form_->show();
    StartGame();
    AskedTexts();
    script_->PushButton(Button::No);
    EXPECT_FALSE(form_->close());
    EXPECT_EQ(LastAsked().Text, "Are you sure to quit?");
    // Leaving has Yes as its default, whereas starting anew and giving up have No.
    EXPECT_EQ(LastAsked().DefaultButton, Button::Yes);
    script_->PushButton(Button::Yes);
    EXPECT_TRUE(form_->close());
}

// Commands asked while another runs are dropped; a close waits for its end.
TEST_F(LifecycleTest, CommandsWaitWhileATurnRuns) {
    StartGame();
    AskedTexts();
    // One answer is enough: the four commands below ask nothing, and the close asks once.
    script_->PushButton(Button::No);
    // The game counts as busy for as long as this function runs, as it does during a turn.
    form_->LiveGame().RunCommand([&] {
        form_->ActStart->trigger();
        form_->ActSuicide->trigger();
        form_->ActUndo->trigger();
        form_->ActHint->trigger();
        // The close is refused for the moment but remembered, and its question comes once the
        // command has ended.
        EXPECT_FALSE(form_->close());
        EXPECT_EQ(AskedTexts(), QStringList{}) << "nothing asked while the command runs";
    });
    EXPECT_EQ(AskedTexts(), QStringList{"Are you sure to quit?"});
    EXPECT_FALSE(form_->LiveGame().Busy());
}

TEST_F(LifecycleTest, ClicksSelectAndDeselectOnTheScreen) {
    StartGame();
    const int code = At(form_->LiveGame().State().Board, 2, 2);
    Click(2, 2);
    // The tag is the item's code plus 8 while it is selected: an item 5 shows as 13 and goes back
    // to 5 with the second click.
    EXPECT_EQ(form_->FindCellImage(2, 2)->Tag(), code + 8);
    Click(2, 2);
    EXPECT_EQ(form_->FindCellImage(2, 2)->Tag(), code);
    EXPECT_EQ(form_->LiveGame().SelCount(), 0);
}

// A redraw (another face set) shows every item plain: nothing stays
// selected, so the next click selects again instead of asking for a swap.
TEST_F(LifecycleTest, ARedrawDropsTheSelection) {
    StartGame();
    // Copied before the click and the redraw, so the cells can be compared with what the board
    // held then.
    const TBoard board = form_->LiveGame().State().Board;
    Click(1, 1);
    form_->LoadFace("Letter");
    form_->RedrawBoard();
    EXPECT_EQ(form_->FindCellImage(1, 1)->Tag(), At(board, 1, 1));
    // (5, 5) is far from (1, 1). If the first item were still selected, this click would be taken
    // as a swap and refused with the message about adjacent items.
    Click(5, 5);
    EXPECT_EQ(form_->FindCellImage(5, 5)->Tag(), At(board, 5, 5) + 8);
    EXPECT_NE(form_->StatusLine()->text(), "Items must be adjacent");
    Click(5, 5);
    EXPECT_EQ(form_->FindCellImage(5, 5)->Tag(), At(board, 5, 5)) << "deselected again";
}

TEST_F(LifecycleTest, AnErrorInAHandlerShowsTheErrorBoxAndTheGameGoesOn) {
    QTemporaryDir dir;
    StartGame();
    script_->PushFile(dir.path()); // a folder: the save fails
    form_->ActSaveAs->trigger();
    EXPECT_EQ(LastAsked().Kind, "error");
    EXPECT_EQ(LastAsked().Caption, "Zandrel 2.0");
    EXPECT_EQ(LastAsked().IconShown, Icon::Error);
    EXPECT_TRUE(form_->LiveGame().Playing());
    // The busy state has to end even when a command fails, or the commands after it would be
    // dropped.
    EXPECT_FALSE(form_->LiveGame().Busy());
}

TEST_F(LifecycleTest, AGameOverWithAPlaceAsksTheNameAndStoresIt) {
    StartGame();
    script_->PushDialog([](QDialog& dialog) {
        // The typed name has 17 characters and 16 are kept, so the last digit is missing in the
        // comparison below.
        dialog.findChild<QLineEdit*>("edName")->setText("Ada Lovelace 1815");
        dialog.findChild<QPushButton*>("BtnOK")->click();
    });
    // Dialogs are answered in the order queued: first the name, then the high-score list.
    CloseNextDialog();
    GiveUpAt(7, 12345);
    const HighScoreEntry& best = form_->HighScores[0];
    // The name is stored with its length beside it, so exactly that many bytes are read.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(best.NameChars), best.NameLength),
              "Ada Lovelace 181");
    EXPECT_EQ(best.Level, 7);
    EXPECT_EQ(best.Score, 12345);
    HighScoreTable stored{};
    // Read back from the disk, because the window's own table would show the entry even if it had
    // never been written.
    LoadHighScores(files_.path() + "/Zandrel.zsc", stored);
    EXPECT_EQ(stored[0].Score, 12345);
}

// Two copies of the game on one high-score file: neither drops the other's entry.
TEST_F(LifecycleTest, TwoWindowsOnOneHighScoreFileKeepEachOthersEntries) {
    // Both windows are set up before either game ends, so the second one starts from a table that
    // does not hold the first one's entry yet.
    CountingForm second(TestFiles(faces_, files_));
    // This window does not come from the fixture's MakeForm, so the test does its setting up
    // itself, sound and music off first.
    second.ActSound->setChecked(false);
    second.ActMusic->setChecked(false);
    second.show();
    second.FormShow();
    // Plays one window through to a stored score. The same script answers for both windows, so the
    // games are finished one after the other.
    const auto finish = [&](TFormMain& form, const char* name, std::int32_t score) {
        form.ActStart->trigger();
        script_->PushDialog([name](QDialog& dialog) {
            dialog.findChild<QLineEdit*>("edName")->setText(name);
            dialog.findChild<QPushButton*>("BtnOK")->click();
        });
        CloseNextDialog();
        ChangeRecord(form.LiveGame(), [&](GameState& record) {
            record.Level = 4;
            record.Score = score;
        });
        form.UpdateControls();
        script_->PushButton(Button::Yes);
        form.ActSuicide->trigger();
    };
    finish(*form_, "Ann", 500);
    finish(second, "Bob", 300);
    // Both windows are closed before the file is read, so a write at closing that lost an entry
    // would be noticed too.
    EXPECT_TRUE(form_->close());
    EXPECT_TRUE(second.close());
    HighScoreTable stored{};
    LoadHighScores(files_.path() + "/Zandrel.zsc", stored);
    // The higher score stands first: 500 before 300.
    EXPECT_EQ(stored[0].Name().toStdString(), "Ann");
    EXPECT_EQ(stored[1].Name().toStdString(), "Bob");
    EXPECT_EQ(stored[1].Score, 300);
}

TEST_F(LifecycleTest, CancellingTheNameStoresNothing) {
    StartGame();
    script_->PushDialog([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("edName")->setText("Somebody");
        // The text is filled in before the dialog is rejected, so the test shows that a typed name
        // is dropped too.
        dialog.reject();
    });
    CloseNextDialog();
    GiveUpAt(3, 500);
    // A score of 0 in the first place means that the table is still empty.
    EXPECT_EQ(form_->HighScores[0].Score, 0);
}

TEST_F(LifecycleTest, AGameEndingOnLevelOneNeverAsks) {
    StartGame();
    ChangeRecord(form_->LiveGame(), [](GameState& record) { record.Score = 900; });
    CloseNextDialog(); // only the list
    // This answer is a probe: if giving up asked anything, it would be used up and the count below
    // would be 0.
    script_->PushButton(Button::Yes);
    // Called on the game directly, because the window's action is disabled on level 1.
    form_->LiveGame().GiveUp();
    EXPECT_EQ(script_->AnswersLeft(), 1) << "the Yes was not needed";
    // Even 900 points earn no place when the game ends on level 1.
    EXPECT_EQ(form_->HighScores[0].Score, 0);
}

TEST_F(LifecycleTest, ClosingWritesTheSettings) {
    // No game runs, so the window closes without a question and no answer is queued.
    EXPECT_TRUE(form_->close());
    QFile settings(files_.path() + "/Kestrum.ini");
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    const QByteArray text = settings.readAll();
    EXPECT_TRUE(text.contains("[Zandrel Window]"));
    EXPECT_TRUE(text.contains("Left=191"));
    EXPECT_TRUE(text.contains("[Zandrel Options]"));
    EXPECT_TRUE(text.contains("FaceNames=Fancy,Letter,Number,Shape"));
}

// A window whose drawing of a cell can run a test's step first: what
// happens while a turn lets events through.
class HookedForm : public CountingForm {
public:
    using CountingForm::CountingForm;
    // Runs before a cell is drawn; returns true once it has done its work.
    std::function<bool(std::uint8_t code)> BeforeCell;
    // What the two displays read at the moment the level report appears.
    QString LevelAtReport;
    QString ScoreAtReport;
    void ShowCell(int row, int column, std::uint8_t code) override {
        // A step that returns false is kept and tried at the next cell. It is cleared only after
        // it has returned, since emptying it from inside would destroy the function while it runs.
        if (BeforeCell && BeforeCell(code))
            BeforeCell = nullptr;
        CountingForm::ShowCell(row, column, code);
    }
    void ShowLevelReport(const GameText& report) override {
        // Read before the report is passed on, so that nothing done while it shows can change the
        // texts.
        LevelAtReport = LevelDisplay()->text();
        ScoreAtReport = ScoreDisplay()->text();
        CountingForm::ShowLevelReport(report);
    }
};

class HookedLifecycleTest : public LifecycleTest {
protected:
    std::unique_ptr<CountingForm> MakeForm(GameFiles files) override {
        return std::make_unique<HookedForm>(std::move(files));
    }
    // The cast holds because MakeForm above makes no other kind of window.
    HookedForm& Hooked() { return static_cast<HookedForm&>(*form_); }
};

// A status message that runs out while the board is emptied at the level's
// end must not fill the displays again: the report is read with them empty.
TEST_F(HookedLifecycleTest, TheLevelReportIsReadWithTheDisplaysEmpty) {
    StartGame();
    LastSwapAhead(2, 60);
    Hooked().BeforeCell = [this](std::uint8_t code) {
        // Empty cells after the level's last swap: the board is being cleared.
        if (code != 0 || form_->LiveGame().GaugeProgress() != GaugeMax)
            return false;
        // Starts the timer of a status message in the middle of the clearing; the wait after it
        // keeps the drawing from going on until the message has run out.
        form_->ShowStatus(GameText{"StatusLine", "GOOD"});
        EXPECT_TRUE(WaitFor([this] { return !form_->Timer1.isActive(); }));
        return true;
    };
    PlayFirstMove();
    // Without a finished level there would be no report, and the empty texts below would prove
    // nothing.
    ASSERT_EQ(form_->LiveGame().State().Level, 3) << "the level was completed";
    EXPECT_EQ(Hooked().LevelAtReport, "");
    EXPECT_EQ(Hooked().ScoreAtReport, "");
}

// A close request while a turn plays is answered once the turn has ended.
TEST_F(HookedLifecycleTest, ACloseDuringATurnAsksWhenTheTurnHasEnded) {
    StartGame();
    // No comes first because the window must stay open for the second round; Yes closes it.
    for (const Button answer : {Button::No, Button::Yes}) {
        const Move move = ParseMove(form_->LiveGame().Possibilities().front());
        // The first click is made before the step is set. It draws a cell too, and would otherwise
        // use the step up before the turn begins.
        Click(move.Row, move.Column);
        // Counted anew in each round, since the first round has already played a swap: 0 becomes
        // 1, then 1 becomes 2.
        const std::uint8_t before = form_->LiveGame().GaugeProgress();
        Hooked().BeforeCell = [this](std::uint8_t) {
            form_->close();
            return true;
        };
        AskedTexts();
        script_->PushButton(answer);
        Click(move.Target().Y, move.Target().X);
        EXPECT_EQ(AskedTexts(), QStringList{"Are you sure to quit?"});
        EXPECT_EQ(form_->LiveGame().GaugeProgress(), before + 1) << "the turn played to its end";
        EXPECT_EQ(form_->isVisible(), answer == Button::No);
    }
}

// A close asked while a load draws the board is answered once the load has
// ended, whether the game came from the command line or the Load dialog.
TEST_F(HookedLifecycleTest, ACloseDuringALoadAsksWhenTheLoadHasEnded) {
    const QString path = files_.path() + "/close.zdl";
    StartGame();
    script_->PushFile(path);
    form_->ActSaveAs->trigger();
    const struct {
        const char* Name;
        std::function<void()> Load;
    } loads[] = {
        {"from the command line",
         [&] { form_->OpenSavedGame(QFile::encodeName(path).toStdString()); }},
        {"from the Load dialog",
         [&] {
             script_->PushFile(path);
             form_->ActLoad->trigger();
         }},
    };
    for (const auto& load : loads) {
        // Set again for each way of loading, because it is cleared after the first cell.
        Hooked().BeforeCell = [this](std::uint8_t) {
            form_->close();
            return true;
        };
        script_->PushButton(Button::Yes); // load over the running game
        script_->PushButton(Button::No);  // and stay
        AskedTexts();
        load.Load();
        const QStringList asked = AskedTexts();
        // Exactly one: the close must not lead to the load being asked again.
        EXPECT_EQ(asked.filter("Are you sure to load game").size(), 1) << load.Name;
        // value() gives an empty text for an empty list, so a load that asked nothing fails the
        // check instead of reading outside the list.
        EXPECT_EQ(asked.value(asked.size() - 1), "Are you sure to quit?") << load.Name;
        EXPECT_EQ(form_->StatusLine()->text(), "Game Loaded") << load.Name;
        // Both answers were used, so each of the two questions really was put.
        EXPECT_EQ(script_->AnswersLeft(), 0) << load.Name;
    }
}

// A pipe, a device or a socket chosen as a saved game is refused at once,
// with the file's name, and the game in play goes on.
TEST_F(LifecycleTest, WhatIsNoFileIsRefusedAsASavedGame) {
    StartGame();
    PlayFirstMove();
    // Compared after every kind of file, so one that harms the game is named in the failure.
    const GameState before = form_->LiveGame().State();
    for (const HostileKind& kind : HostileKinds()) {
        const QString path = files_.path() + "/" + kind.Name + ".zdl";
        if (!kind.Make(path.toStdString()))
            continue; // a device takes root (and a system that lets it make one)
        script_->PushFile(path);
        script_->PushButton(Button::Yes);
        // The load runs inside this helper, which tells whether reading waited on the path. The
        // refusal must come without waiting for data that may never arrive.
        const bool waited = ReadWaitedOnPipe(path.toStdString(), [&] { form_->ActLoad->trigger(); });
        EXPECT_FALSE(waited) << kind.Name << ": the load waited on it";
        EXPECT_EQ(LastAsked().Kind, "error") << kind.Name;
        EXPECT_EQ(LastAsked().Text, "The game could not be read from \"" + path +
                                        "\": File access denied (it is not an ordinary file).")
            << kind.Name;
        EXPECT_EQ(std::memcmp(&form_->LiveGame().State(), &before, sizeof before), 0) << kind.Name;
        EXPECT_TRUE(form_->LiveGame().Playing()) << kind.Name;
    }
}

// The high-score list shows what every running copy has stored, read again
// from the shared file, together with this copy's own changes.
TEST_F(LifecycleTest, TheHighScoreListShowsEntriesAnotherCopyStored) {
    // Made before the other copy's game is played, while form_ already has its table. The entry
    // can therefore reach form_ only by a fresh reading of the file.
    CountingForm second(TestFiles(faces_, files_));
    second.ActSound->setChecked(false);
    second.ActMusic->setChecked(false);
    second.show();
    second.FormShow();
    second.ActStart->trigger();
    script_->PushDialog([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("edName")->setText("Bob");
        dialog.findChild<QPushButton*>("BtnOK")->click();
    });
    CloseNextDialog();
    ChangeRecord(second.LiveGame(), [](GameState& record) {
        record.Level = 4;
        record.Score = 300;
    });
    second.UpdateControls();
    script_->PushButton(Button::Yes);
    second.ActSuicide->trigger();

    QStringList listed;
    // The labels are read inside the answer, while the dialog is open; afterwards the test has no
    // dialog to look at.
    script_->PushDialog([&listed](QDialog& dialog) {
        listed << dialog.findChild<QLabel*>("txtName01")->text()
               << dialog.findChild<QLabel*>("txtScore01")->text();
        dialog.accept();
    });
    form_->ActHighScores->trigger();
    EXPECT_EQ(listed, (QStringList{"Bob", "300"}));
    // The entry that was read again is also kept in the window's own table, not just shown in the
    // list.
    EXPECT_EQ(form_->HighScores[0].Score, 300);
}

// Folders where the settings file and the high-score file belong: neither
// can be written, and still a game loads, starts and the window closes.
TEST_F(LifecycleTest, FilesThatCannotBeWrittenNeverStopPlay) {
    // The saved game lies in a folder of its own, out of reach of what is done to the settings and
    // the scores.
    QTemporaryDir dir;
    const QString saved = dir.path() + "/game.zdl";
    StartGame();
    PlayFirstMove();
    script_->PushFile(saved);
    form_->ActSaveAs->trigger();
    CloseNextDialog(); // the list at the game's end
    // With the game ended, the load further down needs no confirmation, so the file dialog and the
    // notice are all that is told.
    form_->LiveGame().RunCommand([this] { form_->LiveGame().GiveUp(); });
    ASSERT_FALSE(form_->LiveGame().Playing());

    const QString settings = files_.path() + "/Kestrum.ini";
    const QString scores = files_.path() + "/Zandrel.zsc";
    QFile::remove(settings);
    QFile::remove(scores);
    // A folder in the place of a file cannot be opened for writing by any user, which taking away
    // permissions would not ensure for root.
    ASSERT_TRUE(QDir().mkpath(settings));
    ASSERT_TRUE(QDir().mkpath(scores));
    AskedTexts();

    script_->PushFile(saved);
    form_->ActLoad->trigger();
    const QStringList told = AskedTexts(); // the file dialog, then one notice
    ASSERT_EQ(told.size(), 2) << told.join(" | ").toStdString();
    EXPECT_EQ(LastAsked().Kind, "notice");
    EXPECT_EQ(LastAsked().IconShown, Icon::Warning);
    // One notice names both paths; two separate notices would already have failed the count above.
    for (const QString& path : {settings, scores})
        EXPECT_TRUE(told[1].contains("\"" + path + "\": File access denied")) << told[1].toStdString();
    EXPECT_TRUE(form_->LiveGame().Playing()) << "the game was loaded";
    // The saved game had one accepted swap.
    EXPECT_EQ(form_->Gauge()->value(), 1);

    // Told once: a new game and closing say nothing more about the files.
    script_->PushButton(Button::Yes);
    StartGame();
    EXPECT_EQ(AskedTexts(), (QStringList{"Are you sure to start new game?", "Prepare for Level I."}));
    EXPECT_EQ(form_->LiveGame().State().Level, 1);
    script_->PushButton(Button::Yes);
    EXPECT_TRUE(form_->close());
    EXPECT_EQ(AskedTexts(), QStringList{"Are you sure to quit?"});
    // The folders are still there, so closing did not remove them to make room for its files.
    EXPECT_TRUE(QFileInfo(settings).isDir());
    EXPECT_TRUE(QFileInfo(scores).isDir());
}

// In another language each message is that language's whole: each file named
// once, with its reason in the same language.
TEST_F(LifecycleTest, TheNoticeOfUnwritableFilesSpeaksOneLanguage) {
    // Stands at the top of the test so that the language lasts until its end; the notice is
    // translated when it is shown.
    const platform::SessionLanguage polish({"pl-PL"}, QStringLiteral(ZANDREL_LANGUAGE_FIXTURE_DIR));
    ASSERT_EQ(polish.Name(), "pl");
    const QString settings = files_.path() + "/Kestrum.ini";
    const QString scores = files_.path() + "/Zandrel.zsc";
    QFile::remove(settings);
    QFile::remove(scores);
    ASSERT_TRUE(QDir().mkpath(settings));
    ASSERT_TRUE(QDir().mkpath(scores));
    AskedTexts();
    // No game is running, so the close goes straight to its writing and the notice is the only
    // text.
    EXPECT_TRUE(form_->close());
    EXPECT_EQ(AskedTexts().join(" | ").toStdString(),
              ("Zandrel nie może zapisać:\r\r„" + scores +
               "”: Odmowa dostępu do pliku (to folder)\r„" + settings +
               "”: Odmowa dostępu do pliku (to folder)\r\rGra toczy się dalej.")
                  .toStdString());
}

// An account whose data folder cannot be made (here a file stands where a
// folder should be): a game that earns a place is told so before the name is
// typed, with the folder and the reason, and only once.
class NoDataFolderTest : public LifecycleTest {
protected:
    void PrepareResources() override {
        // A plain file called "data" makes it impossible to create data/zandrel below it. This
        // runs before the window is made, so the window never finds a usable folder.
        QFile blocker(files_.path() + "/data");
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    std::unique_ptr<CountingForm> MakeForm(GameFiles files) override {
        // Only the high-score path is moved; the settings file stays where it can be written.
        files.HighScoreFile = HighScoreFile();
        return std::make_unique<CountingForm>(std::move(files));
    }
    QString HighScoreFile() const { return files_.path() + "/data/zandrel/Zandrel.zsc"; }
};

TEST_F(NoDataFolderTest, ANewHighScoreThatCannotBeKeptIsToldBeforeTheName) {
    StartGame(); // F2 told of the file already, as it saves the settings
    script_->PushDialog([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("edName")->setText("Bob");
        dialog.findChild<QPushButton*>("BtnOK")->click();
    });
    CloseNextDialog(); // the list
    // Counted by hand because the kinds are wanted here, which AskedTexts does not give.
    const qsizetype seen = script_->Asked().size();
    GiveUpAt(3, 500);
    QStringList kinds;
    for (qsizetype i = seen; i < script_->Asked().size(); ++i)
        kinds << script_->Asked()[i].Kind;
    EXPECT_EQ(kinds, (QStringList{"question", "message", "notice", "dialog", "dialog"}))
        << "give up?, the game's end, the notice, the name, the list";
    // Third of the five entries, behind the question and the end message and ahead of the name
    // dialog.
    const QString notice = script_->Asked().value(seen + 2).Text;
    EXPECT_EQ(notice, "Your score earns a place in the high scores, but it cannot be kept:\r\r\"" +
                          HighScoreFile() + "\": cannot create the folder " + files_.path() +
                          "/data/zandrel: Not a directory\r\rThe place is shown until the game "
                          "closes.");
    EXPECT_EQ(form_->HighScores[0].Name(), "Bob") << "the place is held for the session";
    AskedTexts();
    EXPECT_TRUE(form_->close());
    EXPECT_EQ(AskedTexts(), QStringList()) << "no notice more at the close";
}

// A high-score file too short to read is told by its name, and the window
// still sets itself up for play.
class ShortHighScoreFileTest : public LifecycleTest {
protected:
    void PrepareResources() override {
        QFile scores(files_.path() + "/Zandrel.zsc");
        ASSERT_TRUE(scores.open(QIODevice::WriteOnly));
        // 40 bytes are too few for the table, so the reading runs past the end of the file.
        scores.write(QByteArray(40, '\0'));
    }
};

TEST_F(ShortHighScoreFileTest, IsToldByNameAndTheWindowStillSetsUp) {
    // The error was shown while the fixture made its window, so it is on record before the test's
    // first line.
    ASSERT_EQ(script_->Asked().size(), 1);
    EXPECT_EQ(script_->Asked()[0].Kind, "error");
    EXPECT_EQ(script_->Asked()[0].Text, "The high scores could not be read from \"" +
                                            files_.path() + "/Zandrel.zsc\": Read beyond end of file.");
    EXPECT_EQ(form_->StatusLine()->text(), "Press F2 to start");
    EXPECT_EQ(form_->FindCellImage(1, 1)->Tag(), 0) << "the board was drawn";
    // The failed reading must not leave the window half set up: a game can still be started.
    StartGame();
    EXPECT_TRUE(form_->LiveGame().Playing());
}

class ShortHighScoreFileInPolishTest : public ShortHighScoreFileTest {
protected:
    void PrepareResources() override {
        ShortHighScoreFileTest::PrepareResources();
        // Set before the window is made, since the error comes up during its start and would
        // otherwise be in English.
        polish_.emplace(QStringList{"pl-PL"}, QStringLiteral(ZANDREL_LANGUAGE_FIXTURE_DIR));
    }
    // Optional because the language may begin only in PrepareResources, after the fixture is
    // built. As a member it then lasts through the window's start and the test.
    std::optional<platform::SessionLanguage> polish_;
};

TEST_F(ShortHighScoreFileInPolishTest, IsToldWithItsReasonInTheSameLanguage) {
    ASSERT_EQ(script_->Asked().size(), 1);
    EXPECT_EQ(script_->Asked()[0].Text, "Nie można odczytać wyników z „" + files_.path() +
                                            "/Zandrel.zsc”: Odczyt poza końcem pliku.");
}

// Presses Start while the window is still setting itself up: at the first
// cell drawn once the actions are enabled, when the drawing lets events in.
class StartPressedDuringStartUp : public CountingForm {
public:
    using CountingForm::CountingForm;
    void ShowCell(int row, int column, std::uint8_t code) override {
        // Before the actions are enabled a trigger would be ignored anyway and test nothing. The
        // flag limits it to one press, as many cells are drawn.
        if (ActStart->isEnabled() && !pressed_) {
            pressed_ = true;
            // Queued, so that Start runs when the drawing lets events in, as a real key press
            // would, and not inside this call.
            QMetaObject::invokeMethod(
                this, [this] { ActStart->trigger(); }, Qt::QueuedConnection);
        }
        CountingForm::ShowCell(row, column, code);
    }

private:
    bool pressed_ = false;
};

class StartUpTest : public LifecycleTest {
protected:
    std::unique_ptr<CountingForm> MakeForm(GameFiles files) override {
        CloseNextDialog(); // the level announcement, should a game start
        return std::make_unique<StartPressedDuringStartUp>(std::move(files));
    }
};

TEST_F(StartUpTest, StartPressedWhileTheWindowSetsUpIsIgnored) {
    // The press came while the window was still setting up, so no game may have begun and the
    // displays must be empty.
    EXPECT_FALSE(form_->LiveGame().Playing());
    EXPECT_EQ(form_->StatusLine()->text(), "Press F2 to start");
    EXPECT_EQ(form_->LevelDisplay()->text(), "");
    script_->PushDialog([](QDialog& dialog) { dialog.accept(); });
    // The same action works once the window is ready, so the early press was ignored without
    // blocking the later ones.
    StartGame();
    EXPECT_TRUE(form_->LiveGame().Playing());
    EXPECT_EQ(form_->LevelDisplay()->text(), "I");
    EXPECT_EQ(form_->ScoreDisplay()->text(), "0");
}

} // namespace
} // namespace zandrel::test
