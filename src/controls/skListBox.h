#pragma once
// The list box: items with a data string each, read from a content file of
// "caption#;#data" lines. A double click raises the action with the item's data.
#include <QListWidget>
#include <QString>

#include "controls/ActionHolder.h"

class TSkListBox : public QListWidget, public TSkActionHolder {
  Q_OBJECT
public:
  explicit TSkListBox(QWidget* parent);

  // Replaces the items with the lines of the resource; an empty resource changes nothing.
  void LoadContent(const QString& name);
  // The data of item `i`; empty for an item without data or no item.
  QString DataOf(int i) const;

signals:
  void DoubleClicked();

protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};
