#include "dialogs/UDlgHighScores.h"

#include "platform/DateTime.h"
#include "dialogs/DialogLook.h"
#include "platform/Dialogs.h"
#include "rules/Roman.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QShowEvent>

namespace zandrel {

namespace {

QString RowName(const char* prefix, int row) {
    return QString("%1%2").arg(prefix).arg(row + 1, 2, 10, QChar('0'));
}

QRect RowBox(int left, int row, int width) {
    return QRect(left, 40 + 16 * row, width, 13);
}

} // namespace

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
           locale.toString(moment.time(), QLocale::ShortFormat);
}

TDlgHighScores::TDlgHighScores(const HighScoreTable& table, QWidget* parent)
    : QDialog(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      table_(table) {
    setObjectName("DlgHighScores");
    setWindowTitle("High Scores");
    setFont(DialogFont());
    setFixedSize(401, 253);

    MakeBevel(this, QRect(8, 8, 385, 201));
    QFont bold = DialogFont();
    bold.setBold(true);
    const auto heading = [&](const QString& text, const QRect& box, Qt::Alignment alignment) {
        QLabel* label = AddLabel(QString(), box, alignment);
        label->setFont(bold);
        label->setText(text);
    };
    heading("Name", QRect(44, 20, 96, 13), Qt::AlignLeft);
    heading("Level", QRect(152, 20, 48, 13), Qt::AlignLeft);
    heading("Score", QRect(212, 20, 57, 13), Qt::AlignRight);
    heading("Date/Time", QRect(276, 20, 104, 13), Qt::AlignLeft);

    for (int row = 0; row < HighScoreCount; ++row) {
        AddLabel(QString(), RowBox(20, row, 16), Qt::AlignRight)
            ->setText(QString("%1.").arg(row + 1));
        txtName_[row] = AddLabel(RowName("txtName", row), RowBox(44, row, 96), Qt::AlignLeft);
        txtLevel_[row] = AddLabel(RowName("txtLevel", row), RowBox(152, row, 48), Qt::AlignLeft);
        txtScore_[row] = AddLabel(RowName("txtScore", row), RowBox(212, row, 57), Qt::AlignRight);
        txtStamp_[row] = AddLabel(RowName("txtStamp", row), RowBox(276, row, 104), Qt::AlignLeft);
    }

    OKBtn = new QPushButton("OK", this);
    OKBtn->setObjectName("OKBtn");
    OKBtn->setGeometry(163, 220, 75, 25);
    OKBtn->setDefault(true);
    ShowButtonSign(*OKBtn, QStyle::SP_DialogOkButton);
    // Esc closes a dialog by itself; OK closes it too.
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);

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
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void TDlgHighScores::FormShow() {
    for (int row = 0; row < HighScoreCount; ++row) {
        const HighScoreEntry& entry = table_[row];
        const bool listed = entry.Score >= 1;
        txtName_[row]->setText(listed ? entry.Name() : QString());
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
