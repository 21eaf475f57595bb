/*
 * Checks the two high score dialogs by driving them as a player would and reading their controls
 * back by object name. A ScriptedAnswers queues a function for the next dialog before the test
 * calls ShowHighScores or AskHighScoreName, which runs it on the open dialog. Expectations about
 * controls therefore sit inside that function, and those about the returned name follow the call.
 * Numbers and dates are written in the locale in force, so tests that compare their text set a
 * ScopedLocale first. One test takes names the whole way, from the box through MakeHighScoreEntry
 * into the table's dialog.
 */
#include "dialogs/UDlgHighScores.h"
#include "dialogs/UDlgNewHighScore.h"
#include "platform/DateTime.h"
#include "platform/ScriptedAnswers.h"
#include "tests/dialogs/FindChild.h"
#include "tests/dialogs/ScopedLocale.h"

#include <QCoreApplication>
#include <QDialog>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTextBoundaryFinder>
#include <QValidator>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace zandrel::test {
namespace {

using platform::ScriptedAnswers;

// The labels are named by column and two-digit row, counted from 1: "txtName" and row 1 give
// "txtName01", which is table[0]. A wrong name throws in FindChild rather than reading as blank.
QString RowText(QDialog& dialog, const char* column, int row) {
    const std::string name = column + QString("%1").arg(row, 2, 10, QChar('0')).toStdString();
    return FindChild<QLabel>(dialog, name.c_str()).text();
}

TEST(HighScoresDialogTest, ListsEachPlaceAndLeavesEmptyPlacesBlank) {
    const ScopedLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
    HighScoreTable table{};
    table[0] = MakeHighScoreEntry("Tom & Jerry", 12, 1000000, 45000.25);
    table[1] = MakeHighScoreEntry("<b>Bold</b>", 3, 999, 45000.5);
    // A score of 0 or less marks an empty place, whatever name and level are stored with it: this
    // entry and the next must show as blank rows.
    table[2] = MakeHighScoreEntry("Reset", 9, 0, 45000.5);
    table[3] = MakeHighScoreEntry("Negative", 9, -20, 45000.5);

    ScriptedAnswers answers;
    answers.PushDialog([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "High Scores");
        // As designed, or wider where the font in use needs room for the columns.
        EXPECT_GE(dialog.width(), 401);
        EXPECT_EQ(dialog.height(), 253);
        EXPECT_EQ(dialog.font().pixelSize(), 11);
        EXPECT_TRUE(FindChild<QPushButton>(dialog, "OKBtn").isDefault());

        const QLabel& name = FindChild<QLabel>(dialog, "txtName01");
        EXPECT_EQ(name.text(), "Tom & Jerry");
        EXPECT_EQ(name.textFormat(), Qt::PlainText);
        // QLabel turns '&' into a mnemonic only for a label with a buddy, so without one "Tom &
        // Jerry" keeps its '&'.
        EXPECT_EQ(name.buddy(), nullptr) << "no '&' may turn into a mnemonic";
        EXPECT_EQ(RowText(dialog, "txtLevel", 1), "XII");
        EXPECT_EQ(RowText(dialog, "txtScore", 1), "1,000,000");
        // The stored 45000.25 counts days: the whole part is 15 March 2023, and a quarter of 24
        // hours is 06:00.
        const QDateTime stamp(QDate(2023, 3, 15), QTime(6, 0));
        EXPECT_EQ(RowText(dialog, "txtStamp", 1),
                  QLocale().toString(stamp.date(), QLocale::ShortFormat) + " " +
                      QLocale().toString(stamp.time(), QLocale::ShortFormat));
        EXPECT_EQ(RowText(dialog, "txtName", 2), "<b>Bold</b>");
        EXPECT_EQ(RowText(dialog, "txtScore", 2), "999");

        // Rows 3 and 4 hold the entries scoring 0 and -20; the rows after them were never filled.
        // Both kinds look the same.
        for (int row = 3; row <= HighScoreCount; ++row)
            for (const char* column : {"txtName", "txtLevel", "txtScore", "txtStamp"})
                EXPECT_EQ(RowText(dialog, column, row), "") << column << row;
        FindChild<QPushButton>(dialog, "OKBtn").click();
        EXPECT_FALSE(dialog.isVisible());
    });
    ShowHighScores(table, nullptr);
    // Had no dialog opened, none of the expectations in the function would have run and the test
    // would pass unnoticed; an empty queue shows that it was used.
    EXPECT_EQ(answers.AnswersLeft(), 0);
}

