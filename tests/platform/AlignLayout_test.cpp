/*
 * Builds small trees of real QWidgets, changes them as a program would and compares the resulting
 * geometry with exact rectangles. The fixture puts a 400 x 300 container inside a larger shown
 * window, and its helpers add children that join the container's AlignLayout with an alignment or
 * with anchors. A test then resizes, hides, moves or realigns something and reads the bounds
 * straight away, so the layout has to react within the call itself. Forms that are not yet on
 * screen get no such reaction, and their tests call relayout() before reading. Widgets belong to
 * their Qt parents, so the raw pointers need no clean-up.
 */
#include "platform/AlignLayout.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QFrame>
#include <QVBoxLayout>
#include <QWidget>
#include <vector>

using platform::Align;
using platform::AlignLayout;
using platform::SizeConstraints;

namespace {

// What anchors() answers for a child that was never given any, and for a widget the layout does
// not hold.
constexpr Qt::Edges kLeftTop = Qt::LeftEdge | Qt::TopEdge;

// A container on screen in a window larger than it, so resizing the container is
// an ordinary child resize.
class AlignLayoutTest : public ::testing::Test {
protected:
  // The container has its size and its layout before the window is shown, so the children a test
  // adds later meet a visible parent of 400 x 300. The expected rectangles in the fixture's tests
  // are worked out from that size.
  void SetUp() override {
    window.resize(1200, 900);
    container = new QWidget(&window);
    container->setGeometry(0, 0, 400, 300);
    layout = AlignLayout::of(container);
    window.show();
  }

  // A child of `parent` with its own bounds, shown, given `align`.
  QWidget* addChild(Align align, const QRect& bounds, QWidget* parent = nullptr) {
    QWidget* into = parent ? parent : container;
    auto* child = new QWidget(into);
    // The bounds come before setAlign because the layout takes a child's thickness from the size
    // it has on joining: its height for Top and Bottom, its width for Left and Right.
    child->setGeometry(bounds);
    // A child added to a parent that is already visible stays hidden until it is shown, and a
    // hidden child would get no space.
    child->show();
    // Calling of() on the actual parent lets the same helper fill nested panels, which receive
    // their own layout on the first call.
    AlignLayout::of(into)->setAlign(child, align);
    return child;
  }

  // The square makes one number serve as height or width, whichever the edge needs. Client ignores
  // it, so tests pass 0 there.
  QWidget* addAligned(Align align, int ownSize) { return addChild(align, QRect(0, 0, ownSize, ownSize)); }

  // Anchors are set after the bounds, since the distances to be kept are measured from them. This
  // goes through the container's layout, so children of a nested panel need setAnchors on that
  // panel's layout instead.
  QWidget* addAnchored(const QRect& bounds, Qt::Edges anchors) {
    QWidget* child = addChild(Align::None, bounds);
    layout->setAnchors(child, anchors);
    return child;
  }

