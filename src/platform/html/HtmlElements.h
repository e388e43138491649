#pragma once
// litehtml elements that understand the presentational attributes of HTML 4 pages,
// which litehtml 0.6 ignores or handles only in part. Each turns its attributes into
// style properties of its own, so that page style sheets still win over them.
// litehtml's own headers need litehtml.h before them.
#include <litehtml/litehtml.h>

#include <litehtml/el_body.h>
#include <litehtml/el_image.h>
#include <litehtml/el_table.h>
#include <litehtml/el_td.h>

namespace platform::html {

// <body bgcolor text link background>.
class HtmlBody : public litehtml::el_body {
public:
  using el_body::el_body;
  void parse_attributes() override;
};

// <table height background bordercolor>, a border drawn as a frame, and a table
// without an align of its own centred like the text around it.
class HtmlTable : public litehtml::el_table {
public:
  using el_table::el_table;
  void parse_attributes() override;
  void parse_styles(bool is_reparse = false) override;
};

// <td height nowrap> and the cellpadding and border of the table it belongs to.
class HtmlCell : public litehtml::el_td {
public:
  using el_td::el_td;
  void parse_attributes() override;
};

// <img align border hspace vspace>, and a placeholder box for a missing picture.
class HtmlImage : public litehtml::el_image {
public:
  using el_image::el_image;
  void parse_attributes() override;
  void draw(litehtml::uint_ptr hdc, int x, int y, const litehtml::position* clip) override;
};

}  // namespace platform::html
