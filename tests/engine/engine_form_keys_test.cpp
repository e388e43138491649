// The keys of a description's form section.
#include <gtest/gtest.h>
#include <QStackedWidget>
#include <QTest>

#include "controls/skFrame.h"
#include "controls/skSkin.h"
#include "controls/skSpButton.h"
#include "controls/uFORM.h"
#include "engine/EngineTestTypes.h"
#include "platform/Registry.h"
#include "resources/uPack.h"

using namespace engine_test;
using Icon = TSkFrame::TBorderIcon;

namespace {

// Each test builds one description file with build() and then reads the result from the form and
// the engine. The tests cover how later keys override earlier ones, what a value that does not
// read leaves behind, and the exact text of the reports.
class FormKeysTest : public EngineTest {
protected:
  FormKeysTest() : EngineTest("forms") {}
  // isHidden() is the button's own flag, so the answer holds on a form that was never shown.
  // isVisible() would be false for every button there.
  bool shown(Icon icon) const { return !form->Frame->Button(icon)->isHidden(); }
  // The form is shown first because an unshown form is not visible anyway, and the result would be
  // true whatever Esc did.
  bool escCloses() {
    form->show();
    QTest::keyClick(form.get(), Qt::Key_Escape);
    return !form->isVisible();
  }
};

TEST_F(FormKeysTest, EscClosesWithEscClose) {
  build("esc.txt");
  EXPECT_TRUE(escCloses());
}

TEST_F(FormKeysTest, EscDoesNothingWithoutEscCloseOrDialog) {
  build("no_esc.txt");
  EXPECT_FALSE(escCloses());
}

TEST_F(FormKeysTest, ADialogClosesOnEscAndHasNoMinimizeOrMaximize) {
  build("dialog.txt");
  EXPECT_FALSE(shown(TSkFrame::biMinimize));
  EXPECT_FALSE(shown(TSkFrame::biMaximize));
  EXPECT_FALSE(form->Frame->Sizeable());
  EXPECT_TRUE(escCloses());
}

TEST_F(FormKeysTest, EscCloseAfterDialogWins) {
  // The hidden maximize button shows that the dialog key was still applied, while Esc leaves the
  // form open. The later key takes back only the closing on Esc.
  build("dialog_esc.txt");
  EXPECT_FALSE(shown(TSkFrame::biMaximize));
  EXPECT_FALSE(escCloses());
}

TEST_F(FormKeysTest, HideCaptionHidesUnlessItSaysFalse) {
  // Only an explicit false keeps the caption: "yes" hides it just as "true" does.
  const struct {
    const char* file;
    bool hidden;
  } cases[] = {
      {"hide_caption_true.txt", true}, {"hide_caption_false.txt", false}, {"hide_caption_yes.txt", true}};
  for (const auto& c : cases) {
    // A fresh form for each case, so that a caption hidden by one file cannot pass for the result
    // of the next.
    form = std::make_unique<TSkForm>();
    build(c.file);
    EXPECT_EQ(form->Frame->CaptionHidden(), c.hidden) << c.file;
    EXPECT_EQ(form->Frame->CaptionBar()->isHidden(), c.hidden) << c.file;
    // The engine goes while its form still exists, since the next turn begins by replacing the
    // form.
    engine.reset();
  }
}

TEST_F(FormKeysTest, TheFormSectionSetsTheFormAndTheEngine) {
  build("form_keys.txt");
  EXPECT_EQ(form->windowTitle(), QString::fromUtf8("Тамирон"));
  EXPECT_EQ(form->size(), QSize(640, 480));
  EXPECT_TRUE(form->Moving);
  EXPECT_FALSE(form->Frame->Sizeable());
  EXPECT_FALSE(shown(TSkFrame::biMaximize));
  EXPECT_TRUE(form->HelpButton);
  EXPECT_TRUE(shown(TSkFrame::biHelp));
  EXPECT_EQ(form->HelpAction, "help*book.chm*intro");
  EXPECT_EQ(engine->HelpId, "start");
  EXPECT_EQ(engine->RegPath, "Software\\Tamiron\\Tests");
  EXPECT_TRUE(engine->ActionResize);
  EXPECT_EQ(form->Effect, "slide");
  EXPECT_EQ(form->minimumSize(), QSize(300, 200));
  EXPECT_EQ(form->MessageFont.Font.family(), "Liberation Sans");
  EXPECT_EQ(form->MessageFont.Font.pointSize(), 12);
  EXPECT_TRUE(form->MessageFont.Font.bold());
  EXPECT_EQ(form->MessageFont.Color, QColor(255, 0, 0));
  // The button lists are kept as text, with the closing semicolon, and are not split when the
  // section is read.
  EXPECT_EQ(form->MaximizedButtons, "max1;max2;");
  EXPECT_EQ(form->NormalButtons, "norm1;");
  EXPECT_EQ(form->PageColor, QColor(255, 128, 0));
  // An empty list means that no key of the section was refused, so none of the values above is a
  // default left behind by a bad one.
  EXPECT_TRUE(errors().isEmpty());
}

TEST_F(FormKeysTest, PageColourZeroMeansNoPageColour) {
  build("black_page.txt");
  // As a colour, zero would be black. Here it leaves PageColor invalid, which is Qt's state for no
  // colour, and it is not reported as a bad value.
  EXPECT_FALSE(form->PageColor.isValid());
  EXPECT_TRUE(errors().isEmpty());
}

TEST_F(FormKeysTest, TheSkinThemesTheFormAndNamesTheFramesThemeObject) {
  QTemporaryDir home;
  // The user home must point at the temporary folder before the build, which applies the skin.
  platform::setUserHome(home.path());
  build("skinned.txt");
  EXPECT_EQ(engine->Theme->ThemeFile(), ResolveAppPath("themes\\blue.qss"));
  // The default look comes first in the sheet and the theme after it: between rules of equal
  // weight Qt takes the later one, so the theme wins.
  EXPECT_TRUE(form->styleSheet().startsWith(DefaultFrameLook()));
  EXPECT_TRUE(form->styleSheet().contains("caption_blue"));
  EXPECT_EQ(form->Frame->property("themeObject").toString(), "caption_blue");
  // The setting would outlive this test while its folder is deleted with `home`. The checks above
  // are all EXPECTs, which do not leave the test, so a failed one still gets here.
  platform::setUserHome(QString());
}

// Three buttons stand for the two lists of a window: states() writes one digit each for big, huge
// and small, 1 when shown. "110" therefore means that big and huge are shown and small is hidden.
class StateButtonsTest : public EngineTest {
protected:
  // The lookup result is used without a null check, so the name has to exist in the description
  // that was built.
  bool visible(const char* name) { return !engine->Get<QToolButton>(name)->isHidden(); }
  QString states() {
    return QString("%1%2%3").arg(visible("big")).arg(visible("huge")).arg(visible("small"));
  }
};

TEST_F(StateButtonsTest, MaximizingShowsOneListAndHidesTheOther) {
  build("state_buttons.txt");
  form->show();
  engine->Activate();
  EXPECT_EQ(states(), "001");
  form->Frame->Maximize();
  EXPECT_EQ(states(), "110");
  // Maximize() works as a toggle: the second call restores the window, and the buttons return to
  // the "001" of the normal state.
  form->Frame->Maximize();
  EXPECT_EQ(states(), "001");
}

TEST_F(StateButtonsTest, WithOneListOnlyActivateAppliesIt) {
  build("state_buttons_one.txt");
  form->show();
  form->Frame->Maximize();
  // With a single list, neither maximizing nor restoring touches the buttons. All three stay shown
  // until Activate() below applies the list to the window in its normal state.
  EXPECT_EQ(states(), "111");
  form->Frame->Maximize();
  EXPECT_EQ(states(), "111");
  engine->Activate();
  EXPECT_EQ(states(), "001");
}

TEST_F(EngineTest, ActivateReportsTheOuterSizeAndResizingTheClientSize) {
  std::vector<QString> handed;
  build("resize.txt");
  // The handler is set after the build and before Activate(), so the one command counted below is
  // the one that Activate() sends.
  engine->OnHostAction = [&handed](RHelpAction& a) { handed.push_back(a.Command); };
  engine->Activate();
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed[0], "resize_form*500*400");
  form->show();
  form->resize(600, 450);
  ASSERT_FALSE(handed.empty());
  // Showing and resizing may each send a command, so only the last is compared. The numbers come
  // from the client area and not from the 600 by 450 given to the form, which is the outer size.
  EXPECT_EQ(handed.back(),
            QString("resize_form*%1*%2").arg(form->ClientArea()->width()).arg(form->ClientArea()->height()));
}

