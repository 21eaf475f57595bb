/*
 * Builds and adjusts the widgets a dialog is made of. ShowButtonSign belongs before
 * FittedButtonWidth, which measures the caption and icon the button holds at that moment.
 */
#include "dialogs/DialogLook.h"

#include <QFontDatabase>
#include <QFrame>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QWidget>

#include <algorithm>

namespace zandrel {

QFont DialogFont() {
    QFont font(QFontDatabase::hasFamily("Tahoma") ? "Tahoma" : "DejaVu Sans");
    font.setPixelSize(11);
    return font;
}

QFrame* MakeBevel(QWidget* parent, const QRect& geometry) {
    auto* bevel = new QFrame(parent);
    bevel->setObjectName("Bevel1");
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel->setGeometry(geometry);
    // A new child is stacked on top, so without this the frame would cover controls created before
    // it.
    bevel->lower();
    return bevel;
}

void ShowButtonSign(QPushButton& button, QStyle::StandardPixmap sign) {
    const QStyle* style = button.style();
    if (style->styleHint(QStyle::SH_DialogButtonBox_ButtonsHaveIcons, nullptr, &button))
        button.setIcon(style->standardIcon(sign, nullptr, &button));
}

int FittedButtonWidth(const QPushButton& button, int designedWidth) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.rect = QRect(0, 0, designedWidth, button.height());
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    const int room =
        button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
    // The mnemonic flag keeps the ampersand that marks a shortcut out of the width.
    int needed =
        button.fontMetrics().boundingRect(QRect(), Qt::TextShowMnemonic, button.text()).width();
    if (!button.icon().isNull())
        needed += button.iconSize().width() + 4;
    // With a designed width of 75, a room of 65 and 80 needed, the result is 90; with 60 needed it
    // stays 75.
    return designedWidth + std::max(0, needed - room);
}

void CentreOnScreen(QWidget& window) {
    const QWidget* parent = window.parentWidget();
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The frame's corner is what move() places, so title bar and borders count in the centring.
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

} // namespace zandrel
