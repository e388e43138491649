// Form elements of a page as real Qt widgets, listed in page order with all their
// attributes, as the answer check reads and changes them: every kind of control, and
// what a pupil does with them (typing within maxlength, clicking a label's text).
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWheelEvent>

#include "HtmlTestSupport.h"
#include "platform/html/FormElement.h"

using html_testing::ShownViewer;
using platform::HtmlFormControl;

namespace {

// The tests address controls by their place in this page, 0 to 14, so adding or moving an element
// shifts the indexes they use. Ids do not identify a control here: t1 belongs to both 5 and 6, and
// b1 to both 2 and 12.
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
    "<button id=\"b1\">Сдать <b>работу</b></button>"
    "<select size=\"3\" id=\"l1\"><option>Азия<option selected>Африка<option>Европа<option>Океания</select>"
    "<select multiple id=\"l2\"><option selected>Азия<option>Африка<option selected>Европа</select>"
    "</form></body>");

// Loads the common page before each test. Tests that need another page load it over this one,
// after which index 0 is the first control of the new page.
class HtmlForms : public ::testing::Test {
protected:
  void SetUp() override { v.viewer->loadText(kTestPage); }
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
  // An input without a type counts as text, and a button without one as submit. A select has the
  // type "select" in every form, but size=3 or multiple turns its widget from a drop-down into a
  // list.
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
      {"button", "submit", "QPushButton"},
      {"select", "select", "QListWidget"},
      {"select", "select", "QListWidget"},
  };
  // Stops the test on a mismatch, since the loop below indexes the controls by the length of the
  // table.
  ASSERT_EQ(v.viewer->formControls().size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    const HtmlFormControl& c = control(int(i));
    EXPECT_EQ(c.tagName(), QString::fromLatin1(expected[i].tag)) << i;
    EXPECT_EQ(c.type(), QString::fromLatin1(expected[i].type)) << i;
    if (expected[i].widgetClass) {
      ASSERT_NE(c.widget(), nullptr) << i;
      // className() names the most derived class that has its own meta-object, so a subclass
      // declared with Q_OBJECT would fail here even though it is the right kind of widget.
      EXPECT_STREQ(c.widget()->metaObject()->className(), expected[i].widgetClass) << i;
      // With the viewer as the direct parent, a widget's geometry is in viewer coordinates, which
      // the geometry and clicking tests rely on.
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
  // Attribute names are matched without regard to case, in the lookup here and in the page's own
  // spelling for the select written with ID.
  EXPECT_EQ(radio.attribute(QStringLiteral("TESTTYPE")), QStringLiteral("A"));
  // A missing attribute reads as an empty string, so only hasAttribute() tells it from one that is
  // present but empty.
  EXPECT_FALSE(radio.hasAttribute(QStringLiteral("value")));
  EXPECT_EQ(radio.attribute(QStringLiteral("value")), QString());
  EXPECT_EQ(control(4).attribute(QStringLiteral("id")), QStringLiteral("s1")) << "written ID";
  EXPECT_EQ(control(5).attribute(QStringLiteral("separ")), QStringLiteral(";"));
  EXPECT_EQ(control(5).attribute(QStringLiteral("need")), QStringLiteral("москва"));
  EXPECT_EQ(control(6).attribute(QStringLiteral("value")), QStringLiteral("москва"));
  // The six are type, id, need, separ, value and size; unknown names such as need and separ are
  // kept along with the standard ones.
  EXPECT_EQ(control(5).attributes().size(), 6);
}

TEST_F(HtmlForms, InitialStatesComeFromTheTags) {
  EXPECT_FALSE(control(0).isChecked());
  EXPECT_TRUE(control(1).isChecked());
  // Neither button of q2 is marked checked in the page, and none is chosen on its behalf.
  EXPECT_FALSE(control(2).isChecked());
  EXPECT_FALSE(control(3).isChecked());
  // A select's text is the caption of its chosen option, here the second one because of its
  // selected attribute.
  EXPECT_EQ(control(4).text(), QStringLiteral("Волга"));
  EXPECT_EQ(control(5).text(), QStringLiteral("ответ"));
  EXPECT_EQ(control(6).text(), QStringLiteral("москва"));
  EXPECT_EQ(control(7).text(), QString());
  EXPECT_TRUE(control(8).isChecked());
  EXPECT_EQ(control(9).text(), QStringLiteral("секрет"));
  EXPECT_EQ(qobject_cast<QLineEdit*>(control(9).widget())->echoMode(), QLineEdit::Password);
  EXPECT_EQ(control(10).text(), QStringLiteral("Начало"));
  EXPECT_EQ(control(11).text(), QStringLiteral("Проверить"));
  // The markup inside the button is dropped and only its text remains.
  EXPECT_EQ(control(12).text(), QStringLiteral("Сдать работу"));
  EXPECT_EQ(control(13).text(), QStringLiteral("Африка"));
  // Several chosen options are joined with commas and no spaces.
  EXPECT_EQ(control(14).text(), QStringLiteral("Азия,Европа"));
}

TEST_F(HtmlForms, TheOptionsOfASelectAreItsItems) {
  auto* combo = qobject_cast<QComboBox*>(control(4).widget());
  ASSERT_NE(combo, nullptr);
  ASSERT_EQ(combo->count(), 3);
  EXPECT_EQ(combo->itemText(0), QStringLiteral("Дон"));
  // The page has spaces around this caption, and they are trimmed.
  EXPECT_EQ(combo->itemText(2), QStringLiteral("Обь"));
  // The option's value attribute travels as item data, apart from the caption the pupil sees.
  EXPECT_EQ(combo->itemData(0).toString(), QStringLiteral("v1"));
  EXPECT_EQ(combo->currentIndex(), 1);
}

TEST_F(HtmlForms, RadioButtonsOfOneNameAreExclusiveAndOnlyThose) {
  // Controls 0 and 1 share the name q1, 2 and 3 the name q2. Setting one from the program and
  // clicking one must both clear its partner and leave the other pair alone.
  mutableControl(0).setChecked(true);
  EXPECT_TRUE(control(0).isChecked());
  EXPECT_FALSE(control(1).isChecked());
  mutableControl(3).setChecked(true);
  EXPECT_TRUE(control(0).isChecked()) << "another name, another group";
  EXPECT_TRUE(control(3).isChecked());
  QTest::mouseClick(control(2).widget(), Qt::LeftButton);
  EXPECT_TRUE(control(2).isChecked());
  EXPECT_FALSE(control(3).isChecked());
  EXPECT_TRUE(control(0).isChecked());
}

// Qt refuses to uncheck the checked button of an exclusive group through setChecked(false), so the
// grouping by name has to allow a state with none checked. Afterwards a button can be checked
// again as usual.
TEST_F(HtmlForms, ACheckedRadioButtonCanBeClearedByTheProgram) {
  mutableControl(1).setChecked(false);
  EXPECT_FALSE(control(0).isChecked());
  EXPECT_FALSE(control(1).isChecked());
  mutableControl(0).setChecked(true);
  EXPECT_TRUE(control(0).isChecked());
}

// Radio buttons under one parent exclude each other by default in Qt, and all of these share the
// viewer as parent. Without a name they must not form a group, so both stay checked.
TEST_F(HtmlForms, RadioButtonsWithoutANameStandAlone) {
  v.viewer->loadText(QStringLiteral("<input type=radio checked><input type=radio checked>"));
  EXPECT_TRUE(control(0).isChecked());
  EXPECT_TRUE(control(1).isChecked());
}

TEST_F(HtmlForms, TextCanBeSetOnEveryKind) {
  mutableControl(5).setText(QStringLiteral("Москва"));
  EXPECT_EQ(control(5).text(), QStringLiteral("Москва"));
  EXPECT_EQ(qobject_cast<QLineEdit*>(control(5).widget())->text(), QStringLiteral("Москва"));
  // A hidden input has no widget, so its text has to be held by the control itself.
  mutableControl(6).setText(QStringLiteral("новое"));
  EXPECT_EQ(control(6).text(), QStringLiteral("новое"));
  // The line break must come back as the same single character after passing through the text
  // area's document.
  mutableControl(10).setText(QStringLiteral("две\nстроки"));
  EXPECT_EQ(control(10).text(), QStringLiteral("две\nстроки"));
}

// Options are matched without regard to case, and the text read back is the option's own spelling:
// "обь" gives "Обь". Text that matches no option clears the choice instead of keeping the old one.
TEST_F(HtmlForms, SettingTheTextOfASelectChoosesTheMatchingOptionOrNone) {
  HtmlFormControl& select = mutableControl(4);
  select.setText(QStringLiteral("обь"));
  EXPECT_EQ(select.text(), QStringLiteral("Обь"));
  select.setText(QStringLiteral("Енисей"));
  EXPECT_EQ(select.text(), QString());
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
  // Measured in the text field's font; the height check of the text area below uses the same line
  // spacing.
  const QFontMetrics fm(control(5).widget()->font());
  // The 30 pixels leave room for the frame and margins around ten average characters.
  EXPECT_LT(field.width(), fm.averageCharWidth() * 10 + 30) << "size=10 characters";
  EXPECT_GT(control(10).widget()->height(), fm.lineSpacing() * 3);
}

TEST_F(HtmlForms, WidgetsMoveWithScrolling) {
  const QString paragraph =
      QStringLiteral("<p>") + QStringLiteral("слово ").repeated(12) + QStringLiteral("</p>");
  // Ten paragraphs stand above the field, and forty below it make the page long enough to scroll.
  v.viewer->loadText(paragraph.repeated(10) + QStringLiteral("<input id=x>") + paragraph.repeated(40));
  QWidget* field = control(0).widget();
  ASSERT_NE(field, nullptr);
  const int top = field->y();
  v.viewer->setVerticalPosition(200);
  // The pointer taken before scrolling is used again, so the field has to stay near enough to the
  // view to keep its widget.
  EXPECT_EQ(field->y(), top - 200);
  v.viewer->resize(250, 500);  // narrower: the lines wrap and the field moves down the page
  const litehtml::position box = control(0).element().get_placement();
  // The first position was read before any scrolling, when viewer and page coordinates were the
  // same, so it can be compared with a page box.
  EXPECT_GT(box.y, top);
  // The widget is fetched anew, as the layout change may have replaced it.
  ASSERT_NE(control(0).widget(), nullptr);
  EXPECT_EQ(control(0).widget()->geometry(),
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
  // Scans every row but stops short of the field's left edge, so that its frame is not taken for
  // text. The page has a single line, so the ink found is the word before the field.
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < field.left() - 2; ++x)
      if (html_testing::pixel(shot, x, y).lightness() < 100) ink |= QRect(x, y, 1, 1);
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_GE(ink.top(), field.top());
  EXPECT_LE(ink.bottom(), field.bottom());
}

// Controls keep the font browsers give them whatever the text around them is set in,
// unless the page's style gives them one.
TEST_F(HtmlForms, ControlsTakeTheBrowsersFontUnlessThePageGivesOne) {
  struct Case {
    const char* page;
    int pixelSize;
    const char* family;
  };
  // The page sets 30px 'Times New Roman' around every control, so a control that inherited it
  // would show up as size 30. Only the last case styles the control itself, and there the expected
  // family is the substitute font for the name the page asks for.
  const Case cases[] = {
      {"<input id=x>", 13, "Liberation Sans"},
      {"<select id=x><option>один</option></select>", 13, "Liberation Sans"},
      {"<button id=x>Сдать</button>", 13, "Liberation Sans"},
      {"<textarea id=x>текст</textarea>", 13, "DejaVu Sans Mono"},
      {"<input id=x style=\"font:20px 'Times New Roman'\">", 20, "Liberation Serif"},
  };
  for (const Case& c : cases) {
    v.viewer->loadText(QStringLiteral("<body style=\"font:30px 'Times New Roman'\"><p>Ответ: %1</p></body>")
                           .arg(QString::fromUtf8(c.page)));
    ASSERT_NE(control(0).widget(), nullptr) << c.page;
    const QFont font = control(0).widget()->font();
    EXPECT_EQ(font.pixelSize(), c.pixelSize) << c.page;
    EXPECT_EQ(font.family(), QString::fromUtf8(c.family)) << c.page;
  }
}

TEST_F(HtmlForms, ANewPageReplacesTheControls) {
  // A QPointer becomes null when its widget is deleted, so it can be tested after the page has
  // been replaced.
  QPointer<QWidget> old = control(0).widget();
  v.viewer->loadText(QStringLiteral("<input id=only>"));
  ASSERT_EQ(v.viewer->formControls().size(), 1u);
  EXPECT_EQ(control(0).attribute(QStringLiteral("id")), QStringLiteral("only"));
  // The old widget may wait for deferred deletion, but it must not be seen over the new page
  // meanwhile.
  EXPECT_TRUE(old.isNull() || !old->isVisible());
  // No event loop runs in the test, so pending deleteLater() calls are carried out by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(old.isNull());
}

// An element that is not displayed or not visible gets no widget, yet it stays in the list with
// its text or checked state, so the indexes of later controls do not shift.
TEST_F(HtmlForms, HiddenAndUndisplayedElementsShowNoWidget) {
  v.viewer->loadText(
      QStringLiteral("<div style=\"display:none\"><input id=a value=1></div><input id=b>"
                     "<span style=\"visibility:hidden\"><input type=checkbox id=c checked></span>"));
  ASSERT_EQ(v.viewer->formControls().size(), 3u);
  EXPECT_EQ(control(0).widget(), nullptr);
  EXPECT_EQ(control(0).text(), QStringLiteral("1")) << "listed all the same";
  EXPECT_TRUE(control(1).widget()->isVisible());
  EXPECT_EQ(control(2).widget(), nullptr);
  EXPECT_TRUE(control(2).isChecked());
}

// If the page painted the options or caption as well, the text would appear twice or stick out
// from behind the widget.
TEST_F(HtmlForms, TheTextInsideAControlIsPaintedByItsWidgetOnly) {
  for (const char* control : {"<select><option>ДЛИННЫЙ ТЕКСТ ВАРИАНТА</option></select>",
                              "<select size=3><option>ДЛИННЫЙ ТЕКСТ<option>ВТОРОЙ</select>",
                              "<button>ДЛИННАЯ НАДПИСЬ</button>", "<textarea>ТЕКСТ ОТВЕТА</textarea>"}) {
    v.viewer->loadText(QStringLiteral("<body style=\"margin:0\"><div style=\"height:200px\"></div>") +
                       QString::fromUtf8(control));
    // The this-> is needed because the loop variable hides the fixture's method of the same name.
    this->control(0).widget()->hide();  // only what the page itself paints
    EXPECT_TRUE(html_testing::inkBox(v.shot()).isEmpty()) << control;
  }
}

TEST_F(HtmlForms, ASelectOfSeveralRowsIsAListBoxThatShowsThem) {
  auto* list = qobject_cast<QListWidget*>(control(13).widget());
  ASSERT_NE(list, nullptr);
  // The option tags in this list are not closed; each new one ends the one before it, which gives
  // four items.
  ASSERT_EQ(list->count(), 4);
  EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);
  ASSERT_EQ(list->selectedItems().size(), 1);
  EXPECT_EQ(list->selectedItems().front()->text(), QStringLiteral("Африка"));
  const int row = list->sizeHintForRow(0);
  // The height must hold three full rows but not a fourth, with the frame taking part of the
  // difference.
  EXPECT_GE(list->height(), 3 * row) << "size=3 rows";
  EXPECT_LT(list->height(), 4 * row);
  mutableControl(13).setText(QStringLiteral("европа"));
  EXPECT_EQ(list->selectedItems().front()->text(), QStringLiteral("Европа"));
  // An answer that is not in the list clears the selection, as it does for the drop-down.
  mutableControl(13).setText(QStringLiteral("Антарктида"));
  EXPECT_TRUE(list->selectedItems().isEmpty());
  EXPECT_EQ(control(13).text(), QString());
}

