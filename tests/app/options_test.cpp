// Reading options.txt into the option values and the test entries.
#include "app/Options.h"
#include <gtest/gtest.h>
#include "AppTestPrinters.h"
#include "TestSupport.h"
#include "platform/Dialogs.h"
#include "platform/Environment.h"

namespace {

// The tests place an options.txt in a temporary program folder, or leave it out, and let
// ReadOptions turn it into option values and test entries. Read does the placing: it writes the
// text through cp1251Lines, points the program folder at the directory and calls ReadOptions on
// the two members the test then inspects. Messages about bad values land in the recording dialogs,
// so their texts can be compared. The program folder is process-wide, so it has to be set before
// reading and reset after the test.
class OptionsTest : public ::testing::Test {
protected:
  // Runs before the members are destroyed, so the program folder stops naming dir before
  // QTemporaryDir deletes it.
  void TearDown() override { platform::setProgramFolder(QString()); }

  // A second call in one test replaces the file but does not itself clear options or tests.
  void Read(const QString& text) {
    testing_support::writeFile(dir, "options.txt", testing_support::cp1251Lines(text));
    platform::setProgramFolder(dir.path());
    ReadOptions(options, tests);
  }

  platform::ScopedRecordingDialogs dialogs;
  QTemporaryDir dir;
  TOptions options;
  TArrayInt tests;
};

TEST_F(OptionsTest, CountsMakeTheEntriesAndTheOtherListsFillThem) {
  // count_test alone decides that there are two entries. file_test and type_test give only a first
  // item, so entry 1 keeps "" and 0, and the 7 in need_title has no third entry to go to.
  Read("count_test=5;3\nfile_test=test\\testa_geo.xml\nneed_title=0;1;7\ntype_test= 5;\n");
  ASSERT_EQ(tests.Count(), 2);
  EXPECT_EQ(tests.ValueOf(0), 5);
  EXPECT_EQ(tests.TextOf(0), "test\\testa_geo.xml");
  EXPECT_EQ(tests.KindOf(0), 5);
  EXPECT_FALSE(tests.FlagOf(0));
  EXPECT_EQ(tests.ValueOf(1), 3);
  EXPECT_EQ(tests.TextOf(1), "");
  EXPECT_EQ(tests.KindOf(1), 0);
  EXPECT_TRUE(tests.FlagOf(1));
  // Without from_test and to_test every drawn question is used.
  EXPECT_EQ(tests.FromOf(1), 1);
  EXPECT_EQ(tests.ToOf(1), 0);
  EXPECT_EQ(tests.Sum(), 8);
}

TEST_F(OptionsTest, NeedTitleIsTrueOnlyForOne) {
  Read("count_test=1;1;1\nneed_title=0;1;7\n");
  EXPECT_FALSE(tests.FlagOf(0));
  EXPECT_TRUE(tests.FlagOf(1));
  EXPECT_FALSE(tests.FlagOf(2));
}

TEST_F(OptionsTest, TextOptionsKeepTheirValuesAndMarksGoBehindTheProgramFolder) {
  // Names match whatever their case: Timer fills timer, and DIR_TEST comes before dir_test.
  Read(
      "Timer=20\nDIR_TEST=test\\\ncAnsverTemplate=<img src=\"%s\">%s\ndefTextAnsver= нет ответа \n"
      "true_ansv=content\\img\\true.gif\nbefore_test=content\\instruction.htm\ndir_test=second\\\n"
      "cReadLink=a=b%s\n");
  EXPECT_EQ(options.timer, 20);
  EXPECT_EQ(options.dir_test, "test\\");  // the first line of a name wins
  EXPECT_EQ(options.cAnsverTemplate, "img src=\"%s\">%s");
  EXPECT_EQ(options.defTextAnsver, " нет ответа ");
  EXPECT_EQ(options.true_ansv, platform::programFolder() + "content\\img\\true.gif");
  EXPECT_EQ(options.false_ansv, platform::programFolder());
  EXPECT_EQ(options.before_test, "content\\instruction.htm");
  // The line is split at its first equals sign, so the value keeps the second one.
  EXPECT_EQ(options.cReadLink, "a=b%s");
  EXPECT_TRUE(dialogs->allMessages().isEmpty());
}

TEST_F(OptionsTest, TheMarkOfARightOptionNotChosenIsTheRightMarkUnlessNamed) {
  Read("true_ansv=img\\true.gif\n");
  EXPECT_EQ(options.miss_ansv, platform::programFolder() + "img\\true.gif");
  // Fresh options, so the mark from the first Read cannot pass for the result of the second.
  options = TOptions();
  Read("true_ansv=img\\true.gif\nmiss_ansv=img\\miss.gif\n");
  EXPECT_EQ(options.miss_ansv, platform::programFolder() + "img\\miss.gif");
}

TEST_F(OptionsTest, OnlyALeadingBracketLeavesTheAnswerTemplate) {
  Read("cAnsverTemplate=img<b>%s\n");
  EXPECT_EQ(options.cAnsverTemplate, "img<b>%s");
}

TEST_F(OptionsTest, BadNumbersAreReportedAndLeftOut) {
  Read("timer=twenty\ncount_test=2;x;4\nfrom_test=3;;3\nto_test=4 ;5\ncolor_text=green\n");
  EXPECT_EQ(options.timer, 0);
  ASSERT_EQ(tests.Count(), 1);    // the entries read before the bad item stay
  EXPECT_EQ(tests.FromOf(0), 3);  // the bad item lies beyond the entries
  EXPECT_EQ(tests.ToOf(0), 0);    // no trailing blank after a number
  EXPECT_FALSE(options.color_text.isValid());
  // The order is not that of the file, where color_text comes last. timer=twenty leaves 0 without
  // a message.
  EXPECT_EQ(dialogs->allMessages(), (QStringList{"options.txt: неверное значение color_text=green",
                                                 "options.txt: неверное значение count_test=2;x;4",
                                                 "options.txt: неверное значение to_test=4 ;5"}));
}

TEST_F(OptionsTest, AColourIsReadWhenGiven) {
  Read("color_text=#FF0000\n");
  EXPECT_EQ(options.color_text, QColor(255, 0, 0));
}

TEST_F(OptionsTest, WithoutAnOptionsFileEveryValueIsEmpty) {
  // Read would create the file, so the empty folder is set by hand.
  platform::setProgramFolder(dir.path());
  ReadOptions(options, tests);
  EXPECT_EQ(tests.Count(), 0);
  EXPECT_EQ(options.timer, 0);
  EXPECT_EQ(options.dir_test, "");
  EXPECT_EQ(dialogs->allMessages().size(), 1);  // the store's "not found"
}

}  // namespace
