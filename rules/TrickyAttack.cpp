// The board's own moves from level 12 on: after a player's swap it may change
// random items or swap random neighbours, showing what it does. Both leave a
// board with no run and at least one move.

#include "rules/Game.h"

#include <utility>

namespace zandrel {

// A draw of 0 falls to the default and leaves the board alone. PlayAcceptedSwap saves its undo
// record before the swap, so an undo takes back this attack together with the player's move.
void Game::TrickyAttack() {
    switch (random_.RandomBelow(3)) {
    case 1:
        TrickyChange();
        break;
    case 2:
        TrickySwap();
        break;
    default:
        break;
    }
}

// Tries the kind in the live board, because IsInRun reads the cell itself, and puts the kept code
// back before returning. Nothing is drawn, so the trial stays invisible.
bool Game::KindFits(int row, int column, std::uint8_t kind) {
    std::uint8_t& cell = At(state_.Board, row, column);
    const std::uint8_t kept = cell;
    cell = kind;
    const bool fits = !IsInRun(state_.Board, {column, row});
    cell = kept;
    return fits;
}

// Works in rounds: mark random cells, pause, then give the marked cells new kinds. If the
// resulting board has no move, a further round is played on top of it, in view of the player. The
// last FindMoves also leaves the move list matching the final board.
void Game::TrickyChange() {
    view_->PlaySnd(Sound::TrickyChange, false);
    do {
        for (int pick = 0; pick < state_.TrickyCount; ++pick) {
            view_->ShowStatus(ZANDREL_TEXT("StatusLine", "Tricky Change"));
            view_->ProcessMessages();
            const int row = static_cast<int>(random_.RandomBelow(8)) + 1;
            const int column = static_cast<int>(random_.RandomBelow(8)) + 1;
            std::uint8_t& cell = At(state_.Board, row, column);
            // The offset goes into the board as well as onto the screen, since the replacement
            // loop below finds the picked cells by it.
            cell = static_cast<std::uint8_t>(cell + HighlightOffset);
            Show(row, column, cell);
        }
        view_->ProcessMessages();
        view_->Pause(PauseLength::Half);

        for (std::uint8_t row = 1; row <= BoardSide; ++row)
            for (std::uint8_t column = 1; column <= BoardSide; ++column) {
                // Cells still marked hold codes above the offset, so they cannot form a run with
                // plain kinds. Each is checked against its finished neighbours when its own turn
                // comes.
                const std::uint8_t remembered = At(state_.Board, row, column);
                if (remembered <= HighlightOffset)
                    continue;
                const auto oldKind = static_cast<std::uint8_t>(remembered - HighlightOffset);
                // With fewer kinds than a normal game has by now (a loaded
                // game), the old kind may be the only one that fits.
                bool otherKindFits = false;
                for (std::uint8_t kind = 1; kind <= state_.ItemKinds && !otherKindFits; ++kind)
                    otherKindFits = kind != oldKind && KindFits(row, column, kind);
                // FillCell may draw the old kind again, so it is repeated while another kind is
                // known to fit. Without that condition the loop would never end where the old kind
                // is the only one possible.
                do {
                    FillCell(row, column);
                } while (otherKindFits && At(state_.Board, row, column) == oldKind);
                Show(row, column, At(state_.Board, row, column));
            }
        view_->ProcessMessages();
        view_->Pause(PauseLength::Half);
    } while (FindMoves(true) == 0);
    view_->ShowStatus(ZANDREL_TEXT("StatusLine", "Gotcha!"));
}

// Plays TrickyCount swaps one after another, each chosen on a scratch copy and then shown on the
// live board.
void Game::TrickySwap() {
    std::string doneSwaps;
    for (int swap = 0; swap < state_.TrickyCount; ++swap) {
        view_->ShowStatus(ZANDREL_TEXT("StatusLine", "Tricky Swap"));
        view_->PlaySnd(Sound::TrickySwap, false);
        TPoint p1;
        TPoint p2;
        for (bool accepted = false; !accepted;) {
            // A fresh copy for each attempt, so a rejected swap leaves no trace in the next one or
            // in the live board.
            TBoard scratch = state_.Board;
            do {
                const int row = static_cast<int>(random_.RandomBelow(8)) + 1;
                const int column = static_cast<int>(random_.RandomBelow(8)) + 1;
                p1 = {column, row};
                // Only the direction is drawn again when the neighbour falls off the board; p1
                // stays.
                do {
                    p2 = p1;
                    switch (random_.RandomBelow(4)) {
                    case 0:
                        --p2.Y;
                        break;
                    case 1:
                        ++p2.X;
                        break;
                    case 2:
                        ++p2.Y;
                        break;
                    default:
                        --p2.X;
                        break;
                    }
                } while (p2.X < 1 || p2.X > BoardSide || p2.Y < 1 || p2.Y > BoardSide);
            } while (SwapMakesRun(scratch, p1, p2) || At(scratch, p1) == At(scratch, p2));

            std::swap(At(scratch, p1), At(scratch, p2));
            // Row 3 column 5 swapped with row 3 column 6 gives "3536;". The semicolon keeps a
            // search from matching across two neighbouring keys.
            const std::string key = std::to_string(p1.Y) + std::to_string(p1.X) +
                                    std::to_string(p2.Y) + std::to_string(p2.X) + ';';
            // The continue returns to the loop test with accepted still false, so another pair is
            // drawn.
            if (doneSwaps.find(key) != std::string::npos)
                continue;
            view_->ProcessMessages(); // as every search for moves does
            // Counting without a list leaves possibilities_ as it was; the list is rebuilt once,
            // after the last swap.
            accepted = CountMoves(scratch, nullptr) != 0;
            if (accepted)
                doneSwaps += key;
        }

        std::uint8_t& cell1 = At(state_.Board, p1);
        std::uint8_t& cell2 = At(state_.Board, p2);
        cell1 = static_cast<std::uint8_t>(cell1 + MarkOffset);
        Show(p1.Y, p1.X, cell1);
        cell2 = static_cast<std::uint8_t>(cell2 + MarkOffset);
        Show(p2.Y, p2.X, cell2);
        view_->ProcessMessages();
        view_->Pause(PauseLength::Tenth);

        // code1 keeps the first marked code, as cell1 is overwritten first. Kinds 2 and 5 end up
        // as 5 and 2, both without the mark.
        const std::uint8_t code1 = cell1;
        cell1 = static_cast<std::uint8_t>(cell2 - MarkOffset);
        cell2 = static_cast<std::uint8_t>(code1 - MarkOffset);
        Show(p1.Y, p1.X, cell1);
        Show(p2.Y, p2.X, cell2);
    }
    FindMoves(true);
    view_->ShowStatus(ZANDREL_TEXT("StatusLine", "Ha ha ha!"));
}

} // namespace zandrel
