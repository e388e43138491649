// Long tests in the main window of the demo textbook: drawing and building a test of
// 1,000 and 10,000 questions, and the whole round of building it, filling in the
// right answers and handing it in. Each figure is also reported per question, so a
// linear cost shows as a flat line over the sizes.
#include "OffscreenBenchmarkMain.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "app/uMain.h"
#include "platform/Dialogs.h"
#include "platform/Environment.h"
#include "platform/Printer.h"
#include "platform/Registry.h"
#include "platform/Shell.h"

namespace {

void copyFolder(const QString& from, const QString& to) {
  QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString source = it.next();
    const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(source);
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile::copy(source, target);
  }
}

// One group of `count` questions of the demo's part A: each with four options, every
// tenth with a drop-down in its text instead.
QByteArray questionFile(int count) {
  QString text = QStringLiteral(
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
      "<LISTDATA title=\"title_a.htm\" template=\"quest_a.htm\" rep_title=\"rep_title_a.htm\" "
      "rep_body=\"rep_a.htm\">\n<variant1>\n");
  for (int i = 0; i < count; ++i) {
    if (i % 10 == 9) {
      text += QStringLiteral(
                  "<question><QUESTBLOCK1><TEXT><![CDATA[Вопрос %1: <select ID=\"s%1\" need=\"два\">"
                  "<option>один</option><option>два</option><option>три</option></select>]]></TEXT>"
                  "</QUESTBLOCK1><QUESTBLOCK2></QUESTBLOCK2></question>\n")
                  .arg(i);
      continue;
    }
    text += QStringLiteral(
                "<question><QUESTBLOCK1><TEXT><![CDATA[Вопрос номер %1 о реках и озёрах?]]></TEXT>"
                "</QUESTBLOCK1><QUESTBLOCK2><text>Волга %1</text><text>Обь</text><text>Лена</text>"
                "<text>Енисей</text></QUESTBLOCK2></question>\n")
                .arg(i);
  }
  text += QStringLiteral("</variant1>\n</LISTDATA>\n");
  return text.toUtf8();
}

// The demo textbook with one test file of `count` questions, all of them drawn.
class LongTestBook {
public:
  explicit LongTestBook(int count) {
    copyFolder(QStringLiteral(TAMIRON_DEMO_DIR), dir_.path());
    QFile questions(dir_.filePath(QStringLiteral("test/testa_long.xml")));
    questions.open(QIODevice::WriteOnly);
    questions.write(questionFile(count));
    // The demo's own test lines give way to the long test's.
    QFile options(dir_.filePath(QStringLiteral("options.txt")));
    options.open(QIODevice::ReadOnly);
    QByteArray text;
    for (const QByteArray& line : options.readAll().split('\n'))
      if (!line.startsWith("count_test=") && !line.startsWith("file_test=") &&
          !line.startsWith("type_test=") && !line.startsWith("need_title="))
        text += line + '\n';
    options.close();
    text +=
        QStringLiteral("count_test=%1\r\nfile_test=test\\testa_long.xml\r\ntype_test=0\r\nneed_title=1\r\n")
            .arg(count)
            .toLatin1();
    options.open(QIODevice::WriteOnly | QIODevice::Truncate);
    options.write(text);
  }
  QString folder() const { return dir_.path(); }

private:
  QTemporaryDir dir_;
};

class MainWindowOn {
public:
  explicit MainWindowOn(const LongTestBook& book) {
    platform::setProgramFolder(book.folder());
    platform::setUserHome(home_.path());
    platform::RegistryKey::setStoreFolder(home_.path());
    QDir::setCurrent(book.folder());
    main_ = std::make_unique<TfrmMain>(QStringLiteral("/opt/launcher"));
    main_->show();
  }
  TfrmMain& operator*() const { return *main_; }

private:
  QTemporaryDir home_;
  platform::ScopedRecordingDialogs dialogs_;
  platform::ScopedRecordingShell shell_;
  platform::ScopedRecordingPrinter printer_;
  std::unique_ptr<TfrmMain> main_;
};

void BM_GenerateTest(benchmark::State& state) {
  const int count = int(state.range(0));
  const LongTestBook book(count);
  const MainWindowOn main(book);
  for (auto _ : state) (*main).GenerateTest();
  state.SetItemsProcessed(state.iterations() * count);
}

void BM_TakeTest(benchmark::State& state) {
  const int count = int(state.range(0));
  const LongTestBook book(count);
  const MainWindowOn main(book);
  for (auto _ : state) {
    (*main).GenerateTest();
    (*main).ActionSetAnversExecute();
    (*main).CheckAnswers();
  }
  state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(BM_GenerateTest)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_TakeTest)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

TAMIRON_OFFSCREEN_BENCHMARK_MAIN()
