#include "EventLoop.h"

#include <QApplication>
#include <QCoreApplication>
#include <QWidget>

#include <chrono>
#include <thread>

namespace zandrel::platform {

void ProcessMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void Pause(int milliseconds) {
    // Paint what is pending without handling any input.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            window->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                    QEventLoop::ExcludeSocketNotifiers);
    if (milliseconds > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void Beep() { QApplication::beep(); }

} // namespace zandrel::platform
