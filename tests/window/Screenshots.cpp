// Pictures of every window the game shows, in one language, for a person to
// look at: the main window during a game, the High Scores, New High Score
// and Face dialogs, the message boxes (the About box, a level's
// announcement, a question), and Qt's input and file dialogs as the game
// opens them. Run it on a real display (Xvfb) to see the fonts the desktop
// resolves.
// Usage: window_screenshots LANGUAGE FOLDER   (LANGUAGE "en", "ar", "zh_TW"...)

#include "dialogs/HighScoreTable.h"
#include "dialogs/UDlgFace.h"
#include "dialogs/UDlgHighScores.h"
#include "dialogs/UDlgNewHighScore.h"
#include "platform/Dialogs.h"
#include "platform/ScriptedAnswers.h"
#include "platform/SessionLanguage.h"
#include "window/GameStyle.h"
#include "window/UFormMain.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFont>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

using namespace zandrel;

void Save(QWidget& window, const QString& folder, const QString& name) {
    window.grab().save(QDir(folder).filePath(name + ".png"));
}

QMessageBox::Icon QtIcon(platform::Icon icon) {
    switch (icon) {
    case platform::Icon::Information:
        return QMessageBox::Information;
    case platform::Icon::Question:
        return QMessageBox::Question;
    case platform::Icon::Warning:
        return QMessageBox::Warning;
    case platform::Icon::Error:
        return QMessageBox::Critical;
    default:
        return QMessageBox::NoIcon;
    }
}

// The message box the game would have shown for a recorded question.
void SaveBox(const platform::AskedQuestion& asked, const QString& folder, const QString& name) {
    QMessageBox box(QtIcon(asked.IconShown), asked.Caption, platform::DisplayText(asked.Text),
                    asked.Kind == "question" ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    platform::AlignTextAsRead(box);
    box.show();
    QTest::qWait(50);
    Save(box, folder, name);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: window_screenshots LANGUAGE FOLDER\n");
        return 2;
    }
    const QString language = QString::fromLocal8Bit(argv[1]);
    const QString folder = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(folder);
    const platform::SessionLanguage session({QLocale(language).bcp47Name()},
                                            QStringLiteral(ZANDREL_TRANSLATIONS_DIR));
    if (language != "en" && session.Name().isEmpty()) {
        std::fprintf(stderr, "no catalogue for %s\n", argv[1]);
        return 1;
    }
    QLocale::setDefault(QLocale(language));
    QApplication::setStyle(new GameStyle);
    QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"));

    const QTemporaryDir files;
    platform::ScriptedAnswers script;
    TFormMain form({QStringLiteral(ZANDREL_RES_DIR "/../"), files.filePath("Zandrel.zsc"),
                    files.filePath("Kestrum.ini")});
    form.ActSound->setChecked(false);
    form.ActMusic->setChecked(false);
    form.show();
    form.FormShow();
    form.ActStart->trigger();
    QTest::qWait(300);
    SaveBox(script.Asked().back(), folder, "level-announcement");
    Save(form, folder, "main");
    script.PushButton(platform::Button::No);
    form.ActStart->trigger();
    SaveBox(script.Asked().back(), folder, "question");
    form.ActAbout->trigger();
    SaveBox(script.Asked().back(), folder, "about");
    // A file error as the start-up read of the high scores tells it.
    SaveBox({QStringLiteral("error"),
             QCoreApplication::translate("zandrel::TFormMain",
                                         "The high scores could not be read from \"%1\": %2.")
                 .arg(platform::PathInText(
                          QStringLiteral("/home/ann/.local/share/zandrel/zandrel.zsc")),
                      platform::TranslatedError(QStringLiteral("Read beyond end of file"))),
             platform::ApplicationTitle(), platform::Icon::Error, platform::Button::Ok},
            folder, "file-error");

    HighScoreTable table{};
    const char* const names[] = {"Иван Пет", "山田太郎さ", "محمد عبد", "Łukasz Kowalski",
                                 "Ελένη", "王伟", "김민준", "Ayşe Yılmaz", "WWWWWWWWWWWWWWWW", "Ann"};
    for (int rank = 0; rank < HighScoreCount; ++rank)
        table[rank] = MakeHighScoreEntry(QString::fromUtf8(names[rank]), 20 - rank,
                                         2000000 - 150000 * rank, 46000.25 + rank);
    script.PushDialog([&](QDialog& dialog) { Save(dialog, folder, "high-scores"); });
    ShowHighScores(table, nullptr);
    script.PushDialog([&](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("edName")->setText(QString::fromUtf8(names[2]));
        Save(dialog, folder, "new-high-score");
        dialog.reject();
    });
    AskHighScoreName(10, nullptr);
    FaceNameList faces = FaceNameList::BuiltIn();
    script.PushDialog([&](QDialog& dialog) {
        Save(dialog, folder, "face");
        dialog.reject();
    });
    ChooseFace(faces, 0, nullptr);

    // Qt's own dialogs, with the game's captions.
    QInputDialog input;
    input.setWindowTitle(QCoreApplication::translate("zandrel::TDlgFace", "Add Face"));
    input.setLabelText(QCoreApplication::translate("zandrel::TDlgFace", "Name:"));
    input.show();
    QTest::qWait(50);
    Save(input, folder, "input");
    QFileDialog fileDialog(&form, QCoreApplication::translate("zandrel::TFormMain", "Load Game"),
                             files.path(), QStringLiteral("*.zdl"));
    fileDialog.setOption(QFileDialog::DontUseNativeDialog);
    fileDialog.show();
    QTest::qWait(300);
    Save(fileDialog, folder, "load");
    return 0;
}
