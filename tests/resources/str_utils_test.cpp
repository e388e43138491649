// Taking apart compact values and cutting strings for display.
#include <gtest/gtest.h>

#include "resources/StringUtils.h"

namespace {

// Takes s by value because SplitHead removes each head from it. The loop runs at least once, so an
// empty string gives one empty head, and it ends once nothing is left, so a* gives just a, without
// an empty part at the end.
QStringList splitAll(QString s, const QString& delim) {
  QStringList heads;
  QString head;
  do {
    SplitHead(s, delim, head);
    heads << head;
  } while (!s.isEmpty());
  return heads;
}

// Delimiters may be longer than one character and are matched with their case. When the delimiter
// is empty or not found, the whole string becomes the head and nothing remains.
TEST(SplitHead, CutsAtTheFirstDelimiter) {
  EXPECT_EQ(splitAll(QStringLiteral("a**b"), QStringLiteral("*")), (QStringList{"a", "", "b"}));
  EXPECT_EQ(splitAll(QStringLiteral("abc"), QStringLiteral("*")), QStringList{"abc"});
  EXPECT_EQ(splitAll(QString(), QStringLiteral("*")), QStringList{""});
  EXPECT_EQ(splitAll(QStringLiteral("x*1//y"), QStringLiteral("//")), (QStringList{"x*1", "y"}));
  EXPECT_EQ(splitAll(QStringLiteral("a*"), QStringLiteral("*")), QStringList{"a"});
  EXPECT_EQ(splitAll(QStringLiteral("aXb"), QStringLiteral("x")), QStringList{"aXb"});
  EXPECT_EQ(splitAll(QStringLiteral("a*b"), QString()), QStringList{"a*b"});
}

// Without a delimiter the string becomes empty, not unchanged.
TEST(Cutting, CutAtLastKeepsTheTextBeforeTheLastDelimiter) {
  const struct {
    const char *s, *delim, *expected;
  } cases[] = {
      {"one two three", " ", "one two"}, {"none", " ", ""}, {" lead", " ", ""}, {"a--b--c", "--", "a--b"}};
  for (const auto& c : cases) {
    QString s = QString::fromUtf8(c.s);
    CutAtLast(s, QString::fromUtf8(c.delim));
    EXPECT_EQ(s, QString::fromUtf8(c.expected)) << c.s;
  }
}

// TextBefore, unlike CutAtLast, returns the whole string when the delimiter is missing. FieldAt
// counts from one, and an empty field looks the same as one out of range: in Tahoma*10**b both
// field 3 and field 5 are empty.
TEST(Cutting, TextBeforeAndFieldAt) {
  EXPECT_EQ(TextBefore(QStringLiteral("open_file(.txt)"), QStringLiteral("(")), QStringLiteral("open_file"));
  EXPECT_EQ(TextBefore(QStringLiteral("plain"), QStringLiteral("(")), QStringLiteral("plain"));
  const QString value = QStringLiteral("Tahoma*10**b");
  EXPECT_EQ(FieldAt(value, 1), QStringLiteral("Tahoma"));
  EXPECT_EQ(FieldAt(value, 2), QStringLiteral("10"));
  EXPECT_EQ(FieldAt(value, 3), QString());
  EXPECT_EQ(FieldAt(value, 4), QStringLiteral("b"));
  EXPECT_EQ(FieldAt(value, 5), QString());
  EXPECT_EQ(FieldAt(value, 0), QString());
  EXPECT_EQ(FieldAt(value, -1), QString());
}

// Asking for more than is left takes the remainder: five from cde gives cde and empties s.
TEST(Cutting, TakeHeadTakesNCharacters) {
  QString s = QStringLiteral("abcde"), head;
  TakeHead(2, s, head);
  EXPECT_EQ(head, QStringLiteral("ab"));
  EXPECT_EQ(s, QStringLiteral("cde"));
  TakeHead(5, s, head);
  EXPECT_EQ(head, QStringLiteral("cde"));
  EXPECT_TRUE(s.isEmpty());
}

// A string shorter than n is kept; one of exactly n characters is already cut. For one two three
// and 10, the first nine characters are cut back to their last blank, and dots follow. Without a
// blank the n - 1 characters stay and get no dots. A blank at the very start leaves only dots, and
// n of zero means no limit.
TEST(Cutting, ShortenAtBlank) {
  const struct {
    const char* s;
    int n;
    const char* expected;
  } cases[] = {
      {"one two three", 10, "one two..."},
      {"abcdefghij", 5, "abcd"},
      {"short", 10, "short"},
      {"exact", 5, "exac"},
      {" abcdef", 5, "..."},
      {"anything", 1, ""},
      {"anything", 0, "anything"},
      {"Урок первый", 8, "Урок..."},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ShortenAtBlank(QString::fromUtf8(c.s), c.n), QString::fromUtf8(c.expected))
        << c.s << " " << c.n;
}

// Finds an entry that contains the text, not just one equal to it, and returns its index in the
// whole list even when the search starts later. A start past the end gives -1.
TEST(Lists, FindInListIgnoresCaseFromStart) {
  const QStringList list{"Первый урок", "второй УРОК", "third"};
  EXPECT_EQ(FindInList(list, QStringLiteral("урок"), 0), 0);
  EXPECT_EQ(FindInList(list, QStringLiteral("урок"), 1), 1);
  EXPECT_EQ(FindInList(list, QStringLiteral("урок"), 2), -1);
  EXPECT_EQ(FindInList(list, QStringLiteral("THIRD"), 3), -1);
  EXPECT_EQ(FindInList({}, QStringLiteral("x"), 0), -1);
}

// Each source line adds exactly one entry, an empty one when it has no equals sign or no name, so
// positions still match the source. The name ends at the first sign: c=d=e gives c.
TEST(Lists, AddNamesAppendsTheNameParts) {
  QStringList dest{"kept"};
  AddNames({"a=1", "b=", "plain", "=x", "c=d=e"}, dest);
  EXPECT_EQ(dest, (QStringList{"kept", "a", "b", "", "", "c"}));
}

// A break ends a line rather than starting one, so a final break adds no empty string, and a lone
// CR LF is one empty line. LF followed by CR counts as two breaks.
TEST(Lists, SplitLinesAtCrLfOrEither) {
  EXPECT_EQ(SplitLines(QStringLiteral("a\r\nb\rc\nd")), (QStringList{"a", "b", "c", "d"}));
  EXPECT_EQ(SplitLines(QStringLiteral("a\n")), QStringList{"a"});
  EXPECT_EQ(SplitLines(QStringLiteral("\r\n")), QStringList{""});
  EXPECT_EQ(SplitLines(QStringLiteral("a\n\rb")), (QStringList{"a", "", "b"}));
  EXPECT_TRUE(SplitLines(QString()).isEmpty());
}

// Blanks around the word and its case are ignored. Anything but true, false, 1 and 0 gives the
// default, as the two rows with yes show, and 10 is not read as a 1.
TEST(Values, ParseBool) {
  const struct {
    const char* s;
    bool def, expected;
  } cases[] = {
      {"  TRUE ", false, true}, {"1", false, true},    {"False", true, false}, {"0", true, false},
      {"yes", true, true},      {"yes", false, false}, {"", false, false},     {"", true, true},
      {"\t1\r", false, true},   {"10", false, false},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseBool(QString::fromUtf8(c.s), c.def), c.expected) << c.s;
  EXPECT_EQ(BoolText(true), QStringLiteral("1"));
  EXPECT_EQ(BoolText(false), QStringLiteral("0"));
}

// Leading blanks and a sign are allowed, trailing blanks are not. Both ends of the int range are
// read, and one step beyond, 2147483648, throws instead of wrapping round. The dollar form that
// ParseColor reads is refused here.
TEST(Values, StrToIntReadsDecimalOnly) {
  EXPECT_EQ(StrToInt(QStringLiteral("  -42")), -42);
  EXPECT_EQ(StrToInt(QStringLiteral("+7")), 7);
  EXPECT_EQ(StrToInt(QStringLiteral("2147483647")), 2147483647);
  EXPECT_EQ(StrToInt(QStringLiteral("-2147483648")), std::numeric_limits<int>::min());
  for (const char* bad : {"", " ", "-", "12a", "12 ", "2147483648", "99999999999999999999", "$FF", "1.5"})
    EXPECT_THROW(StrToInt(QString::fromUtf8(bad)), ConvertError) << bad;
  EXPECT_EQ(StrToIntDef(QStringLiteral("x"), 9), 9);
  try {
    StrToInt(QStringLiteral("abc"));
  } catch (const ConvertError& e) {
    // The message quotes the text that could not be read.
    EXPECT_TRUE(e.message().contains(QStringLiteral("abc")));
  }
}

// Only the first six digits count: 11223344 gives 332211 and drops 44. A shorter string comes back
// unchanged.
TEST(Values, SwapRgbTurnsRrGgBbAround) {
  EXPECT_EQ(SwapRGB(QStringLiteral("FF8000")), QStringLiteral("0080FF"));
  EXPECT_EQ(SwapRGB(QStringLiteral("11223344")), QStringLiteral("332211"));
  EXPECT_EQ(SwapRGB(QStringLiteral("FFFFF")), QStringLiteral("FFFFF"));
}

// After a hash the order is red, green, blue; otherwise the number is hexadecimal with red in the
// lowest byte. So 255 is read as hex 255, giving red 55 and green 02. A hash with fewer than six
// digits is not swapped, so FFF becomes red FF, green 0F. In $12345678 the top byte 12 is ignored,
// while a ninth digit is an error.
TEST(Values, ParseColorReadsWebAndPlatformOrder) {
  const struct {
    const char* s;
    QColor expected;
  } cases[] = {
      {"#0000FF", QColor(0, 0, 255)},
      {"FF0000", QColor(0, 0, 255)},
      {"$FF0000", QColor(0, 0, 255)},
      {"#FF8000", QColor(255, 128, 0)},
      {"#FFF", QColor(0xFF, 0x0F, 0)},
      {"255", QColor(0x55, 0x02, 0)},
      {"ff", QColor(255, 0, 0)},
      {"$12345678", QColor(0x78, 0x56, 0x34)},
      {"#FF8000 extra", QColor(255, 128, 0)},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseColor(QString::fromUtf8(c.s)), c.expected) << c.s;
  for (const char* bad : {"", "#", "clRed", "$", "GG0000", "$123456789", " FF", "FF ", "#12345G"})
    EXPECT_THROW(ParseColor(QString::fromUtf8(bad)), ConvertError) << bad;
}

// Negative odd numbers matter because -3 % 2 is -1 in C++: a check for a remainder of 1 would call
// -3 even.
TEST(Values, IsEven) {
  EXPECT_TRUE(IsEven(0));
  EXPECT_TRUE(IsEven(-4));
  EXPECT_FALSE(IsEven(-3));
  EXPECT_FALSE(IsEven(7));
}

// Bold, strike-out and an unusual colour are set so that a test can see whether ParseFont kept or
// replaced them.
TFont startFont() {
  TFont f;
  f.Font = QFont(QStringLiteral("Arial"), 12);
  f.Font.setBold(true);
  f.Font.setStrikeOut(true);
  f.Color = QColor(1, 2, 3);
  return f;
}

// The fields are family, size, colour and style, split by stars. Fields that are empty or left off
// the end change nothing, so a value can alter the colour alone.
TEST(Fonts, EmptyFieldsLeaveThePropertyAlone) {
  TFont f = startFont();
  ParseFont(f, QStringLiteral("Tahoma*10"));
  EXPECT_EQ(f.Font.family(), QStringLiteral("Tahoma"));
  EXPECT_EQ(f.Font.pointSize(), 10);
  EXPECT_TRUE(f.Font.bold());
  EXPECT_EQ(f.Color, QColor(1, 2, 3));

  TFont same = startFont();
  ParseFont(same, QStringLiteral("***"));
  EXPECT_EQ(same.Font, startFont().Font);
  EXPECT_EQ(same.Color, startFont().Color);

  TFont recoloured = startFont();
  ParseFont(recoloured, QStringLiteral("**#FF0000"));
  EXPECT_EQ(recoloured.Color, QColor(255, 0, 0));
  EXPECT_EQ(recoloured.Font, startFont().Font);
}

// A non-empty style starts from plain, so BIU clears the strike-out it does not name. Letters work
// in either case, and a dash sets none, which is the way to remove all styles. Each call works on
// the font left by the one before.
TEST(Fonts, AStyleReplacesTheWholeStyle) {
  TFont f = startFont();
  ParseFont(f, QStringLiteral("***BIU"));
  EXPECT_TRUE(f.Font.bold());
  EXPECT_TRUE(f.Font.italic());
  EXPECT_TRUE(f.Font.underline());
  EXPECT_FALSE(f.Font.strikeOut());
  ParseFont(f, QStringLiteral("***i"));
  EXPECT_FALSE(f.Font.bold());
  EXPECT_TRUE(f.Font.italic());
  EXPECT_FALSE(f.Font.underline());
  ParseFont(f, QStringLiteral("***-"));
  EXPECT_FALSE(f.Font.italic());
}

// Fields are applied from left to right, so the new family is already in place when the size
// throws. A caller that needs all or nothing has to work on a copy.
TEST(Fonts, ANonNumericSizeOrColourIsAConversionError) {
  TFont f = startFont();
  EXPECT_THROW(ParseFont(f, QStringLiteral("Verdana*big")), ConvertError);
  EXPECT_EQ(f.Font.family(), QStringLiteral("Verdana"));
  EXPECT_THROW(ParseFont(f, QStringLiteral("**red")), ConvertError);
}

}  // namespace
