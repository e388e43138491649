#include "controls/skListBox.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QToolTip>

#include "resources/uPack.h"

namespace {

const QString kDataSeparator = QStringLiteral("#;#");
// The box's frame and scroll bar: an item wider than the box less this is cut off.
constexpr int kHintMargin = 25;

}  // namespace

TSkListBox::TSkListBox(QWidget* parent) : QListWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
}

void TSkListBox::LoadContent(const QString& name) {
  const QStringList lines = LoadResourceList(name);
  if (lines.isEmpty()) return;
  clear();
  ItemData.clear();
  for (const QString& line : lines) {
    const qsizetype at = line.indexOf(kDataSeparator);
    addItem(at < 0 ? line : line.left(at));
    ItemData.push_back({at < 0 ? QString() : line.mid(at + kDataSeparator.size())});
  }
}

QString TSkListBox::DataOf(int i) const {
  if (i < 0 || i >= static_cast<int>(ItemData.size())) return QString();
  return ItemData[static_cast<size_t>(i)].Data;
}

bool TSkListBox::ItemHint(const QPoint& pos, QString& text, QRect& row) const {
  const QListWidgetItem* found = itemAt(pos);
  if (!found) return false;
  // Measured in the default font, not the box's own, as the hint is shown in it.
  const int textWidth = QFontMetrics(QFont()).horizontalAdvance(found->text());
  if (width() - kHintMargin >= textWidth) return false;
  text = found->text();
  row = visualItemRect(found);
  row.setLeft(viewport()->rect().left());
  row.setRight(viewport()->rect().right());
  return true;
}

void TSkListBox::mouseDoubleClickEvent(QMouseEvent* event) {
  QListWidget::mouseDoubleClickEvent(event);
  emit DoubleClicked();
}

bool TSkListBox::viewportEvent(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QListWidget::viewportEvent(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  QString text;
  QRect row;
  if (!ItemHint(help->pos(), text, row)) return QListWidget::viewportEvent(event);
  // The hint lies over the item itself and stays while the mouse is on its row.
  const QPoint at = viewport()->mapToGlobal(QPoint(row.left() - 2, row.top() - 1));
  QToolTip::showText(at, text, viewport(), row);
  return true;
}
