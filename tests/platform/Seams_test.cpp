// The recording doubles of the dialog, shell and printer seams.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinterInfo>
#include <QStandardPaths>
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
  // While this object lives, platform::dialogs() returns the recorder, so the calls below open no
  // window.
  platform::ScopedRecordingDialogs recorder;
  platform::dialogs().message(QStringLiteral("Привет"));
  platform::dialogs().warning(QStringLiteral("Осторожно"));
  platform::dialogs().error(QStringLiteral("Ошибка"));
  platform::dialogs().failure(QStringLiteral("Не найдено"));
  platform::dialogs().openFile(QStringLiteral("*.txt"));

  // Holds the texts of the four message kinds in call order; the file filter passed to openFile is
  // left out.
  EXPECT_EQ(recorder->allMessages(), QStringList({QStringLiteral("Привет"), QStringLiteral("Осторожно"),
                                                  QStringLiteral("Ошибка"), QStringLiteral("Не найдено")}));
  EXPECT_EQ(recorder->texts(RecordingDialogs::Kind::Error), QStringList{QStringLiteral("Ошибка")});
  EXPECT_EQ(recorder->texts(RecordingDialogs::Kind::OpenFile), QStringList{QStringLiteral("*.txt")});
  // Four messages and one file dialog. The assertion is fatal because the next line indexes into
  // the list.
  ASSERT_EQ(recorder->shown.size(), 5u);
  EXPECT_EQ(recorder->shown[1].kind, RecordingDialogs::Kind::Warning);
}

TEST(RecordingDialogs, AnswersFromItsQueuesThenCancels) {
  platform::ScopedRecordingDialogs recorder;
  platform::RecordingPrinter printer;
  recorder->openFileAnswers = {QStringLiteral("a.txt"), QStringLiteral("b.txt")};
  recorder->saveFileAnswers = {QStringLiteral("out.pdf")};
  // The first answer chooses pages 2 to 3, and the second, an empty optional, is a scripted
  // cancel.
  recorder->printAnswers = {PrintChoice{true, 2, 3, {}, {}}, std::nullopt};
  recorder->pageAnswers = {7};
  platform::Dialogs& d = platform::dialogs();

  EXPECT_EQ(d.openFile(QStringLiteral("*.txt")), QStringLiteral("a.txt"));
  EXPECT_EQ(d.openFile(QStringLiteral("*.txt")), QStringLiteral("b.txt"));
  // Both answers are used up, so the third call returns an empty name, which stands for a
  // cancelled dialog.
  EXPECT_EQ(d.openFile(QStringLiteral("*.txt")), QString());
  EXPECT_EQ(d.saveFile(QStringLiteral("*.pdf"), QStringLiteral("page.pdf")), QStringLiteral("out.pdf"));
  EXPECT_EQ(d.saveFile(QStringLiteral("*.pdf"), QStringLiteral("page.pdf")), QString());

  const std::optional<PrintChoice> chosen = d.print(printer, 1, 9, 1, 9);
  ASSERT_TRUE(chosen.has_value());
  EXPECT_TRUE(chosen->range);
  EXPECT_EQ(chosen->from, 2);
  EXPECT_EQ(chosen->to, 3);
  // This call takes the scripted cancel, and the next one finds the queue empty; the caller sees
  // the same result for both.
  EXPECT_FALSE(d.print(printer, 1, 9, 1, 9).has_value());
  EXPECT_FALSE(d.print(printer, 1, 9, 1, 9).has_value());

  EXPECT_EQ(d.choosePage(1, 10), std::optional<int>(7));
  EXPECT_FALSE(d.choosePage(1, 10).has_value());

  recorder->questionAnswers = {false};
  EXPECT_FALSE(d.question(QStringLiteral("Запустить?")));
  // With its queue empty, question answers yes, unlike the file, print and page dialogs, which
  // cancel. A test that needs a no has to queue false.
  EXPECT_TRUE(d.question(QStringLiteral("Ещё раз?")));

  // The recorded text joins the arguments of the call: the filter and the proposed name here, the
  // two ranges as "1-9 1-9" for print, and the limits as "1/10" for the page choice.
  EXPECT_EQ(recorder->texts(RecordingDialogs::Kind::SaveFile).front(), QStringLiteral("*.pdf page.pdf"));
  EXPECT_EQ(recorder->texts(RecordingDialogs::Kind::Print).front(), QStringLiteral("1-9 1-9"));
  EXPECT_EQ(recorder->texts(RecordingDialogs::Kind::ChoosePage).front(), QStringLiteral("1/10"));
  EXPECT_EQ(recorder->texts(RecordingDialogs::Kind::Question),
            QStringList({QStringLiteral("Запустить?"), QStringLiteral("Ещё раз?")}));
}

