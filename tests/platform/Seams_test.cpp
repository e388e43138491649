// The recording doubles of the dialog, shell and printer seams.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QThread>

#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "platform/Shell.h"
#include "support/TestSupport.h"

using platform::PrintChoice;
using platform::RecordingDialogs;

namespace {

TEST(RecordingDialogs, RecordsWhatWasShownInOrder) {
  platform::ScopedRecordingDialogs recorder;
  platform::dialogs().message(QStringLiteral("Привет"));
  platform::dialogs().warning(QStringLiteral("Осторожно"));
  platform::dialogs().error(QStringLiteral("Ошибка"));
  platform::dialogs().failure(QStringLiteral("Не найдено"));
  platform::dialogs().openFile(QStringLiteral("*.txt"));

  EXPECT_EQ(recorder->allMessages(), QStringList({QStringLiteral("Привет"), QStringLiteral("Осторожно"),
                                                  QStringLiteral("Ошибка"), QStringLiteral("Не найдено")}));
  EXPECT_EQ(recorder->texts(RecordingDialogs::Kind::Error), QStringList{QStringLiteral("Ошибка")});
  EXPECT_EQ(recorder->texts(RecordingDialogs::Kind::OpenFile), QStringList{QStringLiteral("*.txt")});
  ASSERT_EQ(recorder->shown.size(), 5u);
  EXPECT_EQ(recorder->shown[1].kind, RecordingDialogs::Kind::Warning);
}

TEST(RecordingDialogs, AnswersFromItsQueuesThenCancels) {
  platform::ScopedRecordingDialogs recorder;
  recorder->openFileAnswers = {QStringLiteral("a.txt"), QStringLiteral("b.txt")};
  recorder->saveFileAnswers = {QStringLiteral("out.pdf")};
  recorder->printAnswers = {PrintChoice{true, 2, 3}, std::nullopt};
  recorder->pageAnswers = {7};
  platform::Dialogs& d = platform::dialogs();

  EXPECT_EQ(d.openFile(QStringLiteral("*.txt")), QStringLiteral("a.txt"));
  EXPECT_EQ(d.openFile(QStringLiteral("*.txt")), QStringLiteral("b.txt"));
  EXPECT_EQ(d.openFile(QStringLiteral("*.txt")), QString());
  EXPECT_EQ(d.saveFile(QStringLiteral("*.pdf"), QStringLiteral("page.pdf")), QStringLiteral("out.pdf"));
  EXPECT_EQ(d.saveFile(QStringLiteral("*.pdf"), QStringLiteral("page.pdf")), QString());

  const std::optional<PrintChoice> chosen = d.print(nullptr, 1, 9, 1, 9);
  ASSERT_TRUE(chosen.has_value());
  EXPECT_TRUE(chosen->range);
  EXPECT_EQ(chosen->from, 2);
  EXPECT_EQ(chosen->to, 3);
  EXPECT_FALSE(d.print(nullptr, 1, 9, 1, 9).has_value());
  EXPECT_FALSE(d.print(nullptr, 1, 9, 1, 9).has_value());

  EXPECT_EQ(d.choosePage(1, 10), std::optional<int>(7));
  EXPECT_FALSE(d.choosePage(1, 10).has_value());

  recorder->questionAnswers = {false};
  EXPECT_FALSE(d.question(QStringLiteral("Запустить?")));
  EXPECT_TRUE(d.question(QStringLiteral("Ещё раз?")));

  EXPECT_EQ(recorder->texts(RecordingDialogs::Kind::SaveFile).front(), QStringLiteral("*.pdf page.pdf"));
  EXPECT_EQ(recorder->texts(RecordingDialogs::Kind::Print).front(), QStringLiteral("1-9 1-9"));
  EXPECT_EQ(recorder->texts(RecordingDialogs::Kind::ChoosePage).front(), QStringLiteral("1/10"));
  EXPECT_EQ(recorder->texts(RecordingDialogs::Kind::Question),
            QStringList({QStringLiteral("Запустить?"), QStringLiteral("Ещё раз?")}));
}

TEST(RecordingDialogs, KindsHaveNames) {
  using Kind = RecordingDialogs::Kind;
  const std::vector<std::pair<Kind, QString>> names = {
      {Kind::Message, QStringLiteral("message")},       {Kind::Warning, QStringLiteral("warning")},
      {Kind::Error, QStringLiteral("error")},           {Kind::Failure, QStringLiteral("failure")},
      {Kind::Question, QStringLiteral("question")},     {Kind::OpenFile, QStringLiteral("open_file")},
      {Kind::SaveFile, QStringLiteral("save_file")},    {Kind::Print, QStringLiteral("print")},
      {Kind::ChoosePage, QStringLiteral("choose_page")}};
  for (const auto& [kind, name] : names) EXPECT_EQ(RecordingDialogs::kindName(kind), name);
}

TEST(Seams, AScopedDoubleRestoresThePreviousOne) {
  platform::Dialogs* original = &platform::dialogs();
  EXPECT_NE(dynamic_cast<platform::QtDialogs*>(original), nullptr);
  {
    platform::ScopedRecordingDialogs outer;
    EXPECT_EQ(&platform::dialogs(), &*outer);
    {
      platform::ScopedRecordingDialogs inner;
      EXPECT_EQ(&platform::dialogs(), &*inner);
      platform::dialogs().message(QStringLiteral("inner"));
    }
    EXPECT_EQ(&platform::dialogs(), &*outer);
    EXPECT_TRUE(outer->shown.empty());
  }
  EXPECT_EQ(&platform::dialogs(), original);

  platform::Shell* shell = &platform::shell();
  { platform::ScopedRecordingShell recorder; }
  EXPECT_EQ(&platform::shell(), shell);

  platform::Printer* printer = &platform::printer();
  { platform::ScopedRecordingPrinter recorder; }
  EXPECT_EQ(&platform::printer(), printer);
}

TEST(RecordingShell, RecordsCallsAndGivesItsScriptedResult) {
  platform::ScopedRecordingShell recorder;
  platform::Shell& s = platform::shell();
  EXPECT_TRUE(s.open(QStringLiteral("editor.exe"), QStringLiteral("\"a.htm\""), QStringLiteral("open"),
                     QStringLiteral("C:\\work")));
  recorder->result = false;
  EXPECT_FALSE(s.setWallpaper(QStringLiteral("wall.bmp"), true));
  EXPECT_FALSE(s.showHelp(QStringLiteral("help.htm"), QStringLiteral("topic")));
  s.quitImmediately();

  ASSERT_EQ(recorder->calls.size(), 4u);
  const auto& open = recorder->calls[0];
  EXPECT_EQ(open.what, QStringLiteral("open"));
  EXPECT_EQ(open.file, QStringLiteral("editor.exe"));
  EXPECT_EQ(open.params, QStringLiteral("\"a.htm\""));
  EXPECT_EQ(open.verb, QStringLiteral("open"));
  EXPECT_EQ(open.workDir, QStringLiteral("C:\\work"));
  EXPECT_EQ(recorder->calls[1].what, QStringLiteral("wallpaper"));
  EXPECT_EQ(recorder->calls[1].params, QStringLiteral("1"));
  EXPECT_EQ(recorder->calls[2].what, QStringLiteral("help"));
  EXPECT_EQ(recorder->calls[2].params, QStringLiteral("topic"));
  EXPECT_EQ(recorder->calls[3].what, QStringLiteral("quit"));
}

// A file with `bytes` in `dir`, executable when asked.
QString makeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes, bool executable) {
  const QString path = testing_support::writeFile(dir, name, bytes);
  return executable ? testing_support::makeExecutable(path) : path;
}

