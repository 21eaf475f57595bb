/*
 * Drives the face dialog with scripted clicks, keys and typed answers, then checks the name list
 * it leaves behind and the FaceChoice it returns. A test queues a script in ScriptedAnswers and
 * calls ChooseFace, which runs that script while its dialog is open. Answers to the dialog's own
 * questions come from the same object and are taken in the order queued, so each must be there
 * before the click that asks for it. The dialog edits its own rows, which may differ from the
 * FaceNameList until they are copied back on closing. The tests at the end use FaceNameList
 * without a dialog.
 */
#include "tests/dialogs/FindChild.h"
#include "platform/ScriptedAnswers.h"
#include "dialogs/UDlgFace.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace zandrel::test {
namespace {

using platform::Button;
using platform::ScriptedAnswers;

// Reads the rows as displayed, top to bottom, because the dialog may hold an order or duplicates
// that the FaceNameList would not.
QStringList Listed(QDialog& dialog) {
    QStringList names;
    const QListWidget& list = FindChild<QListWidget>(dialog, "ListBox1");
    for (int row = 0; row < list.count(); ++row)
        names << list.item(row)->text();
    return names;
}

// Without a selection the result is a null QString, which Qt compares equal to "", so tests can
// expect an empty text.
QString SelectedOf(QDialog& dialog) {
    const QList<QListWidgetItem*> selected =
        FindChild<QListWidget>(dialog, "ListBox1").selectedItems();
    return selected.isEmpty() ? QString() : selected.front()->text();
}

// click() on a disabled button does nothing, so a script that clicks one goes on without any
// effect or error.
void Click(QDialog& dialog, const char* button) {
    FindChild<QPushButton>(dialog, button).click();
}

// In QListWidget's default selection mode, making a row current also selects it. The reverse does
// not hold: clearSelection() leaves the current row as it was.
void SelectRow(QDialog& dialog, int row) {
    FindChild<QListWidget>(dialog, "ListBox1").setCurrentRow(row);
}

bool Enabled(QDialog& dialog, const char* button) {
    return FindChild<QPushButton>(dialog, button).isEnabled();
}

// GoogleTest builds a new fixture for each test, so neither edited names nor queued answers carry
// over. Cases looped inside one test do share them.
class FaceDialogTest : public ::testing::Test {
protected:
    // Runs the dialog on the built-in names with `faceIndex` as the current face.
    FaceChoice Choose(int faceIndex, const std::function<void(QDialog&)>& script) {
        // The script has to be queued before the call, since the dialog opens and runs inside
        // ChooseFace.
        answers_.PushDialog(script);
        return ChooseFace(names_, faceIndex, nullptr);
    }

