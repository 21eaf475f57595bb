#pragma once
// The Face dialog: the player keeps the list of face set names (add, edit,
// remove) and chooses the face the items are drawn in. The list is copied
// back into the game's face names however the dialog is closed.

#include "dialogs/FaceNameList.h"

#include <QDialog>

#include <optional>

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;

namespace zandrel {

class TDlgFace : public QDialog {
    Q_OBJECT
public:
    // faceNames is filled from the list when the dialog closes; faceIndex
    // is the position of the face on screen.
    TDlgFace(FaceNameList& faceNames, int faceIndex, QWidget* parent = nullptr);

    // The selected name, or nothing when no name is selected.
    std::optional<QString> SelectedName() const;
    // The name that now stands for the face on screen (followed through
    // edits), or nothing when it was removed or was not listed.
    std::optional<QString> ShownFaceEntry() const;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    void UpdateButtons();
    void BtnAddClick();
    void BtnEditClick();
    void BtnRemoveClick();
    void ListBox1DblClick();
    void FormClose();

    int SelectedRow() const;
    void SelectRow(int row);
    // Inserts the name before the first listed name above it, ignoring case.
    int InsertSorted(const QString& name);
    QPushButton* AddButton(const char* objectName, const QString& text);

    FaceNameList& faceNames_;
    const int faceIndex_;
    const std::optional<QString> shownFace_; // its name when the dialog opened
    QFrame* Bevel1;
    QLabel* Label1;
    QListWidget* ListBox1;
    QPushButton* BtnAdd;
    QPushButton* BtnEdit;
    QPushButton* BtnRemove;
    QPushButton* BtnSelect;
    QPushButton* OKBtn;
    // How much wider than designed the buttons are for their captions.
    int buttonGrowth_ = 0;
};

// What the game does after the Face dialog.
struct FaceChoice {
    // The face to show: always a position inside the face names.
    int Index = 0;
    // The name at Index is not the face on screen: load it, then redraw.
    bool LoadNeeded = false;
    // Where the face index stands when that load fails: the position of the
    // face on screen, or Index when its name has left the list.
    int KeptIndex = 0;
};

// Runs the dialog on the face names (at least one; the dialog updates them)
// and the current face index. Select gives the selected name; Close, Esc, the close box, or Select
// with no name selected keep the face on screen, followed to its new place
// or name; when its name was removed, the first name is chosen.
FaceChoice ChooseFace(FaceNameList& faceNames, int faceIndex, QWidget* parent);

} // namespace zandrel
