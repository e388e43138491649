#pragma once
// A form element of a page (input, select, textarea, button) as litehtml sees it: a
// replaced box of the size of the Qt widget that stands for it. The widget paints
// itself, so the element draws nothing, not even its children (the options of a
// select, the caption of a button).
#include <litehtml/litehtml.h>

#include <QSize>
#include <QString>

namespace platform::html {

class FormElement : public litehtml::html_tag {
public:
  FormElement(const std::shared_ptr<litehtml::document>& doc, litehtml::string_map attributes);

  // Every attribute of the tag, names in lower case, values as written.
  const litehtml::string_map& attributes() const { return attributes_; }
  // The input's type in lower case ("text" when it has none); "select" and "textarea"
  // for those elements; a button's type ("submit" when it has none).
  QString formType() const;
  // The text inside the element: a text area's content, a button's caption.
  QString textContent() const;
  // The widget's size and the height of its text baseline above its bottom edge.
  void setWidgetSize(QSize size, int baseline);

  void parse_attributes() override;
  bool is_replaced() const override { return true; }
  int render(int x, int y, int max_width, bool second_pass = false) override;
  int line_height() const override { return height(); }
  int get_base_line() override { return baseline_; }
  void get_content_size(litehtml::size& sz, int max_width) override;
  void draw(litehtml::uint_ptr hdc, int x, int y, const litehtml::position* clip) override {}
  void draw_children(litehtml::uint_ptr hdc, int x, int y, const litehtml::position* clip,
                     litehtml::draw_flag flag, int zindex) override {}
  void draw_stacking_context(litehtml::uint_ptr hdc, int x, int y, const litehtml::position* clip,
                             bool with_positioned) override {}

private:
  litehtml::string_map attributes_;
  QSize widgetSize_;
  int baseline_ = 0;
};

}  // namespace platform::html
