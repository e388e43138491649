#pragma once
// The combo box: items with a data string each, read from a content file of
// "caption;data" lines. A read-only box is a pure drop-down list.
#include <QComboBox>
#include <QString>

#include "controls/ActionHolder.h"

class TSkComboBox : public QComboBox, public TSkActionHolder {
  Q_OBJECT
public:
  explicit TSkComboBox(QWidget* parent);

  bool ReadOnly = false;

  // Replaces the items with the lines of the resource; an empty resource changes
  // nothing, a line with an empty caption adds no item.
  void LoadContent(const QString& name);
  // The data of the chosen item; empty for an item without data or no choice.
  QString SelectedData() const;
  void SetReadOnly(bool b);

signals:
  // The user chose an item or edited the text. Typing in an editable box detaches
  // the receivers of this signal for good.
  void Changed();

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

private:
  void connectLineEdit();
};