TEST_F(HtmlForms, AMultipleSelectChoosesSeveralOptions) {
  auto* list = qobject_cast<QListWidget*>(control(14).widget());
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->selectionMode(), QAbstractItemView::ExtendedSelection);
  // This list has no size attribute and only three options, so the check asks for no more than
  // room for those three.
  EXPECT_GE(list->height(), 3 * list->sizeHintForRow(0)) << "four rows unless the page says otherwise";
  // The pupil adds an option with Ctrl and a click.
  const QRect second = list->visualItemRect(list->item(1));
  // visualItemRect() is in the coordinates of the viewport, so the click has to go to the viewport
  // and not to the list.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, second.center());
  EXPECT_EQ(control(14).text(), QStringLiteral("Азия,Африка,Европа"));
  // The text is split at commas, with spaces and case ignored. "европа" and "Азия" match, "Луна"
  // matches nothing and is dropped, and the option not named is deselected.
  mutableControl(14).setText(QStringLiteral("европа, Азия, Луна"));
  // The indexes come in the order of the options, not in the order of the text, which names Европа
  // first.
  EXPECT_EQ(control(14).chosen(), (std::vector<int>{0, 2}));
  EXPECT_FALSE(list->item(1)->isSelected());
  EXPECT_TRUE(list->item(2)->isSelected());
}

