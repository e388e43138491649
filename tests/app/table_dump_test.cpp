// What the dumps show of tables and charts: the demo's practicum as `tamiron --inspect`
// prints it, and a main window's grids in a `--script` dump.
#include <gtest/gtest.h>
#include <QBuffer>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "AppTestPrinters.h"
#include "TestSupport.h"
#include "app/ScriptMode.h"
#include "platform/Environment.h"

namespace {

// Checks the JSON dumps in two ways: by running the built program with --inspect and parsing its
// standard output, and by calling RunScript inside the test process and parsing the first line it
// writes. Both end in a QJsonObject, from whose "objects" array the tests pick entries by name and
// compare cells, rows and bars. A name that is absent yields an empty object, whose fields then
// read as zero, empty text or empty arrays.
QJsonObject objectNamed(const QJsonObject& dump, const QString& name) {
  for (const QJsonValue& object : dump["objects"].toArray())
    if (object["name"].toString() == name) return object.toObject();
  return {};
}

QStringList texts(const QJsonArray& array) {
  QStringList result;
  for (const QJsonValue& v : array) result << v.toString();
  return result;
}

// The demo textbook as the build leaves it beside the programs: packed, with the
// chart's data on disk.
QJsonObject inspectPracticum(const QStringList& runs) {
  const QString bin = QCoreApplication::applicationDirPath();
  QStringList args = {"--inspect", "struct_practicum.txt", "--dir", bin};
  for (const QString& r : runs) args << "--run" << r;
  QProcess process;
  process.start(bin + "/tamiron", args);
  // The output is read only once the process has ended. EXPECT is used because GoogleTest's fatal
  // ASSERT forms cannot stand in a function that returns a value.
  EXPECT_TRUE(process.waitForFinished(60000));
  EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
}

TEST(TableDump, ThePracticumShowsItsTablesAndItsChart) {
  const QJsonObject dump = inspectPracticum({});
  EXPECT_TRUE(dump["messages"].toArray().isEmpty())
      << QJsonDocument(dump["messages"].toArray()).toJson().toStdString();

  const QJsonObject grid = objectNamed(dump, "grid_climate");
  EXPECT_EQ(grid["class"].toString(), "TSkGrid");
  const QJsonArray rows = grid["cells"].toArray();
  // Stops the test on a wrong count, since rows 0 and 3 are indexed below.
  ASSERT_EQ(rows.size(), 6);
  EXPECT_EQ(texts(rows[0].toArray()).mid(0, 3), (QStringList{"Город", "Янв", "Фев"}));
  EXPECT_EQ(rows[3].toArray().size(), 13);
  EXPECT_EQ(rows[3].toArray()[0].toString(), "Якутск");

  const QJsonObject oceans = objectNamed(dump, "oceans");
  EXPECT_EQ(oceans["rows"].toInt(), 5);
  EXPECT_EQ(oceans["columns"].toInt(), 4);
  // The table keeps its text with a decimal comma, while the chart reports 178.7 as a number.
  EXPECT_EQ(texts(oceans["cells"].toArray()[1].toArray()).mid(0, 2), (QStringList{"Тихий", "178,7"}));

  const QJsonObject chart = objectNamed(dump, "chart_oceans");
  EXPECT_EQ(chart["maximum"].toDouble(), 178.7);
  QStringList captions;
  QList<int> lengths;
  for (const QJsonValue& bar : chart["bars"].toArray()) {
    captions << bar["caption"].toString();
    lengths << bar["length"].toInt();
    EXPECT_EQ(bar["colour"].toString(), "#3470BD");
  }
  EXPECT_EQ(captions, (QStringList{"Тихий", "Атлантический", "Индийский", "Северный Ледовитый"}));
  EXPECT_EQ(chart["bars"].toArray()[3].toObject()["value"].toDouble(), 14.8);
  // The largest fills the bar but for its margins; the others in proportion.
  const int margin = 2;
  const int full = chart["width"].toInt() - 3 * margin;
  EXPECT_EQ(lengths.front(), full);
  // Lengths scale over full + margin, and the margin is then taken off, so the largest value comes
  // to exactly full. With a width of 206, full is 200 and the last bar is 202 * 14.8 / 178.7 - 2,
  // about 14.7; the tolerance of 1 covers rounding to whole pixels.
  EXPECT_NEAR(lengths.back(), (full + margin) * 14.8 / 178.7 - margin, 1);
  EXPECT_EQ(chart["height"].toInt(), 4 * 20);
  EXPECT_EQ(objectNamed(dump, "chart_depth")["bars"].toArray()[0].toObject()["value"].toDouble(), 11.02);
}

TEST(TableDump, PrintingTheGridAsksThePrintDialog) {
  const QJsonObject dump = inspectPracticum({"grid_print*grid_climate"});
  const QJsonArray messages = dump["messages"].toArray();
  ASSERT_EQ(messages.size(), 1) << QJsonDocument(messages).toJson().toStdString();
  EXPECT_EQ(messages[0]["kind"].toString(), "print");
}

TEST(TableDump, AScriptDumpHoldsTheMainWindowsTables) {
  QTemporaryDir home;
  const QString steps = testing_support::writeFile(home, "steps.txt", "dump\n");
  QBuffer out, err;
  out.open(QIODevice::WriteOnly);
  err.open(QIODevice::WriteOnly);
  const int result =
      RunScript(TScriptOptions{steps, testing_support::dataPath("app/tables"), home.path()}, out, err);
  // Both folders are reset before the ASSERT below, which may leave the test early, so that later
  // tests do not inherit a home that is deleted with this test.
  platform::setProgramFolder(QString());
  platform::setUserHome(QString());
  ASSERT_EQ(result, 0) << err.data().toStdString();
  const QJsonObject dump = QJsonDocument::fromJson(out.data().split('\n').front()).object();
  EXPECT_EQ(objectNamed(dump, "grid")["cells"].toArray(),
            (QJsonArray{QJsonArray{"", "Янв"}, QJsonArray{"Москва", "–7"}}));
  const QJsonObject table = objectNamed(dump, "table");
  EXPECT_EQ(table["rows"].toInt(), 1);
  EXPECT_EQ(table["cells"].toArray(), (QJsonArray{QJsonArray{"a", "b"}}));
  const QJsonArray bars = objectNamed(dump, "chart")["bars"].toArray();
  ASSERT_EQ(bars.size(), 2);
  // Comparing the whole object also catches an extra or missing key. For the value 0 the
  // proportion of the practicum's chart would give 0 - 2, yet the length stops at 0.
  EXPECT_EQ(bars[1].toObject(),
            (QJsonObject{{"caption", "B"}, {"value", 0}, {"colour", "#FF0000"}, {"length", 0}}));
}

}  // namespace
