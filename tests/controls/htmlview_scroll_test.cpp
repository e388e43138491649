// The skinned scroll bars, positions, the wheel, drag-to-scroll and the keys.
#include "HtmlViewFixture.h"
#include "platform/DiskFiles.h"
#include "platform/Registry.h"

using namespace htmlview_test;

namespace {

using ScrollTest = HtmlViewTest;

TEST_F(ScrollTest, APageSmallerThanTheViewShowsNeitherBar) {
  view->LoadPage(QStringLiteral("content\\short.htm"));
  EXPECT_TRUE(view->HorzBar()->isHidden());
  EXPECT_TRUE(view->VertBar()->isHidden());
  // With no bar taking room, the viewer fills the view exactly.
  EXPECT_EQ(viewer().size(), view->size());
}

TEST_F(ScrollTest, ALongPageShowsTheVerticalBarOnTheRight) {
  view->LoadPage(QStringLiteral("content\\lesson2.htm"));
  QScrollBar* bar = view->VertBar();
  ASSERT_FALSE(bar->isHidden());
  EXPECT_TRUE(view->HorzBar()->isHidden());
  // The bar takes the full height only because the horizontal one is hidden; the viewer gives up
  // just the bar's width.
  EXPECT_EQ(bar->geometry(), QRect(view->width() - bar->width(), 0, bar->width(), view->height()));
  EXPECT_EQ(viewer().width(), view->width() - bar->width());
  // At the maximum the last line of the page meets the bottom edge of the viewer, so the range is
  // the page height less one viewer height.
  EXPECT_EQ(bar->maximum(), viewer().verticalRange().maximum - viewer().height());
  EXPECT_EQ(bar->pageStep(), viewer().height());
}

TEST_F(ScrollTest, AWidePageShowsTheHorizontalBarAlongTheWholeBottom) {
  view->LoadPage(QStringLiteral("content\\wide.htm"));
  QScrollBar* bar = view->HorzBar();
  ASSERT_FALSE(bar->isHidden());
  EXPECT_EQ(bar->geometry(), QRect(0, view->height() - bar->height(), view->width(), bar->height()));
  EXPECT_EQ(bar->maximum(), viewer().horizontalRange().maximum - viewer().width());
}

// The horizontal bar owns the corner: it keeps the full width, and the vertical bar ends where it
// begins.
TEST_F(ScrollTest, WithBothBarsTheVerticalOneStandsAboveTheHorizontalOne) {
  view->LoadText(QStringLiteral("<table width=2000 height=3000><tr><td>x</td></tr></table>"));
  QScrollBar* horz = view->HorzBar();
  QScrollBar* vert = view->VertBar();
  ASSERT_FALSE(horz->isHidden());
  ASSERT_FALSE(vert->isHidden());
  EXPECT_EQ(horz->width(), view->width());
  // QRect::bottom() is the last row inside the rectangle, so one more is the first row below it.
  EXPECT_EQ(vert->geometry().bottom() + 1, horz->geometry().top());
  EXPECT_EQ(vert->width(), horz->height());
  EXPECT_EQ(viewer().size(), QSize(view->width() - vert->width(), view->height() - horz->height()));
}

TEST_F(ScrollTest, ClearingShowVertHidesTheBarEvenForALongPage) {
  view->LoadPage(QStringLiteral("content\\lesson2.htm"));
  // The switch works on the page already loaded: the bar goes and the viewer widens at once, and
  // setting it again brings the bar back without a reload.
  view->SetShowVert(false);
  EXPECT_TRUE(view->VertBar()->isHidden());
  EXPECT_EQ(viewer().width(), view->width());
  view->SetShowVert(true);
  EXPECT_FALSE(view->VertBar()->isHidden());
  view->LoadPage(QStringLiteral("content\\wide.htm"));
  view->SetShowHorz(false);
  EXPECT_TRUE(view->HorzBar()->isHidden());
}

TEST_F(ScrollTest, GrowingTheViewPastThePageHidesTheBar) {
  view->LoadPage(QStringLiteral("content\\wide.htm"));
  ASSERT_FALSE(view->HorzBar()->isHidden());
  // At 2200 pixels the page fits and the bar goes; at 400 it no longer fits and the bar returns.
  // Resizing alone must decide this anew.
  view->resize(2200, 300);
  EXPECT_TRUE(view->HorzBar()->isHidden());
  view->resize(400, 300);
  EXPECT_FALSE(view->HorzBar()->isHidden());
}

// Checks both directions: a value set on the bar moves the viewer, and a position set through the
// view moves the bar.
TEST_F(ScrollTest, BarsAndViewerMoveTogether) {
  view->LoadPage(QStringLiteral("content\\lesson2.htm"));
  view->VertBar()->setValue(250);
  EXPECT_EQ(viewer().verticalPosition(), 250);
  view->SetPagePos(400);
  EXPECT_EQ(view->VertBar()->value(), 400);
  view->SetPagePos(0);
  EXPECT_EQ(viewer().verticalPosition(), 0);
  view->LoadPage(QStringLiteral("content\\wide.htm"));
  view->SetHorzPos(300);
  EXPECT_EQ(view->GetHorzPos(), 300);
  EXPECT_EQ(view->HorzBar()->value(), 300);
}

TEST_F(ScrollTest, TheWheelScrollsTheViewerAndTheBarFollows) {
  view->LoadPage(QStringLiteral("content\\lesson2.htm"));
  // An angle delta of -120 is one wheel notch toward the user, which scrolls down. The event goes
  // to the viewer, so the bar can only learn of it from the viewer's new position.
  QWheelEvent wheel(QPointF(50, 50), viewer().mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(view->Viewer(), &wheel);
  EXPECT_GT(viewer().verticalPosition(), 0);
  EXPECT_EQ(view->VertBar()->value(), viewer().verticalPosition());
}

TEST_F(ScrollTest, KeysThatScrollBringTheBarAlong) {
  view->LoadPage(QStringLiteral("content\\lesson2.htm"));
  QTest::keyClick(view->Viewer(), Qt::Key_PageDown);
  EXPECT_GT(viewer().verticalPosition(), 0);
  EXPECT_EQ(view->VertBar()->value(), viewer().verticalPosition());
}

// Starts in the middle of a page larger than the view both ways, at (500, 500), so that small
// drags in either direction are not cut off at an edge.
class DragScrollTest : public HtmlViewTest {
protected:
  DragScrollTest() {
    view->LoadText(QStringLiteral("<table width=3000 height=3000><tr><td>x</td></tr></table>"));
    view->SetHorzPos(500);
    view->SetPagePos(500);
  }
  void press(QPoint at) { QTest::mousePress(view->Viewer(), Qt::LeftButton, {}, at); }
  void moveTo(QPoint at) {
    // No button caused the event, but the left one is reported as held, as in a real move during a
    // drag.
    QMouseEvent move(QEvent::MouseMove, at, view->Viewer()->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(view->Viewer(), &move);
  }
  QPoint position() const { return QPoint(viewer().horizontalPosition(), viewer().verticalPosition()); }
};

// Each move scrolls by (press - current) / 10 in whole pixels, added to the present position. The
// press point is never moved along, so repeating a move to the same place scrolls again.
TEST_F(DragScrollTest, EachMoveAddsATenthOfTheDistanceFromThePress) {
  view->SetMoveCursor(true);
  press(QPoint(100, 100));
  EXPECT_TRUE(view->Dragging());
  // (100 - 75) / 10 is 2, so 500 becomes 502.
  moveTo(QPoint(75, 100));  // 25 pixels left of the press: +2
  EXPECT_EQ(position(), QPoint(502, 500));
  moveTo(QPoint(75, 100));  // the start stays: +2 again
  EXPECT_EQ(position(), QPoint(504, 500));
  moveTo(QPoint(91, 100));  // 9 pixels: nothing
  EXPECT_EQ(position(), QPoint(504, 500));
  // Across, (100 - 125) / 10 is -2 and 504 becomes 502; down, (100 - 131) / 10 is -3 and 500
  // becomes 497. Rounding down would give -3 and -4 instead.
  moveTo(QPoint(125, 131));  // right and down: truncated toward zero, -2 and -3
  EXPECT_EQ(position(), QPoint(502, 497));
  EXPECT_EQ(view->HorzBar()->value(), 502);
  EXPECT_EQ(view->VertBar()->value(), 497);
  QTest::mouseRelease(view->Viewer(), Qt::LeftButton, {}, QPoint(125, 131));
  EXPECT_FALSE(view->Dragging());
  // This move still reports the left button as held and would add 10 both ways, so it is the
  // release that ended the drag.
  moveTo(QPoint(0, 0));
  EXPECT_EQ(position(), QPoint(502, 497));
}

TEST_F(DragScrollTest, WithoutDragScrollModePressesDoNotScroll) {
  press(QPoint(100, 100));
  EXPECT_FALSE(view->Dragging());
  moveTo(QPoint(0, 0));
  EXPECT_EQ(position(), QPoint(500, 500));
}

TEST_F(DragScrollTest, DragScrollModeSwitchesTextSelectionOff) {
  view->SetMoveCursor(true);
  EXPECT_TRUE(viewer().noSelect());
  view->SetMoveCursor(false);
  EXPECT_FALSE(viewer().noSelect());
}

// Keeps the registry in a temporary folder, so that editor values written by one test reach
// neither the next test nor the user's settings. The destructor resets the store folder before the
// member holding it is removed.
class EditKeyTest : public HtmlViewTest {
protected:
  EditKeyTest() {
    platform::RegistryKey::setStoreFolder(store.path());
    view->LoadPage(QStringLiteral("content\\lesson1.htm"));
  }
  ~EditKeyTest() override { platform::RegistryKey::setStoreFolder(QString()); }
  QString page() const { return AppDir() + QStringLiteral("content\\lesson1.htm"); }

  QTemporaryDir store;
};

TEST_F(EditKeyTest, AltEOpensThePageWithTheShellsEditVerbOnce) {
  QTest::keyClick(view->Viewer(), Qt::Key_E, Qt::AltModifier);
  // A key click sends a press and a release; only one of them may start the editor.
  ASSERT_EQ(shell->calls.size(), 1u);
  EXPECT_EQ(shell->calls[0].file, page());
  EXPECT_EQ(shell->calls[0].verb, "edit");
  EXPECT_TRUE(shell->calls[0].params.isEmpty());
}

TEST_F(EditKeyTest, AltEOpensTheAuthorsEditorWithThePageAsOneArgument) {
  platform::RegistryKey(QStringLiteral("\\Software\\Vor\\Brunsalvoxia"), true)
      .writeString(QStringLiteral("EditHtml"), QStringLiteral("/usr/bin/html-editor"));
  // Called directly, since the key itself is covered by the test above.
  view->EditPage();
  ASSERT_EQ(shell->calls.size(), 1u);
  EXPECT_EQ(shell->calls[0].file, "/usr/bin/html-editor");
  EXPECT_EQ(shell->calls[0].verb, "open");
  // The quotes keep a path with spaces one argument. An outside editor needs the name as it stands
  // on the disk, hence findOnDisk, while the edit verb above gets the program's own path.
  EXPECT_EQ(shell->calls[0].params, "\"" + QDir::toNativeSeparators(platform::findOnDisk(page())) + "\"");
}

TEST_F(EditKeyTest, AKeyWithoutAnEditorValueFallsBackToTheEditVerb) {
  // The key exists but holds another value, so the fallback must depend on the missing EditHtml
  // value and not on a missing key.
  platform::RegistryKey(QStringLiteral("Software\\Vor\\Brunsalvoxia"), true)
      .writeString(QStringLiteral("ViewFlash"), QStringLiteral("flash-viewer"));
  view->EditPage();
  ASSERT_EQ(shell->calls.size(), 1u);
  EXPECT_EQ(shell->calls[0].verb, "edit");
}

TEST_F(EditKeyTest, OtherKeysOnlyRefreshTheBars) {
  QTest::keyClick(view->Viewer(), Qt::Key_E, Qt::ControlModifier);
  QTest::keyClick(view->Viewer(), Qt::Key_E);
  // Alt has to be the only modifier: adding Shift is enough to stop the editor from opening.
  QTest::keyClick(view->Viewer(), Qt::Key_E, Qt::AltModifier | Qt::ShiftModifier);
  EXPECT_TRUE(shell->calls.empty());
}

}  // namespace