TEST_F(HtmlForms, AButtonElementIsAPushButtonWithItsContentAsCaption) {
  v.viewer->loadText(QStringLiteral("<button type=button id=b>Ещё <i>раз</i></button> <input type=reset>"));
  auto* button = qobject_cast<QPushButton*>(control(0).widget());
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(control(0).tagName(), QStringLiteral("button"));
  EXPECT_EQ(control(0).type(), QStringLiteral("button"));
  EXPECT_EQ(button->text(), QStringLiteral("Ещё раз"));
  // A button without a size from the page must get exactly the size its widget asks for, or the
  // caption would be cut or the layout around it would be off.
  EXPECT_EQ(button->size(), button->sizeHint());
  EXPECT_EQ(control(1).text(), QStringLiteral("Сбросить")) << "a reset button without a value";
}

TEST_F(HtmlForms, DisabledControlsAreDisabledWidgets) {
  v.viewer->loadText(QStringLiteral(
      "<input disabled><input type=radio disabled><input type=checkbox disabled><select disabled>"
      "<option>а</select><select size=2 disabled><option>а</select><textarea disabled></textarea>"
      "<button disabled>б</button><input type=submit disabled><input id=on>"));
  const auto& controls = v.viewer->formControls();
  ASSERT_EQ(controls.size(), 9u);
  // Covers the first eight and leaves out the last, which is enabled. Adding to i instead of
  // subtracting from the unsigned size avoids wrapping round at zero.
  for (size_t i = 0; i + 1 < controls.size(); ++i) {
    ASSERT_NE(controls[i]->widget(), nullptr) << i;
    EXPECT_FALSE(controls[i]->widget()->isEnabled()) << i;
  }
  EXPECT_TRUE(controls.back()->widget()->isEnabled());
  // The program still sets them: the check fills in right answers.
  controls[0]->setText(QStringLiteral("ответ"));
  // Disabling blocks the pupil's input only; setText() from the program still reaches the widget.
  EXPECT_EQ(qobject_cast<QLineEdit*>(controls[0]->widget())->text(), QStringLiteral("ответ"));
}

