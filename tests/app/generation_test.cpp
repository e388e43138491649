// Building test and report pages from question files and the templates under
// tests/data/app/textbook/test.
#include <gtest/gtest.h>
#include <QDomDocument>
#include <QRegularExpression>

#include "AppTestPrinters.h"
#include "TestSupport.h"
#include "app/AnswerCheck.h"
#include "app/TestGeneration.h"
#include "platform/Dialogs.h"
#include "platform/Environment.h"
#include "resources/Random.h"

namespace {

using testing_support::writeFile;

// Builds question files as XML text, runs the generator over them and checks the finished test
// page and report page as text. Question, Group and ListData nest into one file; AddEntry writes
// it to a scratch folder and registers it, Generate fills testPage and reportPage, and OptionsOf
// and IdsOf read the pages back with regular expressions. Entries, with their kind, range and
// title flag, must be set before Generate runs. A few tests skip the fixture and call free
// functions directly.
QString Question(const QString& text, const QStringList& answers, const QString& extra = QString()) {
  QString xml =
      QStringLiteral("<q><QUESTBLOCK1><TEXT>%1</TEXT></QUESTBLOCK1>%2<QUESTBLOCK2>").arg(text, extra);
  for (const QString& a : answers) xml += QStringLiteral("<text>%1</text>").arg(a);
  return xml + QStringLiteral("</QUESTBLOCK2></q>");
}

// The body is the layout of the test page and reportBody that of the report, so a test that wants
// another layout passes both. The three-argument arg() fills all the places in one pass, so a
// percent sign with a digit inside the groups is left alone.
QString ListData(const QString& groups, const QString& body = QStringLiteral("slots.htm"),
                 const QString& reportBody = QStringLiteral("slots_r.htm")) {
  return QStringLiteral(
             "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n"
             "<LISTDATA title=\"title.htm\" template=\"%1\" rep_title=\"rep_title.htm\" rep_body=\"%2\">"
             "%3</LISTDATA>")
      .arg(body, reportBody, groups);
}

QString Group(const QString& name, const QStringList& questions) {
  return QStringLiteral("<%1>%2</%1>").arg(name, questions.join(QString()));
}

// The answer texts of the radio buttons of a page, in page order, with their need.
QStringList OptionsOf(const QString& page) {
  // The first capture is the digit of need, the second the text up to the next tag or carriage
  // return, so a button with need 1 followed by Moscow is returned as Moscow=1.
  static const QRegularExpression input(QStringLiteral("need=\"(\\d)\">([^<\\r]*)"));
  QStringList found;
  for (const QRegularExpressionMatch& m : input.globalMatch(page))
    found << m.captured(2) + "=" + m.captured(1);
  return found;
}

QStringList IdsOf(const QString& page) {
  // The blank before id keeps out attributes whose names merely end in id, and the digits leave
  // out ids such as s1.
  static const QRegularExpression id(QStringLiteral(" id=\"(\\d+)\""));
  QStringList found;
  for (const QRegularExpressionMatch& m : id.globalMatch(page)) found << m.captured(1);
  return found;
}

class GenerationTest : public ::testing::Test {
protected:
  void SetUp() override {
    platform::setProgramFolder(testing_support::dataPath(QStringLiteral("app/textbook")));
    platform::setUserHome(dir.path());
    options.dir_test = QStringLiteral("test\\");
    options.cReadLink = QStringLiteral("<a href=\"$read*%s\">read</a>");
    options.cSoundLink = QStringLiteral("<a href=\"$play*%s\">listen</a>");
  }
  void TearDown() override {
    // The folders are set through free functions and so outlast the fixture; left as they are,
    // they would point to a scratch folder that is deleted with it.
    platform::setProgramFolder(QString());
    platform::setUserHome(QString());
  }

