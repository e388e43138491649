// Sizes and places that follow the window as it is resized: percentages of the
// container, rows anchored inside a scroll box, panels hidden by their description.
#include <gtest/gtest.h>
#include <QApplication>
#include <QScrollBar>

#include "DescribedForm.h"
#include "controls/QtPrinters.h"
#include "controls/skPanel.h"
#include "controls/skParPanel.h"
#include "controls/skScrollBox.h"

using testing_support::DescribedForm;

namespace {

class LayoutTest : public DescribedForm {
protected:
  void SetUp() override {
    build("layout.txt");
    QApplication::processEvents();
  }
  // The form's size changed by its border, as the window system does it.
  void resizeForm(int width, int height) {
    form->resize(width, height);
    QApplication::processEvents();
  }
};

TEST_F(LayoutTest, APercentageFollowsTheFormWithoutDrifting) {
  auto& side = get<TParentPanel>("side");
  ASSERT_EQ(side.width(), 140);  // 750 / 100 * 20
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE(round);
    resizeForm(800, 500);
    EXPECT_EQ(side.width(), 160);
    resizeForm(750, 500);
    EXPECT_EQ(side.width(), 140);
  }
}

TEST_F(LayoutTest, APercentageTakesASizeThatSomethingElseGaveTheControl) {
  auto& side = get<TParentPanel>("side");
  side.resize(210, side.height());  // a splitter moved it: 30 per cent of 750
  resizeForm(800, 500);
  EXPECT_EQ(side.PercentWidth, 30);
  EXPECT_EQ(side.width(), 240);
  resizeForm(750, 500);
  EXPECT_EQ(side.width(), 210);
}

TEST_F(LayoutTest, ARowAnchoredInAScrollBoxFollowsWhatShowsOfTheBox) {
  auto& box = get<TSkScrollBox>("box");
  auto& row = get<TSkPanel>("row");
  for (const int width : {200, 320, 200, 150}) {
    SCOPED_TRACE(width);
    box.resize(width, 100);
    QApplication::processEvents();
    EXPECT_EQ(row.geometry(), QRect(5, 5, width - 10, 20));
    EXPECT_FALSE(box.horizontalScrollBar()->isVisible());
  }
}

TEST_F(LayoutTest, APanelHiddenByItsDescriptionShowsWhereItsDescriptionPlacedIt) {
  resizeForm(800, 600);
  engine->DoCommand("panel_show_or_hide*plain//panel_show_or_hide*corner");
  auto& plain = get<TSkPanel>("plain");
  auto& corner = get<TSkPanel>("corner");
  EXPECT_TRUE(plain.isVisible());
  EXPECT_EQ(plain.pos(), QPoint(300, 60));
  EXPECT_TRUE(corner.isVisible());
  EXPECT_EQ(corner.pos(), QPoint(800 - 10 - 100, 600 - 10 - 40));
}

}  // namespace