// One run of typing into a single field: the backspaces are pressed at the end of the given value,
// then the text is typed, and the result is compared.
struct TypingCase {
  const char* what;
  const char* field;
  int backspaces;
  const char* typed;
  const char* expected;
};

TEST_F(HtmlForms, MaxlengthLimitsTypingButNotTheValueThePageGives) {
  // With a limit of 3, six backspaces cut "длинный" to "д", which leaves room for "аб" while "в"
  // is refused, giving "даб". A plain QLineEdit::setMaxLength(3) would have cut the longer values
  // on loading, so the limit may apply only to typing.
  const TypingCase cases[] = {
      {"typing stops at the limit", "<input maxlength=5 value=\"аб\">", 0, "вгдеж", "абвгд"},
      {"a longer value stays", "<input maxlength=3 value=\"длинный ответ\">", 0, "", "длинный ответ"},
      {"nothing is added to a longer value", "<input maxlength=3 value=\"длинный\">", 0, "xyz", "длинный"},
      {"shortened, it takes typing up to the limit", "<input maxlength=3 value=\"длинный\">", 6, "абв",
       "даб"},
      {"no limit", "<input value=\"аб\">", 0, "вгдеж", "абвгдеж"},
  };
  for (const TypingCase& c : cases) {
    v.viewer->loadText(QString::fromUtf8(c.field));
    auto* edit = qobject_cast<QLineEdit*>(control(0).widget());
    ASSERT_NE(edit, nullptr) << c.what;
    edit->setFocus();
    // Typing must start at the end of the value, since both the backspaces and the expected
    // results assume it.
    edit->end(false);
    for (int i = 0; i < c.backspaces; ++i) QTest::keyClick(edit, Qt::Key_Backspace);
    html_testing::typeText(edit, QString::fromUtf8(c.typed));
    EXPECT_EQ(control(0).text(), QString::fromUtf8(c.expected)) << c.what;
    // The control and its widget are read separately, so neither may drift from the other while
    // the pupil types.
    EXPECT_EQ(edit->text(), QString::fromUtf8(c.expected)) << c.what;
  }
  v.viewer->loadText(QStringLiteral("<input maxlength=2>"));
  mutableControl(0).setText(QStringLiteral("программа"));
  EXPECT_EQ(control(0).text(), QStringLiteral("программа")) << "the program is not limited";
}

