#include "dialogs/UDlgHighScores.h"

#include "platform/DateTime.h"
#include "dialogs/DialogLook.h"
#include "dialogs/MirroredLayout.h"
#include "platform/Dialogs.h"
#include "rules/GameState.h"
#include "rules/Roman.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QShowEvent>

#include <algorithm>
#include <limits>

namespace zandrel {

namespace {

// Rows count from 1 with two digits: prefix "txtName" gives "txtName01" for row 0 and "txtName10"
// for row 9.
QString RowName(const char* prefix, int row) {
    return QString("%1%2").arg(prefix).arg(row + 1, 2, 10, QChar('0'));
}

// Rows are 16 apart and 13 high, so the last one spans 184 to 197 and stays above the bevel's
// lower edge at 209.
QRect RowBox(int left, int row, int width) {
    return QRect(left, 40 + 16 * row, width, 13);
}

// The locale's short time format in letters QLocale writes: some locales
// name the time of day with the letter "B" ("Bh:mm" in Taiwan), which
// QLocale does not know and would show as a "B"; its AM/PM marker names
// the same part of the day ("下午10:58").
QString ShortTimeFormat(const QLocale& locale) {
    const QString format = locale.timeFormat(QLocale::ShortFormat);
    QString written;
    bool quoted = false;
    for (qsizetype at = 0; at < format.size(); ++at) {
        if (format[at] == QChar('\''))
            quoted = !quoted;
        if (quoted || format[at] != QChar('B')) {
            written += format[at];
            continue;
        }
        while (at + 1 < format.size() && format[at + 1] == QChar('B'))
            ++at;
        written += QStringLiteral("AP");
    }
    return written;
}

} // namespace

QString HighScoreNameText(const QString& name) {
    QString line = name;
    for (QChar& c : line)
        if (c.category() == QChar::Other_Control)
            c = u' ';
    return line;
}

// QLocale() is the system's locale unless the program chose another.
QString HighScoreScoreText(std::int32_t score) {
    return QLocale().toString(score);
}

QString HighScoreStampText(double stamp) {
    const QDateTime moment = platform::DaysToDateTime(stamp);
    if (!moment.isValid())
        return {};
    const QLocale locale;
    return locale.toString(moment.date(), QLocale::ShortFormat) + " " +
           locale.toString(moment.time(), ShortTimeFormat(locale));
}

namespace {

// One column of the list as designed, and the widest text it must show.
struct Column {
    // A reference, so that the labels created in the column loop land in the dialog's own arrays.
    std::array<QLabel*, HighScoreCount>& Labels;
    const char* RowName;
    const char* HeadingName;
    // Null for the rank column, which has no heading; otherwise the untranslated text, passed
    // through tr when the label is made.
    const char* Heading;
    int Left;
    int Width;
    Qt::Alignment Alignment;
    QString Widest;
};

// The widest level numeral in the font (not always the longest in letters).
QString WidestNumeral(const QFontMetrics& metrics) {
    QString widest;
    for (int level = 1; level <= LastLevel; ++level) {
        const QString numeral = QString::fromStdString(IntToRoman(level));
        if (metrics.horizontalAdvance(numeral) > metrics.horizontalAdvance(widest))
            widest = numeral;
    }
    return widest;
}

} // namespace

TDlgHighScores::TDlgHighScores(const HighScoreTable& table, QWidget* parent)
    : QDialog(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      table_(table) {
    setObjectName("DlgHighScores");
    setWindowTitle(tr("High Scores"));
    setFont(DialogFont());
    QFont bold = DialogFont();
    bold.setBold(true);
    const QFontMetrics metrics(font());
    const QFontMetrics boldMetrics(bold);

    // The designed columns, each widened where the font in use needs more
    // room for its widest text; the columns after it move along.
    const QDateTime latestStamp(QDate(2088, 12, 28), QTime(22, 58));
    std::array<QLabel*, HighScoreCount> txtRank{};
    const Column columns[] = {
        {txtRank, "txtRank", nullptr, nullptr, 20, 16, Qt::AlignRight,
         QString("%1.").arg(QLocale().toString(HighScoreCount))},
        // A name lines up at the left whatever its script: an Arabic one
        // would go to the right by itself.
        {txtName_, "txtName", "lblName", QT_TR_NOOP("Name"), 44, 96,
         Qt::AlignLeft | Qt::AlignAbsolute,
         QString(HighScoreNameSize, QChar('W'))},
        {txtLevel_, "txtLevel", "lblLevel", QT_TR_NOOP("Level"), 152, 48, Qt::AlignLeft,
         WidestNumeral(metrics)},
        {txtScore_, "txtScore", "lblScore", QT_TR_NOOP("Score"), 212, 57, Qt::AlignRight,
         HighScoreScoreText(std::numeric_limits<std::int32_t>::max())},
        {txtStamp_, "txtStamp", "lblStamp", QT_TR_NOOP("Date/Time"), 276, 104, Qt::AlignLeft,
         HighScoreStampText(platform::DateTimeToDays(latestStamp))},
    };
    int shift = 0;
    for (const Column& column : columns) {
        int width = std::max(column.Width, metrics.horizontalAdvance(column.Widest) + 1);
        const QString heading = column.Heading ? tr(column.Heading) : QString();
        if (column.Heading)
            width = std::max(width, boldMetrics.horizontalAdvance(heading) + 1);
        const int left = column.Left + shift;
        shift += width - column.Width;
        if (column.Heading) {
            QLabel* label =
                AddLabel(column.HeadingName, QRect(left, 20, width, 13), column.Alignment);
            label->setFont(bold);
            label->setText(heading);
        }
        for (int row = 0; row < HighScoreCount; ++row)
            column.Labels[row] =
                AddLabel(RowName(column.RowName, row), RowBox(left, row, width), column.Alignment);
    }
    for (int row = 0; row < HighScoreCount; ++row)
        txtRank[row]->setText(QString("%1.").arg(QLocale().toString(row + 1)));
    setFixedSize(401 + shift, 253);
    MakeBevel(this, QRect(8, 8, 385 + shift, 201));

    OKBtn = new QPushButton(tr("OK"), this);
    OKBtn->setObjectName("OKBtn");
    OKBtn->setDefault(true);
    ShowButtonSign(*OKBtn, QStyle::SP_DialogOkButton);
    const int okWidth = FittedButtonWidth(*OKBtn, 75);
    OKBtn->setGeometry((width() - okWidth) / 2, 220, okWidth, 25);
    // Esc closes a dialog by itself; OK closes it too.
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);

    MirrorForRightToLeft(*this);
    CentreOnScreen(*this);
}

QLabel* TDlgHighScores::AddLabel(const QString& objectName, const QRect& geometry,
                                 Qt::Alignment alignment) {
    auto* label = new QLabel(this);
    label->setObjectName(objectName);
    // Plain text: a name is shown exactly as typed, "&" and "<" included.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setGeometry(geometry);
    return label;
}

void TDlgHighScores::showEvent(QShowEvent* event) {
    // Fills the rows only when the program shows the dialog, not when the window system brings it
    // back.
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void TDlgHighScores::FormShow() {
    for (int row = 0; row < HighScoreCount; ++row) {
        const HighScoreEntry& entry = table_[row];
        const bool listed = entry.Score >= 1;
        txtName_[row]->setText(listed ? HighScoreNameText(entry.Name()) : QString());
        txtLevel_[row]->setText(listed ? QString::fromStdString(IntToRoman(entry.Level))
                                       : QString());
        txtScore_[row]->setText(listed ? HighScoreScoreText(entry.Score) : QString());
        txtStamp_[row]->setText(listed ? HighScoreStampText(entry.Stamp) : QString());
    }
}

void ShowHighScores(const HighScoreTable& table, QWidget* parent) {
    TDlgHighScores dialog(table, parent);
    platform::RunModal(dialog);
}

} // namespace zandrel
