#pragma once
// The desktop's widget style, with the game's own glyphs on the dialog
// buttons and signs in the message boxes: drawn like the tool bar's pictures,
// and without the image plugins the style's stock pictures load the first
// time a dialog opens.

#include <QProxyStyle>

namespace zandrel {

class GameStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override;
    // Dialog buttons carry their tick and cross whatever the desktop's theme says.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
};

} // namespace zandrel
