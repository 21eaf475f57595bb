#include "window/CellSpeech.h"

#include "rules/GameState.h"

#include <QCoreApplication>

namespace zandrel {

namespace {

QString ShownItem(int code, const KindNameTable& kinds) {
    if (code < 1 || code > MarkOffset + ItemKindCount)
        //: A cell without an item.
        return QCoreApplication::translate("CellSpeech", "empty");
    if (code > MarkOffset)
        //: %1 is an item's name; the item is about to vanish.
        return QCoreApplication::translate("CellSpeech", "%1, marked")
            .arg(kinds[static_cast<std::size_t>(code - MarkOffset - 1)]);
    if (code > HighlightOffset)
        //: %1 is an item's name; the player picked it for a swap.
        return QCoreApplication::translate("CellSpeech", "%1, selected")
            .arg(kinds[static_cast<std::size_t>(code - HighlightOffset - 1)]);
    return kinds[static_cast<std::size_t>(code - 1)];
}

} // namespace

QString SpokenCell(int row, int column, int code, const KindNameTable& kinds) {
    //: A cell as the screen reader speaks it: "Row 3, column 5: blue star".
    return QCoreApplication::translate("CellSpeech", "Row %1, column %2: %3")
        .arg(QString::number(row), QString::number(column), ShownItem(code, kinds));
}

} // namespace zandrel
