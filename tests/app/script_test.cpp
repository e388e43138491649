// tamiron --script on the demo textbook: steps, dumps and the journal they leave.
#include <gtest/gtest.h>
#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <algorithm>

#include "AppTestPrinters.h"
#include "TestSupport.h"
#include "app/AnswerCheck.h"
#include "app/ScriptMode.h"
#include "platform/Environment.h"
#include "platform/Registry.h"

namespace {

// Whole textbook sessions run inside the test process: a file of steps goes into RunScript, and
// every dump step gives back one line of JSON with the controls, the page, the messages and the
// host commands. RunSteps parses those lines in order, RunText adds a throwaway home folder and
// expects success, and small helpers pick controls and questions out of a dump. What a session
// keeps, such as favourites, lies under its home folder, so runs see each other's data only when
// they share one. The program folder and the user home are process-wide and are reset after a run.
const QString kDemo = testing_support::dataPath(QStringLiteral("../../content/demo"));
// A small textbook for counting: four questions of kind A (one with two drop-downs)
// drawn from count_test=10, one of kind C, one of no kind, one of kind B with two fields.
const QString kGrading = testing_support::dataPath(QStringLiteral("app/grading"));

// dumps has one object per dump step, in the order of the steps, so tests address them by index.
// errors is everything written to the error stream.
struct TRun {
  int result = 0;
  QList<QJsonObject> dumps;
  QString errors;
};

// Reports the result instead of checking it, because some tests expect the run to fail.
TRun RunSteps(const QString& stepsFile, const QString& home, const QString& book = kDemo) {
  QBuffer out, err;
  out.open(QIODevice::WriteOnly);
  err.open(QIODevice::WriteOnly);
  TRun run;
  run.result = RunScript(TScriptOptions{stepsFile, book, home}, out, err);
  // One JSON object per line; the newline after the last one leaves an empty piece, which is
  // skipped.
  for (const QByteArray& line : out.data().split('\n'))
    if (!line.isEmpty()) run.dumps << QJsonDocument::fromJson(line).object();
  run.errors = QString::fromUtf8(err.data());
  // The home is often a temporary folder about to vanish, so neither process-wide path may go on
  // pointing into this run's folders.
  platform::setProgramFolder(QString());
  platform::setUserHome(QString());
  return run;
}

// Runs the steps with a home folder of their own; they must all be performed.
TRun RunText(const QByteArray& steps, const QString& book = kDemo) {
  // Deleted on return, so a test that needs what an earlier run stored has to call RunSteps with a
  // home of its own.
  QTemporaryDir home;
  TRun run = RunSteps(testing_support::writeFile(home, "steps.txt", steps), home.path(), book);
  // A fatal assertion cannot be used in a function that returns a value. The dumps made so far are
  // returned even after a failure, which is why callers check their number before indexing.
  EXPECT_EQ(run.result, 0) << run.errors.toStdString();
  return run;
}

// The first control of that name, or an empty object when there is none. Reading a flag from the
// empty object gives false, so an absent control looks like a hidden or disabled one.
QJsonObject ObjectNamed(const QJsonObject& dump, const QString& name) {
  for (const QJsonValue& object : dump["objects"].toArray())
    if (object["name"].toString() == name) return object.toObject();
  return {};
}

bool Visible(const QJsonObject& dump, const QString& name) {
  return ObjectNamed(dump, name)["visible"].toBool();
}

TEST(Script, TakesTheDemoTestRightAndFindsItInTheJournal) {
  QTemporaryDir home;
  const TRun run = RunSteps(testing_support::dataPath("app/take_demo_test.txt"), home.path());
  ASSERT_EQ(run.result, 0) << run.errors.toStdString();
  // Stops the test here if a dump is missing, because the references below index all five.
  ASSERT_EQ(run.dumps.size(), 5);
  const QJsonObject& start = run.dumps[0];
  const QJsonObject& test = run.dumps[1];
  const QJsonObject& filled = run.dumps[2];
  const QJsonObject& report = run.dumps[3];
  const QJsonObject& journal = run.dumps[4];

  // The instruction screen.
  EXPECT_TRUE(start["html"]["file"].toString().endsWith("instruction.htm"));
  EXPECT_TRUE(Visible(start, "but_test_go"));
  EXPECT_FALSE(Visible(start, "but_test_examen"));
  EXPECT_FALSE(ObjectNamed(start, "but_diary")["enabled"].toBool());
  EXPECT_TRUE(start["messages"].toArray().isEmpty())
      << QJsonDocument(start["messages"].toArray()).toJson().toStdString();

  // The test: its questions, the timer, the buttons of the test screen.
  EXPECT_TRUE(test["html"]["text"].toString().contains("Часть А"));
  EXPECT_TRUE(test["html"]["text"].toString().contains("Часть Б"));
  EXPECT_EQ(ObjectNamed(test, "label_timer")["caption"].toString(), "00:20:00");
  EXPECT_TRUE(Visible(test, "but_test_examen"));
  EXPECT_FALSE(Visible(test, "but_test_go"));
  EXPECT_TRUE(test["html"]["text"].toString().contains("Проверьте ответы и нажмите «Сдать тест»"));
  EXPECT_FALSE(test["html"]["source"].toString().contains("count_right"));
  EXPECT_TRUE(ObjectNamed(test, "but_examen")["down"].toBool());
  EXPECT_EQ(test["host"].toArray(), QJsonArray{"go_examen"});

  // Ctrl+O sets every right option and fills every typed answer.
  int radios = 0, typed = 0;
  // The need attribute carries the right answer: "1" on the radio button to choose, and the
  // expected value itself on a drop-down.
  for (const QJsonValue& form : filled["html"]["forms"].toArray()) {
    if (form["type"] == "radio") {
      ++radios;
      EXPECT_EQ(form["checked"].toBool(), form["attributes"]["need"] == "1");
    }
    if (form["type"] == "text") {
      ++typed;
      EXPECT_FALSE(form["value"].toString().isEmpty());
    }
    if (form["type"] == "select") {
      EXPECT_EQ(form["value"], form["attributes"]["need"]);
    }
  }
  // Without these counts the loop would also pass on a page that has no forms at all.
  EXPECT_GT(radios, 0);
  EXPECT_EQ(typed, 2);

  // The report: marked right everywhere, no form left to answer.
  const QString marked = report["html"]["source"].toString();
  EXPECT_TRUE(marked.contains("true.gif"));
  EXPECT_FALSE(marked.contains("false.gif"));
  EXPECT_FALSE(marked.contains("miss.gif"));
  EXPECT_TRUE(Visible(report, "but_rep_test"));
  EXPECT_FALSE(Visible(report, "label_timer"));
  // The report itself tells the result.
  const QString reportText = report["html"]["text"].toString();
  // The time spent is zero because the clock of a script moves with its tick steps, not with real
  // time.
  EXPECT_TRUE(reportText.contains("Верно решено вопросов: 6 из 6. Оценка: 5. Затрачено времени: 00:00:00"))
      << reportText.toStdString();
  EXPECT_FALSE(reportText.contains("Сдать тест"));
  EXPECT_TRUE(ObjectNamed(report, "but_diary")["enabled"].toBool());
  EXPECT_TRUE(report["messages"].toArray().isEmpty())
      << QJsonDocument(report["messages"].toArray()).toJson().toStdString();

  // The journal has the row: every question right, grade 5.
  EXPECT_TRUE(journal["html"]["source"].toString().contains("<td>6/6</td> <td>5</td>"))
      << journal["html"]["source"].toString().toStdString();
  EXPECT_TRUE(journal["html"]["source"].toString().contains("<insert>"));
}

TEST(Script, AnswersTicksAndScreenshotsGoIntoTheReportAndTheJournal) {
  QTemporaryDir home;
  const QString shot = home.filePath("report.png");
  // Ctrl+O first sets every answer right, then one drop-down is spoiled, so the report has a wrong
  // mark at a known place. The 90 ticks are 90 seconds, which the journal shows as 00:01:30.
  const QString steps =
      testing_support::writeFile(home, "steps.txt",
                                 ("key Ctrl+1\nkey Ctrl+O\nanswer sel_lake Ладожское\ntick 90\n"
                                  "click but_test_examen\nscreenshot " +
                                  shot + "\ndump\nclick but_diary\ndump\n")
                                     .toUtf8());
  const TRun run = RunSteps(steps, home.path());
  ASSERT_EQ(run.result, 0) << run.errors.toStdString();
  ASSERT_EQ(run.dumps.size(), 2);
  const QString report = run.dumps[0]["html"]["source"].toString();
  EXPECT_TRUE(report.contains("false.gif\" width=\"18\" height=\"18\"> Ладожское<br>"))
      << report.toStdString();
  EXPECT_TRUE(run.dumps[1]["html"]["source"].toString().contains("<td>00:01:30</td>"));
  // QImage is null for a missing or unreadable file, so this proves that the step wrote a real
  // picture.
  EXPECT_FALSE(QImage(shot).isNull());
}

// Every count is of questions, and the grade is made from the same numbers.
TEST(Script, TheJournalCountsTheQuestionsDrawnAndGradesOnThem) {
  // row is the pair of journal cells to look for: questions right out of those drawn, then the
  // grade.
  struct Case {
    const char* what;
    const char* answers;
    const char* row;
  };
  // The grade is half the sum of the two parts' grades, rounded down. One wrong drop-down loses
  // its whole question, yet 5 of 6 still earns a 5 for part A, so (5 + 5) / 2 = 5. A wrong typed
  // field loses part B, and (5 + 2) / 2 = 3.5 becomes 3. With nothing answered both parts give 2.
  const Case cases[] = {
      {"every answer right", "key Ctrl+O\nanswer opposite south\n", "<td>7/7</td> <td>5</td>"},
      // Part A 5 of 6, part B 1 of 1.
      {"one drop-down of two wrong", "key Ctrl+O\nanswer opposite south\nanswer hills Ural\n",
       "<td>6/7</td> <td>5</td>"},
      // Part A 6 of 6 gives 5, part B 0 of 1 gives 2.
      {"one typed field of two wrong", "key Ctrl+O\nanswer opposite north\n", "<td>6/7</td> <td>3</td>"},
      {"nothing answered", "", "<td>0/7</td> <td>2</td>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TRun run =
        RunText(QByteArray("run go_examen\n") + c.answers + "click but_test_examen\nclick but_diary\ndump\n",
                kGrading);
    ASSERT_EQ(run.dumps.size(), 1);
    const QString journal = run.dumps[0]["html"]["source"].toString();
    EXPECT_TRUE(journal.contains(c.row)) << journal.toStdString();
  }
}

// The texts of the questions asked since the previous dump, in order. Plain notices have another
// kind and are left out.
QJsonArray Questions(const QJsonObject& dump) {
  QJsonArray questions;
  for (const QJsonValue& message : dump["messages"].toArray())
    if (message["kind"] == "question") questions.append(message["text"]);
  return questions;
}

const QString kLeaveQuestion = QString::fromUtf8(
    "Тест ещё не сдан. Прервать тест? Ответы не будут проверены, и в журнал тест не попадёт.");

// Whatever would take the running test away asks first: "no" keeps the test as it
// was, clock and all; "yes" leaves it, or starts the new one, without a journal row.
TEST(Script, ATestIsLeftOnlyWhenThePupilSaysSo) {
  struct Case {
    // Steps performed before the test starts, to give the history a page to return to.
    const char* before;
    const char* step;
    // Whether "yes" opens another test in place of the running one or just leaves it.
    bool startsANewTest;
  };
  // The two history cases need a page before the test. Without one a step back has nowhere to go
  // and would ask nothing.
  const char* lesson = "run html_load*html*content\\lesson1.htm\n";
  const Case cases[] = {
      {"", "run html_load*html*content\\lesson1.htm", false},
      {"", "click tree_content Глава 2. Изображения земной поверхности", false},
      {"", "run go_diary", false},
      {"", "run act_instruction", false},
      {"", "click but_no_test", false},
      {"", "run test_go", false},
      {"", "run show_test", false},
      {"", "run goto*2", false},
      {lesson, "run html_back*html", false},
      {lesson, "run html_go_history*html*1", false},
      {"", "run test_rep", true},
      {"", "run go_examen", true},
      {"", "key Ctrl+1", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    // The same step is tried twice, first refused and then confirmed, with a dump before, between
    // and after. Both texts go to a single arg() call, so a percent sign in one of them cannot be
    // taken for a placeholder of the other.
    const TRun run = RunText(
        QStringLiteral("%1run go_examen\ntick 5\ndump\nreply no\n%2\ntick 1\ndump\nreply yes\n%2\ndump\n")
            .arg(QString::fromUtf8(c.before), QString::fromUtf8(c.step))
            .toUtf8());
    ASSERT_EQ(run.dumps.size(), 3);
    const QJsonObject &test = run.dumps[0], &kept = run.dumps[1], &left = run.dumps[2];
    EXPECT_EQ(Questions(kept), QJsonArray{kLeaveQuestion});
    // Markup and form values are compared separately, because answers already given live in the
    // forms and losing them would not change the source.
    EXPECT_EQ(kept["html"]["source"], test["html"]["source"]);
    EXPECT_EQ(kept["html"]["forms"], test["html"]["forms"]);
    // Twenty minutes less the 5 ticks before the refusal and the 1 after it: the clock neither
    // stopped nor started again.
    EXPECT_EQ(ObjectNamed(kept, "label_timer")["caption"], "00:19:54");
    EXPECT_TRUE(Visible(kept, "but_test_examen"));

    // Again a single question, as the one from the refused attempt was already reported in the
    // previous dump.
    EXPECT_EQ(Questions(left), QJsonArray{kLeaveQuestion});
    EXPECT_NE(left["html"]["source"], test["html"]["source"]);
    EXPECT_EQ(Visible(left, "but_test_examen"), c.startsANewTest);
    EXPECT_EQ(Visible(left, "label_timer"), c.startsANewTest);
    if (c.startsANewTest) {
      // The new test gets its full time, not what was left of the old one.
      EXPECT_EQ(ObjectNamed(left, "label_timer")["caption"], "00:20:00");
    }
    // Fails only when the test button still looks pressed although no test is running.
    EXPECT_FALSE(ObjectNamed(left, "but_examen")["down"].toBool() && !c.startsANewTest);
    // The journal button is enabled once there is a result to show, so a disabled button stands
    // for an empty journal.
    EXPECT_FALSE(ObjectNamed(left, "but_diary")["enabled"].toBool()) << "a journal row was written";
  }
}

// Listening, reading, printing and history steps that have nowhere to go keep the
// test page and ask nothing.
TEST(Script, CommandsThatKeepTheTestPageGoOnWithoutAsking) {
  const TRun run = RunText(
      "run go_examen\ndump\nrun play*test\\volga.wav\nrun read*test\\read_volga.htm\nrun print\n"
      "run html_back*html\nrun html_forward*html\nkey Ctrl+O\ndump\n");
  ASSERT_EQ(run.dumps.size(), 2);
  EXPECT_TRUE(Questions(run.dumps[1]).isEmpty());
  // Ctrl+O has filled in the answers by now, yet the source stays equal: it is the markup of the
  // page, while the answers appear under forms.
  EXPECT_EQ(run.dumps[1]["html"]["source"], run.dumps[0]["html"]["source"]);
  EXPECT_TRUE(Visible(run.dumps[1], "but_test_examen"));
  EXPECT_EQ(run.dumps[1]["host"].toArray().size(), 3);
}

// Handing in with questions left open asks once, naming how many; the clock running
// out hands in without asking and then says so.
TEST(Script, HandingInAsksAboutUnansweredQuestionsAndTheTimeOutTells) {
  // handedIn tells which screen must follow: the report, or the test still open.
  struct Case {
    const char* steps;
    const char* question;  // null: none asked
    bool handedIn;
  };
  // Variant 1 has seven questions, so one answer leaves six open. After Ctrl+O, "answer 17 "
  // clears a field, and "answer 18  " enters a single blank, which also counts as no answer. The
  // cases for 7, 1 and 2 cover the three Russian plural forms. Only the first case gives a reply;
  // a question without one is taken as answered yes.
  const Case cases[] = {
      {"key Ctrl+1\nreply no\nclick but_test_examen\n", "Ответов нет на 7 вопросов. Сдать тест?", false},
      {"key Ctrl+1\nanswer sel_lake Байкал\nclick but_test_examen\n",
       "Ответов нет на 6 вопросов. Сдать тест?", true},
      // Variant 1's typed fields are the last two ids, 17 and 18.
      {"key Ctrl+1\nkey Ctrl+O\nanswer 17 \nclick but_test_examen\n", "Ответов нет на 1 вопрос. Сдать тест?",
       true},
      {"key Ctrl+1\nkey Ctrl+O\nanswer 17 \nanswer 18  \nclick but_test_examen\n",
       "Ответов нет на 2 вопроса. Сдать тест?", true},
      {"key Ctrl+1\nkey Ctrl+O\nclick but_test_examen\n", nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.steps);
    const TRun run = RunText(QByteArray(c.steps) + "dump\n");
    ASSERT_EQ(run.dumps.size(), 1);
    const QJsonObject& after = run.dumps[0];
    EXPECT_EQ(Questions(after), c.question ? QJsonArray{QString::fromUtf8(c.question)} : QJsonArray());
    EXPECT_EQ(Visible(after, "but_rep_test"), c.handedIn);
    EXPECT_EQ(Visible(after, "but_test_examen"), !c.handedIn);
  }

  // 1200 ticks are the full twenty minutes. Every question is still open, so handing in by hand
  // would have asked.
  const TRun run = RunText("run go_examen\ntick 1200\ndump\n");
  ASSERT_EQ(run.dumps.size(), 1);
  const QJsonObject& after = run.dumps[0];
  EXPECT_TRUE(Questions(after).isEmpty());
  EXPECT_TRUE(Visible(after, "but_rep_test"));
  EXPECT_TRUE(ObjectNamed(after, "but_diary")["enabled"].toBool());
  // Exactly one message, so the time-out notice comes alone, with no question before or after it.
  ASSERT_EQ(after["messages"].toArray().size(), 1);
  EXPECT_EQ(after["messages"][0]["kind"], "message");
  EXPECT_TRUE(after["messages"][0]["text"].toString().startsWith(
      QString::fromUtf8("Время, отведённое на тест, закончилось")));
}

TEST(Script, ClearingTheJournalAsksFirst) {
  // "reply no" serves one question only. The second clearing finds no reply waiting, is therefore
  // confirmed, and removes the row.
  const TRun run = RunText(
      "run go_examen\nkey Ctrl+O\nclick but_test_examen\nrun go_diary\nreply no\nrun clear_diary\ndump\n"
      "run clear_diary\ndump\n");
  ASSERT_EQ(run.dumps.size(), 2);
  const QJsonArray asked{QString::fromUtf8("Очистить журнал? Все результаты будут удалены.")};
  EXPECT_EQ(Questions(run.dumps[0]), asked);
  EXPECT_TRUE(run.dumps[0]["html"]["source"].toString().contains("<td>6/6</td>"));
  EXPECT_EQ(Questions(run.dumps[1]), asked);
  EXPECT_FALSE(run.dumps[1]["html"]["source"].toString().contains("<td>6/6</td>"));

  // During a test both questions come before anything changes.
  const TRun test = RunText("run go_examen\ndump\nreply yes\nreply no\nrun clear_diary\ndump\n");
  ASSERT_EQ(test.dumps.size(), 2);
  EXPECT_EQ(Questions(test.dumps[1]), (QJsonArray{asked[0], kLeaveQuestion}));
  EXPECT_EQ(test.dumps[1]["html"]["source"], test.dumps[0]["html"]["source"]);
  EXPECT_TRUE(Visible(test.dumps[1], "but_test_examen"));
}

// A blank test must not look like success: a right option nobody chose gets the
// textbook's own mark for it, or the right mark when the textbook names none.
TEST(Script, ARightOptionNotChosenGetsItsOwnMark) {
  struct Case {
    // A reference, so the table can only name strings that outlive it, such as the constants at
    // the top.
    const QString& book;
    const char* variant;
    int missed, right;  // options marked so
  };
  // The demo's variant 1 has four questions with options; the small textbook three.
  const Case cases[] = {{kDemo, "key Ctrl+1\n", 4, 0}, {kGrading, "run go_examen\n", 0, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.book.toStdString());
    // Nothing is answered. The question about open answers has no reply waiting and counts as
    // confirmed, so the report is made.
    const TRun run = RunText(QByteArray(c.variant) + "click but_test_examen\ndump\n", c.book);
    ASSERT_EQ(run.dumps.size(), 1);
    const QString report = run.dumps[0]["html"]["source"].toString();
    // An option's mark runs on into the tag after the option's input.
    EXPECT_EQ(report.count("miss.gif\"<"), c.missed) << report.toStdString();
    EXPECT_EQ(report.count("true.gif\"<"), c.right);
    // Nobody chose an option, so none can be marked wrong.
    EXPECT_EQ(report.count("false.gif\"<"), 0);
  }
}

// From a lesson the pupil reaches the test and the instruction, whatever screen the
// lesson was opened from; "click" fails on a hidden or disabled button.
TEST(Script, TheDemosLessonsLeadToTheTestAndTheInstruction) {
  // The lesson is opened from the instruction, which is the first screen, from the journal, and
  // from the report of a finished test.
  const char* screens[] = {"", "run go_diary\n", "run go_examen\nkey Ctrl+O\nclick but_test_examen\n"};
  for (const char* screen : screens) {
    SCOPED_TRACE(screen);
    // A chapter has to be clicked first, since that opens it and makes its lessons visible for the
    // next click. The buttons need no check of their own: a failed click ends the run with an
    // error, which RunText reports.
    const TRun run = RunText(QByteArray(screen) +
                             "click tree_content Глава 2. Изображения земной поверхности\n"
                             "click tree_content § 2. План и карта\ndump\nclick but_instruction\n"
                             "click tree_content Глава 3. Гидросфера\nclick tree_content § 3. Реки и озёра\n"
                             "click but_test_go\ndump\n");
    ASSERT_EQ(run.dumps.size(), 2);
    const QJsonObject& lesson = run.dumps[0];
    EXPECT_TRUE(lesson["html"]["file"].toString().endsWith("lesson2.htm"));
    EXPECT_FALSE(Visible(lesson, "but_rep_test"));
    EXPECT_TRUE(Visible(run.dumps[1], "but_test_examen"));
  }
}

// The demo's back and forward buttons have menus of the pages read; a lesson marked
// as a favourite and the window's place (maximized here) are there at the next start.
TEST(Script, TheDemosHistoryMenusFavouritesAndWindowPlace) {
  QTemporaryDir home;
  // The session visits the instruction, chapter 1 and lesson 1, then goes one page back. Chapter 1
  // is left on screen with one page on either side, and Ctrl+D makes it the favourite.
  const QString steps = testing_support::writeFile(
      home, "steps.txt",
      "click tree_content Глава 1. Планета Земля\nclick tree_content § 1. Земля во Вселенной\n"
      "click but_back\nrun menu_show*menu_back*but_back\nrun menu_show*menu_forward*but_forward\n"
      "key Ctrl+D\nrun form_maxi\ndump\n");
  const TRun first = RunSteps(steps, home.path());
  ASSERT_EQ(first.result, 0) << first.errors.toStdString();
  // The run has already put its folders back, so the store is pointed at the same home by hand to
  // read what was saved, and reset right after.
  platform::RegistryKey::setStoreFolder(home.path());
  const QStringList place =
      platform::RegistryKey("Software\\Tamiron\\Geography6", false).readString("pos_frmMain").split(';');
  platform::RegistryKey::setStoreFolder(QString());
  ASSERT_EQ(place.size(), 5);
  // The last of the five fields is 1 when the window was maximized.
  EXPECT_EQ(place[4], "1");
  const QString again = testing_support::writeFile(home, "again.txt", "dump\n");
  // Same home, new start: the only step is a dump, so the favourites it shows must come from what
  // the first run stored.
  const TRun second = RunSteps(again, home.path());
  ASSERT_EQ(second.result, 0) << second.errors.toStdString();
  ASSERT_EQ(first.dumps.size(), 1);
  ASSERT_EQ(second.dumps.size(), 1);

  const QJsonObject& dump = first.dumps[0];
  EXPECT_TRUE(dump["html"]["file"].toString().endsWith("chapter1.htm"));
  // Builds a menu entry the way the dump writes it, with an empty shortcut unless one is given and
  // without a check mark.
  const auto item = [](const QString& caption, const QString& action, const char* shortcut = "") {
    return QJsonObject{{"caption", caption}, {"action", action}, {"shortcut", shortcut}, {"checked", false}};
  };
  // The index in the action counts from the newest page: lesson 1 is 0, the chapter on screen is 1
  // and the instruction is 2.
  EXPECT_EQ(
      ObjectNamed(dump, "menu_back")["items"].toArray(),
      (QJsonArray{item("Как работать с учебником", "html_go_history*html*2//nil*content\\instruction.htm")}));
  EXPECT_EQ(
      ObjectNamed(dump, "menu_forward")["items"].toArray(),
      (QJsonArray{item("§ 1. Земля во Вселенной", "html_go_history*html*0//nil*content\\lesson1.htm")}));
  EXPECT_TRUE(dump["messages"].toArray().isEmpty());

  // A favourite keeps the complete action of its contents item, so opening it also sets the
  // buttons and not just the page.
  const QString open =
      "html_load*html*content\\chapter1.htm//visible*but_test_go*true//visible*but_rep_test*false//"
      "enabled*but_instruction*true";
  const QJsonArray favorites{item("Добавить урок в избранное", "treeex_add_favorite*tree_content", "Ctrl+D"),
                             item("Глава 1. Планета Земля", open), item("-", "nil"),
                             item("Убрать урок из избранного…", "menu_show*menu_unfavorite*but_favorites")};
  EXPECT_EQ(ObjectNamed(dump, "menu_favorites")["items"].toArray(), favorites);
  EXPECT_EQ(ObjectNamed(second.dumps[0], "menu_favorites")["items"].toArray(), favorites);
}

// The item of the page on screen is marked in the contents, whichever way the page
// came; pages that are no item of it (the instruction, the test) leave nothing marked.
TEST(Script, TheDemosContentsMarkThePageOnScreen) {
  // The six dumps follow the start page, a lesson, an item inside that lesson, one step back, two
  // more steps back, and a refused click during a test. One step back from Озёра leads straight to
  // the chapter, so moving within lesson3.htm adds no stop of its own.
  const TRun run = RunText(
      "dump\n"
      "click tree_content Глава 3. Гидросфера\nclick tree_content § 3. Реки и озёра\ndump\n"
      "click tree_content Озёра\ndump\n"
      "key Alt+Left\ndump\n"
      "key Backspace\nkey Backspace\ndump\n"
      "key Alt+Right\nrun go_examen\nreply no\nclick tree_content Глава 1. Планета Земля\ndump\n");
  ASSERT_EQ(run.dumps.size(), 6);
  // Returns a list so that two marked items, or none, show up as a difference.
  const auto marked = [](const QJsonObject& dump) {
    QStringList items;
    for (const QJsonValue& item : ObjectNamed(dump, "tree_content")["items"].toArray())
      if (item["selected"].toBool()) items << item["caption"].toString();
    return items;
  };
  // The open branches are checked as well, because following the page may unfold the contents but
  // must not fold what the pupil opened.
  const auto open = [](const QJsonObject& dump) {
    QStringList items;
    for (const QJsonValue& item : ObjectNamed(dump, "tree_content")["items"].toArray())
      if (item["expanded"].toBool()) items << item["caption"].toString();
    return items;
  };
  // page is the ending of the file path. In the last row the click opens chapter 1 in the contents
  // although the test page stays, and nothing is marked.
  const struct {
    const char* page;
    QStringList marked;
    QStringList open;
  } expected[] = {
      {"instruction.htm", {}, {}},
      {"lesson3.htm", {"§ 3. Реки и озёра"}, {"Глава 3. Гидросфера", "§ 3. Реки и озёра"}},
      {"lesson3.htm", {"Озёра"}, {"Глава 3. Гидросфера", "§ 3. Реки и озёра"}},
      {"chapter3.htm", {"Глава 3. Гидросфера"}, {"Глава 3. Гидросфера", "§ 3. Реки и озёра"}},
      {"instruction.htm", {}, {"Глава 3. Гидросфера", "§ 3. Реки и озёра"}},
      {"test\\", {}, {"Глава 1. Планета Земля"}},
  };
  // The check for six dumps above keeps the index within the table.
  for (int i = 0; i < run.dumps.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(run.dumps[i]["html"]["file"].toString().endsWith(expected[i].page))
        << run.dumps[i]["html"]["file"].toString().toStdString();
    EXPECT_EQ(marked(run.dumps[i]), expected[i].marked);
    EXPECT_EQ(open(run.dumps[i]), expected[i].open);
  }
  // An item chosen during the test asked first, and the test stayed.
  EXPECT_EQ(Questions(run.dumps[5]), QJsonArray{kLeaveQuestion});
  EXPECT_TRUE(Visible(run.dumps[5], "but_test_examen")) << "the test stayed";
}

// The lesson's table of rivers is sorted by length, as its order promises.
TEST(Script, TheDemosRiversStandInTheOrderOfTheirLength) {
  const TRun run =
      RunText("click tree_content Глава 3. Гидросфера\nclick tree_content § 3. Реки и озёра\ndump\n");
  ASSERT_EQ(run.dumps.size(), 1);
  const QString text = run.dumps[0]["html"]["text"].toString();
  // A row is a line with a name, a tab, a whole number and another tab. A heading without a number
  // in its second column does not match.
  static const QRegularExpression row(QStringLiteral("\n([^\t\n]+)\t(\\d+)\t"));
  QList<int> lengths;
  for (const QRegularExpressionMatch& m : row.globalMatch(text)) lengths << m.captured(2).toInt();
  // Guards the check below, which would also accept an empty list.
  ASSERT_EQ(lengths.size(), 5) << text.toStdString();
  // Read backwards the lengths must not decrease, so from the top the longest river comes first;
  // equal lengths are allowed.
  EXPECT_TRUE(std::is_sorted(lengths.rbegin(), lengths.rend())) << text.toStdString();
}

// The instruction tells the grading the program does: the two parts' grades halved
// and rounded down, which is no average.
TEST(Script, TheDemosInstructionTellsHowTheGradeIsMade) {
  const TRun run = RunText("dump\n");
  ASSERT_EQ(run.dumps.size(), 1);
  const QString text = run.dumps[0]["html"]["text"].toString();
  EXPECT_FALSE(text.contains("среднее")) << text.toStdString();
  EXPECT_TRUE(text.contains("«5» и «4» дают «4», «5» и «2» — «3»")) << text.toStdString();
  // The rule quoted in the instruction is checked against the code that grades: a half is dropped,
  // so (5 + 4) / 2 = 4.5 gives 4 and (5 + 2) / 2 = 3.5 gives 3.
  EXPECT_EQ(TestGrade(4, 4, 2, 4), "4");
  EXPECT_EQ(TestGrade(4, 4, 0, 4), "3");
}

TEST(Script, AStepThatCannotBePerformedEndsTheRunWithItsLine) {
  struct Case {
    const char* steps;
    int result;
    const char* reason;
  };
  const Case cases[] = {
      {"dump\nfly away\ndump\n", 1, ":2: unknown step fly"},
      {"click but_test_examen\n", 1, ":1: but_test_examen is not visible"},
      {"click no_such_button\n", 1, ":1: no control no_such_button"},
      {"click tree_content § 2. План и карта\n", 1, ":1: § 2. План и карта is not shown in tree_content"},
      {"click tree_content Глава 9\n", 1, ":1: tree_content has no item Глава 9"},
      {"click label_book Глава 1\n", 1, ":1: label_book has no items"},
      {"run go_examen\nanswer 999 1\n", 1, ":2: the page has no form control with the id 999"},
      {"tick many\n", 1, ":1: not a number of ticks: many"},
      {"key Ctrl+\n", 1, ":1: not a shortcut"},
      {"reply maybe\n", 1, ":1: reply yes or no, not maybe"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.steps);
    QTemporaryDir home;
    const QString steps = testing_support::writeFile(home, "steps.txt", c.steps);
    const TRun run = RunSteps(steps, home.path());
    EXPECT_EQ(run.result, c.result);
    EXPECT_TRUE(run.errors.contains(c.reason)) << run.errors.toStdString();
    // The first case has a dump on either side of the bad step. Only the earlier one may appear,
    // since the run ends at the failure.
    EXPECT_LE(run.dumps.size(), 1);
  }
  QTemporaryDir home;
  // A steps file that cannot be read gives 2, as no step was reached; a step that fails gives 1.
  const TRun missing = RunSteps(home.filePath("none.txt"), home.path());
  EXPECT_EQ(missing.result, 2);
  EXPECT_TRUE(missing.errors.contains("none.txt"));
}

TEST(Script, AFolderWithoutATextbookIsRefusedBeforeAnyStep) {
  QTemporaryDir home, empty;
  const QString steps = testing_support::writeFile(home, "steps.txt", "dump\n");
  QBuffer out, err;
  out.open(QIODevice::WriteOnly);
  err.open(QIODevice::WriteOnly);
  // Remembered to show that a refused start leaves the working directory as it was.
  const QString before = QDir::currentPath();
  // Called directly instead of through RunSteps, because the raw output is checked to be empty.
  EXPECT_EQ(RunScript(TScriptOptions{steps, empty.path(), home.path()}, out, err), 2);
  EXPECT_TRUE(QString::fromUtf8(err.data()).contains(QString::fromUtf8("нет учебника")));
  EXPECT_TRUE(out.data().isEmpty());
  EXPECT_EQ(QDir::currentPath(), before);
  // RunSteps does this for the other tests; here it has to be done by hand before the temporary
  // folders go.
  platform::setProgramFolder(QString());
  platform::setUserHome(QString());
}

}  // namespace
