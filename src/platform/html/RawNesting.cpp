#include "platform/html/RawNesting.h"

#include <algorithm>
#include <cstddef>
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
  return isOneOf(
      name, {"area", "base",  "basefont", "bgsound", "br",       "col",  "embed", "frame",  "hr",    "image",
             "img",  "input", "keygen",   "link",    "menuitem", "meta", "param", "source", "track", "wbr"});
}

// Elements whose content the parser takes as text up to their closing tag.
bool holdsRawText(std::string_view name) {
  return isOneOf(name, {"script", "style", "xmp", "iframe", "noembed", "noframes", "textarea", "title"});
}

// Start tags that close an open paragraph first.
bool closesParagraph(std::string_view name) {
  return isOneOf(name, {"address", "article", "aside",    "blockquote", "center", "details", "dialog", "dir",
                        "div",     "dl",      "fieldset", "figcaption", "figure", "footer",  "form",   "h1",
                        "h2",      "h3",      "h4",       "h5",         "h6",     "header",  "hgroup", "hr",
                        "li",      "dd",      "dt",       "listing",    "main",   "menu",    "nav",    "ol",
                        "p",       "pre",     "section",  "summary",    "table",  "ul",      "xmp"});
}

// Elements that end the search of a closing tag for what it closes.
const Names kScopes = {"table",  "td",     "th",      "caption",  "button",
                       "object", "applet", "marquee", "template", "select"};

bool isTableSection(std::string_view name) {
  return isOneOf(name, {"tbody", "thead", "tfoot"});
}

bool isFormatting(std::string_view name) {
  return isOneOf(name, {"a", "b", "big", "code", "em", "font", "i", "nobr", "s", "small", "strike", "strong",
                        "tt", "u"});
}

// Elements that start a new list of formatting to carry over, cleared when they close.
bool isFormattingMarker(std::string_view name) {
  return isOneOf(name, {"td", "th", "caption", "applet", "object", "marquee", "template"});
}

// Formatting elements the parser carries on into every new element it opens until they
// are closed by their own tags, even after other tags closed them; more than this at a
// time are left out, since each new element would get a copy of them all.
constexpr int kCarriedFormatting = 32;

// The open elements as the parser will have them, near enough, and the tags left out.
class DepthTracker {
public:
  explicit DepthTracker(int cap) : cap_(cap) {}

  // Whether the start tag stays.
  bool start(std::string_view name, std::string_view attributes) {
    closeBefore(name);
    reopenFormatting();
    if (isVoid(name) || isOneOf(name, {"html", "head", "body"})) return true;
    if (name == "form" && isOpen("form")) return true;  // the parser ignores a form inside a form
    const bool formatting = isFormatting(name);
    if (formatting) dropFourthAlike(name, attributes);
    if (int(open_.size()) >= cap_ || (formatting && carried() >= kCarriedFormatting)) {
      ++left_[std::string(name)];
      return false;
    }
    int id = -1;
    if (formatting || isFormattingMarker(name)) {
      id = nextId_++;
      carried_.push_back({id, std::string(name), std::string(attributes), formatting, !formatting});
    }
    open_.push_back({std::string(name), id});
    ++count_[open_.back().name];
    return true;
  }

  // Whether the closing tag stays: not when it closes an element left out.
  bool end(std::string_view name) {
    if (const auto it = left_.find(std::string(name)); it != left_.end() && it->second > 0) {
      --it->second;
      return false;
    }
    if (isFormatting(name)) {
      endFormatting(name);
    } else if (name == "table") {
      closeNearest({"table"}, {});
    } else if (isOneOf(name, {"td", "th", "tr"}) || isTableSection(name)) {
      closeNearest({name}, {"table"});
    } else {
      closeNearest({name}, kScopes);
    }
    return true;
  }

private:
  struct Open {
    std::string name;
    int carried = -1;  // its entry among the carried formatting or markers
  };
  struct Carried {
    int id;
    std::string name;
    std::string attributes;
    bool open;
    bool marker;
  };

