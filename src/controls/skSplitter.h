#pragma once
// The splitter: a bar aligned to an edge of its container; dragging it resizes the
// aligned neighbour it sits against, and the container lays itself out again.
#include <QFrame>
#include <QPoint>
#include <QPointer>
#include <QString>

#include "controls/ActionHolder.h"
#include "controls/VisibilityToggle.h"

class TSkSplitter : public QFrame, public TSavedPosition, public TSkActionHolder {
  Q_OBJECT
public:
  explicit TSkSplitter(QWidget* parent);

  // The control this splitter resizes; none when it is not aligned against one.
  QWidget* Neighbour() const;
  // Moves the splitter's edge by `delta` pixels across its alignment (right or down
  // is positive), resizing the neighbour within its size constraints.
  void DragBy(int delta);

protected:
  void enterEvent(QEnterEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  bool horizontal() const;  // aligned top or bottom: drags up and down

  QPointer<QWidget> dragged_;
  QPoint grabOffset_;  // where the press was, in the splitter
};
