// Prints what the end-to-end test expects in a game saved right after the
// first listed move of a new game: the move as "row column row column", then
// the 88 bytes of the record in hex.

#include "tests/rules/RecordingPresentation.h"

#include <cstdio>

int main() {
    using namespace zandrel;
    test::RecordedGame game;
    game.Live.NewGame();
    const Move move = ParseMove(game.Live.Possibilities().front());
    const TPoint target = move.Target();
    game.Live.GameItemClick(move.Row, move.Column);
    game.Live.GameItemClick(target.Y, target.X);
    const GameState record = game.Live.RecordForSave();
    std::printf("%d %d %d %d\n", move.Row, move.Column, target.Y, target.X);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
    for (std::size_t i = 0; i < sizeof record; ++i)
        std::printf("%02x", bytes[i]);
    std::printf("\n");
    return 0;
}
