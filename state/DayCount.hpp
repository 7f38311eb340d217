#pragma once

#include <string>

struct DateTime;

// The one way the daily figures count days (the daily orders, their weekly
// card, the days played, the time attack's week of bests). A day is a local
// calendar day, numbered, and opens at local midnight; the day counted never
// goes back: a clock moved back (or a time zone west of the last one) stays on
// the latest day already counted, stored as "Last day counted". A zone further
// east does not open the next day early either: a later day opens only once a
// day has passed in UTC since the last one began (less two hours, for summer
// time), so moving between zones never gives a second set.
namespace DayCount {

// The local calendar day of t as a number (days since 0001-01-01).
int Number(const DateTime& t);

// The day the daily figures count now: today's local day, or the latest day
// already counted when the clock reads earlier. Stores the day when it moves
// on (the caller saves with its own change).
int Today();

// The day as "YYYY-MM-DD" (for logs and the driver).
std::string Text(int day);

}  // namespace DayCount
