// A message box belongs to the game's window, so the window manager or the
// compositor keeps it with the game and above it: also when no window has the
// focus, as under a Wayland compositor that gave the game none yet.

#include "platform/Dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QtGlobal>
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
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(OwnerOfNextBox(), &window) << "the active window";
    // As a compositor may leave it: no window active. Qt keeps no other way
    // to say so than this deprecated call.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(nullptr);
    QT_WARNING_POP
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    EXPECT_EQ(OwnerOfNextBox(), &window) << "no window active";
}

} // namespace
} // namespace zandrel::test
