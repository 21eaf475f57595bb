#include "FormFixture.h"

#include <QSignalSpy>
#include <QTest>

namespace zandrel::test {

void FormTest::SetUp() {
    script_ = std::make_unique<platform::ScriptedAnswers>();
    form_ = std::make_unique<CountingForm>(faces_.Folder());
    form_->ActSound->setChecked(false);
    form_->ActMusic->setChecked(false);
    form_->show();
    form_->FormShow();
    form_->Timer1.setInterval(4);
}

void FormTest::TearDown() {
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
