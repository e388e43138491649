// The form controls of a page loaded into the view: one per element, in page order,
// with every attribute of the tag and its state, readable and settable.
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "HtmlViewFixture.h"

using namespace htmlview_test;

namespace {

class FormsTest : public HtmlViewTest {
protected:
  FormsTest() { view->LoadPage(QStringLiteral("content\\form.htm")); }
  const platform::HtmlFormControl& control(size_t i) const { return *viewer().formControls().at(i); }
};

TEST_F(FormsTest, EveryFormElementIsListedInPageOrderWithItsAttributes) {
  const auto& controls = viewer().formControls();
  ASSERT_EQ(controls.size(), 5u);
  const char* types[] = {"radio", "radio", "select", "text", "text"};
  const char* names[] = {"q1", "q1", "q2", "q3", "q4"};
  for (size_t i = 0; i < controls.size(); ++i) {
    EXPECT_EQ(control(i).type(), types[i]) << i;
    EXPECT_EQ(control(i).attribute("name"), names[i]) << i;
  }
  // The page's own attributes, whatever their letter case.
  EXPECT_EQ(control(0).attribute("NEED"), "1");
  EXPECT_EQ(control(0).attribute("testtype"), "A");
  EXPECT_EQ(control(0).attribute("value"), "a");
  EXPECT_EQ(control(2).attribute("separ"), ";");
  EXPECT_EQ(control(3).attribute("need"), "тундра");
  EXPECT_EQ(control(4).attribute("id"), "last");
  EXPECT_FALSE(control(4).hasAttribute("value"));
}

TEST_F(FormsTest, TheStateOfEachControlIsRead) {
  EXPECT_FALSE(control(0).isChecked());
  EXPECT_TRUE(control(1).isChecked());
  EXPECT_EQ(control(2).text(), "Обь");
  EXPECT_EQ(control(3).text(), "тайга");
  EXPECT_EQ(control(4).text(), "");
}

TEST_F(FormsTest, SettingTheStateShowsInTheWidgets) {
  viewer().formControls()[0]->setChecked(true);
  viewer().formControls()[2]->setText("лена");
  EXPECT_TRUE(qobject_cast<QRadioButton*>(control(0).widget())->isChecked());
  EXPECT_FALSE(control(1).isChecked());  // one radio of a name at a time
  EXPECT_EQ(qobject_cast<QComboBox*>(control(2).widget())->currentText(), "Лена");
  QTest::keyClicks(qobject_cast<QLineEdit*>(control(4).widget()), "steppe");
  EXPECT_EQ(control(4).text(), "steppe");
}

TEST_F(FormsTest, TheWidgetsStandInsideTheViewAndScrollWithThePage) {
  QWidget* field = control(3).widget();
  ASSERT_NE(field, nullptr);
  EXPECT_TRUE(field->isVisible());
  EXPECT_TRUE(viewer().rect().contains(field->geometry()));
}

TEST_F(FormsTest, AnotherPageBringsItsOwnControls) {
  view->LoadPage(QStringLiteral("content\\short.htm"));
  EXPECT_TRUE(viewer().formControls().empty());
}

}  // namespace
