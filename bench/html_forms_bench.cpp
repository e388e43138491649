// Pages with many form controls in a shown viewer: loading a test page of 10,000 and
// 41,000 radio buttons (four options to a question, as generated tests are) and a page
// of 100,000 text fields up to its first frame, and scrolling a test page frame by frame.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHash>
#include <QString>

#include <memory>

#include "OffscreenBenchmarkMain.h"
#include "platform/html/HtmlViewer.h"

namespace {

constexpr QSize kView(800, 600);
constexpr int kOptionsPerQuestion = 4;

// Test pages are shown from text; nothing is read.
class NoFiles : public platform::HtmlSource {
public:
  bool exists(const QString&) override { return false; }
  QByteArray load(const QString&) override { return {}; }
  QString resolve(const QString& path, const QString&) override { return path; }
  QString appDir() override { return QStringLiteral("C:\\Book\\"); }
};

// A generated test of `controls` radio buttons, laid out as the test templates do.
QString testPage(int controls) {
  static const char* const answers[] = {"Евразия", "Африка", "Австралия", "Антарктида"};
  QString body;
  int id = 0;
  for (int q = 1; id < controls; ++q) {
    body += QStringLiteral(
                "<div class=\"q\"><p class=\"qt\"><span class=\"num\">А%1</span> Какой материк "
                "омывают четыре океана? (вопрос %1)</p>\n<table class=\"opts\">\n")
                .arg(q);
    for (int a = 0; a < kOptionsPerQuestion && id < controls; ++a) {
      body += QStringLiteral(
                  "<tr><td><input type=\"radio\" name=\"qa%1\" id=\"%2\" need=\"%3\"></td><td>%4</td></tr>\n")
                  .arg(q)
                  .arg(++id)
                  .arg(a == 0 ? 1 : 0)
                  .arg(QString::fromUtf8(answers[a]));
    }
    body += QStringLiteral("</table></div>\n");
  }
  return QStringLiteral("<html><head><title>Тест</title></head><body>\n") + body +
         QStringLiteral("</body></html>\n");
}

QString fieldsPage(int controls) {
  return QStringLiteral("<html><body>") + QStringLiteral("<input> ").repeated(controls) +
         QStringLiteral("</body></html>");
}

const QString& cached(int controls, QString (*make)(int)) {
  static QHash<QPair<int, void*>, QString> pages;
  const QPair<int, void*> key(controls, reinterpret_cast<void*>(make));
  auto found = pages.find(key);
  if (found == pages.end()) found = pages.insert(key, make(controls));
  return *found;
}

std::unique_ptr<platform::HtmlViewer> shownViewer() {
  auto viewer = std::make_unique<platform::HtmlViewer>(std::make_unique<NoFiles>());
  viewer->resize(kView);
  viewer->show();
  QApplication::processEvents();
  return viewer;
}

// Loading up to the first frame painted on screen.
void loadAndShow(benchmark::State& state, const QString& html) {
  const auto viewer = shownViewer();
  for (auto _ : state) {
    state.PauseTiming();
    viewer->loadText(QString());
    QApplication::processEvents();
    state.ResumeTiming();
    viewer->loadText(html);
    viewer->repaint();
    QApplication::processEvents();
  }
  state.counters["controls"] = double(viewer->formControls().size());
  state.counters["height_px"] = viewer->documentSize().height();
}

void BM_LoadTestPage(benchmark::State& state) {
  loadAndShow(state, cached(int(state.range(0)), testPage));
}

void BM_LoadFieldsPage(benchmark::State& state) {
  loadAndShow(state, cached(int(state.range(0)), fieldsPage));
}

// One frame of scrolling through the middle of a test page by `step` pixels (a wheel
// notch moves 48), painted on screen.
void BM_ScrollTestPage(benchmark::State& state) {
  const auto viewer = shownViewer();
  viewer->loadText(cached(int(state.range(0)), testPage));
  viewer->repaint();
  const int step = int(state.range(1));
  const int middle = viewer->verticalRange().maximum / 2;
  int y = middle;
  for (auto _ : state) {
    y = y > middle + 50 * kView.height() ? middle : y + step;
    viewer->setVerticalPosition(y);
    viewer->repaint();
    QApplication::processEvents();
  }
  state.counters["controls"] = double(viewer->formControls().size());
}

BENCHMARK(BM_LoadTestPage)->Arg(10000)->Arg(41000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LoadFieldsPage)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ScrollTestPage)
    ->Args({10000, 48})
    ->Args({41000, 48})
    ->Args({41000, 600})
    ->Unit(benchmark::kMillisecond);

}  // namespace

TAMIRON_OFFSCREEN_BENCHMARK_MAIN()
