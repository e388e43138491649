/*
 * Reads a page's doctype to choose a layout mode, and supplies the default style sheet for that
 * mode. The doctype is matched as text, without parsing the page, and anything not recognised as
 * an HTML doctype counts as quirks. The quirks sheet is the standard one with extra rules at its
 * end, so a change to the standard rules reaches every mode.
 */
#include "platform/html/UserAgentStyle.h"

#include <QRegularExpression>
#include <string>

namespace platform::html {

namespace {

// Order matters among rules of equal weight, since the later one wins: the monospace rule for
// textarea has to follow the one that gives all form controls a sans-serif font. The nested list
// rules win over the plain ones by their longer selectors.
const char* const kStandardSheet = R"css(
html, body, div, p, center, blockquote, address, form, dl, dt, dd, ul, ol, menu, dir,
h1, h2, h3, h4, h5, h6, pre, xmp, listing, plaintext, hr { display: block; }
head, title, meta, link, style, script, option, noscript { display: none; }
body { margin: 8px; }
p, dl, ul, ol, menu, dir, pre, xmp, listing, plaintext { margin-top: 1em; margin-bottom: 1em; }
blockquote { margin: 1em 40px; }
dd { margin-left: 40px; }
center { text-align: center; }
address, i, em, cite, var, dfn { font-style: italic; }
b, strong, th { font-weight: bold; }
u, ins { text-decoration: underline; }
s, strike, del { text-decoration: line-through; }
big { font-size: larger; }
small { font-size: smaller; }
sub { vertical-align: sub; font-size: smaller; }
sup { vertical-align: super; font-size: smaller; }
nobr { white-space: nowrap; }
tt, code, kbd, samp, pre, xmp, listing, plaintext { font-family: monospace; }
pre, xmp, listing, plaintext { white-space: pre; }
h1 { font-size: 2em; margin: 0.67em 0; font-weight: bold; }
h2 { font-size: 1.5em; margin: 0.83em 0; font-weight: bold; }
h3 { font-size: 1.17em; margin: 1em 0; font-weight: bold; }
h4 { margin: 1.33em 0; font-weight: bold; }
h5 { font-size: 0.83em; margin: 1.67em 0; font-weight: bold; }
h6 { font-size: 0.67em; margin: 2.33em 0; font-weight: bold; }
a[href] { color: #0000ff; text-decoration: underline; cursor: pointer; }
ul, menu, dir { list-style-type: disc; padding-left: 40px; }
ol { list-style-type: decimal; padding-left: 40px; }
ul ul, ol ul { list-style-type: circle; }
ul ul ul, ul ol ul, ol ul ul, ol ol ul { list-style-type: square; }
ul ul, ul ol, ol ul, ol ol { margin-top: 0; margin-bottom: 0; }
li { display: list-item; }
hr { margin: 0.5em auto; border-style: inset; border-width: 1px; border-color: gray; }
br, img, input, select, textarea, button { display: inline-block; }
input, select, textarea, button { font-family: sans-serif; font-size: 13.333px; font-weight: normal; font-style: normal; }
textarea { font-family: monospace; }
input[type=radio] { margin: 3px 3px 0 5px; }
input[type=checkbox] { margin: 3px 3px 3px 4px; }
table { display: table; border-collapse: separate; border-spacing: 2px; border-color: gray; }
thead { display: table-header-group; vertical-align: middle; }
tbody { display: table-row-group; vertical-align: middle; }
tfoot { display: table-footer-group; vertical-align: middle; }
tr { display: table-row; vertical-align: inherit; }
td, th { display: table-cell; vertical-align: inherit; padding: 1px; }
caption { display: table-caption; }
caption, th { text-align: center; }
)css";

// What browsers add for pages in quirks mode: forms keep a margin below, tables do not
// inherit the text's size, weight and line height, and the margins a heading, a
// paragraph or a list has of itself vanish at the top of the body and of a cell, and a
// paragraph's at the bottom of a cell.
const char* const kQuirksSheet = R"css(
form { margin-bottom: 1em; }
table form { margin-bottom: 0; }
table { font-size: medium; font-weight: normal; font-style: normal; line-height: normal; white-space: normal; }
body > p:first-child, body > h1:first-child, body > h2:first-child, body > h3:first-child,
body > h4:first-child, body > h5:first-child, body > h6:first-child, body > ul:first-child,
body > ol:first-child, body > dl:first-child, body > menu:first-child, body > dir:first-child,
body > blockquote:first-child, td > p:first-child, td > h1:first-child, td > h2:first-child,
td > h3:first-child, td > h4:first-child, td > h5:first-child, td > h6:first-child,
td > ul:first-child, td > ol:first-child, td > dl:first-child, td > menu:first-child,
td > dir:first-child, td > blockquote:first-child, th > p:first-child { margin-top: 0; }
td > p:last-child, th > p:last-child { margin-bottom: 0; }
)css";

}  // namespace

// Tests run from the doctype's presence to its identifiers, and the first that fits decides. A
// bare "html" declaration matches none of the identifiers and ends as Standards.
DocumentMode documentModeOf(const QString& html) {
  // Only white space and comments may stand before the doctype. The dot has to match new lines
  // too, or a comment over several lines would hide the doctype behind it.
  static const QRegularExpression doctype(
      QStringLiteral("^\\s*(?:<!--.*?-->\\s*)*<!doctype\\s+([^>]*)>"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  // Bounds the search on long pages. A doctype that does not close within these 4096 characters
  // counts as missing, so the page gets quirks.
  const QRegularExpressionMatch match = doctype.match(html.left(4096));
  if (!match.hasMatch()) return DocumentMode::Quirks;
  // Folds line breaks and runs of blanks into one blank and lowers the case, so that the plain
  // substring tests below also fit a declaration written over two lines.
  const QString declaration = match.captured(1).simplified().toLower();
  if (!declaration.startsWith(QLatin1String("html"))) return DocumentMode::Quirks;
  // Two quoted strings make four quote marks: the public identifier and the system identifier
  // after it. HTML 4.01 Transitional with the public one alone has two marks and gets Quirks; with
  // both it gets LimitedQuirks.
  const bool systemId = declaration.count(QLatin1Char('"')) >= 4 || declaration.count(QLatin1Char('\'')) >= 4;
  if (declaration.contains(QLatin1String("xhtml 1.0 transitional")) ||
      declaration.contains(QLatin1String("xhtml 1.0 frameset")))
    return DocumentMode::LimitedQuirks;
  if (declaration.contains(QLatin1String("html 4.01 transitional")) ||
      declaration.contains(QLatin1String("html 4.01 frameset")))
    return systemId ? DocumentMode::LimitedQuirks : DocumentMode::Quirks;
  // The blank after "4.0" keeps 4.01 out, so HTML 4.01 Strict passes on to Standards. "html 3" has
  // no such blank and takes in 3.2 as well.
  if (declaration.contains(QLatin1String("-//w3c//dtd html 4.0 ")) ||
      declaration.contains(QLatin1String("-//w3c//dtd html 3")) ||
      declaration.contains(QLatin1String("-//ietf//dtd html")))
    return DocumentMode::Quirks;
  return DocumentMode::Standards;
}

// The pointer stays valid for the rest of the run and is not the caller's to free. LimitedQuirks
// gets the same sheet as Standards, so any difference between those two has to be made elsewhere.
const char* userAgentStyleSheet(DocumentMode mode) {
  static const std::string quirks = std::string(kStandardSheet) + kQuirksSheet;
  return mode == DocumentMode::Quirks ? quirks.c_str() : kStandardSheet;
}

}  // namespace platform::html
