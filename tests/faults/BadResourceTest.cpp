// The window over a damaged resource folder: each damage gives an error box
// or a quiet fallback, never a crash or a hang, and the game stays playable.

#include "tests/window/FaceFixture.h"
#include "tests/window/FormFixture.h"
#include "platform/ScriptedAnswers.h"
#include "window/UFormMain.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace zandrel::test {
namespace {

// A file that begins as its kind does and then goes wrong.
void Scribble(const QString& path, QByteArray start = "RIFF\x10\0\0\0") {
    QFile file(path);
    // A failed assertion leaves only this helper, not the test that called it, though the test is
    // still marked as failed.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(start + " this is no media file at all");
}

// One way to spoil the resource folder, together with the error box it should lead to.
struct Damage {
    const char* name;
    std::function<void(const QString& folder)> apply; // folder: ZandrelRes/
    const char* errorShown;                           // part of the error box's text; "" for none
};

// File names are appended directly to the folder, so its path must end in a slash. Some entries
// delete, some overwrite, and the last two put a folder where a file is expected.
const Damage Damages[] = {
    {"NoResourceFolder", [](const QString& folder) { QDir(folder).removeRecursively(); },
     "Fancy0.bmp\" doesn't exist."},
    {"MissingFaceBitmap", [](const QString& folder) { QFile::remove(folder + "Fancy3b.bmp"); },
     "Fancy3b.bmp\" doesn't exist."},
    {"CorruptFaceBitmap", [](const QString& folder) { Scribble(folder + "Fancy5a.bmp"); },
     "Fancy5a.bmp\" is not a valid bitmap"},
    {"CorruptWaves",
     [](const QString& folder) {
         for (int i = 1; i <= resfolder::SoundCount; ++i)
             Scribble(folder + QString::asprintf("%02d.wav", i));
     },
     ""},
    {"CorruptMidi", [](const QString& folder) { Scribble(folder + "01.mid", "MThd"); },
     "01.mid is damaged"},
    {"CorruptJpeg", [](const QString& folder) { Scribble(folder + "01.jpg"); }, "Not a JPEG file"},
    {"MusicFileIsAFolder", [](const QString& folder) { QDir().mkpath(folder + "01.mid"); }, ""},
    {"PictureIsAFolder", [](const QString& folder) { QDir().mkpath(folder + "01.jpg"); }, ""},
};

// GoogleTest finds this by its name and prints the short name instead of the raw bytes of the
// struct.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

class BadResource : public testing::TestWithParam<Damage> {};

TEST_P(BadResource, ErrorBoxOrQuietFallbackAndTheGamePlaysOn) {
    const FaceFixture faces;
    const QTemporaryDir files;
    platform::ScriptedAnswers script;
    // The damage must be done before the form is built, so that the form never sees the intact
    // files.
    GetParam().apply(faces.Folder());
    TFormMain form(TestFiles(faces, files));
    form.show();
    form.FormShow();
    form.Timer1.setInterval(4);
    // With all three options on, the game has reason to use the waves, the music and the picture
    // that the cases damage.
    for (QAction* option : {form.ActSound, form.ActMusic, form.ActBackground})
        option->setChecked(true);

    form.ActStart->trigger();
    Game& game = form.LiveGame();
    ASSERT_TRUE(game.Playing());
    // Each turn clicks the start and then the target of the first listed move; Y is the row and X
    // the column. The gauge has to rise by one per turn, which proves that the move was carried
    // out despite the damage.
    for (int turn = 1; turn <= 3; ++turn) {
        const Move move = ParseMove(game.Possibilities().front());
        QTest::mouseClick(form.FindCellImage(move.Row, move.Column), Qt::LeftButton);
        QTest::mouseClick(form.FindCellImage(move.Target().Y, move.Target().X), Qt::LeftButton);
        ASSERT_EQ(game.GaugeProgress(), turn) << "turn " << turn << " was not played";
    }

    // Boxes of other kinds are left out, since only errors matter here.
    QStringList errors;
    for (const platform::AskedQuestion& asked : script.Asked())
        if (asked.Kind == "error")
            errors << asked.Text;
    if (*GetParam().errorShown == '\0') {
        EXPECT_TRUE(errors.isEmpty()) << errors.join(" | ").toStdString();
    } else {
        ASSERT_FALSE(errors.isEmpty());
        // Only the first error is compared, so a damage may lead to further ones.
        EXPECT_TRUE(errors.front().contains(GetParam().errorShown)) << errors.front().toStdString();
    }
}

// The damage's name becomes part of the test's name, so it must be unique and consist of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(Folder, BadResource, testing::ValuesIn(Damages),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zandrel::test