  // Adds a test entry drawing `count` questions from a question file written now, in
  // the program's own folder, which the store reads besides the textbook.
  int AddEntry(const QString& fileName, const QString& xml, int count) {
    // Add appends, so the new entry's index is the count less one. The first entry after a Clear
    // is therefore 0, the index the tests pass to SetKind, SetFrom and SetTo.
    tests.Add(count);
    const int entry = tests.Count() - 1;
    tests.SetText(entry, writeFile(dir, "tamiron/" + fileName, testing_support::cp1251Lines(xml)));
    return entry;
  }

  void Generate(int variant = 0) {
    // Variant 0 draws the number of questions each entry asks for; another number takes the group
    // named after that variant. The pages are read out only here, so a changed entry shows up
    // after the next Generate.
    generator.GenerateTest(variant, [] {});
    testPage = generator.TestPage.Text();
    reportPage = generator.ReportPage.Text();
  }

  platform::ScopedRecordingDialogs dialogs;
  QTemporaryDir dir;
  TOptions options;
  TArrayInt tests;
  TTestGenerator generator{options, tests};
  QString testPage, reportPage;
};

TEST_F(GenerationTest, SlotsBeyondTheAnswersAreRemovedUpToTheFirstMissingSlot) {
  AddEntry("testa.xml", ListData(Group("g", {Question("Capital?", {"Moscow", "Kazan", "Omsk"})})), 1);
  Generate();
  for (const QString& page : {testPage, reportPage}) {
    EXPECT_FALSE(page.contains("<ans4>", Qt::CaseInsensitive)) << page.toStdString();
    EXPECT_FALSE(page.contains("<ans5>", Qt::CaseInsensitive));
    EXPECT_TRUE(page.contains("<ans3>"));
    // Slot 6 is not in the template, so slot 7 is never looked for.
    EXPECT_TRUE(page.contains("<ans7>SEVEN</ans7>"));
    // With no second block, its slots go as well.
    EXPECT_FALSE(page.contains("<ans2_1>"));
  }
}

TEST_F(GenerationTest, SlotLayoutPutsTheAnswersInARandomPermutationOfTheirSlots) {
  AddEntry("testa.xml", ListData(Group("g", {Question("Capital?", {"Moscow", "Kazan", "Omsk"})})), 1);
  QSet<QString> orders;
  for (int run = 0; run < 30; ++run) {
    Generate();
    const QStringList options = OptionsOf(testPage);
    ASSERT_EQ(options.size(), 3) << testPage.toStdString();
    // The right option is always the one that got the file's first answer.
    EXPECT_EQ(QStringList(options).filter("=1"), QStringList{"Moscow=1"});
    EXPECT_EQ(QSet<QString>(options.begin(), options.end()),
              (QSet<QString>{"Moscow=1", "Kazan=0", "Omsk=0"}));
    orders << options.join(',');
  }
  // Three answers have six orders. Thirty runs need to show only two of them, since the rule is
  // that the answers are shuffled, not that the orders are spread evenly.
  EXPECT_GT(orders.size(), 1);
}

TEST_F(GenerationTest, RightAnswerOrTypeFiveKeepsTheFileOrder) {
  const QString withRightAnswer =
      Question("Capital?", {"Moscow", "Kazan", "Omsk"}, "<RIGHTANSWER>x</RIGHTANSWER>");
  const QString plain = Question("Capital?", {"Moscow", "Kazan", "Omsk"});
  struct Case {
    QString question;
    int type;
  };
  // The first case has a right answer and type 0, the second no right answer and type 5, so each
  // condition must stop the shuffle by itself.
  for (const Case& c : {Case{withRightAnswer, 0}, Case{plain, 5}}) {
    tests.Clear();
    AddEntry("testa.xml", ListData(Group("g", {c.question})), 1);
    tests.SetKind(0, c.type);
    // A shuffle could hit the file's order by luck. With six equally likely orders, five hits in a
    // row would happen about once in 7,776 tries.
    for (int run = 0; run < 5; ++run) {
      Generate();
      EXPECT_EQ(OptionsOf(testPage), (QStringList{"Moscow=1", "Kazan=0", "Omsk=0"})) << c.type;
    }
  }
}

TEST_F(GenerationTest, BlockLayoutRepeatsThePatternInARandomOrderWhateverTheFileSays) {
  AddEntry("testa.xml",
           ListData(Group("g", {Question("Capital?", {"Moscow", "Kazan", "Omsk", "Tver"},
                                         "<RIGHTANSWER>x</RIGHTANSWER>")}),
                    "block.htm", "block_r.htm"),
           1);
  // Both things that keep the file's order in the slot layout, a right answer and type 5, are
  // present here, and the block layout must shuffle all the same.
  tests.SetKind(0, 5);
  QSet<QString> orders;
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    RandSeed(seed);
    Generate();
    const QStringList options = OptionsOf(testPage);
    ASSERT_EQ(options.size(), 4) << testPage.toStdString();
    EXPECT_EQ(QStringList(options).filter("=1"), QStringList{"Moscow=1"});
    orders << options.join(',');
    // The pattern leaves with its tags and the eight characters after them.
    for (const QString& page : {testPage, reportPage}) {
      EXPECT_FALSE(page.contains("ansver"));
      EXPECT_FALSE(page.contains('X'));
    }
    // Ids follow the order on the page; the report's cells carry the same ones.
    EXPECT_EQ(IdsOf(testPage).mid(0, 4), (QStringList{"1", "2", "3", "4"}));
    EXPECT_TRUE(reportPage.contains("<td tdparam4id>"));
  }
  EXPECT_GT(orders.size(), 1);
}

