#pragma once
// What an index file holds besides its pages, shared by the builder, the store and
// the searcher.
#include <QString>

namespace search {

// Raised whenever the way pages are read into the index changes, so that an index of
// an older shell is not taken for current.
inline constexpr char kIndexFormat[] = "tamiron-search-1";

// Metadata keys.
inline constexpr char kFormatKey[] = "format";
inline constexpr char kContentKey[] = "content";  // the stamp of the pages' bytes

// Term prefixes and value slots of a page's document.
inline constexpr char kNamePrefix[] = "Q";  // the page's key, one term
inline constexpr char kStemPrefix = 'Z';    // stemmed words, as Xapian writes them
inline constexpr unsigned kNameSlot = 0;
inline constexpr unsigned kTitleSlot = 1;

// The index that tamiron-pack writes beside a textbook's archive.
inline const QString kPackedIndexName = QStringLiteral("interface.idx");

}  // namespace search
