/*
 * Checks that the board on screen follows the game record: which cells are drawn, with which
 * picture, and at what moment. A test changes the record with ChangeRecord, calls ShowBoard to
 * bring the cells up to date, then reads tags, the draw counter or one pixel of a cell. Loading
 * another face set and showing it are separate steps, LoadFace and then RedrawBoard, and several
 * tests depend on that order. The pictures come from FaceFixture, whose plain coloured squares let
 * a single pixel stand for a whole face. The tests of picture loading itself call KeyedPicture and
 * LoadFaceSet directly and need no window.
 */
#include "window/FaceSet.h"
#include "tests/rules/Position.h"
#include "tests/window/FormFixture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QProgressBar>

namespace zandrel::test {
namespace {

using BoardViewTest = FormTest;

// The colour at the middle of what a cell shows, as #rrggbb.
QString Shown(CellImage* cell) { return cell->grab().toImage().pixelColor(15, 15).name(); }

// Rows and columns count from 1, and the cell's name is built from both digits, so row 2, column 7
// is GameItem27.
TEST_F(BoardViewTest, CellImagesByName) {
    for (int row = 1; row <= 8; ++row)
        for (int column = 1; column <= 8; ++column) {
            CellImage* cell = form_->FindCellImage(row, column);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->objectName(), QString("GameItem%1%2").arg(row).arg(column));
            // x follows the column and y the row. Column 8 starts at 13 + 40 * 7 = 293.
            EXPECT_EQ(cell->pos(), QPoint(13 + 40 * (column - 1), 13 + 40 * (row - 1)));
            EXPECT_EQ(cell->cursor().shape(), Qt::PointingHandCursor);
        }
    // Indexes just outside 1 to 8 give a null pointer, so a caller has to check the result before
    // using it.
    EXPECT_EQ(form_->FindCellImage(0, 1), nullptr);
    EXPECT_EQ(form_->FindCellImage(1, 9), nullptr);
}

// Everything that ClearBoard must reset is first given a value that is not empty, so that a reset
// which does nothing would be noticed.
TEST_F(BoardViewTest, AfterClearEveryCellIsEmpty) {
    Game& game = form_->LiveGame();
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

// CellsDrawn goes up once for every ShowCell call, so it measures how much work ShowBoard did and
// not just how the board looks in the end.
TEST_F(BoardViewTest, SyncDrawsOnlyChangedCellsAndNothingTheSecondTime) {
    Game& game = form_->LiveGame();
    ChangeRecord(game, [](GameState& record) { record.Board.fill(1); });
    game.ShowBoard();
    // The first ShowBoard draws the filled board, so the count restarts here, before the two cells
    // change.
    form_->CellsDrawn = 0;
    ChangeRecord(game, [](GameState& record) {
        At(record.Board, 2, 3) = 4;
        At(record.Board, 7, 7) = 5;
    });
    game.ShowBoard();
    EXPECT_EQ(form_->CellsDrawn, 2);
    // The counter isn't reset before this call: it stays at 2 only if the second ShowBoard draws
    // nothing.
    game.ShowBoard();
    EXPECT_EQ(form_->CellsDrawn, 2);

    // A selected cell (board code + 8 shown) is drawn plain again.
    form_->CellsDrawn = 0;
    // The click draws the cell once as 1 + 8 = 9, and the ShowBoard below draws it once more as 1,
    // which makes the two draws expected. The record's board still holds 1 all the time, so
    // ShowBoard has to compare with what the cell shows and not with an earlier board.
    game.GameItemClick(4, 4);
    EXPECT_EQ(form_->FindCellImage(4, 4)->Tag(), 1 + 8);
    game.ShowBoard();
    EXPECT_EQ(form_->CellsDrawn, 2);
    EXPECT_EQ(form_->FindCellImage(4, 4)->Tag(), 1);
}

// The two names differ in length, so their colours differ too: kind 2 has hue 80 + 35 = 115 in
// Fancy and 80 + 42 = 122 in Letter.
TEST_F(BoardViewTest, AnotherFaceShowsOnlyAfterRedraw) {
    Game& game = form_->LiveGame();
    ChangeRecord(game, [](GameState& record) { record.Board.fill(2); });
    game.ShowBoard();
    CellImage* cell = form_->FindCellImage(5, 5);
    const QString fancy = FaceFixture::KindColour("Fancy", 2).name();
    EXPECT_EQ(Shown(cell), fancy);

    form_->LoadFace("Letter");
    // ShowBoard finds each tag already equal to the board's code and leaves the cells alone, which
    // is why a new face set needs RedrawBoard.
    game.ShowBoard();
    EXPECT_EQ(Shown(cell), fancy) << "cells keep their pictures";
    form_->RedrawBoard();
    EXPECT_EQ(Shown(cell), FaceFixture::KindColour("Letter", 2).name());
}

// A face set that fails to load must leave the earlier one in use. Both failures are tried, a
// missing file and an unreadable one, before the board is redrawn once to see which pictures are
// left.
TEST_F(BoardViewTest, FaceSetLoadsWholeOrNotAtAll) {
    Game& game = form_->LiveGame();
    ChangeRecord(game, [](GameState& record) { record.Board.fill(3); });
    game.ShowBoard();
    const QString before = Shown(form_->FindCellImage(1, 1));

    faces_.WriteFace("Broken");
    // The missing file is in the middle of the set, so some of the files before and after it are
    // present and readable.
    const QString missing = faces_.Folder() + "Broken3b.bmp";
    QFile::remove(missing);
    try {
        form_->LoadFace("Broken");
        ADD_FAILURE() << "a face set with a missing file loaded";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(QString::fromStdString(error.what()), "\"" + missing + "\" doesn't exist.");
    }
    faces_.WriteFace("Corrupt");
    // The content starts with the two letters of a bitmap file but has no valid header after them,
    // so the file exists and still can't be decoded.
    QFile corrupt(faces_.Folder() + "Corrupt5c.bmp");
    ASSERT_TRUE(corrupt.open(QIODevice::WriteOnly | QIODevice::Truncate));
    corrupt.write("BM this is not a bitmap");
    corrupt.close();
    EXPECT_THROW(form_->LoadFace("Corrupt"), std::runtime_error);

    // The redraw is what makes the check mean something, because cells keep their old pictures
    // after any load. Had pictures of Broken slipped in, kind 3 would have hue 162 here instead of
    // Fancy's 155.
    form_->RedrawBoard();
    EXPECT_EQ(Shown(form_->FindCellImage(1, 1)), before);
}

TEST_F(BoardViewTest, FaceFilesAreFoundWithoutRegardToCase) {
    Game& game = form_->LiveGame();
    ChangeRecord(game, [](GameState& record) { record.Board.fill(1); });
    game.ShowBoard();
    faces_.WriteFace("Mixed");
    faces_.WriteFace("Other");
    // Loads Fancy before the name asked for, so each lookup starts from the same set, and redraws
    // after each load because cells otherwise keep their pictures. Returns the colour of one cell,
    // which stands for the whole board since every cell is of kind 1.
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
    // Only one file has the exact name, and it holds kind 2 of Other, so the colour shows that
    // this file was preferred to Mixed1a.bmp. The other files of the set are still found under the
    // name Mixed.
    EXPECT_EQ(shownWith("MIXED"), FaceFixture::KindColour("Other", 2).name());
    EXPECT_EQ(shownWith("Mixed"), mixed);

    // A name no file matches in any case is still missing, under the name asked for.
    try {
        // With no file of the set present, the error names the picture of the empty cell, so that
        // one is looked for first.
        form_->LoadFace("Mixd");
        ADD_FAILURE() << "a face set without files loaded";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(QString::fromStdString(error.what()),
                  "\"" + faces_.Folder() + "Mixd0.bmp\" doesn't exist.");
    }
}

// The key colour is read from the picture's bottom-left pixel and is not fixed: here it is white,
// while the fixture's faces use magenta.
TEST(FacePictures, BottomLeftColourIsLeftOut) {
    QImage picture(30, 30, QImage::Format_RGB888);
    picture.fill(Qt::white);
    picture.setPixelColor(10, 10, Qt::blue);
    const QImage keyed = KeyedPicture(picture).toImage();
    // Row 29 is the bottom row of a picture 30 high, so (0, 29) is the pixel that sets the key.
    // The next check takes a pixel far from it, since the colour must go everywhere and not only
    // in the corner.
    EXPECT_EQ(qAlpha(keyed.pixel(0, 29)), 0);
    EXPECT_EQ(qAlpha(keyed.pixel(20, 5)), 0);
    EXPECT_EQ(keyed.pixelColor(10, 10), QColor(Qt::blue));
}

// Dense screens take a set's 60 by 60 faces when all 25 read; otherwise the
// 30 by 30 faces are scaled up as on any screen.
struct LargeFaceCase {
    const char* name;
    qreal devicePixelRatio;
    const char* removedLargeFile; // nullptr: the large set is whole
    int expectedDevicePixels;
};

// GoogleTest finds this function by the type of its argument and prints the case's name on a
// failure instead of the raw bytes of the struct.
void PrintTo(const LargeFaceCase& sample, std::ostream* out) { *out << sample.name; }

class LargeFaces : public testing::TestWithParam<LargeFaceCase> {};

TEST_P(LargeFaces, UsedOnDenseScreensWhenWhole) {
    const LargeFaceCase& sample = GetParam();
    FaceFixture faces;
    // The fixture's constructor has already written the 30 by 30 files of Shape. This adds the
    // large ones beside them, so a case that removes a large file still has a full small set to
    // fall back on.
    faces.WriteFace("Shape", 60);
    if (sample.removedLargeFile != nullptr) {
        ASSERT_TRUE(QFile::remove(faces.Folder() + sample.removedLargeFile));
    }
    const std::vector<QPixmap> pictures =
        LoadFaceSet(faces.Folder(), "Shape", sample.devicePixelRatio);
    ASSERT_EQ(pictures.size(), static_cast<std::size_t>(FacePictureCount));
    for (const QPixmap& picture : pictures) {
        // The width counts real pixels and tells which set was taken, while the size in
        // device-independent units must be 30 by 30 for both. At a screen ratio of 1.5 the picture
        // is 60 pixels wide, so its own ratio has to be 2 and not the screen's 1.5.
        EXPECT_EQ(picture.width(), sample.expectedDevicePixels);
        EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(30, 30));
    }
    // The large face draws the same picture: its key colour left out, its kind's colour inside.
    const QImage kind2 = pictures[2].toImage();
    EXPECT_EQ(qAlpha(kind2.pixel(0, kind2.height() - 1)), 0);
    EXPECT_EQ(kind2.pixelColor(kind2.width() / 2, kind2.height() / 2).name(),
              FaceFixture::KindColour("Shape", 2).name());
}

// The cases put the change to large faces above 1.25 and no higher than 1.5. The last two remove
// one file each, a late one and the very first, and either is enough to reject the whole large
// set. The names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    Screens, LargeFaces,
    testing::Values(LargeFaceCase{"OrdinaryScreen", 1.0, nullptr, 30},
                    LargeFaceCase{"SlightlyDenseScreen", 1.25, nullptr, 30},
                    LargeFaceCase{"OneAndAHalf", 1.5, nullptr, 60},
                    LargeFaceCase{"DoubleDensity", 2.0, nullptr, 60},
                    LargeFaceCase{"LargeSetIncomplete", 2.0, "Shape7c@2x.bmp", 30},
                    LargeFaceCase{"LargeEmptyCellMissing", 2.0, "Shape0@2x.bmp", 30}),
    [](const testing::TestParamInfo<LargeFaceCase>& info) { return info.param.name; });

// A large file that reads well but has the wrong size also rejects the large set. The check looks
// at the first picture, not the replaced one, so it shows that the whole set falls back and not
// just that face.
TEST(LargeFacesFallBack, AWrongSizedLargeFaceIsPassedOver) {
    FaceFixture faces;
    faces.WriteFace("Shape", 60);
    QImage small(30, 30, QImage::Format_RGB888);
    small.fill(Qt::red);
    ASSERT_TRUE(small.save(faces.Folder() + "Shape4a@2x.bmp", "BMP"));
    EXPECT_EQ(LoadFaceSet(faces.Folder(), "Shape", 2.0).front().width(), 30);
}

// Code 30 lies beyond the 25 pictures of a set. The cell must still remember it, since the tag is
// what tells which code was last shown.
TEST_F(BoardViewTest, UnknownCodesDrawNothingButKeepTheirTag) {
    form_->ShowCell(3, 3, 30);
    EXPECT_EQ(form_->FindCellImage(3, 3)->Tag(), 30);
}

} // namespace
} // namespace zandrel::test