// A name read from a file may hold control characters: it stays on its one
// line, each control shown as a blank.
TEST(HighScoresDialogTest, ANameWithControlCharactersStaysOnOneLine) {
    // Controls are replaced one for one: a carriage return and a tab give two blanks, and blanks
    // at the ends are kept, not trimmed. The literal "\x01" stands apart from "Ann" because a hex
    // escape takes in every hex digit after it, and 'A' is one.
    const struct {
        const char* Case;
        QString Stored;
        QString Shown;
    } cases[] = {
        {"a line break", "Ann\nBob", "Ann Bob"},
        {"a carriage return and a tab", "Ann\r\tBob", "Ann  Bob"},
        {"the first and the last control", QString("\x01" "Ann") + QChar(0x9F), " Ann "},
        {"delete", "Ann\x7f", "Ann "},
        {"no control", "Zo\u00eb", "Zo\u00eb"},
    };
    HighScoreTable table{};
    for (std::size_t row = 0; row < std::size(cases); ++row)
        table[row] = MakeHighScoreEntry(cases[row].Stored, 3, 1000 - int(row), 45000.0);
    ScriptedAnswers answers;
    answers.PushDialog([&](QDialog& dialog) {
        for (std::size_t row = 0; row < std::size(cases); ++row)
            EXPECT_EQ(RowText(dialog, "txtName", int(row) + 1), cases[row].Shown) << cases[row].Case;
        dialog.accept();
    });
    ShowHighScores(table, nullptr);
    EXPECT_EQ(answers.AnswersLeft(), 0);
}

TEST(HighScoresDialogTest, FormatsScoresInTheUsersLocale) {
    {
        // The inner block ends the German locale before the English one is set.
        const ScopedLocale german(QLocale(QLocale::German, QLocale::Germany));
        EXPECT_EQ(HighScoreScoreText(1000000), "1.000.000");
    }
    const ScopedLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(HighScoreScoreText(1000000), "1,000,000");
    EXPECT_EQ(HighScoreScoreText(-1234), "-1,234");
    // A stamp that is not a number gives no text instead of a made-up date.
    EXPECT_EQ(HighScoreStampText(std::nan("")), "");
}

// Each locale's date and time of day in its own words: no letter of a format
// QLocale cannot write shows in the table.
TEST(HighScoresDialogTest, WritesTheTimeOfDayAsTheLocaleNamesIt) {
    // An evening hour tells the two clocks apart: 22:58 stays so in German and Swedish, while the
    // two Chinese locales write 10:58 after their word for the afternoon.
    const double stamp = platform::DateTimeToDays(QDateTime(QDate(2026, 12, 28), QTime(22, 58)));
    const struct {
        QLocale Locale;
        const char* Stamp;
    } cases[] = {
        {QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan),
         "2026/12/28 下午10:58"},
        {QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::HongKong),
         "28/12/2026 下午10:58"},
        {QLocale(QLocale::German, QLocale::Germany), "28.12.26 22:58"},
        {QLocale(QLocale::Swedish, QLocale::Sweden), "2026-12-28 22:58"},
    };
    for (const auto& [locale, expected] : cases) {
        const ScopedLocale formats(locale);
        EXPECT_EQ(HighScoreStampText(stamp), QString::fromUtf8(expected))
            << locale.name().toStdString();
    }
}

// Runs the New High Score dialog for rank 3 with the given script.
QString AskNameWith(const std::function<void(TDlgNewHighScore&, QLineEdit&)>& script) {
    ScriptedAnswers answers;
    answers.PushDialog([&](QDialog& dialog) {
        // The cast is unchecked: it holds only because AskHighScoreName, called below, opens a
        // TDlgNewHighScore. The lambda may capture by reference since it runs before that call
        // returns.
        script(static_cast<TDlgNewHighScore&>(dialog), FindChild<QLineEdit>(dialog, "edName"));
    });
    return AskHighScoreName(3, nullptr);
}

