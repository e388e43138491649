// The dispatcher: built-in commands in order, the hand-over to the host, template
// filling, control and key events, and the window commands.
#include <gtest/gtest.h>
#include <QFile>
#include <QFileInfo>
#include <QStackedWidget>

#include "controls/skFrame.h"
#include "engine/EngineTestTypes.h"
#include "engine/Nesting.h"
#include "platform/Registry.h"
#include "resources/uPack.h"
#include "types/ProgramTypes.h"

using namespace engine_test;
using Kind = platform::RecordingDialogs::Kind;

namespace {

// The word insert is replaced wherever the table has it as a parameter or command, even with a
// tail such as #top or in several commands of one string. The match is case-sensitive, so INSERT
// stays. Without a placeholder the value is added as a last parameter if append is set, otherwise
// the template stays as it is. A template ending in * gets no second star, and an empty template
// stays empty.
TEST(FillTemplateTest, PutsTheValueIntoTheTemplate) {
  const struct {
    const char* templ;
    const char* value;
    bool append;
    const char* result;
  } cases[] = {
      {"", "v", true, ""},
      {"html_load*html", "lesson1.htm", true, "html_load*html*lesson1.htm"},
      {"html_load*html*insert#top", "lesson1.htm", true, "html_load*html*lesson1.htm#top"},
      {"mark", "1", true, "mark*1"},
      {"go*", "v", true, "go*v"},
      {"sel*insert*x", "5", false, "sel*5*x"},
      {"sel", "5", false, "sel"},
      {"a*INSERT", "v", true, "a*INSERT*v"},
      {"insert//x*insert", "v", false, "v//x*v"},
      {"mark", "", true, "mark*"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FillTemplate(c.templ, c.value, c.append), QString(c.result)) << c.templ << " / " << c.value;
}

class DispatchTest : public EngineTest {
protected:
  // The description is built before each test body, and without a host, so a test that needs one
  // calls hostTakes() itself.
  DispatchTest() { build("dispatch.txt"); }
  void hostTakes() {
    // Keeps a copy of each action, because the reference is only good for the length of the call.
    engine->OnHostAction = [this](RHelpAction& a) { handed.push_back(a); };
  }
  std::vector<RHelpAction> handed;
};

TEST_F(DispatchTest, TheFirstUnknownCommandGoesToTheHostWithAllThatFollows) {
  hostTakes();
  RHelpAction action;
  // The walk performs probe*1 itself and stops at Quiz, which it does not know. The host then gets
  // the rest as one string, with the command in lower case and the empty parameter between a and b
  // dropped. It is now up to the host to deal with probe*2, so the log holds only 1.
  action.Command = "probe*1//Quiz*a**b//probe*2";
  action.Height = 21;
  action.X = 300;
  action.Y = 400;
  action.Sender = form.get();
  engine->DoAction(action);
  EXPECT_EQ(probeLog(), QStringList({"1"}));
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed[0].Command, "quiz*a*b//probe*2");
  // The place and the sender travel along unchanged, so the host can still tell where the action
  // came from.
  EXPECT_EQ(handed[0].Height, 21);
  EXPECT_EQ(handed[0].X, 300);
  EXPECT_EQ(handed[0].Y, 400);
  EXPECT_EQ(handed[0].Sender, form.get());
}

TEST_F(DispatchTest, TheLastUnknownCommandGoesToTheHostWithoutRest) {
  hostTakes();
  engine->DoCommand("probe*1//quiz*3");
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed[0].Command, "quiz*3");
  // A plain command string comes from no control, so there is no sender to hand over.
  EXPECT_EQ(handed[0].Sender, nullptr);
}

TEST_F(DispatchTest, WithoutAHostUnknownCommandsAreSkipped) {
  // Without a host the unknown command takes nothing with it: the walk steps over quiz*3 and still
  // performs probe*2, where a host would have received both.
  engine->DoCommand("probe*1//quiz*3//probe*2");
  EXPECT_EQ(probeLog(), QStringList({"1", "2"}));
  EXPECT_TRUE(dialogs->shown.empty());
}

