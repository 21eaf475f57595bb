/*
 * Checks that a day count converts to a date and time and back, and that a count which is no date
 * gives an invalid QDateTime.
 */
#include "platform/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zandrel::test {
namespace {

using platform::DateTimeToDays;
using platform::DaysToDateTime;

TEST(DateTimeTest, DaysSinceTheLastDaysOf1899BothWays) {
    // The fraction counts forward from midnight even below zero: -1.25 is one day back, 29
    // December, plus a quarter of a day, so 06:00.
    const struct {
        double Days;
        QDateTime Moment;
    } cases[] = {
        {0.0, QDateTime(QDate(1899, 12, 30), QTime(0, 0))},
        {1.5, QDateTime(QDate(1899, 12, 31), QTime(12, 0))},
        {2.75, QDateTime(QDate(1900, 1, 1), QTime(18, 0))},
        {45000.25, QDateTime(QDate(2023, 3, 15), QTime(6, 0))},
        {-1.25, QDateTime(QDate(1899, 12, 29), QTime(6, 0))},
        {-700.5, QDateTime(QDate(1898, 1, 29), QTime(12, 0))},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DaysToDateTime(c.Days), c.Moment) << c.Days;
        EXPECT_DOUBLE_EQ(DateTimeToDays(c.Moment), c.Days) << c.Days;
    }
}

TEST(DateTimeTest, KeepsMillisecondsAndRoundsUpToTheNextMidnight) {
    const QDateTime moment(QDate(2024, 2, 29), QTime(23, 59, 59, 999));
    EXPECT_EQ(DaysToDateTime(DateTimeToDays(moment)), moment);
    // The missing 1e-10 of a day is about 0.009 ms, so rounding to milliseconds has to carry into
    // the next date.
    EXPECT_EQ(DaysToDateTime(45000.9999999999), QDateTime(QDate(2023, 3, 16), QTime(0, 0)));
}

TEST(DateTimeTest, AValueThatIsNoDateGivesNone) {
    for (const double days : {std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::infinity(), 1e300, -1e300})
        EXPECT_FALSE(DaysToDateTime(days).isValid()) << days;
}

} // namespace
} // namespace zandrel::test
