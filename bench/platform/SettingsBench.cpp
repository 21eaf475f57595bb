// What the shared settings file costs F2, a load and closing the window,
// each of which writes the game's settings: read the file, erase the game's
// sections, write its keys, save. Measured on an ordinary file and on one
// that holds the game's section 100,000 times over (2.4 MB), which another
// program or a damaged copy can leave.

#include "dialogs/Settings.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>

namespace zandrel {
namespace {

void SaveSettingsOver(benchmark::State& state) {
    const QTemporaryDir folder;
    const QString path = folder.path() + "/Kestrum.ini";
    std::string text = "[Other Program]\nkey=kept\n";
    for (int copy = 0; copy < state.range(0); ++copy)
        text += "[Zandrel Options]\nSound=0\n";
    const SettingsValues values;
    for (auto _ : state) {
        state.PauseTiming();
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(text.data(), static_cast<qint64>(text.size()));
        file.close();
        state.ResumeTiming();
        WriteSettings(path, QStringLiteral("Zandrel 2.0"), values);
    }
    state.counters["file bytes"] = static_cast<double>(text.size());
}
BENCHMARK(SaveSettingsOver)
    ->ArgName("duplicate sections")
    ->Arg(1)
    ->Arg(1000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zandrel

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
