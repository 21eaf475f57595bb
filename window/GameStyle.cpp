#include "GameStyle.h"

#include "Pictures.h"

namespace zandrel {

QIcon GameStyle::standardIcon(StandardPixmap which, const QStyleOption* option,
                              const QWidget* widget) const {
    switch (which) {
    case SP_DialogOkButton:
    case SP_DialogYesButton: {
        static const QIcon accept = AcceptGlyph();
        return accept;
    }
    case SP_DialogNoButton:
    case SP_DialogCancelButton: {
        static const QIcon decline = DeclineGlyph();
        return decline;
    }
    default:
        return QProxyStyle::standardIcon(which, option, widget);
    }
}

} // namespace zandrel
