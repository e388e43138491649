// The built-in commands of the window: closing, minimizing, maximizing, modal
// described windows, starting programs, help and the test message.
#include "controls/skForm.h"
#include "controls/skFrame.h"
#include "engine/ModalForm.h"
#include "engine/Nesting.h"
#include "engine/skStract.h"
#include "platform/Shell.h"
#include "resources/RunFiles.h"
#include "resources/uPack.h"

namespace {

void formClose(const TSkCommandCall& c) {
  TSkStract& e = c.Engine;
  e.NotifyFormEvent(TSkFormEvent::Closing);
  if (c.P1.isEmpty()) {
    e.Form->close();
    platform::shell().quitImmediately();
    return;
  }
  try {
    e.Form->CloseModal(StrToInt(c.P1));
  } catch (const ConvertError&) {
    e.Error(QStringLiteral("form_close. Результат не число: ") + c.P1);
  }
}

void formMaxi(const TSkCommandCall& c) {
  TSkStract& e = c.Engine;
  e.NotifyFormEvent(TSkFormEvent::Maximizing);
  e.Form->Frame->Maximize();
  e.NotifyFormEvent(TSkFormEvent::Maximized);
  e.Form->update();
}

void formShow(const TSkCommandCall& c) {
  if (c.P1.isEmpty()) return;
  if (TSkOpenDescription::IsOpen(c.P1))
    return c.Engine.Refuse(QStringLiteral("form_show. Окно ") + c.P1 +
                           QStringLiteral(" уже открыто, ещё раз оно не открывается"));
  ShowDescribedModal(c.Engine.Form, c.P1, c.Engine.Registry());
}

// A file of the textbook in its own folder, with P2 as its parameters: a program once
// the pupil agreed, a document in the desktop's viewer.
void run(const TSkCommandCall& c) {
  if (c.P1.isEmpty()) return;
  const QString problem = OpenTextbookFile(c.P1, c.P2);
  if (!problem.isEmpty()) c.Engine.Error(QStringLiteral("run. ") + problem);
}

void help(const TSkCommandCall& c) {
  platform::shell().showHelp(ResolveAppPath(c.P1), c.P2.isEmpty() ? c.Engine.HelpId : c.P2);
}

}  // namespace

void RegisterWindowCommands(TSkRegistry& r) {
  r.Command(QStringLiteral("form_close"), formClose);
  r.Command(QStringLiteral("form_mini"), [](const TSkCommandCall& c) { c.Engine.Form->Frame->Minimize(); });
  r.Command(QStringLiteral("form_maxi"), formMaxi);
  r.Command(QStringLiteral("form_show"), formShow);
  r.Command(QStringLiteral("run"), run);
  r.Command(QStringLiteral("help_id"), [](const TSkCommandCall& c) { c.Engine.HelpId = c.P1; });
  r.Command(QStringLiteral("help"), help);
  r.Command(QStringLiteral("test"),
            [](const TSkCommandCall& c) { c.Engine.Message(c.P1 + QLatin1Char('*') + c.P2); });
}
