#include "dialogs/UDlgNewHighScore.h"

#include "dialogs/DialogLook.h"
#include "dialogs/MirroredLayout.h"
#include "dialogs/HighScoreName.h"
#include "dialogs/HighScoreTable.h"
#include "dialogs/TrimText.h"
#include "platform/Dialogs.h"
#include "platform/SystemBeep.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTextBoundaryFinder>
#include <QValidator>

#include <algorithm>

namespace zandrel {

namespace {

bool Printable(char32_t c) {
    const QChar::Category category = QChar::category(c);
    return category != QChar::Other_Control && category != QChar::Other_Surrogate &&
           category != QChar::Other_NotAssigned;
}

// Takes out what cannot be printed (a pasted tab or line break), keeping the
// cursor where it was among the rest.
void RemoveUnprintable(QString& input, int& cursor) {
    for (qsizetype i = 0; i < input.size();) {
        const qsizetype length = input[i].isHighSurrogate() && i + 1 < input.size() ? 2 : 1;
        const char32_t c = length == 2 ? QChar::surrogateToUcs4(input[i], input[i + 1])
                                       : char32_t{input[i].unicode()};
        if (Printable(c)) {
            i += length;
            continue;
        }
        input.remove(i, length);
        if (cursor > i)
            cursor -= static_cast<int>(std::min<qsizetype>(length, cursor - i));
    }
}

// Any printable text, as long as the high-score file keeps it: 16 bytes of
// UTF-8. What goes beyond is cut from the text just typed or pasted (it ends
// at the cursor), a whole character at a time, so the box shows what will
// be kept and a full box takes no more.
class NameValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& cursor) const override {
        RemoveUnprintable(input, cursor);
        while (input.toUtf8().size() > HighScoreNameSize && cursor > 0) {
            QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, input);
            graphemes.setPosition(cursor);
            const qsizetype start = graphemes.toPreviousBoundary();
            input.remove(start, cursor - start);
            cursor = static_cast<int>(start);
        }
        input = NameFittingBytes(input, HighScoreNameSize);
        cursor = std::min(cursor, static_cast<int>(input.size()));
        return Acceptable;
    }
};

} // namespace

TDlgNewHighScore::TDlgNewHighScore(int rank, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName("DlgNewHighScore");
    setWindowTitle(tr("New High Score"));
    setFont(DialogFont());
    // The designed layout, wider by what the prompt needs beyond its room
    // before the name box in the font in use; the message gets the width
    // up to the frame and the height of all its lines.
    const QString prompt = tr("Please enter your &name:");
    const QFontMetrics metrics(font());
    const int promptWidth = metrics.boundingRect(QRect(), Qt::TextShowMnemonic, prompt).width() + 1;
    const int grow = std::max(0, 20 + promptWidth + 6 - 144);
    setFixedSize(285 + grow, 161);

    MakeBevel(this, QRect(8, 8, 269 + grow, 109));

    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setTextFormat(Qt::PlainText);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setText(platform::DisplayText(
        tr("Congratulation!\r\n\r\nYou make a new high score in position #%1.")
            .arg(QLocale().toString(rank))));
    const int messageWidth = 245 + grow;
    const int messageHeight =
        metrics.boundingRect(QRect(0, 0, messageWidth, 1000), Qt::TextWordWrap, Label1->text())
            .height();
    Label1->setGeometry(20, 20, messageWidth, std::max(39, messageHeight));

    edName = new QLineEdit(this);
    edName->setObjectName("edName");
    edName->setGeometry(144 + grow, 84, 121, 21);
    edName->setValidator(new NameValidator(edName));

    Label2 = new QLabel(prompt, this);
    Label2->setObjectName("Label2");
    Label2->setGeometry(20, 88, promptWidth, metrics.height());
    Label2->setBuddy(edName);

    BtnOK = new QPushButton(tr("OK"), this);
    BtnOK->setObjectName("BtnOK");
    BtnOK->setDefault(true);
    ShowButtonSign(*BtnOK, QStyle::SP_DialogOkButton);
    connect(BtnOK, &QPushButton::clicked, this, &QDialog::accept);

    BtnCancel = new QPushButton(tr("Cancel"), this);
    BtnCancel->setObjectName("BtnCancel");
    ShowButtonSign(*BtnCancel, QStyle::SP_DialogCancelButton);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);

    // Both buttons end at the frame's right edge, as designed; a caption
    // longer than the designed 75 pixels allow widens its button leftwards.
    const int cancelWidth = FittedButtonWidth(*BtnCancel, 75);
    const int okWidth = FittedButtonWidth(*BtnOK, 75);
    BtnCancel->setGeometry(277 + grow - cancelWidth, 128, cancelWidth, 25);
    BtnOK->setGeometry(277 + grow - cancelWidth - 5 - okWidth, 128, okWidth, 25);

    setTabOrder(edName, BtnOK);
    setTabOrder(BtnOK, BtnCancel);
    edName->setFocus();
    MirrorForRightToLeft(*this);
    CentreOnScreen(*this);
}

QString TDlgNewHighScore::Name() const {
    return edName->text();
}

void TDlgNewHighScore::done(int result) {
    if (result == Accepted) {
        edName->setText(TrimBlanksAndControls(edName->text()));
        if (edName->text().isEmpty()) {
            edName->setFocus();
            platform::SystemBeep();
            return;
        }
    } else {
        edName->clear();
    }
    QDialog::done(result);
}

QString AskHighScoreName(int rank, QWidget* parent) {
    TDlgNewHighScore dialog(rank, parent);
    platform::RunModal(dialog);
    return dialog.Name();
}

} // namespace zandrel