TEST_F(GenerationTest, EveryOptionAndTypedFieldGetsTheNextId) {
  const QString typed = Question("River?", {}, "<RIGHTANSWER separ=\";\">Volga</RIGHTANSWER>");
  AddEntry("testa.xml", ListData(Group("g", {Question("One?", {"a", "b"})})), 1);
  AddEntry("testb.xml", ListData(Group("g", {typed}), "typed.htm", "typed_r.htm"), 1);
  AddEntry("testa2.xml", ListData(Group("g", {Question("Two?", {"c", "d", "e"})})), 1);
  // The ids run on across files: One? takes 1 and 2 for its options, the typed field takes 3, and
  // Two? takes 4 to 6. So the counter ends at 6 and the only field id is 3.
  Generate();
  QStringList ids = IdsOf(testPage);  // in slot order on the page
  ids.sort();
  EXPECT_EQ(ids, (QStringList{"1", "2", "3", "4", "5", "6"}));
  EXPECT_EQ(generator.AnswerCounter, 6);
  EXPECT_EQ(generator.FieldIds, QStringList{"3"});
  EXPECT_EQ(generator.FieldAnswers, QStringList{"Volga"});
  EXPECT_TRUE(
      reportPage.contains("<input type=\"text\" id=\"3\"><rans> <input type=\"text\" value=\"Volga\" "
                          "id=\"3\" testtype=\"B\"></rans> [Volga]"))
      << reportPage.toStdString();
}

TEST_F(GenerationTest, TypedFieldWithoutRightAnswerLosesItsRightAnswerBlock) {
  AddEntry("testb.xml", ListData(Group("g", {Question("River?", {})}), "typed.htm", "typed_r.htm"), 1);
  Generate();
  EXPECT_TRUE(reportPage.contains("<input type=\"text\" id=\"1\"> [<rightanswer>]"))
      << reportPage.toStdString();
  // The field still took id 1, as the report shows, but without a right answer it is not listed
  // here.
  EXPECT_TRUE(generator.FieldIds.isEmpty());
}

