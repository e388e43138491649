// tamiron --inspect run as authors run it: on a packed textbook, with commands.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "support/TestSupport.h"

namespace {

// The programs are built into the folder of the tests.
QString program(const QString& name) {
  // Qt works this path out from the running application, so a QCoreApplication must exist before a
  // test calls this.
  return QCoreApplication::applicationDirPath() + "/" + name;
}

// Filled by position in runProgram, so a new or moved field here needs the same change in its
// return line. When finished is false, exitCode says nothing about how the program ended.
struct TProgramRun {
  bool finished = false;  // within the bound; a program that waits on a box never is
  int exitCode = -1;
  QByteArray out;
  QByteArray err;
};

// Starts the program without a shell, so the * and // inside commands reach it untouched. With an
// empty folder the child inherits the working folder of the tests. A child still running when the
// minute is over is killed as process goes out of scope.
TProgramRun runProgram(const QString& name, const QStringList& args, const QString& folder = QString()) {
  QProcess process;
  if (!folder.isEmpty()) process.setWorkingDirectory(folder);
  process.start(program(name), args);
  // False both when the time runs out and when the program could not be started. The wait also
  // drains the two pipes, so a child with much to print does not block on a full one.
  const bool finished = process.waitForFinished(60000);
  return {finished, process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// Keeps the order of the messages and drops their kind, so that a test can compare the whole list
// at once. A dump without messages gives an empty array.
QJsonArray messageTexts(const QJsonObject& dump) {
  QJsonArray texts;
  for (const QJsonValue& m : dump["messages"].toArray()) texts.append(m["text"]);
  return texts;
}

// GoogleTest builds a new fixture for each test, so every test packs its own copy of the book, and
// the copy is deleted with dir_. No test sees what another one left behind.
class InspectTest : public ::testing::Test {
protected:
  // A fatal failure here makes GoogleTest skip the test body, so a missing program is told by its
  // own message and not by a row of failed comparisons.
  void SetUp() override {
    ASSERT_TRUE(QFile::exists(program("tamiron"))) << "build the tamiron target";
    ASSERT_TRUE(QFile::exists(program("tamiron-pack"))) << "build the tamiron-pack target";
    // The folder has to be there before the packer is told to write interface.dat into it.
    QDir().mkpath(book());
    const TProgramRun pack = runProgram(
        "tamiron-pack", {"build", testing_support::dataPath("inspect/book"), book() + "/interface.dat"});
    ASSERT_EQ(pack.exitCode, 0) << pack.err.toStdString();
  }
  QString book() const { return dir_.filePath("book"); }

  // Each string of runs becomes a --run of its own, in the same order. The description is fixed to
  // struct_inspect.txt; tests of other descriptions call runProgram themselves.
  QJsonObject inspect(const QStringList& runs) {
    QStringList args = {"--inspect", "struct_inspect.txt", "--dir", book()};
    for (const QString& r : runs) args << "--run" << r;
    const TProgramRun run = runProgram("tamiron", args);
    // EXPECT and not ASSERT, since ASSERT returns without a value and does not compile in a
    // function that returns one. After a failure the caller goes on with whatever was parsed,
    // perhaps an empty object.
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(run.out, &error);
    // Also fails when anything besides the one JSON document gets onto standard output.
    EXPECT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
    return doc.object();
  }
  // Gives the first object of that name, or an empty one. Reading a key of the empty one yields
  // "", 0 or false, so a check that expects such a value proves something only if the object is
  // known to be in the dump.
  static QJsonObject object(const QJsonObject& dump, const QString& name) {
    for (const QJsonValue& v : dump["objects"].toArray())
      if (v["name"].toString() == name) return v.toObject();
    return {};
  }

  QTemporaryDir dir_;  // holds only the packed textbook
};

TEST_F(InspectTest, ObjectsInCreationOrderWithTheirPlaceAndState) {
  const QJsonObject dump = inspect({});
  QStringList names;
  for (const QJsonValue& v : dump["objects"].toArray()) names << v["name"].toString();
  EXPECT_EQ(names, (QStringList{"box", "ok", "info", "tool", "word", "pick"}));

  const QJsonObject box = object(dump, "box");
  EXPECT_EQ(box["type"].toString(), "panel");
  EXPECT_EQ(box["class"].toString(), "TSkPanel");
  EXPECT_EQ(box["parent"].toString(), "Default");
  EXPECT_EQ(box["left"].toInt(), 10);
  EXPECT_EQ(box["top"].toInt(), 20);
  // Whole-number arithmetic that divides first: 400 / 100 is 4, and 4 * 50 is 200.
  EXPECT_EQ(box["width"].toInt(), 400 / 100 * 50);  // the window took its described size
  EXPECT_EQ(box["height"].toInt(), 100);
  EXPECT_TRUE(box["visible"].toBool());
  EXPECT_TRUE(box["enabled"].toBool());
  // Asks for the key itself, because an absent caption and an empty one both read as "".
  EXPECT_FALSE(box.contains("caption"));

  const QJsonObject ok = object(dump, "ok");
  EXPECT_EQ(ok["parent"].toString(), "box");
  EXPECT_EQ(ok["caption"].toString(), QString::fromUtf8("Готово"));
  // The list of names compared above already shows that tool and word are in the dump, so false
  // and "" here are not those of a missing object.
  EXPECT_FALSE(object(dump, "tool")["down"].toBool());
  EXPECT_EQ(object(dump, "word")["text"].toString(), "");
  EXPECT_EQ(object(dump, "pick")["text"].toString(), QString::fromUtf8("Первый"));
  EXPECT_EQ(dump["messages"].toArray().size(), 0);
  // The start action ran before a host was there to take it.
  EXPECT_EQ(dump["host"].toArray().size(), 0);
}

TEST_F(InspectTest, RunsArePerformedInOrderAndWhatTheyShowIsRecorded) {
  // Four runs, the second and the fourth holding several commands joined by //. The dump is taken
  // after the last of them, so the checks below see their combined effect.
  const QJsonObject dump = inspect({"click_but*ok", "sbutton_down*tool//visible*box*false//enabled*word*0",
                                    "label*ghost*x", "form_show*dialog.txt//next_page*2"});
  EXPECT_EQ(object(dump, "info")["caption"].toString(), QString::fromUtf8("Нажато"));
  EXPECT_TRUE(object(dump, "tool")["down"].toBool());
  EXPECT_FALSE(object(dump, "box")["visible"].toBool());
  EXPECT_TRUE(object(dump, "ok")["visible"].toBool());  // its own flag, though its panel is hidden
  // The command passed 0 where the one for box passed false; both switch the state off.
  EXPECT_FALSE(object(dump, "word")["enabled"].toBool());
  // The modal window of form_show was closed at once and the walk went on.
  EXPECT_EQ(dump["host"].toArray(), (QJsonArray{"finish*1", "next_page*2"}));
  const QJsonArray messages = dump["messages"].toArray();
  // Fatal, because the lines below index the first entry. Exactly one message also means that the
  // other commands raised none.
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages[0]["kind"].toString(), "error");
  EXPECT_EQ(messages[0]["text"].toString(),
            QString::fromUtf8("struct_inspect.txt\r\nGetComponent. Не найден контрол: ghost"));
}

// A tree's items as the author wrote them, with what the commands did to them; an
// item without a check box has a null `checked`.
TEST_F(InspectTest, TreesShowTheirItemsSelectionAndCheckBoxes) {
  QStringList args = {"--inspect", "struct_trees.txt",       "--dir", book(),
                      "--run",     "treeex_go*marks*p1.htm", "--run", "treeex_check_all*marks",
                      "--run",     "tree_go*pages*ch2.htm"};
  const TProgramRun run = runProgram("tamiron", args);
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QJsonObject dump = QJsonDocument::fromJson(run.out).object();
  // Objects are compared with all their keys, so a key added to the dump of an item has to be
  // added here too. Level 0 is the top of the tree.
  const auto item = [](const char* caption, const char* data, int level, bool expanded, bool selected,
                       QJsonValue checked) {
    return QJsonObject{{"caption", QString::fromUtf8(caption)},
                       {"data", data},
                       {"level", level},
                       {"expanded", expanded},
                       {"selected", selected},
                       {"checked", checked}};
  };
  // The item whose data is p1.htm is selected and the chapter above it is expanded. Checking all
  // reached all four items, including the one with empty data.
  EXPECT_EQ(
      object(dump, "marks")["items"].toArray(),
      (QJsonArray{item("Глава 1", "ch1.htm", 0, true, false, true),
                  item("Урок 1", "p1.htm", 1, false, true, true), item("Урок 2", "", 1, false, false, true),
                  item("Глава 2", "ch2.htm", 0, false, false, true)}));
  const QJsonObject pages = object(dump, "pages");
  // The same four items, untouched by the commands given to marks: only the item of ch2.htm is
  // selected, and nothing is expanded.
  EXPECT_EQ(pages["items"].toArray(), (QJsonArray{item("Глава 1", "ch1.htm", 0, false, false, QJsonValue()),
                                                  item("Урок 1", "p1.htm", 1, false, false, QJsonValue()),
                                                  item("Урок 2", "", 1, false, false, QJsonValue()),
                                                  item("Глава 2", "ch2.htm", 0, false, true, QJsonValue())}));
  // The history holds captions, not the data the command was given.
  EXPECT_EQ(pages["history"].toArray(), QJsonArray{QString::fromUtf8("Глава 2")});
  EXPECT_EQ(pages["history_position"].toInt(), 0);
  // A single entry, for the move in marks; the move in pages to ch2.htm sent nothing to the host.
  EXPECT_EQ(dump["host"].toArray(), QJsonArray{"open*p1.htm"});
}

// A menu's items as they are after the commands: a history menu is filled when it opens.
TEST_F(InspectTest, MenusShowTheirItems) {
  // menu_show has to come last: the menu takes its items from the history of pages as it opens,
  // and the two moves before it make that history.
  const TProgramRun run = runProgram(
      "tamiron", {"--inspect", "struct_menus.txt", "--dir", book(), "--run", "tree_go*pages*ch1.htm", "--run",
                  "tree_go*pages*ch2.htm", "--run", "menu_show*menu_trail"});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QJsonObject dump = QJsonDocument::fromJson(run.out).object();
  const auto item = [](const char* caption, const char* action, const char* shortcut, bool checked) {
    return QJsonObject{{"caption", QString::fromUtf8(caption)},
                       {"action", action},
                       {"shortcut", shortcut},
                       {"checked", checked}};
  };
  // This menu was not shown by any command, yet its items are in the dump.
  EXPECT_EQ(object(dump, "menu_page")["items"].toArray(),
            (QJsonArray{item("Открыть", "open", "Ctrl+O", false), item("-", "open", "", false),
                        item("Крупный шрифт", "font*big", "", true)}));
  // Newest first: ch1.htm was visited before ch2.htm, so Глава 2 has index 0 and the check mark,
  // and Глава 1 has index 1. The index is the last argument of the action.
  EXPECT_EQ(object(dump, "menu_trail")["items"].toArray(),
            (QJsonArray{item("Глава 2", "tree_go_history*pages*0", "", true),
                        item("Глава 1", "tree_go_history*pages*1", "", false)}));
  EXPECT_EQ(object(dump, "menu_page")["class"].toString(), "TSkPopMenu");
  EXPECT_EQ(dump["messages"].toArray().size(), 0);
}

TEST_F(InspectTest, AMissingDescriptionIsReportedInTheDump) {
  const TProgramRun run = runProgram("tamiron", {"--inspect", "no_such.txt", "--dir", book()});
  // A missing description still ends with code 0 and a readable dump; the trouble is told only
  // among the messages.
  EXPECT_EQ(run.exitCode, 0);
  const QJsonObject dump = QJsonDocument::fromJson(run.out).object();
  EXPECT_EQ(dump["objects"].toArray().size(), 0);
  const QJsonArray messages = dump["messages"].toArray();
  ASSERT_FALSE(messages.isEmpty());
  // Only the last message is pinned down, so others may come before it.
  EXPECT_EQ(messages.last()["kind"].toString(), "message");
  EXPECT_EQ(messages.last()["text"].toString(),
            QString::fromUtf8("Нету данных в no_such.txt. Это безусловно End..."));
}

TEST(InspectArguments, WrongArgumentsPrintTheUsage) {
  // In turn: no description, a --run without its command, and two descriptions.
  for (const QStringList& args : {QStringList{"--inspect"}, QStringList{"--inspect", "a.txt", "--run"},
                                  QStringList{"--inspect", "a.txt", "b.txt"}}) {
    const TProgramRun run = runProgram("tamiron", args);
    EXPECT_EQ(run.exitCode, 2) << args.join(' ').toStdString();
    EXPECT_TRUE(run.err.contains("tamiron --inspect DESCRIPTION"));
    // The usage goes to the error output alone, so whoever reads JSON from standard output gets
    // nothing to misread.
    EXPECT_TRUE(run.out.isEmpty());
  }
}

// A textbook whose archive does not begin with the signature, with a description, a
// page and a script beside it.
class BrokenArchiveTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The zero bytes are built by count because a string literal converted to QByteArray would end
    // at its first zero. The file is 3 + 12 + 7 = 22 bytes long.
    testing_support::writeFile(dir_, "interface.dat", QByteArray("XYZ") + QByteArray(12, '\0') + "garbage");
    testing_support::writeFile(dir_, "struct_main.txt",
                               testing_support::cp1251Lines("[main]\ntype=form\n[html]\ntype=html\n"));
    testing_support::writeFile(dir_, "page.htm", "<html><body>page</body></html>");
    testing_support::writeFile(dir_, "steps.txt", "dump\n");
  }
  QTemporaryDir dir_;
};

