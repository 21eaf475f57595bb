#pragma once
// Finds a dialog's control by the object name the game gives it.

#include <QString>
#include <QWidget>

#include <stdexcept>

namespace zandrel::test {

template <typename Control> Control& FindChild(QWidget& parent, const QString& name) {
    auto* control = parent.findChild<Control*>(name);
    if (!control)
        throw std::logic_error("no control named " + name.toStdString());
    return *control;
}

} // namespace zandrel::test