TEST(ProgramFiles, AreToldByWhatTheFileIsNotByItsName) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const struct {
    const char* name;
    QByteArray bytes;
    bool executable;
    bool program;
  } cases[] = {
      {"readme.txt", "Прочти меня", false, false},
      {"atlas.pdf", "%PDF-1.4\n", false, false},
      {"photo.png", "\x89PNG\r\n\x1a\n", false, false},
      {"evil.py", "print(1)\n", true, true},     // an extension no list of programs had
      {"evil2.sh.", "#!/bin/sh\n", true, true},  // a trailing dot
      {"tool",
       "\x7f"
       "ELF",
       true, true},                                // no extension at all
      {"notes.txt", "plain words\n", true, true},  // marked executable, whatever its name
      {"install.sh", "#!/bin/sh\n", false, true},  // a script runs through its type
      {"setup.exe", "MZ\x90", false, true},
      {"launcher.desktop", "[Desktop Entry]\nExec=xterm\n", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = makeFile(dir, QString::fromUtf8(c.name), c.bytes, c.executable);
    EXPECT_EQ(platform::isProgramFile(path), c.program);
  }
  EXPECT_FALSE(platform::isProgramFile(dir.path()));  // a folder
  EXPECT_FALSE(platform::isProgramFile(dir.filePath(QStringLiteral("missing"))));
}

