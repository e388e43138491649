// Parsing command strings and reading their parameters.
#include <gtest/gtest.h>

#include "platform/Dialogs.h"
#include "resources/skCommand.h"

using Kind = platform::RecordingDialogs::Kind;

namespace {

// The expected fields of one command. Params is the raw text after the first star, paramList the
// same text split with empty parts dropped, and rest all that follows the command's double slash.
struct Parsed {
  QString name, params;
  QStringList paramList;
  QString rest;
};

struct ParseCase {
  const char* text;
  std::vector<Parsed> commands;
};

// For a*1, double slash, b*2*3 the first command is a with parameter 1 and rest b*2*3. Commands
// without a name vanish along with their parameters. Names are lowered but keep their blanks, and
// parameters stay as written. The double slash splits wherever it stands, so a web address breaks
// into two commands.
std::vector<ParseCase> parseCases() {
  return {
      {"", {}},
      {"Click_But*OK", {{"click_but", "OK", {"OK"}, ""}}},
      {"a*1//b*2*3", {{"a", "1", {"1"}, "b*2*3"}, {"b", "2*3", {"2", "3"}, ""}}},
      {"a*x**y*", {{"a", "x**y*", {"x", "y"}, ""}}},
      {"////a", {{"a", "", {}, ""}}},
      {"*p//a", {{"a", "", {}, ""}}},
      {"html_load*a//b", {{"html_load", "a", {"a"}, "b"}, {"b", "", {}, ""}}},
      {"a//", {{"a", "", {}, ""}}},
      {"go*http://site/x", {{"go", "http:", {"http:"}, "site/x"}, {"site/x", "", {}, ""}}},
      {"ПОКАЗ* Текст ", {{"показ", " Текст ", {" Текст "}, ""}}},
      {" a *b", {{" a ", "b", {"b"}, ""}}},
  };
}

class CommandParsing : public ::testing::TestWithParam<ParseCase> {};

TEST_P(CommandParsing, SplitsCommandsAndParameters) {
  const TSkCommand parsed(QString::fromUtf8(GetParam().text));
  const std::vector<Parsed>& expected = GetParam().commands;
  // ASSERT, since the loop below indexes Items by the expected count.
  ASSERT_EQ(parsed.Count(), int(expected.size()));
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(parsed.Items[i].Name, expected[i].name);
    EXPECT_EQ(parsed.Items[i].Params, expected[i].params);
    EXPECT_EQ(parsed.Items[i].ParamList, expected[i].paramList);
    EXPECT_EQ(parsed.Items[i].Rest, expected[i].rest);
  }
}

INSTANTIATE_TEST_SUITE_P(Strings, CommandParsing, ::testing::ValuesIn(parseCases()));

// The text is built from the lowered name and the split parameters, not from the source, so the
// empty parts of x**y* are gone. An index without a command gives an empty string.
TEST(CommandText, JoinsNameAndNonEmptyParameters) {
  const TSkCommand parsed(QStringLiteral("A*x**y*//b*2*3"));
  EXPECT_EQ(parsed.GetText(0), QStringLiteral("a*x*y"));
  EXPECT_EQ(parsed.GetText(1), QStringLiteral("b*2*3"));
  EXPECT_EQ(TSkCommand(QString()).GetText(0), QString());
}

TEST(CommandParsing, ALongStringIsCutWhereItStands) {
  // 200 KB of "nil//": every command's rest is the string itself from there on, not a copy.
  const QString text = QStringLiteral("nil//").repeated(40'000);
  const TSkCommand parsed(text);
  ASSERT_EQ(parsed.Count(), 40'000);
  // The first rest begins after the five characters of one command, so stepping back five gives
  // the start of the parsed string. Copied rests would average 100,000 characters over 40,000
  // commands, about four billion in all.
  const QChar* const start = parsed.Items.front().Rest.data() - 5;
  for (int i = 0; i < parsed.Count(); ++i) {
    const RCommand& command = parsed.Items[size_t(i)];
    // ASSERT stops at the first mismatch instead of printing up to 40,000 failures.
    ASSERT_EQ(command.Name, QStringLiteral("nil")) << i;
    ASSERT_EQ(command.Rest.data(), start + 5 * (i + 1)) << i;
    ASSERT_EQ(command.Rest.size(), text.size() - 5 * (i + 1)) << i;
  }
}

// Positions count from zero, and one outside the list, negative included, gives an empty string,
// so callers need not check the count.
TEST(CommandParam, GivesParametersByPosition) {
  const QStringList params{"First", "second"};
  EXPECT_EQ(CommandParam(params, 0), QStringLiteral("First"));
  EXPECT_EQ(CommandParam(params, 1), QStringLiteral("second"));
  EXPECT_EQ(CommandParam(params, 5), QString());
  EXPECT_EQ(CommandParam(params, -1), QString());
}

// Only one answer is prepared, so the second read of the same parameter asks again and gets an
// empty path. The filter is the lowered extension after a star; a missing closing bracket is
// accepted, and without brackets the filter is a plain star. A longer word such as open_filex is
// an ordinary parameter and opens no dialog.
TEST(CommandParam, OpenFileAsksEveryTimeItIsRead) {
  platform::ScopedRecordingDialogs dialogs;
  dialogs->openFileAnswers = {QStringLiteral("/home/u/Мой.TXT")};
  const QStringList params{"Open_File(.TXT)", "open_file(.jpg", "open_file", "open_filex(.txt)"};
  EXPECT_EQ(CommandParam(params, 0), QStringLiteral("/home/u/Мой.TXT"));
  EXPECT_EQ(CommandParam(params, 0), QString());
  EXPECT_EQ(CommandParam(params, 1), QString());
  EXPECT_EQ(CommandParam(params, 2), QString());
  EXPECT_EQ(CommandParam(params, 3), QStringLiteral("open_filex(.txt)"));
  EXPECT_EQ(dialogs->texts(Kind::OpenFile), (QStringList{"*.txt", "*.txt", "*.jpg", "*"}));
}

}  // namespace
