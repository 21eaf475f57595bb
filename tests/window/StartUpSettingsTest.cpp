// Settings that would leave the player without a game to see: face sets that
// do not exist, and a window position on no screen.

#include "tests/window/FormFixture.h"

#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

namespace zandrel::test {
namespace {

using platform::Button;

// A window started with these lines in its settings file.
class SettingsAtStart : public FormTest {
protected:
    // The whole text of the settings file; PrepareResources writes it out unchanged, so a derived
    // fixture only has to supply this.
    virtual QByteArray Settings() const = 0;
    void PrepareResources() override {
        QFile file(files_.path() + "/Kestrum.ini");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Settings());
    }
    // A file that cannot be opened gives an empty string, so the contains() checks on it fail
    // instead of passing unnoticed.
    QString StoredSettings() const {
        QFile file(files_.path() + "/Kestrum.ini");
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // The colour in the middle of a cell, as drawn.
    QColor DrawnColour(int row, int column) const {
        // The widget is rendered as it stands, so this sees the final drawing and not the face
        // set's bitmap. The cell must have an image, as the pointer is used unchecked.
        const QImage image = form_->FindCellImage(row, column)->grab().toImage();
        return image.pixelColor(image.width() / 2, image.height() / 2);
    }
};

class UnknownFacesTest : public SettingsAtStart {
protected:
    QByteArray Settings() const override {
        // Two names without files and a blank between them. In sorted order without the blank,
        // index 1 is Nonexistent, the set that the expected message names.
        return "[Zandrel Options]\nFaceNames=Nonexistent,,Bogus\nFaceNameIndex=1\n";
    }
};

TEST_F(UnknownFacesTest, TheGameOwnSetTakesTheirPlaceAndEveryItemShows) {
    // An assertion, not an expectation, because the next check reads element 0.
    ASSERT_EQ(script_->Asked().size(), 1);
    EXPECT_EQ(script_->Asked()[0].Text,
              "\"" + faces_.Folder() + "Nonexistent0.bmp\" doesn't exist.");
    // The unknown names stay listed, merged in alphabetical order with the sets that exist, and
    // the blank is gone. Fancy now stands at index 1, which is also the index stored on closing.
    EXPECT_EQ(form_->FaceNames.Names(),
              (QStringList{"Bogus", "Fancy", "Letter", "Nonexistent", "Number", "Shape"}));
    EXPECT_EQ(form_->FaceNames.At(form_->FaceIndex), "Fancy");

    StartGame(); // level 1 has kind 5 at row 1, column 1
    EXPECT_EQ(DrawnColour(1, 1).name(), FaceFixture::KindColour("Fancy", 5).name());
    // Rows and columns count from 1. An alpha of 0 in the middle would mean that nothing was drawn
    // there.
    for (int row = 1; row <= BoardSide; ++row)
        for (int column = 1; column <= BoardSide; ++column)
            EXPECT_NE(DrawnColour(row, column).alpha(), 0) << row << "," << column;

    // The Yes has to be queued before close(), and the file is read only after close() has
    // returned.
    script_->PushButton(Button::Yes);
    ASSERT_TRUE(form_->close());
    EXPECT_TRUE(StoredSettings().contains("FaceNames=Bogus,Fancy,Letter,Nonexistent,Number,Shape"));
    EXPECT_TRUE(StoredSettings().contains("FaceNameIndex=1"));
}

// The player keeps only a name with no files and closes the Face dialog:
// the face on screen stays, and stays listed, so the settings keep a set
// that loads.
TEST_F(UnknownFacesTest, AListOfOnlyBadNamesIsNeverKept) {
    script_->PushText(QStringLiteral("Bogus2"));
    // One Yes for each removal: six listed names plus Bogus2 make seven, and the loop below stops
    // at one.
    for (int removal = 0; removal < 6; ++removal)
        script_->PushButton(Button::Yes);
    script_->PushDialog([](QDialog& dialog) {
        auto* list = dialog.findChild<QListWidget*>("ListBox1");
        dialog.findChild<QPushButton*>("BtnAdd")->click();
        // Each pass must remove one row, or the loop would not end. The search starts again from
        // the top every time because a removal shifts the rows after it.
        while (list->count() > 1) {
            for (int row = 0; row < list->count(); ++row)
                if (list->item(row)->text() != "Bogus2") {
                    list->setCurrentRow(row);
                    break;
                }
            dialog.findChild<QPushButton*>("BtnRemove")->click();
        }
        dialog.findChild<QPushButton*>("OKBtn")->click();
    });
    form_->ActFace->trigger();
    EXPECT_EQ(script_->Asked().back().Kind, "error");
    // Fancy was removed in the dialog, so its presence here shows that it was put back.
    EXPECT_TRUE(form_->FaceNames.Names().contains("Fancy"));
    EXPECT_EQ(form_->FaceNames.At(form_->FaceIndex), "Fancy");
    ASSERT_TRUE(form_->close());
    EXPECT_TRUE(StoredSettings().contains("FaceNames=Bogus2,Fancy"));
}

// A saved window position; Fits tells whether the window must open exactly there or may be moved.
struct PositionCase {
    const char* Name;
    int Left;
    int Top;
    bool Fits;
};

class SavedPositionTest : public SettingsAtStart,
                          public ::testing::WithParamInterface<PositionCase> {
protected:
    QByteArray Settings() const override {
        return QStringLiteral("[Zandrel Window]\nLeft=%1\nTop=%2\n")
            .arg(GetParam().Left)
            .arg(GetParam().Top)
            .toUtf8();
    }
};

TEST_P(SavedPositionTest, TheWindowLiesWhollyOnAScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // frameGeometry() includes the window's frame, so a title bar off the screen fails as well.
    // pos() below also refers to the frame, which makes it comparable with the saved Left and Top.
    EXPECT_TRUE(screen.contains(form_->frameGeometry()))
        << form_->x() << "," << form_->y() << " on " << screen.width() << "x" << screen.height();
    if (GetParam().Fits) {
        EXPECT_EQ(form_->pos(), QPoint(GetParam().Left, GetParam().Top));
    }
}

// HalfBelow starts at a plausible point, yet its lower part would leave the screen, so checking
// the top left corner alone would not catch it. The last argument turns Name into the test's name,
// so names must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Positions, SavedPositionTest,
    ::testing::Values(PositionCase{"Designed", 191, 105, true}, PositionCase{"Corner", 0, 0, true},
                      PositionCase{"FarRightAbove", 5000, -3000, false},
                      PositionCase{"FarLeft", -2000, 40, false},
                      PositionCase{"HalfBelow", 100, 400, false}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace zandrel::test