// The answer of a print dialog is the printer's state, so printing asks nothing more.
TEST(RecordingDialogs, APrintAnswerChoosesThePrinterAndTheFile) {
  platform::ScopedRecordingDialogs recorder;
  platform::RecordingPrinter printer;
  printer.file = QStringLiteral("/home/u/Documents/Урок.pdf");
  // The answers in turn name a printer and a file, name nothing, and name a printer that does not
  // exist.
  recorder->printAnswers = {PrintChoice{false, 1, 1, QStringLiteral("PDF"), QStringLiteral("/tmp/мой.pdf")},
                            PrintChoice{}, PrintChoice{false, 1, 1, QStringLiteral("No Such Printer"), {}}};
  // The dialog is recorded before its answer is applied. The printer is still "Test Printer" at
  // that moment, so the first text expected below has no file, while the later two show the PDF
  // file.
  ASSERT_TRUE(platform::dialogs().print(printer, 1, 4, 1, 4));
  EXPECT_EQ(printer.printerName(), QStringLiteral("PDF"));
  EXPECT_EQ(printer.outputFile(), QStringLiteral("/tmp/мой.pdf"));
  ASSERT_TRUE(platform::dialogs().print(printer, 1, 4, 1, 4));
  EXPECT_EQ(printer.printerName(), QStringLiteral("PDF")) << "an answer naming nothing keeps the proposal";
  EXPECT_EQ(printer.outputFile(), QStringLiteral("/tmp/мой.pdf"));
  ASSERT_TRUE(platform::dialogs().print(printer, 1, 4, 1, 4));
  // An unknown printer name leaves the selection alone, and the dialog still counts as answered.
  EXPECT_EQ(printer.printerName(), QStringLiteral("PDF"));
  // What the dialog showed: the range and, for the PDF printer, its file.
  EXPECT_EQ(recorder->texts(RecordingDialogs::Kind::Print),
            QStringList({QStringLiteral("1-4 1-4"), QStringLiteral("1-4 1-4 /tmp/мой.pdf"),
                         QStringLiteral("1-4 1-4 /tmp/мой.pdf")}));
}

TEST(RecordingDialogs, KindsHaveNames) {
  using Kind = RecordingDialogs::Kind;
  // A new kind needs a row here, as nothing checks that the table covers the whole enum.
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
  // The real Qt dialogs are the default. This also fails if an earlier test left a double
  // installed.
  EXPECT_NE(dynamic_cast<platform::QtDialogs*>(original), nullptr);
  {
    platform::ScopedRecordingDialogs outer;
    // Dereferencing the scoped object gives the recorder itself, so the comparison is by identity.
    EXPECT_EQ(&platform::dialogs(), &*outer);
    {
      platform::ScopedRecordingDialogs inner;
      EXPECT_EQ(&platform::dialogs(), &*inner);
      platform::dialogs().message(QStringLiteral("inner"));
    }
    EXPECT_EQ(&platform::dialogs(), &*outer);
    // The message went to the innermost recorder alone and is not passed on to the one it covered.
    EXPECT_TRUE(outer->shown.empty());
  }
  EXPECT_EQ(&platform::dialogs(), original);

  // The shell and the printer have their own scoped doubles; each is created and destroyed within
  // one pair of braces, so only the restoring is checked.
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
  // The result starts as true and holds until it is changed, so both calls below fail.
  recorder->result = false;
  EXPECT_FALSE(s.setWallpaper(QStringLiteral("wall.bmp"), true));
  EXPECT_FALSE(s.showHelp(QStringLiteral("help.htm"), QStringLiteral("topic")));
  // The double only records this call, so the test process goes on.
  s.quitImmediately();

  // The two calls that returned false are recorded too.
  ASSERT_EQ(recorder->calls.size(), 4u);
  const auto& open = recorder->calls[0];
  EXPECT_EQ(open.what, QStringLiteral("open"));
  EXPECT_EQ(open.file, QStringLiteral("editor.exe"));
  EXPECT_EQ(open.params, QStringLiteral("\"a.htm\""));
  EXPECT_EQ(open.verb, QStringLiteral("open"));
  EXPECT_EQ(open.workDir, QStringLiteral("C:\\work"));
  EXPECT_EQ(recorder->calls[1].what, QStringLiteral("wallpaper"));
  // The boolean argument is recorded as text, so true becomes "1".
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
  // The first three rows are plain data without the executable mark. The next four are programs
  // because they carry it, and the last three count as programs without it. The ELF bytes are
  // split into two literals because a hex escape takes all the hex digits that follow, so
  // "\x7fELF" would be read as the escape \x7fE and then "LF".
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
  // On Unix a folder usually has execute permission as well, so that permission alone must not
  // make it a program.
  EXPECT_FALSE(platform::isProgramFile(dir.path()));  // a folder
  EXPECT_FALSE(platform::isProgramFile(dir.filePath(QStringLiteral("missing"))));
}

