#include "platform/html/NestingLimit.h"

#include "platform/html/RawNesting.h"

#include <gumbo.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <unordered_set>
#include <vector>

namespace platform::html {

namespace {

// Gumbo's memory comes from here and goes all at once: its own clean-up recurses as
// deep as the page nests, which is what must not happen.
class GumboArena {
public:
  static void* allocate(void* arena, size_t size) { return static_cast<GumboArena*>(arena)->take(size); }
  static void release(void*, void*) {}

private:
  static constexpr size_t kBlock = 256 * 1024;
  static constexpr size_t kAlign = alignof(std::max_align_t);

  void* take(size_t size) {
    size = (size + kAlign - 1) / kAlign * kAlign;
    if (size > kBlock / 4) return blocks_.emplace_back(new std::byte[size]).get();
    if (used_ + size > kBlock) {
      blocks_.emplace_back(new std::byte[kBlock]);
      current_ = blocks_.back().get();
      used_ = 0;
    }
    void* taken = current_ + used_;
    used_ += size;
    return taken;
  }

  std::vector<std::unique_ptr<std::byte[]>> blocks_;
  std::byte* current_ = nullptr;
  size_t used_ = kBlock;
};

// A parsed page that keeps at most two parse errors: enough to tell a clean page (a
// missing doctype is the one error of many a good page) from one that is not, where
// each error would copy the open elements.
struct ParsedPage {
  explicit ParsedPage(const QByteArray& html) {
    GumboOptions options = kGumboDefaultOptions;
    options.allocator = &GumboArena::allocate;
    options.deallocator = &GumboArena::release;
    options.userdata = &arena;
    options.max_errors = 2;
    output = gumbo_parse_with_options(&options, html.constData(), size_t(html.size()));
  }
  bool clean() const { return output->errors.length <= (output->document->v.document.has_doctype ? 0u : 1u); }

