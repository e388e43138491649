// The bar and the bar chart: layout, painting, data files, the shared maximum and the
// line height.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include "QtPrinters.h"

#include "controls/skDiagram.h"
#include "controls/uPoloska.h"
#include "platform/Dialogs.h"
#include "support/ScopedProgramFolders.h"
#include "support/TestSupport.h"

namespace {

using Kind = platform::RecordingDialogs::Kind;

// The left and right edges (right outside) of a rectangle.
std::pair<int, int> span(const QRect& r) {
  // QRect::right() is left + width - 1, so the outer edge is computed from the width. A stripe at
  // 2 that is 71 wide gives {2, 73}.
  return {r.left(), r.left() + r.width()};
}

// Scans row by row and stops at the first pixel that satisfies `wanted`. Both ends of the area are
// included, so it has to lie inside the image; an empty area gives false.
bool holds(const QImage& image, const QRect& area, const std::function<bool(const QColor&)>& wanted) {
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (wanted(image.pixelColor(x, y))) return true;
  return false;
}

TEST(BarTest, TheDefaultBarWithFifty) {
  TPoloska bar;
  bar.SetValue(50);
  bar.RefreshBar();
  EXPECT_EQ(bar.size(), QSize(150, 20));
  // The numbers fit a margin of 2 on both sides and a maximum of 100: (150 - 4) / 100 = 1.46, and
  // 50 * 1.46 = 73, which is the stripe's outer right edge counted from the control's left.
  EXPECT_DOUBLE_EQ(bar.Scale(), 1.46);
  EXPECT_EQ(span(bar.BarRect()), std::make_pair(2, 73));
  EXPECT_EQ(span(bar.TextRect()), std::make_pair(7, 146));
  EXPECT_EQ(bar.BarRect().top(), 2);
  EXPECT_EQ(bar.BarRect().bottom() + 1, 16);
  EXPECT_EQ(bar.SeparatorRect(), QRect(0, 18, 150, 2));
  EXPECT_EQ(bar.Caption, "TPoloska");
}

// A default bar without a caption, laid out with `value`, as painted.
QImage paintedBar(TPoloska& bar, double value) {
  // The caption starts as "TPoloska" and would be painted over the pixels that the tests sample.
  bar.Caption = QString();
  bar.SetValue(value);
  // The rectangles come from this layout step, so it has to follow SetValue and precede the
  // painting done by grab().
  bar.RefreshBar();
  return bar.grab().toImage();
}

TEST(BarTest, PaintsBackgroundStripeAndSeparator) {
  TPoloska bar;
  const QImage image = paintedBar(bar, 50);
  EXPECT_EQ(image.pixelColor(40, 8), QColor(255, 0, 0));
  // 73 is the outer edge, so it is the first grey pixel after the stripe; x = 1 below lies in the
  // left margin.
  EXPECT_EQ(image.pixelColor(73, 8), QColor(128, 128, 128)) << "the stripe ends before x = 73";
  EXPECT_EQ(image.pixelColor(1, 8), QColor(128, 128, 128));
  EXPECT_EQ(image.pixelColor(40, 18), QColor(192, 192, 192));
  EXPECT_EQ(image.pixelColor(149, 19), QColor(192, 192, 192));
  EXPECT_EQ(bar.NumberText(), "50");
}

TEST(BarTest, ZeroDrawsNoStripeButWritesItsNumber) {
  TPoloska bar;
  const QImage image = paintedBar(bar, 0);
  EXPECT_FALSE(holds(image, image.rect(), [](const QColor& c) { return c == QColor(255, 0, 0); }));
  EXPECT_EQ(bar.NumberText(), "0");
  EXPECT_EQ(bar.DrawnLength(), 0);
  // Light number text at the right of the text rectangle, on the grey; nothing at its left.
  const auto light = [](const QColor& c) { return c.lightness() > 200; };
  EXPECT_TRUE(holds(image, QRect(120, 2, 26, 14), light));
  EXPECT_FALSE(holds(image, QRect(7, 2, 100, 14), light));
}

TEST(BarTest, NumbersAreWrittenInTheirShortestForm) {
  // Compared through the system locale, so the test holds whether the decimal sign is a point or a
  // comma.
  EXPECT_EQ(TPoloska::FormatValue(178.7), QLocale::system().toString(178.7, 'g', 15));
  EXPECT_EQ(TPoloska::FormatValue(100), "100");
  EXPECT_EQ(TPoloska::FormatValue(-3), QLocale::system().toString(-3));
  // One third is written as a zero, the decimal sign and 15 digits: 2 + 15 = 17 characters.
  EXPECT_EQ(TPoloska::FormatValue(1.0 / 3).size(), 17) << "15 significant digits";
}

TEST(BarTest, ValuesBeyondAnyScreenStayBounded) {
  TPoloska bar;
  bar.SetValue(1e300);
  // 1e300 over a maximum of 1e-300 overflows a double to infinity, which has no int value. The
  // edge is therefore expected to stop at 1000000.
  bar.Maximum = 1e-300;
  bar.RefreshBar();
  EXPECT_EQ(span(bar.BarRect()).second, 1000000);
  // NaN is stored as 0, so no later comparison or scaling has to deal with it.
  bar.SetValue(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(bar.Value(), 0);
  bar.SetValue(-20);
  bar.Maximum = 100;
  bar.RefreshBar();
  EXPECT_EQ(bar.DrawnLength(), 0) << "a negative value ends left of the stripe's start";
}

// `dialogs` is declared first, so recording is on before the chart exists and lasts until after
// the parent is gone. The chart belongs to `parent` in Qt's object tree and is not deleted here.
class DiagramTest : public ::testing::Test {
protected:
  DiagramTest() { chart = new TskDiagram(&parent); }
  QList<int> ends() const {
    QList<int> result;
    for (const TPoloska* bar : chart->Bars()) result << span(bar->BarRect()).second;
    return result;
  }
  QStringList captions() const {
    QStringList result;
    for (const TPoloska* bar : chart->Bars()) result << bar->Caption;
    return result;
  }

  platform::ScopedRecordingDialogs dialogs;
  QWidget parent;
  TskDiagram* chart;
};

TEST_F(DiagramTest, BarsInDataOrderFromTheTopScaledToTheLargest) {
  EXPECT_EQ(chart->size(), QSize(300, 200));
  chart->SetData({"A=50", "B=100", "C=25"});
  EXPECT_EQ(chart->Maximum(), 100);
  EXPECT_EQ(captions(), (QStringList{"A", "B", "C"}));
  // The scale is (300 - 2 * 2) / 100 = 2.96, shared by the bars because it uses the largest value:
  // 50 ends at 148, 100 at 296 and 25 at 74.
  EXPECT_DOUBLE_EQ(chart->Bars().front()->Scale(), 2.96);
  EXPECT_EQ(ends(), (QList<int>{148, 296, 74}));
  QList<int> tops;
  for (const TPoloska* bar : chart->Bars()) tops << bar->y();
  EXPECT_EQ(tops, (QList<int>{0, 20, 40}));
  // The load replaces the initial height of 200 with three lines of 20.
  EXPECT_EQ(chart->height(), 60);
  EXPECT_EQ(chart->Bars().front()->width(), 300);
}

TEST_F(DiagramTest, LinesAreReadAsCaptionAndValue) {
  // Nine lines give eight bars, since the empty line is skipped. A comma and a point both work as
  // decimal sign, and an unreadable or absent number counts as 0. The split is at the first "=",
  // so "a=b=c" has caption "a" and the unreadable value "b=c". Captions are not trimmed ("Юг "),
  // and a repeated caption takes the value of its first line: the second "Тихий" gets 178.7, not
  // 5.
  chart->SetData({"Тихий=178,7", "Индийский=76.2", "Лёд=много", "Тихий=5", "=3", "без значения", "",
                  "Юг = -4", "a=b=c"});
  EXPECT_EQ(captions(), (QStringList{"Тихий", "Индийский", "Лёд", "Тихий", "", "без значения", "Юг ", "a"}));
  QList<double> values;
  for (const TPoloska* bar : chart->Bars()) values << bar->Value();
  EXPECT_EQ(values, (QList<double>{178.7, 76.2, 0, 178.7, 3, 0, -4, 0}));
  EXPECT_EQ(chart->Maximum(), 178.7);
}

TEST_F(DiagramTest, AnEmptyFileGivesNoBarsAndNoHeight) {
  chart->SetData({"A=1"});
  // An empty load also takes the maximum back from 1 to 0, although SetMax alone can only raise
  // it.
  chart->SetData({});
  EXPECT_TRUE(chart->Bars().isEmpty());
  EXPECT_EQ(chart->height(), 0);
  EXPECT_EQ(chart->Maximum(), 0);
}

TEST_F(DiagramTest, AHiddenChartStaysHiddenThroughALoad) {
  // A child of a hidden parent is not visible whatever its own state, so the parent has to be
  // shown for the isVisible check at the end to mean anything.
  parent.show();
  chart->hide();
  chart->SetData({"A=1"});
  EXPECT_TRUE(chart->isHidden());
  chart->show();
  chart->SetData({"A=2"});
  EXPECT_TRUE(chart->isVisible());
}

TEST_F(DiagramTest, TheMaximumOnlyRisesAndShowsAtTheNextLayout) {
  chart->SetData({"A=50", "B=100", "C=25"});
  chart->SetMax(80);
  EXPECT_EQ(chart->Maximum(), 100);
  chart->RefreshBars();
  EXPECT_EQ(ends(), (QList<int>{148, 296, 74}));
  chart->SetMax(120);
  EXPECT_EQ(chart->Maximum(), 120);
  // The new maximum reaches the bar at once, but its rectangle keeps the old scale until
  // RefreshBars.
  EXPECT_EQ(chart->Bars().front()->Maximum, 120);
  EXPECT_EQ(ends(), (QList<int>{148, 296, 74})) << "not laid out again yet";
  chart->RefreshBars();
  // The scale is now 296 / 120 = 2.467, so the ends are 123.3, 246.7 and 61.7, rounded to the
  // nearest pixel.
  EXPECT_EQ(ends(), (QList<int>{123, 247, 62}));
}

// The order of calls matters. Set before the load, the line height counts in the chart's height, 3
// * 30 = 90, and the bars stay 20 high. Set after it, the existing bars become 30 high and the
// chart keeps 3 * 20 = 60.
TEST_F(DiagramTest, LineHeightBeforeALoadSizesTheChartAfterItTheBars) {
  chart->SetLineHeight(30);
  chart->SetData({"A=1", "B=2", "C=3"});
  EXPECT_EQ(chart->height(), 90);
  for (const TPoloska* bar : chart->Bars()) EXPECT_EQ(bar->height(), 20);

  TskDiagram after(&parent);
  after.SetData({"A=1", "B=2", "C=3"});
  after.SetLineHeight(30);
  EXPECT_EQ(after.height(), 60);
  for (const TPoloska* bar : after.Bars()) EXPECT_EQ(bar->height(), 30);
}

TEST_F(DiagramTest, KeysGoToEveryBarAndTheFontsAreShared) {
  chart->SetData({"A=50", "B=100"});
  chart->SetBarColor(QColor("#2F62AA"));
  chart->SetMargin(4);
  // Added after the colour and margin were set, so the new bar has to take both over from the
  // chart.
  chart->AddBar(QStringLiteral("C"), 25);
  for (const TPoloska* bar : chart->Bars()) {
    EXPECT_EQ(bar->BarColor, QColor("#2F62AA"));
    EXPECT_EQ(bar->Margin, 4);
  }
  // With a margin of 4 the scale is (300 - 8) / 100 = 2.92, giving 146, 292 and 73.
  EXPECT_EQ(ends(), (QList<int>{146, 292, 73}));
  TFont font = chart->CaptionFont();
  // `font` is a copy, so the bars see the colour only once SetCaptionFont is called. The number
  // font is separate and stays white.
  font.Color = Qt::yellow;
  chart->SetCaptionFont(font);
  EXPECT_EQ(chart->Bars().back()->CaptionFont->Color, QColor(Qt::yellow));
  EXPECT_EQ(chart->Bars().back()->NumberFont->Color, QColor(Qt::white));
}

TEST_F(DiagramTest, AFileThatDoesNotOpenIsReportedAndTheBarsStay) {
  QTemporaryDir dir;
  const testing_support::ScopedProgramFolders folders(dir.path());
  testing_support::writeFile(dir, QStringLiteral("chart.txt"),
                             testing_support::cp1251Lines("Тихий=178,7\nЮжный=20,3\n"));
  ASSERT_TRUE(chart->LoadDiagram(dir.filePath(QStringLiteral("chart.txt"))));
  EXPECT_EQ(captions(), (QStringList{"Тихий", "Южный"}));
  EXPECT_FALSE(chart->LoadDiagram(dir.filePath(QStringLiteral("missing.txt"))));
  QTemporaryDir outside;
  // This file exists and is well formed, but it lies outside the program folders set above. It is
  // refused with the same message as the missing file, and the bars of the first load remain.
  testing_support::writeFile(outside, QStringLiteral("chart.txt"), "A=1\n");
  EXPECT_FALSE(chart->LoadDiagram(outside.filePath(QStringLiteral("chart.txt"))));
  EXPECT_EQ(captions(), (QStringList{"Тихий", "Южный"}));
  EXPECT_EQ(
      dialogs->texts(Kind::Failure),
      (QStringList{
          "Не удаётся открыть файл диаграммы: " + QDir::toNativeSeparators(dir.filePath("missing.txt")),
          "Не удаётся открыть файл диаграммы: " + QDir::toNativeSeparators(outside.filePath("chart.txt"))}));
}

TEST_F(DiagramTest, AThousandBarsAtMost) {
  QStringList lines;
  for (int i = 0; i < TskDiagram::kMaxBars + 5; ++i) lines << QStringLiteral("bar%1=%1").arg(i);
  chart->SetData(lines);
  EXPECT_EQ(chart->Bars().size(), TskDiagram::kMaxBars);
  // The five surplus lines lead to one message together, not one each.
  EXPECT_EQ(dialogs->texts(Kind::Message).size(), 1);
}

}  // namespace
