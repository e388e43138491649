// Feeds arbitrary bytes to test generation as a question file of kind A and of kind
// B, with the demo textbook's templates: the test page is generated and shown, its
// answers are given (the right ones, or ones the input picks), checked and marked.
// The last byte chooses the variant, the answers and the file's settings, so that any
// question file is a seed as it is.
#include <QApplication>

#include "FuzzHarness.h"
#include "app/AnswerCheck.h"
#include "app/HtmlAnswerControls.h"
#include "app/Options.h"
#include "app/TestGeneration.h"
#include "controls/ResourceHtmlSource.h"
#include "platform/html/HtmlViewer.h"
#include "resources/uPack.h"

namespace {

struct TSettings {
  int variant;        // 0: drawn; 1..9: that variant
  bool rightAnswers;  // Ctrl+O before the check
  int kind;           // type_test of both entries
  bool title;
  int count;
};

TSettings SettingsOf(uint8_t byte) {
  return {byte % 10, (byte & 0x10) != 0, (byte & 0x20) ? 5 : 0, (byte & 0x40) != 0, 1 + (byte >> 6) * 2};
}

void AddEntry(TArrayInt& tests, const QString& file, const TSettings& s) {
  tests.Add(s.count);
  const int i = tests.Count() - 1;
  tests.SetText(i, file);
  tests.SetKind(i, s.kind);
  tests.SetFlag(i, s.title);
}

// Answers picked by the input's bytes, one per control, in page order.
void GiveAnswers(const TAnswerControls& controls, const QByteArray& picks) {
  for (size_t i = 0; i < controls.size(); ++i) {
    const char pick = picks.isEmpty() ? 0 : picks.at(qsizetype(i % size_t(picks.size())));
    controls[i]->setChecked(pick & 1);
    controls[i]->setText(pick & 2 ? controls[i]->attribute(QStringLiteral("need")) : QString(QChar(pick)));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::Harness harness(QStringLiteral(TAMIRON_DEMO_SOURCE));
  static TOptions options = [] {
    TOptions o;
    TArrayInt ignored;
    ReadOptions(o, ignored);
    return o;
  }();
  // Never destroyed, as the application (FuzzHarness.cpp).
  static platform::HtmlViewer& viewer = *new platform::HtmlViewer(std::make_unique<TResourceHtmlSource>());
  if (size == 0) return 0;
  const TSettings settings = SettingsOf(data[size - 1]);
  const QByteArray file = fuzz::Bytes(data, size - 1);
  harness.Write(QStringLiteral("test/testa_fuzz.xml"), file);
  harness.Write(QStringLiteral("test/testb_fuzz.xml"), file);
  TArrayInt tests;
  AddEntry(tests, QStringLiteral("test\\testa_fuzz.xml"), settings);
  AddEntry(tests, QStringLiteral("test\\testb_fuzz.xml"), settings);

  TTestGenerator generator(options, tests);
  generator.GenerateTest(settings.variant, [] {});
  viewer.loadText(generator.TestPage.Text(), AppDir() + options.dir_test);
  const TAnswerControls controls = HtmlAnswerControls(viewer);
  if (settings.rightAnswers)
    FillRightAnswers(controls, generator.FieldIds, generator.FieldAnswers);
  else
    GiveAnswers(controls, file.left(64));
  const TCheckResult result = CheckAnswers(generator.ReportPage.Text(), controls, generator.Questions,
                                           options, generator.FieldIds, generator.FieldAnswers, [] {});
  (void)result.Score.Grade();
  viewer.loadText(result.Page, AppDir() + options.dir_test);
  harness.Forget();
  return 0;
}
