/*
 * Shows messages and list hints, and holds small helpers for HTML text and the wait cursor. A
 * message goes to a described window when its description exists as a resource, otherwise to the
 * platform's dialog. Hints come from one application-wide filter, which turns tool tip events over
 * a list into a THintInfo and lets ShowListHint decide whether the row needs one.
 */
#include "engine/skMessages.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QListWidget>
#include <QToolTip>

#include "controls/skLabel.h"
#include "controls/skListBox.h"
#include "engine/skModalForm.h"
#include "engine/skStract.h"
#include "platform/Dialogs.h"
#include "resources/uPack.h"

namespace {

const QString kMessageDescription = QStringLiteral("struct_message.txt");
// Must equal the label's name in the description, spelling included; otherwise the window opens
// without the text.
const QString kMessageLabel = QStringLiteral("label_messge");
// The box's frame and scroll bar: an item wider than the box less this is cut off.
constexpr int kListHintMargin = 25;

// The list widget whose items `widget` shows: the list itself or its viewport.
QListWidget* listOf(QObject* widget) {
  if (auto* list = qobject_cast<QListWidget*>(widget)) return list;
  auto* list = widget ? qobject_cast<QListWidget*>(widget->parent()) : nullptr;
  // Other children of a list, such as its scroll bars, are refused because their positions are not
  // over items.
  return list && list->viewport() == widget ? list : nullptr;
}

class TListHintFilter : public QObject {
protected:
  // False passes the event on, so ordinary tool tips still work; true ends it once the hint is
  // shown.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ToolTip) return false;
    QListWidget* list = listOf(watched);
    if (!list) return false;
    const auto* help = static_cast<QHelpEvent*>(event);
    THintInfo info;
    info.Control = list;
    // The event's position is relative to the watched widget, while itemAt needs viewport
    // coordinates.
    info.CursorPos = list->viewport()->mapFrom(static_cast<QWidget*>(watched), help->pos());
    if (!ShowListHint(info)) return false;
    QToolTip::showText(info.HintPos, info.HintText, list->viewport(), info.CursorRect);
    return true;
  }
};

}  // namespace

// The font, which may be null, matters only to the platform dialog. The described window's step
// holds the text by reference, so it must run before this function returns.
void ShowSkinnedMessage(const QString& text, const TFont* font) {
  const QString shown =
      QString(text).replace(QStringLiteral("#13#10"), QStringLiteral("\r\n"), Qt::CaseInsensitive);
  if (!ResourceExists(kMessageDescription)) {
    platform::dialogs().message(shown, font ? &font->Font : nullptr);
    return;
  }
  ShowDescribedModal(nullptr, kMessageDescription, [&shown](TSkStract& engine) {
    TSkLabel* label = engine.GetLabel(kMessageLabel);
    if (!label) return;
    label->setText(shown);
    label->SetFullCaption(shown);
  });
}

// Reads Control and CursorPos and fills the other fields only when it returns true.
bool ShowListHint(THintInfo& info) {
  TSkListBox* list = qobject_cast<TSkListBox*>(info.Control);
  if (!list) return false;
  const QListWidgetItem* item = list->itemAt(info.CursorPos);
  if (!item) return false;
  // Measured in the default font, not the box's own.
  const int textWidth = QFontMetrics(QFont()).horizontalAdvance(item->text());
  // A box 200 wide leaves 175: text of 175 gets no hint, text of 176 does.
  if (list->width() - kListHintMargin >= textWidth) return false;
  const QRect client = list->viewport()->rect();
  const QRect itemRect = list->visualItemRect(item);
  info.HintText = item->text();
  info.CursorRect = QRect(client.left(), itemRect.top(), client.width(), itemRect.height());
  // The row is counted from the client area, the point from the box's outer edge.
  info.HintPos = list->mapToGlobal(QPoint(client.left() - 2, itemRect.top() - 1));
  return true;
}

// Repeated calls install nothing more. The application object must already exist, as it owns the
// filter.
void InstallListHint() {
  static TListHintFilter* filter = nullptr;
  if (filter) return;
  filter = new TListHintFilter;
  filter->setParent(qApp);
  qApp->installEventFilter(filter);
}

// Each insert goes to the front, so the lines are added in reverse.
void WrapHtmlHead(QStringList& lines, const QString& bodyAttributes) {
  lines.insert(0, QStringLiteral("<body ") + bodyAttributes + QLatin1Char('>'));
  lines.insert(0, QStringLiteral("<head></head>"));
  lines.insert(0, QStringLiteral("<html>"));
}

void WrapHtmlTail(QStringList& lines) {
  lines.append(QStringLiteral("</body>"));
  lines.append(QStringLiteral("</html>"));
}

// Switching on twice leaves one cursor on the stack, and a single off clears the whole stack, so
// calls do not nest.
void BusyCursor(bool on) {
  if (on) {
    if (QApplication::overrideCursor())
      QApplication::changeOverrideCursor(Qt::WaitCursor);
    else
      QApplication::setOverrideCursor(Qt::WaitCursor);
    return;
  }
  // Pending events are handled here, so other handlers can run before the call returns.
  QCoreApplication::processEvents();
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}
