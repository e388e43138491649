// Starting the program: its command line, and runs of the built program on the
// packed demo as a pupil and an author start it.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTranslator>

#include "AppTestPrinters.h"
#include "TestSupport.h"
#include "app/Startup.h"
#include "platform/Dialogs.h"
#include "platform/Environment.h"
#include "platform/TextCodec.h"

namespace {

// Walks one table of argument lists through ParseStartOptions. The first positional argument is
// accepted but stored nowhere, the second becomes ReturnProgram, and a third is dropped: "a b c"
// gives "b". Options may stand before, between or after the positionals without shifting that
// count. A mismatch in ok ends the whole test, so later rows are not tried.
TEST(StartOptions, ReadTheCommandLineAsDocumented) {
  struct Case {
    QStringList args;
    bool ok;
    QString dir, returnProgram, screenshot;
  };
  const Case cases[] = {
      {{}, true, "", "", ""},
      {{"first"}, true, "", "", ""},
      {{"first", "C:\\launcher.exe"}, true, "", "C:\\launcher.exe", ""},
      {{"--dir", "/books/geo", "x", "/opt/launcher"}, true, "/books/geo", "/opt/launcher", ""},
      {{"x", "y", "--dir", "/b", "--screenshot", "s.png"}, true, "/b", "y", "s.png"},
      {{"--dir"}, false, "", "", ""},
      {{"--dir", ""}, false, "", "", ""},
      {{"--bogus"}, false, "", "", ""},
      {{"a", "b", "c"}, true, "", "b", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    QString error;
    const std::optional<TStartOptions> options = ParseStartOptions(c.args, error);
    ASSERT_EQ(options.has_value(), c.ok) << error.toStdString();
    if (!options) {
      // A refused command line must also explain itself. The row ends here because there are no
      // options to read.
      EXPECT_FALSE(error.isEmpty());
      continue;
    }
    EXPECT_EQ(options->Dir, c.dir);
    EXPECT_EQ(options->ReturnProgram, c.returnProgram);
    EXPECT_EQ(options->Screenshot, c.screenshot);
  }
}

// The current directory and the program folder belong to the whole process, so both are put back
// at the end for the tests that follow.
TEST(StartOptions, TheTextbookFolderBecomesTheCurrentOne) {
  const QString before = QDir::currentPath();
  QTemporaryDir book;
  QString error;
  ASSERT_TRUE(EnterTextbookFolder(book.path(), error)) << error.toStdString();
  // Both sides are made canonical because a temporary folder may be reached through a symbolic
  // link, which would make equal folders differ as text.
  EXPECT_EQ(QDir::current().canonicalPath(), QDir(book.path()).canonicalPath());
  EXPECT_FALSE(EnterTextbookFolder(book.filePath("missing"), error));
  EXPECT_TRUE(error.contains("missing"));
  // Leaves the temporary folder before its destructor deletes it.
  QDir::setCurrent(before);
  platform::setProgramFolder(QString());
}

struct TProgramRun {
  // Stays -1 when a run could not start or did not finish, which matches none of the exit codes
  // the tests expect (0, 1 and 2).
  int exitCode = -1;
  QString out, errors;
};

// Runs the built program as a separate process on Qt's offscreen platform, so no display is
// needed. Blocks until the program ends, for two minutes at most, and then collects both output
// streams as UTF-8.
TProgramRun RunProgram(const QStringList& args) {
  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  program.setProcessEnvironment(env);
  program.start(QStringLiteral(TAMIRON_PROGRAM), args);
  if (!program.waitForFinished(120000)) {
    program.kill();
    // Waits for the killed process to end, so that the QProcess is not destroyed while it still
    // runs.
    program.waitForFinished();
    return {};
  }
  return {program.exitCode(), QString::fromUtf8(program.readAllStandardOutput()),
          QString::fromUtf8(program.readAllStandardError())};
}

TEST(Program, AnswersHelpVersionAndBadArguments) {
  const TProgramRun help = RunProgram({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_TRUE(help.out.contains("--dir TEXTBOOK"));
  EXPECT_TRUE(help.out.contains("--script STEPS"));
  const TProgramRun version = RunProgram({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_TRUE(version.out.startsWith("tamiron ")) << version.out.toStdString();
  const TProgramRun bad = RunProgram({"--bogus"});
  // Code 2 stands for arguments that cannot be used, including a folder that does not exist. A
  // folder that exists but holds no textbook ends with 1 in the next test.
  EXPECT_EQ(bad.exitCode, 2);
  EXPECT_TRUE(bad.errors.contains("unknown option --bogus"));
  EXPECT_TRUE(bad.errors.contains("usage:"));
  const TProgramRun noFolder = RunProgram({"--dir", "/nonexistent/book"});
  EXPECT_EQ(noFolder.exitCode, 2);
  EXPECT_TRUE(noFolder.errors.contains("/nonexistent/book"));
}

TEST(Program, AFolderWithoutATextbookGetsOneMessage) {
  QTemporaryDir empty, out;
  const TProgramRun run = RunProgram({"--dir", empty.path(), "--screenshot", out.filePath("main.png")});
  EXPECT_EQ(run.exitCode, 1);
  // Counting the prefix catches a failure that is reported twice on its way out.
  EXPECT_EQ(run.errors.count("tamiron: "), 1) << run.errors.toStdString();
  EXPECT_TRUE(run.errors.contains(QString::fromUtf8("нет учебника"))) << run.errors.toStdString();
  EXPECT_FALSE(QFile::exists(out.filePath("main.png")));
}

// The box says what is wrong and offers only to acknowledge it: no lone «Да».
TEST(Program, TheBoxOfAFolderWithoutATextbookIsAnOkBox) {
  const QString before = QDir::currentPath();
  QTemporaryDir empty;
  platform::ScopedRecordingDialogs dialogs;
  // Called inside the test process, unlike the runs above, because the recording dialogs can only
  // catch boxes opened here.
  EXPECT_EQ(RunTextbook(TStartOptions{empty.path(), {}, {}}), 1);
  EXPECT_TRUE(dialogs->texts(platform::RecordingDialogs::Kind::Error).isEmpty());
  ASSERT_EQ(dialogs->texts(platform::RecordingDialogs::Kind::Failure).size(), 1);
  EXPECT_TRUE(dialogs->texts(platform::RecordingDialogs::Kind::Failure)[0].contains("нет учебника"));
  // Translators owned by the application would outlive this test and change the texts seen by
  // later ones. findChildren returns a separate list, so deleting the children does not disturb
  // the loop.
  for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
  QDir::setCurrent(before);
  platform::setProgramFolder(QString());
}

// Qt's own dialogs (print, save, overwrite) speak Russian like the rest of the shell.
TEST(Program, QtsOwnDialogsAreInRussian) {
  QTranslator* translator = InstallQtTranslations();
  ASSERT_NE(translator, nullptr) << "Qt's translations (qt6-translations-l10n) are not installed";
  EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print"), "Печать");
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Save As"), "Сохранить как");
  EXPECT_TRUE(QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
                  .startsWith("%1 уже существует"));
  // Built after the translator is installed, since the button takes its caption when the box
  // creates it.
  QMessageBox box(QMessageBox::Question, "", "", QMessageBox::Cancel);
  EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), "Отмена");
  QCoreApplication::removeTranslator(translator);
  delete translator;
}

// The packed demo, its test taken right through a script, and the row in the journal.
TEST(Program, TakesThePackedDemoTestThroughAScript) {
  // A fresh home folder, so a journal found under it was written by this run.
  QTemporaryDir home;
  const TProgramRun run = RunProgram({"--script", testing_support::dataPath("app/take_demo_test.txt"),
                                      "--dir", TAMIRON_DEMO_DIR, "--home", home.path()});
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  // One line break for each line printed; the number depends on the steps in the script and
  // changes with them.
  EXPECT_EQ(run.out.count('\n'), 5);
  QStringList journals;
  // Searches all subfolders, so the test does not depend on where under the home folder the
  // journal is kept.
  QDirIterator it(home.path(), {"Journal.htm"}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) journals << it.next();
  ASSERT_EQ(journals.size(), 1);
  QFile journal(journals[0]);
  ASSERT_TRUE(journal.open(QIODevice::ReadOnly));
  // The journal is stored in code page 1251 and has to be decoded before its text is compared.
  EXPECT_TRUE(platform::decodeCp1251(journal.readAll()).contains("<td>6/6</td> <td>5</td>"));
}

TEST(Program, WritesAScreenshotOfTheMainWindowAndEnds) {
  QTemporaryDir out;
  const QString png = out.filePath("main.png");
  const TProgramRun run = RunProgram({"--dir", TAMIRON_DEMO_DIR, "--screenshot", png});
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  const QImage shot(png);
  // A null image covers both a file that was not written and one that cannot be read as a picture.
  ASSERT_FALSE(shot.isNull());
  // Lower bounds only, so the window may grow without breaking the test.
  EXPECT_GE(shot.width(), 600);
  EXPECT_GE(shot.height(), 400);
}

}  // namespace
