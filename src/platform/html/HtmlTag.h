#pragma once
// What every element of a page made here does on top of its litehtml base, so that a
// page is laid out as a browser lays it out. litehtml's own headers need litehtml.h
// before them.
#include <litehtml/litehtml.h>

#include <optional>

#include "platform/html/ChildExtents.h"

namespace platform::html {

class HtmlContainer;

// The container an element of a page draws through.
HtmlContainer& containerOf(const litehtml::element& el);

// A length of a page rounded as browsers round one to pixels: half up, wherever it falls.
double nearestWhole(double value);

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
  // How far below the whole pixel it stands at a browser puts the top of `child`, which
  // the block is laying out as a block box of its own (from -0.5 up to 0.5); none for a
  // child laid out otherwise.
  virtual std::optional<double> fractionAbove(const litehtml::element& child) = 0;

protected:
  ~LaidOutBlock() = default;
};

// What every element made here does on top of its litehtml base: drawing only the
// children that meet the area drawn, `font-size: smaller`
// and `larger`, monospace text at the smaller size browsers give it, `vertical-align`
// that is not inherited, `sub` and `super` raised or lowered by as much as browsers do
// (as inline blocks, so that the line grows around them), justified lines, and the
// margins of blocks collapsed where litehtml adds them up.
template <class Base>
class HtmlTag : public Base, public LaidOutBlock, public DrawsByExtent {
public:
  using Base::Base;
  void init_font() override;
  void parse_styles(bool is_reparse = false) override;
  void calc_outlines(int parent_width) override;
  int get_base_line() override;
  int render(int x, int y, int max_width, bool second_pass = false) override;
  bool is_nth_child(const litehtml::element::ptr& el, int num, int off, bool of_type) const override;
  bool is_nth_last_child(const litehtml::element::ptr& el, int num, int off, bool of_type) const override;
  void draw_children(litehtml::uint_ptr hdc, int x, int y, const litehtml::position* clip,
                     litehtml::draw_flag flag, int zindex) override;
  std::optional<int> firstBaseline() override;
  double heightRemainder() const override { return heightRemainder_; }
  double shiftRemainder() const override { return shiftRemainder_; }
  std::optional<double> fractionAbove(const litehtml::element& child) override;
  ChildExtents& childExtents() override { return childExtents_; }

protected:
  // How far below the whole pixel it stands a browser puts the top of the block, as
  // the block around it tells (from -0.5 up to 0.5).
  virtual double fractionAtTop();
  double startFraction() const { return startFraction_; }
  void setHeightRemainder(double remainder) { heightRemainder_ = remainder; }

private:
  // The remainders of the boxes above the child being laid out, summed from the start
  // fraction on, so that each child adds only the boxes since the one before it.
  struct SummedBoxes {
    size_t count = 0;
    double carried = 0;
    const litehtml::box* last = nullptr;
  };

  ChildExtents childExtents_;
  double heightRemainder_ = 0;
  double shiftRemainder_ = 0;
  double startFraction_ = 0;
  std::optional<double> exactLineHeight_;  // none for `normal`
  double lineExcess_ = 0;                  // what a browser's line of the block's line height has more
  SummedBoxes summed_;
  double boxRemainder(litehtml::box& box) const;
  void justifyLines();
  void useMonospaceSize();
  void roundLineHeight();
  std::optional<double> exactLength(const litehtml::css_length& height) const;
  void addLineHeightFractions();
  void dropStruts();
  void splitLeadingAsBrowsers();
  void liftFollowing(int lifted);
  void collapseMarginsAfterFrames();
  void clearAfterLoneBreaks();
};

}  // namespace platform::html
