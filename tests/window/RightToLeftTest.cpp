// Arabic and Hebrew: every window mirrored, the board's own columns kept, and
// one digit system on each screen; every language written from left to right
// keeps the windows exactly as designed.

#include "dialogs/UDlgFace.h"
#include "dialogs/UDlgHighScores.h"
#include "dialogs/UDlgNewHighScore.h"
#include "dialogs/UKestrum.h"
#include "platform/Dialogs.h"
#include "platform/SessionLanguage.h"
#include "tests/dialogs/ScopedLocale.h"
#include "tests/window/FormFixture.h"
#include "tests/window/ShippedLanguages.h"
#include "window/Translated.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>

#include <map>

namespace zandrel::test {
namespace {

// Every widget of a window by its path of object names, with its box in its
// parent: what a change of layout would move.
using Boxes = std::map<QString, QRect>;

void Collect(const QWidget& widget, const QString& path, Boxes& boxes) {
    int unnamed = 0;
    for (const QWidget* child :
         widget.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        const QString name =
            child->objectName().isEmpty()
                ? QStringLiteral("%1#%2").arg(child->metaObject()->className()).arg(unnamed++)
                : child->objectName();
        boxes[path + "/" + name] = child->geometry();
        Collect(*child, path + "/" + name, boxes);
    }
}

Boxes BoxesOf(const QWidget& window) {
    Boxes boxes;
    Collect(window, QString(), boxes);
    return boxes;
}

// The window's boxes and those of the three dialogs and the Face dialog, as
// each is shown.
struct Windows {
    Boxes Main, HighScores, NewHighScore, Face;
    int MainWidth = 0, HighScoresWidth = 0, NewHighScoreWidth = 0, FaceWidth = 0;
};

class RightToLeftTest : public FormTest {
protected:
    Windows Shown() {
        Windows shown;
        const std::unique_ptr<CountingForm> form = MakeForm(TestFiles(faces_, files_));
        form->show();
        form->FormShow();
        shown.Main = BoxesOf(*form);
        shown.MainWidth = form->width();
        HighScoreTable table{};
        table[0] = MakeHighScoreEntry("Ann", 12, 5000, 46000.25);
        script_->PushDialog([&](QDialog& dialog) {
            shown.HighScores = BoxesOf(dialog);
            shown.HighScoresWidth = dialog.width();
        });
        ShowHighScores(table, nullptr);
        script_->PushDialog([&](QDialog& dialog) {
            shown.NewHighScore = BoxesOf(dialog);
            shown.NewHighScoreWidth = dialog.width();
            dialog.reject();
        });
        AskHighScoreName(3, nullptr);
        FaceNameList names = FaceNameList::BuiltIn();
        script_->PushDialog([&](QDialog& dialog) {
            shown.Face = BoxesOf(dialog);
            shown.FaceWidth = dialog.width();
            dialog.reject();
        });
        ChooseFace(names, 0, nullptr);
        return shown;
    }
};

// A copy of the test's own catalogue under the name of each language given.
class FixtureCatalogues {
public:
    explicit FixtureCatalogues(std::initializer_list<const char*> names) {
        for (const char* name : names)
            EXPECT_TRUE(QFile::copy(
                QDir(QStringLiteral(ZANDREL_LANGUAGE_FIXTURE_DIR)).filePath("zandrel_pl.qm"),
                folder_.filePath(QString("zandrel_%1.qm").arg(name))));
    }
    QString Path() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
};

TEST_F(RightToLeftTest, ArabicAndHebrewMirrorEveryWindowButTheBoardsColumns) {
    const FixtureCatalogues catalogues{"ar", "he"};
    const Windows designed = Shown();
    for (const char* language : {"ar-EG", "he-IL"}) {
        SCOPED_TRACE(language);
        const platform::SessionLanguage session({language}, catalogues.Path());
        ASSERT_FALSE(session.Name().isEmpty());
        EXPECT_EQ(QApplication::layoutDirection(), Qt::RightToLeft);
        const Windows mirrored = Shown();
        const struct {
            const char* Window;
            const Boxes& Designed;
            const Boxes& Mirrored;
            int Width;
        } windows[] = {
            {"main", designed.Main, mirrored.Main, designed.MainWidth},
            {"High Scores", designed.HighScores, mirrored.HighScores, designed.HighScoresWidth},
            {"New High Score", designed.NewHighScore, mirrored.NewHighScore,
             designed.NewHighScoreWidth},
            {"Face", designed.Face, mirrored.Face, designed.FaceWidth},
        };
        for (const auto& window : windows) {
            ASSERT_EQ(window.Mirrored.size(), window.Designed.size()) << window.Window;
            for (const auto& [path, box] : window.Designed) {
                const QRect shown = window.Mirrored.at(path);
                const QString parent = path.section('/', 0, -2);
                const int parentWidth =
                    parent.isEmpty() ? window.Width : window.Designed.at(parent).width();
                // Inside the board and inside what a layout or Qt itself
                // places, Qt mirrors or the game keeps; the boxes placed by
                // hand stand at their mirror image.
                const bool byHand = parent != "/PnlScreen" && !parent.contains("ActionToolBar2") &&
                                    !parent.contains("ListBox1") && !parent.contains("edName") &&
                                    !parent.contains("Btn") && !parent.contains("OKBtn");
                if (!byHand)
                    continue;
                EXPECT_EQ(shown, QRect(parentWidth - box.x() - box.width(), box.y(), box.width(),
                                       box.height()))
                    << window.Window << " " << path.toStdString();
            }
        }
        // The board on the right, the side column on the left; the board's
        // first column still at its left.
        EXPECT_GT(mirrored.Main.at("/PnlScreen").x(), mirrored.Main.at("/PnlGame").x());
        EXPECT_EQ(mirrored.Main.at("/PnlScreen/GameItem11"),
                  designed.Main.at("/PnlScreen/GameItem11"));
    }
    EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight) << "gone with the language";
}

TEST_F(RightToLeftTest, TheToolBarAndTheTextsRunFromTheRight) {
    const FixtureCatalogues catalogues{"ar"};
    const platform::SessionLanguage arabic({"ar"}, catalogues.Path());
    const std::unique_ptr<CountingForm> form = MakeForm(TestFiles(faces_, files_));
    form->show();
    form->FormShow();
    const auto* toolBar = form->findChild<QWidget*>("ActionToolBar2");
    ASSERT_NE(toolBar, nullptr);
    const QList<QToolButton*> buttons =
        toolBar->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(buttons.size(), 10);
    EXPECT_EQ(buttons.front()->defaultAction(), form->ActStart);
    EXPECT_GT(buttons[0]->x(), buttons[1]->x()) << "Start first from the right";
    EXPECT_GT(buttons[1]->x(), buttons[2]->x());

    // Latin texts stand at the right too: the caption's, a name in the table.
    const auto side = [](const QLabel* label) {
        return label->alignment() & (Qt::AlignLeft | Qt::AlignRight | Qt::AlignAbsolute);
    };
    EXPECT_EQ(side(form->findChild<QLabel*>("Label1")), Qt::AlignRight | Qt::AlignAbsolute);
    HighScoreTable table{};
    table[0] = MakeHighScoreEntry("Ann", 12, 5000, 46000.25);
    script_->PushDialog([&](QDialog& dialog) {
        EXPECT_EQ(side(dialog.findChild<QLabel*>("txtName01")), Qt::AlignRight | Qt::AlignAbsolute);
        EXPECT_EQ(side(dialog.findChild<QLabel*>("lblName")), Qt::AlignRight | Qt::AlignAbsolute);
    });
    ShowHighScores(table, nullptr);
}

// A message box's text starts at the right, also where its first line is
// Latin ("Zandrel 2.0" in the About box); the About box's years read as one
// range, not as two numbers the later first; a path in a message reads whole.
TEST_F(RightToLeftTest, MessagesReadFromTheRight) {
    const auto shownAlignment = [] {
        QMessageBox box(QMessageBox::Information, "Zandrel", "Zandrel 2.0\n\nשלום",
                        QMessageBox::Ok);
        platform::AlignTextAsRead(box);
        return box.findChild<QLabel*>("qt_msgbox_label")->alignment() &
               (Qt::AlignLeft | Qt::AlignRight | Qt::AlignAbsolute);
    };
    const Qt::Alignment leftToRight = shownAlignment();
    EXPECT_FALSE(leftToRight & Qt::AlignAbsolute) << "Qt's own alignment, as designed";
    EXPECT_EQ(AboutText("Fun.", 2002, 2003).count("2002-2003"), 1);
    EXPECT_FALSE(AboutText("Fun.", 2002, 2003).contains(QChar(0x2066)));
    EXPECT_EQ(platform::PathInText("/home/ann/zandrel.zsc"), "/home/ann/zandrel.zsc");

    const FixtureCatalogues catalogues{"he"};
    const platform::SessionLanguage hebrew({"he-IL"}, catalogues.Path());
    EXPECT_EQ(shownAlignment(), Qt::AlignRight | Qt::AlignAbsolute);
    EXPECT_TRUE(AboutText("Fun.", 2002, 2003)
                    .contains(QString(QChar(0x2066)) + "2002-2003" + QChar(0x2069)));
    // A path keeps its slashes and dots in place among Hebrew words.
    EXPECT_EQ(platform::PathInText("/home/ann/zandrel.zsc"),
              QChar(0x2066) + QString("/home/ann/zandrel.zsc") + QChar(0x2069));
}

// The shipped Arabic and Hebrew catalogues turn the windows round as the
// test's own catalogue does.
TEST_F(RightToLeftTest, ShippedRightToLeftLanguagesMirrorTheWindow) {
    for (const QString& name : ShippedLanguages()) {
        if (QLocale(name).textDirection() != Qt::RightToLeft)
            continue;
        SCOPED_TRACE(name.toStdString());
        const platform::SessionLanguage language({QLocale(name).bcp47Name()},
                                                 QStringLiteral(ZANDREL_TRANSLATIONS_DIR));
        ASSERT_EQ(language.Name(), name);
        EXPECT_EQ(QApplication::layoutDirection(), Qt::RightToLeft);
        const Windows shown = Shown();
        EXPECT_GT(shown.Main.at("/PnlScreen").x(), shown.Main.at("/PnlGame").x());
        EXPECT_LT(shown.HighScores.at("/txtStamp01").x(), shown.HighScores.at("/txtName01").x());
    }
}

// Every left-to-right language the game ships shows the windows as the
// designed English does, box for box.
TEST_F(RightToLeftTest, LeftToRightLanguagesKeepTheDesignedBoxes) {
    const Windows english = Shown();
    for (const QString& name : ShippedLanguages()) {
        if (QLocale(name).textDirection() != Qt::LeftToRight)
            continue;
        SCOPED_TRACE(name.toStdString());
        const platform::SessionLanguage language({QLocale(name).bcp47Name()},
                                                 QStringLiteral(ZANDREL_TRANSLATIONS_DIR));
        ASSERT_EQ(QApplication::layoutDirection(), Qt::LeftToRight);
        const Windows shown = Shown();
        EXPECT_EQ(shown.Main, english.Main);
    }
}

TEST_F(RightToLeftTest, EachScreenWritesItsNumbersInTheLocalesDigits) {
    const FixtureCatalogues catalogues{"ar"};
    const platform::SessionLanguage arabic({"ar-EG"}, catalogues.Path());
    const ScopedLocale egypt(QLocale(QLocale::Arabic, QLocale::Egypt));
    HighScoreTable table{};
    table[0] = MakeHighScoreEntry("Ann", 12, 5000, 46000.25);
    QStringList shown;
    script_->PushDialog([&](QDialog& dialog) {
        for (const char* name : {"txtRank01", "txtLevel01", "txtScore01", "txtStamp01"})
            shown << dialog.findChild<QLabel*>(name)->text();
    });
    ShowHighScores(table, nullptr);
    EXPECT_EQ(shown, QStringList({"١.", "XII", "٥٬٠٠٠", shown.value(3)}));
    EXPECT_FALSE(shown.value(3).contains(QRegularExpression("[0-9]")))
        << shown.value(3).toStdString();

    const GameText report =
        ZANDREL_TEXT("Message", "Level %1 is completed.\r\rItem disposed: %2\rAverage: %3")
            .Arg("XII")
            .Arg(431)
            .Arg(21);
    EXPECT_EQ(Translated(report), "Średnio: ٢١\rUsunięto: ٤٣١\r\rPoziom XII ukończony.");
    EXPECT_EQ(
        Translated(ZANDREL_TEXT_N("Message", "Prepare for Level %1.\r\rWarning: %n tricky attacks.")
                       .Arg("XII")
                       .WithCount(3)),
        "Poziom XII.\r\rUwaga: ٣ podstępne ataki.");
}

} // namespace
} // namespace zandrel::test