TEST_F(BrokenArchiveTest, EveryModeTellsTheWrongSignatureAndEndsWithoutWaitingOnABox) {
  const QString book = dir_.path();
  // The search is made on raw bytes, which works for both streams because Qt writes non-ASCII text
  // into JSON as plain UTF-8.
  const QByteArray wrong = QString::fromUtf8("Неверная сигнатура архива").toUtf8();
  const struct {
    QStringList args;
    bool toOutput;  // the message is in the JSON on standard output, else on the error output
  } modes[] = {
      {{"--inspect", "struct_main.txt", "--dir", book}, true},
      {{"--render", "page.htm", "--dir", book, "--png", dir_.filePath("page.png")}, false},
      {{"--script", dir_.filePath("steps.txt"), "--dir", book, "--home", dir_.filePath("home")}, true},
  };
  for (const auto& mode : modes) {
    SCOPED_TRACE(mode.args.first().toStdString());
    const TProgramRun run = runProgram("tamiron", mode.args);
    // Fatal, so a mode that hangs costs one wait of a minute and the modes after it are not tried.
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE((mode.toOutput ? run.out : run.err).contains(wrong)) << run.out.left(300).toStdString();
  }
}

// Both folders hold a file of the same name, and only the name of the panel differs, so the name
// in the dump tells which file was read.
TEST(InspectFolder, DescriptionsAreReadInTheTextbooksFolderNotTheCallers) {
  QTemporaryDir dir;
  const QString description = "[main]\ntype=form\n[%1]\ntype=panel\n";
  testing_support::writeFile(dir, "book/struct_x.txt", testing_support::cp1251Lines(description.arg("ours")));
  testing_support::writeFile(dir, "caller/struct_x.txt",
                             testing_support::cp1251Lines(description.arg("theirs")));
  const TProgramRun run = runProgram("tamiron", {"--inspect", "struct_x.txt", "--dir", dir.filePath("book")},
                                     dir.filePath("caller"));
  ASSERT_TRUE(run.finished);
  const QJsonArray objects = QJsonDocument::fromJson(run.out).object()["objects"].toArray();
  // One object for two sections: the form of [main] is not listed among the objects.
  ASSERT_EQ(objects.size(), 1) << run.out.toStdString();
  EXPECT_EQ(objects[0]["name"].toString(), "ours");
}