TEST_F(GenerationTest, FromAndToChooseARangeOfTheDrawnQuestions) {
  QStringList five;
  for (int i = 1; i <= 5; ++i) five << Question(QStringLiteral("Q%1?").arg(i), {"a"});
  struct Case {
    int from, to;
    QStringList used;
  };
  // Questions count from 1 and both ends belong to the range, so 2 to 3 takes two of them. An end
  // past the fifth stops at the last question, and 0 to 0 takes them all.
  const Case cases[] = {
      {2, 3, {"Q2?", "Q3?"}},
      {1, 9, {"Q1?", "Q2?", "Q3?", "Q4?", "Q5?"}},
      {0, 0, {"Q1?", "Q2?", "Q3?", "Q4?", "Q5?"}},
      {7, 2, {"Q1?", "Q2?"}},  // a start beyond the questions starts at the first
  };
  for (const Case& c : cases) {
    tests.Clear();
    // The number asked for is 0, yet variant 1 gives its whole group, so the range is the only
    // limit at work.
    AddEntry("testa.xml", ListData(Group("variant1", five)), 0);
    tests.SetFrom(0, c.from);
    tests.SetTo(0, c.to);
    Generate(1);
    // The first number is the page's own, the captured one is the question's text: for the range 2
    // to 3 the page reads Q1: Q2? and then Q2: Q3?.
    static const QRegularExpression used(QStringLiteral("Q\\d: (Q\\d\\?)"));
    QStringList found;
    for (const QRegularExpressionMatch& m : used.globalMatch(testPage)) found << m.captured(1);
    EXPECT_EQ(found, c.used) << c.from << "-" << c.to;
    // Questions are numbered as they are used.
    EXPECT_TRUE(testPage.contains(QStringLiteral("Q1: ") + c.used.first()));
  }
}

TEST_F(GenerationTest, QuestionsOfOneKindAreNumberedAcrossEntries) {
  AddEntry("testa1.xml", ListData(Group("variant2", {Question("A1", {"x"}), Question("A2", {"x"})})), 0);
  AddEntry("testB1.xml", ListData(Group("variant2", {Question("B1", {"x"})})), 0);
  AddEntry("testa2.xml", ListData(Group("variant2", {Question("A3", {"x"}), Question("A4", {"x"})})), 0);
  AddEntry("other.xml", ListData(Group("variant2", {Question("N1", {"x"})})), 0);
  // The kind is the fifth character of the bare file name. The files testa1 and testa2 share A, so
  // their questions run from 1 to 4; testB1 starts B at 1; other.xml gives R, which is not
  // counted, so its question shows 0.
  Generate(2);
  for (const char* numbered : {"Q1: A1", "Q2: A2", "Q1: B1", "Q3: A3", "Q4: A4", "Q0: N1"})
    EXPECT_TRUE(testPage.contains(numbered)) << numbered;
  // A fixed variant gives its own questions, whatever the configured numbers say.
  QString kinds;
  for (const TTestQuestion& question : generator.Questions)
    kinds += question.Kind.isNull() ? QChar(QLatin1Char('-')) : question.Kind;
  EXPECT_EQ(kinds, "AABAAR");  // "other.xml": R is no kind of its own, so part A
}

// The test holds the questions the files had to give, not the numbers asked for.
TEST_F(GenerationTest, ADrawnTestListsTheQuestionsActuallyDrawnWithTheirFields) {
  // Ten are asked for but the file has two, so with the one from testb.xml the test holds three. P
  // takes two ids and R one, and either may be drawn first, which is why two lists of ids are
  // accepted below.
  AddEntry("testa.xml", ListData(Group("g", {Question("P", {"x", "y"}), Question("R", {"x"})})), 10);
  // The CDATA section carries the drop-down's markup through the XML reader as plain text, so it
  // reaches the page and its id s1 counts among the question's controls.
  AddEntry("testb.xml", ListData(Group("g", {Question("<![CDATA[S <select ID=\"s1\"></select>]]>", {"x"})})),
           1);
  Generate();
  ASSERT_EQ(generator.Questions.size(), 3);
  QStringList ids;
  for (const TTestQuestion& question : generator.Questions) {
    QStringList own = question.ControlIds;
    own.sort();  // the slots take the options in a random order
    ids << own.join(',');
  }
  // Two options; one; a drop-down written into the question and the question's own option.
  EXPECT_TRUE(ids == QStringList({"1,2", "3", "4,s1"}) || ids == QStringList({"1", "2,3", "4,s1"}))
      << ids.join(' ').toStdString();
  EXPECT_TRUE(generator.Questions.at(2).InPartB());
}