TEST_F(DispatchTest, NilDoesNothingAndTheWalkGoesOn) {
  hostTakes();
  // The name nil is known to the dispatcher, so it neither goes to the host nor ends the walk. The
  // message from test proves that the second command was reached.
  engine->DoCommand("nil//test*a*b");
  EXPECT_EQ(messages(), QStringList({"a*b"}));
  EXPECT_TRUE(handed.empty());
}

TEST_F(DispatchTest, AnEmptyStringDoesNothing) {
  hostTakes();
  engine->DoCommand("");
  // Nothing but separators: the empty commands between them must not reach the host as unknown
  // ones.
  engine->DoCommand("////");
  EXPECT_TRUE(handed.empty());
  EXPECT_TRUE(dialogs->shown.empty());
}

TEST_F(DispatchTest, FileParametersAskTheUserBeforeTheCommandIsLookedAt) {
  // The answers are used in turn, one for each open_file. The second is empty, as when the user
  // picks no file.
  dialogs->openFileAnswers = {"/tmp/chosen.txt", QString()};
  engine->DoCommand("probe*open_file(.TXT)//unknown*x*open_file(.htm)");
  EXPECT_EQ(probeLog(), QStringList({"/tmp/chosen.txt"}));
  // Two dialogs were opened although no one knows the command unknown, so parameters are filled in
  // before the name is looked up. The extension .TXT becomes the filter *.txt.
  EXPECT_EQ(dialogs->texts(platform::RecordingDialogs::Kind::OpenFile), QStringList({"*.txt", "*.htm"}));
}

TEST_F(DispatchTest, AClickPerformsTheControlsActionWithItsPlace) {
  hostTakes();
  form->show();
  auto* quiz = qobject_cast<QPushButton*>(engine->GetControl("quiz"));
  ASSERT_NE(quiz, nullptr);
  // The click runs through the type's Wire connection to ControlEvent, where the type's
  // OnControlEvent rule fills in the command, height and place. The first command is unknown, so
  // the host gets the whole string and the engine performs none of it.
  quiz->click();
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed[0].Command, "quiz*1//probe*never");
  EXPECT_EQ(handed[0].Sender, quiz);
  EXPECT_EQ(handed[0].Height, quiz->height());
  EXPECT_EQ(QPoint(handed[0].X, handed[0].Y), quiz->mapToGlobal(QPoint(0, 0)));
  EXPECT_TRUE(probeLog().isEmpty());
}

TEST_F(DispatchTest, ControlEventsOfAClassWithoutARulePerformNothing) {
  hostTakes();
  // The type test_watch has no OnControlEvent rule, so there is no command to perform. A null
  // sender is accepted in the same way.
  engine->ControlEvent(engine->GetControl("watch"));
  engine->ControlEvent(nullptr);
  EXPECT_TRUE(handed.empty());
}

TEST_F(DispatchTest, KeyEventsFollowTheRuleOfTheSendersClass) {
  QObject* watch = engine->GetControl("watch");
  // The rule of test_watch sets a command for key 13 alone. Key 32 leaves the command empty, and
  // nothing is performed.
  engine->KeyEvent(watch, 32);
  engine->KeyEvent(watch, 13);
  EXPECT_EQ(probeLog(), QStringList({"enter"}));
}

TEST_F(DispatchTest, FormCloseWithANumberClosesWithThatResult) {
  form->show();
  engine->DoCommand("form_close*2");
  EXPECT_FALSE(form->isVisible());
  // The number is kept both as the modal result and in Tag. The shell stays unused: closing with a
  // result ends the window, not the program.
  EXPECT_EQ(form->ModalResult, 2);
  EXPECT_EQ(form->Tag, 2);
  EXPECT_TRUE(shell->calls.empty());
}

TEST_F(DispatchTest, FormCloseWithoutANumberEndsTheProgram) {
  form->show();
  engine->DoCommand("form_close");
  EXPECT_FALSE(form->isVisible());
  ASSERT_EQ(shell->calls.size(), 1u);
  // Quitting goes through the recording shell, so the test process itself keeps running.
  EXPECT_EQ(shell->calls[0].what, "quit");
}

