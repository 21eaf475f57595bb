#pragma once
// The High Scores dialog: the ten places with name, level, score and the
// date and time each was made; empty places show blank rows.

#include "dialogs/HighScoreTable.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace zandrel {

class TDlgHighScores : public QDialog {
    Q_OBJECT
public:
    TDlgHighScores(const HighScoreTable& table, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Fills the rows from the table, each time the dialog is shown.
    void FormShow();
    QLabel* AddLabel(const QString& objectName, const QRect& geometry, Qt::Alignment alignment);

    const HighScoreTable& table_;
    std::array<QLabel*, HighScoreCount> txtName_{};
    std::array<QLabel*, HighScoreCount> txtLevel_{};
    std::array<QLabel*, HighScoreCount> txtScore_{};
    std::array<QLabel*, HighScoreCount> txtStamp_{};
    QPushButton* OKBtn;
};

// Formats of one row, in the user's locale. A name stays on its one line:
// each control character in it (a line break, a tab) shows as a blank.
QString HighScoreNameText(const QString& name);
QString HighScoreScoreText(std::int32_t score);
QString HighScoreStampText(double stamp);

// Shows the table modally until the player closes it.
void ShowHighScores(const HighScoreTable& table, QWidget* parent);

} // namespace zandrel
