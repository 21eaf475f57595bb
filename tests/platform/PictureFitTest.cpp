/*
 * Checks that FitCentred scales a picture up or down until it just fits the frame, keeps its
 * proportions and centres it.
 */
#include "platform/PictureFit.h"

#include <gtest/gtest.h>

namespace zandrel::platform {
namespace {

struct FitCase {
    QSize picture;
    QSize frame;
    QRect expected;
};

// GoogleTest finds this by the namespace of FitCase, so both must stay in the same one.
void PrintTo(const FitCase& test, std::ostream* out) {
    *out << test.picture.width() << "x" << test.picture.height() << " in " << test.frame.width()
         << "x" << test.frame.height();
}

class FitCentredOf : public testing::TestWithParam<FitCase> {};

TEST_P(FitCentredOf, KeepsTheProportionsAndCentres) {
    EXPECT_EQ(FitCentred(GetParam().picture, GetParam().frame), GetParam().expected);
}

// For 640x480 the width decides: 328 * 480 / 640 = 246 high, and (328 - 246) / 2 = 41 from the
// top.
INSTANTIATE_TEST_SUITE_P(
    Pictures, FitCentredOf,
    testing::Values(FitCase{{640, 480}, {328, 328}, {0, 41, 328, 246}},  // wide
                    FitCase{{100, 200}, {328, 328}, {82, 0, 164, 328}},  // tall, scaled up
                    FitCase{{10, 10}, {328, 328}, {0, 0, 328, 328}},     // small, scaled up
                    FitCase{{1000, 1000}, {328, 328}, {0, 0, 328, 328}}, // large
                    FitCase{{0, 0}, {328, 328}, {}}));                   // no picture

} // namespace
} // namespace zandrel::platform
