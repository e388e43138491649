#pragma once
// The scroll box: a container whose children scroll when they reach past its edges.
// Children are placed on Content(), which grows to hold them all.
#include <QColor>
#include <QScrollArea>

class TSkScrollBox : public QScrollArea {
  Q_OBJECT
public:
  explicit TSkScrollBox(QWidget* parent);

  QWidget* Content() const { return widget(); }
  void SetColor(const QColor& color);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  void updateExtent();
};
