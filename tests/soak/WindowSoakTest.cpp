// The real window on the offscreen platform, over the game's own resource
// folder with sound, music and backgrounds on and a timer speed of 1 ms,
// played by the look-ahead bot through clicks on the cell images for twenty
// levels. Memory must not grow from level to level.

#include "tests/rules/LookAheadBot.h"
#include "platform/ScriptedAnswers.h"
#include "window/UFormMain.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <unistd.h>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define ZANDREL_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZANDREL_UNDER_ASAN 1
#endif
#endif

namespace zandrel::test {
namespace {

long ResidentKiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

constexpr int SoakLevels = 20;
constexpr int WarmUpLevels = 5; // sounds decoded once, fonts and caches filled
constexpr long AllowedGrowthKiB = 6 * 1024;

TEST(WindowSoak, TwentyLevelsByClicksWithoutGrowingMemory) {
    platform::ScriptedAnswers script; // level reports and hints are notices
    QTemporaryDir files;
    QFile settings(files.filePath("Kestrum.ini"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[Zandrel Options]\nNormalSpeed=1\nSound=1\nMusic=1\nBackground=1\n");
    settings.close();
    TFormMain form({QCoreApplication::applicationDirPath() + "/", files.filePath("Zandrel.zsc"),
                    files.filePath("Kestrum.ini")});
    form.show();
    form.FormShow();
    ASSERT_EQ(form.Timer1.interval(), 1);
    ASSERT_TRUE(form.ActMusic->isChecked());

    form.ActStart->trigger();
    const LookAheadBot bot(2);
    Game& game = form.LiveGame();
    std::vector<long> residentPerLevel{ResidentKiB()};
    int turns = 0;
    while (game.Playing() && game.State().Level <= SoakLevels) {
        const std::uint16_t level = game.State().Level;
        if (turns % 9 == 4)
            form.ActHint->trigger();
        const Move move = bot.Choose(game);
        const TPoint target = move.Target();
        QTest::mouseClick(form.FindCellImage(move.Row, move.Column), Qt::LeftButton);
        QTest::mouseClick(form.FindCellImage(target.Y, target.X), Qt::LeftButton);
        ASSERT_EQ(game.SelCount(), 0) << "the bot's move was refused on level " << level;
        if (turns % 6 == 1 && form.ActUndo->isEnabled()) {
            form.ActUndo->trigger();
            QTest::mouseClick(form.FindCellImage(move.Row, move.Column), Qt::LeftButton);
            QTest::mouseClick(form.FindCellImage(target.Y, target.X), Qt::LeftButton);
        }
        if (game.State().Level != level)
            residentPerLevel.push_back(ResidentKiB());
        ++turns;
    }
    ASSERT_GT(game.State().Level, SoakLevels) << "the game ended on level " << game.State().Level;

    std::cout << "window soak: " << turns << " turns; resident KiB per level:";
    for (long kib : residentPerLevel)
        std::cout << ' ' << kib;
    std::cout << '\n';
#ifdef ZANDREL_UNDER_ASAN
    // AddressSanitizer keeps freed memory in quarantine, so the resident size
    // says nothing here; LeakSanitizer checks what is lost instead.
    GTEST_SKIP() << "resident size not meaningful under AddressSanitizer";
#else
    const long settled = residentPerLevel[WarmUpLevels];
    for (std::size_t level = WarmUpLevels; level < residentPerLevel.size(); ++level)
        EXPECT_LT(residentPerLevel[level] - settled, AllowedGrowthKiB)
            << "memory grew by level " << level + 1;
#endif
}

} // namespace
} // namespace zandrel::test
