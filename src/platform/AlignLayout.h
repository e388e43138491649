#pragma once
// The layout of every container the interface engine fills (pages, panels, scroll
// boxes, a form's client area), with the classic form-designer rules:
// - aligned children take the container's edges: every Top child, then every Bottom,
//   Left and Right child, each group in the order the children joined the layout;
//   Client children get what is left; hidden children take no space;
// - unaligned children keep the distances their anchors name, counted from the
//   bounds they had when the anchors were set or they were last moved by code;
//   without a left or right anchor the child's centre keeps its relative position
//   (the same vertically); Custom children keep their own bounds;
// - every child's minimum and maximum size hold.
// The layout never asks anything of the container: no size hints, no minimum size.
#include <QHash>
#include <QLayout>
#include <QRect>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

enum class Align { None, Top, Bottom, Left, Right, Client, Custom };

// Minimum and maximum width and height in pixels; 0 means no constraint.
struct SizeConstraints {
  int minWidth = 0;
  int minHeight = 0;
  int maxWidth = 0;
  int maxHeight = 0;
  bool operator==(const SizeConstraints&) const = default;
};

// Kept as the widget's own minimum and maximum size, so they hold whoever resizes it:
// the layout, code, or the window system for a top-level window.
SizeConstraints sizeConstraints(const QWidget& widget);
void setSizeConstraints(QWidget& widget, const SizeConstraints& constraints);

// Where the children of `container` are laid out: the client rectangle of its
// AlignLayout, or its contents rectangle.
QRect clientAreaOf(const QWidget& container);
// What shows of `container`: the client area its AlignLayout was given, else its whole size.
QSize shownSizeOf(const QWidget& container);

class AlignLayout : public QLayout {
  Q_OBJECT
public:
  // Installs itself as the layout of `container`, which must have none yet.
  explicit AlignLayout(QWidget* container);
  ~AlignLayout() override;

  // The layout of `container`, installed when it has none; null when the container
  // has a layout of another kind.
  static AlignLayout* of(QWidget* container);

  // The setters add `child` to the layout when it is not in it yet (making it a child
  // of the container) and lay the container out again. A child that becomes unaligned
  // keeps the bounds it had.
  void setAlign(QWidget* child, Align align);
  Align align(const QWidget* child) const;  // None for a widget not in the layout
  // Also takes the child's current bounds, in the container's current client area, as
  // the ones the anchors keep.
  void setAnchors(QWidget* child, Qt::Edges anchors);
  Qt::Edges anchors(const QWidget* child) const;  // left and top for a widget not in the layout

  // The visible child that `child` sits against: the nearest child before it in the
  // layout order with the same alignment (Top, Bottom, Left or Right) whose facing edge
  // touches it. A splitter resizes this one. Null when there is none.
  QWidget* alignedNeighbour(const QWidget* child) const;

  // Lays the container out now, whether or not it is on screen. Showing, hiding or
  // resizing a child and resizing the container do it by themselves.
  void relayout();

  // The area children are laid out in: the container's contents rectangle, unless
  // a client area was set. A container larger than what shows of it (the content of
  // a scroll box) sets the part that shows, so that anchors follow that, not the
  // content that their children make grow.
  QRect clientRect() const;
  void setClientArea(std::function<QRect()> area);
  bool hasClientArea() const { return bool(clientArea_); }

  // QLayout
  void addItem(QLayoutItem* item) override;
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;
  int count() const override;
  QSize sizeHint() const override;
  QSize minimumSize() const override;
  void setGeometry(const QRect& rect) override;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  struct Child;

  Child* find(const QWidget* widget) const;
  Child& findOrAdd(QWidget* widget);
  void takeBounds(Child& child);
  void layOut(const QRect& client);
  void layOutAligned(const QRect& client);
  void layOutUnaligned(const QRect& client);
  void place(Child& child, const QRect& bounds);
  void childMoved(Child& child);

  std::vector<std::unique_ptr<Child>> children_;
  QHash<const QWidget*, Child*> byWidget_;
  std::function<QRect()> clientArea_;
  bool layingOut_ = false;  // bounds changes of children are our own while set
};

}  // namespace platform
