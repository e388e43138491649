// Comparing answers, grading, and marking a report page.
#include "app/AnswerCheck.h"
#include <gtest/gtest.h>
#include "AppTestPrinters.h"
#include "TestSupport.h"

#include <functional>

namespace {

TEST(AnswerMatches, FollowsTheComparisonRules) {
  struct Case {
    const char* right;
    const char* given;
    const char* separator;
    bool matches;
  };
  const Case cases[] = {
      {"москва", "  Москва  ", "", true},  // blanks around and capitals do not matter
      {"Нижний Новгород", "нижнийновгород", "", true},
      {"москва", "", "", false},
      {"москва", "   ", "", false},
      {"$1a,b,c#d,e", "b,a", "", true},  // any part of one alternative
      {"$1a,b,c#d,e", "b, a", "", true},
      {"$1a,b,c#d,e", "a", "", true},
      {"$1a,b,c#d,e", "c", "", true},
      {"$1a,b,c#d,e", "e,d", "", true},
      {"$1a,b,c#d,e", "a,d", "", false},
      {"$1a,b,c#d,e", "f", "", false},
      {"$1a,b,c#d,e", ",", "", false},  // no tokens at all
      {"$1a;b", "b;a", " ; ", true},
      {"$1a;b", "b,a", ";", false},
      {"$1«Война и мир»", "\"война и мир\"", "", true},
      {"«a»", "a", "", false},   // quotes are dropped only between alternatives
      {"x#y", "y#x", "", true},  // parts in any order
      {"x#y", "x", "", false},
      {"x#y", "y#x#z", "", true},
      {"x#y", "x#z", "", false},
      {"$2x#y", "Y#X", "", true},
      {"$2Москва", "Казань", "", false},  // without "#" the whole text is the one part
      {"$2Москва", "москва", "", true},
      {"$2Москва", "", "", false},
      {"север#юг", "север#север", "", false},  // a right part answers once only
      {"север#юг", "юг#север", "", true},
      {"x#x#y", "x#y#x", "", true},
      {"x#x#y", "x#y#y", "", false},
      {"$3abc", "abc", "", false},  // no such mode
      {"$xy", "$xy", "", true},     // "$" without a digit is plain text
  };
  for (const Case& c : cases)
    EXPECT_EQ(
        AnswerMatches(QString::fromUtf8(c.right), QString::fromUtf8(c.given), QString::fromUtf8(c.separator)),
        c.matches)
        << c.right << " / " << c.given;
}

TEST(SampleAnswer, IsAnAnswerThatMatches) {
  for (const char* right : {"Volga", "$1a,b#c", "$2x#y", "x#y", "$1«Война и мир»#война"}) {
    const QString r = QString::fromUtf8(right);
    EXPECT_TRUE(AnswerMatches(r, SampleAnswer(r), QString())) << right;
  }
  EXPECT_EQ(SampleAnswer("$1a,b#c"), "a,b");
}

TEST(ShownAnswer, HidesTheComparisonCode) {
  EXPECT_EQ(ShownAnswer("$1Ра#Итиль"), "Ра / Итиль");
  EXPECT_EQ(ShownAnswer("$1Юпитер,Сатурн"), "Юпитер,Сатурн");
  EXPECT_EQ(ShownAnswer("$2x#y"), "x#y");
  EXPECT_EQ(ShownAnswer("Волга"), "Волга");
  EXPECT_EQ(ShownAnswer("$1"), "$1");
}

TEST(Grade, GivesTwoToFiveByTheShareOfRightAnswers) {
  struct Case {
    int right, total;
    const char* grade;
  };
  const Case cases[] = {{3, 4, "5"},    {4, 4, "5"}, {2, 4, "4"},  {1, 4, "3"}, {0, 4, "2"},
                        {24, 100, "2"}, {5, 4, "2"}, {-1, 4, "2"}, {0, 0, ""}};
  for (const Case& c : cases) EXPECT_EQ(Grade(c.right, c.total), c.grade) << c.right << "/" << c.total;
}

TEST(TestGrade, AveragesThePartsThatHaveQuestions) {
  EXPECT_EQ(TestGrade(4, 4, 2, 4), "4");  // 5 and 4
  EXPECT_EQ(TestGrade(1, 4, 0, 4), "2");  // 3 and 2
  EXPECT_EQ(TestGrade(0, 0, 3, 4), "5");
  EXPECT_EQ(TestGrade(1, 4, 0, 0), "3");
  EXPECT_EQ(TestGrade(0, 0, 0, 0), "2");
}

class FakeControl : public TAnswerControl {
public:
  FakeControl(Kind kind, QMap<QString, QString> attributes, QString text = QString(), bool checked = false)
      : kind_(kind), attributes_(std::move(attributes)), text_(std::move(text)), checked_(checked) {}
  Kind kind() const override { return kind_; }
  QString attribute(const QString& name) const override { return attributes_.value(name.toLower()); }
  bool checked() const override { return checked_; }
  void setChecked(bool on) override { checked_ = on; }
  QString text() const override { return text_; }
  void setText(const QString& text) override { text_ = text; }

private:
  Kind kind_;
  QMap<QString, QString> attributes_;
  QString text_;
  bool checked_;
};

using Kind = TAnswerControl::Kind;

// A report page as the templates make it, and the test page's controls.
class CheckTest : public ::testing::Test {
protected:
  void SetUp() override {
    options.cAnsverTemplate = "img src=\"%s\"> <b>%s</b>";
    options.true_ansv = "T.gif";
    options.false_ansv = "F.gif";
    options.def_ansv = "D.gif";
    options.miss_ansv = "M.gif";
    options.defTextAnsver = "(нет ответа)";
    Add(Kind::Radio, {{"id", "1"}, {"need", "1"}});
    Add(Kind::Radio, {{"id", "2"}, {"need", "0"}});
    Add(Kind::Radio, {{"id", "3"}, {"need", "0"}});
    Add(Kind::Edit, {{"id", "4"}, {"testtype", "B"}});
    Add(Kind::Edit, {{"id", "5"}, {"testtype", "B"}});
    Add(Kind::Edit, {{"id", "6"}, {"need", "Lena"}});
    Add(Kind::Combo, {{"id", "sel1"}, {"need", "Black"}});
    Add(Kind::Other, {{"id", "7"}, {"need", "1"}});
  }

