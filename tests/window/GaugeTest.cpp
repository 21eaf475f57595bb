// The progress gauge as the player sees it: every accepted swap of the level
// shows as a longer fill, measured in the drawn pixels.

#include "rules/SavedGame.h"
#include "tests/window/FormFixture.h"
#include "window/SystemColours.h"

#include <QFile>
#include <QImage>
#include <QProgressBar>
#include <QTemporaryDir>

#include <cmath>

namespace zandrel::test {
namespace {

using platform::Button;

// The width of the fill along the gauge's middle row, inside its 1-pixel
// frame, in pixels.
int DrawnFill(QProgressBar* gauge) {
    const QImage image = gauge->grab().toImage();
    const int y = image.height() / 2;
    int fill = 0;
    for (int x = 1; x < image.width() - 1; ++x)
        if (QColor(image.pixel(x, y)) == colours::HighlightText())
            ++fill;
    return fill;
}

class GaugeTest : public FormTest {
protected:
    // The fill the gauge must show at `progress`: its inside width, 1 pixel
    // of frame off each side, in proportion.
    int FillAt(int progress) const {
        const int inside = form_->Gauge()->width() - 2;
        return static_cast<int>(std::lround(inside * progress / double(GaugeMax)));
    }
    int Drawn() const { return DrawnFill(form_->Gauge()); }
    void PlayFirstMove() {
        const Move move = ParseMove(form_->LiveGame().Possibilities().front());
        Click(move.Row, move.Column);
        Click(move.Target().Y, move.Target().X);
    }
};

TEST_F(GaugeTest, EveryStepFromZeroToTwentyShowsALongerFill) {
    int previous = -1;
    for (int progress = 0; progress <= GaugeMax; ++progress) {
        form_->ShowGauge(static_cast<std::uint8_t>(progress));
        const int drawn = Drawn();
        EXPECT_EQ(drawn, FillAt(progress)) << "at " << progress;
        EXPECT_GT(drawn, previous) << "at " << progress;
        previous = drawn;
    }
    EXPECT_EQ(previous, form_->Gauge()->width() - 2) << "full at the level's end";
}

TEST_F(GaugeTest, TheFillStartsAtTheSideTheLanguageReadsFrom) {
    form_->ShowGauge(5);
    for (const auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        form_->Gauge()->setLayoutDirection(direction);
        const QImage image = form_->Gauge()->grab().toImage();
        const int y = image.height() / 2;
        const bool filledAtLeft = QColor(image.pixel(1, y)) == colours::HighlightText();
        const bool filledAtRight =
            QColor(image.pixel(image.width() - 2, y)) == colours::HighlightText();
        EXPECT_EQ(filledAtLeft, direction == Qt::LeftToRight) << direction;
        EXPECT_EQ(filledAtRight, direction == Qt::RightToLeft) << direction;
        EXPECT_EQ(DrawnFill(form_->Gauge()), FillAt(5)) << direction;
    }
}

TEST_F(GaugeTest, SwapUndoLoadAndNewLevelEachShowTheirStep) {
    StartGame();
    EXPECT_EQ(Drawn(), 0);
    PlayFirstMove();
    EXPECT_EQ(Drawn(), FillAt(1)) << "after a swap";
    form_->LiveGame().RunCommand([this] { form_->LiveGame().Undo(); });
    EXPECT_EQ(Drawn(), 0) << "after an undo";

    // A game saved at 3 accepted swaps shows three steps when loaded.
    QTemporaryDir dir;
    const QString path = dir.path() + "/three.zdl";
    for (int swap = 0; swap < 3; ++swap)
        PlayFirstMove();
    script_->PushFile(path);
    form_->ActSaveAs->trigger();
    ASSERT_EQ(QFile(path).size(), GameStateSize);
    script_->PushButton(Button::Yes); // Start asks: a game runs
    StartGame();
    ASSERT_EQ(Drawn(), 0) << "a new game";
    script_->PushFile(path);
    script_->PushButton(Button::Yes);
    form_->ActLoad->trigger();
    EXPECT_EQ(form_->Gauge()->value(), 3);
    EXPECT_EQ(Drawn(), FillAt(3)) << "after a load";
}

} // namespace
} // namespace zandrel::test
