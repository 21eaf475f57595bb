// Every fixed box of the main window and the three dialogs shows its longest
// text whole, in the font the game resolves on this machine.

#include "dialogs/UDlgFace.h"
#include "dialogs/UDlgHighScores.h"
#include "dialogs/UDlgNewHighScore.h"
#include "platform/DateTime.h"
#include "rules/Roman.h"
#include "tests/dialogs/ScopedLocale.h"
#include "tests/window/FormFixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionButton>

#include <iostream>

namespace zandrel::test {
namespace {

// The widest level numeral in the font: the longest in letters is not always the widest.
QString WidestNumeral(const QFont& font) {
    const QFontMetrics metrics(font);
    QString widest;
    for (int level = 1; level <= 255; ++level) {
        const QString numeral = QString::fromStdString(IntToRoman(level));
        if (metrics.horizontalAdvance(numeral) > metrics.horizontalAdvance(widest))
            widest = numeral;
    }
    return widest;
}

// What the label cannot show of its text, or nothing when all of it shows.
QString LabelShortfall(const QLabel& label) {
    const QFontMetrics metrics(label.font());
    const QRect box = label.contentsRect();
    int flags = Qt::AlignLeft | Qt::AlignTop;
    if (label.wordWrap())
        flags |= Qt::TextWordWrap;
    if (label.textFormat() != Qt::PlainText)
        flags |= Qt::TextShowMnemonic;
    const QRect needed =
        metrics.boundingRect(QRect(0, 0, box.width(), 100000), flags, label.text());
    const int lines = 1 + (needed.height() - metrics.height() + metrics.lineSpacing() / 2) /
                              metrics.lineSpacing();
    const int linesShown =
        std::max(1, (box.height() - metrics.height()) / metrics.lineSpacing() + 1);
    QString shortfall;
    // The text must not run under a control beside it either.
    const QRect shown(label.pos() + box.topLeft(), needed.size());
    for (const QWidget* other :
         label.parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        const bool control = qobject_cast<const QLineEdit*>(other) ||
                             qobject_cast<const QAbstractButton*>(other) ||
                             qobject_cast<const QAbstractItemView*>(other);
        if (control && other->isVisible() && other->geometry().intersects(shown))
            shortfall += QString("runs under %1; ").arg(other->objectName());
    }
    if (needed.width() > box.width())
        shortfall += QString("%1 px wide in %2; ").arg(needed.width()).arg(box.width());
    if (lines > linesShown)
        shortfall += QString("%1 lines in room for %2; ").arg(lines).arg(linesShown);
    return shortfall;
}

// The same for a button's or a check box's caption beside its sign.
QString ButtonShortfall(const QAbstractButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    const bool checkBox = qobject_cast<const QCheckBox*>(&button) != nullptr;
    const QRect box = button.style()->subElementRect(
        checkBox ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &option, &button);
    const QFontMetrics metrics(button.font());
    int needed = metrics.boundingRect(QRect(), Qt::TextShowMnemonic, button.text()).width();
    if (!checkBox && !button.icon().isNull())
        needed += button.iconSize().width() + 4;
    if (needed > box.width())
        return QString("%1 px wide in %2").arg(needed).arg(box.width());
    return {};
}

QString Shortfall(QWidget& control) {
    if (const auto* label = qobject_cast<QLabel*>(&control))
        return LabelShortfall(*label);
    return ButtonShortfall(*qobject_cast<QAbstractButton*>(&control));
}

// One fixed box and the longest text it shows; a point size where the game
// sets one for that text (the status line's timed messages).
struct Box {
    const char* Window;
    const char* Control;
    QString Text;
    int PointSize = 0;
};

using TextFitTest = FormTest;

TEST_F(TextFitTest, EveryFixedBoxShowsItsLongestTextWhole) {
    // Dates and numbers as an American player sees them.
    const ScopedLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
    const QFontInfo resolved(form_->font());
    std::cout << "main window font: " << resolved.family().toStdString() << " "
              << resolved.pixelSize() << " px\n";

    const QString name16 = "WWWWWWWWWWWWWWWW";
    const QString score = "2,147,483,647";
    const QString numeral = WidestNumeral(form_->LevelDisplay()->font());
    const QString dialogNumeral = WidestNumeral(form_->font());
    const std::vector<Box> boxes = {
        {"main", "Label1", "Zandrel 2.0"},
        {"main", "Label3", ""},
        {"main", "Label2", ""},
        {"main", "PnlLevelTitle", "Level"},
        {"main", "PnlScoreTitle", "Score"},
        {"main", "PnlProgressTitle", "Progress"},
        {"main", "PnlGameTitle", "Game"},
        {"main", "PnlOptionsTitle", "Options"},
        {"main", "txtLevel", numeral},
        {"main", "txtScore", score},
        {"main", "txtStatus", "Posibility: 888 - Hint: 3 - Item: 8 - Tricky: 32", 8},
        {"main", "txtStatus", "Press F2 to start", 8},
        {"main", "txtStatus", "No hints left in this level", 10},
        {"main", "txtStatus", "Items must be adjacent", 10},
        {"main", "txtStatus", "SPECTACULAR", 10},
        {"main", "txtStatus", "Congratulation", 10},
        {"main", "txtStatus", "Tricky Change", 10},
        {"main", "cbFastMovement", ""},
        {"main", "cbBackground", ""},
        {"main", "cbSound", ""},
        {"main", "CheckBox1", ""},
        {"High Scores", "lblName", "Name"},
        {"High Scores", "lblLevel", "Level"},
        {"High Scores", "lblScore", "Score"},
        {"High Scores", "lblStamp", "Date/Time"},
        {"High Scores", "txtRank10", "10."},
        {"High Scores", "txtName10", name16},
        {"High Scores", "txtLevel10", dialogNumeral},
        {"High Scores", "txtScore10", score},
        {"High Scores", "txtStamp10",
         HighScoreStampText(
             platform::DateTimeToDays(QDateTime(QDate(2026, 12, 28), QTime(22, 58))))},
        {"High Scores", "OKBtn", ""},
        {"New High Score", "Label1",
         "Congratulation!\n\nYou make a new high score in position #10."},
        {"New High Score", "Label2", "Please enter your &name:"},
        {"New High Score", "BtnOK", ""},
        {"New High Score", "BtnCancel", ""},
        {"Face", "Label1", "Face na&me:"},
        {"Face", "BtnAdd", ""},
        {"Face", "BtnEdit", ""},
        {"Face", "BtnRemove", ""},
        {"Face", "BtnSelect", ""},
        {"Face", "OKBtn", ""},
    };

    const auto check = [&](const char* window, QWidget& shown) {
        for (const Box& box : boxes) {
            if (QString(box.Window) != window)
                continue;
            QWidget* control = shown.findChild<QWidget*>(box.Control);
            ASSERT_NE(control, nullptr) << window << " " << box.Control;
            if (box.PointSize > 0) {
                QFont font = control->font();
                font.setPointSize(box.PointSize);
                control->setFont(font);
            }
            if (!box.Text.isEmpty()) {
                if (auto* label = qobject_cast<QLabel*>(control))
                    label->setText(box.Text);
            }
            const QString text = qobject_cast<QLabel*>(control)
                                     ? qobject_cast<QLabel*>(control)->text()
                                     : qobject_cast<QAbstractButton*>(control)->text();
            EXPECT_EQ(Shortfall(*control).toStdString(), "")
                << window << " " << box.Control << " \"" << text.toStdString() << "\"";
        }
    };
    check("main", *form_);

    HighScoreTable table{};
    for (HighScoreEntry& entry : table)
        entry = MakeHighScoreEntry(name16, 238, 2147483647, 46000.25);
    script_->PushDialog([&](QDialog& dialog) { check("High Scores", dialog); });
    ShowHighScores(table, nullptr);
    script_->PushDialog([&](QDialog& dialog) {
        check("New High Score", dialog);
        dialog.reject();
    });
    AskHighScoreName(10, nullptr);
    FaceNameList names = FaceNameList::BuiltIn();
    script_->PushDialog([&](QDialog& dialog) {
        check("Face", dialog);
        dialog.reject();
    });
    ChooseFace(names, 0, nullptr);
}

} // namespace
} // namespace zandrel::test
