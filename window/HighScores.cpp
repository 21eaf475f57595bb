// The high-score table at the end of a game: a name asked for when the
// score earns a place, the table stored, and the list shown.

#include "dialogs/UDlgHighScores.h"
#include "dialogs/UDlgNewHighScore.h"
#include "platform/DateTime.h"
#include "window/UFormMain.h"

namespace zandrel {

void TFormMain::OfferHighScore() {
    const int rank = HighScoreRank(HighScores, game_.State().Score);
    if (rank == 0)
        return;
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
