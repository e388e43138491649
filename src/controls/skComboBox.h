#pragma once
// The combo box: items with a data string each, read from a content file of
// "caption;data" lines. A read-only box is a pure drop-down list.
#include <QComboBox>
#include <QString>
#include <vector>

class TSkComboBox : public QComboBox {
  Q_OBJECT
public:
  struct TData {
    QString Data;
  };

  explicit TSkComboBox(QWidget* parent);

  QString Action;
  std::vector<TData> ItemData;  // one record per item, in item order
  bool ReadOnly = false;

  // Replaces the items with the lines of the resource; an empty resource changes
  // nothing, a line with an empty caption adds no item.
  void LoadContent(const QString& name);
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
