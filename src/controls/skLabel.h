#pragma once
// The label: a caption that can be shortened at blanks to the label's width, a link
// look, and an action that a click raises.
#include <QLabel>
#include <QString>

#include "controls/ActionHolder.h"

class TSkLabel : public QLabel, public TSkActionHolder {
  Q_OBJECT
public:
  explicit TSkLabel(QWidget* parent);

  QString FullCaption;
  bool CutLength = false;
  // The label's size follows its caption.
  bool AutoSize = false;

  void SetFullCaption(const QString& s);
  void SetCutLength(bool b);
  void SetAutoSize(bool b);
  void FitCaption();
  void SetLinkStyle(bool b);

signals:
  void Clicked();

protected:
  // Presses stay with the control, as its container would otherwise take them too.
  void mousePressEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  void showCaption(const QString& caption);
};