  // Owns the container by value, and through it the layout and the children, so everything goes
  // when the fixture is destroyed.
  QWidget window;
  QWidget* container = nullptr;
  AlignLayout* layout = nullptr;
};

// --- Aligned children -------------------------------------------------------------

struct AlignedChild {
  Align align;
  int ownSize;     // height for Top/Bottom, width for Left/Right
  QRect expected;  // in a 400 x 300 container
};

// The name becomes the suffix of the test's name, so it must be unique and made of letters, digits
// and underscores.
struct Arrangement {
  const char* name;
  std::vector<AlignedChild> children;  // in creation order
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Arrangement. Without it a failure would print the struct as raw bytes.
void PrintTo(const Arrangement& a, std::ostream* os) {
  *os << a.name;
}

// WithParamInterface adds the parameter alone. TestWithParam would bring in ::testing::Test a
// second time beside the one from the fixture.
class AlignedArrangementTest : public AlignLayoutTest, public ::testing::WithParamInterface<Arrangement> {};

TEST_P(AlignedArrangementTest, ChildrenTakeTheEdgesInClassicOrder) {
  std::vector<QWidget*> children;
  // Children are created first and compared afterwards, because each one added may move those
  // before it.
  for (const AlignedChild& c : GetParam().children) children.push_back(addAligned(c.align, c.ownSize));
  for (size_t i = 0; i < children.size(); ++i)
    EXPECT_EQ(children[i]->geometry(), GetParam().children[i].expected) << "child " << i;
}

// In "every_kind" the tops take 20 + 10 and the bottom 30, leaving a band 240 high from y 30. The
// lefts take 50 + 60 and the right 40, so the client gets x 110 and width 400 - 150 = 250. In the
// overfull case the bottom starts at 300 - 200 = 100 and overlaps the top, and the client's height
// of -100 is cut to 0.
INSTANTIATE_TEST_SUITE_P(
    Arrangements, AlignedArrangementTest,
    ::testing::Values(
        // Top before Bottom before Left before Right before Client, whatever the creation order.
        Arrangement{"every_kind",
                    {{Align::Client, 0, QRect(110, 30, 250, 240)},
                     {Align::Left, 50, QRect(0, 30, 50, 240)},
                     {Align::Top, 20, QRect(0, 0, 400, 20)},
                     {Align::Bottom, 30, QRect(0, 270, 400, 30)},
                     {Align::Right, 40, QRect(360, 30, 40, 240)},
                     {Align::Top, 10, QRect(0, 20, 400, 10)},
                     {Align::Left, 60, QRect(50, 30, 60, 240)}}},
        // The HTML view's viewer, horizontal bar and vertical bar.
        Arrangement{"viewer_with_scroll_bars",
                    {{Align::Client, 0, QRect(0, 0, 384, 284)},
                     {Align::Bottom, 16, QRect(0, 284, 400, 16)},
                     {Align::Right, 16, QRect(384, 0, 16, 284)}}},
        Arrangement{
            "bottoms_stack_upwards",
            {{Align::Bottom, 20, QRect(0, 280, 400, 20)}, {Align::Bottom, 30, QRect(0, 250, 400, 30)}}},
        Arrangement{"rights_stack_leftwards",
                    {{Align::Right, 40, QRect(360, 0, 40, 300)}, {Align::Right, 50, QRect(310, 0, 50, 300)}}},
        Arrangement{"clients_share_what_is_left",
                    {{Align::Client, 0, QRect(0, 20, 400, 280)},
                     {Align::Top, 20, QRect(0, 0, 400, 20)},
                     {Align::Client, 0, QRect(0, 20, 400, 280)}}},
        Arrangement{"overfull_leaves_client_empty",
                    {{Align::Top, 200, QRect(0, 0, 400, 200)},
                     {Align::Bottom, 200, QRect(0, 100, 400, 200)},
                     {Align::Client, 0, QRect(0, 200, 400, 0)}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AlignLayoutTest, ContainerResizeReLaysOutAlignedChildren) {
  QWidget* top = addAligned(Align::Top, 20);
  QWidget* left = addAligned(Align::Left, 50);
  QWidget* client = addAligned(Align::Client, 0);
  // Thickness stays and the rest follows: the client becomes 640 - 50 = 590 wide and 480 - 20 =
  // 460 high.
  container->resize(640, 480);
  EXPECT_EQ(top->geometry(), QRect(0, 0, 640, 20));
  EXPECT_EQ(left->geometry(), QRect(0, 20, 50, 460));
  EXPECT_EQ(client->geometry(), QRect(50, 20, 590, 460));
}

TEST_F(AlignLayoutTest, HiddenChildrenTakeNoSpace) {
  QWidget* first = addAligned(Align::Top, 20);
  QWidget* second = addAligned(Align::Top, 10);
  QWidget* left = addAligned(Align::Left, 50);
  QWidget* client = addAligned(Align::Client, 0);

  // Hiding alone must trigger a new layout: the second bar moves up to y 0 and the client gains
  // both the 20 rows and the 50 columns.
  first->hide();
  left->hide();
  EXPECT_EQ(second->geometry(), QRect(0, 0, 400, 10));
  EXPECT_EQ(client->geometry(), QRect(0, 10, 400, 290));

  // Showing them again puts the first bar back above the second, so a hidden child keeps both its
  // place in the order and its own size.
  first->show();
  left->show();
  EXPECT_EQ(first->geometry(), QRect(0, 0, 400, 20));
  EXPECT_EQ(second->geometry(), QRect(0, 20, 400, 10));
  EXPECT_EQ(client->geometry(), QRect(50, 30, 350, 270));
}

TEST_F(AlignLayoutTest, ResizingAnAlignedChildMovesTheOthers) {
  QWidget* top = addAligned(Align::Top, 20);
  QWidget* bottom = addAligned(Align::Bottom, 30);
  QWidget* left = addAligned(Align::Left, 50);
  QWidget* right = addAligned(Align::Right, 40);
  QWidget* client = addAligned(Align::Client, 0);

  // Each call changes the thickness and passes the other dimension on as it is, since the layout
  // dictates that one. The middle band ends up 300 - 45 - 5 = 250 high, and the client 400 - 80 -
  // 10 = 310 wide.
  top->resize(top->width(), 45);
  bottom->resize(bottom->width(), 5);
  left->resize(80, left->height());
  right->resize(10, right->height());

  EXPECT_EQ(top->geometry(), QRect(0, 0, 400, 45));
  EXPECT_EQ(bottom->geometry(), QRect(0, 295, 400, 5));
  EXPECT_EQ(left->geometry(), QRect(0, 45, 80, 250));
  EXPECT_EQ(right->geometry(), QRect(390, 45, 10, 250));
  EXPECT_EQ(client->geometry(), QRect(80, 45, 310, 250));
}

TEST_F(AlignLayoutTest, TheLayoutKeepsAlignedChildrenInPlace) {
  QWidget* top = addAligned(Align::Top, 20);
  QWidget* client = addAligned(Align::Client, 0);
  // A move by code is undone at once, unlike a change of thickness, which the layout accepts as
  // the child's new own size.
  top->move(30, 40);
  client->setGeometry(5, 5, 10, 10);
  EXPECT_EQ(top->geometry(), QRect(0, 0, 400, 20));
  EXPECT_EQ(client->geometry(), QRect(0, 20, 400, 280));
}

TEST_F(AlignLayoutTest, ChangingTheAlignmentReLaysOut) {
  QWidget* top = addAligned(Align::Top, 20);
  QWidget* client = addAligned(Align::Client, 0);

  layout->setAlign(client, Align::Left);
  // The former client brings its current width of 400 along as its own width, so turning it into a
  // Left child changes nothing visible yet.
  EXPECT_EQ(client->geometry(), QRect(0, 20, 400, 280));
  // The width of 100 is kept as the new thickness, while the height of 1 is replaced by the 280
  // left under the top bar.
  client->resize(100, 1);
  EXPECT_EQ(client->geometry(), QRect(0, 20, 100, 280));

  // An unaligned child keeps the bounds it had; the others take its space.
  layout->setAlign(top, Align::None);
  EXPECT_EQ(top->geometry(), QRect(0, 0, 400, 20));
  EXPECT_EQ(client->geometry(), QRect(0, 0, 100, 300));
  EXPECT_EQ(layout->align(top), Align::None);
  EXPECT_EQ(layout->align(client), Align::Left);
}

TEST_F(AlignLayoutTest, TheOrderIsThatOfJoiningTheLayout) {
  QWidget* first = addChild(Align::None, QRect(0, 0, 10, 20));
  QWidget* second = addChild(Align::None, QRect(0, 0, 10, 30));
  // Aligned in reverse on purpose. Both were already added by addChild, first ahead of second, and
  // that order decides the stack, not the order of these two calls.
  layout->setAlign(second, Align::Top);
  layout->setAlign(first, Align::Top);
  EXPECT_EQ(first->geometry(), QRect(0, 0, 400, 20));
  EXPECT_EQ(second->geometry(), QRect(0, 20, 400, 30));

  // The picture control's way to run the layout again: unalign, nudge, realign.
  layout->setAlign(first, Align::None);
  // While unaligned the child may change freely; the width goes from 400 to 401 and back.
  // Realigning must return it above second, so Align::None must not cost a child its place in the
  // order.
  first->resize(first->width() + 1, 20);
  first->resize(first->width() - 1, 20);
  layout->setAlign(first, Align::Top);
  EXPECT_EQ(first->geometry(), QRect(0, 0, 400, 20));
  EXPECT_EQ(second->geometry(), QRect(0, 20, 400, 30));
}

TEST_F(AlignLayoutTest, ADeletedChildFreesItsSpace) {
  QWidget* top = addAligned(Align::Top, 20);
  QWidget* client = addAligned(Align::Client, 0);
  // Deleting a widget is enough to leave the layout: no removal call is needed, and the client
  // takes over the freed 20 rows at once.
  delete top;
  EXPECT_EQ(layout->count(), 1);
  EXPECT_EQ(client->geometry(), QRect(0, 0, 400, 300));
}

TEST_F(AlignLayoutTest, CustomChildrenKeepTheirOwnBounds) {
  QWidget* custom = addChild(Align::Custom, QRect(300, 200, 50, 40));
  // With these anchors an unaligned child would move to (700, 500) in the 800 x 600 container.
  // Custom ignores them, and it takes no space from the client either.
  layout->setAnchors(custom, Qt::RightEdge | Qt::BottomEdge);
  QWidget* client = addAligned(Align::Client, 0);
  container->resize(800, 600);
  EXPECT_EQ(custom->geometry(), QRect(300, 200, 50, 40));
  EXPECT_EQ(client->geometry(), QRect(0, 0, 800, 600));
}

TEST_F(AlignLayoutTest, ShrinkingBelowTheAlignedChildrenAndBackLosesNothing) {
  QWidget* top = addAligned(Align::Top, 40);
  QWidget* bottom = addAligned(Align::Bottom, 40);
  QWidget* left = addAligned(Align::Left, 150);
  QWidget* right = addAligned(Align::Right, 150);
  QWidget* client = addAligned(Align::Client, 0);

  // Own sizes are kept; what is left for the others is empty, never negative.
  container->resize(100, 50);
  EXPECT_EQ(top->geometry(), QRect(0, 0, 100, 40));
  // The bottom bar keeps its 40 rows and starts at 50 - 40 = 10, overlapping the top bar. The
  // sides have 50 - 80 rows left, which becomes a height of 0.
  EXPECT_EQ(bottom->geometry(), QRect(0, 10, 100, 40));
  EXPECT_EQ(left->size(), QSize(150, 0));
  EXPECT_EQ(right->size(), QSize(150, 0));
  EXPECT_EQ(client->size(), QSize(0, 0));

  // Growing back shows that the squeezed bounds were not stored as own sizes: both sides are 150
  // wide again and the client has its 100 x 220.
  container->resize(400, 300);
  EXPECT_EQ(top->geometry(), QRect(0, 0, 400, 40));
  EXPECT_EQ(bottom->geometry(), QRect(0, 260, 400, 40));
  EXPECT_EQ(left->geometry(), QRect(0, 40, 150, 220));
  EXPECT_EQ(right->geometry(), QRect(250, 40, 150, 220));
  EXPECT_EQ(client->geometry(), QRect(150, 40, 100, 220));
}

TEST_F(AlignLayoutTest, AContainerResizedWhileHiddenIsLaidOutWhenShown) {
  QWidget* panel = addAligned(Align::Client, 0);
  QWidget* caption = addChild(Align::Top, QRect(0, 0, 10, 24), panel);
  // The button ends at (390, 290), which is 10 from the right and bottom edges of the 400 x 300
  // panel.
  QWidget* ok = addChild(Align::None, QRect(400 - 90, 300 - 34, 80, 24), panel);
  AlignLayout::of(panel)->setAnchors(ok, Qt::RightEdge | Qt::BottomEdge);
  // The panel misses the resize while hidden. Showing it has to bring its own bounds up to date
  // first and then those of its children, which depend on the panel's new size.
  panel->hide();
  container->resize(640, 480);
  panel->show();
  EXPECT_EQ(panel->geometry(), QRect(0, 0, 640, 480));
  EXPECT_EQ(caption->geometry(), QRect(0, 0, 640, 24));
  EXPECT_EQ(ok->geometry(), QRect(640 - 90, 480 - 34, 80, 24));
}

// --- Anchored children ------------------------------------------------------------

const std::vector<QSize> kResizeSteps = {{600, 500}, {250, 120}, {1000, 700}, {401, 299}, {400, 300}};

// The steps grow, shrink, move by a single pixel and end at the starting size, without resetting
// the child in between. At 250 x 120 the bar is 230 wide; at 401 x 299 it is 381.
TEST_F(AlignLayoutTest, AnchorTextTenTenTenStarStretchesWithTheWidth) {
  // "10 10 10 *" in a 400 x 300 container: left 10, top 10, width 400 - 20.
  QWidget* bar = addAnchored(QRect(10, 10, 380, 25), Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge);
  for (const QSize& size : kResizeSteps) {
    container->resize(size);
    EXPECT_EQ(bar->geometry(), QRect(10, 10, size.width() - 20, 25)) << size.width() << "x" << size.height();
  }
}

// The corner has no gap, so at 250 x 120 the button sits at (170, 95). The size stays because
// neither direction has both of its edges anchored.
TEST_F(AlignLayoutTest, AnchorTextStarStarZeroZeroKeepsTheBottomRightCorner) {
  QWidget* button = addAnchored(QRect(400 - 80, 300 - 25, 80, 25), Qt::RightEdge | Qt::BottomEdge);
  for (const QSize& size : kResizeSteps) {
    container->resize(size);
    EXPECT_EQ(button->geometry(), QRect(size.width() - 80, size.height() - 25, 80, 25))
        << size.width() << "x" << size.height();
  }
}

// The right and bottom gaps are 400 - 360 = 40 and 300 - 260 = 40. At 500 x 400 that gives a width
// of 500 - 20 - 40 = 440 and a height of 400 - 30 - 40 = 330.
TEST_F(AlignLayoutTest, AllFourAnchorsStretchBothWays) {
  QWidget* box =
      addAnchored(QRect(20, 30, 340, 230), Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
  container->resize(500, 400);
  EXPECT_EQ(box->geometry(), QRect(20, 30, 440, 330));
}

TEST_F(AlignLayoutTest, DefaultAnchorsKeepPositionAndSize) {
  QWidget* child = addChild(Align::None, QRect(50, 60, 70, 80));
  EXPECT_EQ(layout->anchors(child), kLeftTop);
  container->resize(900, 700);
  EXPECT_EQ(child->geometry(), QRect(50, 60, 70, 80));
}

TEST_F(AlignLayoutTest, WithoutAnchorsTheCentreKeepsItsRelativePlace) {
  // With no edge pinned, the centre is scaled and the size kept. This centre (200, 150) becomes
  // (400, 300) when the container doubles, so the corner lands at (350, 250).
  QWidget* centred = addAnchored(QRect(150, 100, 100, 100), {});
  QWidget* offCentre = addAnchored(QRect(0, 0, 100, 50), {});
  container->resize(800, 600);
  EXPECT_EQ(centred->geometry(), QRect(350, 250, 100, 100));
  // Centre (50, 25) of 400 x 300 is an eighth across and a twelfth down.
  EXPECT_EQ(offCentre->geometry(), QRect(50, 25, 100, 50));
}

TEST_F(AlignLayoutTest, OnlyOneDirectionCanBeFree) {
  // Pinned to the left, centred vertically.
  QWidget* child = addAnchored(QRect(10, 125, 60, 50), Qt::LeftEdge);
  // The two directions are worked out apart: x stays at 10, while the vertical centre goes from
  // 150 of 300 to 300 of 600, giving a top of 300 - 25 = 275.
  container->resize(700, 600);
  EXPECT_EQ(child->geometry(), QRect(10, 275, 60, 50));
}

TEST_F(AlignLayoutTest, RepeatedResizesDoNotDrift) {
  // Odd sizes put the centre on half pixels, so positions worked out from the previous rounded
  // result would creep away over many steps.
  QWidget* centred = addAnchored(QRect(133, 77, 51, 33), {});
  QWidget* corner = addAnchored(QRect(320, 275, 80, 25), Qt::RightEdge | Qt::BottomEdge);
  QWidget* bar = addAnchored(QRect(10, 10, 380, 25), Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge);
  QWidget* top = addAligned(Align::Top, 20);
  const std::vector<QRect> before = {centred->geometry(), corner->geometry(), bar->geometry()};

  // Grows to 820 x 480. The way back starts from 700 x 420 and takes uneven steps through step %
  // 3, so rounding errors of the two runs cannot simply cancel out.
  for (int step = 1; step <= 60; ++step) container->resize(400 + step * 7, 300 + step * 3);
  for (int step = 60; step >= 0; --step) container->resize(400 + step * 5 - step % 3, 300 + step * 2);
  container->resize(400, 300);

  EXPECT_EQ(centred->geometry(), before[0]);
  EXPECT_EQ(corner->geometry(), before[1]);
  EXPECT_EQ(bar->geometry(), before[2]);
  EXPECT_EQ(top->geometry(), QRect(0, 0, 400, 20));
}

TEST_F(AlignLayoutTest, AnchorsKeepTheDistancesOfTheLastMoveByCode) {
  QWidget* button = addAnchored(QRect(320, 275, 80, 25), Qt::RightEdge | Qt::BottomEdge);
  button->move(300, 250);  // now 20 from the right, 25 from the bottom
  container->resize(500, 400);
  // The new position replaces the old distances: 500 - 20 - 80 = 400 and 400 - 25 - 25 = 350. With
  // the distances from before the move it would be (420, 375).
  EXPECT_EQ(button->geometry(), QRect(400, 350, 80, 25));
}

TEST_F(AlignLayoutTest, AnchorsAreTakenInTheContainerSizeOfTheirMoment) {
  QWidget* button = addChild(Align::None, QRect(0, 0, 80, 25));
  // The child joined at 400 x 300, but its distances must be measured at the size in force when
  // the anchors are set. Against the old width the right gap would be 400 - 580 = -180.
  container->resize(600, 500);
  button->move(500, 450);
  layout->setAnchors(button, Qt::RightEdge | Qt::BottomEdge);  // 20 and 25 from the edges
  container->resize(400, 300);
  EXPECT_EQ(button->geometry(), QRect(300, 250, 80, 25));
}

TEST_F(AlignLayoutTest, AnchorsDoNotMoveAlignedChildren) {
  QWidget* top = addAligned(Align::Top, 20);
  // The anchors are stored and can be read back, but have no effect on position while the child is
  // aligned.
  layout->setAnchors(top, Qt::RightEdge | Qt::BottomEdge);
  container->resize(500, 400);
  EXPECT_EQ(top->geometry(), QRect(0, 0, 500, 20));
  EXPECT_EQ(layout->anchors(top), Qt::RightEdge | Qt::BottomEdge);
}

TEST_F(AlignLayoutTest, HiddenAnchoredChildrenFollowTheirAnchors) {
  QWidget* button = addAnchored(QRect(320, 275, 80, 25), Qt::RightEdge | Qt::BottomEdge);
  // Hidden anchored children take no space from others, yet must be at 500 - 80 = 420 and 400 - 25
  // = 375 by the time they are shown.
  button->hide();
  container->resize(500, 400);
  button->show();
  EXPECT_EQ(button->geometry(), QRect(420, 375, 80, 25));
}

TEST(AlignLayoutOffScreen, AMoveByCodeBeforeTheFormIsShownIsKept) {
  QWidget form;
  form.resize(400, 300);
  AlignLayout* formLayout = AlignLayout::of(&form);
  auto* button = new QWidget(&form);
  button->setGeometry(320, 275, 80, 25);
  formLayout->setAnchors(button, Qt::RightEdge | Qt::BottomEdge);
  button->move(300, 250);  // Qt sends no move event: the form is not on screen

  // Must take the moved position as the new reference, 20 and 25 from the edges, rather than put
  // the button back to (320, 275).
  formLayout->relayout();
  EXPECT_EQ(button->geometry(), QRect(300, 250, 80, 25));
  form.show();
  form.resize(500, 400);
  formLayout->relayout();
  EXPECT_EQ(button->geometry(), QRect(400, 350, 80, 25));
}

// Sets its own height whatever it is given, as an auto-sized label does.
class StubbornWidget : public QWidget {
public:
  using QWidget::QWidget;

protected:
  void resizeEvent(QResizeEvent*) override {
    // The check on the height ends the widget's own recursion, since resize() inside a resize
    // event causes another one. The layout sees that second resize as well; answering each one
    // with the full height would keep both going without end.
    if (height() != 50) resize(width(), 50);
  }
};

TEST_F(AlignLayoutTest, AChildThatResizesItselfDoesNotMakeTheLayoutLoop) {
  auto* stubborn = new StubbornWidget(container);
  stubborn->show();
  layout->setAlign(stubborn, Align::Client);
  container->resize(500, 400);
  // A compromise of the two: the layout's width of 500 and the widget's own height of 50.
  EXPECT_EQ(stubborn->geometry(), QRect(0, 0, 500, 50));
}

// --- Constraints ------------------------------------------------------------------

TEST_F(AlignLayoutTest, SizeConstraintsReadBackWithZeroForNone) {
  QWidget* child = addAligned(Align::None, 10);
  EXPECT_EQ(platform::sizeConstraints(*child), SizeConstraints{});
  // The order is minimum width, minimum height, maximum width, maximum height. Zero stands for no
  // limit in either pair, although Qt itself marks a missing maximum with QWIDGETSIZE_MAX.
  const SizeConstraints some{5, 0, 0, 70};
  platform::setSizeConstraints(*child, some);
  EXPECT_EQ(platform::sizeConstraints(*child), some);
  platform::setSizeConstraints(*child, {});
  EXPECT_EQ(platform::sizeConstraints(*child), SizeConstraints{});
}

TEST_F(AlignLayoutTest, ConstraintsHoldForAlignedChildren) {
  QWidget* top = addAligned(Align::Top, 20);
  QWidget* left = addAligned(Align::Left, 50);
  QWidget* client = addAligned(Align::Client, 0);
  // Limits apply after the layout's own calculation, and the next child starts from the limited
  // size. The top bar is raised from 20 to 30 rows, so the left child starts at y 30; that one is
  // cut to 40 wide, so the client starts at x 40 and, with its minimum of 500, sticks out of the
  // container.
  platform::setSizeConstraints(*top, {0, 30, 250, 0});
  platform::setSizeConstraints(*left, {0, 0, 40, 100});
  platform::setSizeConstraints(*client, {500, 0, 0, 150});

  EXPECT_EQ(top->geometry(), QRect(0, 0, 250, 30));
  EXPECT_EQ(left->geometry(), QRect(0, 30, 40, 100));
  EXPECT_EQ(client->geometry(), QRect(40, 30, 500, 150));

  // The constraint stays when the child is resized later.
  top->resize(top->width(), 5);
  EXPECT_EQ(top->geometry(), QRect(0, 0, 250, 30));
}

TEST_F(AlignLayoutTest, ConstraintsHoldForAnchoredChildren) {
  QWidget* bar = addAnchored(QRect(10, 10, 380, 25), Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge);
  platform::setSizeConstraints(*bar, {200, 0, 500, 0});
  // The anchors ask for 150 - 20 = 130 and the minimum makes it 200; at 1000 they ask for 980 and
  // the maximum makes it 500.
  container->resize(150, 300);
  EXPECT_EQ(bar->geometry(), QRect(10, 10, 200, 25));
  container->resize(1000, 300);
  EXPECT_EQ(bar->geometry(), QRect(10, 10, 500, 25));
  // Back to 380, so a limited width must not be taken for a change by code that sets new
  // distances.
  container->resize(400, 300);
  EXPECT_EQ(bar->geometry(), QRect(10, 10, 380, 25));
}

TEST_F(AlignLayoutTest, ATopLevelContainerKeepsItsOwnConstraints) {
  QWidget form;
  AlignLayout* formLayout = AlignLayout::of(&form);
  form.resize(400, 300);
  auto* client = new QWidget(&form);
  formLayout->setAlign(client, Align::Client);
  platform::setSizeConstraints(form, {300, 200, 0, 0});
  form.show();

  form.resize(100, 100);
  // A top-level window is resized together with the window system, so pending events are handled
  // before the sizes are compared.
  QCoreApplication::processEvents();
  EXPECT_EQ(form.size(), QSize(300, 200));
  EXPECT_EQ(client->geometry(), QRect(0, 0, 300, 200));
}

// --- Containers -------------------------------------------------------------------

TEST_F(AlignLayoutTest, NestedContainersLayOutTheirOwnChildren) {
  QWidget* panel = addAligned(Align::Client, 0);
  QWidget* caption = addChild(Align::Top, QRect(0, 0, 10, 24), panel);
  // A client needs no size of its own, so an empty rectangle will do.
  QWidget* body = addChild(Align::Client, QRect(), panel);
  QWidget* ok = addChild(Align::None, QRect(400 - 90, 300 - 34, 80, 24), panel);
  AlignLayout::of(panel)->setAnchors(ok, Qt::RightEdge | Qt::BottomEdge);

  // One resize has to pass through two layouts: the container sizes the panel, and the panel's new
  // size then sizes its children, leaving the body 480 - 24 = 456 high.
  container->resize(640, 480);
  EXPECT_EQ(panel->geometry(), QRect(0, 0, 640, 480));
  EXPECT_EQ(caption->geometry(), QRect(0, 0, 640, 24));
  EXPECT_EQ(body->geometry(), QRect(0, 24, 640, 456));
  EXPECT_EQ(ok->geometry(), QRect(640 - 90, 480 - 34, 80, 24));
}

TEST(AlignLayoutOffScreen, AFormBuiltBeforeItIsShownIsLaidOutAtOnce) {
  QWidget form;
  form.resize(400, 300);
  AlignLayout* formLayout = AlignLayout::of(&form);
  auto* panel = new QWidget(&form);
  auto* caption = new QWidget(panel);
  // The caption's height must be set before it is aligned. Nothing here has been shown, and such
  // widgets must still get space, unlike those hidden by a call to hide().
  caption->resize(10, 24);
  formLayout->setAlign(panel, Align::Client);
  AlignLayout::of(panel)->setAlign(caption, Align::Top);

  form.resize(500, 350);
  // One call on the form must also reach the panel's own layout, or the caption would keep an
  // outdated width.
  formLayout->relayout();
  EXPECT_EQ(panel->geometry(), QRect(0, 0, 500, 350));
  EXPECT_EQ(caption->geometry(), QRect(0, 0, 500, 24));

  form.show();
  EXPECT_EQ(caption->geometry(), QRect(0, 0, 500, 24));
}

TEST_F(AlignLayoutTest, ChildrenGoInsideTheClientArea) {
  auto* frame = new QFrame(container);
  frame->setGeometry(0, 0, 200, 100);
  frame->setContentsMargins(3, 4, 5, 6);  // stands for a border or a caption bar
  frame->show();
  QWidget* top = addChild(Align::Top, QRect(0, 0, 10, 20), frame);
  QWidget* client = addChild(Align::Client, QRect(), frame);
  // The margins leave 200 - 3 - 5 = 192 by 100 - 4 - 6 = 90, starting at (3, 4). The client gets
  // the 70 rows under the bar.
  EXPECT_EQ(top->geometry(), QRect(3, 4, 192, 20));
  EXPECT_EQ(client->geometry(), QRect(3, 24, 192, 70));
}

TEST_F(AlignLayoutTest, TheLayoutImposesNothingOnTheContainer) {
  // An ordinary Qt layout passes its children's needs on as the container's minimum size and size
  // hint. These oversized children would reveal that.
  addChild(Align::Client, QRect(0, 0, 2000, 2000));
  addChild(Align::None, QRect(0, 0, 3000, 3000));
  platform::setSizeConstraints(*addAligned(Align::Top, 20), {900, 900, 0, 0});
  // Forces a pending layout pass, and the event loop then delivers posted requests, so a late
  // change to the container would show up in the checks.
  layout->activate();
  QCoreApplication::processEvents();

  EXPECT_EQ(container->size(), QSize(400, 300));
  EXPECT_EQ(container->minimumSize(), QSize(0, 0));
  EXPECT_EQ(container->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
  EXPECT_FALSE(container->sizeHint().isValid());
  EXPECT_EQ(container->minimumSizeHint(), QSize(0, 0));
}

TEST_F(AlignLayoutTest, OfGivesTheContainersOwnLayout) {
  EXPECT_EQ(AlignLayout::of(container), layout);
  QWidget other;
  AlignLayout* installed = AlignLayout::of(&other);
  EXPECT_EQ(other.layout(), installed);
  QWidget boxed;
  new QVBoxLayout(&boxed);
  // A widget holds a single layout, so of() returns null when another kind is already installed
  // instead of replacing it.
  EXPECT_EQ(AlignLayout::of(&boxed), nullptr);
}

TEST_F(AlignLayoutTest, AWidgetOutsideTheLayoutReportsTheDefaults) {
  // Queries accept a widget the layout does not hold, so a caller need not check membership first.
  QWidget stranger;
  EXPECT_EQ(layout->align(&stranger), Align::None);
  EXPECT_EQ(layout->anchors(&stranger), kLeftTop);
  EXPECT_EQ(layout->alignedNeighbour(&stranger), nullptr);
}

// --- Splitter neighbours -----------------------------------------------------------

TEST_F(AlignLayoutTest, ASplitterFindsTheNeighbourItSitsAgainst) {
  QWidget* tree = addAligned(Align::Left, 150);
  QWidget* splitter = addAligned(Align::Left, 5);
  QWidget* view = addAligned(Align::Client, 0);
  ASSERT_EQ(layout->alignedNeighbour(splitter), tree);
  // The tree lies directly on the container's edge, so there is nothing to resize on its outer
  // side. A client has no edge at all and gets null too.
  EXPECT_EQ(layout->alignedNeighbour(tree), nullptr);
  EXPECT_EQ(layout->alignedNeighbour(view), nullptr);

  // Dragging: the splitter widens its neighbour; splitter and view follow.
  tree->resize(tree->width() + 30, tree->height());
  // The tree grows from 150 to 180, the splitter keeps its 5 columns and the view shrinks to 400 -
  // 185 = 215.
  EXPECT_EQ(splitter->geometry(), QRect(180, 0, 5, 300));
  EXPECT_EQ(view->geometry(), QRect(185, 0, 215, 300));
}

TEST_F(AlignLayoutTest, NeighboursFollowEachEdge) {
  QWidget* top = addAligned(Align::Top, 20);
  // Each splitter is added right after the child it serves. On a shared edge the later child lies
  // further in, so its neighbour is the one before it, whatever was added on other edges.
  QWidget* topSplit = addAligned(Align::Top, 4);
  QWidget* bottom = addAligned(Align::Bottom, 30);
  QWidget* bottomSplit = addAligned(Align::Bottom, 4);
  QWidget* right = addAligned(Align::Right, 60);
  QWidget* rightSplit = addAligned(Align::Right, 4);
  QWidget* none = addAligned(Align::None, 4);
  EXPECT_EQ(layout->alignedNeighbour(topSplit), top);
  EXPECT_EQ(layout->alignedNeighbour(bottomSplit), bottom);
  EXPECT_EQ(layout->alignedNeighbour(rightSplit), right);
  EXPECT_EQ(layout->alignedNeighbour(none), nullptr);
}

TEST_F(AlignLayoutTest, AHiddenNeighbourIsPassedOver) {
  QWidget* outer = addAligned(Align::Left, 100);
  QWidget* inner = addAligned(Align::Left, 80);
  QWidget* splitter = addAligned(Align::Left, 5);
  EXPECT_EQ(layout->alignedNeighbour(splitter), inner);
  // The search goes on outwards past hidden children, so the splitter acts on the child it visibly
  // touches, and on none once both are hidden.
  inner->hide();
  EXPECT_EQ(layout->alignedNeighbour(splitter), outer);
  outer->hide();
  EXPECT_EQ(layout->alignedNeighbour(splitter), nullptr);
}

}  // namespace
