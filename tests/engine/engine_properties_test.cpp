// Applying a section's keys: the order, the common keys, anchors and alignment.
#include "engine/EngineTestTypes.h"
#include "platform/AlignLayout.h"
#include <QLayout>
#include <QWidget>
#include <gtest/gtest.h>

using namespace engine_test;

namespace {

// The controls are looked up by name through the engine, and their anchors and alignment are read
// from the layout of the engine's page. A test can so compare what a key stored with where the
// control ended up.
class PropertiesTest : public EngineTest {
protected:
  QWidget* widget(const QString& name) { return qobject_cast<QWidget*>(engine->GetControl(name)); }
  platform::AlignLayout* layout() { return platform::AlignLayout::of(engine->Page()); }
};

TEST_F(PropertiesTest, CommonKeysGoLastToFirstThenTheTypesKeysFirstToLast) {
  build("keys.txt");
  // The first four names are the common keys, applied from the last in the section to the first.
  // The other three belong to the type and keep the section's order.
  EXPECT_EQ(widget("probe")->property("log").toStringList(),
            QStringList({"height", "width", "top", "left", "first", "second", "third"}));
}

TEST_F(PropertiesTest, ANumberKeyThatHoldsNoNumberIsReportedAndSkipped) {
  build("keys.txt");
  EXPECT_EQ(errors(),
            QStringList(
                {"keys.txt\r\n" + QString::fromUtf8("SetProperty. Объект probe: ключ width не число: abc")}));
}

TEST_F(PropertiesTest, AnchorTextPinsTheEdgesItNames) {
  build("anchors.txt");
  const QRect page = engine->Page()->rect();
  // The control keeps 10 pixels on the left and on the right, hence the page's width less 20.
  EXPECT_EQ(widget("stretch")->geometry(), QRect(10, 10, page.width() - 20, 20));
  EXPECT_EQ(layout()->anchors(widget("stretch")), Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge);
  EXPECT_EQ(widget("corner")->geometry(), QRect(page.width() - 30, page.height() - 20, 30, 20));
  EXPECT_EQ(layout()->anchors(widget("corner")), Qt::RightEdge | Qt::BottomEdge);

  form->resize(form->width() + 100, form->height() + 50);
  // Qt holds back the resize event of a window that is not shown, so the layout is asked for
  // directly.
  form->Arrange();
  // `page` is a copy from before the resize: 20 less for the margins and 100 more for the growth
  // make 80. For the corner, bottomRight() is the last pixel inside, hence 99 and 49 rather than
  // 100 and 50.
  EXPECT_EQ(widget("stretch")->geometry(), QRect(10, 10, page.width() + 80, 20));
  EXPECT_EQ(widget("corner")->geometry().bottomRight(), QPoint(page.width() + 99, page.height() + 49));
}

TEST_F(PropertiesTest, AnAnchorTextWithoutFourFieldsIsReportedOnceAndLeavesTheAnchors) {
  build("anchors.txt");
  EXPECT_EQ(errors(),
            QStringList({"anchors.txt\r\n" + QString::fromUtf8("SetProperty. Объект short: ключ anchor не "
                                                               "привязка (четыре поля: слева сверху "
                                                               "справа снизу): 10 10")}));
  EXPECT_EQ(widget("short")->pos(), QPoint(5, 5));
  // Anchors that no key changed are given back.
  EXPECT_EQ(layout()->anchors(widget("short")), Qt::LeftEdge | Qt::TopEdge);
}

TEST_F(PropertiesTest, AlignmentWordsAnyCaseAndUnknownOnesMeanNone) {
  build("anchors.txt");
  EXPECT_EQ(layout()->align(widget("client")), platform::Align::Client);
  EXPECT_EQ(widget("client")->geometry(), engine->Page()->rect());
  // An unknown word is no alignment, so the control keeps the left position from its own keys.
  EXPECT_EQ(layout()->align(widget("middle")), platform::Align::None);
  EXPECT_EQ(widget("middle")->x(), 3);
}

TEST_F(PropertiesTest, EnabledVisibleAndCursor) {
  build("flags.txt");
  EXPECT_FALSE(widget("a")->isEnabled());
  EXPECT_TRUE(widget("a")->isHidden());
  EXPECT_EQ(widget("a")->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_FALSE(widget("b")->isHidden());
  // Qt gives this shape for a cursor made from a picture, so b has an image and not one of the
  // standard cursors.
  EXPECT_EQ(widget("b")->cursor().shape(), Qt::BitmapCursor);
  EXPECT_EQ(widget("c")->cursor().shape(), Qt::ArrowCursor);
  // The unknown cursor name is reported and leaves the arrow, but the width of the same object is
  // still applied.
  EXPECT_EQ(widget("c")->width(), 12);
  EXPECT_EQ(errors(),
            QStringList({"flags.txt\r\n" +
                         QString::fromUtf8("SetProperty. Объект c: ключ cursor не курсор: bogus")}));
}

TEST_F(PropertiesTest, SetPropertyOfAnUnknownTypeAppliesOnlyTheCommonKeys) {
  build("unknown.txt");
  // As a child on the stack, the target is destroyed before the page and takes itself off it.
  QWidget target(engine->Page());
  engine->SetProperty(target, "x", "gizmo");
  EXPECT_EQ(target.width(), 5);
  EXPECT_EQ(messages(),
            QStringList({QString::fromUtf8("SetProperty. Объект x имеет неизвестный тип gizmo")}));
}

TEST_F(PropertiesTest, ControlsMadeOnAShownPageAreShown) {
  build("flags.txt");
  form->show();
  QWidget* made = engine->MakeObject(engine->Page(), "b", "test_panel");
  ASSERT_NE(made, nullptr);
  // Qt leaves a child that is added to a visible parent hidden until it is shown, so MakeObject()
  // has to do that itself.
  EXPECT_TRUE(made->isVisible());
}

}  // namespace