// A block for one page only is dropped from the other, and its marks from its own.
TEST_F(GenerationTest, EachPageKeepsOnlyItsOwnBlocks) {
  AddEntry("testa.xml", ListData(Group("g", {Question("River?", {})}), "shown.htm", "shown_r.htm"), 1);
  Generate();
  EXPECT_TRUE(testPage.contains("<p>Q1: River? [type here: <input type=\"text\" id=\"1\">]</p>"))
      << testPage.toStdString();
  EXPECT_TRUE(reportPage.contains("<p>Q1: River? [checked <grade>]</p>")) << reportPage.toStdString();
  for (const QString& page : {testPage, reportPage}) EXPECT_FALSE(page.contains("_only>"));
  // Only the fields the test page shows belong to the question.
  ASSERT_EQ(generator.Questions.size(), 1);
  EXPECT_EQ(generator.Questions[0].ControlIds, QStringList{"1"});
}

TEST(FillResultTags, PutsTheResultIntoEveryTagAndLeavesOtherPagesAlone) {
  // The two parts are added up: 3 + 1 right out of 4 + 2 gives 4/6. The grade's tag stands in the
  // page twice, and both places must be filled.
  TScore score;
  score.RightA = 3;
  score.TotalA = 4;
  score.RightB = 1;
  score.TotalB = 2;
  QString page = "<count_right>/<count_total> <grade> <time_taken>; <grade>";
  FillResultTags(page, score, "00:01:30");
  EXPECT_EQ(page, "4/6 4 00:01:30; 4");
  QString plain = "<p>Ответы</p>";
  FillResultTags(plain, score, "00:01:30");
  EXPECT_EQ(plain, "<p>Ответы</p>");
}

TEST(FormControlIds, FindsTheIdOfEveryFormControlWhateverItsCase) {
  // Ids are found in double quotes, in single quotes, without quotes and with blanks around the
  // equals sign. The option, the paragraph, the input that has no id and the attribute testid must
  // add nothing to the list.
  EXPECT_EQ(FormControlIds("<INPUT type=radio id=\"7\"> <select ID='sea' need=\"x\"><option id=\"no\">"
                           "</select><textarea id=t1></textarea><input need=\"1\"><p id=\"para\">"
                           "<input type=\"text\" testid=\"x\" id = \"8\">"),
            QStringList({"7", "sea", "t1", "8"}));
}

TEST_F(GenerationTest, AVariantTheFileLacksGivesNothingOfThatFile) {
  AddEntry("testa.xml",
           ListData(Group("variant1", {Question("V1", {"x"})}) + Group("VARIANT3", {Question("V3", {"x"})})),
           1);
  AddEntry("testb.xml", ListData(Group("variant1", {Question("W1", {"x"})})), 1);
  // The first file has its group as VARIANT3, so group names match in either case. The second has
  // only variant1 and gives neither a question nor a second title page, and this is not reported
  // as an error.
  Generate(3);
  EXPECT_TRUE(testPage.contains("Q1: V3"));
  EXPECT_FALSE(testPage.contains("W1"));
  EXPECT_EQ(testPage.count("TITLE-T"), 1);
  EXPECT_EQ(reportPage.count("TITLE-R"), 1);
  EXPECT_TRUE(dialogs->allMessages().isEmpty());
}

