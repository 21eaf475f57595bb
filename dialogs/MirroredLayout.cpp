#include "dialogs/MirroredLayout.h"

#include <QFrame>
#include <QLabel>
#include <QLayout>

#include <algorithm>
#include <vector>

namespace zandrel {

namespace {

QRect Mirrored(const QRect& box, int parentWidth) {
    return {parentWidth - box.x() - box.width(), box.y(), box.width(), box.height()};
}

// A label's text at the mirrored side, whatever the direction of the text
// itself: a Latin name or a number in an Arabic window lines up with the
// Arabic texts of its column.
void MirrorAlignment(QLabel& label) {
    const Qt::Alignment alignment = label.alignment();
    Qt::Alignment side =
        alignment & (Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignJustify);
    if (side == Qt::AlignLeft)
        side = Qt::AlignRight;
    else if (side == Qt::AlignRight)
        side = Qt::AlignLeft;
    label.setAlignment((alignment & ~Qt::AlignHorizontal_Mask) | side | Qt::AlignAbsolute);
}

// A plain container the game fills by hand. Qt's controls (buttons, line
// edits, lists) place their own parts and are left to do so.
bool PlacedByHand(const QWidget& widget) {
    const QMetaObject* type = widget.metaObject();
    return widget.layout() == nullptr &&
           (type == &QWidget::staticMetaObject || type == &QFrame::staticMetaObject ||
            type == &QLabel::staticMetaObject || widget.isWindow());
}

void MirrorChildren(QWidget& parent, const std::vector<const QWidget*>& keepInside) {
    const int width = parent.width();
    for (QWidget* child : parent.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        child->setGeometry(Mirrored(child->geometry(), width));
        if (auto* label = qobject_cast<QLabel*>(child))
            MirrorAlignment(*label);
        const bool kept =
            std::find(keepInside.begin(), keepInside.end(), child) != keepInside.end();
        if (!kept && PlacedByHand(*child))
            MirrorChildren(*child, keepInside);
    }
}

} // namespace

void PlaceInParent(QWidget& child, const QRect& designed) {
    const QWidget& parent = *child.parentWidget();
    child.setGeometry(parent.layoutDirection() == Qt::RightToLeft
                          ? Mirrored(designed, parent.width())
                          : designed);
}

void MirrorForRightToLeft(QWidget& window, std::initializer_list<const QWidget*> keepInside) {
    if (window.layoutDirection() != Qt::RightToLeft || window.layout() != nullptr)
        return;
    MirrorChildren(window, std::vector<const QWidget*>(keepInside));
}

} // namespace zandrel
