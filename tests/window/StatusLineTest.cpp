/*
 * Checks what the status line says, in which type size and for how long, along with the level and
 * score displays refreshed with it. Most tests change the game's record directly and call
 * UpdateControls to bring the window up to date. ShowStatus and ShowGrade put up a timed message,
 * and while Timer1 runs the message keeps its place and the level display waits; when the timer
 * ends, the usual counts return. The last test builds its own window to see the line before the
 * window is first shown.
 */
#include "tests/rules/Position.h"
#include "tests/window/FormFixture.h"

#include <QFile>
#include <QLabel>
#include <QTest>

namespace zandrel::test {
namespace {

using StatusLineTest = FormTest;

TEST_F(StatusLineTest, NoGameShowsPressF2InEightPointType) {
    EXPECT_EQ(form_->StatusLine()->text(), "Press F2 to start");
    EXPECT_EQ(form_->StatusLine()->font().pointSize(), 8);
    EXPECT_FALSE(form_->Timer1.isActive());
}

TEST_F(StatusLineTest, CountsTextWithAndWithoutTricky) {
    Game& game = form_->LiveGame();
    ChangeRecord(game, [](GameState& record) {
        record.HintsLeft = 2;
        record.ItemKinds = 6;
        record.Level = 4;
        record.Score = 1234567;
        record.TrickyCount = 0;
    });
    // The count of possible moves comes from this list: three entries give "Posibility: 3".
    game.SetMoves({"1,1,bottom", "2,3,left", "4,4,top"});
    form_->UpdateControls();
    EXPECT_EQ(form_->StatusLine()->text(), "Posibility: 3 - Hint: 2 - Item: 6");
    EXPECT_EQ(form_->LevelDisplay()->text(), "IV");
    // The expected text is formatted by the system locale too, so the test does not depend on one
    // grouping sign.
    EXPECT_EQ(form_->ScoreDisplay()->text(), QLocale::system().toString(1234567));

    // The Tricky part appears only when the count is not zero.
    ChangeRecord(game, [](GameState& record) { record.TrickyCount = 5; });
    form_->UpdateControls();
    EXPECT_EQ(form_->StatusLine()->text(), "Posibility: 3 - Hint: 2 - Item: 6 - Tricky: 5");

    ChangeRecord(game, [](GameState& record) { record.Score = 0; });
    form_->UpdateControls();
    EXPECT_EQ(form_->ScoreDisplay()->text(), "0");
}

TEST_F(StatusLineTest, TimedMessagesHoldTheLineForOneInterval) {
    Game& game = form_->LiveGame();
    ChangeRecord(game, [](GameState& record) { record.Level = 2; });
    // Set before the message so that its timer runs for 60 ms and the test need not sit out the
    // usual interval.
    form_->Timer1.setInterval(60);
    form_->ShowStatus(ZANDREL_TEXT("StatusLine", "Undo"));
    EXPECT_EQ(form_->StatusLine()->text(), "Undo");
    EXPECT_EQ(form_->StatusLine()->font().pointSize(), 10);
    // A change of level while the message shows is not displayed yet.
    ChangeRecord(game, [](GameState& record) { record.Level = 3; });
    form_->UpdateControls();
    EXPECT_EQ(form_->StatusLine()->text(), "Undo");
    EXPECT_NE(form_->LevelDisplay()->text(), "III");
    // No UpdateControls call follows, so the end of the timer itself must bring the new level and
    // the counts.
    EXPECT_TRUE(WaitFor([&] { return !form_->Timer1.isActive(); }));
    EXPECT_EQ(form_->LevelDisplay()->text(), "III");
    EXPECT_TRUE(form_->StatusLine()->text().startsWith("Posibility: "));
    EXPECT_EQ(form_->StatusLine()->font().pointSize(), 8);
}

TEST_F(StatusLineTest, GradesByNumber) {
    // Grades 1 and 2 are refusals, praise begins at 3, and everything from 9 up shares the last
    // text, as 12 and 64 show.
    const std::vector<std::pair<int, const char*>> grades = {
        {1, "Items must be adjacent"}, {2, "No row created"}, {3, "GOOD"},
        {4, "NICE"}, {5, "GREAT"}, {6, "WONDERFUL"}, {7, "EXCELLENT"}, {8, "AMAZING"},
        {9, "SPECTACULAR"}, {12, "SPECTACULAR"}, {64, "SPECTACULAR"},
    };
    for (const auto& [n, text] : grades) {
        form_->ShowGrade(static_cast<std::uint8_t>(n));
        EXPECT_EQ(form_->StatusLine()->text(), QString(text)) << n;
        EXPECT_TRUE(form_->Timer1.isActive());
    }
}

TEST_F(StatusLineTest, FastMovementHalvesAndDoublesTheInterval) {
    form_->Timer1.setInterval(3000);
    form_->ActFastMovement->trigger();
    EXPECT_EQ(form_->Timer1.interval(), 1500);
    form_->ActFastMovement->trigger();
    EXPECT_EQ(form_->Timer1.interval(), 3000);
    // Halving drops the remainder: 3001 / 2 is 1500, and doubling that gives 3000, so an odd
    // millisecond is not restored.
    form_->Timer1.setInterval(3001);
    form_->ActFastMovement->trigger();
    EXPECT_EQ(form_->Timer1.interval(), 1500);
    form_->ActFastMovement->trigger();
    EXPECT_EQ(form_->Timer1.interval(), 3000);
    // The shortest speed: a 0 ms timer would end every timed message at once.
    form_->Timer1.setInterval(1);
    // Whole-number halving of 1 would give 0, so the interval is held at 1, and the test expects 1
    // again after switching back.
    form_->ActFastMovement->trigger();
    EXPECT_EQ(form_->Timer1.interval(), 1);
    form_->ActFastMovement->trigger();
    EXPECT_EQ(form_->Timer1.interval(), 1);
}

TEST(StatusLineStartTest, EmptyUntilTheFirstMessageAndAMissingFaceEndsNoStartUp) {
    FaceFixture faces;
    QTemporaryDir folder;
    // The settings have to be on disk before the window is constructed with these files, and the
    // scripted answers must exist before anything can ask.
    const GameFiles files = TestFiles(faces, folder);
    QFile settings(files.SettingsFile);
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[Zandrel Options]\nFaceNames=Missing\nSound=0\nMusic=0\n");
    settings.close();

    platform::ScriptedAnswers answers;
    TFormMain form(files);
    // Between construction and show() the line is still empty, a moment that can be seen here
    // because the test creates the window itself.
    EXPECT_EQ(form.StatusLine()->text(), "");
    form.show();
    form.FormShow();
    ASSERT_EQ(answers.Asked().size(), 1);
    EXPECT_EQ(answers.Asked()[0].Kind, "error") << "the missing face is told";
    EXPECT_EQ(form.StatusLine()->text(), "Press F2 to start") << "the start-up went on";
}

} // namespace
} // namespace zandrel::test
