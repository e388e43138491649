// Form elements of a page as real Qt widgets, listed in page order with all their
// attributes, as the answer check reads and changes them.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "HtmlTestSupport.h"
#include "platform/html/FormElement.h"

using html_testing::ShownViewer;
using platform::HtmlFormControl;

namespace {

// The tests address these elements by their place in page order, counted from 0: the radio buttons
// are 0 to 3, the select is 4, the text field 5, the hidden field 6, the input without a type 7,
// the checkbox 8, the password 9, the textarea 10 and the submit button 11. An element added in
// the middle shifts the indexes after it. The id t1 stands on both 5 and 6, so an id alone does
// not name one control.
const QString kTestPage = QStringLiteral(
    "<body><form>"
    "<p>1. Столица России?</p>"
    "<input type=\"radio\" name=\"q1\" id=\"a1\" need=\"1\" testtype=\"A\"> Москва<br>"
    "<input type=\"radio\" name=\"q1\" id=\"a2\" need=\"0\" testtype=\"A\" checked> Киев<br>"
    "<input type=\"radio\" name=\"q2\" id=\"b1\" need=\"0\" testtype=\"B\"> Да<br>"
    "<input type=\"radio\" name=\"q2\" id=\"b2\" need=\"1\" testtype=\"B\"> Нет<br>"
    "<select ID=\"s1\" need=\"Волга\"><option value=\"v1\">Дон</option>"
    "<option selected>Волга</option><option>  Обь  </option></select>"
    "<input type=\"text\" id=\"t1\" need=\"москва\" separ=\";\" value=\"ответ\" size=\"10\">"
    "<input type=\"hidden\" id=\"t1\" value=\"москва\">"
    "<input id=\"t2\">"
    "<input type=\"checkbox\" name=\"c\" checked>"
    "<input type=\"password\" value=\"секрет\">"
    "<textarea id=\"ta\" rows=\"3\" cols=\"30\">Начало</textarea>"
    "<input type=\"submit\" value=\"Проверить\">"
    "</form></body>");

// Tests share no state: each gets its own viewer with kTestPage loaded, and those that need other
// markup load it over that page.
class HtmlForms : public ::testing::Test {
protected:
  void SetUp() override { v.viewer->loadText(kTestPage); }
  // The list is looked up anew at each call, so after loadText the same index means a control of
  // the new page. A reference taken before the load must not be used after it.
  const HtmlFormControl& control(int index) const { return *v.viewer->formControls().at(index); }
  HtmlFormControl& mutableControl(int index) { return *v.viewer->formControls().at(index); }