// Types the text into the box one character at a time, as keys would.
void Type(QLineEdit& box, const QString& text) {
    // Splitting at graphemes keeps a letter and its combining marks in one key event, as one
    // character.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    // toNextBoundary gives -1 past the end, which stops the loop; empty text sends nothing. "Ann"
    // gives the ends 1, 2, 3 and then -1, so three keys.
    for (qsizetype start = 0, end = characters.toNextBoundary(); end > 0;
         start = end, end = characters.toNextBoundary())
        QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_unknown, text.mid(start, end - start),
                            Qt::NoModifier);
}

// Commits the text as an input method does (a word chosen in a Chinese or
// Japanese input method arrives whole).
void Compose(QLineEdit& box, const QString& text) {
    // The whole text comes in one event, so a text too long for the box has to be cut, not refused
    // key by key.
    QInputMethodEvent composed;
    composed.setCommitString(text);
    QCoreApplication::sendEvent(&box, &composed);
}

TEST(NewHighScoreDialogTest, ShowsTheRankAndAsksForANameOfSixteenBytes) {
    AskNameWith([](TDlgNewHighScore& dialog, QLineEdit& edName) {
        EXPECT_EQ(dialog.windowTitle(), "New High Score");
        // As designed, or wider where the font in use needs room for the prompt.
        EXPECT_GE(dialog.width(), 285);
        EXPECT_EQ(dialog.height(), 161);
        EXPECT_EQ(FindChild<QLabel>(dialog, "Label1").text(),
                  "Congratulation!\n\nYou make a new high score in position #3.");
        const QLabel& prompt = FindChild<QLabel>(dialog, "Label2");
        // Here the '&' is a mnemonic: with the box as buddy, Alt+N moves the focus to it.
        EXPECT_EQ(prompt.text(), "Please enter your &name:");
        EXPECT_EQ(prompt.buddy(), &edName);
        EXPECT_EQ(dialog.focusWidget(), &edName);
        EXPECT_TRUE(FindChild<QPushButton>(dialog, "BtnOK").isDefault());

        // The box stops at 16 bytes of UTF-8: the 17th does not go in.
        Type(edName, QString::fromUtf8("Zoë Ω and more than sixteen"));
        // These 14 characters are 16 bytes, as ë and Ω take two each. The blank after "more" is
        // the first to be refused, and the letters after it stay out too.
        EXPECT_EQ(edName.text(), QString::fromUtf8("Zoë Ω and more"));
    });
}

