// The board rules' hot paths: the move search after every swap and the
// generation of a level's board.

#include "rules/Game.h"
#include "tests/rules/Position.h"
#include "tests/rules/SilentPresentation.h"

#include <benchmark/benchmark.h>

namespace zandrel::bench {
namespace {

using test::SilentPresentation;

// A game on the first board of a new game, shown by a presentation that
// shows nothing.
struct LevelOneGame {
    SilentPresentation view;
    Game game{view};
    LevelOneGame() { test::StartFirstLevel(game); }
};

void FindMovesWithList(benchmark::State& state) {
    LevelOneGame level;
    Game& game = level.game;
    for (auto _ : state)
        benchmark::DoNotOptimize(game.FindMoves(true));
}
BENCHMARK(FindMovesWithList);

void FindMovesCountOnly(benchmark::State& state) {
    LevelOneGame level;
    Game& game = level.game;
    for (auto _ : state)
        benchmark::DoNotOptimize(game.FindMoves(false));
}
BENCHMARK(FindMovesCountOnly);

void BoardHasRunOnAQuietBoard(benchmark::State& state) {
    LevelOneGame level;
    Game& game = level.game;
    for (auto _ : state)
        benchmark::DoNotOptimize(BoardHasRun(game.State().Board));
}
BENCHMARK(BoardHasRunOnAQuietBoard);

// StartLevel from the level before, reached through the level schedule.
void LevelGeneration(benchmark::State& state) {
    const auto level = static_cast<std::uint16_t>(state.range(0));
    SilentPresentation view;
    Game game(view);
    GameState before{};
    SetNewGameValues(before);
    while (before.Level + 1 < level)
        EnterNextLevel(before);
    for (auto _ : state) {
        game.SetPosition(before);
        game.StartLevel();
        benchmark::DoNotOptimize(game);
    }
}
BENCHMARK(LevelGeneration)->Arg(1)->Arg(9)->Arg(100);

} // namespace
} // namespace zandrel::bench

BENCHMARK_MAIN();
