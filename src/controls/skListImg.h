#pragma once
// The thumbnail strip (description type `list_img`): a row of small pictures between
// two arrows, drawn as one HTML page in a view of its own. Choosing a thumbnail (a
// click, the arrows, the next and previous buttons, Left and Right) frames it in red
// and raises the action prefix with the full picture's name.
//
// Its item file has a line per item, "thumbnail=picture;hint":
//   content\img\t_mill.jpg=content\img\mill.jpg;Ветряная мельница
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

#include "controls/skButton.h"
#include "controls/skHTML.h"
#include "resources/RHelpAction.h"

struct TStripItem {
  QString Name;  // the full picture, lower case; empty for a thumbnail without a link
  QString Thumbnail;
  QString Hint;
};

class TListImg : public QWidget {
  Q_OBJECT
public:
  explicit TListImg(QWidget* parent);

  int TopMargin = 1;
  int LeftMargin = 0;
  int RightMargin = 0;
  QString ActionPrefix;
  bool Centred = false;
  QString CurrentName;
  int CurrentIndex = 0;
  QPointer<TSkButton> NextButton;
  QPointer<TSkButton> PrevButton;
  std::vector<TStripItem> Items;
  QString NextArrow;
  QString PrevArrow;
  QString LastArrow;   // shown instead of the next arrow on the last item
  QString FirstArrow;  // shown instead of the previous arrow on the first item

  TSkHtml* View() const { return view_; }

  // Reads the item file and shows the strip from its first item on.
  void LoadList(const QString& fileName);
  void SelectIndex(int index);
  void SelectName(const QString& name);
  // The strip's page, from the items, the selection and the arrows.
  void BuildStrip();
  QString StripHtml() const;
  void SetScroll(bool b);
  // "active arrow*arrow at the end"
  void SetNextGif(const QString& value);
  void SetPrevGif(const QString& value);
  void LinkNextButton(TSkButton& button);
  void LinkPrevButton(TSkButton& button);
  // What the strip does with a click on one of its links: "next", "prev" or a name.
  void StripCommand(QString text);

signals:
  void ActionRaised(const RHelpAction& action);

protected:
  void resizeEvent(QResizeEvent* event) override;

private:
  void step(int delta);
  void hover(const QString& href);
  QString hintOf(const QString& name) const;
  void enableButtons();

  TSkHtml* view_;
};
