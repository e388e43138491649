// The options list: name=value lines read by name.
#include <gtest/gtest.h>

#include "resources/uKeepData.h"
#include "support/TestSupport.h"

namespace {

// Loads through encoded CP1251 bytes and not ready strings, so decoding and line splitting are
// exercised too.
TKeepData options() {
  TKeepData data;
  data.LoadFromStream(
      testing_support::cp1251Lines(QStringLiteral("dir_test=test\\\n"
                                                  "Timer=20\n"
                                                  "no equals sign\n"
                                                  "timer=99\n"
                                                  "count_test=3;2\n"
                                                  "cAnsverTemplate=<img src=\"%s\"> %s\n"
                                                  "defTextAnsver=(нет ответа)\n"
                                                  " padded = value \n"
                                                  "empty=\n"
                                                  "bad_int=12a\n"
                                                  "=no name\n")));
  return data;
}

// Nothing is trimmed here, unlike in the INI file: " padded " keeps its blanks in both name and
// value, and "padded" finds nothing. The name ends at the first "=", so the template keeps the one
// after src. "canswertemplate" is spelt with a w and therefore matches no line.
TEST(KeepData, GivesTheFirstValueOfANameWhateverItsCase) {
  const TKeepData data = options();
  const struct {
    const char *name, *value;
  } cases[] = {
      {"DIR_TEST", "test\\"},
      {"timer", "20"},
      {"count_test", "3;2"},
      {"canswertemplate", ""},
      {"cAnsverTemplate", "<img src=\"%s\"> %s"},
      {"deftextansver", "(нет ответа)"},
      {" padded ", " value "},
      {"padded", ""},
      {"no equals sign", ""},
      {"", "no name"},
      {"missing", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(data.GetString(QString::fromUtf8(c.name)), QString::fromUtf8(c.value)) << c.name;
}

// The whole value must be a number: "12a" and "3;2" give 0, not their leading digits. A caller
// cannot tell an absent option from a stored 0.
TEST(KeepData, IntegersAreZeroWhenAbsentOrNotANumber) {
  const TKeepData data = options();
  EXPECT_EQ(data.GetInt(QStringLiteral("TIMER")), 20);
  EXPECT_EQ(data.GetInt(QStringLiteral("missing")), 0);
  EXPECT_EQ(data.GetInt(QStringLiteral("empty")), 0);
  EXPECT_EQ(data.GetInt(QStringLiteral("bad_int")), 0);
  EXPECT_EQ(data.GetInt(QStringLiteral("count_test")), 0);
}

// The mark switches decoding from CP1251 to UTF-8 and must be removed, or it would become part of
// the first name and "title" would not be found.
TEST(KeepData, ReadsUtf8AfterAByteOrderMark) {
  TKeepData data;
  data.LoadFromStream("\xEF\xBB\xBF" + QStringLiteral("title=Урок\r\n").toUtf8());
  EXPECT_EQ(data.GetString(QStringLiteral("title")), QStringLiteral("Урок"));
  // SetLines takes text that is already decoded, and its lines are searched by the same case-blind
  // rule.
  data.SetLines({QStringLiteral("a=1")});
  EXPECT_EQ(data.GetInt(QStringLiteral("A")), 1);
}

}  // namespace
