// Long pages of form controls: every control is listed with its state from the start,
// but only those near the view have widgets; what the pupil and the program do with a
// control stays when its widget goes; the keyboard goes through them in page order;
// and the view looks the same however it was reached.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "HtmlTestSupport.h"
#include "platform/html/FormElement.h"

using html_testing::ShownViewer;
using platform::HtmlFormControl;

namespace {

// Gives 1800 controls on a page many times taller than the 400-pixel view, so most of them start
// far from it.
constexpr int kQuestions = 600;

// Questions of a test: a radio button per answer, a field per question.
QString testPage(int questions) {
  QString page = QStringLiteral("<body style=\"margin:0;font-size:16px\">");
  for (int q = 0; q < questions; ++q) {
    // One arg() call fills every %1 with the same number. Question 2 yields a2, b2 and f2 at
    // control indexes 6, 7 and 8, with b2 checked and the field holding "ответ 2".
    page +=
        QStringLiteral(
            "<p>Вопрос %1: <input type=radio name=q%1 id=a%1> да <input type=radio name=q%1 id=b%1 checked>"
            " нет <input id=f%1 value=\"ответ %1\" size=10></p>")
            .arg(q);
  }
  return page;
}

// Counts the controls that have a widget at this moment; the number changes as the viewer scrolls.
int withWidgets(const platform::HtmlViewer& viewer) {
  int count = 0;
  for (const auto& control : viewer.formControls()) count += control->widget() != nullptr;
  return count;
}

// Loads a fresh test page before each test, so changes made to controls in one test do not reach
// another. Indexes follow page order, three controls to a question: "да", "нет", then the field.
class HtmlFormWidgets : public ::testing::Test {
protected:
  void SetUp() override { v.viewer->loadText(testPage(kQuestions)); }
  HtmlFormControl& control(int index) const { return *v.viewer->formControls().at(index); }
  HtmlFormControl& field(int question) const { return control(3 * question + 2); }
  // The element's box in page coordinates, which scrolling does not change. Subtract the vertical
  // position to compare it with a widget's geometry.
  QRect box(const HtmlFormControl& c) const {
    const litehtml::position p = c.element().get_placement();
    return QRect(p.x, p.y, p.width, p.height);
  }
  // Aims to leave 100 pixels of page above the control, so that it lands inside the view and not
  // on its edge.
  void scrollTo(const HtmlFormControl& c) { v.viewer->setVerticalPosition(box(c).top() - 100); }

