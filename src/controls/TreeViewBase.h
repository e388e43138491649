#pragma once
// What the two contents trees share: a tree view of one column without a header whose
// items are made from a content file, that a linked HTML view keeps on the page shown,
// and whose selected row is painted across its whole width in colours of its own.
#include <QColor>
#include <QFont>
#include <QString>
#include <QTreeWidget>
#include <functional>
#include <optional>
#include <vector>

#include "controls/TreeContent.h"
#include "controls/skHTML.h"

class TTreeViewBase : public QTreeWidget, public THtmlTreeLink {
  Q_OBJECT
public:
  explicit TTreeViewBase(QWidget* parent);

  // Painting; an invalid colour leaves the style's (and the theme's) own.
  QColor SelectedBackground;
  QColor SelectedText;
  QColor TextColour;
  QColor TrackColour;  // the text of the item under the mouse
  std::optional<QFont> SelectedFont;

  // The item that is current and selected; none when nothing is selected.
  QTreeWidgetItem* SelectedItem() const;
  // Makes `item` current and selected, or clears the selection for none.
  void SetSelectedItem(QTreeWidgetItem* item);
  // The data an item stands for; empty for an item without any.
  virtual QString DataOf(const QTreeWidgetItem& item) const = 0;
  // Every item, parents before their children, in the order shown.
  std::vector<QTreeWidgetItem*> AllItems() const;
  static int LevelOf(const QTreeWidgetItem& item);

  void SetShowButtons(bool b);
  bool ShowButtons() const { return showButtons_; }
  // A single border, or none.
  void SetBorder(bool b);
  void SetBackground(const QColor& colour);
  void SetScrollColour(const QColor& colour);
  // Expands the item's ancestors from the top down and scrolls it into view.
  void BringIntoView(QTreeWidgetItem& item);

protected:
  // Removes every item, then adds one for each line, under the item of the level above;
  // `made` gets each item with its line.
  void BuildItems(const std::vector<TTreeLine>& lines,
                  const std::function<void(QTreeWidgetItem&, const TTreeLine&)>& made);
  void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;

private:
  bool showButtons_ = true;
};
