#pragma once
// The engine's kind lists: every created object is listed under its kind and in
// AllObjects, in creation order.
enum class TSkKind {
  AllObjects,
  Buttons,
  SpeedButtons,
  Panels,
  ParentPanels,
  Htmls,
  Splitters,
  Labels,
  TrackBars,
  Trees,
  TreeExs,
  Flashes,
  Medias,
  ListBoxes,
  ScrollBoxes,
  Images,
  PopMenus,
  Gifs,
  EditBoxes,
  CheckBoxes,
  RadioButtons,
  ProgressBars,
  ComboBoxes,
  ListImgs,
  Pics,
  Grids,
  HtmlGrids,
  SpinEdits,
  Diagrams,
};

constexpr int TSkKindCount = static_cast<int>(TSkKind::Diagrams) + 1;