TEST(QtShell, StartsAProgramByItsPathInItsFolderWithItsParameters) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // The script writes to out.tmp and then renames it, so out.txt has its full text as soon as it
  // exists. Both names are relative, so the file turns up in prog only if the working folder was
  // set.
  const QString script = makeFile(dir, QStringLiteral("prog/hello.sh"),
                                  "#!/bin/sh\necho \"$PWD|$1|$2\" > out.tmp\nmv out.tmp out.txt\n", true);
  // The parameters are one string that is split with quotes respected: a "b c" gives the two
  // arguments a and b c.
  ASSERT_TRUE(
      platform::QtShell().start(script, QStringLiteral("a \"b c\""), dir.filePath(QStringLiteral("prog"))));
  // The program runs on its own; a bound, not a measure.
  const QString out = dir.filePath(QStringLiteral("prog/out.txt"));
  // Waits at most 500 times 20 ms, about 10 seconds, and stops as soon as the file is there.
  for (int i = 0; i < 500 && !QFile::exists(out); ++i) QThread::msleep(20);
  QFile written(out);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  // The canonical path is expected because the temporary folder may be reached through a symbolic
  // link, which $PWD can show resolved. Trimming removes the newline that echo adds.
  EXPECT_EQ(written.readAll().trimmed(),
            (QFileInfo(dir.filePath(QStringLiteral("prog"))).canonicalFilePath() + "|a|b c").toUtf8());
}

TEST(QtShell, StartsNothingThatIsNoFile) {
  // A bare name that a PATH search would normally find; start wants the path of a file and does
  // not search.
  EXPECT_FALSE(platform::QtShell().start(QStringLiteral("sh"), QStringLiteral("-c true"), QString()));
  EXPECT_FALSE(platform::QtShell().start(QString(), QString(), QString()));
}

TEST(RecordingPrinter, IsAnA4SheetWithQuarterInchMargins) {
  platform::ScopedRecordingPrinter recorder;
  platform::Printer& p = platform::printer();
  EXPECT_EQ(p.defaultPrinterName(), QStringLiteral("Test Printer"));
  EXPECT_EQ(p.resolution(), 300);
  // A4 is 210 by 297 mm, which at 300 dots per inch comes to about 2480.3 by 3507.9 pixels.
  EXPECT_EQ(p.paperRect(), QRect(0, 0, 2481, 3507));
  // A quarter inch at 300 dots per inch is 75 pixels, taken off on both sides, which leaves 2331
  // by 3357.
  EXPECT_EQ(p.pageRect(), QRect(75, 75, 2481 - 150, 3507 - 150));
  EXPECT_EQ(p.orientation(), QPageLayout::Portrait);

  EXPECT_TRUE(p.setOrientation(QPageLayout::Landscape));
  // Turning the sheet swaps its width and height.
  EXPECT_EQ(p.paperRect(), QRect(0, 0, 3507, 2481));
  recorder->refuseOrientation = true;
  // A refused change returns false and leaves the sheet in landscape.
  EXPECT_FALSE(p.setOrientation(QPageLayout::Portrait));
  EXPECT_EQ(p.orientation(), QPageLayout::Landscape);
}

