// Check boxes, spin edits, scroll boxes and the small controls' starting state.
#include <gtest/gtest.h>

#include <utility>

#include <QScrollBar>
#include <QTest>
#include "QtPrinters.h"

#include "controls/ThemeObject.h"
#include "controls/skCheckBox.h"
#include "controls/skPic.h"
#include "controls/skProgressBar.h"
#include "controls/skRadioButton.h"
#include "controls/skScrollBox.h"
#include "controls/skSpinEdit.h"
#include "controls/skTrackBar.h"

namespace {

// One parameter row: `text` is handed to SetEnableControls, and `names` is the exact list expected
// in EnableControls, order and empty entries included.
struct EnableCase {
  QString text;
  QStringList names;
};

class CheckBoxEnableTest : public ::testing::TestWithParam<EnableCase> {};

TEST_P(CheckBoxEnableTest, CutsAtEverySemicolonAndLowerCases) {
  QWidget container;
  TSkCheckBox box(&container);
  box.SetEnableControls(GetParam().text);
  EXPECT_EQ(box.EnableControls, GetParam().names);
}

// "a;;b" keeps the empty name in the middle, but "a;" gives only "a": a closing semicolon opens no
// further name. An empty text still adds one empty name. The Cyrillic row shows that lower-casing
// is not limited to ASCII letters.
INSTANTIATE_TEST_SUITE_P(Cases, CheckBoxEnableTest,
                         ::testing::Values(EnableCase{"Edit1;But_OK", {"edit1", "but_ok"}},
                                           EnableCase{"", {""}}, EnableCase{"a;;b", {"a", "", "b"}},
                                           EnableCase{"a;", {"a"}}, EnableCase{"Поле", {"поле"}}));

TEST(CheckBox, EnableControlsAccumulate) {
  QWidget container;
  TSkCheckBox box(&container);
  box.SetEnableControls("a");
  // The second call appends to the names already there; it does not replace them.
  box.SetEnableControls("b");
  EXPECT_EQ(box.EnableControls, (QStringList{"a", "b"}));
}

TEST(SpinEdit, DefaultsAndWholeValues) {
  QWidget container;
  TSkSpinEdit spin(&container);
  EXPECT_EQ(spin.MinValue, -1);
  EXPECT_EQ(spin.MaxValue, 1000000);
  EXPECT_EQ(spin.value(), 0);
  // -1 equals the default minimum, so it passes unchanged; the bounds are inclusive.
  spin.setValue(-1);
  EXPECT_EQ(spin.value(), -1);
  EXPECT_EQ(spin.ValueText(), "-1");
}

class SpinEditValueTextTest : public ::testing::TestWithParam<std::pair<double, QString>> {};

// General formatting with six significant digits, Qt's default for a double, would turn 1000000
// into "1e+06" and 1234567 into "1.23457e+06". These values rule that out.
TEST_P(SpinEditValueTextTest, IsTheWholeNumberInDecimalDigits) {
  QWidget container;
  TSkSpinEdit spin(&container);
  // Raised above the default maximum of 1000000, which would otherwise cut 1234567 down.
  spin.SetMaxValue(5000000);
  spin.setValue(GetParam().first);
  EXPECT_EQ(spin.ValueText(), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpinEditValueTextTest,
                         ::testing::Values(std::pair{0.0, QString("0")}, std::pair{42.0, QString("42")},
                                           std::pair{999999.0, QString("999999")},
                                           std::pair{1000000.0, QString("1000000")},
                                           std::pair{1234567.0, QString("1234567")},
                                           std::pair{-1.0, QString("-1")}));

TEST(SpinEdit, BoundsPullTheValueIn) {
  QWidget container;
  TSkSpinEdit spin(&container);
  // The starting value 0 falls below the new minimum, so setting the bound alone moves it to 5.
  // The later maximum of 8 leaves 5 alone because it lies inside 5..8.
  spin.SetMinValue(5);
  EXPECT_EQ(spin.value(), 5);
  spin.SetMaxValue(8);
  EXPECT_EQ(spin.value(), 5);
  spin.setValue(9);
  EXPECT_EQ(spin.value(), 8);
}

TEST(SpinEdit, CrossedBoundsSettleOnTheMaximum) {
  QWidget container;
  TSkSpinEdit spin(&container);
  spin.SetMinValue(5);
  // The maximum now lies below the minimum. The upper bound wins: the current 5 drops to 3, and 0
  // also ends at 3 and not at the minimum of 5.
  spin.SetMaxValue(3);
  EXPECT_EQ(spin.value(), 3);
  spin.setValue(0);
  EXPECT_EQ(spin.value(), 3);
}

TEST(SpinEdit, ChangesOutsideTheBoundsAreClampedAndReportedOnce) {
  QWidget container;
  TSkSpinEdit spin(&container);
  spin.SetMinValue(1);
  spin.SetMaxValue(10);
  QStringList reported;
  // Connected only after the bounds are set, so the pull from 0 to the minimum of 1 cannot enter
  // the list. ValueText is read inside the handler, which proves that the value is already clamped
  // when the signal arrives: 25 is reported as "10".
  QObject::connect(&spin, &TSkSpinEdit::ValueChanged, [&] { reported << spin.ValueText(); });
  spin.setValue(25);
  EXPECT_EQ(spin.value(), 10);
  spin.setValue(-4);
  EXPECT_EQ(spin.value(), 1);
  spin.setValue(7);
  EXPECT_EQ(reported, (QStringList{"10", "1", "7"}));
}

TEST(SpinEdit, TypedValueIsKeptInRange) {
  QWidget container;
  TSkSpinEdit spin(&container);
  spin.SetMaxValue(50);
  // Selecting the text first makes the typed digits replace the shown number and not join it.
  spin.selectAll();
  QTest::keyClicks(&spin, "70");
  EXPECT_EQ(spin.value(), 50);
}

TEST(ScrollBox, ContentGrowsToHoldItsChildren) {
  TSkScrollBox box(nullptr);
  box.resize(200, 100);
  auto* child = new QWidget(box.Content());
  // The child ends at y = 300 + 40 = 340, below the 100 pixel box, so the content becomes 340 high
  // while its width follows the viewport.
  child->setGeometry(10, 300, 50, 40);
  box.show();
  EXPECT_EQ(box.Content()->size(), QSize(box.viewport()->width(), 340));
  EXPECT_GT(box.verticalScrollBar()->maximum(), 0);
  // The child now ends at y = 50. The content must shrink back to the viewport's height on the
  // move alone, with no call to the box.
  child->move(10, 10);
  EXPECT_EQ(box.Content()->height(), box.viewport()->height());
}

TEST(ThemeObject, IsADynamicPropertyThatStyleSheetsSelect) {
  QWidget container;
  container.setStyleSheet("QProgressBar[themeObject=\"quiz\"] { max-height: 7px; }");
  TSkProgressBar bar(&container);
  // Set before the bar is polished, because the selector is matched against the property at that
  // time. The bar is not shown, so ensurePolished below has to force the step.
  SetThemeObject(bar, "quiz");
  EXPECT_EQ(ThemeObject(bar), "quiz");
  bar.ensurePolished();
  EXPECT_EQ(bar.maximumHeight(), 7);
}

TEST(SmallControls, StartingState) {
  QWidget container;
  TSkTrackBar track(&container);
  EXPECT_EQ(track.orientation(), Qt::Horizontal);
  EXPECT_EQ(track.tickPosition(), QSlider::NoTicks);
  TSkProgressBar progress(&container);
  EXPECT_FALSE(progress.isTextVisible());
  TSkRadioButton radio(&container);
  EXPECT_EQ(radio.focusPolicy(), Qt::StrongFocus);
  EXPECT_FALSE(radio.autoFillBackground());
  TSkPic pic(&container);
  EXPECT_EQ(pic.focusPolicy(), Qt::NoFocus);
}

}  // namespace
