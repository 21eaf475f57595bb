#include "platform/DateTime.h"

#include <cmath>

namespace zandrel::platform {

namespace {

constexpr double MillisecondsPerDay = 86400000.0;
// 1 January of the year 1 and 31 December 9999, in days.
constexpr double FirstDay = -693593.0;
constexpr double LastDay = 2958466.0;

QDate DayZero() {
    return QDate(1899, 12, 30);
}

} // namespace

double DateTimeToDays(const QDateTime& moment) {
    const QDateTime local = moment.toLocalTime();
    const double days = static_cast<double>(DayZero().daysTo(local.date()));
    const double fraction = local.time().msecsSinceStartOfDay() / MillisecondsPerDay;
    return days < 0 ? days - fraction : days + fraction;
}

QDateTime DaysToDateTime(double days) {
    if (!std::isfinite(days) || days < FirstDay || days >= LastDay)
        return {};
    const double whole = std::trunc(days);
    auto milliseconds =
        static_cast<qint64>(std::llround(std::fabs(days - whole) * MillisecondsPerDay));
    QDate date = DayZero().addDays(static_cast<qint64>(whole));
    if (milliseconds >= static_cast<qint64>(MillisecondsPerDay)) {
        // Rounded up to the next midnight.
        date = date.addDays(1);
        milliseconds = 0;
    }
    // Without a zone the moment is in local time, on every Qt 6.
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(static_cast<int>(milliseconds)));
}

double NowInDays() {
    return DateTimeToDays(QDateTime::currentDateTime());
}

} // namespace zandrel::platform
