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
};

} // namespace zandrel