    // ChooseFace writes the edited names back into this list, so a test reads the outcome here
    // once Choose has returned.
    FaceNameList names_ = FaceNameList::BuiltIn();
    ScriptedAnswers answers_;
};

TEST_F(FaceDialogTest, ShowsTheNamesWithTheCurrentOneSelected) {
    Choose(2, [](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Face");
        EXPECT_EQ(Listed(dialog), QStringList({"Fancy", "Letter", "Number", "Shape"}));
        EXPECT_EQ(SelectedOf(dialog), "Number");
        EXPECT_TRUE(Enabled(dialog, "BtnAdd"));
        EXPECT_TRUE(Enabled(dialog, "BtnEdit"));
        EXPECT_TRUE(Enabled(dialog, "BtnRemove"));
        EXPECT_TRUE(FindChild<QPushButton>(dialog, "BtnSelect").isDefault());

        const QList<QWidget*> tabOrder = {&FindChild<QListWidget>(dialog, "ListBox1"),
                                          &FindChild<QPushButton>(dialog, "BtnAdd"),
                                          &FindChild<QPushButton>(dialog, "BtnEdit"),
                                          &FindChild<QPushButton>(dialog, "BtnRemove"),
                                          &FindChild<QPushButton>(dialog, "OKBtn"),
                                          &FindChild<QPushButton>(dialog, "BtnSelect")};
        // The focus chain is a ring that also passes through the dialog and the inner widgets of
        // the list. The walk therefore keeps just the controls named above and ends when it is
        // back at the first one.
        QList<QWidget*> chain;
        QWidget* widget = tabOrder.front();
        do {
            if (tabOrder.contains(widget))
                chain << widget;
            widget = widget->nextInFocusChain();
        } while (widget != tabOrder.front());
        EXPECT_EQ(chain, tabOrder);

        // The list grows with the dialog; the buttons keep to their edges.
        dialog.resize(dialog.width() + 100, dialog.height() + 50);
        const QRect list = FindChild<QListWidget>(dialog, "ListBox1").geometry();
        // The list takes up the whole growth: 253 less 100 and 151 less 50 give 153 by 101 before
        // the resize.
        EXPECT_EQ(list, QRect(20, 32, 253, 151));
        EXPECT_EQ(FindChild<QPushButton>(dialog, "BtnAdd").geometry(), QRect(296, 8, 75, 25));
        EXPECT_EQ(FindChild<QPushButton>(dialog, "OKBtn").geometry(), QRect(296, 170, 75, 25));
        Click(dialog, "OKBtn");
    });
}

TEST_F(FaceDialogTest, CloseWithoutChangesKeepsNamesAndFaceAndReloadsNothing) {
    // Closing with OKBtn chooses nothing, so the face on screen stays at 2 and needs no load, in
    // contrast to BtnSelect.
    const FaceChoice choice = Choose(2, [](QDialog& dialog) { Click(dialog, "OKBtn"); });
    EXPECT_EQ(names_, FaceNameList::BuiltIn());
    EXPECT_EQ(choice.Index, 2);
    EXPECT_FALSE(choice.LoadNeeded);
    EXPECT_EQ(choice.KeptIndex, 2);
}

TEST_F(FaceDialogTest, SelectChoosesTheSelectedName) {
    // The cases start with face 1 on screen, so a load is expected exactly where the chosen row is
    // not 1. Return is sent to the dialog itself, which passes it on to its default button,
    // BtnSelect.
    const struct {
        const char* Case;
        int Row;
        std::function<void(QDialog&)> Choose;
        int Expected;
        bool LoadNeeded;
    } cases[] = {
        {"Select another", 3, [](QDialog& d) { Click(d, "BtnSelect"); }, 3, true},
        {"Enter", 0, [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Return); }, 0, true},
        {"Select the current one", 1, [](QDialog& d) { Click(d, "BtnSelect"); }, 1, false},
        {"double click", 2,
         [](QDialog& d) {
             QListWidget& list = FindChild<QListWidget>(d, "ListBox1");
             // The click goes to the viewport because that widget receives the list's mouse events
             // and visualItemRect() gives its coordinates.
             QTest::mouseDClick(list.viewport(), Qt::LeftButton, {},
                                list.visualItemRect(list.item(2)).center());
         },
         2, true},
    };
    for (const auto& c : cases) {
        const FaceChoice choice = Choose(1, [&](QDialog& dialog) {
            SelectRow(dialog, c.Row);
            c.Choose(dialog);
            // Checked inside the script, so it is the action itself that must have closed the
            // dialog.
            EXPECT_FALSE(dialog.isVisible()) << c.Case;
        });
        EXPECT_EQ(choice.Index, c.Expected) << c.Case;
        EXPECT_EQ(choice.LoadNeeded, c.LoadNeeded) << c.Case;
        // KeptIndex is where the face that was on screen stands in the list, whichever name was
        // chosen. The names did not change here, so it stays 1.
        EXPECT_EQ(choice.KeptIndex, 1) << c.Case;
    }
}

TEST_F(FaceDialogTest, ASingleNameCanNeitherBeEditedNorRemoved) {
    // With Remove disabled for the last name, the dialog cannot empty the list, and position 0
    // remains valid for the caller.
    names_ = FaceNameList({"Solo"});
    Choose(0, [](QDialog& dialog) {
        EXPECT_EQ(SelectedOf(dialog), "Solo");
        EXPECT_TRUE(Enabled(dialog, "BtnAdd"));
        EXPECT_FALSE(Enabled(dialog, "BtnEdit"));
        EXPECT_FALSE(Enabled(dialog, "BtnRemove"));
    });
}

