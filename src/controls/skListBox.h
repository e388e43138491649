#pragma once
// The list box: items with a data string each, read from a content file of
// "caption#;#data" lines. A double click raises the action with the item's data.
#include <QListWidget>
#include <QString>
#include <vector>

class TSkListBox : public QListWidget {
  Q_OBJECT
public:
  struct TData {
    QString Data;
  };

  explicit TSkListBox(QWidget* parent);

  QString Action;
  std::vector<TData> ItemData;  // one record per item, in item order

  // Replaces the items with the lines of the resource; an empty resource changes nothing.
  void LoadContent(const QString& name);
  QString DataOf(int i) const;

signals:
  void DoubleClicked();

protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};
