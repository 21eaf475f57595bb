/*
 * Puts a text into a label and keeps the label's accessible name in step with it, so what is seen
 * and what is heard agree.
 */
#include "window/Readout.h"

#include <QAccessible>
#include <QLabel>

namespace zandrel {

void ShowReadout(QLabel* display, const QString& title, const QString& text, Announce announce) {
    display->setText(text);
    const QString name = text.isEmpty() ? title : title + QStringLiteral(": ") + text;
    // Setting the name announces it, even an unchanged one.
    if (display->accessibleName() != name) {
        display->setAccessibleName(name);
    } else if (announce == Announce::Always && QAccessible::isActive()) {
        // The name is already right here, so the event alone is sent to have it spoken again.
        QAccessibleEvent event(display, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace zandrel
