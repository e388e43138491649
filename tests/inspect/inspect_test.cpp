// tamiron --inspect run as authors run it: on a packed textbook, with commands.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "support/TestSupport.h"

namespace {

// The programs are built into the folder of the tests.
QString program(const QString& name) {
  return QCoreApplication::applicationDirPath() + "/" + name;
}

// The exit code starts at -1, which no check here accepts as a result.
struct TProgramRun {
  int exitCode = -1;
  QByteArray out;
  QByteArray err;
};

// The arguments go to the program as a list with no shell between, so the * and // of commands
// arrive as written. The wait is limited to 60 seconds, and a QProcess still running is killed
// when it is destroyed.
TProgramRun runProgram(const QString& name, const QStringList& args) {
  QProcess process;
  process.start(program(name), args);
  process.waitForFinished(60000);
  return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// Packs the source textbook afresh for each test into a temporary folder, then runs the built
// program on it as a separate process. A failed assertion in SetUp keeps the test's body from
// running.
class InspectTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(QFile::exists(program("tamiron"))) << "build the tamiron target";
    ASSERT_TRUE(QFile::exists(program("tamiron-pack"))) << "build the tamiron-pack target";
    // The folder must exist before the packing program is told to write interface.dat into it.
    QDir().mkpath(book());
    const TProgramRun pack = runProgram(
        "tamiron-pack", {"build", testing_support::dataPath("inspect/book"), book() + "/interface.dat"});
    ASSERT_EQ(pack.exitCode, 0) << pack.err.toStdString();
  }
  QString book() const { return dir_.filePath("book"); }

  // Runs the program once and returns its output as a JSON object. Every entry of runs becomes its
  // own --run argument, in the order given. The checks inside are EXPECT because the ASSERT macros
  // cannot be used in a function that returns a value; output that is not JSON gives an empty
  // object.
  QJsonObject inspect(const QStringList& runs) {
    QStringList args = {"--inspect", "struct_inspect.txt", "--dir", book()};
    for (const QString& r : runs) args << "--run" << r;
    const TProgramRun run = runProgram("tamiron", args);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(run.out, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
    return doc.object();
  }
  // Returns the first object of that name, or an empty one when there is none; its fields then
  // read as "", 0 or false.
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
  // The order is compared too, so an object added to the description changes this list.
  EXPECT_EQ(names, (QStringList{"box", "ok", "info", "tool", "word", "pick"}));

  const QJsonObject box = object(dump, "box");
  EXPECT_EQ(box["type"].toString(), "panel");
  EXPECT_EQ(box["class"].toString(), "TSkPanel");
  EXPECT_EQ(box["parent"].toString(), "Default");
  EXPECT_EQ(box["left"].toInt(), 10);
  EXPECT_EQ(box["top"].toInt(), 20);
  // Whole-number arithmetic: 400 / 100 is 4, times 50 is 200.
  EXPECT_EQ(box["width"].toInt(), 400 / 100 * 50);  // the window took its described size
  EXPECT_EQ(box["height"].toInt(), 100);
  EXPECT_TRUE(box["visible"].toBool());
  EXPECT_TRUE(box["enabled"].toBool());
  // An object without a caption has no such key at all, rather than an empty one.
  EXPECT_FALSE(box.contains("caption"));

  const QJsonObject ok = object(dump, "ok");
  EXPECT_EQ(ok["parent"].toString(), "box");
  EXPECT_EQ(ok["caption"].toString(), QString::fromUtf8("Готово"));
  EXPECT_FALSE(object(dump, "tool")["down"].toBool());
  EXPECT_EQ(object(dump, "word")["text"].toString(), "");
  EXPECT_EQ(object(dump, "pick")["text"].toString(), QString::fromUtf8("Первый"));
  EXPECT_EQ(dump["messages"].toArray().size(), 0);
  // The start action ran before a host was there to take it.
  EXPECT_EQ(dump["host"].toArray().size(), 0);
}

TEST_F(InspectTest, RunsArePerformedInOrderAndWhatTheyShowIsRecorded) {
  // Three runs in one process: // parts the commands of a run and * parts a command from its
  // parameters. Both false and 0 are used as the off value, and the checks below expect the same
  // effect from either.
  const QJsonObject dump = inspect({"click_but*ok", "sbutton_down*tool//visible*box*false//enabled*word*0",
                                    "label*ghost*x", "form_show*dialog.txt//next_page*2"});
  EXPECT_EQ(object(dump, "info")["caption"].toString(), QString::fromUtf8("Нажато"));
  EXPECT_TRUE(object(dump, "tool")["down"].toBool());
  EXPECT_FALSE(object(dump, "box")["visible"].toBool());
  EXPECT_TRUE(object(dump, "ok")["visible"].toBool());  // its own flag, though its panel is hidden
  EXPECT_FALSE(object(dump, "word")["enabled"].toBool());
  // The modal window of form_show was closed at once and the walk went on.
  EXPECT_EQ(dump["host"].toArray(), (QJsonArray{"finish*1", "next_page*2"}));
  const QJsonArray messages = dump["messages"].toArray();
  // The label command names a control that does not exist and gives the one message. It does not
  // stop the walk, for next_page*2 from the run after it is in the host list above.
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages[0]["kind"].toString(), "error");
  // The message starts with the description's name, parted from the text by a carriage return and
  // a line feed.
  EXPECT_EQ(messages[0]["text"].toString(),
            QString::fromUtf8("struct_inspect.txt\r\nGetComponent. Не найден контрол: ghost"));
}

TEST_F(InspectTest, AMissingDescriptionIsReportedInTheDump) {
  const TProgramRun run = runProgram("tamiron", {"--inspect", "no_such.txt", "--dir", book()});
  // A missing description is not a failure of the program: the exit code stays 0 and the dump is
  // still written, so the messages are where to look for it.
  EXPECT_EQ(run.exitCode, 0);
  const QJsonObject dump = QJsonDocument::fromJson(run.out).object();
  EXPECT_EQ(dump["objects"].toArray().size(), 0);
  const QJsonArray messages = dump["messages"].toArray();
  ASSERT_FALSE(messages.isEmpty());
  // The last message is the one checked; others may come before it.
  EXPECT_EQ(messages.last()["kind"].toString(), "message");
  EXPECT_EQ(messages.last()["text"].toString(),
            QString::fromUtf8("Нету данных в no_such.txt. Это безусловно End..."));
}

// Needs no packed textbook, as the arguments are refused before one is used. The three cases are
// no description, --run without its command, and a second description.
TEST(InspectArguments, WrongArgumentsPrintTheUsage) {
  for (const QStringList& args : {QStringList{"--inspect"}, QStringList{"--inspect", "a.txt", "--run"},
                                  QStringList{"--inspect", "a.txt", "b.txt"}}) {
    const TProgramRun run = runProgram("tamiron", args);
    EXPECT_EQ(run.exitCode, 2) << args.join(' ').toStdString();
    EXPECT_TRUE(run.err.contains("tamiron --inspect DESCRIPTION"));
    // The usage goes to the error stream, so a reader of the dump on standard output gets nothing
    // instead of text that is not JSON.
    EXPECT_TRUE(run.out.isEmpty());
  }
}

}  // namespace