  void Add(Kind kind, QMap<QString, QString> attributes) {
    controls.push_back(std::make_unique<FakeControl>(kind, std::move(attributes)));
  }
  TAnswerControl& At(int i) { return *controls.at(i); }

  TCheckResult Check() {
    steps = 0;
    return CheckAnswers(page, controls, questions, options, fieldIds, fieldAnswers, [this] { ++steps; });
  }

  const QString page =
      "<tr><td><input type=\"radio\"></td><td tdparam1id>Moscow</td></tr>\r\n"
      "<tr><td><input type=\"radio\"></td><td tdparam2id>Kazan</td></tr>\r\n"
      "<tr><td><input type=\"radio\"></td><td tdparam3id>Omsk</td></tr>\r\n"
      "<p>River <input type=\"text\" id=\"4\"><rans> <input type=\"text\" value=\"Volga\" id=\"4\" "
      "testtype=\"B\"></rans></p>\r\n"
      "<p>Don <input type=\"text\" id=\"5\"><rans> <input type=\"text\" value=\"Don\" id=\"5\" "
      "testtype=\"B\"></rans></p>\r\n"
      "<p>Lena <input type=\"text\" id=\"6\"></p>\r\n"
      "<p>Sea <select ID=\"sel1\" "
      "need=\"Black\"><option>Black</option><option>White</option></select>.</p>\r\n";
  TOptions options;
  TAnswerControls controls;
  // The radio buttons are one question; the typed fields and the drop-down one each.
  TTestQuestions questions{
      {'A', {"1", "2", "3"}}, {'B', {"4"}}, {'B', {"5"}}, {'C', {"6"}}, {QChar(), {"sel1"}}};
  QStringList fieldIds{"4", "5"};
  QStringList fieldAnswers{"Volga", "Don"};
  int steps = 0;
};

TEST_F(CheckTest, MarksEveryKindOfAnswer) {
  At(1).setChecked(true);    // Kazan instead of Moscow
  At(3).setText(" VOLGA ");  // typed right, with blanks and capitals of its own
  At(5).setText("Oka<b>");   // typed wrong; the report has no second field for it
  fieldIds << "6";
  fieldAnswers << "$1Lena#Ob";
  At(6).setText("White");
  const TCheckResult result = Check();
  EXPECT_EQ(
      result.Page.toStdString(),
      "<tr><td><img src=\"M.gif\"</td><td tdparam1id>Moscow</td></tr>\r\n"  // right, not chosen
      "<tr><td><img src=\"F.gif\"</td><td tdparam2id>Kazan</td></tr>\r\n"
      "<tr><td><img src=\"D.gif\"</td><td tdparam3id>Omsk</td></tr>\r\n"
      "<p>River <img src=\"T.gif\"> <b> VOLGA </b><rans> </rans></p>\r\n"
      "<p>Don <img src=\"F.gif\"> <b>(нет ответа)</b><rans> <img src=\"T.gif\"> <b>Don</b></rans></p>\r\n"
      "<p>Lena <img src=\"F.gif\"> <b>Oka&lt;b&gt;</b><br><img src=\"T.gif\"> <b>Lena / Ob</b></p>\r\n"
      "<p>Sea <img src=\"F.gif\"> <b>White</b><br><img src=\"T.gif\"> <b>Black</b>.</p>\r\n");
  EXPECT_EQ(result.Score.Correct(), 1);
  EXPECT_EQ(result.Score.RightA, 0);
  EXPECT_EQ(result.Score.RightB, 1);
  EXPECT_EQ(steps, 8);
  // The empty field shows the default text; the wrong field's right answer is dropped.
  EXPECT_EQ(At(4).text(), "(нет ответа)");
  EXPECT_EQ(fieldIds, QStringList{"4"});
  EXPECT_EQ(fieldAnswers, QStringList{"Volga"});
}

TEST_F(CheckTest, ARightDropDownCountsLikeATypedAnswer) {
  At(0).setChecked(true);
  At(6).setText("black");
  const TCheckResult result = Check();
  EXPECT_TRUE(result.Page.contains("<p>Sea <img src=\"T.gif\"> <b>black</b>.</p>"));
  EXPECT_EQ(result.Score.Correct(), 2);
  EXPECT_EQ(result.Score.RightA, 2);
}

TEST_F(CheckTest, RightAnswersFilledInAreAllFoundRight) {
  FillRightAnswers(controls, fieldIds, fieldAnswers);
  EXPECT_TRUE(At(0).checked());
  EXPECT_FALSE(At(1).checked());
  EXPECT_EQ(At(3).text(), "Volga");
  EXPECT_EQ(At(5).text(), "");  // no right answer of its own in the question file
  EXPECT_EQ(At(6).text(), "Black");
  const TCheckResult result = Check();
  // The field "6" has no right answer filled in, so its question stays wrong.
  EXPECT_EQ(result.Score.Correct(), 4);
  EXPECT_EQ(result.Score.RightA, 2);
  EXPECT_EQ(result.Score.RightB, 2);
}

TEST_F(CheckTest, AControlMissingFromTheReportIsCountedWithoutAMark) {
  controls.clear();
  Add(Kind::Radio, {{"id", "99"}, {"need", "1"}});
  Add(Kind::Edit, {{"id", "98"}, {"need", "x"}});
  At(0).setChecked(true);
  At(1).setText("x");
  questions = {{'A', {"99"}}, {'A', {"98"}}};
  const TCheckResult result = Check();
  EXPECT_EQ(result.Page, page);
  EXPECT_EQ(result.Score.Correct(), 2);
}

// Every count is of questions: the fields of one question make it right together,
// part A holds every question not of kind B, and the totals are the questions asked.
TEST_F(CheckTest, AQuestionCountsOnceAndOnlyWhenAllItsFieldsAreRight) {
  controls.clear();
  Add(Kind::Combo, {{"id", "d1"}, {"need", "Caspian"}});
  Add(Kind::Combo, {{"id", "d2"}, {"need", "Valdai"}});
  Add(Kind::Radio, {{"id", "1"}, {"need", "1"}});
  Add(Kind::Radio, {{"id", "2"}, {"need", "0"}});
  Add(Kind::Edit, {{"id", "3"}, {"need", "source"}});
  Add(Kind::Edit, {{"id", "4"}, {"need", "south"}});
  Add(Kind::Edit, {{"id", "5"}, {"need", "east"}});
  Add(Kind::Other, {{"id", "6"}});
  questions = {{'A', {"d1", "d2"}}, {'C', {"1", "2"}}, {QChar(), {"3", "6"}}, {'B', {"4", "5"}}, {'A', {}}};
  fieldIds.clear();  // the typed fields' right answers are their own need
  fieldAnswers.clear();
  struct Case {
    const char* what;
    std::function<void()> answer;
    int rightA, rightB;
    const char* grade;
  };
  const auto allRight = [&] {
    At(0).setText("Caspian");
    At(1).setText("Valdai");
    At(2).setChecked(true);
    At(4).setText("source");
    At(5).setText("south");
    At(6).setText("east");
  };
  const Case cases[] = {
      {"all right", allRight, 3, 1, "5"},  // part A 3 of 4 (one has no field) is 75 %
      {"one drop-down wrong", [&] { allRight(), At(1).setText("Ural"); }, 2, 1, "4"},
      {"a wrong option chosen too", [&] { allRight(), At(3).setChecked(true); }, 2, 1, "4"},
      {"one typed field of two wrong", [&] { allRight(), At(6).setText("west"); }, 3, 0, "3"},
      {"nothing answered", [] {}, 0, 0, "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& control : controls) control->setText(QString()), control->setChecked(false);
    c.answer();
    const TScore score = Check().Score;
    EXPECT_EQ(score.RightA, c.rightA);
    EXPECT_EQ(score.TotalA, 4);
    EXPECT_EQ(score.RightB, c.rightB);
    EXPECT_EQ(score.TotalB, 1);
    EXPECT_EQ(score.Correct(), c.rightA + c.rightB);
    EXPECT_EQ(score.Total(), 5);
    EXPECT_EQ(score.Grade(), c.grade);
  }
}

TEST_F(CheckTest, UnansweredQuestionsAreThoseWithoutAnyAnswer) {
  TAnswerControl& lake = At(6);
  lake.setText("-");
  const TDropDownTexts start = DropDownTexts(controls);
  EXPECT_EQ(UnansweredQuestions(controls, questions, start), 5);
  At(1).setChecked(true);  // a wrong option is an answer too
  At(3).setText("   ");    // blanks are none
  EXPECT_EQ(UnansweredQuestions(controls, questions, start), 4);
  At(4).setText("Don");
  lake.setText("White");
  EXPECT_EQ(UnansweredQuestions(controls, questions, start), 2);
  lake.setText("-");  // set back to what the page showed
  EXPECT_EQ(UnansweredQuestions(controls, questions, start), 3);
  questions.append({'A', {"7"}});  // a question with nothing to answer is never missing
  EXPECT_EQ(UnansweredQuestions(controls, questions, start), 3);
}

TEST(MarkOptions, SwallowsEachCellsInputTagUpToItsOwnEnd) {
  struct Case {
    QString page;
    QHash<QString, QString> pictures;
    QString marked;
  };
  const Case cases[] = {
      {"<input type=radio name=q><td tdparam12id>a</td><input type=radio><td tdparam1id>b",
       {{"1", "x.gif"}},
       "<input type=radio name=q><td tdparam12id>a</td><img src=\"x.gif\"<td tdparam1id>b"},
      {"<input><td tdparam1id>a<input><td tdparam2id>b<input><td tdparam3id>c",
       {{"1", "a.gif"}, {"3", "c.gif"}},
       "<img src=\"a.gif\"<td tdparam1id>a<input><td tdparam2id>b<img src=\"c.gif\"<td tdparam3id>c"},
      {"<p><td tdparam1id>b", {{"1", "x.gif"}}, "<p><td tdparam1id>b"},
      // A cell without an input of its own takes none of an option marked before it.
      {"<input><td tdparam1id>a<td tdparam2id>b",
       {{"1", "a.gif"}, {"2", "b.gif"}},
       "<img src=\"a.gif\"<td tdparam1id>a<td tdparam2id>b"},
      // Only the first cell of an id is marked.
      {"<input><td tdparam1id>a<input><td tdparam1id>b",
       {{"1", "a.gif"}},
       "<img src=\"a.gif\"<td tdparam1id>a<input><td tdparam1id>b"},
  };
  for (const Case& c : cases) EXPECT_EQ(MarkOptions(c.page, c.pictures), c.marked) << c.page.toStdString();
}

TEST(ReplaceSelect, FindsOnlyTheWholeId) {
  QString page =
      "<select ID=\"12\"><option>a</option></select>|<select ID=\"1\"><option>b</option></select>|";
  EXPECT_TRUE(ReplaceSelect(page, "1", "b>"));
  EXPECT_EQ(page, "<select ID=\"12\"><option>a</option></select>|<b>|");
  QString unclosed = "<select ID=\"1\"><option>b</option>";
  EXPECT_FALSE(ReplaceSelect(unclosed, "1", "b>"));
}

}  // namespace
