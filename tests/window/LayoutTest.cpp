/*
 * Compares the main window with fixed expectations: where its controls stand, what they say, which
 * actions the tool bar carries and when each action is enabled. Most tests read form_, the window
 * the FormTest fixture supplies, while one builds a TFormMain of its own and does not show it,
 * because showing changes the enabling. Controls are found by object name and type, so renaming
 * one in the window fails a test here. Each looked-up control is asserted to exist before it is
 * read.
 */
#include "tests/window/FormFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QToolButton>

namespace zandrel::test {
namespace {

using LayoutTest = FormTest;

TEST_F(LayoutTest, ControlsStandWhereTheWindowPlacesThem) {
    struct Placement {
        const char* name;
        QRect geometry; // relative to the control's parent
    };
    // The right-hand panels form a column with 9 pixels between them: PnlLevel ends at 68 + 47 =
    // 115 and PnlScore starts at 124. The last one ends at 322 + 113 = 435, level with PnlScreen
    // at 99 + 336. Of the 64 cells the four corners stand for the grid: (293 - 13) / 7 gives a
    // step of 40 for cells 30 wide. The first digit of a cell's name is its row, the second its
    // column.
    const std::vector<Placement> placements = {
        {"PnlCaption", {10, 10, 481, 49}},       {"Image2", {8, 8, 32, 32}},
        {"BtnMinimize", {447, 3, 15, 14}},       {"BtnClose", {463, 3, 15, 14}},
        {"txtStatus", {10, 68, 336, 22}},        {"PnlScreen", {10, 99, 336, 336}},
        {"ImgGame", {4, 4, 328, 328}},           {"PnlLevel", {358, 68, 133, 47}},
        {"PnlScore", {358, 124, 133, 47}},       {"PnlProgress", {358, 180, 133, 47}},
        {"PnlGame", {358, 236, 133, 77}},        {"PnlOptions", {358, 322, 133, 113}},
        {"PnlLevelTitle", {1, 1, 131, 22}},      {"PnlOptionsTitle", {1, 1, 131, 22}},
        {"txtLevel", {1, 23, 131, 23}},          {"txtScore", {1, 23, 131, 23}},
        {"Gauge1", {4, 28, 123, 13}},            {"ActionToolBar2", {1, 23, 131, 52}},
        {"GameItem11", {13, 13, 30, 30}},        {"GameItem18", {293, 13, 30, 30}},
        {"GameItem81", {13, 293, 30, 30}},       {"GameItem88", {293, 293, 30, 30}},
    };
    EXPECT_EQ(form_->size(), QSize(501, 446));
    EXPECT_TRUE(form_->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(form_->pos(), QPoint(191, 105));
    for (const auto& placement : placements) {
        // A name that is missing ends the test at the assertion, since the next line would read
        // through a null pointer.
        const auto* control = form_->findChild<QWidget*>(placement.name);
        ASSERT_NE(control, nullptr) << placement.name;
        EXPECT_EQ(control->geometry(), placement.geometry) << placement.name;
    }
    // The boxes stand 20 pixels apart. Their width is not compared, only position and height.
    const std::vector<std::pair<const char*, int>> checkBoxes = {
        {"cbFastMovement", 28}, {"cbBackground", 48}, {"cbSound", 68}, {"CheckBox1", 88}};
    for (const auto& [name, top] : checkBoxes) {
        const auto* box = form_->findChild<QCheckBox*>(name);
        ASSERT_NE(box, nullptr) << name;
        EXPECT_EQ(box->pos(), QPoint(8, top)) << name;
        EXPECT_EQ(box->height(), 17) << name;
    }
}

TEST_F(LayoutTest, TitlesAndCaption) {
    const std::vector<std::pair<const char*, const char*>> texts = {
        {"Label1", "Zandrel 2.0"},    {"PnlLevelTitle", "Level"}, {"PnlScoreTitle", "Score"},
        {"PnlProgressTitle", "Progress"}, {"PnlGameTitle", "Game"}, {"PnlOptionsTitle", "Options"},
    };
    for (const auto& [name, text] : texts) {
        const auto* label = form_->findChild<QLabel*>(name);
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->text(), QString(text)) << name;
    }
    EXPECT_EQ(form_->windowTitle(), "Zandrel 2.0");
    EXPECT_EQ(form_->Gauge()->maximum(), 20);
}

TEST_F(LayoutTest, ToolBarHoldsTheTenActionsInOrder) {
    // The buttons come back in the order of the tool bar's children, which is what ties index i to
    // the i-th expected action.
    const auto buttons =
        form_->findChild<QWidget*>("ActionToolBar2")->findChildren<QToolButton*>();
    const std::vector<QAction*> expected = {
        form_->ActStart, form_->ActSuicide, form_->ActHighScores, form_->ActLoad,
        form_->ActSaveAs, form_->ActUndo,   form_->ActHint,       form_->ActFace,
        form_->ActAbout, form_->ActExit};
    // The equal size keeps the index below in range, and also proves that the option actions, such
    // as ActSound, have no button here.
    ASSERT_EQ(buttons.size(), static_cast<qsizetype>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(buttons[static_cast<qsizetype>(i)]->defaultAction(), expected[i]) << i;
        EXPECT_FALSE(expected[i]->icon().isNull()) << i;
        EXPECT_EQ(buttons[static_cast<qsizetype>(i)]->toolButtonStyle(), Qt::ToolButtonIconOnly);
    }
    EXPECT_EQ(form_->ActExit->toolTip(), "Exit");
}

TEST_F(LayoutTest, ActionsCaptionsShortcutsAndOptions) {
    struct ActionCase {
        QAction* action;
        const char* caption;
        QKeySequence shortcut;
    };
    // An empty shortcut expects that the action has none. The captions keep their ampersands,
    // because text() returns the mnemonic mark too.
    const std::vector<ActionCase> cases = {
        {form_->ActStart, "S&tart", QKeySequence(Qt::Key_F2)},
        {form_->ActSuicide, "Suicide", QKeySequence(Qt::Key_F3)},
        {form_->ActLoad, "L&oad...", QKeySequence(Qt::CTRL | Qt::Key_L)},
        {form_->ActSaveAs, "&Save...", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {form_->ActHint, "&Hint", QKeySequence(Qt::CTRL | Qt::Key_F1)},
        {form_->ActHighScores, "High Scores", QKeySequence(Qt::Key_F4)},
        {form_->ActUndo, "&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {form_->ActSound, "&Sound", {}},
        {form_->ActFastMovement, "F&ast Movement", {}},
        {form_->ActBackground, "&Background", {}},
        {form_->ActMusic, "&Music", {}},
        {form_->ActExit, "E&xit", {}},
        {form_->ActAbout, "&About", {}},
        {form_->ActFace, "Face", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.action->text(), QString(c.caption));
        EXPECT_EQ(c.action->shortcut(), c.shortcut) << c.caption;
    }
    for (QAction* option :
         {form_->ActSound, form_->ActFastMovement, form_->ActBackground, form_->ActMusic})
        EXPECT_TRUE(option->isCheckable());
    EXPECT_TRUE(form_->ActBackground->isChecked());
    EXPECT_FALSE(form_->ActFastMovement->isChecked());
}

TEST(LayoutBeforeShow, DesignedEnablingUntilTheWindowIsShown) {
    // The face files and the folder are declared before the form, so they are destroyed after it
    // and its files outlast it.
    FaceFixture faces;
    QTemporaryDir folder;
    TFormMain form(TestFiles(faces, folder));
    // Several values are the reverse of those once the window is shown: Start is disabled here and
    // enabled later, Undo and Suicide the other way round.
    const std::vector<std::pair<QAction*, bool>> designed = {
        {form.ActStart, false},      {form.ActSuicide, true},  {form.ActLoad, false},
        {form.ActSaveAs, false},     {form.ActHint, false},    {form.ActSound, false},
        {form.ActFastMovement, false}, {form.ActHighScores, false}, {form.ActExit, false},
        {form.ActAbout, false},      {form.ActUndo, true},     {form.ActFace, true},
        {form.ActBackground, true},  {form.ActMusic, true},
    };
    for (const auto& [action, enabled] : designed)
        EXPECT_EQ(action->isEnabled(), enabled) << action->text().toStdString();
    // A Tag of -1 means nothing has been drawn in the cell yet, unlike 0, which a drawn empty cell
    // carries.
    for (int row = 1; row <= 8; ++row)
        for (int column = 1; column <= 8; ++column)
            EXPECT_EQ(form.FindCellImage(row, column)->Tag(), -1);
    EXPECT_FALSE(form.BoardPanel()->isEnabled());
}

TEST_F(LayoutTest, EnablingAfterShowWithNoGame) {
    for (QAction* action : {form_->ActStart, form_->ActBackground, form_->ActSound,
                            form_->ActFastMovement, form_->ActHighScores, form_->ActLoad,
                            form_->ActExit, form_->ActAbout, form_->ActFace})
        EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
    // These four need a running game, so they stay disabled until one starts.
    for (QAction* action : {form_->ActSaveAs, form_->ActUndo, form_->ActHint, form_->ActSuicide})
        EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
}

} // namespace
} // namespace zandrel::test
