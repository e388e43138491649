#include "controls/skScrollBox.h"

#include <QChildEvent>
#include <QEvent>

#include "controls/Background.h"
#include "platform/AlignLayout.h"

TSkScrollBox::TSkScrollBox(QWidget* parent) : QScrollArea(parent) {
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(false);
  auto* content = new QWidget;
  content->setObjectName(QStringLiteral("content"));
  content->installEventFilter(this);
  setWidget(content);
  (new platform::AlignLayout(content))->setClientArea([this] { return QRect(QPoint(0, 0), ClientSize()); });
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

QSize TSkScrollBox::ClientSize() const {
  // Qt lays out the view of a box that is not on screen only when it is shown.
  return isVisible() ? viewport()->size() : maximumViewportSize();
}

void TSkScrollBox::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  updateExtent();
}

bool TSkScrollBox::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::Resize) {
    if (auto* layout = qobject_cast<platform::AlignLayout*>(Content() ? Content()->layout() : nullptr))
      layout->relayout();
    updateExtent();
  }
  return QScrollArea::viewportEvent(event);
}

// The content covers the view and reaches the right and bottom edges of every child.
void TSkScrollBox::updateExtent() {
  if (!Content()) return;
  QSize extent = ClientSize();
  const auto children = Content()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
  for (const QWidget* child : children) {
    if (child->isHidden()) continue;
    extent = extent.expandedTo(QSize(child->geometry().right() + 1, child->geometry().bottom() + 1));
  }
  if (Content()->size() != extent) Content()->resize(extent);
}
