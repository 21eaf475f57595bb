// The status line with its timed messages, the displays and the actions'
// enabling rules.

#include "rules/Roman.h"
#include "window/Readout.h"
#include "window/Translated.h"
#include "window/UFormMain.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>

#include <algorithm>

namespace zandrel {

namespace {

// Grade 1 and 2 tell why a swap was refused; 3 and up praise a cascade,
// one step higher for every further run it made.
const char* const GradeMessages[] = {
    "",
    QT_TRANSLATE_NOOP("StatusLine", "Items must be adjacent"),
    QT_TRANSLATE_NOOP("StatusLine", "No row created"),
    QT_TRANSLATE_NOOP("StatusLine", "GOOD"),
    QT_TRANSLATE_NOOP("StatusLine", "NICE"),
    QT_TRANSLATE_NOOP("StatusLine", "GREAT"),
    QT_TRANSLATE_NOOP("StatusLine", "WONDERFUL"),
    QT_TRANSLATE_NOOP("StatusLine", "EXCELLENT"),
    QT_TRANSLATE_NOOP("StatusLine", "AMAZING"),
    QT_TRANSLATE_NOOP("StatusLine", "SPECTACULAR"),
};

void SetPointSize(QLabel* label, int points) {
    QFont font = label->font();
    font.setPointSize(points);
    label->setFont(font);
}

} // namespace

void TFormMain::UpdateControls() {
    PnlScreen_->setEnabled(game_.Playing());
    const bool playing = game_.Playing();
    ActSuicide->setEnabled(playing && game_.State().Level > 1);
    ActSaveAs->setEnabled(playing);
    ActUndo->setEnabled(playing && game_.CanUndo() && game_.SelCount() == 0);
    ActHint->setEnabled(playing && !game_.Possibilities().empty());

    if (Timer1.isActive())
        return;
    SetPointSize(txtStatus_, 8);
    if (PnlScreen_->isEnabled()) {
        ShowReadout(txtLevel_, tr(LevelTitle),
                    QString::fromStdString(IntToRoman(game_.State().Level)));
        ShowReadout(txtScore_, tr(ScoreTitle), QLocale().toString(game_.State().Score));
        const GameState& state = game_.State();
        const QLocale locale; // every number in the locale's digits, as the score is
        const QString moves = locale.toString(static_cast<qlonglong>(game_.Possibilities().size()));
        //: The status line while playing: moves possible now, hints left in
        //: this level, kinds of item on the board.
        const QString status =
            state.TrickyCount > 0
                ? QCoreApplication::translate(
                      "StatusLine", "Posibility: %1 - Hint: %2 - Item: %3 - Tricky: %4")
                      .arg(moves, locale.toString(state.HintsLeft),
                           locale.toString(state.ItemKinds), locale.toString(state.TrickyCount))
                //: The status line while playing: moves possible now, hints left in
                //: this level, kinds of item on the board.
                : QCoreApplication::translate("StatusLine", "Posibility: %1 - Hint: %2 - Item: %3")
                      .arg(moves, locale.toString(state.HintsLeft),
                           locale.toString(state.ItemKinds));
        ShowReadout(txtStatus_, tr(StatusTitle), status);
    } else {
        ShowReadout(txtStatus_, tr(StatusTitle),
                    QCoreApplication::translate("StatusLine", "Press F2 to start"));
    }
}

void TFormMain::ShowStatus(const GameText& text) {
    Timer1.stop();
    SetPointSize(txtStatus_, 10);
    ShowReadout(txtStatus_, tr(StatusTitle), Translated(text), Announce::Always);
    Timer1.start();
}

void TFormMain::ShowGrade(std::uint8_t n) {
    Timer1.stop();
    SetPointSize(txtStatus_, 10);
    ShowReadout(txtStatus_, tr(StatusTitle),
                QCoreApplication::translate("StatusLine", GradeMessages[n > 9 ? 9 : n]),
                Announce::Always);
    txtStatus_->repaint();
    Timer1.start();
}

void TFormMain::ShowGauge(std::uint8_t progress) {
    Gauge1_->setValue(progress);
    // The level's music goes on round until the level is done.
    music_.SetRepeating(progress < GaugeMax);
}

void TFormMain::Timer1Timer() {
    Timer1.stop();
    UpdateControls();
}

// Halves the interval, never to 0 ms: a timer of 0 ms would end every timed
// message and pause at once. Turning it off doubles the interval again, but
// never beyond the one it had, so a halving held at 1 ms is undone exactly.
void TFormMain::ActFastMovementExecute() {
    if (ActFastMovement->isChecked()) {
        intervalBeforeFast_ = Timer1.interval();
        Timer1.setInterval(std::max(1, Timer1.interval() / 2));
    } else {
        Timer1.setInterval(std::min(Timer1.interval() * 2, intervalBeforeFast_));
    }
}

} // namespace zandrel