// The registry is redirected to a temporary folder, so the positions written here stay out of the
// user's own store. The form is a TfrmFORM, and its position is kept under the value pos_frmFORM.
class SavedPositionTest : public EngineTest {
protected:
  QTemporaryDir store;
  SavedPositionTest() : EngineTest("forms") {
    platform::RegistryKey::setStoreFolder(store.path());
    form = std::make_unique<TfrmFORM>(nullptr);
  }
  ~SavedPositionTest() override { platform::RegistryKey::setStoreFolder(QString()); }
};

TEST_F(SavedPositionTest, ThePositionIsWrittenAtDestructionAndReadAtTheBuild) {
  build("save_pos.txt");
  form->setGeometry(40, 30, 500, 350);
  // Ending the engine is what writes the position, so the form must still be there with its bounds
  // when this runs.
  engine.reset();
  const platform::RegistryKey key("Software\\Tamiron\\Tests", false);
  // The fields are top, left, width, height and the maximized flag. setGeometry(40, 30, 500, 350)
  // has x first, so the text starts with 30 and then 40.
  EXPECT_EQ(key.readString("pos_frmFORM"), "30;40;500;350;0");

  // A new form has none of the old bounds, so the geometry below can only come from the stored
  // text.
  form = std::make_unique<TfrmFORM>(nullptr);
  build("save_pos.txt");
  EXPECT_EQ(form->geometry(), QRect(40, 30, 500, 350));
}

