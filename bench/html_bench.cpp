// The HTML viewer on textbook-like pages of about 52 KB, 200 KB and 1 MB: parse and
// lay out, lay out again at a new width, paint a view-sized band straight from the
// document and through the band cache, scroll by a page, and cut a long page into
// printer pages; and on pages of 1 MB and 5 MB, the first frame after loading and the
// frames of scrolling wheel notch by wheel notch, each painted through the viewer's own
// paint path.
#include "OffscreenBenchmarkMain.h"

#include <malloc.h>
#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <memory>

#include "platform/html/HtmlPage.h"
#include "platform/html/HtmlViewer.h"

namespace {

constexpr QSize kView(800, 600);

// Pages and pictures held in memory under the names the page uses.
class MemorySource : public platform::HtmlSource {
public:
  void add(const QString& name, const QByteArray& bytes) { files_.insert(name.toLower(), bytes); }
  bool exists(const QString& name) override { return files_.contains(name.toLower()); }
  QByteArray load(const QString& name) override { return files_.value(name.toLower()); }
  QString resolve(const QString& path, const QString& base) override {
    Q_UNUSED(base);
    return path;
  }
  QString appDir() override { return QStringLiteral("C:\\Book\\"); }

private:
  QHash<QString, QByteArray> files_;
};

QByteArray picture(QSize size, QColor color) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(color);
  QPainter(&image).fillRect(QRect(QPoint(10, 10), size / 2), Qt::darkBlue);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

void addPictures(MemorySource& source) {
  source.add(QStringLiteral("img/map.png"), picture(QSize(320, 200), QColor(120, 170, 90)));
  source.add(QStringLiteral("img/globe.png"), picture(QSize(160, 160), QColor(70, 120, 200)));
  source.add(QStringLiteral("img/rock.png"), picture(QSize(200, 140), QColor(160, 120, 80)));
}

// One section of a lesson: a heading, paragraphs with inline styling, a picture, a
// table of figures with coloured cells and a list, as the textbook's lessons have them.
QString section(int n) {
  static const char* const pictures[] = {"map", "globe", "rock"};
  QString s;
  s += QStringLiteral("<h2><a name=\"s%1\"></a>§ %1. Материки и океаны</h2>\n").arg(n);
  for (int p = 0; p < 3; ++p) {
    s += QStringLiteral(
             "<p>Поверхность Земли состоит из <b>суши</b> и <i>воды</i>. Суша образует материки и острова, "
             "вода — <font color=\"#0000A0\">Мировой океан</font>. Площадь Мирового океана составляет "
             "около 361 млн км², то есть почти три четверти всей поверхности планеты. Материки разделены "
             "океанами и морями, а их берега изрезаны заливами и полуостровами (раздел %1, абзац %2).</p>\n")
             .arg(n)
             .arg(p + 1);
  }
  s += QStringLiteral(
           "<p align=\"center\"><img src=\"img/%1.png\" width=\"240\" height=\"150\" "
           "alt=\"рисунок\"><br><i>Рис. %2.</i></p>\n")
           .arg(QLatin1String(pictures[n % 3]))
           .arg(n);
  s += QStringLiteral(
      "<table border=\"1\" cellpadding=\"4\" cellspacing=\"0\" width=\"90%\" align=\"center\">\n"
      "<tr bgcolor=\"#FFE0A0\"><th>Материк</th><th>Площадь, млн км²</th><th>Высшая точка</th></tr>\n");
  static const char* const rows[][3] = {{"Евразия", "54,6", "Джомолунгма, 8848 м"},
                                        {"Африка", "30,3", "Килиманджаро, 5895 м"},
                                        {"Северная Америка", "24,4", "Денали, 6190 м"},
                                        {"Южная Америка", "17,8", "Аконкагуа, 6961 м"},
                                        {"Антарктида", "14,1", "Массив Винсон, 4892 м"}};
  for (int r = 0; r < 5; ++r) {
    s +=
        QStringLiteral("<tr%1><td>%2</td><td align=\"right\">%3</td><td>%4</td></tr>\n")
            .arg(r % 2 ? QStringLiteral(" bgcolor=\"#E8F0FF\"") : QString())
            .arg(QString::fromUtf8(rows[r][0]), QString::fromUtf8(rows[r][1]), QString::fromUtf8(rows[r][2]));
  }
  s += QStringLiteral(
           "</table>\n<ul><li>Назовите самый большой материк.</li><li>Какой океан самый "
           "глубокий?</li><li>Покажите на карте <a href=\"lesson%1.htm\">острова</a>.</li></ul>\n")
           .arg(n + 1);
  return s;
}

// A page of about `kilobytes` KB of UTF-8.
QString lessonPage(int kilobytes) {
  QString body;
  int bytes = 0;
  for (int n = 1; bytes < kilobytes * 1024; ++n) {
    const QString part = section(n);
    bytes += int(part.toUtf8().size());
    body += part;
  }
  return QStringLiteral(
             "<html><head><title>Урок</title><style>h2 { color: #804000; } "
             "th { background: #F0C060; }</style></head><body bgcolor=\"#FFFFF0\">\n") +
         body + QStringLiteral("</body></html>\n");
}

const QString& cachedPage(int kilobytes) {
  static QHash<int, QString> pages;
  auto found = pages.find(kilobytes);
  if (found == pages.end()) found = pages.insert(kilobytes, lessonPage(kilobytes));
  return *found;
}

// Resident memory of the process now, in MiB.
double residentMiB() {
  QFile statm(QStringLiteral("/proc/self/statm"));
  if (!statm.open(QIODevice::ReadOnly)) return 0;
  const QList<QByteArray> fields = statm.readAll().split(' ');
  return fields.size() > 1 ? fields[1].toDouble() * 4096 / (1 << 20) : 0;
}

std::unique_ptr<platform::HtmlViewer> shownViewer(int kilobytes) {
  auto source = std::make_unique<MemorySource>();
  addPictures(*source);
  auto viewer = std::make_unique<platform::HtmlViewer>(std::move(source));
  viewer->resize(kView);
  viewer->show();
  QApplication::processEvents();
  viewer->loadText(cachedPage(kilobytes));
  return viewer;
}

void pageCounters(benchmark::State& state, const QString& html, QSize extent) {
  state.counters["page_KB"] = double(html.toUtf8().size()) / 1024;
  state.counters["height_px"] = extent.height();
}

// Parse and lay out through the viewer, as a page load does (without reading it);
// page_MiB is the resident memory the shown page adds.
void BM_ParseAndLayout(benchmark::State& state) {
  const QString& html = cachedPage(int(state.range(0)));
  auto source = std::make_unique<MemorySource>();
  addPictures(*source);
  platform::HtmlViewer viewer(std::move(source));
  viewer.resize(kView);
  viewer.show();
  double held = 0;
  for (auto _ : state) {
    viewer.loadText(QString());
    viewer.repaint();  // the page shown before goes once the empty one is painted
    QApplication::processEvents();
    malloc_trim(0);  // so that the page's memory is new memory, not the last page's reused
    const double before = residentMiB();
    viewer.loadText(html);
    held = residentMiB() - before;
  }
  pageCounters(state, html, viewer.documentSize());
  state.counters["page_MiB"] = held;
}

// A new width lays the parsed page out again.
void BM_Relayout(benchmark::State& state) {
  const QString& html = cachedPage(int(state.range(0)));
  MemorySource source;
  addPictures(source);
  platform::html::HtmlPage page(source, QString(), {QStringLiteral("Times New Roman"), 12}, html);
  page.layout(kView);
  int width = kView.width();
  for (auto _ : state) {
    width = width == kView.width() ? 640 : kView.width();
    page.layout(QSize(width, kView.height()));
  }
  pageCounters(state, html, page.size());
}

// One view of the middle of the page painted from the document, as the band cache does
// for a band it does not hold.
void BM_PaintBandUncached(benchmark::State& state) {
  const QString& html = cachedPage(int(state.range(0)));
  MemorySource source;
  addPictures(source);
  platform::html::HtmlPage page(source, QString(), {QStringLiteral("Times New Roman"), 12}, html);
  page.layout(kView);
  const QRect band(QPoint(0, page.size().height() / 2), kView);
  QImage image(kView, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(0, -band.top());
    page.draw(painter, band);
  }
  pageCounters(state, html, page.size());
}

// The same view painted by the viewer once its bands are cached.
void BM_PaintBandCached(benchmark::State& state) {
  const auto viewer = shownViewer(int(state.range(0)));
  viewer->setVerticalPosition(viewer->documentSize().height() / 2);
  QImage image(kView, QImage::Format_ARGB32_Premultiplied);
  viewer->render(&image);
  for (auto _ : state) viewer->render(&image);
  pageCounters(state, cachedPage(int(state.range(0))), viewer->documentSize());
}

// Page down through the whole page and round again, painting each view: bands are
// painted as they come into view and dropped when the cache is full.
void BM_ScrollByPage(benchmark::State& state) {
  const auto viewer = shownViewer(int(state.range(0)));
  const int bottom = viewer->verticalRange().maximum - kView.height();
  QImage image(kView, QImage::Format_ARGB32_Premultiplied);
  int y = 0;
  for (auto _ : state) {
    y = y >= bottom ? 0 : y + kView.height();
    viewer->setVerticalPosition(y);
    viewer->render(&image);
  }
  pageCounters(state, cachedPage(int(state.range(0))), viewer->documentSize());
}

// Laying the page out for A4 at 300 dpi and drawing every printer page into pictures.
void BM_PrintLayout(benchmark::State& state) {
  const auto viewer = shownViewer(int(state.range(0)));
  const platform::HtmlPageGeometry a4{300, QRect(0, 0, 2480, 3508), QRect(118, 118, 2244, 3272)};
  size_t pages = 0;
  for (auto _ : state) pages = viewer->printedPages(a4).size();
  pageCounters(state, cachedPage(int(state.range(0))), viewer->documentSize());
  state.counters["printed_pages"] = double(pages);
}

// The first frame painted after a page is loaded: every band in view is painted anew.
void BM_FirstFrame(benchmark::State& state) {
  const auto viewer = shownViewer(int(state.range(0)));
  QImage image(kView, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    state.PauseTiming();
    viewer->loadText(cachedPage(int(state.range(0))));
    state.ResumeTiming();
    viewer->render(&image);
  }
  pageCounters(state, cachedPage(int(state.range(0))), viewer->documentSize());
}

// 1000 frames of scrolling down from the middle of the page by a wheel notch (48
// pixels) each: the slowest frame, and how many took longer than a frame of 60 Hz.
void BM_ScrollFrames(benchmark::State& state) {
  constexpr int kFrames = 1000;
  constexpr int kNotch = 48;
  constexpr double kFrameBudgetMs = 1000.0 / 60;
  const auto viewer = shownViewer(int(state.range(0)));
  QImage image(kView, QImage::Format_ARGB32_Premultiplied);
  double worst = 0;
  int over = 0;
  for (auto _ : state) {
    state.PauseTiming();
    viewer->loadText(cachedPage(int(state.range(0))));
    const int start = viewer->verticalRange().maximum / 2;
    viewer->setVerticalPosition(start);
    viewer->render(&image);
    state.ResumeTiming();
    for (int frame = 1; frame <= kFrames; ++frame) {
      QElapsedTimer clock;
      clock.start();
      viewer->setVerticalPosition(start + frame * kNotch);
      viewer->render(&image);
      const double ms = clock.nsecsElapsed() / 1e6;
      worst = std::max(worst, ms);
      over += ms > kFrameBudgetMs;
    }
  }
  pageCounters(state, cachedPage(int(state.range(0))), viewer->documentSize());
  state.counters["worst_frame_ms"] = worst;
  state.counters["frames_over_16ms"] = benchmark::Counter(over, benchmark::Counter::kAvgIterations);
}

void sizes(benchmark::internal::Benchmark* b) {
  b->Arg(52)->Arg(200)->Arg(1024)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_ParseAndLayout)->Apply(sizes);
BENCHMARK(BM_Relayout)->Apply(sizes);
BENCHMARK(BM_PaintBandUncached)->Apply(sizes);
BENCHMARK(BM_PaintBandCached)->Apply(sizes);
BENCHMARK(BM_ScrollByPage)->Apply(sizes);
BENCHMARK(BM_PrintLayout)->Apply(sizes);
BENCHMARK(BM_FirstFrame)->Arg(1024)->Arg(5120)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ScrollFrames)->Arg(1024)->Arg(5120)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

TAMIRON_OFFSCREEN_BENCHMARK_MAIN()
