// Push buttons and speed buttons: toggling, down states, groups, hints and glyphs.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include "QtPrinters.h"

#include "controls/skButton.h"
#include "controls/skSpButton.h"
#include "platform/Dialogs.h"
#include "platform/Environment.h"
#include "support/TestSupport.h"

namespace {

// Drives TSkButton and TSkSpeedButton as child widgets, through direct calls and simulated clicks,
// and reads the result back from their Qt properties and own state. Each container is declared
// before its buttons, so the buttons are destroyed first and the parent never deletes an object on
// the stack. Speed buttons exclude one another only when they share both a group index and a
// parent.
TEST(Button, ToggleVisibleHidesAndShowsWithoutMovingBack) {
  QWidget container;
  TSkButton button(&container);
  button.move(10, 10);
  container.show();
  button.ToggleVisible();
  EXPECT_TRUE(button.isHidden());
  // A move made while hidden counts: the button reappears at (50, 50), where a panel would return
  // to its place before hiding.
  button.move(50, 50);
  button.ToggleVisible();
  EXPECT_FALSE(button.isHidden());
  EXPECT_EQ(button.pos(), QPoint(50, 50));
}

TEST(Button, ClickRaisesClicked) {
  QWidget container;
  TSkButton button(&container);
  // mouseClick without a position aims at the widget's centre, so the size settles where the click
  // lands.
  button.resize(80, 24);
  int clicks = 0;
  QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
}

TEST(Button, StartsTransparentAndInTheTabOrder) {
  QWidget container;
  TSkButton button(&container);
  EXPECT_TRUE(button.Transparent());
  EXPECT_EQ(button.focusPolicy(), Qt::StrongFocus);
  button.SetTransparent(false);
  EXPECT_TRUE(button.autoFillBackground());
}

TEST(SpeedButton, ToggleDownLatchesAndReleases) {
  QWidget container;
  TSkSpeedButton button(&container);
  button.ToggleDown();
  EXPECT_TRUE(button.Latched);
  EXPECT_TRUE(button.Down());
  button.ToggleDown();
  EXPECT_FALSE(button.Latched);
  EXPECT_FALSE(button.Down());
}

TEST(SpeedButton, HintFollowsTheDownStateOnlyWhereOneIsGiven) {
  QWidget container;
  TSkSpeedButton button(&container);
  button.setToolTip("plain");
  button.HintDown = "Скрыть";
  button.ToggleDown();
  EXPECT_EQ(button.toolTip(), "Скрыть");
  button.ToggleDown();  // up, without HintUp: the hint stays
  EXPECT_EQ(button.toolTip(), "Скрыть");
  button.HintUp = "Показать";
  // The button is already up, so no toggle comes to refresh the hint; UpdateHint applies the text
  // for the present state.
  button.UpdateHint();
  EXPECT_EQ(button.toolTip(), "Показать");
}

TEST(SpeedButton, ClickDoesNotLatchAButtonOutsideAnyGroup) {
  QWidget container;
  TSkSpeedButton button(&container);
  button.resize(30, 30);
  int clicks = 0;
  QObject::connect(&button, &QToolButton::clicked, [&] { ++clicks; });
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button.Down());
}

TEST(SpeedButton, ButtonsOfOneGroupStayDownOneAtATime) {
  QWidget container;
  TSkSpeedButton a(&container), b(&container), other(&container);
  for (TSkSpeedButton* button : {&a, &b, &other}) button->resize(30, 30);
  a.SetGroupIndex(1);
  b.SetGroupIndex(1);
  other.SetGroupIndex(2);
  // Put down beforehand as a control: clicks in group 1 must leave group 2 alone.
  other.SetDown(true);

  QTest::mouseClick(&a, Qt::LeftButton);
  EXPECT_TRUE(a.Down());
  QTest::mouseClick(&a, Qt::LeftButton);  // a second click leaves it down
  EXPECT_TRUE(a.Down());

  QTest::mouseClick(&b, Qt::LeftButton);
  EXPECT_TRUE(b.Down());
  EXPECT_FALSE(a.Down());
  EXPECT_TRUE(other.Down());

  // The exclusion must also work without a click, when code sets the state.
  a.SetDown(true);  // set from a command
  EXPECT_FALSE(b.Down());
}

TEST(SpeedButton, GroupsAreKeptPerContainer) {
  QWidget left, right;
  TSkSpeedButton a(&left), b(&right);
  a.SetGroupIndex(1);
  b.SetGroupIndex(1);
  a.SetDown(true);
  // With a group kept by index alone, this call would release the first button.
  b.SetDown(true);
  EXPECT_TRUE(a.Down());
}

TEST(SpeedButton, GlyphComesFromAResource) {
  QTemporaryDir dir;
  // Width and height differ so that swapping them would show in the icon size.
  QImage picture(16, 12, QImage::Format_RGB32);
  picture.fill(Qt::red);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "BMP");
  testing_support::writeFile(dir, "img/next.bmp", bytes);
  platform::setProgramFolder(dir.path());

  QWidget container;
  TSkSpeedButton button(&container);
  // The file was written with a forward slash; the backslash in the name must lead to the same
  // file.
  EXPECT_TRUE(button.SetGlyph("img\\next.bmp"));
  EXPECT_FALSE(button.icon().isNull());
  EXPECT_EQ(button.iconSize(), QSize(16, 12));
  // Installed before the failing load, so that its one message is recorded and can be counted.
  platform::ScopedRecordingDialogs dialogs;
  EXPECT_FALSE(button.SetGlyph("img\\missing.bmp"));
  EXPECT_EQ(dialogs->allMessages().size(), 1);
  platform::setProgramFolder(QString());
}

TEST(SpeedButton, DropDownMenuShowsTheArrow) {
  QWidget container;
  TSkSpeedButton button(&container);
  QMenu menu;
  button.SetDropDownMenu(&menu);
  EXPECT_EQ(button.menu(), &menu);
  // In this mode Qt gives the arrow its own part of the button, and a click elsewhere still acts
  // as a plain click.
  EXPECT_EQ(button.popupMode(), QToolButton::MenuButtonPopup);
}

}  // namespace
