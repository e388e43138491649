/*
 * Turns a kind into the name of its list by indexing a fixed table.
 */
#include "engine/skKinds.h"

QString KindName(TSkKind kind) {
  // Entries follow the order of the TSkKind values; a kind added or moved there needs the same
  // change here.
  static const std::array<const char*, TSkKindCount> names = {
      "AllObjects", "Buttons",    "SpeedButtons", "Panels",       "ParentPanels", "Htmls",
      "Splitters",  "Labels",     "TrackBars",    "Trees",        "TreeExs",      "Flashes",
      "Medias",     "ListBoxes",  "ScrollBoxes",  "Images",       "PopMenus",     "Gifs",
      "EditBoxes",  "CheckBoxes", "RadioButtons", "ProgressBars", "ComboBoxes",   "ListImgs",
      "Pics",       "Grids",      "HtmlGrids",    "SpinEdits",    "Diagrams",
  };
  return QString::fromLatin1(names[static_cast<size_t>(kind)]);
}
