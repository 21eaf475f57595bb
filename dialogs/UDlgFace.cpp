/*
 * Lets the player edit a list of names in a modal dialog and turns the outcome into indices for
 * the caller. The list widget is the working copy: showing the dialog fills it from faceNames_,
 * the buttons change only the widget, and done() writes it back, whichever way the dialog ends.
 * Each item filled in at the start also carries its first name, so the face on screen can be
 * traced through renames. ChooseFace notes the shown name before the dialog runs and afterwards
 * looks positions up by name, because rows in the widget need not match positions in the stored
 * list.
 */
#include "dialogs/UDlgFace.h"

#include "dialogs/DialogLook.h"
#include "dialogs/MirroredLayout.h"
#include "platform/Dialogs.h"
#include "dialogs/FaceName.h"
#include "platform/HandlerGuard.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>

#include <algorithm>

namespace zandrel {

namespace {

// The client size the controls are placed for; they follow the edges they
// are anchored to when the dialog is resized.
constexpr int DesignedWidth = 279;
constexpr int DesignedHeight = 153;
constexpr int SmallestWidth = 213;

// Each list item remembers the name it had when the dialog opened.
constexpr int OriginalNameRole = Qt::UserRole;

// Returns a copy, so the name outlives a later change to the list; an index outside the list gives
// nothing.
std::optional<QString> NameAt(const FaceNameList& names, int index) {
    if (index < 0 || index >= names.Count())
        return std::nullopt;
    return names.At(index);
}

} // namespace

TDlgFace::TDlgFace(FaceNameList& faceNames, int faceIndex, QWidget* parent)
    : QDialog(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      faceNames_(faceNames), faceIndex_(faceIndex), shownFace_(NameAt(faceNames, faceIndex)) {
    setObjectName("DlgFace");
    //: Title of the dialog that chooses the face: the set of item pictures, not a person's face.
    setWindowTitle(tr("Face"));
    setFont(DialogFont());

    // Made before the list and the label so that they stack above it. The box is provisional, as
    // resizeEvent places every control.
    Bevel1 = MakeBevel(this, QRect(8, 8, 177, 137));

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName("ListBox1");
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(ListBox1, &QListWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
    // A double-click anywhere in the list counts, also below the last name.
    ListBox1->viewport()->installEventFilter(this);

    Label1 = new QLabel(tr("Face na&me:"), this);
    Label1->setObjectName("Label1");
    Label1->adjustSize(); // as tall and wide as its caption
    Label1->setBuddy(ListBox1);
    // A list takes no name from its label: a screen reader is told it here.
    ListBox1->setAccessibleName(tr("Face name"));

    BtnAdd = AddButton("BtnAdd", tr("&Add"));
    BtnEdit = AddButton("BtnEdit", tr("&Edit"));
    BtnRemove = AddButton("BtnRemove", tr("Remo&ve"));
    //: Button: use the chosen face set and close.
    BtnSelect = AddButton("BtnSelect", tr("&Select"));
    OKBtn = AddButton("OKBtn", tr("Close"));
    BtnSelect->setDefault(true);
    ShowButtonSign(*BtnSelect, QStyle::SP_DialogOkButton);
    ShowButtonSign(*OKBtn, QStyle::SP_DialogCancelButton);
    // One width for the column of buttons: the designed one, or what the
    // longest caption needs; the dialog widens by as much.
    int buttonWidth = 75;
    for (const QPushButton* button : {BtnAdd, BtnEdit, BtnRemove, BtnSelect, OKBtn})
        buttonWidth = std::max(buttonWidth, FittedButtonWidth(*button, 75));
    for (QPushButton* button : {BtnAdd, BtnEdit, BtnRemove, BtnSelect, OKBtn})
        button->resize(buttonWidth, 25);
    // For example, a caption needing 90 gives a growth of 15 and a dialog 294 wide; resizeEvent
    // subtracts the growth again, so dx is 0 and the list keeps its designed 153.
    buttonGrowth_ = buttonWidth - 75;
    resize(DesignedWidth + buttonGrowth_, DesignedHeight);
    // At the smallest width dx is -66, which leaves the list 87 wide. The height may not shrink,
    // since Select would then move up into Remove, only 3 pixels above it.
    setMinimumSize(SmallestWidth + buttonGrowth_, DesignedHeight);

    connect(BtnAdd, &QPushButton::clicked, this,
            [this] { platform::Guarded([this] { BtnAddClick(); }); });
    connect(BtnEdit, &QPushButton::clicked, this,
            [this] { platform::Guarded([this] { BtnEditClick(); }); });
    connect(BtnRemove, &QPushButton::clicked, this,
            [this] { platform::Guarded([this] { BtnRemoveClick(); }); });
    connect(BtnSelect, &QPushButton::clicked, this, &QDialog::accept);
    // Despite its object name this button rejects: the selection is ignored, but edits to the list
    // are still stored, because reject() also ends in done().
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::reject);

    setTabOrder(ListBox1, BtnAdd);
    setTabOrder(BtnAdd, BtnEdit);
    setTabOrder(BtnEdit, BtnRemove);
    setTabOrder(BtnRemove, OKBtn);
    setTabOrder(OKBtn, BtnSelect);
    ListBox1->setFocus();

    CentreOnScreen(*this);
}

QPushButton* TDlgFace::AddButton(const char* objectName, const QString& text) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(objectName);
    button->resize(75, 25);
    return button;
}

// Width goes to the frame and the list, while the buttons keep their distance from the right edge.
// Extra height stretches the frame and the list and moves only the lower two buttons: 50 more puts
// Select at 142 and leaves Remove at 64.
void TDlgFace::resizeEvent(QResizeEvent* event) {
    const int dx = width() - DesignedWidth - buttonGrowth_;
    const int dy = height() - DesignedHeight;
    // As designed from left to right, mirrored for a language written from
    // right to left.
    PlaceInParent(*Bevel1, {8, 8, 177 + dx, 137 + dy});
    PlaceInParent(*ListBox1, {20, 32, 153 + dx, 101 + dy});
    PlaceInParent(*Label1, {{20, 16}, Label1->size()});
    // One size serves all five buttons, because the constructor gives them the same one.
    const QSize button = BtnAdd->size();
    PlaceInParent(*BtnAdd, {{196 + dx, 8}, button});
    PlaceInParent(*BtnEdit, {{196 + dx, 36}, button});
    PlaceInParent(*BtnRemove, {{196 + dx, 64}, button});
    PlaceInParent(*BtnSelect, {{196 + dx, 92 + dy}, button});
    PlaceInParent(*OKBtn, {{196 + dx, 120 + dy}, button});
    QDialog::resizeEvent(event);
}

void TDlgFace::showEvent(QShowEvent* event) {
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Refilling the list then would throw away the player's edits.
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void TDlgFace::FormShow() {
    ListBox1->clear();
    for (const QString& name : faceNames_.Names()) {
        auto* item = new QListWidgetItem(name, ListBox1);
        // Changing an item's text leaves this role alone, which is what lets ShownFaceEntry find a
        // renamed face. Items added later carry no such name.
        item->setData(OriginalNameRole, name);
    }
    SelectRow(faceIndex_ >= 0 && faceIndex_ < ListBox1->count() ? faceIndex_ : -1);
    UpdateButtons();
}

int TDlgFace::SelectedRow() const {
    const QList<QListWidgetItem*> selected = ListBox1->selectedItems();
    return selected.isEmpty() ? -1 : ListBox1->row(selected.front());
}

void TDlgFace::SelectRow(int row) {
    if (row < 0) {
        ListBox1->clearSelection();
        ListBox1->setCurrentRow(-1);
        return;
    }
    ListBox1->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

std::optional<QString> TDlgFace::SelectedName() const {
    const int row = SelectedRow();
    if (row < 0)
        return std::nullopt;
    return ListBox1->item(row)->text();
}

std::optional<QString> TDlgFace::ShownFaceEntry() const {
    if (!shownFace_)
        return std::nullopt;
    for (int row = 0; row < ListBox1->count(); ++row)
        if (ListBox1->item(row)->data(OriginalNameRole).toString() == *shownFace_)
            return ListBox1->item(row)->text();
    return std::nullopt;
}

// Edit and Remove need a second name in the list, so Remove cannot empty it. This must run after
// every change of the count, not only when the selection changes.
void TDlgFace::UpdateButtons() {
    BtnAdd->setEnabled(true);
    const bool changeable = ListBox1->count() >= 2 && SelectedRow() >= 0;
    BtnRemove->setEnabled(changeable);
    BtnEdit->setEnabled(changeable);
}

// Equal names are passed over, so a duplicate lands after its twin: "birds" put into Ants, Birds,
// Fish gets row 2. The scan stops at the first greater name, even if an edit has left the rows out
// of order.
int TDlgFace::InsertSorted(const QString& name) {
    int row = 0;
    while (row < ListBox1->count() &&
           ListBox1->item(row)->text().compare(name, Qt::CaseInsensitive) <= 0)
        ++row;
    ListBox1->insertItem(row, name);
    return row;
}

void TDlgFace::BtnAddClick() {
    const std::optional<QString> typed = platform::InputQuery(tr("Add Face"), tr("Name:"), QString());
    if (!typed)
        return;
    SelectRow(InsertSorted(CheckedFaceName(*typed)));
    UpdateButtons();
}

void TDlgFace::BtnEditClick() {
    const int row = SelectedRow();
    if (row < 0)
        return;
    QListWidgetItem* item = ListBox1->item(row);
    const std::optional<QString> typed = platform::InputQuery(tr("Edit Face"), tr("Name:"), item->text());
    if (!typed)
        return;
    // The name is checked before the item is touched. The item keeps its row even when the new
    // text belongs elsewhere alphabetically.
    item->setText(CheckedFaceName(*typed));
    SelectRow(row);
    UpdateButtons();
}

void TDlgFace::BtnRemoveClick() {
    const int row = SelectedRow();
    if (row < 0)
        return;
    const QString question = tr("Remove \"%1\"?").arg(platform::PathInText(ListBox1->item(row)->text()));
    if (platform::AskYesNo(question, tr("Confirm"), platform::Icon::Question, platform::Button::Yes) !=
        platform::Button::Yes)
        return;
    // takeItem hands ownership to the caller, so the item has to be deleted here. Remove is
    // enabled only with two or more names, so row 0 still exists for the next step.
    delete ListBox1->takeItem(row);
    SelectRow(0);
    UpdateButtons();
}

// Mouse events of a list reach its viewport, not the list itself, hence the filter there.
// Returning true keeps the double-click from the list's own handling.
bool TDlgFace::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ListBox1->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        ListBox1DblClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TDlgFace::ListBox1DblClick() {
    if (SelectedRow() >= 0)
        accept();
}

// accept() and reject() both come through here. The names are copied first, so they are in place
// before the base class ends the dialog and RunModal's caller reads them.
void TDlgFace::done(int result) {
    FormClose();
    QDialog::done(result);
}

void TDlgFace::FormClose() {
    QStringList names;
    for (int row = 0; row < ListBox1->count(); ++row)
        names << ListBox1->item(row)->text();
    faceNames_.Assign(names);
}

FaceChoice ChooseFace(FaceNameList& faceNames, int faceIndex, QWidget* parent) {
    const std::optional<QString> shownName = NameAt(faceNames, faceIndex);
    TDlgFace dialog(faceNames, faceIndex, parent);
    const bool selectPressed = platform::RunModal(dialog) == QDialog::Accepted;
    // faceNames now holds the dialog's list, sorted and each name once.

    const std::optional<QString> selected = dialog.SelectedName();
    // With Ants, Birds, Fish stored and Birds on screen, selecting Fish gives Index 2, LoadNeeded
    // true and KeptIndex 1. If Birds was renamed Cats and the dialog closed, Index follows Cats, a
    // load is needed, and KeptIndex equals Index because Birds is gone.
    const std::optional<QString> shownEntry = dialog.ShownFaceEntry();
    FaceChoice choice;
    if (selectPressed && selected)
        choice.Index = faceNames.IndexOf(*selected);
    else if (shownEntry)
        choice.Index = faceNames.IndexOf(*shownEntry);
    // Names that differ only in case name the same face set.
    choice.LoadNeeded =
        !shownName || faceNames.At(choice.Index).compare(*shownName, Qt::CaseInsensitive) != 0;
    const int shownAt = shownName ? faceNames.IndexOf(*shownName) : -1;
    choice.KeptIndex = shownAt >= 0 ? shownAt : choice.Index;
    return choice;
}

} // namespace zandrel
