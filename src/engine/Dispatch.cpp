// The dispatcher: command strings performed in order, built-in commands by the
// registry, the first unknown one handed with all that follows to the host.
#include "engine/Nesting.h"
#include "engine/skStract.h"
#include "resources/skCommand.h"

QString FillTemplate(const QString& templ, const QString& value, bool append) {
  if (templ.isEmpty()) return QString();
  const QString word = QStringLiteral("insert");
  if (templ.contains(word)) return QString(templ).replace(word, value);
  if (!append) return templ;
  return templ + (templ.endsWith(QLatin1Char('*')) ? QString() : QStringLiteral("*")) + value;
}

void TSkStract::DoAction(const RHelpAction& action) {
  const TSkPerformanceLevel level;
  if (level.TooDeep())
    return Refuse(QStringLiteral("DoAction. Команды вложены глубже %1 уровней, не выполнено: ")
                      .arg(TSkPerformanceLevel::MaxDepth) +
                  CommandExcerpt(action.Command));
  const TSkCommand parsed(action.Command);
  for (int i = 0; i < parsed.Count(); ++i) {
    const RCommand& command = parsed.Items[static_cast<size_t>(i)];
    // Read before the name is looked at: an open_file(...) parameter asks the user here.
    const QString p1 = CommandParam(command.ParamList, 0);
    const QString p2 = CommandParam(command.ParamList, 1);
    if (const TSkCommandHandler* handler = registry_.FindCommand(command.Name)) {
      if (OnBuiltInCommand && !OnBuiltInCommand(command, p1)) return;
      (*handler)(TSkCommandCall{*this, command, p1, p2, action});
      continue;
    }
    if (command.Name == QLatin1String("nil") || !OnHostAction) continue;
    RHelpAction handed = action;
    handed.Command = parsed.GetText(i);
    if (!command.Rest.isEmpty()) handed.Command.append(u"//").append(command.Rest);
    // The host owns this command and every one after it.
    OnHostAction(handed);
    return;
  }
}

void TSkStract::DoCommand(const QString& text) {
  RHelpAction action;
  action.Command = text;
  DoAction(action);
}

void TSkStract::ControlEvent(QObject* sender) {
  if (!sender) return;
  if (TSkHandledControl::IsHandled(sender))
    return Refuse(QStringLiteral("ControlEvent. Команда объекта ") + sender->objectName() +
                  QStringLiteral(" вызывает сама себя и не выполнена"));
  const TSkHandledControl handling(sender);
  RHelpAction action;
  action.Sender = sender;
  if (const TSkEventRule* rule = registry_.EventRuleOf(*sender)) (*rule)(*this, *sender, action);
  DoAction(action);
}

void TSkStract::KeyEvent(QObject* sender, int key) {
  if (!sender) return;
  RHelpAction action;
  if (const TSkKeyRule* rule = registry_.KeyRuleOf(*sender)) (*rule)(*this, *sender, key, action);
  DoAction(action);
}