TEST_F(DispatchTest, FormCloseWithSomethingElseIsReportedAndKeepsTheForm) {
  form->show();
  // A parameter that is present but not a number must not be taken for a missing one, which would
  // end the program.
  engine->DoCommand("form_close*two");
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(errors(),
            QStringList({"dispatch.txt\r\n" + QString::fromUtf8("form_close. Результат не число: two")}));
}

TEST_F(DispatchTest, CloseAndMaximizeTellTheControlsBeforeAndAfter) {
  form->show();
  engine->DoCommand("form_maxi");
  EXPECT_TRUE(form->Frame->IsMaximized());
  engine->DoCommand("form_maxi");
  EXPECT_FALSE(form->Frame->IsMaximized());
  engine->DoCommand("form_close*1");
  QVariantList events;
  // The watch control has logged every form event since it was built. Keeping only the values from
  // Closing on drops those that came from building and showing the form.
  for (const QVariant& v : engine->GetControl("watch")->property("events").toList())
    if (v.toInt() >= static_cast<int>(TSkFormEvent::Closing)) events << v;
  const auto e = [](TSkFormEvent ev) { return QVariant(static_cast<int>(ev)); };
  // Each form_maxi, whether it enlarges or restores, sends the pair Maximizing and Maximized.
  // Closing comes alone and last.
  EXPECT_EQ(events, QVariantList({e(TSkFormEvent::Maximizing), e(TSkFormEvent::Maximized),
                                  e(TSkFormEvent::Maximizing), e(TSkFormEvent::Maximized),
                                  e(TSkFormEvent::Closing)}));
}

TEST_F(DispatchTest, FormMiniMinimizesAndRestores) {
  form->show();
  engine->DoCommand("form_mini");
  EXPECT_TRUE(form->isMinimized());
  engine->DoCommand("form_mini");
  EXPECT_FALSE(form->isMinimized());
}

TEST_F(DispatchTest, HelpJumpsToItsTopicOrToTheHelpId) {
  // The first help names no topic and falls back on the help id intro set just before. The second
  // brings its own topic, maps, which goes before the id.
  engine->DoCommand("help_id*intro//help*book.chm//help*book.chm*maps");
  EXPECT_EQ(engine->HelpId, "intro");
  ASSERT_EQ(shell->calls.size(), 2u);
  EXPECT_EQ(shell->calls[0].what, "help");
  EXPECT_EQ(shell->calls[0].file, ResolveAppPath("book.chm"));
  EXPECT_EQ(shell->calls[0].params, "intro");
  EXPECT_EQ(shell->calls[1].params, "maps");
}

TEST_F(DispatchTest, TestShowsItsTwoParameters) {
  engine->DoCommand("test*a*b//test");
  // Missing parameters count as empty, so the second message is just the star between them.
  EXPECT_EQ(messages(), QStringList({"a*b", "*"}));
}

TEST_F(DispatchTest, ResizeNoticesReachTheHostOnlyWithActionResize) {
  hostTakes();
  // The notice is off unless ActionResize is set. Then it goes out as an ordinary command string
  // with width and height, and reaches the host because the engine has no such command itself.
  engine->SizeHandler(640, 480);
  EXPECT_TRUE(handed.empty());
  engine->ActionResize = true;
  engine->SizeHandler(640, 480);
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed[0].Command, "resize_form*640*480");
}

class FormShowTest : public EngineTest {};

