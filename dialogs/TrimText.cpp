/*
 * Trims both ends by moving two indexes inward, keeping blanks between words; text of blanks alone
 * ends with the indexes equal and gives an empty string.
 */
#include "dialogs/TrimText.h"

namespace zandrel {

namespace {
bool IsBlankOrControl(QChar c) {
    return c.unicode() <= 0x20 || c.isSpace() || c.category() == QChar::Other_Control;
}
} // namespace

QString TrimBlanksAndControls(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && IsBlankOrControl(text[first]))
        ++first;
    while (last > first && IsBlankOrControl(text[last - 1]))
        --last;
    return text.mid(first, last - first);
}

} // namespace zandrel
