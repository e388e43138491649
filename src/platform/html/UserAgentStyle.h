#pragma once
// The user-agent style sheet: how HTML 4 elements look before a page styles them.
// litehtml ships none. It is matched against every element of every page, so it
// holds only what textbook pages need.
#include <QString>

namespace platform::html {

// How a browser lays a page out, told by its doctype: old pages without one (as most
// textbook pages are) keep the quirks browsers keep for them.
enum class DocumentMode { Quirks, LimitedQuirks, Standards };

DocumentMode documentModeOf(const QString& html);

const char* userAgentStyleSheet(DocumentMode mode);

}  // namespace platform::html
