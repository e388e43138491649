// The shell killed while it hands a test in: the journal is the old one or the new one,
// never a torn one, and what the killed write left behind does not stop the next.
#include <gtest/gtest.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include "TestSupport.h"
#include "platform/TextCodec.h"

namespace {

const QString kHandIn = QStringLiteral("run go_examen\nkey Ctrl+O\nclick but_test_examen\n");

QString ReadCp1251(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? platform::decodeCp1251(file.readAll()) : QString();
}

// The demo's journal template as the shell writes it: every line ended by CR LF.
QString TemplateText() {
  const QString text = ReadCp1251(QStringLiteral(TAMIRON_DEMO_DIR "/content/Journal.htm"));
  QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines.join("\r\n") + "\r\n";
}

// The number of rows of a journal that is the template with whole rows before its
// marker; -1 for anything else (a torn or mixed file).
int WholeRows(const QString& journal) {
  static const QRegularExpression row(QStringLiteral(
      R"(<tr align="center"> <td>\d+/\d+</td> <td>\d</td> <td>[0-9.]+</td> <td>\d\d:\d\d:\d\d</td> </tr>\r\n)"));
  QString rest = journal;
  const int rows = int(rest.count(row));
  rest.remove(row);
  return rest == TemplateText() ? rows : -1;
}

class JournalKill : public ::testing::Test {
protected:
  void SetUp() override {
    steps = testing_support::writeFile(scratch, "hand_in.txt", kHandIn.toUtf8());
    journal = home.filePath("Tamiron/Journal.htm");
  }

  void Start(QProcess& shell) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    shell.setProcessEnvironment(env);
    shell.start(QStringLiteral(TAMIRON_PROGRAM),
                {"--script", steps, "--dir", QStringLiteral(TAMIRON_DEMO_DIR), "--home", home.path()});
    ASSERT_TRUE(shell.waitForStarted());
  }

  // True once the shell holds the journal's lock: it is reading or writing the journal.
  bool HoldsTheLock(const QProcess& shell) {
    QFile lock(journal + ".lock");
    return lock.open(QIODevice::ReadOnly) &&
           lock.readLine().trimmed() == QByteArray::number(shell.processId());
  }

  // Kills the shell once it holds the lock, or when it ends without taking it.
  void KillInTheWrite(QProcess& shell) {
    QElapsedTimer waited;
    waited.start();
    while (!shell.waitForFinished(0) && waited.elapsed() < 120000)
      if (HoldsTheLock(shell)) return shell.kill();
  }

  QTemporaryDir home, scratch;
  QString steps, journal;
};

TEST_F(JournalKill, TheJournalIsTheOldOrTheNewOneAfterEachKill) {
  QElapsedTimer timer;
  timer.start();
  QProcess first;
  Start(first);
  ASSERT_TRUE(first.waitForFinished(120000));
  ASSERT_EQ(first.exitCode(), 0) << first.readAllStandardError().toStdString();
  const qint64 runMs = timer.elapsed();
  int rows = WholeRows(ReadCp1251(journal));
  ASSERT_EQ(rows, 1);

  // Half the kills land while the shell holds the journal, half at any moment of a run.
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    QProcess shell;
    Start(shell);
    if (i % 2 == 0) {
      KillInTheWrite(shell);
    } else {
      QThread::msleep(QRandomGenerator::global()->bounded(int(runMs / 3), int(runMs + runMs / 10)));
      shell.kill();
    }
    // The shell may have ended before the kill, and waitForFinished is false for a
    // process that has already ended.
    ASSERT_TRUE(shell.state() == QProcess::NotRunning || shell.waitForFinished(120000));
    const int now = WholeRows(ReadCp1251(journal));
    EXPECT_TRUE(now == rows || now == rows + 1) << "rows before " << rows << ", after " << now;
    if (now >= 0) rows = now;
  }

  // A run that is not killed adds its row past a stale lock and clears what a kill
  // between the write and the rename leaves.
  testing_support::writeFile(home, "Tamiron/Journal.htm.Zq81xW", "<html><body>half a journal");
  QProcess last;
  Start(last);
  ASSERT_TRUE(last.waitForFinished(120000));
  EXPECT_EQ(last.exitCode(), 0) << last.readAllStandardError().toStdString();
  EXPECT_EQ(WholeRows(ReadCp1251(journal)), rows + 1);
  EXPECT_EQ(QDir(home.filePath("Tamiron")).entryList(QDir::Files | QDir::Hidden), QStringList{"Journal.htm"});
}

}  // namespace