  ShownViewer v{QSize(600, 400)};
};

TEST_F(HtmlFormWidgets, OnlyControlsNearTheViewHaveWidgetsButAllAreListed) {
  ASSERT_EQ(v.viewer->formControls().size(), size_t(3 * kQuestions));
  for (int q = 0; q < kQuestions; ++q) {
    ASSERT_EQ(field(q).attribute(QStringLiteral("id")), QStringLiteral("f%1").arg(q));
    ASSERT_EQ(field(q).text(), QStringLiteral("ответ %1").arg(q));
    ASSERT_TRUE(control(3 * q + 1).isChecked());
  }
  for (int at : {0, v.viewer->verticalRange().maximum / 2, v.viewer->verticalRange().maximum}) {
    v.viewer->setVerticalPosition(at);
    // Uses the position the viewer reports and not the one requested, so the checks follow where
    // the view really stands.
    const QRect view(0, v.viewer->verticalPosition(), 600, 400);
    EXPECT_GT(withWidgets(*v.viewer), 10) << at;
    EXPECT_LT(withWidgets(*v.viewer), 3 * kQuestions / 4) << at;
    // Checks both directions: a control in view must have a widget, and a widget may exist only
    // within one view height (400 pixels) above or below the view.
    for (const auto& c : v.viewer->formControls()) {
      const bool inView = box(*c).intersects(view);
      if (inView) ASSERT_NE(c->widget(), nullptr) << at;
      if (!c->widget()) continue;
      EXPECT_TRUE(box(*c).intersects(view.adjusted(0, -400, 0, 400))) << "only near the view";
      EXPECT_EQ(c->widget()->geometry(), box(*c).translated(0, -view.top()));
      EXPECT_TRUE(c->widget()->isVisible());
    }
  }
}

TEST_F(HtmlFormWidgets, WhatThePupilDidStaysWhenTheWidgetGoesAndComesBack) {
  auto* edit = qobject_cast<QLineEdit*>(field(0).widget());
  ASSERT_NE(edit, nullptr);
  edit->setFocus();
  // With the whole value selected, the typed word replaces "ответ 0" instead of being added to it.
  edit->selectAll();
  html_testing::typeText(edit, QStringLiteral("Москва"));
  QTest::mouseClick(control(0).widget(), Qt::LeftButton);
  // The focus has to leave the field first, because a field that holds the keyboard keeps its
  // widget when scrolled away.
  v.viewer->setFocus();
  v.viewer->setVerticalPosition(v.viewer->verticalRange().maximum);
  EXPECT_EQ(field(0).widget(), nullptr);
  EXPECT_EQ(field(0).text(), QStringLiteral("Москва"));
  EXPECT_TRUE(control(0).isChecked());
  EXPECT_FALSE(control(1).isChecked());
  v.viewer->setVerticalPosition(0);
  // Widgets are looked up again from here on: the earlier pointer belongs to a widget that is
  // gone, and the new one must be filled from the control's stored state.
  ASSERT_NE(field(0).widget(), nullptr);
  EXPECT_EQ(qobject_cast<QLineEdit*>(field(0).widget())->text(), QStringLiteral("Москва"));
  EXPECT_TRUE(qobject_cast<QRadioButton*>(control(0).widget())->isChecked());
  EXPECT_FALSE(qobject_cast<QRadioButton*>(control(1).widget())->isChecked());
}

TEST_F(HtmlFormWidgets, WhatTheProgramSetsFarAwayShowsWhenScrolledTo) {
  // The last question, 599, owns controls 1797 to 1799, well out of reach of the view at the top
  // of the page.
  const int far = kQuestions - 1;
  ASSERT_EQ(field(far).widget(), nullptr);
  field(far).setText(QStringLiteral("далеко"));
  control(3 * far).setChecked(true);
  EXPECT_FALSE(control(3 * far + 1).isChecked()) << "radio buttons of a name stay exclusive without widgets";
  scrollTo(field(far));
  ASSERT_NE(field(far).widget(), nullptr);
  EXPECT_EQ(qobject_cast<QLineEdit*>(field(far).widget())->text(), QStringLiteral("далеко"));
  EXPECT_TRUE(qobject_cast<QRadioButton*>(control(3 * far).widget())->isChecked());
  // A shown radio button clears when the program checks another of its name.
  v.viewer->setVerticalPosition(0);
  ASSERT_NE(control(1).widget(), nullptr);
  auto* shown = qobject_cast<QRadioButton*>(control(1).widget());
  ASSERT_TRUE(shown->isChecked());
  control(0).setChecked(true);
  // The same widget is asked again without any scrolling, so the change must reach a live widget
  // at once and not only when one is created.
  EXPECT_FALSE(shown->isChecked());
}

TEST_F(HtmlFormWidgets, TheFieldWithTheKeyboardKeepsItsWidgetWhileScrolledAway) {
  auto* edit = qobject_cast<QLineEdit*>(field(0).widget());
  edit->setFocus();
  ASSERT_TRUE(edit->hasFocus());
  v.viewer->setVerticalPosition(v.viewer->verticalRange().maximum);
  // Compares pointers: it must be the very same widget, since a recreated one would have lost the
  // focus and the cursor.
  ASSERT_EQ(field(0).widget(), edit);
  EXPECT_TRUE(edit->hasFocus());
  // Moves the cursor to the end without selecting, so "!" is appended to "ответ 0".
  edit->end(false);
  html_testing::typeText(edit, QStringLiteral("!"));
  EXPECT_EQ(field(0).text(), QStringLiteral("ответ 0!"));
  v.viewer->setFocus();
  // A small scroll makes the viewer sort its widgets again now that the field no longer has the
  // focus.
  v.viewer->setVerticalPosition(v.viewer->verticalPosition() - 16);
  EXPECT_EQ(field(0).widget(), nullptr) << "gone once the keyboard left it";
}

TEST_F(HtmlFormWidgets, AViewLooksTheSameHoweverItWasReached) {
  // Both changes are made while the controls are far away, and both fall inside the final view:
  // field 300 stands 150 pixels below its top and question 301 follows it.
  field(300).setText(QStringLiteral("изменено"));
  control(3 * 301).setChecked(true);
  const int target = box(field(300)).top() - 150;
  for (int y = 0; y < target; y += 48) v.viewer->setVerticalPosition(y);  // the wheel, notch by notch
  v.viewer->setVerticalPosition(target);
  const QImage scrolled = v.shot();
  // A second viewer of the same size gets the same page and changes but goes to the target in one
  // step.
  ShownViewer direct{QSize(600, 400)};
  direct.viewer->loadText(testPage(kQuestions));
  direct.viewer->formControls().at(3 * 300 + 2)->setText(QStringLiteral("изменено"));
  direct.viewer->formControls().at(3 * 301)->setChecked(true);
  direct.viewer->setVerticalPosition(target);
  // The images are compared pixel by pixel, so a widget left behind, missing or misplaced by the
  // gradual scrolling would show.
  EXPECT_EQ(scrolled, direct.shot());
}

TEST_F(HtmlFormWidgets, ControlsFarFromTheViewArePrintedWithTheirState) {
  const int far = kQuestions - 1;
  const QRect fieldBox = box(field(far));
  // The box is in page coordinates and is used unshifted, because the rendered image covers the
  // page from its top and not just the view. The wide tolerance counts the softened edges of
  // letters too.
  auto inkIn = [&](const QImage& image) { return html_testing::countNear(image, fieldBox, Qt::black, 100); };
  const int before = inkIn(v.viewer->renderImage(600));
  field(far).setText(QStringLiteral("ШШШШШШШШ"));
  EXPECT_EQ(field(far).widget(), nullptr);
  // The first count already includes the frame and the old value, so only growth proves that the
  // new text was printed; a row of "Ш" adds plenty of dark pixels.
  EXPECT_GT(inkIn(v.viewer->renderImage(600)), before + 50);
}

// The viewer inside a window with a button after it, as the main window has its own.
struct ViewerInWindow {
  ViewerInWindow() {
    auto* layout = new QVBoxLayout(&window);
    auto owned = std::make_unique<html_testing::FakeSource>();
    viewer = new platform::HtmlViewer(std::move(owned), &window);
    layout->addWidget(viewer);
    after = new QPushButton(QStringLiteral("После"), &window);
    layout->addWidget(after);
    window.resize(600, 400);
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);
    // Qt reports hasFocus() only for widgets in the active window, so the focus checks depend on
    // this.
    QApplication::setActiveWindow(&window);
  }
  // Returns null when no control's widget has the keyboard, as when the viewer itself or the
  // button after it does.
  const HtmlFormControl* focusedControl() const {
    for (const auto& c : viewer->formControls()) {
      if (c->widget() && c->widget()->hasFocus()) return c.get();
    }
    return nullptr;
  }
  QString focusedId() const {
    if (const HtmlFormControl* c = focusedControl()) return c->attribute(QStringLiteral("id"));
    if (viewer->hasFocus()) return QStringLiteral("viewer");
    if (after->hasFocus()) return QStringLiteral("after");
    return QStringLiteral("elsewhere");
  }
  // Sends the key to whatever has the focus now, so successive presses walk on from one another.
  // Some widget must have the focus already.
  void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