TEST(NewHighScoreDialogTest, NamesInAnyScriptAreStoredAsUtf8AndShownWhole) {
    // The limit counts bytes but never splits a character. "Иван Пет" is 15 bytes and the next
    // letter would make 17; five of the six Japanese characters are 15 bytes and the sixth would
    // make 18.
    const struct {
        const char* Case;
        std::function<void(QLineEdit&)> Enter;
        const char* Expected;
    } cases[] = {
        {"Cyrillic, typed past the end", [](QLineEdit& box) { Type(box, "Иван Петров"); },
         "Иван Пет"},
        {"Polish", [](QLineEdit& box) { Type(box, "Łukasz Żółw"); }, "Łukasz Żółw"},
        {"Czech", [](QLineEdit& box) { Type(box, "Jiří Čech"); }, "Jiří Čech"},
        {"Arabic", [](QLineEdit& box) { Type(box, "محمد علي"); }, "محمد علي"},
        {"Chinese from an input method", [](QLineEdit& box) { Compose(box, "王伟"); }, "王伟"},
        {"Japanese, more than fits", [](QLineEdit& box) { Compose(box, "山田太郎さん"); },
         "山田太郎さ"},
        {"pasted into the middle, cut where it was pasted",
         [](QLineEdit& box) {
             // "Ann Lee" takes 7 of the 16 bytes and leaves 9. "Мари" needs 8 and "я" two more, so
             // the paste ends there, even though the blank after it would fit. "Lee", already in
             // the box, is not pushed out.
             Type(box, "Ann Lee");
             box.setCursorPosition(4);
             box.insert(QString::fromUtf8("Мария "));
         },
         "Ann МариLee"},
        {"a pasted line break and tab left out",
         [](QLineEdit& box) { box.insert(QString::fromUtf8("Ann\n\tLee")); }, "AnnLee"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        const QString name = AskNameWith([&](TDlgNewHighScore& dialog, QLineEdit& edName) {
            c.Enter(edName);
            EXPECT_EQ(edName.text(), QString::fromUtf8(c.Expected)) << "the box shows what is kept";
            FindChild<QPushButton>(dialog, "BtnOK").click();
            EXPECT_FALSE(dialog.isVisible());
        });
        EXPECT_EQ(name, QString::fromUtf8(c.Expected));

        HighScoreTable table{};
        table[0] = MakeHighScoreEntry(name, 7, 5000, 46000.5);
        // NameLength counts bytes, not characters, so it bounds the stored UTF-8 exactly.
        EXPECT_EQ(
            QByteArray(reinterpret_cast<const char*>(table[0].NameChars), table[0].NameLength),
            QByteArray(c.Expected));
        // The ScriptedAnswers inside AskNameWith ended with that call, so the second dialog needs
        // its own.
        ScriptedAnswers answers;
        answers.PushDialog([&](QDialog& dialog) {
            const QLabel& shown = FindChild<QLabel>(dialog, "txtName01");
            EXPECT_EQ(shown.text(), QString::fromUtf8(c.Expected));
            // The text alone would match even if the label cut it off on screen; its width in the
            // label's own font has to fit too.
            EXPECT_LE(QFontMetrics(shown.font()).horizontalAdvance(shown.text()),
                      shown.contentsRect().width());
            FindChild<QPushButton>(dialog, "OKBtn").click();
        });
        ShowHighScores(table, nullptr);
        EXPECT_EQ(answers.AnswersLeft(), 0);
    }
}

TEST(NewHighScoreDialogTest, ReturnsTheTrimmedNameOnOkAndNothingOtherwise) {
    // Trimming takes blanks and control characters off both ends and leaves the blank inside "Anna
    // Lee". The ways out other than OK and Enter give an empty name although "Bob" was typed.
    const struct {
        const char* Case;
        QString Typed;
        std::function<void(QDialog&)> Close;
        QString Expected;
    } cases[] = {
        {"OK", " \tAnna Lee \x01", [](QDialog& d) { FindChild<QPushButton>(d, "BtnOK").click(); },
         "Anna Lee"},
        {"Enter", "Bob", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Return); }, "Bob"},
        {"Cancel", "Bob", [](QDialog& d) { FindChild<QPushButton>(d, "BtnCancel").click(); }, ""},
        {"Esc", "Bob", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, ""},
        {"close box", "Bob", [](QDialog& d) { d.close(); }, ""},
    };
    for (const auto& c : cases) {
        const QString name = AskNameWith([&](TDlgNewHighScore& dialog, QLineEdit& edName) {
            edName.setText(c.Typed);
            // Return and Escape go to the dialog itself, not the box: QDialog clicks its default
            // button on Return and rejects on Escape.
            c.Close(dialog);
            EXPECT_FALSE(dialog.isVisible()) << c.Case;
        });
        EXPECT_EQ(name, c.Expected) << c.Case;
    }
}

TEST(NewHighScoreDialogTest, OkWithOnlyBlanksKeepsTheDialogOpenWithAnEmptyBox) {
    // One function covers both tries, as the refused OK leaves the same dialog open and
    // AskHighScoreName has not returned yet. An empty result means that no name was given, so a
    // blank entry must not come back as one.
    const QString name = AskNameWith([](TDlgNewHighScore& dialog, QLineEdit& edName) {
        edName.setText("   \t ");
        FindChild<QPushButton>(dialog, "BtnOK").click();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(edName.text(), "");
        // The focus is back in the box, not left on the button, so the player can type again at
        // once.
        EXPECT_EQ(dialog.focusWidget(), &edName);

        edName.setText("Second Try");
        FindChild<QPushButton>(dialog, "BtnOK").click();
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_EQ(name, "Second Try");
}

} // namespace
} // namespace zandrel::test