TEST_F(SavedPositionTest, AMaximizedWindowComesBackMaximizedOverTheBoundsItIsRestoredTo) {
  build("save_pos.txt");
  form->setGeometry(40, 30, 500, 350);
  form->show();
  form->Frame->Maximize();
  ASSERT_TRUE(form->Frame->IsMaximized());
  engine.reset();
  // The flag is 1, but the bounds are those from before maximizing. Storing the maximized size
  // would leave nothing to restore to.
  EXPECT_EQ(platform::RegistryKey("Software\\Tamiron\\Tests", false).readString("pos_frmFORM"),
            "30;40;500;350;1");

  form = std::make_unique<TfrmFORM>(nullptr);
  build("save_pos.txt");
  // Taken when it is shown (the offscreen platform does not draw it so).
  EXPECT_TRUE(form->Frame->IsMaximized());
  form->show();
  // The second toggle, on the new form, must lead back to the stored 40, 30, 500, 350.
  form->Frame->Maximize();
  EXPECT_FALSE(form->Frame->IsMaximized());
  EXPECT_EQ(form->geometry(), QRect(40, 30, 500, 350));
}

TEST_F(SavedPositionTest, BoundsThatNoScreenShowsOrThatDoNotReadAreNotTaken) {
  // In turn: a top far above any screen, a width of zero, a width that is no number, and a text
  // with three fields instead of five.
  for (const char* stored : {"30;-9000;500;350;0", "30;40;0;350;0", "30;40;wide;350;0", "30;40;500"}) {
    platform::RegistryKey("Software\\Tamiron\\Tests", true).writeString("pos_frmFORM", stored);
    form = std::make_unique<TfrmFORM>(nullptr);
    // These bounds differ from all the stored ones, so finding them unchanged after the build
    // shows that nothing was taken, not even the fields that do read.
    form->setGeometry(10, 20, 300, 200);
    build("save_pos.txt");
    EXPECT_EQ(form->geometry(), QRect(10, 20, 300, 200)) << stored;
    engine->Discard();
    engine.reset();
  }
}

