// A message box belongs to the game's window, so the window manager or the
// compositor keeps it with the game and above it: also when no window has the
// focus, as under a Wayland compositor that gave the game none yet.

#include "platform/Dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace zandrel::test {
namespace {

// The window the next message box is shown for, and the box closed again.
QWidget* OwnerOfNextBox() {
    QWidget* owner = nullptr;
    QTimer::singleShot(0, [&owner] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        owner = box->parentWidget();
        box->close();
    });
    platform::ShowMessage(QStringLiteral("Level II"));
    return owner;
}

TEST(MessageBoxOwner, IsTheGameWindowWhetherOrNotItHasTheFocus) {
    QWidget window;
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window.show();
    QApplication::setActiveWindow(&window);
    EXPECT_EQ(OwnerOfNextBox(), &window) << "the active window";
    QApplication::setActiveWindow(nullptr);
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    EXPECT_EQ(OwnerOfNextBox(), &window) << "no window active";
}

} // namespace
} // namespace zandrel::test
