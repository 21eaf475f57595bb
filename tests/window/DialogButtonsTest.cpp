// The game's own dialogs carry the same tick and cross on their closing
// buttons as the message boxes, under the game's style.

#include "tests/dialogs/FindChild.h"
#include "platform/ScriptedAnswers.h"
#include "dialogs/UDlgFace.h"
#include "dialogs/UDlgHighScores.h"
#include "dialogs/UDlgNewHighScore.h"

#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>

namespace zandrel::test {
namespace {

// Icons can't be compared with each other, so each is drawn at the same size and the images are
// compared pixel by pixel.
QImage Picture(const QIcon& icon) { return icon.pixmap(16, 16).toImage(); }

TEST(DialogButtonsTest, CloseButtonsCarryTheMessageBoxesTickAndCross) {
    // The box is never shown. It is made only to take the icons that the current style gives its
    // standard buttons.
    QMessageBox box(QMessageBox::Question, "Confirm", "?", QMessageBox::Ok | QMessageBox::Cancel);
    const QImage tick = Picture(box.button(QMessageBox::Ok)->icon());
    const QImage cross = Picture(box.button(QMessageBox::Cancel)->icon());
    // Without icons both images would be null, and a dialog button without an icon would then
    // count as equal.
    ASSERT_FALSE(tick.isNull());
    ASSERT_FALSE(cross.isNull());

    HighScoreTable table{};
    FaceNameList names = FaceNameList::BuiltIn();
    // Expected is a reference to one of the two images above, which must outlive the table. The
    // button's name doesn't tell its picture: OKBtn has the tick in the high-score list but the
    // cross in the face dialog.
    const struct {
        const char* Dialog;
        std::function<void()> Run;
        const char* Button;
        const QImage& Expected;
    } cases[] = {
        {"High Scores", [&] { ShowHighScores(table, nullptr); }, "OKBtn", tick},
        {"New High Score", [] { AskHighScoreName(10, nullptr); }, "BtnOK", tick},
        {"New High Score", [] { AskHighScoreName(10, nullptr); }, "BtnCancel", cross},
        {"Face", [&] { ChooseFace(names, 0, nullptr); }, "BtnSelect", tick},
        {"Face", [&] { ChooseFace(names, 0, nullptr); }, "OKBtn", cross},
    };
    for (const auto& c : cases) {
        platform::ScriptedAnswers answers;
        // The answer is queued before the dialog opens, because Run doesn't return until the
        // dialog closes. The check runs inside it, and reject then ends it.
        answers.PushDialog([&](QDialog& dialog) {
            EXPECT_EQ(Picture(FindChild<QPushButton>(dialog, c.Button).icon()), c.Expected)
                << c.Dialog << " " << c.Button;
            dialog.reject();
        });
        c.Run();
    }
}

} // namespace
} // namespace zandrel::test
