#pragma once
// The scroll box: a container whose children scroll when they reach past its edges.
// Children are placed on Content(), which grows to hold them all; their anchors and
// alignment follow the part of it that shows, ClientSize().
#include <QColor>
#include <QScrollArea>

class TSkScrollBox : public QScrollArea {
  Q_OBJECT
public:
  explicit TSkScrollBox(QWidget* parent);

  QWidget* Content() const { return widget(); }
  void SetColor(const QColor& color);
  // What shows of the content: the view, or before the box was first laid out on
  // screen, all of the box inside its frame.
  QSize ClientSize() const;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool viewportEvent(QEvent* event) override;

private:
  void updateExtent();
};