TEST_F(GenerationTest, WithoutTitleTheReportStillGetsItsTitlePage) {
  AddEntry("testa.xml", ListData(Group("g", {Question("Q", {"x"})})), 1);
  tests.SetFlag(0, false);
  Generate();
  EXPECT_FALSE(testPage.contains("TITLE-T"));
  EXPECT_TRUE(reportPage.contains("TITLE-R"));
  EXPECT_TRUE(testPage.startsWith("<html><body>HEADER\r\n"));
  EXPECT_TRUE(testPage.endsWith("FOOTER</body></html>\r\n\r\n"));
}

TEST_F(GenerationTest, GroupsThatRunOutAreNotDrawnAgain) {
  AddEntry("testa.xml", ListData(Group("g1", {Question("P", {"x"})}) + Group("g2", {Question("R", {"x"})})),
           5);
  // Both entries ask for more than there is, five of two and three of one, and one group is empty
  // from the start. The draw has to end once nothing is left instead of repeating a question.
  AddEntry("testa2.xml", ListData(Group("empty", {}) + Group("g", {Question("S", {"x"})})), 3);
  for (uint32_t seed = 1; seed <= 10; ++seed) {
    RandSeed(seed);
    Generate();
    for (const char* q : {"P", "R", "S"}) EXPECT_EQ(testPage.count(QStringLiteral(": %1 ").arg(q)), 1) << q;
  }
}

TEST_F(GenerationTest, DrawingFromARandomGroupUsesTheProgramsGenerator) {
  QStringList groups;
  for (int g = 0; g < 4; ++g) {
    QStringList questions;
    for (int q = 0; q < 4; ++q) questions << Question(QStringLiteral("G%1Q%2").arg(g).arg(q), {"x"});
    groups << Group("g", questions);
  }
  AddEntry("testa.xml", ListData(groups.join(QString())), 6);
  tests.SetKind(0, 5);  // no shuffle, which would reseed from the clock
  RandSeed(42);
  Generate();
  const QString first = testPage;
  RandSeed(42);
  Generate();
  EXPECT_EQ(testPage, first);
  EXPECT_EQ(testPage.count(QRegularExpression("Q\\d: G")), 6);
}

TEST_F(GenerationTest, BadQuestionFilesGiveNoQuestionsAndOneMessage) {
  const QString noList = "<?xml version=\"1.0\"?><DATA><g>" + Question("Q", {"x"}) + "</g></DATA>";
  const QString noGroups = ListData(QString());
  const QString broken = "<LISTDATA><g>";
  for (const QString& xml : {noList, noGroups, broken}) {
    // The recorder keeps its messages from one pass to the next, so it is emptied here for the
    // count of exactly one to hold.
    dialogs->shown.clear();
    tests.Clear();
    AddEntry("testa.xml", xml, 2);
    Generate();
    EXPECT_EQ(testPage, "<html><body>HEADER\r\n\r\nFOOTER</body></html>\r\n\r\n");
    ASSERT_EQ(dialogs->allMessages().size(), 1) << xml.toStdString();
    EXPECT_TRUE(dialogs->allMessages().first().contains("testa.xml"));
  }
}

TEST_F(GenerationTest, AQuestionWithoutItsBlocksIsReportedAndKeepsWhatWasFilled) {
  AddEntry("testa.xml", ListData(Group("g", {"<q><QUESTBLOCK1><TEXT>Only</TEXT></QUESTBLOCK1></q>"})), 1);
  AddEntry("testa2.xml", ListData(Group("g", {"<q><QUESTBLOCK2><text>x</text></QUESTBLOCK2></q>"})), 1);
  Generate();
  // The messages come in the order of the entries. The first question keeps the text filled in
  // before the second block was missed; the second has no first block, so even the mark for its
  // text stays. Both still get their number.
  EXPECT_EQ(dialogs->texts(platform::RecordingDialogs::Kind::Message),
            (QStringList{"Не найдена нода QUESTBLOCK2", "Не найдена нода QUESTBLOCK1"}));
  EXPECT_TRUE(testPage.contains("Q1: Only <hrefText>"));
  EXPECT_TRUE(testPage.contains("Q2: <quest>"));
}

