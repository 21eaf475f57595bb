// The high-score table at the end of a game: a name asked for when the
// score earns a place, the table stored, and the list shown.

#include "dialogs/UDlgHighScores.h"
#include "dialogs/UDlgNewHighScore.h"
#include "fileio/FileIO.h"
#include "platform/DateTime.h"
#include "platform/Dialogs.h"
#include "platform/FileFolder.h"
#include "window/UFormMain.h"

#include <QFile>

namespace zandrel {

void TFormMain::OfferHighScore() {
    const int rank = HighScoreRank(HighScores, game_.State().Score);
    if (rank == 0)
        return;
    // A place that cannot be kept is told now, before the name is typed.
    try {
        platform::CreateFolderOf(files_.HighScoreFile);
        CheckWritable(QFile::encodeName(files_.HighScoreFile).toStdString());
    } catch (const FileError& error) {
        //: Shown when a game earns a high score that cannot be stored; %1 is the
        //: high-score file, %2 why it cannot be written.
        platform::ShowNotice(tr("Your score earns a place in the high scores, but it cannot be "
                                "kept:\r\r\"%1\": %2\r\rThe place is shown until the game closes.")
                                 .arg(platform::PathInText(files_.HighScoreFile),
                                      platform::TranslatedError(error.what())),
                             platform::ApplicationTitle(), platform::Icon::Warning);
        unwritable_.Told(files_.HighScoreFile);
    }
    const QString name = AskHighScoreName(rank, this);
    if (name.isEmpty())
        return;
    const HighScoreEntry entry =
        MakeHighScoreEntry(name, game_.State().Level, game_.State().Score, platform::NowInDays());
    InsertHighScore(HighScores, entry);
    HighScoreChanged.Added(entry);
    unwritable_.Attempt(files_.HighScoreFile, [this] {
        SaveSharedHighScores(files_.HighScoreFile, HighScores, HighScoreChanged);
    });
    unwritable_.TellNew();
}

void TFormMain::ShowHighScores(bool offerEntry) {
    if (offerEntry)
        OfferHighScore();
    ActHighScoresExecute();
}

// Another copy of the game may have stored entries since this one read the file.
void TFormMain::ActHighScoresExecute() {
    ReadSharedHighScores(files_.HighScoreFile, HighScores, HighScoreChanged);
    zandrel::ShowHighScores(HighScores, this);
}

} // namespace zandrel