TEST_F(FaceDialogTest, WithoutASelectionOnlyAddIsEnabledAndSelectKeepsTheFaceInTheList) {
    // Face 7 is beyond the four built-in names, so the dialog opens with nothing selected.
    const FaceChoice choice = Choose(7, [](QDialog& dialog) {
        EXPECT_EQ(SelectedOf(dialog), "");
        EXPECT_TRUE(Enabled(dialog, "BtnAdd"));
        EXPECT_FALSE(Enabled(dialog, "BtnEdit"));
        EXPECT_FALSE(Enabled(dialog, "BtnRemove"));
        SelectRow(dialog, 1);
        EXPECT_TRUE(Enabled(dialog, "BtnRemove")) << "the buttons follow the selection";
        // Undoes the selection just made, so that BtnSelect is clicked with no name to choose.
        FindChild<QListWidget>(dialog, "ListBox1").clearSelection();
        Click(dialog, "BtnSelect");
    });
    // With neither a selection nor a face that is in the list, both positions fall back to 0, and
    // that first face has to be loaded.
    EXPECT_EQ(choice.Index, 0);
    EXPECT_TRUE(choice.LoadNeeded);
    EXPECT_EQ(choice.KeptIndex, 0);
}

TEST_F(FaceDialogTest, RemoveAsksAndThenSelectsTheFirstName) {
    // Taken in this order: the first click on BtnRemove is refused, the second confirmed.
    answers_.PushButton(Button::No);
    answers_.PushButton(Button::Yes);
    Choose(0, [](QDialog& dialog) {
        SelectRow(dialog, 2);
        Click(dialog, "BtnRemove");
        EXPECT_EQ(Listed(dialog).size(), 4) << "No changes nothing";
        EXPECT_EQ(SelectedOf(dialog), "Number");
        Click(dialog, "BtnRemove");
        EXPECT_EQ(Listed(dialog), QStringList({"Fancy", "Letter", "Shape"}));
        EXPECT_EQ(SelectedOf(dialog), "Fancy");
        Click(dialog, "OKBtn");
    });
    // The record holds the dialog itself at position 0, so position 1 is the first question, the
    // one answered with No.
    const platform::AskedQuestion& question = answers_.Asked()[1];
    EXPECT_EQ(question.Kind, "question");
    EXPECT_EQ(question.Text, "Remove \"Number\"?");
    EXPECT_EQ(question.Caption, "Confirm");
    EXPECT_EQ(question.IconShown, platform::Icon::Question);
    EXPECT_EQ(question.DefaultButton, Button::Yes);
    EXPECT_EQ(names_.Names(), QStringList({"Fancy", "Letter", "Shape"}));
}

TEST_F(FaceDialogTest, AnAddedNameIsTrimmedAndSelectedInItsSortedPlace) {
    // An empty optional stands for Cancel in the text prompt, as opposed to an empty text
    // confirmed with OK.
    answers_.PushText(std::nullopt);
    // Trimming removes control characters as well as blanks, so the \x01 at the end must go too.
    answers_.PushText(QString(" \t Marble \x01"));
    Choose(0, [](QDialog& dialog) {
        Click(dialog, "BtnAdd");
        EXPECT_EQ(Listed(dialog).size(), 4) << "Cancel adds nothing";
        Click(dialog, "BtnAdd");
        EXPECT_EQ(Listed(dialog), QStringList({"Fancy", "Letter", "Marble", "Number", "Shape"}));
        EXPECT_EQ(SelectedOf(dialog), "Marble");
        Click(dialog, "OKBtn");
    });
    EXPECT_EQ(answers_.Asked()[1].Caption, "Add Face");
    EXPECT_EQ(answers_.Asked()[1].Text, "Name:");
    EXPECT_EQ(names_.IndexOf("Marble"), 2) << "kept although the dialog was left with Close";
}

TEST_F(FaceDialogTest, AnEditedNameKeepsItsPlaceUntilTheListIsCopiedBack) {
    answers_.PushText(QString("Zebra"));
    const FaceChoice choice = Choose(0, [](QDialog& dialog) {
        SelectRow(dialog, 1);
        Click(dialog, "BtnEdit");
        // An edit changes the text of row 1 where it stands; unlike an added name, it is not
        // sorted in while the dialog is open.
        EXPECT_EQ(Listed(dialog), QStringList({"Fancy", "Zebra", "Number", "Shape"}));
        EXPECT_EQ(SelectedOf(dialog), "Zebra");
        Click(dialog, "BtnSelect");
    });
    // One text was asked for, yet it is at position 1, because the dialog comes first in the
    // record.
    EXPECT_EQ(answers_.Asked()[1].Caption, "Edit Face");
    EXPECT_EQ(names_.Names(), QStringList({"Fancy", "Number", "Shape", "Zebra"}));
    // After sorting, row 1 holds "Number", so the choice has to be looked up by name and not by
    // its row in the dialog.
    EXPECT_EQ(choice.Index, 3) << "the position of the selected name in the copied-back list";
    EXPECT_TRUE(choice.LoadNeeded);
}

