// The pupil's journal under the user's data folder.
#include <gtest/gtest.h>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>

#include "AppTestPrinters.h"
#include "TestSupport.h"
#include "app/Journal.h"
#include "platform/Dialogs.h"
#include "platform/Environment.h"
#include "platform/TextCodec.h"

namespace {

using testing_support::cp1251Lines;
using testing_support::writeFile;

class JournalTest : public ::testing::Test {
protected:
  void SetUp() override {
    platform::setUserHome(home.path());
    platform::setProgramFolder(book.path());
    writeFile(book, "content/Journal.htm",
              cp1251Lines("<html><body><h1>Журнал</h1>\n<table>\n<insert>\n</table></body></html>\n"));
  }
  void TearDown() override {
    platform::setUserHome(QString());
    platform::setProgramFolder(QString());
  }

  QString JournalText() const {
    QFile f(JournalFile(dirJournal));
    return f.open(QIODevice::ReadOnly) ? platform::decodeCp1251(f.readAll()) : QString();
  }

  platform::ScopedRecordingDialogs dialogs;
  QTemporaryDir home, book;
  const QString dirJournal = "Tamiron\\Geo\\";
};

TEST_F(JournalTest, LivesInTheJournalFolderUnderTheUsersDataFolder) {
  EXPECT_EQ(JournalDir(dirJournal), home.path() + "/Tamiron/Geo/");
  EXPECT_EQ(JournalDir("Geo"), home.path() + "/Geo/");
  EXPECT_FALSE(JournalExists(dirJournal));
}

TEST_F(JournalTest, AFolderNameLeadingOutOfTheDataFolderKeepsTheJournalInTheProgramsOwn) {
  const QString outsider = QFileInfo(home.path()).dir().filePath("evil");
  const QString names[] = {"..\\evil",
                           "../evil",
                           "Tamiron\\..\\..\\evil",
                           "Tamiron/../..\\evil",
                           "C:\\evil",
                           "c:evil",
                           "..\\" + QFileInfo(home.path()).fileName() + "\\..\\evil"};
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    dialogs->shown.clear();
    EXPECT_EQ(JournalDir(name), home.path() + "/tamiron/");
    ASSERT_TRUE(AddJournalRow(name, JournalRow(1, 1, "5", QDate(2024, 1, 1), "00:00:10")));
    EXPECT_TRUE(QFile::exists(home.path() + "/tamiron/Journal.htm"));
    EXPECT_FALSE(QFileInfo::exists(outsider));
    EXPECT_EQ(dialogs->allMessages(), QStringList{"Папка журнала «" + name +
                                                  "» ведёт за пределы папки данных пользователя; журнал "
                                                  "ведётся в " +
                                                  QDir::toNativeSeparators(home.path() + "/tamiron/")});
  }
  // Names that stay inside are taken as they are.
  EXPECT_EQ(JournalDir("\\Tamiron\\Geo"), home.path() + "/Tamiron/Geo/");
  EXPECT_EQ(JournalDir("Tamiron\\Old\\..\\Geo"), home.path() + "/Tamiron/Geo/");
  EXPECT_EQ(JournalDir(""), home.path() + "/");
}

TEST_F(JournalTest, RowsStandInTheOrderOfTheChecksBeforeTheMarker) {
  ASSERT_TRUE(AddJournalRow(dirJournal, JournalRow(3, 5, "4", QDate(2024, 5, 17), "00:01:30")));
  ASSERT_TRUE(AddJournalRow(dirJournal, JournalRow(5, 5, "5", QDate(2024, 5, 18), "00:20:00")));
  const QString text = JournalText();
  const QString first =
      "<tr align=\"center\"> <td>3/5</td> <td>4</td> <td>17.05.2024</td> <td>00:01:30</td> </tr>";
  const QString second =
      "<tr align=\"center\"> <td>5/5</td> <td>5</td> <td>18.05.2024</td> <td>00:20:00</td> </tr>";
  EXPECT_EQ(text.toStdString(), ("<html><body><h1>Журнал</h1>\r\n<table>\r\n" + first + "\r\n" + second +
                                 "\r\n<insert>\r\n</table></body></html>\r\n")
                                    .toStdString());
  EXPECT_TRUE(JournalExists(dirJournal));
}

