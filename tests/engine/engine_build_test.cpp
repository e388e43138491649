// Building a description: the passes, where each object lands, what is reported.
#include <gtest/gtest.h>
#include <QStackedWidget>
#include <QTest>

#include "controls/skFrame.h"
#include "controls/skSkin.h"
#include "engine/EngineTestTypes.h"
#include "resources/uPack.h"

using namespace engine_test;
using Kind = platform::RecordingDialogs::Kind;

namespace {

// Null and parentless objects both give an empty string, so a control that was not found shows up
// as a failed comparison instead of a crash.
QString parentName(const QObject* o) {
  return o && o->parent() ? o->parent()->objectName() : QString();
}

class BuildTest : public EngineTest {};

// The expected order reads as a walk into depth: box1, its child box2, b_in inside box2, then
// box1's other child b2, and b1 of the page last. The lists per kind keep the same relative order,
// so whoever walks one meets a container before what it holds.
TEST_F(BuildTest, ObjectsAreCreatedAfterTheirContainersAndSiblingsInFileOrder) {
  build("place_order.txt");
  EXPECT_EQ(names(TSkKind::AllObjects), QStringList({"box1", "box2", "b_in", "b2", "b1"}));
  EXPECT_EQ(names(TSkKind::Panels), QStringList({"box1", "box2"}));
  EXPECT_EQ(names(TSkKind::Buttons), QStringList({"b_in", "b2", "b1"}));
  EXPECT_EQ(parentName(engine->GetControl("box2")), "box1");
  EXPECT_EQ(parentName(engine->GetControl("b_in")), "box2");
  EXPECT_EQ(parentName(engine->GetControl("b2")), "box1");
  // An empty master and the form's own name (in any case) both mean the page.
  EXPECT_EQ(engine->GetControl("box1")->parent(), engine->Page());
  EXPECT_EQ(engine->GetControl("b1")->parent(), engine->Page());
  EXPECT_TRUE(dialogs->shown.empty());
}

TEST_F(BuildTest, TheFormSectionGivesTheFormItsKeysAndTheFirstPage) {
  build("place_order.txt");
  EXPECT_EQ(form->windowTitle(), QString::fromUtf8("Порядок"));
  // Asserted rather than expected, because the lines below go through the pointer.
  ASSERT_NE(form->Notebook, nullptr);
  EXPECT_EQ(form->Notebook->count(), 1);
  EXPECT_EQ(form->Notebook->widget(0)->objectName(), "Default");
  EXPECT_EQ(engine->PageIndex, 0);
  EXPECT_EQ(form->DescriptionFile, "place_order.txt");
}

// The later form section wins: its page becomes the current one, its caption replaces the first,
// and both a and b land on it, while the first page stays in the notebook.
TEST_F(BuildTest, ASecondFormSectionAddsPageP1WhereAllTopLevelObjectsGo) {
  build("two_forms.txt");
  ASSERT_EQ(form->Notebook->count(), 2);
  EXPECT_EQ(form->Notebook->widget(1)->objectName(), "p1");
  EXPECT_EQ(engine->PageIndex, 1);
  EXPECT_EQ(form->Notebook->currentIndex(), 1);
  EXPECT_EQ(form->windowTitle(), QString::fromUtf8("Вторая"));
  EXPECT_EQ(engine->GetControl("a")->parent(), form->Notebook->widget(1));
  EXPECT_EQ(engine->GetControl("b")->parent(), form->Notebook->widget(1));
  // The first form's name no longer counts as the top level: c can never be placed.
  EXPECT_EQ(names(TSkKind::AllObjects), QStringList({"a", "b"}));
  // An error text starts with the description's name and a CRLF, followed by the place that
  // reports and the reason. The object c names the first form, main, as its master and so finds no
  // container.
  EXPECT_EQ(errors(), QStringList({"two_forms.txt\r\n" +
                                   QString::fromUtf8("Build. Объект c не размещён: нет контейнера main")}));
}

TEST_F(BuildTest, ThePageColourPaintsThePageThatTheObjectsLandOn) {
  build("page_colour.txt");
  ASSERT_EQ(form->Notebook->count(), 2);
  // Both pages are looked at, since painting the form or the notebook instead of the page would
  // also colour the first one.
  QWidget* first = form->Notebook->widget(0);
  QWidget* second = form->Notebook->widget(1);
  EXPECT_TRUE(second->autoFillBackground());
  EXPECT_EQ(second->palette().color(QPalette::Window), QColor(255, 128, 0));
  EXPECT_FALSE(first->autoFillBackground());

  // The engine is freed before its form, the order the fixture's destructor keeps too: an engine's
  // destructor still frees controls and hides the form.
  engine.reset();
  form = std::make_unique<TSkForm>();
  build("black_page.txt");
  EXPECT_FALSE(engine->Page()->autoFillBackground());
}

TEST_F(BuildTest, AMasterThatIsNoContainerLeavesTheObjectUnplacedAndReported) {
  build("master_button.txt");
  // The master ok does exist and is built, yet it counts as no container. Being in the description
  // is not enough; the type's row has to be registered with Container(), as test_panel is. The
  // sibling after shows that the build goes on past the unplaced child.
  EXPECT_EQ(names(TSkKind::AllObjects), QStringList({"ok", "after"}));
  EXPECT_EQ(errors(), QStringList({"master_button.txt\r\n" +
                                   QString::fromUtf8("Build. Объект child не размещён: нет контейнера ok")}));
}

class GeneratedBuildTest : public EngineTest {};

TEST_F(GeneratedBuildTest, ContainersNestOnlySoDeepAndWhatLiesDeeperIsReportedOnce) {
  // p0 holds p1 holds p2 ..., the deepest listed first, with a button in the deepest.
  const int levels = TSkStract::MaxNesting + 6;
  // The button is written first and its panel next, so no object can find its master already read
  // when its own section comes up.
  QString text = "[main]\ntype=form\n";
  text += QString("[deep]\ntype=test_button\nmaster=p%1\n").arg(levels - 1);
  // Counting down puts each panel before the one that holds it, so placing cannot lean on the
  // file's order. Only p0 gets no master line and therefore lies on the page.
  for (int i = levels - 1; i >= 0; --i)
    text += QString("[p%1]\ntype=test_panel\n%2").arg(i).arg(i ? QString("master=p%1\n").arg(i - 1) : "");
  buildText(text);
  // With a limit of 64 there are 70 panels, p0 to p69. The panels p0 to p63 are created, which
  // makes p63 the last one and p62 its parent. Left out are the six panels p64 to p69 and the
  // button deep, the 7 of the message.
  EXPECT_EQ(engine->List(TSkKind::Panels).size(), TSkStract::MaxNesting);
  const QString last = QString("p%1").arg(TSkStract::MaxNesting - 1);
  EXPECT_EQ(parentName(engine->GetControl(last)), QString("p%1").arg(TSkStract::MaxNesting - 2));
  EXPECT_EQ(errors(), QStringList({"struct_gen.txt\r\n" +
                                   QString::fromUtf8("Build. Контейнеры вложены глубже 64 уровней: объекты "
                                                     "внутри %1 не созданы (их 7)")
                                       .arg(last)}));
}

TEST_F(GeneratedBuildTest, ManyUnplaceableObjectsGiveOneMessage) {
  // The one placeable button shows that the 10,000 failures around it do not stop the build.
  QString text = "[main]\ntype=form\n[ok]\ntype=test_button\n";
  for (int i = 0; i < 10'000; ++i) text += QString("[x%1]\ntype=test_button\nmaster=nowhere%1\n").arg(i);
  buildText(text);
  EXPECT_EQ(names(TSkKind::AllObjects), QStringList({"ok"}));
  // The message names the first ten objects with their masters and only counts the others: 10
  // named and 9990 more make 10,000. One dialog for each object would be unusable.
  EXPECT_EQ(errors(),
            QStringList(
                {"struct_gen.txt\r\n" +
                 QString::fromUtf8("Build. Не размещено объектов: 10000, нет их контейнеров: x0 (nowhere0), "
                                   "x1 (nowhere1), x2 (nowhere2), x3 (nowhere3), x4 (nowhere4), x5 "
                                   "(nowhere5), x6 (nowhere6), x7 (nowhere7), x8 (nowhere8), x9 "
                                   "(nowhere9) и ещё 9990")}));
}

TEST_F(BuildTest, AnEmptyDescriptionShowsThePlainMessageAndNothingElse) {
  // Made by hand instead of through build(), because the host has to be in place before Build()
  // runs for the zero count of calls to mean anything.
  engine = std::make_unique<TSkStract>(form.get(), "empty.txt", types);
  int hostCalls = 0;
  engine->OnHostAction = [&hostCalls](RHelpAction&) { ++hostCalls; };
  engine->Build();
  EXPECT_EQ(messages(), QStringList({QString::fromUtf8("Нету данных в empty.txt. Это безусловно End...")}));
  EXPECT_EQ(dialogs->shown.size(), 1u);
  EXPECT_EQ(form->Notebook, nullptr);
  EXPECT_EQ(hostCalls, 0);
  // A widget whose updates are off does not repaint, so the early way out of Build() has to leave
  // them on.
  EXPECT_TRUE(form->updatesEnabled());
}

TEST_F(BuildTest, AMissingDescriptionIsReportedLikeAnEmptyOne) {
  build("no_such_file.txt");
  // Only the last message is compared, which leaves room for an earlier one about the file itself.
  ASSERT_FALSE(messages().isEmpty());
  EXPECT_EQ(messages().last(), QString::fromUtf8("Нету данных в no_such_file.txt. Это безусловно End..."));
  EXPECT_EQ(form->Notebook, nullptr);
}

TEST_F(BuildTest, ADescriptionWithoutAFormSectionIsReportedAndNotBuilt) {
  build("no_form.txt");
  // Without a form section there is no page to put objects on, so the description gets the same
  // message as an empty one and no object is created.
  EXPECT_EQ(messages(), QStringList({QString::fromUtf8("Нету данных в no_form.txt. Это безусловно End...")}));
  EXPECT_TRUE(engine->List(TSkKind::AllObjects).isEmpty());
  EXPECT_EQ(form->Notebook, nullptr);
}

TEST_F(BuildTest, UnknownAndMissingTypesAreReportedAndTheBuildGoesOn) {
  build("unknown.txt");
  EXPECT_EQ(names(TSkKind::AllObjects), QStringList({"z"}));
  // The object y has no type key at all, so its message ends in an empty type name after the
  // space. Each bad object gives a message of its own, and z is still built.
  EXPECT_EQ(
      errors(),
      QStringList({"unknown.txt\r\n" + QString::fromUtf8("MakeObject. Объект x имеет неизвестный тип gizmo"),
                   "unknown.txt\r\n" + QString::fromUtf8("MakeObject. Объект y имеет неизвестный тип ")}));
}

TEST_F(BuildTest, AnUnknownTypeHandlerTakesUnknownTypesWithTheirKeys) {
  engine = std::make_unique<TSkStract>(form.get(), "unknown.txt", types);
  QStringList seen;
  // The handler stands in for the error report: it gets the parent the object would have had, here
  // the page Default, and the section's lines as they were read, the type line included. For y the
  // type is empty, which leaves nothing between the two bars.
  engine->OnUnknownType = [&seen](QWidget* parent, const QString& name, const QString& type,
                                  const QStringList& values) {
    seen << parent->objectName() + "|" + name + "|" + type + "|" + values.join(",");
  };
  engine->Build();
  EXPECT_EQ(seen, QStringList({"Default|x|gizmo|type=gizmo,width=5", "Default|y||width=7"}));
  EXPECT_TRUE(errors().isEmpty());
}

TEST_F(BuildTest, TheStartActionRunsAtTheEndOfTheBuildAndReachesOnlyAHostSetBefore) {
  build("start_action.txt");
  // No host is set in this run, so only the built-in part of the start action leaves a trace.
  EXPECT_EQ(probeLog(), QStringList({"start"}));

  form = std::make_unique<TSkForm>();
  // Built by hand because the start action is performed inside Build(): a host set on the engine
  // that build() returns would come too late to receive quiz*1.
  engine = std::make_unique<TSkStract>(form.get(), "start_action.txt", types);
  QStringList handed;
  engine->OnHostAction = [&handed](RHelpAction& a) { handed << a.Command; };
  engine->Build();
  EXPECT_EQ(handed, QStringList({"quiz*1"}));
}

TEST_F(BuildTest, TheSplashBarAdvancesWithEveryObjectAndStartsOverPast100) {
  build("splash.txt");
  // Each test_probe notes the bar's value in its AfterKeys step. With a step of 40 the first two
  // objects see 40 and 80; the third would reach 120, past 100, so the bar starts over and shows
  // 40, not the 20 left over.
  QStringList seen;
  for (const QPointer<QObject>& o : engine->List(TSkKind::Diagrams)) seen << o->property("splash").toString();
  EXPECT_EQ(seen, QStringList({"40", "80", "40"}));
  ASSERT_TRUE(engine->SplashForm);
  EXPECT_EQ(engine->SplashStep, 40);
  EXPECT_EQ(engine->SplashForm->Bar()->geometry(), QRect(5, 6, 100, 8));
  // Kept open by splash_close_auto=false, its bar full.
  EXPECT_EQ(engine->SplashForm->Bar()->value(), 100);
  // The splash is 40 pixels wide and its bar 100, so the bar's place is not fitted to the window.
  EXPECT_EQ(engine->SplashForm->size(), QSize(40, 24));
  engine->CloseSplash();
  EXPECT_FALSE(engine->SplashForm);
  // Closing again has to be harmless, because the owner may not know whether the splash is still
  // there.
  engine->CloseSplash();
  EXPECT_FALSE(engine->SplashForm);
}

TEST_F(BuildTest, AnAutomaticSplashClosesAtTheEndAndAnUnreadableTailKeepsWhatWasRead) {
  // A local engine, since ShowErrors must be set before Build() to have a say in it. It is
  // destroyed at the end of the test body, before the fixture frees the form it works on.
  TSkStract e(form.get(), "splash_auto.txt", types);
  e.ShowErrors = true;
  e.Build();
  EXPECT_FALSE(e.SplashForm);
  EXPECT_EQ(e.SplashStep, 10);
  EXPECT_TRUE(errors().isEmpty());
}

TEST_F(BuildTest, AMissingSplashPictureIsReportedAndNoSplashIsShown) {
  build("splash_missing.txt");
  EXPECT_FALSE(engine->SplashForm);
  ASSERT_EQ(errors().size(), 1);
  // The key belongs to the form section, so the message calls the object form. The bad picture
  // costs only the splash and gives a single error.
  EXPECT_EQ(errors()[0],
            "splash_missing.txt\r\n" +
                QString::fromUtf8("SetProperty. Объект form: ключ splash не картинка: nothing_here.bmp"));
}

TEST_F(BuildTest, CloseSplashWithoutASplashDoesNothing) {
  build("place_order.txt");
  engine->CloseSplash();
  engine->CloseSplash();
  EXPECT_FALSE(engine->SplashForm);
}

TEST_F(BuildTest, DestructionFreesEveryControlAndHidesTheForm) {
  build("place_order.txt");
  form->show();
  // A QPointer turns null when its object is destroyed, so it can tell a freed control from a
  // living one where a plain pointer would dangle. One container and one control nested in it are
  // watched.
  const QPointer<QObject> box(engine->GetControl("box1"));
  const QPointer<QObject> inner(engine->GetControl("b_in"));
  engine.reset();
  EXPECT_TRUE(box.isNull());
  EXPECT_TRUE(inner.isNull());
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(form->updatesEnabled());
  // The form's callbacks no longer reach the freed engine.
  RHelpAction action;
  // Raised directly on the form: if the freed engine were still connected, the probe command would
  // log late.
  action.Command = "probe*late";
  emit form->ActionRaised(action);
  EXPECT_TRUE(probeLog().isEmpty());
}

TEST_F(BuildTest, ADiscardedEngineLeavesTheControlsToTheForm) {
  build("place_order.txt");
  const QPointer<QObject> box(engine->GetControl("box1"));
  // After Discard() the engine's destructor no longer frees the controls, in contrast to the test
  // above. They stay with their Qt parents, so box1 lives as long as the form does.
  engine->Discard();
  engine.reset();
  EXPECT_FALSE(box.isNull());
}

class HotKeyPageTest : public EngineTest {
protected:
  // True means that the form used the key for a hot key, false that none is live for it on the
  // current page.
  bool press(int key, Qt::KeyboardModifiers modifiers) { return form->HandleKeyDown(key, modifiers); }
};

TEST_F(HotKeyPageTest, HotKeysAreLiveOnThePageTheyWereRegisteredOn) {
  // Registered before any page exists, so F2 belongs to no page and has to work on both. Ctrl+F
  // comes with the first description and Ctrl+G with the second.
  form->RegisterHotKey("F2*probe*everywhere");
  build("hotkeys_main.txt");
  // A second engine on the same form adds its page behind the first and brings it to the front.
  // From here on the first engine's keys rest.
  TSkStract read(form.get(), "hotkeys_read.txt", types);
  read.Build();
  ASSERT_EQ(form->Notebook->count(), 2);
  EXPECT_EQ(read.PageIndex, 1);
  EXPECT_EQ(form->Notebook->currentIndex(), 1);

  EXPECT_FALSE(press(Qt::Key_F, Qt::ControlModifier));
  EXPECT_TRUE(press(Qt::Key_G, Qt::ControlModifier));
  EXPECT_TRUE(press(Qt::Key_F2, Qt::NoModifier));
  EXPECT_EQ(probeLog(), QStringList({"read", "everywhere"}));

  probeLog().clear();
  // Activating the first engine turns back to its page and swaps the live keys with it: Ctrl+F
  // works again, Ctrl+G no longer does.
  engine->Activate();
  EXPECT_EQ(form->Notebook->currentIndex(), 0);
  EXPECT_TRUE(press(Qt::Key_F, Qt::ControlModifier));
  EXPECT_FALSE(press(Qt::Key_G, Qt::ControlModifier));
  EXPECT_TRUE(press(Qt::Key_F2, Qt::NoModifier));
  EXPECT_EQ(probeLog(), QStringList({"main", "everywhere"}));
}

TEST_F(HotKeyPageTest, AHotKeyReachesTheFormThroughItsControls) {
  build("place_order.txt");
  form->RegisterHotKey("Ctrl+K*probe*key");
  form->show();
  // The key goes to a button two panels deep, not to the form, so the test fails if a focused
  // control keeps the keys from the form.
  QTest::keyClick(qobject_cast<QWidget*>(engine->GetControl("b_in")), Qt::Key_K, Qt::ControlModifier);
  EXPECT_EQ(probeLog(), QStringList({"key"}));
}

// The engine performs a form's action once however often it was activated, and other
// listeners of the form hear it too, also once the engine is gone.
TEST_F(HotKeyPageTest, TheEngineIsOneListenerOfTheFormAmongOthers) {
  build("hotkeys_main.txt");
  QStringList heard;
  // The form is the context object of this connection, so the listener does not depend on the
  // engine and still hears the second action.
  QObject::connect(form.get(), &TSkForm::ActionRaised, form.get(),
                   [&heard](const RHelpAction& a) { heard << a.Command; });
  // Were each activation to connect the engine once more, the key below would log main several
  // times.
  engine->Activate();
  engine->Activate();
  EXPECT_TRUE(press(Qt::Key_F, Qt::ControlModifier));
  EXPECT_EQ(probeLog(), QStringList({"main"}));
  engine.reset();
  form->RegisterHotKey("F2*probe*late");
  // Still true without an engine: finding the hot key and raising the action is the form's work.
  // Nobody performs the action any more, so the log stays at main while the listener hears both.
  EXPECT_TRUE(press(Qt::Key_F2, Qt::NoModifier));
  EXPECT_EQ(probeLog(), QStringList({"main"}));
  EXPECT_EQ(heard, QStringList({"probe*main", "probe*late"}));
}

}  // namespace

namespace {

class WholeWindowTest : public EngineTest {
protected:
  // Created before the constructor body uses its path and removed only after the destructor body,
  // which resets the user's home first, so that setting does not outlive the folder.
  QTemporaryDir home;
  WholeWindowTest() { platform::setUserHome(home.path()); }
  ~WholeWindowTest() override { platform::setUserHome(QString()); }
};

TEST_F(WholeWindowTest, AFormWithHotKeysASkinAndASplashBuildsAsDescribed) {
  build("full.txt");
  EXPECT_TRUE(dialogs->shown.empty());
  EXPECT_EQ(form->windowTitle(), QString::fromUtf8("Тамирон"));
  EXPECT_EQ(form->size(), QSize(700, 500));
  // The expected path runs through ResolveAppPath as well, so the check does not depend on where
  // the test data lies or on the separator.
  EXPECT_EQ(engine->Theme->ThemeFile(), ResolveAppPath("themes\\green.qss"));
  EXPECT_TRUE(form->styleSheet().contains("#2e7d32"));
  EXPECT_EQ(form->Frame->property("themeObject").toString(), "main_frame");
  EXPECT_TRUE(form->updatesEnabled());

  // The splash stays, its bar full, until the owner closes it.
  ASSERT_TRUE(engine->SplashForm);
  EXPECT_EQ(engine->SplashForm->Bar()->value(), 100);
  EXPECT_EQ(engine->SplashForm->Bar()->geometry(), QRect(2, 16, 36, 6));
  engine->CloseSplash();
  EXPECT_FALSE(engine->SplashForm);

  // The start action ran; the hot keys are live on the page.
  EXPECT_EQ(probeLog(), QStringList({"started"}));
  EXPECT_EQ(form->HotKeys.Count(), 2);
  // Both keys are used up by the form, but only Ctrl+N reaches the probe command. F1 ends in the
  // shell's help call, which is why the log gains a single entry.
  EXPECT_TRUE(form->HandleKeyDown(Qt::Key_N, Qt::ControlModifier));
  EXPECT_TRUE(form->HandleKeyDown(Qt::Key_F1, Qt::NoModifier));
  EXPECT_EQ(probeLog(), QStringList({"started", "next"}));
  ASSERT_EQ(shell->calls.size(), 1u);
  EXPECT_EQ(shell->calls[0].what, "help");

  // The button sits in the bottom right corner of the panel along the page's bottom.
  auto* go = qobject_cast<QWidget*>(engine->GetControl("go"));
  auto* bar = qobject_cast<QWidget*>(engine->GetControl("bar"));
  ASSERT_TRUE(go && bar);
  // Measured against the live page, not the form's 700 by 500. The panel takes the full width and
  // the lowest 40 pixels. The button's x of width - 98 leaves 98 - 90 = 8 pixels to its right, and
  // 40 - 8 - 26 = 6 remain below it.
  EXPECT_EQ(bar->geometry(), QRect(0, engine->Page()->height() - 40, engine->Page()->width(), 40));
  EXPECT_EQ(go->geometry(), QRect(bar->width() - 98, 8, 90, 26));
  form->show();
  QTest::mouseClick(go, Qt::LeftButton);
  EXPECT_EQ(probeLog().last(), "go");
}

}  // namespace