  ShownViewer v{QSize(700, 500)};
};

TEST_F(HtmlForms, EveryFormElementIsListedInPageOrderWithItsTagTypeAndWidget) {
  struct Expected {
    const char* tag;
    const char* type;
    const char* widgetClass;  // null: no widget
  };
  // An input without a type, index 7, counts as text, and select and textarea give their tag name
  // as their type.
  const Expected expected[] = {
      {"input", "radio", "QRadioButton"},
      {"input", "radio", "QRadioButton"},
      {"input", "radio", "QRadioButton"},
      {"input", "radio", "QRadioButton"},
      {"select", "select", "QComboBox"},
      {"input", "text", "QLineEdit"},
      {"input", "hidden", nullptr},
      {"input", "text", "QLineEdit"},
      {"input", "checkbox", "QCheckBox"},
      {"input", "password", "QLineEdit"},
      {"textarea", "textarea", "QPlainTextEdit"},
      {"input", "submit", "QPushButton"},
  };
  // Fatal on a mismatch, because the loop below uses the expected table's indexes on the control
  // list.
  ASSERT_EQ(v.viewer->formControls().size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    const HtmlFormControl& c = control(int(i));
    EXPECT_EQ(c.tagName(), QString::fromLatin1(expected[i].tag)) << i;
    EXPECT_EQ(c.type(), QString::fromLatin1(expected[i].type)) << i;
    if (expected[i].widgetClass) {
      ASSERT_NE(c.widget(), nullptr) << i;
      // The class name is compared exactly, so a subclass with its own Q_OBJECT fails here even
      // though a qobject_cast to the Qt class would accept it.
      EXPECT_STREQ(c.widget()->metaObject()->className(), expected[i].widgetClass) << i;
      EXPECT_EQ(c.widget()->parentWidget(), v.viewer.get()) << i;
    } else {
      EXPECT_EQ(c.widget(), nullptr) << i;
    }
  }
}

TEST_F(HtmlForms, EveryAttributeOfTheTagIsReadableByName) {
  const HtmlFormControl& radio = control(0);
  EXPECT_EQ(radio.attribute(QStringLiteral("id")), QStringLiteral("a1"));
  EXPECT_EQ(radio.attribute(QStringLiteral("name")), QStringLiteral("q1"));
  EXPECT_EQ(radio.attribute(QStringLiteral("need")), QStringLiteral("1"));
  EXPECT_EQ(radio.attribute(QStringLiteral("testtype")), QStringLiteral("A"));
  // Names are matched whatever their case. The page writes testtype in small letters here, and the
  // select further down is the opposite case, with ID written in capitals.
  EXPECT_EQ(radio.attribute(QStringLiteral("TESTTYPE")), QStringLiteral("A"));
  EXPECT_FALSE(radio.hasAttribute(QStringLiteral("value")));
  // A missing attribute reads as an empty string, which compares equal to one written empty;
  // hasAttribute is what tells the two apart.
  EXPECT_EQ(radio.attribute(QStringLiteral("value")), QString());
  EXPECT_EQ(control(4).attribute(QStringLiteral("id")), QStringLiteral("s1")) << "written ID";
  EXPECT_EQ(control(5).attribute(QStringLiteral("separ")), QStringLiteral(";"));
  EXPECT_EQ(control(5).attribute(QStringLiteral("need")), QStringLiteral("москва"));
  EXPECT_EQ(control(6).attribute(QStringLiteral("value")), QStringLiteral("москва"));
  // The six are type, id, need, separ, value and size: the list holds what the tag wrote, the
  // page's own names included.
  EXPECT_EQ(control(5).attributes().size(), 6);
}

TEST_F(HtmlForms, InitialStatesComeFromTheTags) {
  EXPECT_FALSE(control(0).isChecked());
  EXPECT_TRUE(control(1).isChecked());
  // Neither button of q2 is marked checked, and the group starts with none chosen instead of
  // picking its first.
  EXPECT_FALSE(control(2).isChecked());
  EXPECT_FALSE(control(3).isChecked());
  // The text of a select is that of its chosen option, here the one marked selected.
  EXPECT_EQ(control(4).text(), QStringLiteral("Волга"));
  EXPECT_EQ(control(5).text(), QStringLiteral("ответ"));
  EXPECT_EQ(control(6).text(), QStringLiteral("москва"));
  EXPECT_EQ(control(7).text(), QString());
  EXPECT_TRUE(control(8).isChecked());
  EXPECT_EQ(control(9).text(), QStringLiteral("секрет"));
  // The echo mode masks the password on screen, while text() above still returns the real
  // characters.
  EXPECT_EQ(qobject_cast<QLineEdit*>(control(9).widget())->echoMode(), QLineEdit::Password);
  EXPECT_EQ(control(10).text(), QStringLiteral("Начало"));
  EXPECT_EQ(control(11).text(), QStringLiteral("Проверить"));
}

TEST_F(HtmlForms, TheOptionsOfASelectAreItsItems) {
  auto* combo = qobject_cast<QComboBox*>(control(4).widget());
  ASSERT_NE(combo, nullptr);
  ASSERT_EQ(combo->count(), 3);
  EXPECT_EQ(combo->itemText(0), QStringLiteral("Дон"));
  // The page writes this option with two spaces on both sides; the item's text is trimmed.
  EXPECT_EQ(combo->itemText(2), QStringLiteral("Обь"));
  // An option's value attribute goes into the item's data, apart from the text the pupil sees.
  EXPECT_EQ(combo->itemData(0).toString(), QStringLiteral("v1"));
  EXPECT_EQ(combo->currentIndex(), 1);
}

TEST_F(HtmlForms, RadioButtonsOfOneNameAreExclusiveAndOnlyThose) {
  // The page starts with button 1 checked, so checking 0 has to clear it: both are named q1.
  mutableControl(0).setChecked(true);
  EXPECT_TRUE(control(0).isChecked());
  EXPECT_FALSE(control(1).isChecked());
  mutableControl(3).setChecked(true);
  EXPECT_TRUE(control(0).isChecked()) << "another name, another group";
  EXPECT_TRUE(control(3).isChecked());
  // A real click takes the pupil's path through the widget, where the lines above used the
  // program's setChecked; both must keep the group exclusive.
  QTest::mouseClick(control(2).widget(), Qt::LeftButton);
  EXPECT_TRUE(control(2).isChecked());
  EXPECT_FALSE(control(3).isChecked());
  EXPECT_TRUE(control(0).isChecked());
}

TEST_F(HtmlForms, ACheckedRadioButtonCanBeClearedByTheProgram) {
  // Qt refuses to uncheck the chosen button of an exclusive group, so merely passing false on to a
  // grouped button would leave it on. The group must be able to end with no button chosen.
  mutableControl(1).setChecked(false);
  EXPECT_FALSE(control(0).isChecked());
  EXPECT_FALSE(control(1).isChecked());
  // Clearing must leave the group in working order, so a button is checked again afterwards.
  mutableControl(0).setChecked(true);
  EXPECT_TRUE(control(0).isChecked());
}

TEST_F(HtmlForms, RadioButtonsWithoutANameStandAlone) {
  // Both widgets have the viewer as parent, and Qt by default makes radio buttons of one parent
  // exclude each other. Without separate handling of nameless buttons the second would clear the
  // first.
  v.viewer->loadText(QStringLiteral("<input type=radio checked><input type=radio checked>"));
  EXPECT_TRUE(control(0).isChecked());
  EXPECT_TRUE(control(1).isChecked());
}

TEST_F(HtmlForms, TextCanBeSetOnEveryKind) {
  mutableControl(5).setText(QStringLiteral("Москва"));
  EXPECT_EQ(control(5).text(), QStringLiteral("Москва"));
  EXPECT_EQ(qobject_cast<QLineEdit*>(control(5).widget())->text(), QStringLiteral("Москва"));
  // A hidden field has no widget to hold its text, so the control has to keep the new value
  // itself.
  mutableControl(6).setText(QStringLiteral("новое"));
  EXPECT_EQ(control(6).text(), QStringLiteral("новое"));
  mutableControl(10).setText(QStringLiteral("две\nстроки"));
  EXPECT_EQ(control(10).text(), QStringLiteral("две\nстроки"));
}

TEST_F(HtmlForms, SettingTheTextOfASelectChoosesTheMatchingOptionOrNone) {
  HtmlFormControl& select = mutableControl(4);
  // The match ignores case, and the text read back is the option's own spelling, not the one
  // passed in.
  select.setText(QStringLiteral("обь"));
  EXPECT_EQ(select.text(), QStringLiteral("Обь"));
  select.setText(QStringLiteral("Енисей"));
  EXPECT_EQ(select.text(), QString());
  // When no option matches, the earlier choice is dropped: the index becomes -1 and the text
  // empty.
  EXPECT_EQ(qobject_cast<QComboBox*>(select.widget())->currentIndex(), -1);
}

TEST_F(HtmlForms, WidgetsStandWhereThePageLaysTheirElementsOut) {
  const QRect radio = control(0).widget()->geometry();
  const QRect field = control(5).widget()->geometry();
  EXPECT_TRUE(control(0).widget()->isVisible());
  EXPECT_FALSE(radio.isEmpty());
  EXPECT_GT(radio.top(), 20) << "below the question's paragraph";
  EXPECT_GT(field.top(), radio.bottom());
  EXPECT_GT(field.width(), 40);
  const QFontMetrics fm(control(5).widget()->font());
  // The allowance of 30 pixels over ten average characters leaves room for the field's frame and
  // margins.
  EXPECT_LT(field.width(), fm.averageCharWidth() * 10 + 30) << "size=10 characters";
  EXPECT_GT(control(10).widget()->height(), fm.lineSpacing() * 3);
}

TEST_F(HtmlForms, WidgetsMoveWithScrolling) {
  // Forty paragraphs on either side make the page long enough to scroll by 500 pixels with the
  // field in its middle.
  const QString paragraph =
      QStringLiteral("<p>") + QStringLiteral("слово ").repeated(12) + QStringLiteral("</p>");
  v.viewer->loadText(paragraph.repeated(40) + QStringLiteral("<input id=x>") + paragraph.repeated(40));
  QWidget* field = control(0).widget();
  // Nothing is scrolled yet, so this y is also the field's place on the page, which the checks
  // below compare with.
  const int top = field->y();
  v.viewer->setVerticalPosition(500);
  EXPECT_EQ(field->y(), top - 500);
  v.viewer->resize(250, 500);  // narrower: the lines wrap and the field moves down the page
  // The placement is in page coordinates and is read after the resize, which lays the page out
  // again. The widget's own place is that box moved up by the scroll position, also read afresh
  // since the new layout may change it.
  const litehtml::position box = control(0).element().get_placement();
  EXPECT_GT(box.y, top);
  EXPECT_EQ(field->geometry(),
            QRect(box.x, box.y, box.width, box.height).translated(0, -v.viewer->verticalPosition()));
}

TEST_F(HtmlForms, AFieldLinesUpWithTheTextAroundIt) {
  v.viewer->loadText(
      QStringLiteral("<body style=\"margin:0\"><p style=\"font-size:20px\">Ответ: <input id=x> "
                     "конец</p></body>"));
  const QRect field = control(0).widget()->geometry();
  const QImage shot = v.shot();
  // Text ink to the left of the field sits within the field's height.
  QRect ink;
  // Collects the dark pixels left of the field into one rectangle; uniting an empty QRect with a
  // pixel gives just that pixel. Stopping two pixels short keeps the field's own edge out.
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < field.left() - 2; ++x)
      if (html_testing::pixel(shot, x, y).lightness() < 100) ink |= QRect(x, y, 1, 1);
  // With no ink found, the comparisons of top and bottom would say nothing about the line.
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_GE(ink.top(), field.top());
  EXPECT_LE(ink.bottom(), field.bottom());
}

