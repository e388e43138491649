#pragma once
// The exam's clock: its length and the "hh:nn:ss" display of times.
#include <QString>

// "hh:nn:ss", two digits each; a day or more shows its hours beyond 23 (25:00:00).
QString FormatSeconds(int seconds);

// The length of an exam in minutes for the option `timer`: at least one minute,
// and never so long that its seconds overflow.
int ExamMinutesFor(int timerOption);
