#include "app/ExamClock.h"

#include <algorithm>
#include <limits>

QString FormatSeconds(int seconds) {
  const int s = std::max(seconds, 0);
  const QLatin1Char zero('0');
  return QStringLiteral("%1:%2:%3")
      .arg(s / 3600, 2, 10, zero)
      .arg(s % 3600 / 60, 2, 10, zero)
      .arg(s % 60, 2, 10, zero);
}

int ExamMinutesFor(int timerOption) {
  // One second more than the whole exam must still fit in the seconds counter.
  constexpr int longest = (std::numeric_limits<int>::max() - 1) / 60;
  return std::clamp(timerOption, 1, longest);
}
