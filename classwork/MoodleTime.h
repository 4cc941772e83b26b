// The time of a grade as Moodle's worksheet writes it in English ("Friday, 18 December 2026,
// 5:30 AM"), for the worksheet's "Last modified (grade)".
#pragma once

#include <string>

// A local time, as the teacher's clock and the Moodle site (in the same time zone) read it.
struct WorksheetTime {
  int Year = 1970;
  int Month = 1;  // 1 to 12
  int Day = 1;    // 1 to 31
  int Hour = 0;   // 0 to 23
  int Minute = 0;
};

std::string MoodleTimeText(const WorksheetTime& time);
