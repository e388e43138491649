// The search across a textbook: building the index of the demo and of a generated
// textbook of 1,000 lessons (about 20 MB of HTML), the size of each index, the check
// that the kept index is current, and queries on the large one.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>

#include "PackWriter.h"
#include "platform/Dialogs.h"
#include "platform/Environment.h"
#include "platform/TextCodec.h"
#include "resources/uPack.h"
#include "search/IndexBuild.h"
#include "search/IndexSearcher.h"
#include "search/IndexStore.h"
#include "search/TextbookIndex.h"
#include "search/TextbookPages.h"

namespace {

// Together 1000 × 22 × 110, or 2,420,000 words of paragraph text.
constexpr int kLessons = 1000;
constexpr int kParagraphs = 22;
constexpr int kWordsPerParagraph = 110;
constexpr int kVocabulary = 20000;

// Words a geography textbook has, in several forms each; the rest of the vocabulary
// is made of syllables with Russian endings, drawn by Zipf's law as words of a text are.
const char* const kRealWords[] = {
    "река",   "реки",    "реке",  "рекой",  "реками",  "урок",    "уроки",    "уроков",  "уроке",   "волга",
    "волги",  "волге",   "горы",  "гор",    "горами",  "равнина", "равнины",  "озеро",   "озёра",   "озёр",
    "море",   "моря",    "морем", "климат", "климата", "природа", "природы",  "страна",  "страны",  "город",
    "города", "городов", "карта", "карты",  "картой",  "материк", "материка", "океан",   "океана",  "остров",
    "леса",   "лес",     "лесом", "степь",  "степи",   "тундра",  "тундры",   "пустыня", "пустыни", "вулкан"};
const char* const kSyllables[] = {"ка", "ро", "ми", "та", "ле", "но", "ва", "сту", "пре", "ди", "ло", "ры",
                                  "за", "бе", "ку", "ни", "го", "ря", "ше", "от",  "при", "ве", "да", "ты"};
const char* const kEndings[] = {"",   "а",  "ы",  "ой",  "ами", "ов",  "е",
                                "ом", "ая", "ые", "ого", "ить", "ает", "ют"};

// The 50 real words come first and so get the lowest ranks, which zipf() draws most often; the
// queries rely on them being frequent. The rest are two to four syllables plus an ending, which
// may be empty. Generated words are not checked for repeats, so 20,000 counts list entries, not
// distinct words. The fixed seed gives the same list on each run.
QStringList vocabulary() {
  QStringList words;
  for (const char* w : kRealWords) words << QString::fromUtf8(w);
  QRandomGenerator random(7);
  while (words.size() < kVocabulary) {
    QString w;
    const int syllables = 2 + int(random.bounded(3));
    for (int s = 0; s < syllables; ++s)
      w += QString::fromUtf8(kSyllables[random.bounded(int(std::size(kSyllables)))]);
    words << w + QString::fromUtf8(kEndings[random.bounded(int(std::size(kEndings)))]);
  }
  return words;
}

// The index of a word drawn by Zipf's law (exponent 1) over `n` words.
int zipf(QRandomGenerator& random, int n) {
  // u lies in [0, 1), so the exponential runs from 1 up to n + 1, and cutting it to a whole number
  // and taking 1 away gives 0 to n - 1. With n = 20,000, u = 0.5 gives 141.4 and so index 140:
  // about half of all draws fall on the first 141 words. Index 0 alone gets about 7%. The minimum
  // keeps a result rounded up to n + 1 inside the list.
  const double u = random.generateDouble();
  return std::min(n - 1, int(std::exp(u * std::log(double(n) + 1.0))) - 1);
}

QByteArray lesson(int number, const QStringList& words, QRandomGenerator& random) {
  // Draws from the caller's generator by reference, so each sentence continues the sequence and no
  // lesson restarts it.
  auto sentence = [&](int count) {
    QString s;
    for (int i = 0; i < count; ++i)
      s += (i ? QStringLiteral(" ") : QString()) + words[zipf(random, int(words.size()))];
    return s;
  };
  QString html = QStringLiteral(
                     "<html><head><title>Урок %1. %2</title><link rel=stylesheet href=\"../style.css\">"
                     "</head><body>\r\n<h1>Урок %1. %2</h1>\r\n")
                     .arg(number)
                     .arg(sentence(3));
  // A paragraph has 55 + 2 + 53 words, which makes up kWordsPerParagraph.
  for (int p = 0; p < kParagraphs; ++p)
    html += QStringLiteral("<p>%1, <b>%2</b>. %3.</p>\r\n")
                .arg(sentence(kWordsPerParagraph / 2), sentence(2), sentence(kWordsPerParagraph / 2 - 2));
  html +=
      QStringLiteral("<p><a href=\"lesson%1.htm\">Следующий урок</a></p></body></html>\r\n").arg(number + 1);
  return platform::encodeCp1251(html);
}

// A textbook of kLessons generated lessons packed into interface.dat as the demo is.
class LargeTextbook {
public:
  // Writes the lessons as loose files under source, then packs them into book/interface.dat. The
  // archive's folder is kept apart from source, so the archive never lies in the tree being
  // collected. One generator runs through all the lessons, so changing the words drawn for one
  // lesson changes those after it.
  LargeTextbook() {
    const QString source = dir_.filePath(QStringLiteral("source"));
    QDir().mkpath(source + QStringLiteral("/content"));
    // Opening for writing creates an empty file; the temporary QFile closes it at the end of the
    // statement. The folder must exist by then, as QFile does not create one.
    QFile(source + QStringLiteral("/options.txt")).open(QIODevice::WriteOnly);
    const QStringList words = vocabulary();
    QRandomGenerator random(42);
    for (int i = 1; i <= kLessons; ++i) {
      // Declared inside the loop so that each page is closed, and its buffer written out, before
      // the files are collected.
      QFile page(source + QStringLiteral("/content/lesson%1.htm").arg(i));
      page.open(QIODevice::WriteOnly);
      htmlBytes_ += page.write(lesson(i, words, random));
    }
    QDir().mkpath(folder());
    QString error;
    writeArchive(collectFiles(source, {QStringLiteral("*.htm")}, QString(), error), archive());
  }
  QString folder() const { return dir_.filePath(QStringLiteral("book")); }
  QString archive() const { return folder() + QStringLiteral("/interface.dat"); }
  qint64 htmlBytes() const { return htmlBytes_; }
  QString scratch(const QString& name) const { return dir_.filePath(name); }

private:
  QTemporaryDir dir_;
  qint64 htmlBytes_ = 0;
};

// Generated on first use, so a run filtered to other benchmarks does not pay for it. The temporary
// folder lasts until the program exits, and scratch() files live in it too.
const LargeTextbook& largeTextbook() {
  static const LargeTextbook book;
  return book;
}

// The open pack is shared by the whole process, so whatever an earlier benchmark left open is
// closed first. The program folder follows the archive.
void openTextbook(const QString& archive) {
  ClosePack();
  platform::setProgramFolder(QFileInfo(archive).absolutePath());
  OpenPack(QDir::toNativeSeparators(archive));
}

// Opening the archive and listing its pages happen before the timed loop; only building the index
// file and reading its size are timed. The reported index size is that of the last round.
void buildIndex(benchmark::State& state, const QString& archive, qint64 htmlBytes) {
  openTextbook(archive);
  const search::TextbookPages book = search::ListTextbookPages();
  QTemporaryDir out;
  int round = 0;
  qint64 indexBytes = 0;
  for (auto _ : state) {
    // A new name each round, index0.idx, index1.idx and so on, so that no build meets the file of
    // the one before. They all go with the temporary folder on return.
    const QString file = out.filePath(QStringLiteral("index%1.idx").arg(round++));
    const search::BuildOutcome built = search::BuildIndexFile(book, file);
    if (!built.error.isEmpty()) state.SkipWithError(built.error.toStdString().c_str());
    indexBytes = QFileInfo(file).size();
  }
  state.counters["pages"] = double(book.pages.size());
  state.counters["html_MB"] = double(htmlBytes) / 1e6;
  state.counters["index_MB"] = double(indexBytes) / 1e6;
}

void BM_BuildDemoIndex(benchmark::State& state) {
  // The macro must be defined by the build as a string literal, the path of the demo archive.
  const QString archive = QStringLiteral(TAMIRON_DEMO_ARCHIVE);
  openTextbook(archive);
  qint64 html = 0;
  // The listing needs the archive open, hence openTextbook() above, although buildIndex() opens it
  // again.
  for (const search::PageSource& page : search::ListTextbookPages().pages) html += page.size;
  buildIndex(state, archive, html);
}
BENCHMARK(BM_BuildDemoIndex)->Unit(benchmark::kMillisecond);

void BM_BuildLargeIndex(benchmark::State& state) {
  buildIndex(state, largeTextbook().archive(), largeTextbook().htmlBytes());
}
BENCHMARK(BM_BuildLargeIndex)->Unit(benchmark::kSecond)->Iterations(2);

// The index of the large textbook, made once for the queries.
const search::IndexSearcher& largeIndex() {
  // The file is built before the searcher opens it. The textbook is finished before either of
  // these statics, so at exit it is destroyed after them, and its folder outlives the searcher.
  static const QString file = [] {
    openTextbook(largeTextbook().archive());
    const QString path = largeTextbook().scratch(QStringLiteral("queries.idx"));
    search::BuildIndexFile(search::ListTextbookPages(), path);
    return path;
  }();
  static const search::IndexSearcher searcher(file);
  return searcher;
}

// The position in this list is the benchmark's argument; the registration takes its range from the
// list's size, so a query added here is run as well.
const char* const kQueries[] = {
    "урок",             // in every page, twice
    "реки",             // a common word, in its forms
    "озеро горы",       // two words, both needed
    "пустыней",         // a rarer one
    "\"реки волги\"",   // a phrase
    "ничегоподобного",  // in no page
};

void BM_Query(benchmark::State& state) {
  // Fetched before the loop, so building the index on the first call is not counted in a query's
  // time.
  const search::IndexSearcher& index = largeIndex();
  const QString query = QString::fromUtf8(kQueries[state.range(0)]);
  qsizetype found = 0;
  for (auto _ : state) {
    const search::SearchResults results = index.search(query, 20);
    benchmark::DoNotOptimize(results.hits.data());
    found = results.total;
  }
  state.SetLabel(kQueries[state.range(0)]);
  state.counters["matches"] = double(found);
}
BENCHMARK(BM_Query)->DenseRange(0, int(std::size(kQueries)) - 1)->Unit(benchmark::kMillisecond);

// What opening the search costs once the index is kept: listing the pages and the stamp.
void BM_OpenKeptIndex(benchmark::State& state) {
  openTextbook(largeTextbook().archive());
  const QString store = largeTextbook().scratch(QStringLiteral("store"));
  {
    // Opened here only for its list of pages, from which the index is built into a new file and
    // installed in the store. The block closes this first object before the timed opens begin.
    const std::unique_ptr<search::TextbookIndex> first = search::TextbookIndex::open(store);
    const search::IndexStore kept(store, first->pages());
    const QString made = kept.newFile();
    search::BuildIndexFile(first->pages(), made);
    kept.install(made);
  }
  for (auto _ : state) {
    const std::unique_ptr<search::TextbookIndex> index = search::TextbookIndex::open(store);
    // An index that is not ready would mean that the kept one was not used, and the figure would
    // then measure something else.
    if (!index->isReady()) state.SkipWithError("the kept index was not taken");
  }
}
BENCHMARK(BM_OpenKeptIndex)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  // Lives as long as main, so it covers every benchmark, including the textbook and index made on
  // first use.
  platform::ScopedRecordingDialogs dialogs;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