  QWidget window;
  // Both pointers refer to children of the window, which deletes them.
  platform::HtmlViewer* viewer;
  QPushButton* after;
};

TEST(HtmlFormFocus, TabGoesThroughTheControlsInPageOrderAndBringsEachIntoView) {
  ViewerInWindow w;
  // Taller than the window, so each of the two gaps pushes the next controls out of view and Tab
  // has to scroll to reach them.
  const QString gap = QStringLiteral("<div style=\"height:1500px\"></div>");
  w.viewer->loadText(
      QStringLiteral("<input id=a>") + gap +
      QStringLiteral("<input id=b disabled><input type=hidden id=h>"
                     "<div style=\"display:none\"><input id=n></div><select id=s><option>x</select>") +
      gap + QStringLiteral("<textarea id=t></textarea><input type=radio id=r>"));
  w.viewer->setFocus(Qt::MouseFocusReason);
  QStringList forward;
  // Five presses cover the four controls that can take the keyboard and then the button behind the
  // viewer. The disabled, hidden and undisplayed ones are passed over.
  for (int i = 0; i < 5; ++i) {
    w.press(Qt::Key_Tab);
    forward << w.focusedId();
    if (const HtmlFormControl* c = w.focusedControl())
      EXPECT_TRUE(w.viewer->rect().contains(c->widget()->geometry()))
          << c->attribute(QStringLiteral("id")).toStdString();
  }
  EXPECT_EQ(forward, QStringList({"a", "s", "t", "r", "after"}));
  QStringList back;
  for (int i = 0; i < 5; ++i) {
    w.press(Qt::Key_Backtab);
    back << w.focusedId();
  }
  EXPECT_EQ(back, QStringList({"r", "t", "s", "a", "viewer"}));
  // Index 5 is the text area, because the skipped controls b, h and n are still listed and
  // counted.
  EXPECT_EQ(w.viewer->formControls().at(5)->text(), QString()) << "Tab in a text area moves on";
}

