// The resource store on a large archive: opening it, looking names up, loading entries.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include "platform/Environment.h"
#include "resources/uPack.h"

namespace {

// The archive holds 100,000 entries of 200 bytes, so its contents take 20,000,000 bytes and the
// offsets fit the signed 32-bit field of a record.
constexpr int kEntries = 100'000;
constexpr int kLookups = 1'000'000;
constexpr int kLoads = 10'000;
constexpr int kContentSize = 200;

QByteArray entryName(int i) {
  return QStringLiteral("content\\lesson%1\\page.htm").arg(i).toLatin1();
}

QByteArray le(qint32 v) {
  QByteArray b(4, '\0');
  qToLittleEndian(v, b.data());
  return b;
}

// An archive of kEntries records, every other one scrambled, written once.
class BenchArchive {
public:
  BenchArchive() {
    platform::setProgramFolder(dir_.path());
    QByteArray contents, directory;
    for (int i = 0; i < kEntries; ++i) {
      const QByteArray name = entryName(i);
      // Contents start after a 15-byte header: the three letters BMA, four zero bytes and the
      // 8-byte directory offset. Entry 0 lies at 15, entry 1 at 215, entry 2 at 415.
      const qint32 offset = 15 + qint32(contents.size());
      contents += QByteArray(kContentSize, char('a' + i % 26));
      // A record is a length byte, the name, size and offset as 4-byte little-endian numbers, and
      // a flag byte that is 1 for odd entries. The longest name, with lesson99999, has 28
      // characters, so one byte holds its length.
      directory += char(name.size()) + name + le(kContentSize) + le(offset) + char(i % 2);
    }
    QByteArray dirOffset(8, '\0');
    qToLittleEndian<quint64>(15 + contents.size(), dirOffset.data());
    QFile file(path_);
    file.open(QIODevice::WriteOnly);
    file.write("BMA" + QByteArray(4, '\0') + dirOffset + contents + directory);
  }
  const QString& path() const { return path_; }

private:
  QTemporaryDir dir_;
  // Initialized from dir_, so it must stay declared after it.
  QString path_ = dir_.filePath(QStringLiteral("interface.dat"));
};

// Built on the first call and shared by the benchmarks, so repeated runs do not write the archive
// again. The callers ask for it before their timed loops.
const BenchArchive& benchArchive() {
  static const BenchArchive archive;
  return archive;
}

// Names as callers write them: mixed case, a few of them missing from the pack.
std::vector<QString> requestedNames(int count) {
  std::vector<QString> names;
  for (int i = 0; i < count; ++i) {
    // The step 7919 shares no factor with 110,000, so 110,000 successive names hit each number
    // once, in scattered order. Numbers from 100,000 up are not in the pack, one in eleven: i = 13
    // gives 102,947, a miss, and i = 14 wraps round to 866. The product passes 32 bits for large
    // i, hence quint64.
    const int entry = int((quint64(i) * 7919) % (kEntries + kEntries / 10));
    names.push_back(
        QString::fromLatin1(entryName(entry)).replace(QStringLiteral("lesson"), QStringLiteral("Lesson")));
  }
  return names;
}

void OpenPackOf100000Entries(benchmark::State& state) {
  const QString path = benchArchive().path();
  for (auto _ : state) {
    benchmark::DoNotOptimize(OpenPack(path));
    // Closing belongs to the timed round, so that the next round opens the archive anew.
    ClosePack();
  }
  state.SetItemsProcessed(state.iterations() * kEntries);
}

void MillionLookups(benchmark::State& state) {
  OpenPack(benchArchive().path());
  const std::vector<QString> names = requestedNames(kLookups);
  for (auto _ : state) {
    qint64 found = 0;
    for (const QString& name : names) found += FindPackEntry(name) >= 0;
    benchmark::DoNotOptimize(found);
  }
  state.SetItemsProcessed(state.iterations() * kLookups);
  ClosePack();
}

void TenThousandLoads(benchmark::State& state) {
  OpenPack(benchArchive().path());
  std::vector<QString> names;
  // Every tenth entry, from 0 to 99,990, so the loads are spread over the whole archive and each
  // name exists.
  for (int i = 0; i < kLoads; ++i) names.push_back(QString::fromLatin1(entryName(i * (kEntries / kLoads))));
  for (auto _ : state) {
    qint64 bytes = 0;
    for (const QString& name : names) {
      QByteArray content;
      LoadResource(name, content);
      bytes += content.size();
    }
    benchmark::DoNotOptimize(bytes);
  }
  state.SetItemsProcessed(state.iterations() * kLoads);
  state.SetBytesProcessed(state.iterations() * kLoads * kContentSize);
  ClosePack();
}

}  // namespace

BENCHMARK(OpenPackOf100000Entries)->Unit(benchmark::kMillisecond);
BENCHMARK(MillionLookups)->Unit(benchmark::kMillisecond);
BENCHMARK(TenThousandLoads)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
