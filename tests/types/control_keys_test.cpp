// The key tables of the simple control types, applied through a real description.
#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

#include "DescribedForm.h"
#include "controls/QtPrinters.h"
#include "controls/ThemeObject.h"
#include "controls/skButton.h"
#include "controls/skCheckBox.h"
#include "controls/skComboBox.h"
#include "controls/skEditBox.h"
#include "controls/skHTML.h"
#include "controls/skLabel.h"
#include "controls/skListBox.h"
#include "controls/skPanel.h"
#include "controls/skParPanel.h"
#include "controls/skPic.h"
#include "controls/skPopMenu.h"
#include "controls/skProgressBar.h"
#include "controls/skRadioButton.h"
#include "controls/skScrollBox.h"
#include "controls/skSpButton.h"
#include "controls/skSpinEdit.h"
#include "controls/skSplitter.h"
#include "controls/skTrackBar.h"

using testing_support::DescribedForm;

namespace {

// Reads back the properties that the keys of a description give to the controls. A description is
// built first, and then controls are fetched by name and compared with what their keys should
// yield, including defaults for missing or unreadable values. Most tests here do nothing after the
// build, so they show its direct result. The later fixtures leave the build to the test itself,
// and go on to load a page or to draw the themed form.
class KeysTest : public DescribedForm {
protected:
  void SetUp() override { build("keys.txt"); }
};

TEST_F(KeysTest, EveryTypeBuildsWithoutAComplaint) {
  // Compared with an empty list and not by its size, so that a failure prints the messages
  // themselves.
  EXPECT_EQ(dialogs->allMessages(), QStringList());
  // Counts the objects that keys.txt builds, so adding a control there means changing this number.
  EXPECT_EQ(engine->List(TSkKind::AllObjects).size(), 25);
}

TEST_F(KeysTest, Button) {
  auto& ok = get<TSkButton>("ok");
  EXPECT_EQ(ok.geometry(), QRect(10, 10, 90, 30));
  EXPECT_EQ(ok.text(), "Далее");
  EXPECT_EQ(ok.toolTip(), "Следующий урок");
  // The action is stored as plain command text and not performed by the build: the label title
  // still shows its own caption in LabelInsideTheParentPanel.
  EXPECT_EQ(ok.Action, "label*title*Нажато");
  EXPECT_EQ(ok.TextAlignment(), Qt::AlignLeft);
  EXPECT_TRUE(ok.WordWrap());
  EXPECT_TRUE(ok.Transparent());  // "maybe" reads as the default, true
  EXPECT_EQ(ok.font().family(), "Arial");
  EXPECT_EQ(ok.font().pointSize(), 12);
  EXPECT_TRUE(ok.font().bold());
  EXPECT_EQ(ok.palette().color(ok.foregroundRole()), QColor(255, 0, 0));
  EXPECT_EQ(ThemeObject(ok), "nav");
  EXPECT_EQ(ok.focusPolicy(), Qt::StrongFocus);
}

TEST_F(KeysTest, ButtonCaptionEqualToItsNameOrMissingIsEmpty) {
  // A caption equal to the control's name counts as no caption, and so does a missing one. Check
  // boxes follow another rule, see CheckBoxesAndRadioButtons.
  EXPECT_EQ(get<TSkButton>("named").text(), "");
  EXPECT_EQ(get<TSkButton>("bare").text(), "");
  // A button whose theme object is not given falls back to "default". A parent panel does not, see
  // ParentPanel.
  EXPECT_EQ(ThemeObject(get<TSkButton>("bare")), "default");
}

TEST_F(KeysTest, SpeedButton) {
  auto& sb1 = get<TSkSpeedButton>("sb1");
  EXPECT_EQ(sb1.text(), "");  // caption equal to the name
  EXPECT_FALSE(sb1.icon().isNull());
  EXPECT_EQ(sb1.iconSize(), QSize(16, 16));
  EXPECT_EQ(sb1.GroupIndex(), 3);
  EXPECT_TRUE(sb1.Down());
  EXPECT_TRUE(sb1.Latched);
  EXPECT_EQ(sb1.HintDown, "Скрыть");
  EXPECT_EQ(sb1.HintUp, "Показать");
  // The menu is linked by its name in the description, and the button must hold that very object.
  EXPECT_EQ(sb1.menu(), &get<TSkPopMenu>("menu_html"));
  EXPECT_EQ(sb1.popupMode(), QToolButton::MenuButtonPopup);
  EXPECT_EQ(sb1.Action, "quiz*1");
  EXPECT_EQ(ThemeObject(sb1), "tool");
  auto& sb2 = get<TSkSpeedButton>("sb2");
  EXPECT_FALSE(sb2.Down());  // "maybe" reads as the default, false
  EXPECT_FALSE(sb2.Latched);
  EXPECT_EQ(ThemeObject(sb2), "default");
}

TEST_F(KeysTest, PanelWithPercentWidthStartsHiddenByVisibleEx) {
  auto& panel = get<TSkPanel>("left_box");
  EXPECT_EQ(panel.PercentWidth, 50);
  // The integer division comes first, and the order matters: a page 750 wide gives 750 / 100 = 7
  // and 7 * 50 = 350, where multiplying first would give 375.
  EXPECT_EQ(panel.width(), engine->Page()->width() / 100 * 50);
  EXPECT_EQ(panel.height(), 100);
  EXPECT_TRUE(panel.isHidden());
  // The position is set even though the panel is hidden, so it is ready when the panel is shown.
  EXPECT_EQ(panel.pos(), QPoint(5, 60));
  EXPECT_EQ(panel.minimumWidth(), 40);
  EXPECT_EQ(panel.maximumWidth(), 400);
  EXPECT_EQ(panel.Action, "probe*left");
  EXPECT_EQ(ThemeObject(panel), "box");
}

TEST_F(KeysTest, PanelWithoutAnyAnchorIsCentredBothWays) {
  auto& panel = get<TSkPanel>("centre");
  EXPECT_TRUE(panel.CenterH);
  EXPECT_TRUE(panel.CenterV);
  const QWidget* page = engine->Page();
  // The panel measures 120 by 80, and half of the space left over goes before it. On a page 750
  // wide that gives x = (750 - 120) / 2 = 315.
  EXPECT_EQ(panel.pos(), QPoint((page->width() - 120) / 2, (page->height() - 80) / 2));
  EXPECT_EQ(ThemeObject(panel), "default");
}

TEST_F(KeysTest, ParentPanel) {
  auto& pp = get<TParentPanel>("pp");
  EXPECT_EQ(pp.PercentWidth, 25);
  EXPECT_EQ(pp.PercentHeight, 10);
  EXPECT_EQ(pp.width(), engine->Page()->width() / 100 * 25);
  EXPECT_EQ(pp.palette().color(QPalette::Window), QColor(0x33, 0x66, 0x99));
  // Without this flag Qt would not paint the Window colour of a child widget's palette, and the
  // colour checked above would stay unseen.
  EXPECT_TRUE(pp.autoFillBackground());
  EXPECT_EQ(pp.minimumHeight(), 20);
  EXPECT_EQ(pp.Action, "probe*pp");
  // Empty, and not "default" as for the panel called centre.
  EXPECT_EQ(ThemeObject(pp), "");
}

TEST_F(KeysTest, LabelInsideTheParentPanel) {
  auto& title = get<TSkLabel>("title");
  // The label is a child of the panel and not of the page, so its position counts from the panel's
  // corner.
  EXPECT_EQ(title.parentWidget(), &get<TParentPanel>("pp"));
  EXPECT_EQ(title.FullCaption, "Заголовок урока");
  EXPECT_TRUE(title.CutLength);
  // The style letters of the font key, which comes after url, replace the underline.
  EXPECT_FALSE(title.font().underline());
  EXPECT_TRUE(title.font().italic());
  EXPECT_EQ(title.palette().color(QPalette::WindowText), QColor(Qt::blue));
  EXPECT_EQ(title.font().pointSize(), 10);
  EXPECT_EQ(title.cursor().shape(), Qt::PointingHandCursor);
  // alignment() also carries the vertical flags, so the mask cuts them off before comparing.
  EXPECT_EQ(title.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
  EXPECT_FALSE(title.wordWrap());
  EXPECT_EQ(title.toolTip(), "Название");
  EXPECT_EQ(title.Action, "probe*title");
  EXPECT_EQ(ThemeObject(title), "head");
}

TEST_F(KeysTest, TrackBarListBoxAndProgressBar) {
  auto& track = get<TSkTrackBar>("track");
  EXPECT_EQ(track.value(), 0);
  EXPECT_EQ(track.toolTip(), "Позиция");
  EXPECT_EQ(track.Action, "probe*track");
  EXPECT_EQ(ThemeObject(track), "slider");
  auto& list = get<TSkListBox>("lessons");
  // An assertion, because item(0) below would be null in an empty list and the test would crash on
  // it.
  ASSERT_EQ(list.count(), 3);
  EXPECT_EQ(list.item(0)->text(), "Урок 1. Дроби");
  // Rows count from zero, so this is the third item. Its data is kept apart from the text shown.
  EXPECT_EQ(list.DataOf(2), "lesson2.htm");
  EXPECT_EQ(list.selectionMode(), QAbstractItemView::ExtendedSelection);
  EXPECT_EQ(ThemeObject(list), "list");
  auto& progress = get<TSkProgressBar>("progress");
  EXPECT_EQ(progress.toolTip(), "Готово");
  EXPECT_EQ(progress.geometry(), QRect(300, 300, 150, 12));
}

TEST_F(KeysTest, EditBoxesWithAMinimumLink) {
  auto& from = get<TSkEditBox>("edit_from");
  auto& to = get<TSkEditBox>("edit_to");
  EXPECT_TRUE(from.NumbersOnly);
  EXPECT_EQ(from.text(), "");
  EXPECT_EQ(from.Action, "probe*from");
  // The link is a pointer to the other edit box itself, not its name or a copy of its value.
  EXPECT_EQ(to.MinLink, &from);
}

TEST_F(KeysTest, CheckBoxesAndRadioButtons) {
  auto& agree = get<TSkCheckBox>("agree");
  // With no caption key, a check box takes its section name, where a button would stay empty.
  EXPECT_EQ(agree.text(), "agree");  // no caption key: the section name
  EXPECT_TRUE(agree.isChecked());
  // The followers are kept as names and looked up on a click, which is why a wrong name is not
  // reported until then.
  EXPECT_EQ(agree.EnableControls, (QStringList{"edit_from", "edit_to"}));
  EXPECT_EQ(agree.Action, "mark");
  EXPECT_EQ(get<TSkCheckBox>("plain_check").text(), "plain_check");
  auto& choice = get<TSkRadioButton>("choice");
  EXPECT_EQ(choice.text(), "Вариант");
  EXPECT_TRUE(choice.isChecked());
  // A radio button can end up with no text at all.
  EXPECT_EQ(get<TSkRadioButton>("blank_choice").text(), "");
}

TEST_F(KeysTest, ComboBoxLoadsAndSelectsTheFirstItem) {
  auto& box = get<TSkComboBox>("variants");
  EXPECT_EQ(box.count(), 3);
  EXPECT_EQ(box.currentIndex(), 0);
  // The data of the chosen item, not the text the user sees.
  EXPECT_EQ(box.SelectedData(), "5");
  EXPECT_TRUE(box.ReadOnly);
  // ReadOnly means that the user picks from the list and cannot type.
  EXPECT_FALSE(box.isEditable());
  EXPECT_EQ(box.maxVisibleItems(), 5);
  EXPECT_EQ(ThemeObject(box), "combo");
}

TEST_F(KeysTest, SpinEditPicScrollBoxAndSplitter) {
  auto& count = get<TSkSpinEdit>("count");
  EXPECT_EQ(count.MinValue, 2);
  EXPECT_EQ(count.MaxValue, 9);
  // The value starts at the lower bound, since 0 would lie below MinValue.
  EXPECT_EQ(count.value(), 2);
  EXPECT_EQ(count.Action, "page*insert");
  EXPECT_EQ(ThemeObject(get<TSkPic>("logo")), "logo");
  auto& scroller = get<TSkScrollBox>("scroller");
  auto& far = get<TSkButton>("far");
  // Controls placed in a scroll box become children of its content widget, which is what scrolls.
  // A child of the box itself would stay in place.
  EXPECT_EQ(far.parentWidget(), scroller.Content());
  EXPECT_EQ(scroller.Content()->height(), 270);
  EXPECT_EQ(ThemeObject(scroller), "scroll");
  auto& splitter = get<TSkSplitter>("splitter");
  EXPECT_EQ(splitter.Action, "probe*split");
  EXPECT_EQ(ThemeObject(splitter), "bar");
}

}  // namespace

namespace {

// Has no SetUp, so a test calls build itself before it fetches a control.
class TitleLabelTest : public DescribedForm {};

TEST_F(TitleLabelTest, LabelNamingAViewBecomesItsTitleLabel) {
  build("title.txt");
  auto& heading = get<TSkLabel>("heading");
  auto& view = get<TSkHtml>("view");
  // The label names the view in its description, but the link is stored in the view, which then
  // writes the title of a loaded page into the label.
  EXPECT_EQ(view.TitleLabel, &heading);
  view.LoadPage("titled.htm");
  EXPECT_EQ(heading.FullCaption, "Fractions");
}

TEST_F(TitleLabelTest, UnknownViewIsReportedAndLinksNothing) {
  build("title.txt");
  EXPECT_EQ(errors(), QStringList{"title.txt\r\nGetComponent. Не найден контрол: nowhere"});
  // The label with the unknown view must not disturb the link that the other label made.
  EXPECT_EQ(get<TSkHtml>("view").TitleLabel, &get<TSkLabel>("heading"));
}

}  // namespace

namespace {

class ShowcaseTest : public DescribedForm {};

TEST_F(ShowcaseTest, EveryTypeOnOnePageWithTheDemoThemeBuildsCleanly) {
  build("showcase.txt");
  EXPECT_EQ(dialogs->allMessages(), QStringList());
  EXPECT_TRUE(form->styleSheet().contains("QFrame[themeObject=\"header\"]"));
  QStringList types;
  for (const QPointer<QObject>& o : engine->List(TSkKind::AllObjects))
    types << engine->Ini->ReadString(o->objectName(), "type");
  // Several controls may share a type. Removing the repeats leaves the number of different types
  // on the page, which must be 16.
  types.removeDuplicates();
  EXPECT_EQ(types.size(), 16);
}

// Saved as showcase_screenshot.png beside the test program; under Xvfb it is what
// the window system shows:
//   QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x800x24" build/bin/control_keys_test
TEST_F(ShowcaseTest, TheThemeColoursTheHeaderOnScreen) {
  build("showcase.txt");
  form->move(40, 30);
  // The window must be on the screen before it is captured, or the picture would not show it. The
  // short wait after this gives the painting time to arrive.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  QTest::qWait(200);
  // Under xcb the pixels are taken from the screen, as the window system shows them. On other
  // platforms the form draws itself into the picture, without the screen.
  const bool onScreen = QGuiApplication::platformName() == QLatin1String("xcb");
  const QImage picture =
      onScreen ? form->screen()->grabWindow(0, form->x(), form->y(), form->width(), form->height()).toImage()
               : form->grab().toImage();
  picture.save(QCoreApplication::applicationDirPath() + "/showcase_screenshot.png");
  const QWidget& header = get<QWidget>("header");
  // Mapped into the form's coordinates because the picture covers the form. The point lies 20
  // pixels in from the header's right edge, at half its height.
  const QPoint inHeader = header.mapTo(form.get(), QPoint(header.width() - 20, header.height() / 2));
  // name() gives the colour as lower-case #rrggbb, so the expected text must be written the same
  // way.
  EXPECT_EQ(picture.pixelColor(inHeader).name(), "#3f6e6a");
}

}  // namespace
