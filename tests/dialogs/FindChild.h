#pragma once
// Finds a dialog's control by the object name the game gives it.

#include <QString>
#include <QWidget>

#include <stdexcept>
#include <string>

namespace zandrel::test {

// The name is a plain string, not a QString made for the call: a reference
// returned from a call given a temporary object reads as a dangling one.
template <typename Control> Control& FindChild(QWidget& parent, const char* name) {
    auto* control = parent.findChild<Control*>(QString::fromUtf8(name));
    if (!control)
        throw std::logic_error(std::string("no control named ") + name);
    return *control;
}

} // namespace zandrel::test
