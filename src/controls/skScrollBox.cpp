#include "controls/skScrollBox.h"

#include <QChildEvent>
#include <QEvent>

#include "controls/skBackground.h"
#include "platform/AlignLayout.h"

namespace {

// Aligned children take their bounds from the content, so they cannot widen it.
bool followsContent(const QWidget& child) {
  const auto* layout = qobject_cast<platform::AlignLayout*>(child.parentWidget()->layout());
  if (!layout) return false;
  const platform::Align align = layout->align(&child);
  return align != platform::Align::None && align != platform::Align::Custom;
}

}  // namespace

TSkScrollBox::TSkScrollBox(QWidget* parent) : QScrollArea(parent) {
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(false);
  auto* content = new QWidget;
  content->setObjectName(QStringLiteral("content"));
  content->installEventFilter(this);
  setWidget(content);
  viewport()->setAutoFillBackground(false);
  content->setAutoFillBackground(false);
}

void TSkScrollBox::SetColor(const QColor& color) {
  SetBackgroundColor(*viewport(), color);
  SetBackgroundColor(*Content(), color);
}

bool TSkScrollBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Content()) {
    if (event->type() == QEvent::ChildAdded) {
      QObject* child = static_cast<QChildEvent*>(event)->child();
      if (child->isWidgetType()) child->installEventFilter(this);
    }
    return QScrollArea::eventFilter(watched, event);
  }
  switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
      updateExtent();
      break;
    default:
      break;
  }
  return QScrollArea::eventFilter(watched, event);
}

void TSkScrollBox::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  updateExtent();
}

// The content covers the view and reaches the right and bottom edges of every child.
void TSkScrollBox::updateExtent() {
  QSize extent = viewport()->size();
  const auto children = Content()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
  for (const QWidget* child : children) {
    if (child->isHidden() || followsContent(*child)) continue;
    extent = extent.expandedTo(QSize(child->geometry().right() + 1, child->geometry().bottom() + 1));
  }
  if (Content()->size() != extent) Content()->resize(extent);
}
