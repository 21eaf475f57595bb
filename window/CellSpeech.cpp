#include "window/CellSpeech.h"

#include "rules/GameState.h"

namespace zandrel {

namespace {

QString ShownItem(int code, const KindNameTable& kinds) {
    if (code < 1 || code > MarkOffset + ItemKindCount)
        return QStringLiteral("empty");
    if (code > MarkOffset)
        return kinds[static_cast<std::size_t>(code - MarkOffset - 1)] + QStringLiteral(", marked");
    if (code > HighlightOffset)
        return kinds[static_cast<std::size_t>(code - HighlightOffset - 1)] +
               QStringLiteral(", selected");
    return kinds[static_cast<std::size_t>(code - 1)];
}

} // namespace

QString SpokenCell(int row, int column, int code, const KindNameTable& kinds) {
    return QStringLiteral("Row %1, column %2: ").arg(row).arg(column) + ShownItem(code, kinds);
}

} // namespace zandrel
