#pragma once
// The Qt widgets of a page's form elements: made when the page is parsed (litehtml
// needs their sizes to lay the page out), placed over the boxes litehtml gives the
// elements, and painted into printed pages.
#include <QPoint>
#include <QRect>
#include <memory>
#include <vector>

#include "platform/html/HtmlFormControl.h"

class QButtonGroup;
class QPainter;

namespace platform::html {

class FormControls {
public:
  // Makes the widgets as children of `parent` and tells each element its widget's size.
  FormControls(const std::vector<std::shared_ptr<FormElement>>& elements, QWidget* parent);
  ~FormControls();
  FormControls(const FormControls&) = delete;
  FormControls& operator=(const FormControls&) = delete;

  const std::vector<std::unique_ptr<HtmlFormControl>>& list() const { return controls_; }
  // Puts each widget over its element's box, the page scrolled by `scroll`.
  void place(QPoint scroll);
  // Paints the widgets that meet `area` (page coordinates) where the current layout
  // puts them, the page's origin at the painter's.
  void paint(QPainter& painter, const QRect& area) const;

private:
  std::vector<std::unique_ptr<HtmlFormControl>> controls_;
  std::vector<QButtonGroup*> groups_;
};

}  // namespace platform::html