TEST(RecordingPrinter, OffersItsPrinterAndThePdfPrinter) {
  platform::RecordingPrinter printer;
  EXPECT_EQ(printer.printerNames(), QStringList({QStringLiteral("Test Printer"), QStringLiteral("PDF")}));
  EXPECT_EQ(printer.printerName(), QStringLiteral("Test Printer"));
  EXPECT_FALSE(printer.selectPrinter(QStringLiteral("Other")));
  EXPECT_TRUE(printer.selectPrinter(QStringLiteral("PDF")));
  printer.setOutputFile(QStringLiteral("/tmp/a.pdf"));
  // One blank page is enough to make a job.
  EXPECT_TRUE(printer.print(std::vector<QPicture>(1), QStringLiteral("a")));
  ASSERT_EQ(printer.jobs.size(), 1u);
  // The job keeps the printer and file that were selected when it was printed.
  EXPECT_EQ(printer.jobs[0].printer, QStringLiteral("PDF"));
  EXPECT_EQ(printer.jobs[0].file, QStringLiteral("/tmp/a.pdf"));
  // An empty name means there is no system printer, so only the PDF printer is offered.
  printer.name.clear();
  EXPECT_EQ(printer.printerNames(), QStringList{QStringLiteral("PDF")});
}

TEST(RecordingPrinter, RecordsJobsWithTheirPages) {
  platform::ScopedRecordingPrinter recorder;
  std::vector<QPicture> pages(2);
  {
    // The painter has to end before the page is printed, since the picture's recording is finished
    // only then; the braces see to that.
    QPainter painter(&pages[0]);
    painter.drawRect(10, 10, 100, 100);
  }
  EXPECT_TRUE(platform::printer().print(pages, QStringLiteral("Урок 1")));
  ASSERT_EQ(recorder->jobs.size(), 1u);
  EXPECT_EQ(recorder->jobs[0].name, QStringLiteral("Урок 1"));
  ASSERT_EQ(recorder->jobs[0].pages.size(), 2u);
  EXPECT_EQ(recorder->jobs[0].pages[0].boundingRect(), pages[0].boundingRect());
  // The second page was never painted, so it holds no data, yet it still counts as a page of the
  // job.
  EXPECT_EQ(recorder->jobs[0].pages[1].size(), 0u);
}

std::vector<QPicture> twoPages() {
  std::vector<QPicture> pages(2);
  // Taken by reference, so the drawing goes into the pages that are returned. The painter ends
  // with each pass, which completes that page.
  for (QPicture& page : pages) {
    QPainter painter(&page);
    painter.drawRect(10, 10, 100, 100);
  }
  return pages;
}

// Without a system printer the Qt printer writes PDF files, by default in the user's
// documents under the job's name, and asks nothing itself.
TEST(QtPrinter, WithoutASystemPrinterPrintsIntoAPdfFile) {
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a system printer is configured";
  testing_support::TemporaryHome home;
  // The folder must exist before a job is prepared, or the proposed file goes to the home folder,
  // as a later test shows.
  ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("Documents")));
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // Fatal, so that nothing is printed into a documents folder outside the temporary home.
  ASSERT_EQ(documents, QDir(home.path()).filePath(QStringLiteral("Documents")));
  platform::ScopedRecordingDialogs recorder;
  platform::QtPrinter printer;
  EXPECT_EQ(printer.defaultPrinterName(), QStringLiteral("PDF"));
  EXPECT_EQ(printer.printerName(), QStringLiteral("PDF"));
  // Only the last name is checked, because printers may be installed without one of them being the
  // default.
  EXPECT_EQ(printer.printerNames().last(), QStringLiteral("PDF"));
  EXPECT_GT(printer.resolution(), 0);
  EXPECT_TRUE(printer.paperRect().contains(printer.pageRect()));

  // Sets the output file from the job name, so it has to come before the path is read or the job
  // printed.
  printer.prepareJob(QStringLiteral("Урок 1"));
  EXPECT_EQ(printer.outputFile(), documents + QStringLiteral("/Урок 1.pdf"));
  EXPECT_TRUE(printer.print(twoPages(), QStringLiteral("Урок 1")));
  QFile written(documents + QStringLiteral("/Урок 1.pdf"));
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_TRUE(written.read(5).startsWith("%PDF-"));
  EXPECT_TRUE(recorder->shown.empty()) << "printing itself asks nothing";

  // The next job is proposed in the folder chosen last.
  QTemporaryDir elsewhere;
  printer.setOutputFile(elsewhere.filePath(QStringLiteral("мой.pdf")));
  // The file set explicitly wins over the job name, so this job goes to мой.pdf.
  EXPECT_TRUE(printer.print(twoPages(), QStringLiteral("Урок 1")));
  EXPECT_TRUE(QFile::exists(elsewhere.filePath(QStringLiteral("мой.pdf"))));
  // Keeps the folder of the last file and takes the new job's name, so elsewhere/мой.pdf leads to
  // elsewhere/Урок 2.pdf.
  printer.prepareJob(QStringLiteral("Урок 2"));
  EXPECT_EQ(printer.outputFile(), elsewhere.filePath(QStringLiteral("Урок 2.pdf")));
  // A job without pages is a failure.
  EXPECT_FALSE(printer.print({}, QStringLiteral("empty")));
  EXPECT_FALSE(printer.selectPrinter(QStringLiteral("No Such Printer")));
}

