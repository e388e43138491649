#include "platform/html/RawNesting.h"

#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform::html {

namespace {

using Names = std::initializer_list<std::string_view>;

bool isOneOf(std::string_view name, Names names) {
  for (std::string_view n : names) {
    if (n == name) return true;
  }
  return false;
}

bool isVoid(std::string_view name) {
  return isOneOf(name, {"area", "base", "basefont", "bgsound", "br", "col", "embed", "frame", "hr", "image", "img",
                        "input", "keygen", "link", "menuitem", "meta", "param", "source", "track", "wbr"});
}

// Elements whose content the parser takes as text up to their closing tag.
bool holdsRawText(std::string_view name) {
  return isOneOf(name, {"script", "style", "xmp", "iframe", "noembed", "noframes", "textarea", "title"});
}

// Start tags that close an open paragraph first.
bool closesParagraph(std::string_view name) {
  return isOneOf(name, {"address", "article", "aside", "blockquote", "center", "details", "dialog", "dir",
                        "div",     "dl",      "fieldset", "figcaption", "figure", "footer", "form", "h1",
                        "h2",      "h3",      "h4",      "h5",       "h6",         "header", "hgroup", "hr",
                        "li",      "dd",      "dt",      "listing",  "main",       "menu",   "nav",    "ol",
                        "p",       "pre",     "section", "summary",  "table",      "ul",     "xmp"});
}

// Elements that end the search of a closing tag for what it closes.
const Names kScopes = {"table", "td", "th", "caption", "button", "object", "applet", "marquee", "template", "select"};

bool isTableSection(std::string_view name) {
  return isOneOf(name, {"tbody", "thead", "tfoot"});
}

// The open elements as the parser will have them, near enough, and the tags left out.
class DepthTracker {
public:
  explicit DepthTracker(int cap) : cap_(cap) {}

  // Whether the start tag stays.
  bool start(std::string_view name) {
    closeBefore(name);
    if (isVoid(name) || isOneOf(name, {"html", "head", "body"})) return true;
    if (name == "form" && isOpen("form")) return true;  // the parser ignores a form inside a form
    if (int(open_.size()) >= cap_) {
      ++left_[std::string(name)];
      return false;
    }
    open_.emplace_back(name);
    ++count_[open_.back()];
    return true;
  }

  // Whether the closing tag stays: not when it closes an element left out.
  bool end(std::string_view name) {
    if (const auto it = left_.find(std::string(name)); it != left_.end() && it->second > 0) {
      --it->second;
      return false;
    }
    if (name == "table") {
      closeNearest({"table"}, {});
    } else if (isOneOf(name, {"td", "th", "tr"}) || isTableSection(name)) {
      closeNearest({name}, {"table"});
    } else {
      closeNearest({name}, kScopes);
    }
    return true;
  }

private:
  // What the parser closes on its own when this start tag comes.
  void closeBefore(std::string_view name) {
    if (closesParagraph(name)) closeNearest({"p"}, kScopes);
    if (name == "li") closeNearest({"li"}, {"ul", "ol", "table", "td", "th", "button", "select"});
    if (name == "dd" || name == "dt") closeNearest({"dd", "dt"}, {"dl", "table", "td", "th", "button"});
    if (name == "option" || name == "optgroup") closeNearest({"option"}, {"select", "optgroup", "table"});
    if (name == "a" || name == "nobr" || name == "button") closeNearest({name}, kScopes);
    if (name == "td" || name == "th" || name == "tr" || isTableSection(name)) closeNearest({"td", "th"}, {"tr", "table"});
    if (name == "tr" || isTableSection(name)) closeNearest({"tr"}, {"tbody", "thead", "tfoot", "table"});
    if (isTableSection(name)) closeNearest({"tbody", "thead", "tfoot"}, {"table"});
  }

  bool isOpen(std::string_view name) const {
    const auto it = count_.find(std::string(name));
    return it != count_.end() && it->second > 0;
  }

  // Closes the nearest of `names` with everything above it, unless one of `stops`
  // comes first.
  void closeNearest(Names names, Names stops) {
    bool any = false;
    for (std::string_view n : names) any = any || isOpen(n);
    if (!any) return;
    for (size_t i = open_.size(); i-- > 0;) {
      if (isOneOf(open_[i], names)) {
        while (open_.size() > i) {
          --count_[open_.back()];
          open_.pop_back();
        }
        return;
      }
      if (isOneOf(open_[i], stops)) return;
    }
  }

  int cap_;
  std::vector<std::string> open_;
  std::unordered_map<std::string, int> count_;  // open elements by name
  std::unordered_map<std::string, int> left_;   // elements left out by name, not yet closed
};

bool isLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isNameChar(char c) {
  return isLetter(c) || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == ':';
}

char lower(char c) {
  return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

const char* find(const char* from, const char* end, std::string_view what) {
  while (from + what.size() <= end) {
    const auto* p = static_cast<const char*>(std::memchr(from, what.front(), size_t(end - from)));
    if (!p || p + what.size() > end) return end;
    if (std::string_view(p, what.size()) == what) return p;
    from = p + 1;
  }
  return end;
}

// Past the '>' of a tag whose name ends at `p`: quoted attribute values may hold '>'.
const char* pastTag(const char* p, const char* end) {
  char previous = 0;
  for (; p < end; ++p) {
    const char c = *p;
    if (c == '>') return p + 1;
    if ((c == '"' || c == '\'') && previous == '=') {
      const void* quote = std::memchr(p + 1, c, size_t(end - p - 1));
      if (!quote) return end;
      p = static_cast<const char*>(quote);
    }
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\f') previous = c;
  }
  return end;
}

// Where the closing tag of a raw text element begins, or the end.
const char* rawTextEnd(const char* p, const char* end, std::string_view name) {
  while ((p = find(p, end, "</")) < end) {
    const char* n = p + 2;
    size_t i = 0;
    while (i < name.size() && n + i < end && lower(n[i]) == name[i]) ++i;
    if (i == name.size() && (n + i == end || !isNameChar(n[i]))) return p;
    p += 2;
  }
  return end;
}

}  // namespace

QByteArray withoutDeepTags(const QByteArray& html, int depth) {
  DepthTracker tracker(depth);
  const char* const begin = html.constData();
  const char* const end = begin + html.size();
  QByteArray out;
  const char* copied = begin;  // what is written to `out` up to here, when anything is left out
  std::string name;
  const char* p = begin;
  while ((p = static_cast<const char*>(std::memchr(p, '<', size_t(end - p)))) != nullptr) {
    const char* tag = p;
    if (end - p >= 4 && std::string_view(p, 4) == "<!--") {
      p = find(p + 4, end, "-->");
      continue;
    }
    const bool closing = p + 1 < end && p[1] == '/';
    const char* n = p + (closing ? 2 : 1);
    if (n >= end || !isLetter(*n)) {
      p = p + 1 < end && (p[1] == '!' || p[1] == '?') ? pastTag(p, end) : p + 1;
      continue;
    }
    name.clear();
    for (; n < end && isNameChar(*n); ++n) name += lower(*n);
    p = pastTag(n, end);
    if (!(closing ? tracker.end(name) : tracker.start(name))) {
      out.append(copied, tag - copied);
      copied = p;
    }
    if (closing) continue;
    if (name == "plaintext") break;
    if (holdsRawText(name)) p = rawTextEnd(p, end, name);
  }
  if (copied == begin) return html;
  out.append(copied, end - copied);
  return out;
}

}  // namespace platform::html