TEST_F(HtmlForms, ANewPageReplacesTheControls) {
  // A QPointer turns null when its widget is deleted, so the old widget can be asked about after
  // the new page is loaded.
  QPointer<QWidget> old = control(0).widget();
  v.viewer->loadText(QStringLiteral("<input id=only>"));
  ASSERT_EQ(v.viewer->formControls().size(), 1u);
  EXPECT_EQ(control(0).attribute(QStringLiteral("id")), QStringLiteral("only"));
  // Right after the load the old widget may still await deletion, but it must no longer be seen.
  EXPECT_TRUE(old.isNull() || !old->isVisible());
  // No event loop runs here, so deletions put off with deleteLater are carried out by hand before
  // the last check.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(old.isNull());
}

TEST_F(HtmlForms, HiddenAndUndisplayedElementsShowNoWidget) {
  // An undisplayed field stays in the list and keeps its index, so code that walks the controls
  // meets it; just its widget is hidden.
  v.viewer->loadText(QStringLiteral("<div style=\"display:none\"><input id=a></div><input id=b>"));
  ASSERT_EQ(v.viewer->formControls().size(), 2u);
  EXPECT_FALSE(control(0).widget()->isVisible());
  EXPECT_TRUE(control(1).widget()->isVisible());
}

TEST_F(HtmlForms, OptionTextIsNotPaintedOnThePage) {
  v.viewer->loadText(
      QStringLiteral("<body style=\"margin:0\"><div style=\"height:200px\"></div>"
                     "<select><option>ДЛИННЫЙ ТЕКСТ ВАРИАНТА</option></select></body>"));
  QWidget* combo = control(0).widget();
  combo->hide();  // only what the page itself paints
  const QImage shot = v.shot();
  // The spacer has no ink of its own, so a dark spot here could come only from option text laid
  // out as ordinary page text.
  EXPECT_TRUE(html_testing::inkBox(shot).isEmpty());
}

}  // namespace
