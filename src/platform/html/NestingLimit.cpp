#include "platform/html/NestingLimit.h"

#include <gumbo.h>

#include <QByteArrayView>
#include <cstring>
#include <vector>

namespace platform::html {

namespace {

// litehtml lays a table's cells out more than twice for each level of tables around
// them, and inside a cell its line placement walks up every level to the cell: so
// each table around an element halves the depth it may have within its cell.
int cellDepthLimit(const NestingLimits& limits, int tables) {
  constexpr int kAlwaysAllowed = 8;
  return std::max(kAlwaysAllowed, tables >= 31 ? 0 : limits.depth >> tables);
}

struct Nesting {
  int depth = 0;
  int tables = 0;
  int inCell = 0;  // levels below the innermost table
  bool within(const NestingLimits& limits) const {
    return depth <= limits.depth && tables <= limits.tables && inCell <= cellDepthLimit(limits, tables);
  }
};

bool isNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool isNamed(QByteArrayView name, const char* expected) {
  return name.compare(QByteArrayView(expected), Qt::CaseInsensitive) == 0;
}

// Tags that never hold content, or are so often left open that counting them would
// make every plain page look deep.
bool opensNoLevel(QByteArrayView name) {
  static const char* const names[] = {"area",  "base", "br",   "col",   "embed", "hr",    "img",
                                      "input", "link", "meta", "param", "wbr",   "p",     "li",
                                      "td",    "th",   "tr",   "dt",    "dd",    "option"};
  for (const char* n : names) {
    if (isNamed(name, n)) return true;
  }
  return false;
}

// A quick estimate from the tags alone, without parsing: opening tags deepen, closing
// tags return. Only pages it flags are parsed to measure their real nesting.
Nesting estimatedNesting(const QByteArray& html) {
  Nesting now, deepest;
  const char* p = html.constData();
  const char* end = p + html.size();
  while ((p = static_cast<const char*>(std::memchr(p, '<', end - p))) != nullptr && ++p < end) {
    const bool closing = *p == '/';
    const char* name = closing ? p + 1 : p;
    const char* nameEnd = name;
    while (nameEnd < end && isNameChar(*nameEnd)) ++nameEnd;
    const QByteArrayView tag(name, nameEnd - name);
    if (tag.isEmpty()) continue;
    const bool table = isNamed(tag, "table");
    if (closing) {
      now.depth = std::max(0, now.depth - 1);
      if (table) now.tables = std::max(0, now.tables - 1);
      continue;
    }
    if (table) deepest.tables = std::max(deepest.tables, ++now.tables);
    if (!opensNoLevel(tag)) deepest.depth = std::max(deepest.depth, ++now.depth);
  }
  return deepest;
}

const GumboVector* childrenOf(const GumboNode* node) {
  switch (node->type) {
    case GUMBO_NODE_DOCUMENT:
      return &node->v.document.children;
    case GUMBO_NODE_ELEMENT:
    case GUMBO_NODE_TEMPLATE:
      return &node->v.element.children;
    default:
      return nullptr;
  }
}

bool isElement(const GumboNode* node) {
  return node->type == GUMBO_NODE_ELEMENT || node->type == GUMBO_NODE_TEMPLATE;
}

bool isTablePart(GumboTag tag) {
  switch (tag) {
    case GUMBO_TAG_TABLE:
    case GUMBO_TAG_CAPTION:
    case GUMBO_TAG_COLGROUP:
    case GUMBO_TAG_COL:
    case GUMBO_TAG_THEAD:
    case GUMBO_TAG_TBODY:
    case GUMBO_TAG_TFOOT:
    case GUMBO_TAG_TR:
    case GUMBO_TAG_TD:
    case GUMBO_TAG_TH:
      return true;
    default:
      return false;
  }
}

// Where a node stands: how deep, inside how many tables (itself included) and how far
// below the innermost table kept; a table flattened away starts no cell.
Nesting nestingOf(const GumboNode* node, const Nesting& parent, const NestingLimits& limits) {
  Nesting n{parent.depth + 1, parent.tables, parent.inCell + 1};
  if (isElement(node) && node->v.element.tag == GUMBO_TAG_TABLE && ++n.tables <= limits.tables) n.inCell = 0;
  return n;
}

bool treeWithin(const GumboNode* root, const NestingLimits& limits) {
  std::vector<std::pair<const GumboNode*, Nesting>> pending{{root, Nesting{}}};
  while (!pending.empty()) {
    const auto [node, nesting] = pending.back();
    pending.pop_back();
    if (!nesting.within(limits)) return false;
    if (const GumboVector* children = childrenOf(node)) {
      for (unsigned i = 0; i < children->length; ++i) {
        const auto* child = static_cast<const GumboNode*>(children->data[i]);
        pending.emplace_back(child, nestingOf(child, nesting, limits));
      }
    }
  }
  return true;
}

void appendEscaped(QByteArray& out, const char* text, bool inAttribute) {
  for (const char* c = text; *c; ++c) {
    switch (*c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += inAttribute ? "&quot;" : "\"";
        break;
      default:
        out += *c;
    }
  }
}

QByteArray tagName(const GumboElement& element) {
  if (element.tag != GUMBO_TAG_UNKNOWN) return gumbo_normalized_tagname(element.tag);
  GumboStringPiece original = element.original_tag;
  gumbo_tag_from_original_text(&original);
  return QByteArray(original.data, int(original.length)).toLower();
}

bool isVoid(GumboTag tag) {
  switch (tag) {
    case GUMBO_TAG_AREA:
    case GUMBO_TAG_BASE:
    case GUMBO_TAG_BR:
    case GUMBO_TAG_COL:
    case GUMBO_TAG_EMBED:
    case GUMBO_TAG_HR:
    case GUMBO_TAG_IMG:
    case GUMBO_TAG_INPUT:
    case GUMBO_TAG_LINK:
    case GUMBO_TAG_META:
    case GUMBO_TAG_PARAM:
    case GUMBO_TAG_WBR:
      return true;
    default:
      return false;
  }
}

bool holdsRawText(const GumboNode* node) {
  return node && node->type == GUMBO_NODE_ELEMENT &&
         (node->v.element.tag == GUMBO_TAG_SCRIPT || node->v.element.tag == GUMBO_TAG_STYLE);
}

void appendOpeningTag(QByteArray& out, const GumboElement& element) {
  out += '<' + tagName(element);
  for (unsigned i = 0; i < element.attributes.length; ++i) {
    const auto* attribute = static_cast<const GumboAttribute*>(element.attributes.data[i]);
    out += ' ';
    out += attribute->name;
    out += "=\"";
    appendEscaped(out, attribute->value, true);
    out += '"';
  }
  out += '>';
}

bool keepsTag(const GumboNode* node, const Nesting& nesting, const NestingLimits& limits) {
  if (nesting.depth > limits.depth || nesting.inCell > cellDepthLimit(limits, nesting.tables)) return false;
  return nesting.tables <= limits.tables || !isTablePart(node->v.element.tag);
}

// Writes the tree out again without the tags beyond the limits. Iterative: the tree is
// as deep as the page made it.
QByteArray flattened(const GumboNode* root, const NestingLimits& limits) {
  struct Step {
    const GumboNode* node;
    Nesting nesting;
    bool closing;
  };
  QByteArray out;
  std::vector<Step> pending{{root, Nesting{}, false}};
  while (!pending.empty()) {
    const Step step = pending.back();
    pending.pop_back();
    const GumboNode* node = step.node;
    if (step.closing) {
      out += "</" + tagName(node->v.element) + '>';
      continue;
    }
    switch (node->type) {
      case GUMBO_NODE_TEXT:
      case GUMBO_NODE_WHITESPACE:
        if (holdsRawText(node->parent)) {
          out += node->v.text.text;
        } else {
          appendEscaped(out, node->v.text.text, false);
        }
        continue;
      case GUMBO_NODE_CDATA:
        appendEscaped(out, node->v.text.text, false);
        continue;
      case GUMBO_NODE_COMMENT:
        continue;
      default:
        break;
    }
    if (isElement(node) && keepsTag(node, step.nesting, limits)) {
      appendOpeningTag(out, node->v.element);
      if (isVoid(node->v.element.tag)) continue;
      pending.push_back({node, step.nesting, true});
    }
    const GumboVector* children = childrenOf(node);
    for (unsigned i = children->length; i-- > 0;) {
      const auto* child = static_cast<const GumboNode*>(children->data[i]);
      pending.push_back({child, nestingOf(child, step.nesting, limits), false});
    }
  }
  return out;
}

}  // namespace

QByteArray limitNesting(const QByteArray& html, NestingLimits limits) {
  const Nesting estimate = estimatedNesting(html);
  if (estimate.depth <= limits.depth / 4 && estimate.tables <= limits.tables) return html;
  // Gumbo keeps a copy of the open elements with every parse error; on a deep page
  // that alone takes gigabytes, and the tree is all we need.
  GumboOptions options = kGumboDefaultOptions;
  options.max_errors = 0;
  GumboOutput* output = gumbo_parse_with_options(&options, html.constData(), html.size());
  QByteArray result = treeWithin(output->document, limits) ? html : flattened(output->document, limits);
  gumbo_destroy_output(&kGumboDefaultOptions, output);
  return result;
}

}  // namespace platform::html
