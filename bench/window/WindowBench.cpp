// What a player feels of the window: drawing one cell, redrawing the board,
// and how much a turn takes beyond the pauses the animation is designed to
// make (with the Fast Movement interval). Runs on a real X server.

#include "platform/EventLoop.h"
#include "dialogs/HighScoreTable.h"
#include "platform/Paths.h"
#include "platform/ScriptedAnswers.h"
#include "window/UFormMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace zandrel::bench {
namespace {

// The real window, counting the pauses it is asked to make.
class TimedForm : public TFormMain {
public:
    using TFormMain::TFormMain;
    long long PausedMilliseconds = 0;
    void Pause(PauseLength length) override {
        PausedMilliseconds += Timer1.interval() / static_cast<int>(length);
        TFormMain::Pause(length);
    }
};

struct Session {
    QTemporaryDir folder;
    platform::ScriptedAnswers answers;
    TimedForm form{GameFiles{platform::ExecutableFolder(), folder.path() + "/Zandrel.zsc",
                             folder.path() + "/Kestrum.ini"}};
    Session() {
        form.show();
        form.FormShow();
        form.ActSound->setChecked(false);
        form.ActMusic->setChecked(false);
        form.ActStart->trigger();
    }
};

// Made in main, inside the application's lifetime.
Session* session = nullptr;
Session& TheSession() { return *session; }

void ShowCellOnScreen(benchmark::State& state) {
    TFormMain& form = TheSession().form;
    std::uint8_t code = 1;
    for (auto _ : state) {
        form.ShowCell(4, 4, code);
        code = static_cast<std::uint8_t>(code % 24 + 1);
    }
}
BENCHMARK(ShowCellOnScreen)->Unit(benchmark::kMicrosecond);

void RedrawWholeBoard(benchmark::State& state) {
    TFormMain& form = TheSession().form;
    for (auto _ : state)
        form.RedrawBoard();
}
BENCHMARK(RedrawWholeBoard)->Unit(benchmark::kMillisecond);

// One accepted turn (the first listed move), its wall time against the sum
// of its designed pauses, with the Fast Movement interval of 1500 ms.
void TurnOverhead(benchmark::State& state) {
    TimedForm& form = TheSession().form;
    form.Timer1.setInterval(1500);
    double wall = 0;
    double paused = 0;
    for (auto _ : state) {
        const Move move = ParseMove(form.LiveGame().Possibilities().front());
        form.PausedMilliseconds = 0;
        QElapsedTimer clock;
        clock.start();
        form.LiveGame().GameItemClick(move.Row, move.Column);
        form.LiveGame().GameItemClick(move.Target().Y, move.Target().X);
        const double turn = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        state.SetIterationTime(turn / 1000);
        wall += turn;
        paused += static_cast<double>(form.PausedMilliseconds);
    }
    state.counters["pauses_ms"] = paused / static_cast<double>(state.iterations());
    state.counters["overhead_pct"] = 100.0 * (wall - paused) / paused;
}
BENCHMARK(TurnOverhead)->UseManualTime()->Iterations(4)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zandrel::bench

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"));
    benchmark::Initialize(&argc, argv);
    {
        zandrel::bench::Session running;
        zandrel::bench::session = &running;
        benchmark::RunSpecifiedBenchmarks();
        zandrel::bench::session = nullptr;
    }
    benchmark::Shutdown();
    return 0;
}
