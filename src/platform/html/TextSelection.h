#pragma once
// Text selected on a page: a range between two points of its text fragments, found
// from positions on the page, shown as highlighted boxes and copied as plain text that
// reads as the page does: a paragraph on one line, line breaks where the page has
// them, a tab between the cells of a table row and a line break between rows.
#include <litehtml/litehtml.h>

#include <QRect>
#include <QString>
#include <vector>

#include "platform/html/HtmlFonts.h"

namespace platform::html {

// One word or blank as litehtml laid it out, and what copied text puts between it and
// the fragment before it.
struct TextFragment {
  QRect box;
  QString text;
  const HtmlFont* font = nullptr;
  bool shown = true;        // false for blanks litehtml dropped at the start of a line
  bool hidden = false;      // not seen at all (visibility: hidden)
  bool blank = false;       // white space between words, which copied text collapses
  bool lineBefore = false;  // a block or a table row starts or ends before it
  int breaksBefore = 0;     // line breaks of the page before it: <br>, kept new lines
  int tabsBefore = 0;       // table cells that start before it in its row
};

// Every text fragment in page order. Dropped blanks stay in the list, so that a
// position in it keeps meaning the same text when the page is laid out again.
std::vector<TextFragment> textFragments(const litehtml::element::ptr& root);

// A place between two characters: before character `offset` of fragment `fragment`.
struct TextPoint {
  int fragment = 0;
  int offset = 0;
  auto operator<=>(const TextPoint&) const = default;
};

class TextSelection {
public:
  // The page's fragments; kept points stay valid because dropped spaces stay listed.
  void setFragments(std::vector<TextFragment> fragments);

  // The text point nearest to a point of the page.
  TextPoint pointAt(QPoint pagePoint) const;
  void start(TextPoint point);
  void extendTo(TextPoint point);
  void selectAll();
  void clear();
  bool isEmpty() const { return anchor_ == focus_; }

  QString text() const;
  // The highlighted boxes that meet `area`.
  std::vector<QRect> highlight(const QRect& area) const;

private:
  TextPoint first() const { return std::min(anchor_, focus_); }
  TextPoint last() const { return std::max(anchor_, focus_); }
  int offsetAt(const TextFragment& fragment, int x) const;
  // The part of fragment `index` inside the selection, as [from, to) character offsets.
  std::pair<int, int> selectedPart(int index) const;

  std::vector<TextFragment> fragments_;
  TextPoint anchor_;
  TextPoint focus_;
};

}  // namespace platform::html
