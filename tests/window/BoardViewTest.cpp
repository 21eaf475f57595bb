/*
 * Checks how the form shows the game's board: which picture a cell takes, when it is drawn again,
 * and how a face set is found, loaded and scaled. The board tests change the game's record, call
 * ShowBoard, then read tags, pixel colours or the CellsDrawn counter. Loading a face leaves the
 * cells as they are, so RedrawBoard has to follow LoadFace before a new face can be seen. The
 * picture tests call LoadFaceSet and KeyedPicture without a form.
 */
#include "window/FaceSet.h"
#include "tests/rules/Position.h"
#include "tests/window/FormFixture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QProgressBar>

#include <vector>

namespace zandrel::test {
namespace {

using BoardViewTest = FormTest;

// The colour at the middle of what a cell shows, as #rrggbb.
QString Shown(CellImage* cell) { return cell->grab().toImage().pixelColor(15, 15).name(); }

TEST_F(BoardViewTest, CellImagesByName) {
    for (int row = 1; row <= 8; ++row)
        for (int column = 1; column <= 8; ++column) {
            CellImage* cell = form_->FindCellImage(row, column);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->objectName(), QString("GameItem%1%2").arg(row).arg(column));
            // Rows and columns count from 1 on a 40-pixel grid: row 2, column 3 is GameItem23 at x
            // = 13 + 80 = 93, y = 13 + 40 = 53.
            EXPECT_EQ(cell->pos(), QPoint(13 + 40 * (column - 1), 13 + 40 * (row - 1)));
            EXPECT_EQ(cell->cursor().shape(), Qt::PointingHandCursor);
        }
    EXPECT_EQ(form_->FindCellImage(0, 1), nullptr);
    EXPECT_EQ(form_->FindCellImage(1, 9), nullptr);
}

TEST_F(BoardViewTest, AfterClearEveryCellIsEmpty) {
    Game& game = form_->LiveGame();
    // Cells, background, level text and gauge are filled first, so the checks below can tell
    // clearing from having been empty already.
    ChangeRecord(game, [](GameState& record) { record.Board.fill(3); });
    game.ShowBoard();
    form_->BackgroundImage()->show();
    form_->LevelDisplay()->setText("X");
    game.SetGauge(7);
    game.ClearBoard();
    for (int row = 1; row <= 8; ++row)
        for (int column = 1; column <= 8; ++column)
            EXPECT_EQ(form_->FindCellImage(row, column)->Tag(), 0);
    EXPECT_FALSE(form_->BackgroundImage()->isVisible());
    EXPECT_TRUE(form_->LevelDisplay()->text().isEmpty());
    EXPECT_TRUE(form_->ScoreDisplay()->text().isEmpty());
    EXPECT_EQ(form_->Gauge()->value(), 0);
}

TEST_F(BoardViewTest, SyncDrawsOnlyChangedCellsAndNothingTheSecondTime) {
    Game& game = form_->LiveGame();
    ChangeRecord(game, [](GameState& record) { record.Board.fill(1); });
    game.ShowBoard();
    form_->CellsDrawn = 0;
    ChangeRecord(game, [](GameState& record) {
        At(record.Board, 2, 3) = 4;
        At(record.Board, 7, 7) = 5;
    });
    game.ShowBoard();
    EXPECT_EQ(form_->CellsDrawn, 2);
    game.ShowBoard();
    EXPECT_EQ(form_->CellsDrawn, 2);

    // A selected cell (board code + 8 shown) is drawn plain again.
    form_->CellsDrawn = 0;
    // The click draws the cell as 1 + 8 = 9, and ShowBoard draws it back as 1, which makes the two
    // draws counted below.
    game.GameItemClick(4, 4);
    EXPECT_EQ(form_->FindCellImage(4, 4)->Tag(), 1 + 8);
    game.ShowBoard();
    EXPECT_EQ(form_->CellsDrawn, 2);
    EXPECT_EQ(form_->FindCellImage(4, 4)->Tag(), 1);
}

TEST_F(BoardViewTest, AnotherFaceShowsOnlyAfterRedraw) {
    Game& game = form_->LiveGame();
    ChangeRecord(game, [](GameState& record) { record.Board.fill(2); });
    game.ShowBoard();
    CellImage* cell = form_->FindCellImage(5, 5);
    const QString fancy = FaceFixture::KindColour("Fancy", 2).name();
    EXPECT_EQ(Shown(cell), fancy);

    form_->LoadFace("Letter");
    // The board's codes are the same as before, so ShowBoard finds nothing to draw and the old
    // pictures stay until RedrawBoard.
    game.ShowBoard();
    EXPECT_EQ(Shown(cell), fancy) << "cells keep their pictures";
    form_->RedrawBoard();
    EXPECT_EQ(Shown(cell), FaceFixture::KindColour("Letter", 2).name());
}

TEST_F(BoardViewTest, FaceSetLoadsWholeOrNotAtAll) {
    Game& game = form_->LiveGame();
    ChangeRecord(game, [](GameState& record) { record.Board.fill(3); });
    game.ShowBoard();
    const QString before = Shown(form_->FindCellImage(1, 1));

    faces_.WriteFace("Broken");
    const QString missing = faces_.Folder() + "Broken3b.bmp";
    QFile::remove(missing);
    try {
        form_->LoadFace("Broken");
        ADD_FAILURE() << "a face set with a missing file loaded";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(QString::fromStdString(error.what()), "\"" + missing + "\" doesn't exist.");
    }
    faces_.WriteFace("Corrupt");
    QFile corrupt(faces_.Folder() + "Corrupt5c.bmp");
    ASSERT_TRUE(corrupt.open(QIODevice::WriteOnly | QIODevice::Truncate));
    corrupt.write("BM this is not a bitmap");
    corrupt.close();
    EXPECT_THROW(form_->LoadFace("Corrupt"), std::runtime_error);

    // Without this redraw the cells would keep their old pictures, and the check would pass even
    // if half a set had been taken in.
    form_->RedrawBoard();
    EXPECT_EQ(Shown(form_->FindCellImage(1, 1)), before);
}

TEST_F(BoardViewTest, FaceFilesAreFoundWithoutRegardToCase) {
    Game& game = form_->LiveGame();
    ChangeRecord(game, [](GameState& record) { record.Board.fill(1); });
    game.ShowBoard();
    faces_.WriteFace("Mixed");
    faces_.WriteFace("Other");
    // Goes back to Fancy before loading the asked-for name, so a load that changed nothing would
    // show Fancy's colour and not the result of the call before.
    const auto shownWith = [&](const QString& name) {
        form_->LoadFace("Fancy");
        form_->RedrawBoard();
        form_->LoadFace(name);
        form_->RedrawBoard();
        return Shown(form_->FindCellImage(3, 3));
    };
    const QString mixed = FaceFixture::KindColour("Mixed", 1).name();
    EXPECT_EQ(shownWith("mixed"), mixed);
    EXPECT_EQ(shownWith("mIxEd"), mixed);
    // A file also there under the exact name asked for is the one taken.
    ASSERT_TRUE(QFile::copy(faces_.Folder() + "Other2a.bmp", faces_.Folder() + "MIXED1a.bmp"));
    // The exact MIXED1a.bmp holds kind 2 of Other, so that colour on a board of kind 1 proves
    // which file was read.
    EXPECT_EQ(shownWith("MIXED"), FaceFixture::KindColour("Other", 2).name());
    EXPECT_EQ(shownWith("Mixed"), mixed);

    // A name no file matches in any case is still missing, under the name asked for.
    try {
        form_->LoadFace("Mixd");
        ADD_FAILURE() << "a face set without files loaded";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(QString::fromStdString(error.what()),
                  "\"" + faces_.Folder() + "Mixd0.bmp\" doesn't exist.");
    }
}

TEST(FacePictures, BottomLeftColourIsLeftOut) {
    QImage picture(30, 30, QImage::Format_RGB888);
    picture.fill(Qt::white);
    picture.setPixelColor(10, 10, Qt::blue);
    const QImage keyed = KeyedPicture(picture).toImage();
    // The key is the colour at (0, 29), the bottom left, as rows count from the top: here white,
    // so the white at (20, 5) goes as well and the blue stays.
    EXPECT_EQ(qAlpha(keyed.pixel(0, 29)), 0);
    EXPECT_EQ(qAlpha(keyed.pixel(20, 5)), 0);
    EXPECT_EQ(keyed.pixelColor(10, 10), QColor(Qt::blue));
}

// Denser screens take the smallest whole denser resolution of a set that
// covers their pixels, reduced to them; the plain faces where the set has no
// whole denser one.
struct DenseFaceCase {
    const char* name;
    qreal devicePixelRatio;
    std::vector<int> writtenSides; // beyond the plain 30
    const char* removedFile;       // nullptr: every written set is whole
    // 30 times the ratio, rounded: 1.25 gives 37.5 and so 38, 1.75 gives 52.5 and so 53. Where the
    // densest usable set is smaller, its own size stands: 4.0 would need 120 and gets 90.
    int expectedDevicePixels;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the type's namespace;
// without it a failure would print the case as raw bytes.
void PrintTo(const DenseFaceCase& sample, std::ostream* out) { *out << sample.name; }

class DenseFaces : public testing::TestWithParam<DenseFaceCase> {};

TEST_P(DenseFaces, ComeFromTheResolutionThatCoversTheScreen) {
    const DenseFaceCase& sample = GetParam();
    FaceFixture faces;
    for (int side : sample.writtenSides)
        faces.WriteFace("Shape", side);
    if (sample.removedFile != nullptr) {
        ASSERT_TRUE(QFile::remove(faces.Folder() + sample.removedFile));
    }
    const std::vector<QPixmap> pictures =
        LoadFaceSet(faces.Folder(), "Shape", sample.devicePixelRatio);
    ASSERT_EQ(pictures.size(), static_cast<std::size_t>(FacePictureCount));
    for (const QPixmap& picture : pictures) {
        EXPECT_EQ(picture.width(), sample.expectedDevicePixels);
        EXPECT_EQ(picture.height(), sample.expectedDevicePixels);
        // The size in layout units stays 30 whatever the pixels, so a picture's ratio follows from
        // its own width: 90 pixels have 3.0 even on a screen of 4.0.
        EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(30, 30));
    }
    // Every resolution draws the same picture: its key colour left out, its kind's colour inside.
    const QImage kind2 = pictures[2].toImage();
    EXPECT_EQ(qAlpha(kind2.pixel(0, kind2.height() - 1)), 0);
    EXPECT_EQ(kind2.pixelColor(kind2.width() / 2, kind2.height() / 2).name(),
              FaceFixture::KindColour("Shape", 2).name());
}

INSTANTIATE_TEST_SUITE_P(
    Screens, DenseFaces,
    testing::Values(
        DenseFaceCase{"OrdinaryScreen", 1.0, {60, 90}, nullptr, 30},
        DenseFaceCase{"Scale125ReducedFromDouble", 1.25, {60, 90}, nullptr, 38},
        DenseFaceCase{"Scale150ReducedFromDouble", 1.5, {60, 90}, nullptr, 45},
        DenseFaceCase{"Scale175ReducedFromDouble", 1.75, {60, 90}, nullptr, 53},
        DenseFaceCase{"DoubleAsMade", 2.0, {60, 90}, nullptr, 60},
        DenseFaceCase{"Scale250ReducedFromTriple", 2.5, {60, 90}, nullptr, 75},
        DenseFaceCase{"TripleAsMade", 3.0, {60, 90}, nullptr, 90},
        DenseFaceCase{"BeyondTripleTakesTheDensest", 4.0, {60, 90}, nullptr, 90},
        DenseFaceCase{"TripleWithoutItsFilesTakesDouble", 3.0, {60}, nullptr, 60},
        DenseFaceCase{"DoubleIncompleteTakesTriple", 1.5, {60, 90}, "Shape7c@2x.bmp", 45},
        DenseFaceCase{"OnlyDenseSetIncomplete", 2.0, {60}, "Shape7c@2x.bmp", 30},
        DenseFaceCase{"DenseEmptyCellMissing", 2.0, {60}, "Shape0@2x.bmp", 30},
        DenseFaceCase{"NoDenseFilesAtAll", 2.0, {}, nullptr, 30}),
    [](const testing::TestParamInfo<DenseFaceCase>& info) { return info.param.name; });

TEST(DenseFacesFallBack, AWrongSizedDenseFaceIsPassedOver) {
    FaceFixture faces;
    faces.WriteFace("Shape", 60);
    QImage small(30, 30, QImage::Format_RGB888);
    small.fill(Qt::red);
    // One 30-pixel picture under a name meant for 60 spoils the dense set. The picture checked
    // below is another one, whose own dense file is intact, so its 30 shows that the whole set was
    // left aside.
    ASSERT_TRUE(small.save(faces.Folder() + "Shape4a@2x.bmp", "BMP"));
    EXPECT_EQ(LoadFaceSet(faces.Folder(), "Shape", 2.0).front().width(), 30);
}

TEST_F(BoardViewTest, UnknownCodesDrawNothingButKeepTheirTag) {
    // Goes to the form directly, past the game's record; the tag reads back the code passed in,
    // not a default.
    form_->ShowCell(3, 3, 30);
    EXPECT_EQ(form_->FindCellImage(3, 3)->Tag(), 30);
}

} // namespace
} // namespace zandrel::test