TEST(InspectHostile, CommandsThatCallThemselvesAreRefusedAndTheRunEnds) {
  const TProgramRun run =
      runProgram("tamiron", {"--inspect", "struct_loops.txt", "--dir",
                             testing_support::dataPath("inspect/hostile"), "--run", "click_but*self"});
  ASSERT_TRUE(run.finished);
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QString file = "struct_loops.txt\r\n";
  // The whole list is compared, so each refusal must be reported once and in this order. A command
  // that repeated until some limit would add more messages.
  EXPECT_EQ(
      messageTexts(QJsonDocument::fromJson(run.out).object()),
      (QJsonArray{file + QString::fromUtf8("form_show. Окно struct_loops.txt уже открыто, ещё раз оно не "
                                           "открывается"),
                  file + QString::fromUtf8("ControlEvent. Команда объекта self вызывает сама себя и не "
                                           "выполнена")}));
}

TEST(InspectHostile, ALongActionIsPerformedToItsEnd) {
  // 200 KB of commands that do nothing, and one at the end that shows it got there.
  QTemporaryDir dir;
  // "nil//" is 5 characters, so 40,000 of them make 200,000. The last command names a control that
  // does not exist, and its error message is the proof that it was reached.
  const QString action = QStringLiteral("nil//").repeated(40'000) + "label*none*x";
  testing_support::writeFile(dir, "struct_long.txt",
                             ("[main]\r\ntype=form\r\n[long]\r\ntype=button\r\naction=" + action).toLatin1());
  const TProgramRun run =
      runProgram("tamiron", {"--inspect", "struct_long.txt", "--dir", dir.path(), "--run", "click_but*long"});
  ASSERT_TRUE(run.finished);
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_EQ(messageTexts(QJsonDocument::fromJson(run.out).object()),
            (QJsonArray{"struct_long.txt\r\n" + QString::fromUtf8("GetComponent. Не найден контрол: none")}));
}

TEST(InspectLayout, APercentageFollowsTheWindowOverAnyNumberOfMaximizings) {
  // 20 per cent of a 750 wide window, and of the 800 wide screen when maximized.
  for (int toggles = 0; toggles <= 5; ++toggles) {
    SCOPED_TRACE(toggles);
    QStringList args = {"--inspect", "layout.txt", "--dir", testing_support::dataPath("controls")};
    for (int i = 0; i < toggles; ++i)
      args << "--run"
           << "form_maxi";
    const TProgramRun run = runProgram("tamiron", args);
    ASSERT_TRUE(run.finished);
    const QJsonArray objects = QJsonDocument::fromJson(run.out).object()["objects"].toArray();
    ASSERT_FALSE(objects.isEmpty()) << run.err.toStdString();
    EXPECT_EQ(objects[0]["name"].toString(), "side");
    // Each form_maxi flips the state, so odd counts end maximized. The division comes first, in
    // whole numbers: 800 / 100 * 20 is 160, while 750 / 100 * 20 is 7 * 20 = 140 and not 150.
    // Widths that crept with every toggle would show up in the later rounds.
    EXPECT_EQ(objects[0]["width"].toInt(), toggles % 2 ? 160 : 140);
  }
}

TEST(ScreenshotMode, NoProgramOfTheTextbookStartsWithNobodyThereToAgree) {
  QTemporaryDir dir;
  testing_support::writeFile(
      dir, "struct_main.txt",
      testing_support::cp1251Lines("[main]\ntype=form\naction=run*prog\\mark.sh\n[html]\ntype=html\n"));
  // The marker lies beside the script, in a folder that writing the script creates, so touch would
  // succeed if the script were run.
  const QString started = dir.filePath("prog/started");
  // Without the executable bit the script could not start in any case, and the missing marker
  // would prove nothing.
  testing_support::makeExecutable(
      testing_support::writeFile(dir, "prog/mark.sh", ("#!/bin/sh\ntouch '" + started + "'\n").toUtf8()));
  const TProgramRun run =
      runProgram("tamiron", {"--dir", dir.path(), "--screenshot", dir.filePath("shot.png")});
  ASSERT_TRUE(run.finished);
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  // The picture shows that the run got as far as its end, so the missing marker below is not due
  // to an early stop.
  EXPECT_TRUE(QFile::exists(dir.filePath("shot.png")));
  // A program that had started would have marked it by now; a bound, not a measure.
  QTest::qWait(500);
  EXPECT_FALSE(QFile::exists(started));
}

}  // namespace