  GumboArena arena;
  GumboOutput* output = nullptr;
};

// litehtml lays a table's cells out more than twice for each level of tables around
// them, and inside a cell its line placement walks up every level to the cell: so
// each table around an element halves the depth it may have within its cell.
int cellDepthLimit(const PageLimits& limits, int tables) {
  constexpr int kAlwaysAllowed = 8;
  return std::max(kAlwaysAllowed, tables >= 31 ? 0 : limits.depth >> tables);
}

struct Nesting {
  int depth = 0;
  int tables = 0;
  int inCell = 0;  // levels below the innermost table
  bool within(const PageLimits& limits) const {
    return depth <= limits.depth && tables <= limits.tables && inCell <= cellDepthLimit(limits, tables);
  }
};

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

bool isElement(const GumboNode* node, GumboTag tag) {
  return isElement(node) && node->v.element.tag == tag;
}

template <class Visit>
void forEachChild(const GumboNode* node, Visit&& visit) {
  if (const GumboVector* children = childrenOf(node)) {
    for (unsigned i = 0; i < children->length; ++i) visit(static_cast<const GumboNode*>(children->data[i]));
  }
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

bool isCell(const GumboNode* node) {
  return isElement(node, GUMBO_TAG_TD) || isElement(node, GUMBO_TAG_TH);
}

// Where a node stands: how deep, inside how many tables (itself included) and how far
// below the innermost table kept; a table flattened away starts no cell.
Nesting nestingOf(const GumboNode* node, const Nesting& parent, const PageLimits& limits) {
  Nesting n{parent.depth + 1, parent.tables, parent.inCell + 1};
  if (isElement(node, GUMBO_TAG_TABLE) && ++n.tables <= limits.tables) n.inCell = 0;
  return n;
}

// ---- spans ----------------------------------------------------------------------

const GumboAttribute* spanAttribute(const GumboNode* node, const char* name) {
  return isElement(node) ? gumbo_get_attribute(&node->v.element.attributes, name) : nullptr;
}

// A span as browsers read it (leading blanks, a plus, then digits); 0 when it is none.
long long spanValue(const GumboAttribute* attribute) {
  if (!attribute) return 0;
  const char* c = attribute->value;
  while (*c == ' ' || *c == '\t' || *c == '\n' || *c == '\f' || *c == '\r') ++c;
  if (*c == '+') ++c;
  long long value = 0;
  for (; *c >= '0' && *c <= '9'; ++c) value = std::min(value * 10 + (*c - '0'), 1LL << 40);
  return value;
}

long long clampedSpan(const GumboNode* cell, const char* name, long long limit) {
  return std::clamp(spanValue(spanAttribute(cell, name)), 1LL, limit);
}

// A span that litehtml would read otherwise than a browser: beyond the limit, or not
// a number from 1 on, which browsers take as 1 and litehtml as it stands (0 or below),
// reading and writing outside its grid.
bool spanOutOfRange(const GumboAttribute* attribute, long long limit) {
  if (!attribute) return false;
  const long long value = spanValue(attribute);
  return value < 1 || value > limit;
}

template <class Visit>
void forEachRow(const GumboNode* table, Visit&& visit) {
  forEachChild(table, [&](const GumboNode* child) {
    if (isElement(child, GUMBO_TAG_TR)) return visit(child);
    const bool section = isElement(child, GUMBO_TAG_THEAD) || isElement(child, GUMBO_TAG_TBODY) ||
                         isElement(child, GUMBO_TAG_TFOOT);
    if (section)
      forEachChild(child, [&](const GumboNode* row) {
        if (isElement(row, GUMBO_TAG_TR)) visit(row);
      });
  });
}

// The slots litehtml's grid of the table holds beyond its cells, with spans (as
// clamped) or without: each row is as long as the longest row can be, which a cell
// spanning rows lengthens for the rows below it.
long long paddingSlots(const GumboNode* table, const PageLimits& limits, bool withSpans) {
  long long rows = 0, cells = 0, widest = 0, spanning = 0;
  forEachRow(table, [&](const GumboNode*) { ++rows; });
  forEachRow(table, [&](const GumboNode* row) {
    long long width = 0;
    forEachChild(row, [&](const GumboNode* cell) {
      if (!isCell(cell)) return;
      const long long columns = withSpans ? clampedSpan(cell, "colspan", limits.colspan) : 1;
      const long long down =
          withSpans ? clampedSpan(cell, "rowspan", std::min<long long>(limits.rowspan, rows)) : 1;
      ++cells;
      width += columns;
      if (down > 1) spanning += columns;
    });
    widest = std::max(widest, width);
  });
  return rows * (widest + spanning) - cells;
}

bool asksBeyondSpans(const GumboNode* node, const PageLimits& limits) {
  const GumboAttribute* columns = spanAttribute(node, "colspan");
  const GumboAttribute* down = spanAttribute(node, "rowspan");
  // Spans mean nothing outside table cells, but litehtml reads them on CSS table cells.
  if (!isCell(node)) return spanOutOfRange(columns, 1) || spanOutOfRange(down, 1);
  return spanOutOfRange(columns, limits.colspan) || spanOutOfRange(down, limits.rowspan);
}

// ---- what to change ---------------------------------------------------------------

struct PagePlan {
  bool rewrite = false;
  std::unordered_set<const GumboNode*> spanless;  // tables whose cells lose their spans
  std::unordered_set<const GumboNode*> flat;      // tables written as their cells' content
};

void planTable(const GumboNode* table, const PageLimits& limits, long long& slotsLeft, PagePlan& plan) {
  const long long withSpans = paddingSlots(table, limits, true);
  if (withSpans <= slotsLeft) {
    slotsLeft -= withSpans;
    return;
  }
  plan.rewrite = true;
  const long long without = paddingSlots(table, limits, false);
  if (without <= slotsLeft) {
    slotsLeft -= without;
    plan.spanless.insert(table);
  } else {
    plan.flat.insert(table);
  }
}

PagePlan planFor(const GumboNode* root, const PageLimits& limits) {
  PagePlan plan;
  long long slotsLeft = limits.spanSlots;
  std::vector<std::pair<const GumboNode*, Nesting>> pending{{root, Nesting{}}};
  while (!pending.empty()) {
    // Not a structured binding: clang 14 (the fuzz build) cannot capture one.
    const GumboNode* node = pending.back().first;
    const Nesting nesting = pending.back().second;
    pending.pop_back();
    if (!nesting.within(limits)) plan.rewrite = true;
    // Tables nested beyond the limit are written as their content anyway.
    if (isElement(node, GUMBO_TAG_TABLE) && nesting.tables <= limits.tables)
      planTable(node, limits, slotsLeft, plan);
    if (asksBeyondSpans(node, limits)) plan.rewrite = true;
    forEachChild(node, [&](const GumboNode* child) {
      pending.emplace_back(child, nestingOf(child, nesting, limits));
    });
  }
  return plan;
}

// ---- writing the page out again ---------------------------------------------------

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
    case GUMBO_TAG_BASEFONT:
    case GUMBO_TAG_BGSOUND:
    case GUMBO_TAG_BR:
    case GUMBO_TAG_COL:
    case GUMBO_TAG_EMBED:
    case GUMBO_TAG_FRAME:
    case GUMBO_TAG_HR:
    case GUMBO_TAG_IMG:
    case GUMBO_TAG_INPUT:
    case GUMBO_TAG_KEYGEN:
    case GUMBO_TAG_LINK:
    case GUMBO_TAG_MENUITEM:
    case GUMBO_TAG_META:
    case GUMBO_TAG_PARAM:
    case GUMBO_TAG_SOURCE:
    case GUMBO_TAG_TRACK:
    case GUMBO_TAG_WBR:
      return true;
    default:
      return false;
  }
}

// Elements whose text the parser takes as it stands, with no character references.
bool holdsRawText(const GumboNode* node) {
  if (!node || node->type != GUMBO_NODE_ELEMENT) return false;
  switch (node->v.element.tag) {
    case GUMBO_TAG_SCRIPT:
    case GUMBO_TAG_STYLE:
    case GUMBO_TAG_XMP:
    case GUMBO_TAG_IFRAME:
    case GUMBO_TAG_NOEMBED:
    case GUMBO_TAG_NOFRAMES:
    case GUMBO_TAG_PLAINTEXT:
      return true;
    default:
      return false;
  }
}

// The parser drops a new line right after these opening tags; one is written there so
// that a new line of the content itself survives.
bool dropsFirstNewLine(GumboTag tag) {
  return tag == GUMBO_TAG_PRE || tag == GUMBO_TAG_TEXTAREA || tag == GUMBO_TAG_LISTING;
}

const GumboNode* tableOf(const GumboNode* node) {
  while (node && !isElement(node, GUMBO_TAG_TABLE)) node = node->parent;
  return node;
}

class PageWriter {
public:
  PageWriter(const PageLimits& limits, const PagePlan& plan) : limits_(limits), plan_(plan) {}
  QByteArray write(const GumboNode* root);

private:
  bool keepsTag(const GumboNode* node, const Nesting& nesting) const;
  void appendDoctype(const GumboDocument& document);
  void appendOpeningTag(const GumboNode* node);
  void appendAttribute(const GumboNode* node, const GumboAttribute& attribute);