TEST(QtShell, StartsAProgramByItsPathInItsFolderWithItsParameters) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString script = makeFile(dir, QStringLiteral("prog/hello.sh"),
                                  "#!/bin/sh\necho \"$PWD|$1|$2\" > out.tmp\nmv out.tmp out.txt\n", true);
  ASSERT_TRUE(
      platform::QtShell().start(script, QStringLiteral("a \"b c\""), dir.filePath(QStringLiteral("prog"))));
  // The program runs on its own; a bound, not a measure.
  const QString out = dir.filePath(QStringLiteral("prog/out.txt"));
  for (int i = 0; i < 500 && !QFile::exists(out); ++i) QThread::msleep(20);
  QFile written(out);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_EQ(written.readAll().trimmed(),
            (QFileInfo(dir.filePath(QStringLiteral("prog"))).canonicalFilePath() + "|a|b c").toUtf8());
}

TEST(QtShell, StartsNothingThatIsNoFile) {
  EXPECT_FALSE(platform::QtShell().start(QStringLiteral("sh"), QStringLiteral("-c true"), QString()));
  EXPECT_FALSE(platform::QtShell().start(QString(), QString(), QString()));
}

TEST(RecordingPrinter, IsAnA4SheetWithQuarterInchMargins) {
  platform::ScopedRecordingPrinter recorder;
  platform::Printer& p = platform::printer();
  EXPECT_EQ(p.defaultPrinterName(), QStringLiteral("Test Printer"));
  EXPECT_EQ(p.resolution(), 300);
  EXPECT_EQ(p.paperRect(), QRect(0, 0, 2481, 3507));
  EXPECT_EQ(p.pageRect(), QRect(75, 75, 2481 - 150, 3507 - 150));
  EXPECT_EQ(p.orientation(), QPageLayout::Portrait);

  EXPECT_TRUE(p.setOrientation(QPageLayout::Landscape));
  EXPECT_EQ(p.paperRect(), QRect(0, 0, 3507, 2481));
  recorder->refuseOrientation = true;
  EXPECT_FALSE(p.setOrientation(QPageLayout::Portrait));
  EXPECT_EQ(p.orientation(), QPageLayout::Landscape);
}

TEST(RecordingPrinter, RecordsJobsWithTheirPages) {
  platform::ScopedRecordingPrinter recorder;
  std::vector<QPicture> pages(2);
  {
    QPainter painter(&pages[0]);
    painter.drawRect(10, 10, 100, 100);
  }
  EXPECT_TRUE(platform::printer().print(pages, QStringLiteral("Урок 1")));
  ASSERT_EQ(recorder->jobs.size(), 1u);
  EXPECT_EQ(recorder->jobs[0].name, QStringLiteral("Урок 1"));
  ASSERT_EQ(recorder->jobs[0].pages.size(), 2u);
  EXPECT_EQ(recorder->jobs[0].pages[0].boundingRect(), pages[0].boundingRect());
  EXPECT_EQ(recorder->jobs[0].pages[1].size(), 0u);
}

// Without a system printer the Qt printer writes a PDF file the user names.
TEST(QtPrinter, WithoutASystemPrinterPrintsIntoAPdfFile) {
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a system printer is configured";
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString file = folder.filePath(QStringLiteral("урок.pdf"));
  platform::ScopedRecordingDialogs recorder;
  recorder->saveFileAnswers = {file};
  platform::QtPrinter printer;
  EXPECT_EQ(printer.defaultPrinterName(), QStringLiteral("PDF"));
  EXPECT_GT(printer.resolution(), 0);
  EXPECT_TRUE(printer.paperRect().contains(printer.pageRect()));

  std::vector<QPicture> pages(2);
  for (QPicture& page : pages) {
    QPainter painter(&page);
    painter.drawRect(10, 10, 100, 100);
  }
  EXPECT_TRUE(printer.print(pages, QStringLiteral("Урок 1")));
  EXPECT_EQ(recorder->texts(RecordingDialogs::Kind::SaveFile),
            QStringList{QStringLiteral("*.pdf Урок 1.pdf")});
  QFile written(file);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_TRUE(written.read(5).startsWith("%PDF-"));

  // Cancelling the file dialog prints nothing.
  ASSERT_TRUE(written.remove());
  EXPECT_FALSE(printer.print(pages, QStringLiteral("Урок 1")));
  EXPECT_FALSE(QFile::exists(file));
  EXPECT_FALSE(printer.print({}, QStringLiteral("empty")));
}

}  // namespace