TEST_F(FormShowTest, FormShowOpensTheDescribedWindowModallyAndGoesOnWhenItCloses) {
  QString caption;
  QSize size;
  QWidget* owner = nullptr;
  QPointer<TSkForm> shownForm;
  // The runner takes the place of the modal loop, so no user is needed. It has to exist before
  // build(), because the description opens its window while it is being built. Caption, size and
  // owner are copied out here, since the form is gone once the command returns.
  TSkScopedModalRunner runner([&](TSkForm& f) {
    shownForm = &f;
    caption = f.windowTitle();
    size = f.size();
    owner = f.parentWidget();
    auto* ok = f.findChild<QPushButton*>("ok");
    // Inside a lambda a failed assertion leaves only the lambda; the checks after build() still
    // run.
    ASSERT_NE(ok, nullptr);
    ok->click();
  });
  build("shows_form.txt");
  EXPECT_EQ(caption, QString::fromUtf8("Диалог"));
  EXPECT_EQ(size, QSize(300, 200));
  EXPECT_EQ(owner, form.get());
  // Destroyed once closed, and the walk went on with the next command.
  EXPECT_TRUE(shownForm.isNull());
  EXPECT_EQ(probeLog(), QStringList({"after"}));
}

TEST_F(FormShowTest, FormShowWithoutADescriptionDoesNothing) {
  int shown = 0;
  TSkScopedModalRunner runner([&shown](TSkForm&) { ++shown; });
  build("close.txt");
  engine->DoCommand("form_show");
  EXPECT_EQ(shown, 0);
}

TEST_F(FormShowTest, TheShownWindowsEngineHasNoHost) {
  build("close.txt");
  std::vector<QString> handed;
  engine->OnHostAction = [&handed](RHelpAction& a) { handed.push_back(a.Command); };
  TSkScopedModalRunner runner([](TSkForm& f) {
    RHelpAction a;
    // The opener's host is not passed on to the window it shows: quiz*1 is skipped there, and
    // form_close*1 closes the window.
    a.Command = "quiz*1//form_close*1";
    emit f.ActionRaised(a);
  });
  engine->DoCommand("form_show*show_dialog.txt");
  EXPECT_TRUE(handed.empty());
}

// Buttons that click themselves, with the program's button type and click_but.
class SelfCallTest : public EngineTest {
protected:
  // Adds the program's own types and commands to the test rows that the base constructor has
  // already registered, before any test builds a description.
  SelfCallTest() { RegisterProgramTypes(types); }
  QStringList refusals() const {
    QStringList texts;
    // Cuts off the description's name in front of the CRLF, since the reports compared here come
    // from several descriptions.
    for (const QString& e : errors()) texts << e.section("\r\n", 1);
    return texts;
  }
};