  // What the parser closes on its own when this start tag comes.
  void closeBefore(std::string_view name) {
    if (closesParagraph(name)) closeNearest({"p"}, kScopes);
    if (name == "li") closeNearest({"li"}, {"ul", "ol", "table", "td", "th", "button", "select"});
    if (name == "dd" || name == "dt") closeNearest({"dd", "dt"}, {"dl", "table", "td", "th", "button"});
    if (name == "option" || name == "optgroup") closeNearest({"option"}, {"select", "optgroup", "table"});
    if (name == "a" || name == "nobr") endFormatting(name);
    if (name == "button") closeNearest({name}, kScopes);
    if (name == "td" || name == "th" || name == "tr" || isTableSection(name))
      closeNearest({"td", "th"}, {"tr", "table"});
    if (name == "tr" || isTableSection(name)) closeNearest({"tr"}, {"tbody", "thead", "tfoot", "table"});
    if (isTableSection(name)) closeNearest({"tbody", "thead", "tfoot"}, {"table"});
  }

  bool isOpen(std::string_view name) const {
    const auto it = count_.find(std::string(name));
    return it != count_.end() && it->second > 0;
  }

  // The carried formatting since the innermost marker, as positions in `carried_`.
  size_t sinceMarker() const {
    size_t i = carried_.size();
    while (i > 0 && !carried_[i - 1].marker) --i;
    return i;
  }
  int carried() const { return int(carried_.size() - sinceMarker()); }

  Carried* lastCarried(std::string_view name) {
    for (size_t i = carried_.size(); i-- > sinceMarker();) {
      if (carried_[i].name == name) return &carried_[i];
    }
    return nullptr;
  }

  void forget(int id) {
    std::erase_if(carried_, [id](const Carried& c) { return c.id == id; });
  }

  // As the parser does, a fourth formatting element alike pushes out the first.
  void dropFourthAlike(std::string_view name, std::string_view attributes) {
    std::vector<int> alike;
    for (size_t i = sinceMarker(); i < carried_.size(); ++i) {
      if (carried_[i].name == name && carried_[i].attributes == attributes) alike.push_back(carried_[i].id);
    }
    if (alike.size() >= 3) forget(alike.front());
  }

  // Before a new element the parser opens again the carried formatting that other tags closed.
  void reopenFormatting() {
    for (size_t i = sinceMarker(); i < carried_.size(); ++i) {
      if (carried_[i].open) continue;
      carried_[i].open = true;
      open_.push_back({carried_[i].name, carried_[i].id});
      ++count_[open_.back().name];
    }
  }

  void endFormatting(std::string_view name) {
    Carried* carried = lastCarried(name);
    if (!carried) return closeNearest({name}, kScopes);
    const int id = carried->id;
    if (carried->open) closeNearest({name}, kScopes);
    forget(id);
  }

  void popOpen() {
    const Open top = std::move(open_.back());
    open_.pop_back();
    --count_[top.name];
    if (top.carried < 0) return;
    if (isFormattingMarker(top.name)) {
      // Closing a cell ends what it carried.
      while (!carried_.empty() && carried_.back().id != top.carried) carried_.pop_back();
      if (!carried_.empty()) carried_.pop_back();
      return;
    }
    for (Carried& c : carried_) {
      if (c.id == top.carried) c.open = false;
    }
  }

  // Closes the nearest of `names` with everything above it, unless one of `stops`
  // comes first.
  void closeNearest(Names names, Names stops) {
    bool any = false;
    for (std::string_view n : names) any = any || isOpen(n);
    if (!any) return;
    for (size_t i = open_.size(); i-- > 0;) {
      if (isOneOf(open_[i].name, names)) {
        while (open_.size() > i) popOpen();
        return;
      }
      if (isOneOf(open_[i].name, stops)) return;
    }
  }

  int cap_;
  std::vector<Open> open_;
  std::vector<Carried> carried_;
  int nextId_ = 0;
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
    const std::string_view attributes(n, size_t(std::max<std::ptrdiff_t>(0, p - 1 - n)));
    if (!(closing ? tracker.end(name) : tracker.start(name, attributes))) {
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
