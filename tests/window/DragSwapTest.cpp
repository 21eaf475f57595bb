/*
 * Checks how a press, a move and a release on the board become a swap. The first test asks
 * DragTarget directly, with points in the board panel's coordinates; the later ones send mouse
 * events to the cell images of a running window and read the game afterwards. What a good drag
 * must lead to is not written down: the same move is played as two clicks on a SilentGame copy,
 * and the two GameState records are compared byte for byte. The copy has to be taken before the
 * drag, so that both start from the same board and seed.
 */
#include "window/DragSwap.h"

#include "tests/rules/SilentPresentation.h"
#include "tests/window/FormFixture.h"

#include <QApplication>
#include <QTest>

#include <cstring>

namespace zandrel::test {
namespace {

// The centre of a cell in the board panel.
QPoint Centre(int row, int column) {
    // Rows and columns count from 1, so cell (1, 1) begins at CellMargin and each further cell
    // adds one CellPitch. The column gives x and the row gives y.
    return {CellMargin + CellPitch * (column - 1) + CellSize / 2,
            CellMargin + CellPitch * (row - 1) + CellSize / 2};
}

// The two gap cases pin the border between neighbours: 19 pixels from the cell's centre still
// belong to the cell itself, 22 already to the next one.
TEST(DragSwapTest, OnlyAnOrthogonalNeighbourIsATarget) {
    const struct {
        const char* Name;
        BoardCell From;
        QPoint Release;
        // Without a value the release names no swap partner, which covers the cell itself, cells
        // too far away and points outside the board.
        std::optional<BoardCell> Target;
    } cases[] = {
        {"right", {4, 4}, Centre(4, 5), BoardCell{4, 5}},
        {"left", {4, 4}, Centre(4, 3), BoardCell{4, 3}},
        {"up", {4, 4}, Centre(3, 4), BoardCell{3, 4}},
        {"down", {4, 4}, Centre(5, 4), BoardCell{5, 4}},
        {"in the gap, nearer the neighbour", {4, 4}, Centre(4, 4) + QPoint(22, 0), BoardCell{4, 5}},
        {"in the gap, nearer the cell itself", {4, 4}, Centre(4, 4) + QPoint(19, 0), std::nullopt},
        {"its own cell", {4, 4}, Centre(4, 4), std::nullopt},
        {"diagonal", {4, 4}, Centre(5, 5), std::nullopt},
        {"two cells away", {4, 4}, Centre(4, 6), std::nullopt},
        {"top-left corner, down", {1, 1}, Centre(2, 1), BoardCell{2, 1}},
        {"off the board on the left", {1, 1}, QPoint(2, Centre(1, 1).y()), std::nullopt},
        {"off the board below", {8, 8}, Centre(8, 8) + QPoint(0, 40), std::nullopt},
        {"off the panel above", {1, 3}, QPoint(Centre(1, 3).x(), -30), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DragTarget(c.From, c.Release), c.Target) << c.Name;
}

class DragTest : public FormTest {
protected:
    // Presses on a cell, moves in a few steps by `offset` and releases there.
    void Drag(int row, int column, QPoint offset) {
        // Every event goes to the pressed cell in that cell's own coordinates, even where the
        // point lies beyond its edge, as Qt does for the widget that took the press.
        CellImage* cell = form_->FindCellImage(row, column);
        const QPoint start(CellSize / 2, CellSize / 2);
        QTest::mousePress(cell, Qt::LeftButton, {}, start);
        // An offset of 40 is moved through as 10, 20, 30 and 40, so the last move already stands
        // on the point of release.
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(cell, start + offset * step / 4);
        QTest::mouseRelease(cell, Qt::LeftButton, {}, start + offset);
    }
    static QPoint Towards(int rowStep, int columnStep) {
        // Steps come as row and column, points as x and y, hence the exchange: Towards(0, 1) is
        // one pitch to the right.
        return {columnStep * CellPitch, rowStep * CellPitch};
    }
    std::uint8_t Selected() const { return form_->LiveGame().SelCount(); }
};

// A drag onto the neighbour of a listed move plays the same turn as the two
// clicks, played here on a copy of the game.
TEST_F(DragTest, ADragOntoANeighbourPlaysAsTwoClicks) {
    StartGame();
    const Move move = ParseMove(form_->LiveGame().Possibilities().front());
    SilentGame clicks(form_->LiveGame());
    clicks.Live.GameItemClick(move.Row, move.Column);
    // Target() is a point, so its Y is the row and its X the column.
    clicks.Live.GameItemClick(move.Target().Y, move.Target().X);

    Drag(move.Row, move.Column, Towards(move.Target().Y - move.Row, move.Target().X - move.Column));
    const GameState& dragged = form_->LiveGame().State();
    // The record holds the seed and the score besides the board, so a drag that only arrives at
    // the same picture is not enough.
    EXPECT_EQ(std::memcmp(&dragged, &clicks.Live.State(), sizeof dragged), 0);
    EXPECT_EQ(form_->LiveGame().GaugeProgress(), 1);
    EXPECT_EQ(Selected(), 0);
}

// The item clicked first and then dragged onto its neighbour swaps with it:
// the drag keeps the selection instead of letting the item go.
TEST_F(DragTest, ADragFromTheSelectedItemSwapsIt) {
    StartGame();
    const Move move = ParseMove(form_->LiveGame().Possibilities().front());
    SilentGame clicks(form_->LiveGame());
    clicks.Live.GameItemClick(move.Row, move.Column);
    clicks.Live.GameItemClick(move.Target().Y, move.Target().X);

    // This leaves the item selected before the drag begins; the press that follows lands on a
    // selected item, where a plain click would deselect it.
    Click(move.Row, move.Column);
    ASSERT_EQ(Selected(), 1);
    Drag(move.Row, move.Column, Towards(move.Target().Y - move.Row, move.Target().X - move.Column));
    const GameState& dragged = form_->LiveGame().State();
    EXPECT_EQ(std::memcmp(&dragged, &clicks.Live.State(), sizeof dragged), 0);
    EXPECT_EQ(form_->LiveGame().GaugeProgress(), 1);
    EXPECT_EQ(Selected(), 0);
}

// None of these releases names a neighbour, so each must end as a single click on (2, 2) does:
// that item selected and no turn played.
TEST_F(DragTest, OtherDragsSelectOnlyTheFirstItemOrRefuseAsAClickWould) {
    StartGame();
    // One pixel less than Qt needs to call a movement a drag.
    const int slight = QApplication::startDragDistance() - 1;
    const struct {
        const char* Name;
        QPoint Offset;
        std::uint8_t SelectedAfter;
    } cases[] = {
        {"a slight move released on its own cell is a click", {slight, 0}, 1},
        {"onto a cell two columns away", Towards(0, 2), 1},
        {"onto a diagonal neighbour", Towards(1, 1), 1},
        {"off the board", {0, -3 * CellPitch}, 1},
    };
    for (const auto& c : cases) {
        Drag(2, 2, c.Offset);
        EXPECT_EQ(Selected(), c.SelectedAfter) << c.Name;
        // A selected cell shows its item's code plus 8, so the screen is checked along with the
        // game's own count.
        EXPECT_EQ(form_->FindCellImage(2, 2)->Tag(), At(form_->LiveGame().State().Board, 2, 2) + 8)
            << c.Name;
        Click(2, 2); // deselect for the next case
        ASSERT_EQ(Selected(), 0) << c.Name;
    }
    EXPECT_EQ(form_->LiveGame().GaugeProgress(), 0) << "no drag above played a turn";
}

} // namespace
} // namespace zandrel::test
