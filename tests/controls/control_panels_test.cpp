// Panels and parent panels: percent sizes, centring and hiding in place.
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include "QtPrinters.h"

#include "controls/skPanel.h"
#include "controls/skParPanel.h"
#include "resources/StringUtils.h"

namespace {

// Checks how TSkPanel and TParentPanel take their size and place from the parent widget. A size
// text is either plain pixels or a percentage of the parent's client area, and the percentage is
// remembered. After resizing the parent, the tests call ApplyPercent or Center to have the
// geometry worked out again. Hiding stores the position, and showing restores it.
struct PercentCase {
  int clientWidth;
  QString text;
  int expectedWidth;
};

class PanelPercentTest : public ::testing::TestWithParam<PercentCase> {};

// The client width is divided by 100 first, dropping the remainder, and only then multiplied: 199
// gives 1 * 50 = 50, and 750 at 10% gives 7 * 10 = 70, not 75.
TEST_P(PanelPercentTest, WidthIsWholeHundredthsOfTheClientTimesThePercentage) {
  QWidget container;
  container.resize(GetParam().clientWidth, 300);
  TSkPanel panel(&container);
  panel.resize(40, 40);
  panel.SetWidthText(GetParam().text);
  EXPECT_EQ(panel.width(), GetParam().expectedWidth);
}

// A client width of 0 leaves the panel at its starting 40 instead of shrinking it to nothing.
// "120" has no percent sign and is taken as pixels, whatever the client width.
INSTANTIATE_TEST_SUITE_P(Cases, PanelPercentTest,
                         ::testing::Values(PercentCase{199, "50%", 50}, PercentCase{200, "50%", 100},
                                           PercentCase{750, "10%", 70}, PercentCase{0, "50%", 40},
                                           PercentCase{300, "120", 120}));

TEST(PanelPercent, HeightUsesTheClientHeightAndIsKeptForLaterResizes) {
  QWidget container;
  container.resize(300, 400);
  TParentPanel panel(&container);
  panel.SetHeightText("25%");
  EXPECT_EQ(panel.PercentHeight, 25);
  EXPECT_EQ(panel.height(), 100);
  EXPECT_EQ(panel.width(), 100);  // the parent panel's own size at creation

  container.resize(300, 800);
  // The stored 25 is applied to the new height: 8 * 25 = 200, after 4 * 25 = 100 before.
  panel.ApplyPercent();
  EXPECT_EQ(panel.height(), 200);
}

TEST(PanelPercent, FrameOfTheContainerIsNotPartOfItsClientWidth) {
  QFrame container;
  container.setFrameStyle(QFrame::Box | QFrame::Plain);
  container.setLineWidth(1);
  container.resize(202, 100);  // client 200
  TSkPanel panel(&container);
  panel.SetWidthText("50%");
  EXPECT_EQ(panel.width(), 100);
}

TEST(PanelPercent, MalformedNumberThrows) {
  QWidget container;
  TSkPanel panel(&container);
  // The two texts cover both forms, a bad number before a percent sign and a bad pixel count.
  EXPECT_THROW(panel.SetWidthText("abc%"), ConvertError);
  EXPECT_THROW(panel.SetHeightText("wide"), ConvertError);
}

TEST(PanelCentre, CentresAtOnceAndAgainOnRequest) {
  QWidget container;
  container.resize(301, 201);
  TSkPanel panel(&container);
  panel.setGeometry(5, 7, 100, 50);
  panel.SetCenterH(true);
  EXPECT_EQ(panel.pos(), QPoint(100, 7));  // (301 - 100) div 2

  panel.SetCenterV(true);
  // (201 - 50) div 2 drops the half and gives 75; the horizontal place set before is kept.
  EXPECT_EQ(panel.pos(), QPoint(100, 75));

  container.resize(501, 101);
  // Both flags are still set, so one call centres both ways: (501 - 100) div 2 = 200 and (101 -
  // 50) div 2 = 25.
  panel.Center();
  EXPECT_EQ(panel.pos(), QPoint(200, 25));
}

TEST(PanelCentre, FalseFlagDoesNotMove) {
  QWidget container;
  container.resize(300, 200);
  TParentPanel panel(&container);
  panel.move(3, 4);
  panel.SetCenterH(false);
  panel.Center();
  EXPECT_EQ(panel.pos(), QPoint(3, 4));
}

TEST(PanelToggle, TwiceRestoresThePositionFromBeforeHiding) {
  QWidget container;
  container.resize(300, 200);
  TSkPanel panel(&container);
  panel.move(20, 30);
  container.show();

  panel.ToggleVisible();
  EXPECT_TRUE(panel.isHidden());
  EXPECT_EQ(panel.SavedLeft, 20);
  EXPECT_EQ(panel.SavedTop, 30);
  panel.move(90, 90);  // moved while hidden

  panel.ToggleVisible();
  EXPECT_FALSE(panel.isHidden());
  EXPECT_EQ(panel.pos(), QPoint(20, 30));
}

TEST(PanelToggle, PanelOfAHiddenContainerCountsAsVisible) {
  QWidget container;  // never shown
  TParentPanel panel(&container);
  panel.move(11, 12);
  // A child of a container that was never shown is not visible on screen. The toggle must go by
  // the panel's own state, or it would try to show the panel instead of hiding it.
  panel.ToggleVisible();
  EXPECT_FALSE(panel.isVisibleTo(&container));
  EXPECT_EQ(panel.SavedLeft, 11);
}

TEST(PanelDoubleClick, RaisesTheSignal) {
  QWidget container;
  TSkPanel panel(&container);
  int raised = 0;
  QObject::connect(&panel, &TSkPanel::DoubleClicked, [&] { ++raised; });
  QTest::mouseDClick(&panel, Qt::LeftButton);
  EXPECT_EQ(raised, 1);
}

}  // namespace