TEST_F(GenerationTest, ReadingAndSoundLinksAndTitlesAreFilledIn) {
  // The place in each link format from SetUp takes dir_test and the file name together, so
  // read1.htm becomes test\read1.htm. The titles are found in capitals and in small letters.
  const QString q =
      "<q><QUESTBLOCK1><TEXT>Listen</TEXT></QUESTBLOCK1><TEXTFN>read1.htm</TEXTFN><SOUNDFN>s.wav</SOUNDFN>"
      "<QUESTBLOCK2><TITLE>First</TITLE><text>x</text></QUESTBLOCK2>"
      "<QUESTBLOCK3><title>Second</title><text>y</text><text>z</text></QUESTBLOCK3></q>";
  AddEntry("testa.xml", ListData(Group("g", {q})), 1);
  Generate();
  EXPECT_TRUE(
      testPage.contains("Q1: Listen <a href=\"$read*test\\read1.htm\">read</a> <a "
                        "href=\"$play*test\\s.wav\">listen</a> [First] [Second]"))
      << testPage.toStdString();
  // A titled second block keeps its order; its slot numbers are shared with the first block.
  EXPECT_TRUE(testPage.contains("<ans2_2><input type=\"radio\" name=\"p1\" id=\"3\" need=\"0\">z</ans2_2>"));
  EXPECT_FALSE(testPage.contains("<ans2_3>"));
}

TEST_F(GenerationTest, CyrillicQuestionFilesAreReadAsCp1251) {
  AddEntry("testa.xml", ListData(Group("g", {Question("Столица России?", {"Москва", "Казань"})})), 1);
  Generate();
  EXPECT_TRUE(testPage.contains("Столица России?"));
  EXPECT_TRUE(OptionsOf(testPage).contains("Москва=1"));
}

TEST(RemoveBlock, RemovesFromTheOpeningToTheClosingTagWithoutRegardToCase) {
  struct Case {
    QString in, out;
    bool removed;
  };
  // Only the first block goes, so the second ans4 stays for another call. If either tag is
  // missing, the text is left as it was and the result is false.
  const Case cases[] = {
      {"a<ANS4>x</ans4>b<ans4>y</ans4>", "ab<ans4>y</ans4>", true},
      {"a<ans4>x", "a<ans4>x", false},
      {"a</ans4>x", "a</ans4>x", false},
  };
  for (const Case& c : cases) {
    QString s = c.in;
    EXPECT_EQ(RemoveBlock(s, "<ans4>", "</ans4>"), c.removed) << c.in.toStdString();
    EXPECT_EQ(s, c.out);
  }
}

TEST(QuestionDraw, DrawsOnlyQuestionsNotChosenYet) {
  QDomDocument doc;
  ASSERT_TRUE(doc.setContent(QStringLiteral("<g><a/><b/><c/></g>")));
  TQuestionDraw group(doc.documentElement());
  QList<QDomElement> chosen;
  RandSeed(7);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(group.Draw(chosen));
  QStringList names;
  for (const QDomElement& q : chosen) names << q.tagName();
  names.sort();
  EXPECT_EQ(names, (QStringList{"a", "b", "c"}));
  // The three draws used up the group, so a fourth reports false and leaves the chosen list as it
  // is.
  EXPECT_FALSE(group.Draw(chosen));
  EXPECT_EQ(chosen.size(), 3);
}

TEST(KindOfFile, IsTheFifthCharacterOfTheBareName) {
  // Both kinds of slash end the folder part, the letter comes back as a capital, and the extension
  // is not needed. A name of only four characters has no fifth one and gives a null character.
  EXPECT_EQ(KindOfFile("test\\testa_geo.xml"), QChar('A'));
  EXPECT_EQ(KindOfFile("/x/testb.xml"), QChar('B'));
  EXPECT_EQ(KindOfFile("abcdc"), QChar('C'));
  EXPECT_EQ(KindOfFile("test"), QChar());
}

}  // namespace
