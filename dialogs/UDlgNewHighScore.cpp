#include "dialogs/UDlgNewHighScore.h"

#include "dialogs/DialogLook.h"
#include "dialogs/HighScoreTable.h"
#include "dialogs/TrimText.h"
#include "platform/Dialogs.h"
#include "platform/SystemBeep.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>

#include <algorithm>

namespace zandrel {

namespace {

// The high-score file keeps one byte per character: only Latin-1 can be typed.
class Latin1Validator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        const bool latin1 =
            std::all_of(input.cbegin(), input.cend(), [](QChar c) { return c.unicode() <= 0xFF; });
        return latin1 ? Acceptable : Invalid;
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
        tr("Congratulation!\r\n\r\nYou make a new high score in position #%1.").arg(rank)));
    const int messageWidth = 245 + grow;
    const int messageHeight =
        metrics.boundingRect(QRect(0, 0, messageWidth, 1000), Qt::TextWordWrap, Label1->text())
            .height();
    Label1->setGeometry(20, 20, messageWidth, std::max(39, messageHeight));

    edName = new QLineEdit(this);
    edName->setObjectName("edName");
    edName->setGeometry(144 + grow, 84, 121, 21);
    edName->setMaxLength(HighScoreNameSize);
    edName->setValidator(new Latin1Validator(edName));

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
