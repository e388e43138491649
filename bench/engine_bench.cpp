// The interface engine on large hostile input: parsing and performing long command
// strings, and building descriptions of many flat controls or deeply nested panels.
// Each figure is reported per item (command, object, level), so a linear cost shows
// as a flat line over the sizes.
#include "OffscreenBenchmarkMain.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "controls/skForm.h"
#include "engine/skStract.h"
#include "platform/Dialogs.h"
#include "platform/Environment.h"
#include "resources/skCommand.h"
#include "types/ProgramTypes.h"

namespace {

// "nil//nil//…" of about `length` characters.
QString nilString(int length) {
  return QStringLiteral("nil//").repeated(length / 5);
}

void BM_ParseCommandString(benchmark::State& state) {
  const QString text = nilString(int(state.range(0)));
  for (auto _ : state) {
    const TSkCommand parsed(text);
    benchmark::DoNotOptimize(parsed.Count());
  }
  state.SetItemsProcessed(state.iterations() * (text.size() / 5));
}

// A description file written once into a folder of its own.
class BenchBook {
public:
  explicit BenchBook(const QString& text) {
    QFile file(dir_.filePath(QStringLiteral("struct_bench.txt")));
    file.open(QIODevice::WriteOnly);
    file.write(text.toLatin1());
  }
  QString folder() const { return dir_.path(); }

private:
  QTemporaryDir dir_;
};

QString formSection() {
  return QStringLiteral("[main]\ntype=form\nwidth=800\nheight=600\nhide_caption=true\n\n");
}

QString flatButtons(int count) {
  QString text = formSection();
  for (int i = 0; i < count; ++i)
    text += QStringLiteral("[b%1]\ntype=button\nleft=%2\ntop=%3\nwidth=20\nheight=10\ncaption=%1\n\n")
                .arg(i)
                .arg(i % 40 * 20)
                .arg(i / 40 % 60 * 10);
  return text;
}

// Each panel inside the one before it, listed from the deepest up, so that every
// level's children come before it in the file.
QString nestedPanels(int levels) {
  QString text = formSection();
  for (int i = levels - 1; i >= 0; --i) {
    text += QStringLiteral("[p%1]\ntype=panel\nleft=1\ntop=1\nwidth=100\nheight=100\n").arg(i);
    if (i > 0) text += QStringLiteral("master=p%1\n").arg(i - 1);
    text += QLatin1Char('\n');
  }
  return text;
}

void buildDescription(benchmark::State& state, const QString& text, int items) {
  const BenchBook book(text);
  platform::setProgramFolder(book.folder());
  platform::ScopedRecordingDialogs dialogs;
  for (auto _ : state) {
    TSkForm form;
    TSkStract engine(&form, QStringLiteral("struct_bench.txt"), ProgramTypes());
    engine.Build();
    // What the build posted is delivered, as the program's event loop does next.
    QApplication::processEvents();
    benchmark::DoNotOptimize(engine.List(TSkKind::AllObjects).size());
    engine.Discard();
  }
  state.SetItemsProcessed(state.iterations() * items);
  platform::setProgramFolder(QString());
}

void BM_BuildFlatButtons(benchmark::State& state) {
  buildDescription(state, flatButtons(int(state.range(0))), int(state.range(0)));
}

void BM_BuildNestedPanels(benchmark::State& state) {
  buildDescription(state, nestedPanels(int(state.range(0))), int(state.range(0)));
}

// The whole string performed by an engine, as a control's action would be.
void BM_PerformCommandString(benchmark::State& state) {
  const BenchBook book(formSection());
  platform::setProgramFolder(book.folder());
  platform::ScopedRecordingDialogs dialogs;
  TSkForm form;
  TSkStract engine(&form, QStringLiteral("struct_bench.txt"), ProgramTypes());
  engine.Build();
  const QString text = nilString(int(state.range(0)));
  for (auto _ : state) engine.DoCommand(text);
  state.SetItemsProcessed(state.iterations() * (text.size() / 5));
  engine.Discard();
  platform::setProgramFolder(QString());
}

// Sizes growing fourfold (strings) or twofold (objects, levels).
void stringLengths(benchmark::internal::Benchmark* b) {
  for (int length = 2 << 10; length <= 512 << 10; length *= 4) b->Arg(length);
}
void objectCounts(benchmark::internal::Benchmark* b) {
  for (int count = 500; count <= 16000; count *= 2) b->Arg(count);
}
void nestingLevels(benchmark::internal::Benchmark* b) {
  for (int levels = 16; levels <= 4096; levels *= 2) b->Arg(levels);
}

BENCHMARK(BM_ParseCommandString)->Apply(stringLengths)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PerformCommandString)->Apply(stringLengths)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildFlatButtons)->Apply(objectCounts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildNestedPanels)->Apply(nestingLevels)->Unit(benchmark::kMillisecond);

}  // namespace

TAMIRON_OFFSCREEN_BENCHMARK_MAIN()
