// What the rules ask of the window besides the board: notices, options,
// pauses and the event loop; and dragging the borderless window.

#include "platform/Dialogs.h"
#include "platform/EventLoop.h"
#include "window/Translated.h"
#include "window/UFormMain.h"
#include "platform/WindowSnap.h"
#include "platform/WindowSystem.h"

#include <QMouseEvent>
#include <QScreen>

namespace zandrel {

void TFormMain::ShowMessage(const GameText& text) {
    platform::ShowMessage(Translated(text));
}

bool TFormMain::IsOptionOn(Option option) const {
    switch (option) {
    case Option::Sound:
        return ActSound->isChecked();
    case Option::Music:
        return ActMusic->isChecked();
    case Option::Background:
        return ActBackground->isChecked();
    case Option::FastMovement:
        return ActFastMovement->isChecked();
    }
    return false;
}

void TFormMain::Pause(PauseLength length) {
    platform::Pause(Timer1.interval() / static_cast<int>(length));
}

void TFormMain::ProcessMessages() { platform::ProcessMessages(); }

// The window is dragged by its own surface: the margins around and between
// the panels. The panels answer for themselves. Under X11 the game moves the
// window and snaps it to the work area; a Wayland compositor moves it itself
// and snaps by its own rules.
void TFormMain::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && childAt(event->position().toPoint()) == nullptr) {
        event->accept();
        if (!platform::GamePlacesWindows()) {
            platform::StartSystemMove(this);
            return;
        }
        dragging_ = true;
        dragOffset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
        return;
    }
    QWidget::mousePressEvent(event);
}

void TFormMain::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    const QPoint wanted = event->globalPosition().toPoint() - dragOffset_;
    const QRect workArea = screen() != nullptr ? screen()->availableGeometry() : QRect();
    move(workArea.isValid()
             ? platform::SnapToWorkArea(QRect(wanted, frameGeometry().size()), workArea)
             : wanted);
    event->accept();
}

void TFormMain::mouseReleaseEvent(QMouseEvent* event) {
    dragging_ = false;
    QWidget::mouseReleaseEvent(event);
}

} // namespace zandrel
