// Every fixed box of the main window and the three dialogs shows its longest
// text whole, in every language the game ships and in the fonts the game
// resolves on this machine, with no glyph missing.

#include "dialogs/UDlgFace.h"
#include "dialogs/UDlgHighScores.h"
#include "dialogs/UDlgNewHighScore.h"
#include "platform/DateTime.h"
#include "platform/SessionLanguage.h"
#include "rules/Roman.h"
#include "tests/dialogs/ScopedLocale.h"
#include "tests/window/FormFixture.h"
#include "tests/window/ShippedLanguages.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFontInfo>
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRawFont>
#include <QStyleOptionButton>
#include <QTextLayout>

#include <algorithm>
#include <iostream>

namespace zandrel::test {
namespace {

// The widest level numeral in the font: the longest in letters is not always the widest.
QString WidestNumeral(const QFont& font) {
    // Every numeral is measured because width follows neither the value nor the letter count: in a
    // proportional font III can be narrower than XX. The empty start has width 0, so the first
    // numeral always replaces it, and on a tie the earlier one stays.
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
    // The area inside the frame and margins, which is smaller than the widget when it has either.
    const QRect box = label.contentsRect();
    int flags = Qt::AlignLeft | Qt::AlignTop;
    if (label.wordWrap())
        flags |= Qt::TextWordWrap;
    // Outside plain text an ampersand marks a shortcut letter and is not drawn, so it must not add
    // to the width.
    if (label.textFormat() != Qt::PlainText)
        flags |= Qt::TextShowMnemonic;
    // The width is the box's own, so wrapping falls where it would on screen; the height is
    // practically unlimited, so the result shows how much the text really needs. Text that cannot
    // wrap comes back wider than the box.
    const QRect needed =
        metrics.boundingRect(QRect(0, 0, box.width(), 100000), flags, label.text());
    // n lines take one font height plus n - 1 line spacings, and the added half spacing rounds to
    // the nearest line. With height 15 and spacing 16, a needed height of 31 gives 1 + (31 - 15 +
    // 8) / 16 = 2.
    const int lines = 1 + (needed.height() - metrics.height() + metrics.lineSpacing() / 2) /
                              metrics.lineSpacing();
    // Rounded down, as a line cut in part is not shown: with the same font a box 40 high holds (40
    // - 15) / 16 + 1 = 2 lines. At least one line is always granted, even to a box lower than the
    // font.
    const int linesShown =
        std::max(1, (box.height() - metrics.height()) / metrics.lineSpacing() + 1);
    QString shortfall;
    // The text must not run under a control beside it either.
    const QRect shown(label.pos() + box.topLeft(), needed.size());
    for (const QWidget* other :
         label.parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // Labels do not count as controls, which also keeps the label from being compared with
        // itself.
        const bool control = qobject_cast<const QLineEdit*>(other) ||
                             qobject_cast<const QAbstractButton*>(other) ||
                             qobject_cast<const QAbstractItemView*>(other);
        // Hidden siblings are ignored, so the window must be on screen when it is checked.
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
    // initFrom copies the general state, such as the rectangle, palette and font metrics, but no
    // caption or icon; those are set by hand below.
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    const bool checkBox = qobject_cast<const QCheckBox*>(&button) != nullptr;
    // The style decides how much of the button is left for its contents. For a check box that is
    // the part beside the indicator, so the indicator need not be added to the width.
    const QRect box = button.style()->subElementRect(
        checkBox ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &option, &button);
    const QFontMetrics metrics(button.font());
    int needed = metrics.boundingRect(QRect(), Qt::TextShowMnemonic, button.text()).width();
    // An icon shares the contents area of a push button with the caption, with 4 pixels between: a
    // caption of 50 and an icon of 16 need 70.
    if (!checkBox && !button.icon().isNull())
        needed += button.iconSize().width() + 4;
    if (needed > box.width())
        return QString("%1 px wide in %2").arg(needed).arg(box.width());
    return {};
}

// Anything that is not a label must be a button, since the second cast is used without a check.
QString Shortfall(QWidget& control) {
    if (const auto* label = qobject_cast<QLabel*>(&control))
        return LabelShortfall(*label);
    return ButtonShortfall(*qobject_cast<QAbstractButton*>(&control));
}

// Glyphs the fonts on this machine lack for the text, drawn as boxes; and
// the families that drew it.
struct Drawn {
    int Missing = 0;
    QStringList Families;
};

// Lays the text out as Qt would draw it, including fallback to other fonts for characters that the
// asked one lacks. The result has separate glyph runs for the fonts used, which is how the
// families can be told.
Drawn DrawnWith(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    // The loop has no body because creating the lines is its whole purpose: glyph runs exist only
    // for text that has been laid out in lines.
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    Drawn drawn;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        drawn.Families << run.rawFont().familyName();
        // Glyph 0 is the font's sign for a missing character.
        for (const quint32 glyph : run.glyphIndexes())
            drawn.Missing += glyph == 0 ? 1 : 0;
    }
    drawn.Families.removeDuplicates();
    return drawn;
}

// One fixed box and the longest text it shows (its own text when none is
// given); a point size where the game sets one for that text (the status
// line's timed messages).
struct Box {
    // Matched against the name passed to check(), so it is a key and not necessarily the window's
    // title.
    const char* Window;
    const char* Control;
    QString Text;
    int PointSize = 0;
};

// The lookup happens at the moment of the call, so the language must be installed first. A text
// without a translation comes back in English.
QString Status(const char* source) { return QCoreApplication::translate("StatusLine", source); }

// Every text the status line shows, in the session's language, with the
// widest numbers it can hold.
std::vector<Box> StatusBoxes() {
    // The numbers fill the places in order, so the English line reads "Posibility: 888 - Hint: 3 -
    // Item: 8 - Tricky: 32". Each translation must keep the numbered places but may reorder them.
    std::vector<Box> boxes = {
        {"main", "txtStatus",
         Status("Posibility: %1 - Hint: %2 - Item: %3 - Tricky: %4").arg(888).arg(3).arg(8).arg(32),
         8},
        {"main", "txtStatus", Status("Posibility: %1 - Hint: %2 - Item: %3").arg(888).arg(3).arg(8),
         8},
        {"main", "txtStatus", Status("Press F2 to start"), 8},
        {"main", "txtStatus", QCoreApplication::translate("zandrel::TFormMain", "GAME OVER"), 10},
    };
    for (const char* timed :
         {"Undo", "Game Over", "Game Loaded", "Game Saved", "Congratulation",
          "No hints left in this level", "Items must be adjacent", "No row created", "Tricky Change",
          "Tricky Swap", "Gotcha!", "Ha ha ha!", "GOOD", "NICE", "GREAT", "WONDERFUL", "EXCELLENT",
          "AMAZING", "SPECTACULAR"})
        boxes.push_back({"main", "txtStatus", Status(timed), 10});
    return boxes;
}

// The designed English, and every language the game ships.
QStringList Languages() {
    return QStringList{QStringLiteral("en")} + ShippedLanguages();
}

class TextFitTest : public FormTest {
protected:
    // Each language gets a window of its own, made once its catalogue is in.
    std::unique_ptr<CountingForm> FormIn() {
        // Separate from form_, which the fixture made before this test chose a language.
        auto form = MakeForm(TestFiles(faces_, files_));
        form->show();
        form->FormShow();
        return form;
    }
};

TEST_F(TextFitTest, EveryFixedBoxShowsItsLongestTextWholeInEveryLanguage) {
    for (const QString& name : Languages()) {
        SCOPED_TRACE(name.toStdString());
        const QLocale locale(name);
        const platform::SessionLanguage language({locale.bcp47Name()},
                                                 QStringLiteral(ZANDREL_TRANSLATIONS_DIR));
        if (name != "en") {
            ASSERT_EQ(language.Name(), name) << "no catalogue for " << name.toStdString();
        }
        // Dates and numbers as a player of that language sees them.
        const ScopedLocale formats(locale);
        const std::unique_ptr<CountingForm> form = FormIn();
        const QFontInfo resolved(form->font());
        const Drawn statusDrawn =
            DrawnWith(Status("Press F2 to start"), form->StatusLine()->font());
        std::cout << name.toStdString() << ": main window font " << resolved.family().toStdString()
                  << " " << resolved.pixelSize() << " px; the status line drawn in "
                  << statusDrawn.Families.join(", ").toStdString() << "\n";

        const QString name16 = "WWWWWWWWWWWWWWWW";
        const QString score = locale.toString(2147483647);
        const QString numeral = WidestNumeral(form->LevelDisplay()->font());
        const QString dialogNumeral = WidestNumeral(form->font());
        std::vector<Box> boxes = {
            {"main", "Label1", "Zandrel 2.0"},
            {"main", "Label3", ""},
            {"main", "Label2", ""},
            {"main", "PnlLevelTitle", ""},
            {"main", "PnlScoreTitle", ""},
            {"main", "PnlProgressTitle", ""},
            {"main", "PnlGameTitle", ""},
            {"main", "PnlOptionsTitle", ""},
            {"main", "txtLevel", numeral},
            {"main", "txtScore", score},
            {"main", "cbFastMovement", ""},
            {"main", "cbBackground", ""},
            {"main", "cbSound", ""},
            {"main", "CheckBox1", ""},
            {"High Scores", "lblName", ""},
            {"High Scores", "lblLevel", ""},
            {"High Scores", "lblScore", ""},
            {"High Scores", "lblStamp", ""},
            {"High Scores", "txtRank10", QString("%1.").arg(locale.toString(10))},
            {"High Scores", "txtName10", name16},
            // Names in other scripts, as long as their 16 bytes allow.
            {"High Scores", "txtName06", QString::fromUtf8("Łukasz Kowalski")},
            {"High Scores", "txtName07", QString::fromUtf8("Иван Пет")},
            {"High Scores", "txtName08", QString::fromUtf8("山田太郎さ")},
            {"High Scores", "txtName09", QString::fromUtf8("محمد عبد")},
            {"High Scores", "txtLevel10", dialogNumeral},
            {"High Scores", "txtScore10", score},
            {"High Scores", "txtStamp10",
             HighScoreStampText(
                 platform::DateTimeToDays(QDateTime(QDate(2026, 12, 28), QTime(22, 58))))},
            {"High Scores", "OKBtn", ""},
            {"New High Score", "Label1", ""},
            {"New High Score", "Label2", ""},
            {"New High Score", "BtnOK", ""},
            {"New High Score", "BtnCancel", ""},
            {"Face", "Label1", ""},
            {"Face", "BtnAdd", ""},
            {"Face", "BtnEdit", ""},
            {"Face", "BtnRemove", ""},
            {"Face", "BtnSelect", ""},
            {"Face", "OKBtn", ""},
        };
        const std::vector<Box> status = StatusBoxes();
        boxes.insert(boxes.end(), status.begin(), status.end());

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
                const Drawn drawn = DrawnWith(text, control->font());
                EXPECT_EQ(drawn.Missing, 0)
                    << window << " " << box.Control << " \"" << text.toStdString() << "\" in "
                    << drawn.Families.join(", ").toStdString();
            }
        };
        check("main", *form);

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
}

// The About box's lines as the game's message box shows them, in the
// session's language, and the font they are drawn in.
struct AboutLines {
    QStringList Lines;
    QFont Font;
};

AboutLines ShownAbout(TFormMain& form, const platform::ScriptedAnswers& script) {
    form.ActAbout->trigger();
    const platform::AskedQuestion& about = script.Asked().back();
    EXPECT_EQ(about.Kind.toStdString(), "notice");
    const QMessageBox box(QMessageBox::Information, about.Caption,
                          platform::DisplayText(about.Text), QMessageBox::Ok, &form);
    const auto* label = box.findChild<QLabel*>("qt_msgbox_label");
    EXPECT_NE(label, nullptr);
    return {label->text().split('\n'), label->font()};
}

// Each language breaks the About box's lines where its sentences read well.
// A line wider than the designed English box's widest would widen the box
// and, past its limit, wrap again and leave a word alone on a line.
TEST_F(TextFitTest, AboutBoxLinesAreNoWiderThanTheDesignedEnglishOnes) {
    const auto widest = [](const AboutLines& about) {
        const QFontMetrics metrics(about.Font);
        int width = 0;
        for (const QString& line : about.Lines)
            width = std::max(width, metrics.horizontalAdvance(line.trimmed()));
        return width;
    };
    const int englishWidest = widest(ShownAbout(*form_, *script_));
    for (const QString& name : ShippedLanguages()) {
        SCOPED_TRACE(name.toStdString());
        const platform::SessionLanguage language({QLocale(name).bcp47Name()},
                                                 QStringLiteral(ZANDREL_TRANSLATIONS_DIR));
        ASSERT_EQ(language.Name(), name) << "no catalogue for " << name.toStdString();
        const AboutLines about = ShownAbout(*form_, *script_);
        const QFontMetrics metrics(about.Font);
        for (const QString& line : about.Lines)
            EXPECT_LE(metrics.horizontalAdvance(line.trimmed()), englishWidest)
                << "\"" << line.toStdString() << "\"";
        const Drawn drawn = DrawnWith(about.Lines.join('\n'), about.Font);
        EXPECT_EQ(drawn.Missing, 0) << drawn.Families.join(", ").toStdString();
    }
}

} // namespace
} // namespace zandrel::test