TEST_F(JournalTest, ATemplateWithoutTheMarkerIsWrittenBackUnchanged) {
  writeFile(book, "content/Journal.htm", cp1251Lines("<html>no marker</html>"));
  ASSERT_TRUE(AddJournalRow(dirJournal, JournalRow(1, 1, "5", QDate(2024, 1, 1), "00:00:10")));
  EXPECT_EQ(JournalText(), "<html>no marker</html>\r\n");
}

TEST_F(JournalTest, AFolderThatCannotBeWrittenKeepsTheOldJournal) {
  ASSERT_TRUE(AddJournalRow(dirJournal, JournalRow(1, 2, "3", QDate(2024, 1, 1), "00:00:10")));
  const QString before = JournalText();
  QFile::setPermissions(JournalDir(dirJournal), QFile::ReadOwner | QFile::ExeOwner);
  const bool added = AddJournalRow(dirJournal, JournalRow(2, 2, "5", QDate(2024, 1, 2), "00:00:20"));
  QFile::setPermissions(JournalDir(dirJournal), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  if (QFileInfo(JournalDir(dirJournal)).isWritable() && added)
    GTEST_SKIP() << "running with rights to every folder";
  EXPECT_FALSE(added);
  EXPECT_EQ(JournalText(), before);
  ASSERT_EQ(dialogs->allMessages().size(), 1);
  EXPECT_TRUE(dialogs->allMessages().first().startsWith("Не удалось записать журнал"));
}

TEST_F(JournalTest, AJournalThatCannotBeReadIsNeverReplaced) {
  QDir().mkpath(JournalFile(dirJournal));  // a folder where the journal should be
  EXPECT_FALSE(AddJournalRow(dirJournal, JournalRow(1, 1, "5", QDate(2024, 1, 1), "00:00:10")));
  EXPECT_TRUE(QFileInfo(JournalFile(dirJournal)).isDir());
  ASSERT_EQ(dialogs->allMessages().size(), 1);
  EXPECT_TRUE(dialogs->allMessages().first().startsWith("Не удалось прочитать журнал"));
}

TEST_F(JournalTest, AJournalFolderThatCannotBeMadeIsReported) {
  writeFile(home, "Tamiron", "a file, not a folder");
  EXPECT_FALSE(AddJournalRow(dirJournal, JournalRow(1, 1, "5", QDate(2024, 1, 1), "00:00:10")));
  EXPECT_FALSE(ClearJournal(dirJournal));
  EXPECT_EQ(dialogs->allMessages().size(), 2);
  EXPECT_TRUE(dialogs->allMessages().first().startsWith("Не удалось создать папку журнала"));
}

TEST_F(JournalTest, WithoutATemplateNoJournalIsMade) {
  QFile::remove(book.filePath("content/Journal.htm"));
  EXPECT_FALSE(AddJournalRow(dirJournal, JournalRow(1, 1, "5", QDate(2024, 1, 1), "00:00:10")));
  EXPECT_FALSE(JournalExists(dirJournal));
  EXPECT_EQ(dialogs->allMessages().size(), 1);  // the store's "not found"
}

TEST_F(JournalTest, ClearingStartsAfreshFromTheTemplate) {
  AddJournalRow(dirJournal, JournalRow(1, 1, "5", QDate(2024, 1, 1), "00:00:10"));
  ASSERT_TRUE(ClearJournal(dirJournal));
  EXPECT_EQ(JournalText(),
            "<html><body><h1>Журнал</h1>\r\n<table>\r\n<insert>\r\n</table></body></html>\r\n");
}

TEST_F(JournalTest, TheShownJournalTakesItsArrowFromTheTextbook) {
  writeFile(book, "content/Journal.htm",
            cp1251Lines("<img src=\"img/arrow-read.gif\"><img src=\"img/arrow-read.gif\">\n<insert>\n"));
  AddJournalRow(dirJournal, JournalRow(1, 1, "5", QDate(2024, 1, 1), "00:00:10"));
  const std::optional<QStringList> lines = JournalPageLines(dirJournal);
  ASSERT_TRUE(lines);
  EXPECT_EQ(lines->first(), "<img src=\"" + platform::programFolder() +
                                "Content\\img\\arrow-read.gif\"><img src=\"img/arrow-read.gif\">");
  EXPECT_EQ(lines->size(), 3);
}

TEST_F(JournalTest, WithoutAJournalTheTemplateIsShownFromTheCurrentFolder) {
  const QString previous = QDir::currentPath();
  QDir::setCurrent(book.path());
  const std::optional<QStringList> lines = JournalPageLines(dirJournal);
  QDir::setCurrent(home.path());
  const std::optional<QStringList> none = JournalPageLines(dirJournal);
  QDir::setCurrent(previous);
  ASSERT_TRUE(lines);
  EXPECT_EQ(lines->first(), "<html><body><h1>Журнал</h1>");
  EXPECT_FALSE(none);
  EXPECT_EQ(dialogs->allMessages().size(), 1);
}

TEST_F(JournalTest, TemporaryJournalsLeftByAKilledWriteAreRemoved) {
  ASSERT_TRUE(AddJournalRow(dirJournal, JournalRow(1, 2, "3", QDate(2024, 1, 1), "00:00:10")));
  const QStringList leftovers = {"Journal.htm.aB3dE9", "Journal.htm.000000"};
  const QStringList kept = {"Journal.htm.bak", "Journal.htm.aB3dE9x", "Other.htm.aB3dE9", "Journal.htm"};
  for (const QString& name : leftovers + kept)
    if (name != "Journal.htm") testing_support::writeFile(home, "Tamiron/Geo/" + name, "<html>half");
  ASSERT_TRUE(AddJournalRow(dirJournal, JournalRow(2, 2, "5", QDate(2024, 1, 2), "00:00:20")));
  QStringList left = QDir(JournalDir(dirJournal)).entryList(QDir::Files);
  left.sort();
  QStringList expected = kept;
  expected.sort();
  EXPECT_EQ(left, expected);
  EXPECT_EQ(JournalText().count("<tr"), 2);
}

TEST_F(JournalTest, AJournalHeldByAnotherCopyIsReportedAfterABoundedWaitAndKept) {
  ASSERT_TRUE(AddJournalRow(dirJournal, JournalRow(1, 2, "3", QDate(2024, 1, 1), "00:00:10")));
  const QString before = JournalText();
  // Another process holds the lock: one that is alive, so the lock is not stale.
  QProcess holder;
  holder.start("sleep", {"30"});
  ASSERT_TRUE(holder.waitForStarted());
  QFile lock(JournalFile(dirJournal) + ".lock");
  ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
  lock.write(QByteArray::number(holder.processId()) + "\nsleep\n" + QSysInfo::machineHostName().toUtf8() +
             "\n");
  lock.close();
  SetJournalLockWait(std::chrono::milliseconds(300));
  const bool added = AddJournalRow(dirJournal, JournalRow(2, 2, "5", QDate(2024, 1, 2), "00:00:20"));
  SetJournalLockWait(std::chrono::milliseconds(10000));
  holder.kill();
  holder.waitForFinished();
  EXPECT_FALSE(added);
  EXPECT_EQ(JournalText(), before);
  ASSERT_EQ(dialogs->allMessages().size(), 1);
  EXPECT_TRUE(dialogs->allMessages().first().startsWith("Не удалось записать журнал"));
  EXPECT_TRUE(dialogs->allMessages().first().endsWith("его держит другая копия программы"));
  // Once the holder is gone its lock is stale, and the next row goes in.
  EXPECT_TRUE(AddJournalRow(dirJournal, JournalRow(2, 2, "5", QDate(2024, 1, 2), "00:00:20")));
  EXPECT_EQ(JournalText().count("<tr"), 2);
}

TEST_F(JournalTest, CopiesOfTheProgramAppendingAtOnceLoseNoRow) {
  const int writers = 3, rows = 100;
  std::vector<std::unique_ptr<QProcess>> processes;
  for (int w = 0; w < writers; ++w) {
    auto& p = processes.emplace_back(std::make_unique<QProcess>());
    p->start(TAMIRON_JOURNAL_WRITER,
             {home.path(), book.path(), dirJournal, QString::number(w), QString::number(rows)});
  }
  for (auto& p : processes) {
    ASSERT_TRUE(p->waitForFinished(120000));
    EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
  }
  const QString text = JournalText();
  for (int w = 0; w < writers; ++w)
    for (int r = 0; r < rows; ++r)
      EXPECT_EQ(text.count(QString("<td>%1/%2</td>").arg(r).arg(w)), 1) << "writer " << w << " row " << r;
  EXPECT_EQ(text.count("<tr"), writers * rows);
  EXPECT_TRUE(text.endsWith("<insert>\r\n</table></body></html>\r\n"));
}

}  // namespace