TEST_F(SelfCallTest, AButtonWhoseActionComesBackToItIsRefusedOnceAndTheRestGoesOn) {
  // A control is refused while its own action is still being performed. In the first case self
  // comes back directly, in the second ping comes back by way of pong. Only the repeated click is
  // dropped, as self_after in the log shows.
  build("clicks_itself.txt");
  const struct {
    const char* command;
    QStringList performed;
    const char* refused;  // the control that came back to itself
  } cases[] = {
      {"click_but*self", {"self", "self_after"}, "self"},
      {"click_but*ping", {"ping", "pong"}, "ping"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    probeLog().clear();
    dialogs->shown.clear();
    engine->DoCommand(c.command);
    EXPECT_EQ(probeLog(), c.performed);
    EXPECT_EQ(refusals(),
              QStringList({QString::fromUtf8("ControlEvent. Команда объекта %1 вызывает сама себя "
                                             "и не выполнена")
                               .arg(c.refused)}));
  }
}

TEST_F(SelfCallTest, AWindowThatShowsItselfAtItsStartIsRefused) {
  int shown = 0;
  TSkScopedModalRunner runner([&shown](TSkForm& f) {
    ++shown;
    f.close();
  });
  build("shows_itself.txt");
  // The window is refused before it gets as far as the modal runner.
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(probeLog(), QStringList({"after"}));
  // The description names itself as .\SHOWS_ITSELF.txt while it was opened as shows_itself.txt, so
  // the check for open windows sees through the case and the leading dot folder. The message keeps
  // the spelling of the command.
  EXPECT_EQ(refusals(),
            QStringList({QString::fromUtf8("form_show. Окно .\\SHOWS_ITSELF.txt уже открыто, ещё раз "
                                           "оно не открывается")}));
}

TEST_F(SelfCallTest, TwoWindowsThatShowEachOtherOpenOnce) {
  QStringList shown;
  TSkScopedModalRunner runner([&shown](TSkForm& f) {
    shown << f.DescriptionFile;
    f.close();
  });
  build("show_a.txt");
  EXPECT_EQ(shown, QStringList({"show_b.txt"}));
  // The inner window performs its whole start action first: b, the refused return to show_a.txt,
  // then b_after. Only after that does the first window go on with a.
  EXPECT_EQ(probeLog(), QStringList({"b", "b_after", "a"}));
  EXPECT_EQ(refusals(),
            QStringList({QString::fromUtf8("form_show. Окно show_a.txt уже открыто, ещё раз оно не "
                                           "открывается")}));
}

TEST_F(SelfCallTest, CommandsNestOnlySoDeep) {
  // b0 clicks b1, which clicks b2, ...: each is another button, so only the depth stops it.
  QString text = "[main]\ntype=form\n";
  // The marker %1 stands in the text twice, and arg() replaces both, so button 3 gets the name b3,
  // logs 3 and clicks b4. Forty buttons are more than the limit of 32, so the chain cannot end by
  // itself first.
  for (int i = 0; i < 40; ++i)
    text += QString("[b%1]\ntype=button\naction=probe*%1//click_but*b%2\n").arg(i).arg(i + 1);
  buildText(text);
  engine->DoCommand("click_but*b0");
  // The string given is the first level, the action of b0 the second.
  const int performed = TSkPerformanceLevel::MaxDepth - 1;
  // With a limit of 32, the given string takes level 1 and b0 to b30 take levels 2 to 32, so 31
  // actions log 0 to 30. The string of b31 would be level 33 and is refused whole, its probe*31
  // included.
  ASSERT_EQ(probeLog().size(), performed);
  EXPECT_EQ(probeLog().last(), QString::number(performed - 1));
  EXPECT_EQ(refusals(), QStringList({QString::fromUtf8("DoAction. Команды вложены глубже 32 уровней, не "
                                                       "выполнено: probe*%1//click_but*b%2")
                                         .arg(performed)
                                         .arg(performed + 1)}));
}

// A textbook folder with a document, a program and a script, a file beside the
// folder, and a settings store of its own.
class RunTest : public EngineTest {
protected:
  RunTest() {
    using testing_support::writeFile;
    writeFile(root_, "book/struct_run.txt", testing_support::cp1251Lines("[main]\ntype=form\n"));
    writeFile(root_, "book/Docs/ReadMe.txt", "read me");
    // Only this script gets the executable mark. The script notes.sh goes without it, to show that
    // the mark alone does not decide what counts as a program.
    testing_support::makeExecutable(writeFile(root_, "book/prog/hello.sh", "#!/bin/sh\n"));
    writeFile(root_, "book/notes.sh", "#!/bin/sh\n");
    writeFile(root_, "outside.txt", "not the textbook's");
    // A store of its own for each test, so a remembered consent cannot leak from one test into the
    // next. The program folder is set before build(), which looks for the description there.
    platform::RegistryKey::setStoreFolder(root_.filePath("settings"));
    platform::setProgramFolder(book());
    build("struct_run.txt");
  }
  ~RunTest() override { platform::RegistryKey::setStoreFolder(QString()); }

  // The canonical path resolves symbolic links, through which a temporary folder may be reached.
  // It is empty for a folder that does not exist, so book() is of use only after the files are
  // written.
  QString book() const { return QFileInfo(root_.filePath("book")).canonicalFilePath(); }
  QStringList questions() const { return dialogs->texts(Kind::Question); }
  void expectCall(size_t i, const QString& what, const QString& file, const QString& params,
                  const QString& workDir) const {
    // Ends only this helper when the call is absent, before the index is used; the calling test
    // goes on.
    ASSERT_LT(i, shell->calls.size());
    const platform::RecordingShell::Call& call = shell->calls[i];
    EXPECT_EQ(call.what, what);
    EXPECT_EQ(call.file, file);
    EXPECT_EQ(call.params, params);
    EXPECT_EQ(call.workDir, workDir);
  }

  QTemporaryDir root_;
};

TEST_F(RunTest, ADocumentOpensFromItsFolderInTheTextbook) {
  engine->DoCommand("run*docs\\readme.txt*-x");
  ASSERT_EQ(shell->calls.size(), 1u);
  // The command's lower case and backslash still find Docs/ReadMe.txt, and the shell gets the
  // spelling on disk. A document is opened, not started, so no question is asked, and its own
  // folder becomes the working folder.
  expectCall(0, "open", book() + "/Docs/ReadMe.txt", "-x", book() + "/Docs");
  EXPECT_TRUE(dialogs->shown.empty());
}

TEST_F(RunTest, AProgramStartsInItsFolderWithItsParametersOnceThePupilAgrees) {
  dialogs->questionAnswers = {true};
  engine->DoCommand("run*prog\\hello.sh*a b");
  ASSERT_EQ(shell->calls.size(), 1u);
  expectCall(0, "start", book() + "/prog/hello.sh", "a b", book() + "/prog");
  EXPECT_EQ(questions(), QStringList({QString::fromUtf8(
                             "Учебник просит запустить программу «prog/hello.sh» с параметрами «a b».\r\n"
                             "Запускайте только программы, которым доверяете. Запустить её?\r\n"
                             "После ответа «Да» учебник будет запускать её без вопроса.")}));
  // Remembered: the next time it starts without a question.
  engine->DoCommand("run*PROG\\hello.sh");
  // This run spells the folder in capitals and gives no parameters, so the consent is tied neither
  // to the spelling nor to the parameters.
  EXPECT_EQ(shell->calls.size(), 2u);
  EXPECT_EQ(questions().size(), 1);
}

TEST_F(RunTest, AProgramThePupilRefusesDoesNotStartAndIsAskedAgain) {
  // One answer for each expected question: two for the first string, whose second command is still
  // tried after the first refusal, and one for the repeat.
  dialogs->questionAnswers = {false, false, false};
  engine->DoCommand("run*prog\\hello.sh//run*notes.sh");
  EXPECT_TRUE(shell->calls.empty());
  // A script runs through its type even without the executable mark: asked as well.
  EXPECT_EQ(questions().size(), 2);
  // A refusal is not remembered, unlike a yes, so the same program asks again.
  engine->DoCommand("run*prog\\hello.sh");
  EXPECT_EQ(questions().size(), 3);
  EXPECT_TRUE(shell->calls.empty());
}

TEST_F(RunTest, NothingOutsideTheTextbookStartsNorAnythingFoundAlongThePath) {
  // A bare sh is looked for in the textbook's folder and not along the search path, so it counts
  // as missing. The file outside.txt does exist, so its refusal is due to its place. The path
  // prog\..\..\outside.txt goes one folder down and two up, which shows that the place is judged
  // after the dots are resolved, not by how the path begins.
  const struct {
    const char* command;
    const char* error;
  } cases[] = {
      {"run*sh*-c \"touch /tmp/x\"", "Нет файла sh в папке учебника"},
      {"run*..\\outside.txt", "Файл ..\\outside.txt лежит вне папки учебника и не открывается"},
      {"run*prog\\..\\..\\outside.txt",
       "Файл prog\\..\\..\\outside.txt лежит вне папки учебника и не открывается"},
      {"run*/bin/sh", "Файл /bin/sh лежит вне папки учебника и не открывается"},
      {"run*prog\\missing.sh", "Нет файла prog\\missing.sh в папке учебника"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    dialogs->shown.clear();
    engine->DoCommand(QString::fromUtf8(c.command));
    EXPECT_TRUE(shell->calls.empty());
    EXPECT_EQ(errors(), QStringList({"struct_run.txt\r\nrun. " + QString::fromUtf8(c.error)}));
  }
}

}  // namespace
