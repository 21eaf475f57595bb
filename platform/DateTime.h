#pragma once
// Dates and times as the high-score file keeps them: a double of days since
// 30 December 1899, local time. The whole part is the day (negative before
// that date), the fraction's size is the time of day: -1.25 is 29 December
// 1899, 06:00.

#include <QDateTime>

namespace zandrel::platform {

double DateTimeToDays(const QDateTime& moment);
// An invalid QDateTime for values that are not a date (NaN, infinite, or
// outside the years 1 to 9999).
QDateTime DaysToDateTime(double days);
// The current local date and time in days.
double NowInDays();

} // namespace zandrel::platform
