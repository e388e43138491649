#include "search/PageContent.h"

#include <gumbo.h>

#include <QByteArray>
#include <QHash>
#include <QStringView>
#include <algorithm>
#include <initializer_list>

namespace search {

namespace {

// A title longer than this is cut: it is shown in one line of a list.
constexpr qsizetype kLongestTitle = 300;

// Elements whose content the viewer does not show as text.
bool isHiddenContent(QStringView tag) {
  for (const char* name : {"script", "style", "noscript", "noembed", "noframes", "iframe", "template"})
    if (tag == QLatin1String(name)) return true;
  return false;
}

// Elements inside a line of text: a word may run across them ("Моск<b>ва</b>").
bool isInline(QStringView tag) {
  for (const char* name :
       {"a",     "abbr", "acronym", "b",      "bdi", "bdo", "big",  "cite", "code", "data", "del",
        "dfn",   "em",   "font",    "i",      "ins", "kbd", "mark", "nobr", "q",    "s",    "samp",
        "small", "span", "strike",  "strong", "sub", "sup", "time", "tt",   "u",    "var",  "wbr"})
    if (tag == QLatin1String(name)) return true;
  return false;
}

int headingLevel(QStringView tag) {
  if (tag.size() != 2 || tag[0] != QLatin1Char('h')) return 0;
  const int level = tag[1].unicode() - u'0';
  return level >= 1 && level <= 6 ? level : 0;
}

bool isAsciiLetter(QChar c) {
  return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

bool isAsciiAlnum(QChar c) {
  return isAsciiLetter(c) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

bool isHexDigit(QChar c) {
  return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
         (c >= QLatin1Char('a') && c <= QLatin1Char('f')) || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

void appendText(const GumboNode* node, QByteArray& out) {
  if (node->type == GUMBO_NODE_TEXT || node->type == GUMBO_NODE_WHITESPACE) {
    out += node->v.text.text;
    return;
  }
  if (node->type != GUMBO_NODE_ELEMENT) return;
  const GumboVector& children = node->v.element.children;
  for (unsigned i = 0; i < children.length; ++i)
    appendText(static_cast<const GumboNode*>(children.data[i]), out);
}

// Character references decoded by the HTML parser the viewer uses, so that every
// named reference, and the legacy forms without ";", read as the viewer shows them.
// A page uses few distinct ones: each is parsed once.
class ReferenceDecoder {
public:
  QString decode(const QString& reference) {
    const auto known = cache_.constFind(reference);
    if (known != cache_.constEnd()) return *known;
    if (cache_.size() >= kCacheLimit) cache_.clear();
    const QByteArray utf8 = reference.toUtf8();
    GumboOutput* output =
        gumbo_parse_with_options(&kGumboDefaultOptions, utf8.constData(), size_t(utf8.size()));
    QByteArray text;
    appendText(output->root, text);  // a tiny tree: html, head, body, one text
    gumbo_destroy_output(&kGumboDefaultOptions, output);
    return *cache_.insert(reference, QString::fromUtf8(text));
  }

private:
  static constexpr qsizetype kCacheLimit = 4096;
  QHash<QString, QString> cache_;
};

// The length of the character reference at `at` (an "&"), or 0 when none starts there.
qsizetype referenceLength(const QString& html, qsizetype at) {
  constexpr qsizetype kLongestName = 32;
  qsizetype i = at + 1;
  const qsizetype n = html.size();
  if (i < n && html[i] == QLatin1Char('#')) {
    ++i;
    const bool hex = i < n && (html[i] == QLatin1Char('x') || html[i] == QLatin1Char('X'));
    if (hex) ++i;
    const qsizetype digits = i;
    while (i < n && i - digits < 10 && (hex ? isHexDigit(html[i]) : html[i].isDigit())) ++i;
    if (i == digits) return 0;
  } else {
    if (i >= n || !isAsciiLetter(html[i])) return 0;
    while (i < n && i - at <= kLongestName && isAsciiAlnum(html[i])) ++i;
  }
  if (i < n && html[i] == QLatin1Char(';')) ++i;
  return i - at;
}

// The end of the tag whose name ends at `from`: past its ">", quoted attribute values
// skipped; the end of the page when the tag is not closed.
qsizetype tagEnd(const QString& html, qsizetype from) {
  const qsizetype n = html.size();
  for (qsizetype i = from; i < n; ++i) {
    const QChar c = html[i];
    if (c == QLatin1Char('>')) return i + 1;
    if (c != QLatin1Char('=')) continue;
    qsizetype q = i + 1;
    while (q < n && html[q].isSpace()) ++q;
    if (q < n && (html[q] == QLatin1Char('"') || html[q] == QLatin1Char('\''))) {
      const qsizetype close = html.indexOf(html[q], q + 1);
      if (close < 0) return n;
      i = close;
    }
  }
  return n;
}

// Where the closing tag of `tag` at or after `from` begins; -1 when there is none.
qsizetype closingTagAt(const QString& html, qsizetype from, QStringView tag) {
  const QString closing = QLatin1String("</") + tag.toString();
  for (qsizetype at = html.indexOf(closing, from, Qt::CaseInsensitive); at >= 0;
       at = html.indexOf(closing, at + 1, Qt::CaseInsensitive)) {
    const qsizetype nameEnd = at + closing.size();
    if (nameEnd >= html.size() || !isAsciiAlnum(html[nameEnd])) return at;
  }
  return -1;
}

// The position after that closing tag; the end of the page when there is none.
qsizetype afterClosingTag(const QString& html, qsizetype from, QStringView tag) {
  const qsizetype at = closingTagAt(html, from, tag);
  return at < 0 ? html.size() : tagEnd(html, at + 2 + tag.size());
}

// Text with blanks collapsed as it is appended.
class TextCollector {
public:
  void addChar(QChar c) {
    if (c.isSpace()) {
      blank_ = !text_.isEmpty();
      return;
    }
    if (blank_) text_ += QLatin1Char(' ');
    blank_ = false;
    text_ += c;
  }
  void addText(const QString& s) {
    for (const QChar c : s) addChar(c);
  }
  void addBreak() { blank_ = !text_.isEmpty(); }
  qsizetype size() const { return text_.size(); }
  const QString& text() const { return text_; }

private:
  QString text_;
  bool blank_ = false;
};

class PageScanner {
public:
  explicit PageScanner(const QString& html) : html_(html) {}

  PageContent scan() {
    const qsizetype n = html_.size();
    qsizetype i = 0;
    while (i < n) {
      const QChar c = html_[i];
      if (c == QLatin1Char('<')) {
        i = markup(i);
      } else if (c == QLatin1Char('&')) {
        i = reference(i, body_);
      } else {
        body_.addChar(c);
        ++i;
      }
    }
    return {title_.isEmpty() ? heading_ : title_, body_.text()};
  }

private:
  qsizetype reference(qsizetype at, TextCollector& into) {
    const qsizetype length = referenceLength(html_, at);
    if (length == 0) {
      into.addChar(QLatin1Char('&'));
      return at + 1;
    }
    into.addText(decoder_.decode(html_.mid(at, length)));
    return at + length;
  }

  // Text without tags up to `end`, references decoded: the content of <title>.
  QString plainText(qsizetype from, qsizetype end) {
    TextCollector text;
    for (qsizetype i = from; i < end;) {
      if (html_[i] == QLatin1Char('&')) {
        i = reference(i, text);
      } else {
        text.addChar(html_[i++]);
      }
    }
    return text.text();
  }

  qsizetype markup(qsizetype at) {
    const qsizetype n = html_.size();
    if (QStringView(html_).mid(at).startsWith(QLatin1String("<!--"))) {
      const qsizetype close = html_.indexOf(QLatin1String("-->"), at + 4);
      return close < 0 ? n : close + 3;
    }
    const bool closing = at + 1 < n && html_[at + 1] == QLatin1Char('/');
    const qsizetype nameStart = at + (closing ? 2 : 1);
    if (nameStart < n && (html_[nameStart] == QLatin1Char('!') || html_[nameStart] == QLatin1Char('?')))
      return tagEnd(html_, nameStart);
    if (nameStart >= n || !isAsciiLetter(html_[nameStart])) {
      body_.addChar(QLatin1Char('<'));
      return at + 1;
    }
    qsizetype nameEnd = nameStart;
    while (nameEnd < n && isAsciiAlnum(html_[nameEnd])) ++nameEnd;
    const QString tag = html_.mid(nameStart, nameEnd - nameStart).toLower();
    const qsizetype end = tagEnd(html_, nameEnd);
    return closing ? closeTag(tag, end) : openTag(tag, end);
  }

  qsizetype openTag(const QString& tag, qsizetype end) {
    if (isHiddenContent(tag)) return afterClosingTag(html_, end, tag);
    if (tag == QLatin1String("title")) {
      const qsizetype close = closingTagAt(html_, end, tag);
      const qsizetype textEnd = close < 0 ? html_.size() : close;
      if (title_.isEmpty()) title_ = plainText(end, std::min(textEnd, end + kLongestTitle));
      return close < 0 ? html_.size() : tagEnd(html_, close + 2 + tag.size());
    }
    if (headingLevel(tag) > 0 && heading_.isEmpty() && headingStart_ < 0) headingStart_ = body_.size();
    if (!isInline(tag)) body_.addBreak();
    return end;
  }

  qsizetype closeTag(const QString& tag, qsizetype end) {
    if (headingLevel(tag) > 0 && headingStart_ >= 0) {
      heading_ = body_.text().mid(headingStart_, kLongestTitle).trimmed();
      headingStart_ = -1;
    }
    if (!isInline(tag)) body_.addBreak();
    return end;
  }

  const QString& html_;
  ReferenceDecoder decoder_;
  TextCollector body_;
  QString title_;
  QString heading_;
  qsizetype headingStart_ = -1;
};

}  // namespace

PageContent ReadPageContent(const QString& html) {
  return PageScanner(html).scan();
}

}  // namespace search