TEST(FaceDialogRefusalTest, BlankOrPathLikeNamesAreRefusedAndTheDialogStaysOpen) {
    // Two entries are empty once trimmed, two contain a slash of either kind, and the last two are
    // the dot names, one of them with blanks round it.
    const QString refused[] = {"   ", "\t\x01", "a/b", "..\\up", ".", " .. "};
    for (const char* button : {"BtnAdd", "BtnEdit"}) {
        // A new object for each button starts with an empty queue and record, so the errors
        // counted below belong to that button alone.
        ScriptedAnswers answers;
        for (const QString& typed : refused)
            answers.PushText(typed);
        answers.PushDialog([&](QDialog& dialog) {
            // Each click uses up one queued text. The dialog must stay open after a refusal, or
            // the remaining texts would not be asked for.
            for (std::size_t i = 0; i < std::size(refused); ++i) {
                Click(dialog, button);
                EXPECT_TRUE(dialog.isVisible());
                EXPECT_EQ(Listed(dialog), QStringList({"Fancy", "Letter", "Number", "Shape"}));
            }
            Click(dialog, "OKBtn");
        });
        FaceNameList names = FaceNameList::BuiltIn();
        ChooseFace(names, 0, nullptr);
        QStringList errors;
        // The record also holds the dialog and the text prompts, so the error messages are picked
        // out by kind.
        for (const platform::AskedQuestion& asked : answers.Asked())
            if (asked.Kind == "error")
                errors << asked.Text;
        // Six refused texts must give exactly six messages, so a missing or repeated message fails
        // as well.
        EXPECT_EQ(errors, QStringList(std::size(refused), "Invalid face name.")) << button;
    }
}

TEST_F(FaceDialogTest, ANameAddedTwiceIsListedTwiceButKeptOnce) {
    answers_.PushText(QString("SHAPE"));
    answers_.PushText(QString("Letter"));
    Choose(0, [](QDialog& dialog) {
        Click(dialog, "BtnAdd");
        Click(dialog, "BtnAdd");
        // The rows in the dialog may repeat a name, even with different case; duplicates go when
        // the rows are copied back.
        EXPECT_EQ(Listed(dialog),
                  QStringList({"Fancy", "Letter", "Letter", "Number", "Shape", "SHAPE"}));
        Click(dialog, "OKBtn");
    });
    // Of names that differ only in case the first one stays, so "Shape" is kept and "SHAPE"
    // dropped.
    EXPECT_EQ(names_.Names(), QStringList({"Fancy", "Letter", "Number", "Shape"}));
}

TEST_F(FaceDialogTest, TheFaceOnScreenIsFollowedWhenTheDialogIsClosed) {
    // Names, Index and LoadNeeded are what is expected after closing. Index follows the face by
    // name, and a load is needed only if that face is gone or has a new name.
    const struct {
        const char* Case;
        int FaceIndex;
        // Gets the answers too, because a case has to queue what its own clicks will ask for.
        std::function<void(QDialog&, ScriptedAnswers&)> Change;
        QStringList Names;
        int Index;
        bool LoadNeeded;
    } cases[] = {
        {"a name before it removed",
         3,
         [](QDialog& d, ScriptedAnswers& a) {
             a.PushButton(Button::Yes);
             // Shape was at 3; with Fancy gone it stands at 2. The position changes but the face
             // does not, so nothing is loaded.
             SelectRow(d, 0);
             Click(d, "BtnRemove");
         },
         {"Letter", "Number", "Shape"},
         2,
         false},
        {"a name before it added",
         1,
         [](QDialog& d, ScriptedAnswers& a) {
             // Animals sorts before the others and moves Letter from 1 to 2, again without a load.
             a.PushText(QString("Animals"));
             Click(d, "BtnAdd");
         },
         {"Animals", "Fancy", "Letter", "Number", "Shape"},
         2,
         false},
        {"it removed",
         3,
         [](QDialog& d, ScriptedAnswers& a) {
             a.PushButton(Button::Yes);
             a.PushButton(Button::Yes);
             // Removing Shape and then Number leaves two names, so the old position 3 would lie
             // outside the list. The choice falls back to 0, a different face, which has to be
             // loaded.
             SelectRow(d, 3);
             Click(d, "BtnRemove");
             SelectRow(d, 2);
             Click(d, "BtnRemove");
         },
         {"Fancy", "Letter"},
         0,
         true},
        {"it renamed",
         0,
         [](QDialog& d, ScriptedAnswers& a) {
             // Fancy is already selected on opening, so no row is picked first. Its new name sorts
             // last, at 3, and counts as another face.
             a.PushText(QString("Zigzag"));
             Click(d, "BtnEdit");
         },
         {"Letter", "Number", "Shape", "Zigzag"},
         3,
         true},
        // Face names do not differ by case: the set on screen is the same one.
        {"its case changed",
         0,
         [](QDialog& d, ScriptedAnswers& a) {
             a.PushText(QString("fancy"));
             Click(d, "BtnEdit");
         },
         {"fancy", "Letter", "Number", "Shape"},
         0,
         false},
    };
    for (const auto& c : cases) {
        // The previous case wrote its changes into names_, so the list is set back first.
        names_ = FaceNameList::BuiltIn();
        const FaceChoice choice = Choose(c.FaceIndex, [&](QDialog& dialog) {
            c.Change(dialog, answers_);
            Click(dialog, "OKBtn");
        });
        EXPECT_EQ(names_.Names(), c.Names) << c.Case;
        EXPECT_EQ(choice.Index, c.Index) << c.Case;
        EXPECT_EQ(choice.LoadNeeded, c.LoadNeeded) << c.Case;
        // At() throws for a position outside the list, so both results must be usable as they are,
        // even after removals.
        ASSERT_NO_THROW(names_.At(choice.Index)) << c.Case;
        ASSERT_NO_THROW(names_.At(choice.KeptIndex)) << c.Case;
    }
}

