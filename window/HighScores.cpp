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
    const QString name = AskHighScoreName(rank, this).left(16);
    if (name.isEmpty())
        return;
    const HighScoreEntry entry =
        MakeHighScoreEntry(name, game_.State().Level, game_.State().Score, platform::NowInDays());
    InsertHighScore(HighScores, entry);
    HighScoreChanged.Added(entry);
    SaveSharedHighScores(files_.HighScoreFile, HighScores, HighScoreChanged);
}

void TFormMain::ShowHighScores(bool offerEntry) {
    if (offerEntry)
        OfferHighScore();
    ActHighScoresExecute();
}

void TFormMain::ActHighScoresExecute() { zandrel::ShowHighScores(HighScores, this); }

} // namespace zandrel