// A page where the text of each label stands beside its control.
const QString kLabels = QStringLiteral(
    "<body style=\"margin:0;font-size:20px\">"
    "<p><label><input type=radio name=q id=r1> Москва</label></p>"
    "<p><input type=radio name=q id=r2> <label for=r2>Киев</label></p>"
    "<p><label for=c1>Согласен</label> <input type=checkbox id=c1></p>"
    "<p><label>Ответ: <input id=t1></label></p>"
    "<p><label for=r3>Минск</label> <input type=radio name=q id=r3 disabled></p>"
    "</body>");

TEST_F(HtmlForms, ClickingTheTextOfALabelActsOnItsControl) {
  v.viewer->loadText(kLabels);
  // Clicks at the height of the control's centre, dx pixels to the right of its right edge, or to
  // the left of its left edge when dx is negative. The click goes to the viewer, because the page
  // and not a widget paints the label's text.
  auto click = [&](int index, int dx) {
    const QRect box = control(index).widget()->geometry();
    const int x = dx > 0 ? box.right() + dx : box.left() + dx;
    QTest::mouseClick(v.viewer.get(), Qt::LeftButton, Qt::NoModifier, QPoint(x, box.center().y()));
  };
  click(0, 30);  // "Москва", inside the label with the radio button
  EXPECT_TRUE(control(0).isChecked());
  click(1, 30);  // "Киев", a label for the radio button
  EXPECT_TRUE(control(1).isChecked());
  EXPECT_FALSE(control(0).isChecked()) << "one radio button of a name";
  click(2, -40);  // "Согласен" toggles the check box, on and off
  EXPECT_TRUE(control(2).isChecked());
  click(2, -40);
  EXPECT_FALSE(control(2).isChecked());
  click(3, -30);  // "Ответ:" puts the keyboard into the field
  EXPECT_TRUE(control(3).widget()->hasFocus());
  // This button shares its name with the one chosen before, so acting on it would also clear
  // control 1; hence both are checked.
  click(4, -40);  // a disabled control stays as it is
  EXPECT_FALSE(control(4).isChecked());
  EXPECT_TRUE(control(1).isChecked());
}

