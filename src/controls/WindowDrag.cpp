/*
 * Starts moving or resizing a top-level window under the mouse. Both entry points first ask the
 * window's QWindow for a system drag; when there is no handle or the system declines, a
 * TManualDrag takes over. It filters the application's events, sets the geometry at each move and
 * deletes itself after the button release, so callers own nothing.
 */
#include "controls/WindowDrag.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

// Follows the mouse for one drag without the window system's help: it watches every
// mouse move of the application, whichever widget holds the grab, until the release.
class TManualDrag : public QObject {
public:
  TManualDrag(QWidget& window, Qt::Edges edges, const QPoint& pressAt)
      : window_(&window), edges_(edges), pressAt_(pressAt), start_(window.geometry()) {
    qApp->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseMove) {
      follow(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
      return false;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
      // Stop now: the deletion itself waits for the event loop.
      qApp->removeEventFilter(this);
      window_.clear();
      deleteLater();
    }
    return false;
  }

private:
  void follow(const QPoint& at) {
    // The window may be destroyed during the drag; the QPointer is null then, and also after the
    // release.
    if (!window_) return;
    const QPoint delta = at - pressAt_;
    if (edges_ == Qt::Edges()) {
      window_->move(start_.topLeft() + delta);
      return;
    }
    QRect r = start_;
    const QSize min = window_->minimumSize();
    // The limit keeps the opposite edge in place however far the mouse goes: with left 100, right
    // 399 and a minimum width of 200, dragging by 150 stops at 199 rather than 250.
    if (edges_ & Qt::LeftEdge) r.setLeft(qMin(r.left() + delta.x(), r.right() - min.width()));
    if (edges_ & Qt::RightEdge) r.setRight(qMax(r.right() + delta.x(), r.left() + min.width()));
    if (edges_ & Qt::TopEdge) r.setTop(qMin(r.top() + delta.y(), r.bottom() - min.height()));
    if (edges_ & Qt::BottomEdge) r.setBottom(qMax(r.bottom() + delta.y(), r.top() + min.height()));
    window_->setGeometry(r);
  }

  QPointer<QWidget> window_;
  Qt::Edges edges_;
  QPoint pressAt_;
  QRect start_;
};

QWindow* handleOf(QWidget& window) {
  return window.window()->windowHandle();
}

}  // namespace

void StartWindowMove(QWidget& window, const QPoint& pressAt) {
  QWindow* handle = handleOf(window);
  if (handle && handle->startSystemMove()) return;
  new TManualDrag(*window.window(), Qt::Edges(), pressAt);
}

void StartWindowResize(QWidget& window, Qt::Edges edges, const QPoint& pressAt) {
  QWindow* handle = handleOf(window);
  if (handle && handle->startSystemResize(edges)) return;
  new TManualDrag(*window.window(), edges, pressAt);
}