TEST_F(FaceDialogTest, ADoubleClickAnywhereInTheListActsAsSelectWhenANameIsSelected) {
    const struct {
        const char* Case;
        int FaceIndex;
        bool OnAName;
        bool Closes;
    } cases[] = {
        {"on a name", 2, true, true},
        {"below the names", 2, false, true},
        {"below the names, none selected", 7, false, false},
    };
    for (const auto& c : cases) {
        bool closed = false;
        // A double click acts on the selection and not on the spot that was hit: below the names
        // it still chooses the selected one, and with none selected it leaves the dialog open.
        const FaceChoice choice = Choose(c.FaceIndex, [&](QDialog& dialog) {
            QListWidget& list = FindChild<QListWidget>(dialog, "ListBox1");
            // item(7) does not exist, so the case without a selection has to use the fixed point
            // near the lower edge of the viewport.
            const QPoint where = c.OnAName
                                     ? list.visualItemRect(list.item(c.FaceIndex)).center()
                                     : QPoint(10, list.viewport()->height() - 5);
            QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, where);
            closed = !dialog.isVisible();
            // Where the double click did nothing, the script closes the dialog itself.
            if (!closed)
                Click(dialog, "OKBtn");
        });
        EXPECT_EQ(closed, c.Closes) << c.Case;
        if (c.Closes) {
            EXPECT_EQ(choice.Index, c.FaceIndex) << c.Case;
        }
    }
}

TEST(FaceNameListTest, KeepsNamesSortedWithoutRegardToCaseAndEachOnce) {
    FaceNameList names({"shape", "Letter", "fancy", "SHAPE", "Number"});
    // "shape" came before "SHAPE" in the input, so its spelling is the one kept.
    EXPECT_EQ(names.Names(), QStringList({"fancy", "Letter", "Number", "shape"}));
    EXPECT_EQ(names.Add("Apple"), 0);
    // Adding a name that is present returns the position of the existing entry. With Apple in
    // front that is 2, and the count stays at 5.
    EXPECT_EQ(names.Add("LETTER"), 2);
    EXPECT_EQ(names.Count(), 5);
    EXPECT_EQ(names.IndexOf("NUMBER"), 3);
    // Only whole names match; a name that merely begins like an entry is not found.
    EXPECT_EQ(names.IndexOf("Numbers"), -1);
}

TEST(FaceNameListTest, ALookUpOutsideTheListNamesThePosition) {
    const FaceNameList names = FaceNameList::BuiltIn();
    EXPECT_EQ(names.At(3), "Shape");
    // One position just past the end and one below zero: both must throw, and the message must
    // carry the index as passed, sign included.
    for (const int index : {4, -1}) {
        try {
            names.At(index);
            FAIL() << index;
        } catch (const std::out_of_range& error) {
            EXPECT_EQ(std::string(error.what()),
                      "List index out of bounds (" + std::to_string(index) + ")");
        }
    }
}

} // namespace
} // namespace zandrel::test
