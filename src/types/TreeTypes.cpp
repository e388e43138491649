// The rows of the two contents trees and their built-in commands.
#include <functional>

#include "controls/skHTML.h"
#include "controls/skSpButton.h"
#include "controls/skTreeView.h"
#include "controls/skTreeViewEx.h"
#include "engine/skStract.h"
#include "types/ControlRows.h"

namespace {

// What both trees take: place, size limits, action, content and border.
template <class T>
TSkTypeBuilder<T>& treeKeys(TSkTypeBuilder<T>& row) {
  // Gives back the builder it was handed, so each caller's chain goes on with the keys of its own
  // tree. T must offer LoadContent and SetBorder, or the template does not compile.
  return row.Anchor()
      .Action()
      .Number("min_width", [](T& t, int n) { SetMinWidth(t, n); })
      .Number("min_height", [](T& t, int n) { SetMinHeight(t, n); })
      .File("load", &T::LoadContent)
      .Bool("bordur", true, &T::SetBorder);
}

// A click runs from Clicked through the engine's ControlEvent to the OnControlEvent step, which
// writes the command. The links go both ways: "link_html" stores this tree in the HTML view, while
// "but_next" and "but_prev" store the buttons in the tree.
void registerTree(TSkRegistry& r) {
  auto row = r.Type<TSkTree>(QStringLiteral("tree"), TSkKind::Trees);
  treeKeys(row)
      .DefaultThemeObject()
      .Wire([](TSkStract& e, TSkTree& t) {
        // The tree is also the context object, so the connection ends with it. The engine is held
        // by reference and must be alive whenever the tree emits.
        QObject::connect(&t, &TSkTree::Clicked, &t, [&e, &t] { e.ControlEvent(&t); });
      })
      .Skin(TSkSkinFields::ObjectOnly)
      .Number("max_width", [](TSkTree& t, int n) { SetMaxWidth(t, n); })
      .Number("max_height", [](TSkTree& t, int n) { SetMaxHeight(t, n); })
      .Bool("open_block", false, &TSkTree::SetOpenBlock)
      .Link<TSkHtml>("link_html", [](TSkTree& t, TSkHtml& h) { h.LinkTree = &t; })
      .Colour("color", &TSkTree::SetBackground)
      // The nodes are painted in the text colour, not the widget's own.
      .Font("font",
            [](TSkTree& t, const TFont& f) {
              SetWidgetFont(t, f);
              t.TextColour = f.Color;
            })
      .Colour("color_select", &TSkTree::SetSelColor)
      .Font(
          "font_select", [](TSkTree& t) { return t.SelFont(); }, &TSkTree::SetSelFont)
      .Link<TSkSpeedButton>("but_next", [](TSkTree& t, TSkSpeedButton& b) { t.NextButton = &b; })
      .Link<TSkSpeedButton>("but_prev", [](TSkTree& t, TSkSpeedButton& b) { t.PrevButton = &b; })
      .OnControlEvent([](TSkStract&, TSkTree& t, RHelpAction& a) {
        // Only a node with empty data and number 0 leaves the command alone. Empty data with
        // number 3 still fills the template, with an empty text.
        if (!t.SelectedData().isEmpty() || t.SelectedNumber() != 0)
          a.Command = FillTemplate(t.Action, t.SelectedData(), true);
      });
}

// Two separate paths: Chosen leads to a command, as in the other tree, while KeyDown leads to
// OnKeyEvent, which changes a check mark and leaves the action untouched.
void registerTreeEx(TSkRegistry& r) {
  auto row = r.Type<TSkTreeEx>(QStringLiteral("tree_ex"), TSkKind::TreeExs);
  treeKeys(row)
      .Wire([](TSkStract& e, TSkTreeEx& t) {
        QObject::connect(&t, &TSkTreeEx::Chosen, &t, [&e, &t] { e.ControlEvent(&t); });
        QObject::connect(&t, &TSkTreeEx::KeyDown, &t, [&e, &t](int key) { e.KeyEvent(&t, key); });
      })
      .Colour("color_bg", &TSkTreeEx::SetBackground)
      .Colour("color_bg_select", [](TSkTreeEx& t, const QColor& c) { t.SelectedBackground = c; })
      .Colour("color_text", [](TSkTreeEx& t, const QColor& c) { t.TextColour = c; })
      .Colour("color_text_select", [](TSkTreeEx& t, const QColor& c) { t.SelectedText = c; })
      .Colour("color_track", [](TSkTreeEx& t, const QColor& c) { t.TrackColour = c; })
      .Colour("color_scroll", &TSkTreeEx::SetScrollColour)
      .Bool("check", true, [](TSkTreeEx& t, bool b) { t.ShowCheckBoxes = b; })
      .Link<TSkHtml>("link_html", [](TSkTreeEx& t, TSkHtml& h) { h.LinkTreeEx = &t; })
      .OnControlEvent([](TSkStract&, TSkTreeEx& t, RHelpAction& a) {
        // Here the data alone decides; unlike in "tree", a node's number cannot make up for empty
        // data.
        if (!t.SelectedData().isEmpty()) a.Command = FillTemplate(t.Action, t.SelectedData(), true);
      })
      .OnKeyEvent([](TSkStract&, TSkTreeEx& t, int key, RHelpAction&) {
        // The selection is tested before it is dereferenced, since a key can arrive with nothing
        // selected.
        if (key == Qt::Key_Space && t.SelectedItem() && TSkTreeEx::HasCheckBox(*t.SelectedItem()))
          t.ToggleChecked();
      });
}

// P1 names the tree and P2 the node. The result of FindNode is handed on as it is, so
// SetSelectedItem has to cope with a P2 that matches no node.
void treeGo(const TSkCommandCall& c) {
  TSkTree* tree = c.Engine.Get<TSkTree>(c.P1);
  if (!tree) return;
  tree->setFocus();
  tree->SetSelectedItem(tree->FindNode(c.P2));
}

// `position` is an absolute place in the tree's history; its range is not checked here but left to
// GoHistory.
void treeGoTo(const TSkCommandCall& c, int position) {
  if (TSkTree* tree = c.Engine.Get<TSkTree>(c.P1)) tree->GoHistory(position);
}

void treeGoHistory(const TSkCommandCall& c) {
  try {
    // Converted before the tree is looked up: a P2 such as "abc" throws here, the tree stays where
    // it was, and the handler below reports the text.
    const int position = StrToInt(c.P2);
    treeGoTo(c, position);
  } catch (const ConvertError&) {
    c.Engine.Error(QStringLiteral("tree_go_history. Индекс не число: ") + c.P2);
  }
}

// A step through the history: +1 is older.
void treeStep(const TSkCommandCall& c, int step) {
  // From Position 2, tree_back asks for 3 and tree_forward for 1. At Position 0 a step forward
  // asks for -1, so GoHistory must deal with both ends.
  if (TSkTree* tree = c.Engine.Get<TSkTree>(c.P1)) tree->GoHistory(tree->Position + step);
}

// Every node opened or closed in one repaint.
void treeExpand(const TSkCommandCall& c, bool expand) {
  TSkTree* tree = c.Engine.Get<TSkTree>(c.P1);
  if (!tree) return;
  // Stops painting while the nodes change. It has to be switched on again below, or the tree would
  // no longer redraw.
  tree->setUpdatesEnabled(false);
  if (expand)
    tree->expandAll();
  else
    tree->collapseAll();
  tree->setUpdatesEnabled(true);
  // Opening the nodes above pushes the selected one down, perhaps out of sight. After a collapse
  // there is no scrolling, because Qt's tree view opens an item's parents to show it.
  if (expand && tree->SelectedItem()) tree->scrollToItem(tree->SelectedItem());
}

// The counterpart of treeGo for the other tree class: the node is sought by its data and goes
// through ChooseItem.
void treeExGo(const TSkCommandCall& c) {
  TSkTreeEx* tree = c.Engine.Get<TSkTreeEx>(c.P1);
  if (!tree) return;
  tree->setFocus();
  tree->ChooseItem(tree->FindByData(c.P2));
}

// A command that calls one operation of the tree it names.
template <class T, auto operation>
void call(const TSkCommandCall& c) {
  // The operation is a template argument, so each instance is a plain function that can be
  // registered as a command. P2 is ignored, and an unknown tree name does nothing.
  if (T* tree = c.Engine.Get<T>(c.P1)) std::invoke(operation, *tree);
}

void registerTreeCommands(TSkRegistry& r) {
  r.Command(QStringLiteral("tree_go"), treeGo);
  r.Command(QStringLiteral("tree_go_history"), treeGoHistory);
  // The history counts towards the older entries, hence plus for back and minus for forward.
  r.Command(QStringLiteral("tree_back"), [](const TSkCommandCall& c) { treeStep(c, +1); });
  r.Command(QStringLiteral("tree_forward"), [](const TSkCommandCall& c) { treeStep(c, -1); });
  r.Command(QStringLiteral("tree_next"), call<TSkTree, &TSkTree::GoNext>);
  r.Command(QStringLiteral("tree_prev"), call<TSkTree, &TSkTree::GoPrev>);
  r.Command(QStringLiteral("tree_show_or_hide"), call<TSkTree, &TSkTree::ToggleVisible>);
  r.Command(QStringLiteral("tree_expand"), [](const TSkCommandCall& c) { treeExpand(c, true); });
  r.Command(QStringLiteral("tree_collapse"), [](const TSkCommandCall& c) { treeExpand(c, false); });
  r.Command(QStringLiteral("treeex_go"), treeExGo);
  r.Command(QStringLiteral("treeex_next"), call<TSkTreeEx, &TSkTreeEx::GoNext>);
  r.Command(QStringLiteral("treeex_prev"), call<TSkTreeEx, &TSkTreeEx::GoPrev>);
  r.Command(QStringLiteral("treeex_show_or_hide"), call<TSkTreeEx, &TSkTreeEx::ToggleVisible>);
  r.Command(QStringLiteral("treeex_check_all"), call<TSkTreeEx, &TSkTreeEx::CheckAll>);
  r.Command(QStringLiteral("treeex_un_check_all"), call<TSkTreeEx, &TSkTreeEx::UncheckAll>);
}

}  // namespace

// The commands look their tree up by name when they run, so registering them needs no tree to
// exist yet.
void RegisterTreeRows(TSkRegistry& r) {
  registerTree(r);
  registerTreeEx(r);
  registerTreeCommands(r);
}
