#include "platform/WindowPlacement.h"

#include <gtest/gtest.h>

namespace zandrel::test {
namespace {

using platform::ScreenArea;

TEST(WindowPlacementTest, AWindowOffEveryScreenComesBackWholeOntoTheNearest) {
    // A 1280 by 1024 screen with a 30-pixel panel at its top, and a 1920 by
    // 1080 screen to its right.
    const std::vector<ScreenArea> two = {
        {{0, 0, 1280, 1024}, {0, 30, 1280, 994}},
        {{1280, 0, 1920, 1080}, {1280, 0, 1920, 1080}},
    };
    // The odd size shows in the results: saved at x 1000 the window ends at 1501, past the border
    // at 1280, so it moves to 1280 - 501 = 779.
    const QSize window(501, 446);
    const struct {
        const char* Name;
        QPoint Saved;
        QPoint Placed;
    } cases[] = {
        {"fits: kept exactly", {191, 105}, {191, 105}},
        {"fits under the panel: kept exactly", {0, 0}, {0, 0}},
        {"fits on the second screen: kept", {2500, 600}, {2500, 600}},
        {"far right and up", {5000, -3000}, {3200 - 501, 0}},
        {"far left: the first screen", {-4000, 200}, {0, 200}},
        {"below the first screen", {100, 1500}, {100, 1024 - 446}},
        {"partly off the bottom right", {3000, 700}, {3200 - 501, 1080 - 446}},
        {"across both screens", {1000, 100}, {1280 - 501, 100}},
        {"above the first screen's panel", {50, -200}, {50, 30}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::PlaceOnScreens({c.Saved, window}, two), c.Placed) << c.Name;
}

// A window larger than the work area keeps its caption bar on the screen: its
// top at the work area's top, and its right end, where the close button is,
// inside the work area when it is wider too.
TEST(WindowPlacementTest, ALargerWindowKeepsItsCaptionAndCloseButtonOnTheScreen) {
    const QRect workArea(0, 27, 640, 373); // 1280 by 800 at a scale of 2, a panel at the top
    const std::vector<ScreenArea> screen = {{{0, 0, 640, 400}, workArea}};
    const struct {
        const char* Name;
        QSize Window;
        QPoint Saved;
        QPoint Placed;
    } cases[] = {
        {"taller: its top under the panel", {501, 446}, {191, 105}, {139, 27}},
        {"taller, saved above the screen", {501, 446}, {100, -500}, {100, 27}},
        {"wider and taller: its right end on the screen", {800, 446}, {300, 300}, {640 - 800, 27}},
        {"wider, saved far left", {800, 300}, {-2000, 50}, {640 - 800, 50}},
    };
    for (const auto& c : cases) {
        const QPoint placed = platform::PlaceOnScreens({c.Saved, c.Window}, screen);
        EXPECT_EQ(placed, c.Placed) << c.Name;
        const QRect frame(placed, c.Window);
        const QPoint closeButton(frame.right() - 10, frame.top() + 10);
        EXPECT_TRUE(workArea.contains(closeButton)) << c.Name;
    }
}

TEST(WindowPlacementTest, NoScreensChangeNothing) {
    EXPECT_EQ(platform::PlaceOnScreens({900, 900, 501, 446}, {}), QPoint(900, 900));
}

} // namespace
} // namespace zandrel::test
