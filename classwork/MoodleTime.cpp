/*
 * Writes a time as English text from fixed name tables, so the result does not depend on the
 * program's locale. MoodleTimeText first limits each field to its range, because month and weekday
 * then serve as indexes into those tables.
 */
#include "MoodleTime.h"

#include <array>
#include <cstdio>

namespace {

constexpr std::array<const char*, 7> kWeekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 12> kMonths = {"January",   "February", "March",    "April",
                                                 "May",       "June",     "July",     "August",
                                                 "September", "October",  "November", "December"};

// 0 for Sunday, by the Gregorian calendar (Sakamoto's method).
int Weekday(int year, int month, int day) {
  static constexpr std::array<int, 12> kMonthShift = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  // January and February count with the year before, which puts the leap day at the end. For 18
  // December 2026 the sum is 2026 + 506 - 20 + 5 + 4 + 18 = 2539, and 2539 % 7 = 5, Friday.
  if (month < 3) --year;
  return (year + year / 4 - year / 100 + year / 400 + kMonthShift[month - 1] + day) % 7;
}

int Within(int value, int lowest, int highest) {
  return value < lowest ? lowest : value > highest ? highest : value;
}

}  // namespace

std::string MoodleTimeText(const WorksheetTime& time) {
  const int year = Within(time.Year, 1, 9999);
  const int month = Within(time.Month, 1, 12);
  const int day = Within(time.Day, 1, 31);
  const int hour = Within(time.Hour, 0, 23);
  const int minute = Within(time.Minute, 0, 59);
  // Moodle's English "%A, %d %B %Y, %I:%M %p" with the leading zeros of the day and hour removed.
  char text[64];
  // Hour 0 is written as 12 AM, 12 as 12 PM and 13 as 1 PM.
  std::snprintf(text, sizeof text, "%s, %d %s %d, %d:%02d %s", kWeekdays[Weekday(year, month, day)],
                day, kMonths[month - 1], year, hour % 12 == 0 ? 12 : hour % 12, minute,
                hour < 12 ? "AM" : "PM");
  return text;
}