  const PageLimits& limits_;
  const PagePlan& plan_;
  QByteArray out_;
};

bool PageWriter::keepsTag(const GumboNode* node, const Nesting& nesting) const {
  if (nesting.depth > limits_.depth || nesting.inCell > cellDepthLimit(limits_, nesting.tables)) return false;
  if (!isTablePart(node->v.element.tag)) return true;
  return nesting.tables <= limits_.tables && !plan_.flat.contains(tableOf(node));
}

void PageWriter::appendDoctype(const GumboDocument& document) {
  if (!document.has_doctype) return;
  out_ += "<!DOCTYPE ";
  out_ += document.name;
  const char* publicId = document.public_identifier;
  const char* systemId = document.system_identifier;
  const bool isPublic = publicId && *publicId;
  if (isPublic) out_ += QByteArray(" PUBLIC \"") + publicId + '"';
  if (systemId && *systemId) out_ += QByteArray(isPublic ? " \"" : " SYSTEM \"") + systemId + '"';
  out_ += '>';
}

void PageWriter::appendAttribute(const GumboNode* node, const GumboAttribute& attribute) {
  QByteArray value = attribute.value;
  const bool columns = std::strcmp(attribute.name, "colspan") == 0;
  if (columns || std::strcmp(attribute.name, "rowspan") == 0) {
    if (!isCell(node) || plan_.spanless.contains(tableOf(node))) return;
    const long long limit = columns ? limits_.colspan : limits_.rowspan;
    if (spanOutOfRange(&attribute, limit))
      value = QByteArray::number(std::clamp(spanValue(&attribute), 1LL, limit));
  }
  out_ += ' ';
  out_ += attribute.name;
  out_ += "=\"";
  appendEscaped(out_, value.constData(), true);
  out_ += '"';
}

void PageWriter::appendOpeningTag(const GumboNode* node) {
  const GumboElement& element = node->v.element;
  out_ += '<' + tagName(element);
  for (unsigned i = 0; i < element.attributes.length; ++i)
    appendAttribute(node, *static_cast<const GumboAttribute*>(element.attributes.data[i]));
  out_ += '>';
  if (dropsFirstNewLine(element.tag)) out_ += '\n';
}

// Iterative: the tree is as deep as the page made it.
QByteArray PageWriter::write(const GumboNode* root) {
  struct Step {
    const GumboNode* node;
    Nesting nesting;
    bool closing;
  };
  appendDoctype(root->v.document);
  std::vector<Step> pending{{root, Nesting{}, false}};
  while (!pending.empty()) {
    const Step step = pending.back();
    pending.pop_back();
    const GumboNode* node = step.node;
    if (step.closing) {
      out_ += "</" + tagName(node->v.element) + '>';
      continue;
    }
    switch (node->type) {
      case GUMBO_NODE_TEXT:
      case GUMBO_NODE_WHITESPACE:
        if (holdsRawText(node->parent)) {
          out_ += node->v.text.text;
        } else {
          appendEscaped(out_, node->v.text.text, false);
        }
        continue;
      case GUMBO_NODE_CDATA:
        appendEscaped(out_, node->v.text.text, false);
        continue;
      case GUMBO_NODE_COMMENT:
        continue;
      default:
        break;
    }
    if (isElement(node) && keepsTag(node, step.nesting)) {
      appendOpeningTag(node);
      if (isVoid(node->v.element.tag)) continue;
      // After plaintext everything is text, a closing tag too.
      if (node->v.element.tag != GUMBO_TAG_PLAINTEXT) pending.push_back({node, step.nesting, true});
    }
    const GumboVector* children = childrenOf(node);
    for (unsigned i = children->length; i-- > 0;) {
      const auto* child = static_cast<const GumboNode*>(children->data[i]);
      pending.push_back({child, nestingOf(child, step.nesting, limits_), false});
    }
  }
  return out_;
}

}  // namespace

QByteArray limitedPage(const QByteArray& html, const PageLimits& limits) {
  // The parser's own time grows with the square of the depth: tags far too deep go first.
  const QByteArray thinned = withoutDeepTags(html, 2 * limits.depth);
  const ParsedPage page(thinned);
  const PagePlan plan = planFor(page.output->document, limits);
  if (page.clean() && !plan.rewrite) return thinned;
  return PageWriter(limits, plan).write(page.output->document);
}

}  // namespace platform::html
