// The in-memory INI file that descriptions are read through.
#include <gtest/gtest.h>

#include "resources/uIniFiles.h"

namespace {

// Splits at the line feed alone, so the sample texts must not contain carriage returns; each piece
// becomes one line of the file.
TMemIniFile iniOf(const QString& text) {
  TMemIniFile ini;
  ini.SetStrings(text.split(QLatin1Char('\n')));
  return ini;
}

// Holds the awkward lines on purpose: a key before any section, blanks around names, a second "="
// inside a value, a comment with leading blanks, a line without "=" and a key given twice.
const QString kDescription = QStringLiteral(
    "stray=before any section\n"
    "[Form]\n"
    "  Type = form  \n"
    "caption=Тамирон =  главная\n"
    "; a comment\n"
    "   ;indented comment\n"
    "\n"
    "no equals sign\n"
    "empty=\n"
    "[  But_Next ]\n"
    "type=button\n"
    "action=click_but*next//html_load*a.htm\n"
    "type=second\n"
    "[Кнопка]\n"
    "Текст=Далее\n");

// Section names lose their inner blanks, so "[  But_Next ]" is listed as "But_Next". A repeated
// key is listed as often as it is written, while comments and lines without "=" give no key.
TEST(IniFile, ListsSectionsAndKeysInFileOrder) {
  const TMemIniFile ini = iniOf(kDescription);
  EXPECT_EQ(ini.ReadSections(), (QStringList{"Form", "But_Next", "Кнопка"}));
  EXPECT_EQ(ini.ReadSection(QStringLiteral("form")), (QStringList{"Type", "caption", "empty"}));
  EXPECT_EQ(ini.ReadSection(QStringLiteral("but_next")), (QStringList{"type", "action", "type"}));
  EXPECT_TRUE(ini.ReadSection(QStringLiteral("none")).isEmpty());
}

// The first of two equal keys wins, so "type" is "button" and not "second". A key with an empty
// value returns that empty value; the default is for absent keys and sections only.
TEST(IniFile, FindsSectionsAndKeysWhateverTheirCase) {
  const TMemIniFile ini = iniOf(kDescription);
  const struct {
    const char *section, *key, *expected;
  } cases[] = {
      {"FORM", "TYPE", "form"},
      {"form", "Caption", "Тамирон =  главная"},
      {"But_Next", "Action", "click_but*next//html_load*a.htm"},
      {"but_next", "type", "button"},
      {"КНОПКА", "текст", "Далее"},
      {"form", "empty", ""},
      {"form", "missing", "default"},
      {"missing", "type", "default"},
      {"form", "no equals sign", "default"},
      {"form", "stray", "default"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.section) + "/" + c.key);
    EXPECT_EQ(
        ini.ReadString(QString::fromUtf8(c.section), QString::fromUtf8(c.key), QStringLiteral("default")),
        QString::fromUtf8(c.expected));
  }
}

// Presence is what counts, not content, so "empty=" exists. A key is looked for in its own section
// alone: "action" belongs to But_Next and is not found in Form.
TEST(IniFile, TellsWhatExists) {
  const TMemIniFile ini = iniOf(kDescription);
  EXPECT_TRUE(ini.SectionExists(QStringLiteral("FORM")));
  EXPECT_FALSE(ini.SectionExists(QStringLiteral("none")));
  EXPECT_TRUE(ini.ValueExists(QStringLiteral("form"), QStringLiteral("EMPTY")));
  EXPECT_FALSE(ini.ValueExists(QStringLiteral("form"), QStringLiteral("action")));
  EXPECT_FALSE(ini.ValueExists(QStringLiteral("none"), QStringLiteral("type")));
}

// Blanks go from both ends and around the first "=", but the two after the second "=" are part of
// the value and stay.
TEST(IniFile, GivesASectionsLinesTrimmed) {
  EXPECT_EQ(iniOf(kDescription).ReadSectionValues(QStringLiteral("form")),
            (QStringList{"Type=form", "caption=Тамирон =  главная", "empty="}));
}

// "[A]" matches "[a]", so its keys are appended to that section under the first spelling. With x=1
// and x=4 both present, reading x gives the earlier 1.
TEST(IniFile, ASectionWrittenTwiceGathersBothParts) {
  const TMemIniFile ini = iniOf(QStringLiteral("[a]\nx=1\n[b]\ny=2\n[A]\nz=3\nx=4"));
  EXPECT_EQ(ini.ReadSections(), (QStringList{"a", "b"}));
  EXPECT_EQ(ini.ReadSection(QStringLiteral("a")), (QStringList{"x", "z", "x"}));
  EXPECT_EQ(ini.ReadString(QStringLiteral("a"), QStringLiteral("x")), QStringLiteral("1"));
}

// The old sections must not survive a second SetStrings, and a section without keys is still
// listed.
TEST(IniFile, NewLinesReplaceTheOldContent) {
  TMemIniFile ini = iniOf(kDescription);
  ini.SetStrings({QStringLiteral("[only]")});
  EXPECT_EQ(ini.ReadSections(), QStringList{"only"});
}

}  // namespace
