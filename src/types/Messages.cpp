/*
 * Shows the program's messages, its yes/no questions and the hints of list boxes. A text first
 * passes through WithLineBreaks and then goes into the label of a window built from one
 * description; without that resource a message goes to the platform's dialogs instead. A question
 * goes to those dialogs at once, with a callback that can open the window and bring back its
 * answer. RegisterMessageSteps ties all this to the engine: its step after a build installs the
 * hint filter and makes ShowSkinnedMessage the handler of messages.
 */
#include "types/Messages.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QToolTip>
#include <optional>

#include "controls/skLabel.h"
#include "controls/skListBox.h"
#include "controls/uFORM.h"
#include "engine/ModalForm.h"
#include "engine/skStract.h"
#include "platform/Dialogs.h"
#include "resources/SystemUtils.h"
#include "resources/uPack.h"
#include "types/ProgramTypes.h"

namespace {

const QString kMessageDescription = QStringLiteral("struct_message.txt");
const QString kMessageLabel = QStringLiteral("label_messge");
const QString kYesButton = QStringLiteral("but_yes");
const QString kNoButton = QStringLiteral("but_no");
constexpr int kYesResult = 6;  // form_close*6, the platform's "yes"
// The box's frame and scroll bar: an item wider than the box less this is cut off.
constexpr int kListHintMargin = 25;

// The list widget whose items `widget` shows: the list itself or its viewport.
QListWidget* listOf(QObject* widget) {
  if (auto* list = qobject_cast<QListWidget*>(widget)) return list;
  // Qt delivers mouse-related events to the viewport, a child of the list, so the parent is tried
  // next. The comparison with viewport() keeps out the list's other children.
  auto* list = widget ? qobject_cast<QListWidget*>(widget->parent()) : nullptr;
  return list && list->viewport() == widget ? list : nullptr;
}

class TListHintFilter : public QObject {
protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Installed on the application, the filter sees the events of all its objects, so the cheap
    // test of the type comes first. False lets the event go on to its receiver.
    if (event->type() != QEvent::ToolTip) return false;
    QListWidget* list = listOf(watched);
    if (!list) return false;
    const auto* help = static_cast<QHelpEvent*>(event);
    THintInfo info;
    info.Control = list;
    // The position is relative to `watched`, while itemAt counts from the viewport. The cast holds
    // because listOf accepts only the list or its viewport, both widgets.
    info.CursorPos = list->viewport()->mapFrom(static_cast<QWidget*>(watched), help->pos());
    if (!ShowListHint(info)) return false;
    QToolTip::showText(info.HintPos, info.HintText, list->viewport(), info.CursorRect);
    return true;
  }
};

QString WithLineBreaks(const QString& text) {
  return QString(text).replace(QStringLiteral("#13#10"), QStringLiteral("\r\n"), Qt::CaseInsensitive);
}

void PutMessage(TSkStract& engine, const QString& text) {
  TSkLabel* label = engine.Get<TSkLabel>(kMessageLabel);
  if (!label) return;
  label->setText(text);
  label->SetFullCaption(text);
}

// The answer from the message window, or nothing when it has no answer buttons.
std::optional<bool> AskInMessageWindow(const QString& text) {
  // An empty optional means that nobody was asked, which the caller must not take for a "no".
  if (!ResourceExists(kMessageDescription)) return std::nullopt;
  QPointer<TfrmFORM> form = new TfrmFORM(nullptr);
  std::optional<bool> answer;
  {
    // The engine works on the form, so this block ends its life before the form is deleted.
    TSkStract engine(form, kMessageDescription, ProgramTypes());
    engine.Build();
    auto* yes = qobject_cast<QWidget*>(engine.FindControl(kYesButton));
    auto* no = qobject_cast<QWidget*>(engine.FindControl(kNoButton));
    if (yes && no) {
      engine.Activate();
      PutMessage(engine, text);
      for (const QPointer<QObject>& object : engine.List(TSkKind::AllObjects))
        if (qobject_cast<QPushButton*>(object) || qobject_cast<QToolButton*>(object))
          static_cast<QWidget*>(object.data())->setVisible(false);
      // Only after the loop, which also hides these two when they are push or tool buttons.
      yes->setVisible(true);
      no->setVisible(true);
      answer = form->ShowModal() == kYesResult;
    }
    engine.Discard();
  }
  delete form.data();
  return answer;
}

}  // namespace

void ShowSkinnedMessage(const QString& text, const TFont* font) {
  const QString shown = WithLineBreaks(text);
  if (!ResourceExists(kMessageDescription)) {
    platform::dialogs().message(shown, font ? &font->Font : nullptr);
    return;
  }
  // The callback holds `shown` by reference; the string lives until the modal call returns. `font`
  // serves the plain box only.
  ShowDescribedModal(nullptr, kMessageDescription, ProgramTypes(),
                     [&shown](TSkStract& engine) { PutMessage(engine, shown); });
}

bool ShowSkinnedQuestion(const QString& text) {
  const QString shown = WithLineBreaks(text);
  return platform::dialogs().question(shown, [&shown] { return AskInMessageWindow(shown); });
}

bool ShowListHint(THintInfo& info) {
  TSkListBox* list = qobject_cast<TSkListBox*>(info.Control);
  if (!list) return false;
  const QListWidgetItem* item = list->itemAt(info.CursorPos);
  if (!item) return false;
  // Measured in the default font, not the box's own.
  const int textWidth = QFontMetrics(QFont()).horizontalAdvance(item->text());
  // A box 200 wide leaves 175: a text of 175 gets no hint, one of 176 does. `info` is written only
  // below this test, so a refusal leaves it as it was.
  if (list->width() - kListHintMargin >= textWidth) return false;
  const QRect client = list->viewport()->rect();
  const QRect itemRect = list->visualItemRect(item);
  info.HintText = item->text();
  info.CursorRect = QRect(client.left(), itemRect.top(), client.width(), itemRect.height());
  // The row is counted from the client area, the point from the box's outer edge.
  info.HintPos = list->mapToGlobal(QPoint(client.left() - 2, itemRect.top() - 1));
  return true;
}

void InstallListHint() {
  static TListHintFilter* filter = nullptr;
  if (filter) return;
  filter = new TListHintFilter;
  // The application object owns the filter, so it must exist before this call.
  filter->setParent(qApp);
  qApp->installEventFilter(filter);
}

void RegisterMessageSteps(TSkRegistry& registry) {
  // Repeating the step does no harm: InstallListHint returns early and the same handler is set
  // again.
  registry.AfterBuild([](TSkStract&) {
    InstallListHint();
    SetSkinnedMessageHandler([](const QString& text) { ShowSkinnedMessage(text); });
  });
}
