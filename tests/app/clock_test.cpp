// The exam clock's display and length, and the listen allowance.
#include <gtest/gtest.h>
#include "AppTestPrinters.h"
#include "TestSupport.h"
#include "app/ExamClock.h"
#include "app/ListenCounts.h"

namespace {

// Pins down the clock's text form and length and the count of listens left for each sound, by
// calling the functions directly on tables of ordinary and extreme values.
TEST(FormatSeconds, ShowsHoursMinutesAndSecondsWithTwoDigits) {
  struct Case {
    int seconds;
    const char* text;
  };
  const Case cases[] = {{3725, "01:02:05"}, {59, "00:00:59"}, {0, "00:00:00"},     {1200, "00:20:00"},
                        {1199, "00:19:59"}, {90, "00:01:30"}, {86399, "23:59:59"}, {90000, "25:00:00"}};
  for (const Case& c : cases) EXPECT_EQ(FormatSeconds(c.seconds), c.text) << c.seconds;
}

TEST(ExamMinutesFor, RunsAtLeastOneMinuteAndNeverOverflows) {
  EXPECT_EQ(ExamMinutesFor(20), 20);
  EXPECT_EQ(ExamMinutesFor(0), 1);
  EXPECT_EQ(ExamMinutesFor(-5), 1);
  EXPECT_EQ(ExamMinutesFor(1440), 1440);
  const int longest = ExamMinutesFor(std::numeric_limits<int>::max());
  // The product is taken in 64 bits, so the check itself cannot overflow: the minutes times 60,
  // plus one more second, must still fit in an int.
  EXPECT_LT(qint64(longest) * 60 + 1, qint64(std::numeric_limits<int>::max()) + 1);
}

TEST(ListenCounts, EverySoundStartsWithTwoListensSharedAcrossCapitals) {
  TListenCounts counts;
  EXPECT_EQ(counts.ListensLeft("test\\Sound1.WAV"), 2);
  counts.Store("test\\Sound1.WAV", 1);
  EXPECT_EQ(counts.ListensLeft("test\\sound1.wav"), 1);
  // This key differs from the first one in capitals and in outer blanks, yet must reach the same
  // count.
  counts.Store(" test\\sound1.wav ", 0);
  EXPECT_EQ(counts.ListensLeft("TEST\\SOUND1.WAV"), 0);
  EXPECT_EQ(counts.ListensLeft("test\\other.wav"), 2);
  EXPECT_EQ(TListenCounts().ListensLeft("test\\sound1.wav"), 2);  // a new run starts afresh
}

}  // namespace
