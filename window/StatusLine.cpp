// The status line with its timed messages, the displays and the actions'
// enabling rules.

#include "rules/Roman.h"
#include "window/Readout.h"
#include "window/UFormMain.h"

#include <QLabel>
#include <QLocale>
#include <QProgressBar>

#include <algorithm>

namespace zandrel {

namespace {

const char* const GradeMessages[] = {
    "",
    "Items must be adjacent",
    "No row created",
    "GOOD",
    "NICE",
    "GREAT",
    "WONDERFUL",
    "EXCELLENT",
    "AMAZING",
    "SPECTACULAR",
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
        ShowReadout(txtLevel_, LevelTitle, QString::fromStdString(IntToRoman(game_.State().Level)));
        ShowReadout(txtScore_, ScoreTitle, QLocale::system().toString(game_.State().Score));
        QString status = QStringLiteral("Posibility: %1 - Hint: %2 - Item: %3")
                             .arg(game_.Possibilities().size())
                             .arg(game_.State().HintsLeft)
                             .arg(game_.State().ItemKinds);
        if (game_.State().TrickyCount > 0)
            status = QStringLiteral("%1 - Tricky: %2").arg(status).arg(game_.State().TrickyCount);
        ShowReadout(txtStatus_, StatusTitle, status);
    } else {
        ShowReadout(txtStatus_, StatusTitle, QStringLiteral("Press F2 to start"));
    }
}

void TFormMain::ShowStatus(const std::string& text) {
    Timer1.stop();
    SetPointSize(txtStatus_, 10);
    ShowReadout(txtStatus_, StatusTitle, QString::fromStdString(text), Announce::Always);
    Timer1.start();
}

void TFormMain::ShowGrade(std::uint8_t n) {
    Timer1.stop();
    SetPointSize(txtStatus_, 10);
    ShowReadout(txtStatus_, StatusTitle, QString::fromLatin1(GradeMessages[n > 9 ? 9 : n]),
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