// A textbook keeps its values under a key of its own, never where the system acts on
// them (programs started at logon, file types, policies).
TEST_F(SavedPositionTest, TheRegistryKeyIsATextbooksOwn) {
  const struct {
    const char* key;
    bool taken;
  } cases[] = {
      {"Software\\Tamiron\\Tests", true},
      {"\\Software\\Vor\\Brunsalvoxia", true},
      {"Software\\Microsoft\\Windows\\CurrentVersion\\Run", false},
      {"software/classes/exefile/shell/open/command", false},
      {"Software\\Policies\\Tamiron", false},
      {"Environment", false},
      {"Software", false},
  };
  for (const auto& c : cases) {
    // The recorded dialogs add up over the turns, and the comparison below expects only the report
    // of the current key.
    dialogs->shown.clear();
    buildText(QStringLiteral("[main]\ntype=form\nreg_dat=%1\n").arg(c.key));
    // An accepted key is kept exactly as written, even with a leading backslash. A refused one
    // leaves RegPath empty.
    EXPECT_EQ(engine->RegPath, c.taken ? QString(c.key) : QString()) << c.key;
    const QStringList expected =
        c.taken ? QStringList()
                : QStringList{
                      QString::fromUtf8("struct_gen.txt\r\nSetProperty. Объект main: ключ reg_dat не ключ "
                                        "учебника (Software\\Издатель\\Учебник): ") +
                      c.key};
    EXPECT_EQ(errors(), expected) << c.key;
    engine->Discard();
  }
}

TEST_F(SavedPositionTest, WithoutARegistryKeyTheWriteIsReported) {
  build("save_pos_no_reg.txt");
  engine.reset();
  // By the time the engine is gone the same report stands twice, and the comparison is exact, so
  // one report or three would fail.
  EXPECT_EQ(errors(),
            QStringList({"save_pos_no_reg.txt\r\n" +
                             QString::fromUtf8("WriteReg. Укажите путь в реестре (reg_dat для form)"),
                         "save_pos_no_reg.txt\r\n" +
                             QString::fromUtf8("WriteReg. Укажите путь в реестре (reg_dat для form)")}));
}

}  // namespace

namespace {

TEST_F(FormKeysTest, AMovingFormIsDraggedByItsPage) {
  build("moving.txt");
  form->show();
  form->move(100, 100);
  QWidget* page = engine->Page();
  // The pointer goes from (40, 40) to (60, 50), which is 20 right and 10 down, so the form goes
  // from (100, 100) to (120, 110). The release must not move it again.
  QTest::mousePress(page, Qt::LeftButton, {}, QPoint(40, 40));
  QTest::mouseMove(page, QPoint(60, 50));
  QTest::mouseRelease(page, Qt::LeftButton, {}, QPoint(60, 50));
  EXPECT_EQ(form->pos(), QPoint(120, 110));
}

TEST_F(FormKeysTest, ValuesThatDoNotReadAreReportedOnceAndSkipped) {
  build("bad_values.txt");
  const QString prefix = "bad_values.txt\r\n" + QString::fromUtf8("SetProperty. Объект main: ключ ");
  // The list is compared whole: one report for each bad value, in this order, and none for the
  // rest of the section.
  EXPECT_EQ(errors(), QStringList({prefix + QString::fromUtf8("top не число: high"),
                                   prefix + QString::fromUtf8("ico не значок: missing.ico"),
                                   prefix + QString::fromUtf8("hint_color не цвет: zz")}));
}

}  // namespace
