#pragma once
// litehtml elements that lay old HTML pages out as browsers do: the presentational
// attributes of HTML 4, which litehtml 0.6 ignores or handles only in part, become style
// properties of the element (so that page style sheets still win over them), and what
// litehtml leaves undone (relative font sizes, subscripts, justified lines, list markers
// on the baseline, bottom captions, a table as tall as the view) is done here.
// litehtml's own headers need litehtml.h before them.
#include <litehtml/litehtml.h>

#include <litehtml/el_body.h>
#include <litehtml/el_break.h>
#include <litehtml/el_image.h>
#include <litehtml/el_table.h>
#include <litehtml/el_td.h>

#include <optional>

namespace platform::html {

// What a laid-out block tells the blocks around it.
class LaidOutBlock {
public:
  // Where the baseline of its first line lies below its content top; none when it holds
  // no line.
  virtual std::optional<int> firstBaseline() = 0;
  // What a browser's height of it has more than its whole pixels: a fraction of a pixel
  // that the blocks after it carry on.
  virtual double heightRemainder() const = 0;
  // How much further a browser raises or lowers it, as a subscript or superscript, than
  // the whole pixels it was moved.
  virtual double shiftRemainder() const = 0;

protected:
  ~LaidOutBlock() = default;
};

// What every element made here does on top of its litehtml base: `font-size: smaller`
// and `larger`, monospace text at the smaller size browsers give it, `vertical-align`
// that is not inherited, `sub` and `super` raised or lowered by as much as browsers do
// (as inline blocks, so that the line grows around them), justified lines, and the
// margins of blocks collapsed where litehtml adds them up.
template <class Base>
class HtmlTag : public Base, public LaidOutBlock {
public:
  using Base::Base;
  void init_font() override;
  void parse_styles(bool is_reparse = false) override;
  void calc_outlines(int parent_width) override;
  int get_base_line() override;
  int render(int x, int y, int max_width, bool second_pass = false) override;
  std::optional<int> firstBaseline() override;
  double heightRemainder() const override { return heightRemainder_; }
  double shiftRemainder() const override { return shiftRemainder_; }

private:
  double heightRemainder_ = 0;
  double shiftRemainder_ = 0;
  void justifyLines();
  void useMonospaceSize();
  void roundLineHeight();
  std::optional<double> exactLineHeight() const;
  void addLineHeightFractions();
  void dropStruts();
  void splitLeadingAsBrowsers();
  void liftFollowing(int lifted);
  void collapseMarginsAfterFrames();
  void clearAfterLoneBreaks();
};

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

private:
  void moveCaptionsBelow();
  int bottomCaptionsHeight_ = 0;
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