TEST(QtPrinter, WithoutADocumentsFolderTheFileGoesHome) {
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a system printer is configured";
  testing_support::TemporaryHome home;
  platform::QtPrinter printer;
  // The test creates no Documents folder in the temporary home, so the proposal falls back to the
  // home folder itself.
  printer.prepareJob(QStringLiteral("Журнал"));
  EXPECT_EQ(printer.outputFile(), QDir(home.path()).filePath(QStringLiteral("Журнал.pdf")));
}

TEST(PdfFileFor, MakesAFileNameOfAnyJobName) {
  // Each character that a file name may not hold on common systems becomes one underscore, and
  // outer blanks and trailing dots are dropped. An empty name gets a fixed one. The tab becomes an
  // underscore and is not trimmed away as a blank, so that job does not fall back to the fixed
  // name.
  const std::pair<const char*, const char*> cases[] = {
      {"Урок 1", "/d/Урок 1.pdf"},
      {"Глава 1: Земля/Луна", "/d/Глава 1_ Земля_Луна.pdf"},
      {"a\\b*c?d\"e<f>g|h", "/d/a_b_c_d_e_f_g_h.pdf"},
      {"  Итоги...  ", "/d/Итоги.pdf"},
      {"", "/d/Тамирон.pdf"},
      {"\t", "/d/_.pdf"},
  };
  for (const auto& [job, file] : cases)
    EXPECT_EQ(platform::pdfFileFor(QStringLiteral("/d"), QString::fromUtf8(job)), QString::fromUtf8(file))
        << job;
}

// A page recorded in printer pixels lands pixel for pixel on a device of any
// resolution.
TEST(PlayPage, DrawsOnePageUnitOnOneDevicePixelAtAnyResolution) {
  QPicture page;
  {
    QPainter painter(&page);
    painter.fillRect(QRect(10, 20, 100, 50), Qt::black);
  }
  for (const int dpi : {72, 96, 150, 300, 600, 1200}) {
    QImage image(200, 100, QImage::Format_RGB32);
    // Converts dots per inch to dots per metre, as an inch is 0.0254 m: 300 becomes 11811.
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    // A new QImage has undefined pixels, so without the fill stray dark ones could count as ink.
    image.fill(Qt::white);
    {
      QPainter painter(&image);
      // Plain playback of a QPicture can scale with the device's resolution, which would show up
      // here as a rectangle that changes size with the dpi.
      platform::playPage(painter, page);
    }
    // Starts empty and grows to enclose every pixel darker than mid-grey. The filled area runs
    // from (10, 20) to (109, 69), which gives the 100 by 50 rectangle expected below.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (qGray(image.pixel(x, y)) < 128) ink |= QRect(x, y, 1, 1);
    EXPECT_EQ(ink, QRect(10, 20, 100, 50)) << dpi << " dpi";
  }
}

}  // namespace
