/*
 * Answers a request for a standard picture from a fixed table first and passes other pictures on
 * to the base style. The table is built on the first request and shared by all GameStyle objects
 * from then on. The style hint override makes dialog button boxes show icons at all, so the
 * table's button glyphs get used.
 */
#include "window/GameStyle.h"

#include "window/Pictures.h"

#include <map>

namespace zandrel {

namespace {

// Drawn once, when the first dialog asks for one of them.
const std::map<QStyle::StandardPixmap, QIcon>& OwnPictures() {
    static const std::map<QStyle::StandardPixmap, QIcon> pictures = [] {
        // One icon serves both accepting buttons and another both declining ones; the copies share
        // their picture data.
        const QIcon accept = AcceptGlyph();
        const QIcon decline = DeclineGlyph();
        return std::map<QStyle::StandardPixmap, QIcon>{
            {QStyle::SP_DialogOkButton, accept},
            {QStyle::SP_DialogYesButton, accept},
            {QStyle::SP_DialogNoButton, decline},
            {QStyle::SP_DialogCancelButton, decline},
            {QStyle::SP_MessageBoxInformation, InformationSign()},
            {QStyle::SP_MessageBoxQuestion, QuestionSign()},
            {QStyle::SP_MessageBoxWarning, WarningSign()},
            {QStyle::SP_MessageBoxCritical, CriticalSign()},
        };
    }();
    return pictures;
}

} // namespace

QIcon GameStyle::standardIcon(StandardPixmap which, const QStyleOption* option,
                              const QWidget* widget) const {
    const auto& own = OwnPictures();
    if (const auto found = own.find(which); found != own.end())
        return found->second;
    // Pictures missing from the table, such as the Save button's, still come from the base style.
    return QProxyStyle::standardIcon(which, option, widget);
}

int GameStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* returnData) const {
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
        return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

} // namespace zandrel
