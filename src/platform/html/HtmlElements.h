#pragma once
// litehtml elements for the tags of old HTML pages: the presentational attributes of
// HTML 4, which litehtml 0.6 ignores or handles only in part, become style properties of
// the element (so that page style sheets still win over them), and what litehtml leaves
// undone for a tag (list markers on the baseline, bottom captions, a table as tall as the
// view, tabs in <pre>, missing pictures) is done here.
// litehtml's own headers need litehtml.h before them.
#include <litehtml/litehtml.h>

#include <litehtml/el_body.h>
#include <litehtml/el_break.h>
#include <litehtml/el_image.h>
#include <litehtml/el_table.h>
#include <litehtml/el_td.h>

#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/html/HtmlTag.h"

namespace platform::html {

// The elements of tags litehtml has no element of its own for.
using HtmlGeneric = HtmlTag<litehtml::html_tag>;

// <p>, <div>, <h1>…<h6> with their align.
class HtmlAligned : public HtmlGeneric {
public:
  using HtmlGeneric::HtmlGeneric;
  void parse_attributes() override;
};

// <body bgcolor text link background>.
class HtmlBody : public HtmlTag<litehtml::el_body> {
public:
  using HtmlTag::HtmlTag;
  void parse_attributes() override;
};

// <table height background bordercolor align>, a border drawn as a frame, a table
// without an align of its own centred like the text around it, captions below the
// table, and a height in percent of a view that the page does not fill.
class HtmlTable : public HtmlTag<litehtml::el_table> {
public:
  using HtmlTag::HtmlTag;
  void parse_attributes() override;
  void parse_styles(bool is_reparse = false) override;
  int render(int x, int y, int max_width, bool second_pass = false) override;
  bool get_predefined_height(int& p_height) const override;
  void draw_background(litehtml::uint_ptr hdc, int x, int y, const litehtml::position* clip) override;
  // What the table's cellpadding, border and bordercolor give each of its cells.
  const litehtml::style& cellStyle();
  // How far below the whole pixel it stands a browser puts the top of a cell of the
  // table, from the exact heights of the rows above it as they are laid out now.
  double fractionAboveCell(const litehtml::element& cell);
  // A cell was laid out again: the rows from its own on may have other heights.
  void cellLaidOut(const litehtml::element& cell);

private:
  int rowOf(const litehtml::element& cell);
  void addRowFractions();
  double rowRemainder(int row);
  std::unordered_map<const litehtml::element*, int> rowIndex_;  // by the row's element
  std::vector<double> carriedAbove_;  // the start fraction and the remainders of the rows above each row
  void moveCaptionsBelow();
  int bottomCaptionsHeight_ = 0;
  std::optional<litehtml::style> cellStyle_;  // made for the first cell, which is parsed first
};

// <caption align>.
class HtmlCaption : public HtmlGeneric {
public:
  using HtmlGeneric::HtmlGeneric;
  void parse_attributes() override;
};

// <td height nowrap> and the cellpadding and border of the table it belongs to.
class HtmlCell : public HtmlTag<litehtml::el_td> {
public:
  using HtmlTag::HtmlTag;
  void parse_attributes() override;
  int render(int x, int y, int max_width, bool second_pass = false) override;
  // The height its content gave it, before the table made it as tall as its row.
  int contentHeight() const { return contentHeight_; }

protected:
  double fractionAtTop() override;

private:
  int contentHeight_ = 0;
};

// <img align border hspace vspace>, and a placeholder box with the alt text for a
// missing picture.
class HtmlImage : public HtmlTag<litehtml::el_image> {
public:
  using HtmlTag::HtmlTag;
  void parse_attributes() override;
  int get_base_line() override;
  void draw(litehtml::uint_ptr hdc, int x, int y, const litehtml::position* clip) override;
};

// <font face size color>, with sizes relative to 3 ("+1", "-2") and 7 above 6.
class HtmlFontTag : public HtmlGeneric {
public:
  using HtmlGeneric::HtmlGeneric;
  void parse_attributes() override;
};

// <br clear>.
class HtmlBreak : public litehtml::el_break {
public:
  using el_break::el_break;
  void parse_attributes() override;
};

// <hr width align size noshade color>.
class HtmlRule : public HtmlGeneric {
public:
  using HtmlGeneric::HtmlGeneric;
  void parse_attributes() override;
};

// <ol type> and <ul type>.
class HtmlList : public HtmlGeneric {
public:
  using HtmlGeneric::HtmlGeneric;
  void parse_attributes() override;
};

// <li type value>, numbered from the list's start, its marker on the baseline of its
// first line.
class HtmlListItem : public HtmlGeneric {
public:
  using HtmlGeneric::HtmlGeneric;
  void parse_attributes() override;
  int render(int x, int y, int max_width, bool second_pass = false) override;
  void draw(litehtml::uint_ptr hdc, int x, int y, const litehtml::position* clip) override;

private:
  void number();
  void drawMarker(litehtml::uint_ptr hdc, const litehtml::position& content);
  litehtml::tstring numberText();
  int index_ = 0;
  bool numbered_ = false;
};

// <pre>, with tabs to the next column that is a multiple of 8.
class HtmlPre : public HtmlGeneric {
public:
  using HtmlGeneric::HtmlGeneric;
  void parse_styles(bool is_reparse = false) override;
};

}  // namespace platform::html
