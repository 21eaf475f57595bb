#include "platform/EventLoop.h"

#include <QApplication>
#include <QCoreApplication>

#include <chrono>
#include <thread>

namespace zandrel::platform {

void ProcessMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void Pause(int milliseconds) {
    // Paint what is pending (only the parts that changed) without handling
    // any input, so the screen is current during the pause.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                    QEventLoop::ExcludeSocketNotifiers);
    if (milliseconds > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void Beep() { QApplication::beep(); }

} // namespace zandrel::platform
