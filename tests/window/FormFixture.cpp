/*
 * Builds and takes down the window that the form tests play in, and drives it by the same actions
 * and clicks as a player. SetUp runs in a fixed order: scripted answers, extra resources, window,
 * then quick timer. WaitFor lets a test wait for timed behaviour without a fixed delay.
 */
#include "tests/window/FormFixture.h"

#include <QElapsedTimer>
#include <QTest>

namespace zandrel::test {

bool WaitFor(const std::function<bool()>& condition, int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    // The condition is tested before the clock, so one that already holds succeeds at once. The
    // short wait below processes events, without which timers wouldn't fire and the condition
    // might never change.
    while (!condition()) {
        if (clock.elapsed() > milliseconds)
            return false;
        QTest::qWait(5);
    }
    return true;
}

GameFiles TestFiles(const FaceFixture& faces, const QTemporaryDir& folder) {
    return {faces.ExecutableFolder(), folder.path() + "/Zandrel.zsc", folder.path() + "/Kestrum.ini"};
}

void FormTest::SetUp() {
    // The script must exist before the window, so that any question it asks finds an answer
    // instead of blocking the test.
    script_ = std::make_unique<platform::ScriptedAnswers>();
    PrepareResources();
    form_ = MakeForm(TestFiles(faces_, files_));
    form_->ActSound->setChecked(false);
    form_->ActMusic->setChecked(false);
    form_->show();
    form_->FormShow();
    form_->Timer1.setInterval(4);
}

void FormTest::TearDown() {
    // The window goes first, while the script that answers its questions still exists.
    form_.reset();
    script_.reset();
}

void FormTest::StartGame() {
    form_->ActStart->trigger();
}

void FormTest::Click(int row, int column) {
    CellImage* cell = form_->FindCellImage(row, column);
    QTest::mouseClick(cell, Qt::LeftButton);
}

} // namespace zandrel::test
