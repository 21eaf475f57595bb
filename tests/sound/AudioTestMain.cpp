// The sound tests need the application object: the beep goes through it and
// the music's end arrives as a queued call on its event loop.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // No window is shown; the test list is also read where no display is.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
