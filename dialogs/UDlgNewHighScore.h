#pragma once
// The New High Score dialog: congratulates the player on a place in the
// table and asks for the name to list.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zandrel {

class TDlgNewHighScore : public QDialog {
    Q_OBJECT
public:
    TDlgNewHighScore(int rank, QWidget* parent = nullptr);

    // The name box's text: the trimmed name after OK, empty after any other close.
    QString Name() const;

    // OK keeps the dialog open while the trimmed name is empty; any other
    // close empties the name box.
    void done(int result) override;

private:
    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* edName;
    QPushButton* BtnOK;
    QPushButton* BtnCancel;
};

// Runs the dialog; the name typed, or the empty text when it was cancelled.
QString AskHighScoreName(int rank, QWidget* parent);

} // namespace zandrel
