#include "window/Translated.h"

#include <QCoreApplication>

namespace zandrel {

QString Translated(const GameText& text) {
    // The count picks the plural form and fills %n; the arguments go in
    // afterwards in one pass, so each language orders them as it needs.
    const QString format =
        QCoreApplication::translate(text.Context, text.Source, nullptr, text.Count.value_or(-1));
    return QString::fromStdString(FillPlaceholders(format.toStdString(), text.Args, text.Count));
}

} // namespace zandrel