TEST(HtmlFormFocus, TabFromThePageStartsAtTheFirstControlInView) {
  ViewerInWindow w;
  QString page;
  for (int i = 0; i < 60; ++i) page += QStringLiteral("<p><input id=f%1></p>").arg(i);
  w.viewer->loadText(page);
  w.viewer->setVerticalPosition(w.viewer->verticalRange().maximum / 2);
  // Taken before Tab is pressed, to show that reaching a control already in view does not scroll
  // the page.
  const int top = w.viewer->verticalPosition();
  w.viewer->setFocus(Qt::MouseFocusReason);
  w.press(Qt::Key_Tab);
  const HtmlFormControl* first = w.focusedControl();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(w.viewer->verticalPosition(), top) << "no jump back to the top of the page";
  EXPECT_TRUE(w.viewer->rect().contains(first->widget()->geometry()));
}

TEST(HtmlFormFocus, ArrowKeysGoThroughTheRadioButtonsOfOneName) {
  ViewerInWindow w;
  w.viewer->loadText(
      QStringLiteral("<input type=radio name=q id=a checked><input type=radio name=q id=b>"
                     "<input type=radio name=q id=c disabled><input type=radio name=q id=d>"
                     "<input type=radio name=other id=e>"));
  const auto& controls = w.viewer->formControls();
  controls[0]->widget()->setFocus(Qt::MouseFocusReason);
  QStringList visited;
  // From a, Down goes to b, Right skips the disabled c to d, Down wraps round to a, and Up wraps
  // back to d. The button of the other name is not visited.
  for (Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Up}) {
    w.press(key);
    visited << w.focusedId();
    int checked = 0;
    // Counts only the four buttons named q; each move must check the button it reaches and clear
    // the one it left.
    for (int i = 0; i < 4; ++i) checked += controls[i]->isChecked();
    EXPECT_EQ(checked, 1);
    EXPECT_TRUE(w.focusedControl() && w.focusedControl()->isChecked());
  }
  EXPECT_EQ(visited, QStringList({"b", "d", "a", "d"}));
  EXPECT_FALSE(controls[4]->isChecked());
}

}  // namespace