TEST_F(HtmlForms, SelectingTheTextOfALabelLeavesItsControlAlone) {
  v.viewer->loadText(kLabels);
  const QRect radio = control(1).widget()->geometry();
  // Starts 8 pixels to the right of the button, on its label "Киев", where a plain click would
  // check it.
  const QPoint from(radio.right() + 8, radio.center().y());
  QTest::mousePress(v.viewer.get(), Qt::LeftButton, Qt::NoModifier, from);
  // The event is built by hand so that it reports the left button as held, which makes the move a
  // drag and not a hover.
  QMouseEvent move(QEvent::MouseMove, from + QPoint(60, 0), v.viewer->mapToGlobal(from + QPoint(60, 0)),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(v.viewer.get(), &move);
  QTest::mouseRelease(v.viewer.get(), Qt::LeftButton, Qt::NoModifier, from + QPoint(60, 0));
  EXPECT_TRUE(v.viewer->hasSelection());
  // The button was clear at the start, so this shows that releasing the mouse after a selection
  // does not count as a click on the label.
  EXPECT_FALSE(control(1).isChecked());
}

TEST_F(HtmlForms, TheWheelOverADropDownIsLeftToThePageAndKeepsTheAnswer) {
  v.viewer->loadText(QStringLiteral("<select><option>а<option>б<option>в</select>"));
  QWidget* combo = control(0).widget();
  const QPoint at = combo->rect().center();
  // One notch down, which a plain QComboBox would take as a step to the next option, changing the
  // answer while the pupil only means to scroll.
  QWheelEvent wheel(at, combo->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(combo, &wheel);
  // With no option marked selected the drop-down starts on the first, and it must still stand
  // there.
  EXPECT_EQ(control(0).text(), QStringLiteral("а"));
  EXPECT_FALSE(wheel.isAccepted()) << "so that Qt hands it on to the viewer, which scrolls";
}

}  // namespace
