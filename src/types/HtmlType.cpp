// The row of the HTML view.
#include "controls/skForm.h"
#include "controls/skHTML.h"
#include "controls/skLabel.h"
#include "controls/skPopMenu.h"
#include "engine/skStract.h"
#include "types/uViewPic.h"

namespace {

// A tree of either kind, found by name; the view follows it.
void linkTree(const TSkKeyCall& c, TSkKind kind, THtmlTreeLink*& link) {
  if (auto* tree = dynamic_cast<THtmlTreeLink*>(c.Named(kind))) link = tree;
}

}  // namespace

void RegisterHtmlTypes(TSkRegistry& r) {
  r.Type<TSkHtml>(QStringLiteral("html"), TSkKind::Htmls)
      .Wire([](TSkStract& e, TSkHtml& h) {
        QObject::connect(&h, &TSkHtml::ActionRaised, &h, [&e](const RHelpAction& a) { e.DoAction(a); });
        QObject::connect(&h, &TSkHtml::PictureWindowRequested, &h, &OpenPictureWindow);
      })
      .Anchor()
      .Command("action", [](TSkHtml& h, const QString& v) { h.ActionPrefix = v; })
      .Bool("move_cursor", false, &TSkHtml::SetMoveCursor)
      .File("load", [](TSkHtml& h, const QString& v) { h.LoadPage(v); })
      .Link<TSkPopMenu>("menu", [](TSkHtml& h, TSkPopMenu& m) { h.Viewer()->setContextMenu(&m); })
      .Colour("color", [](TSkHtml& h, const QColor& c) { h.Viewer()->setDefBackground(c); })
      .Key("link_tree_ex",
           [](const TSkKeyCall& c, TSkHtml& h) { linkTree(c, TSkKind::TreeExs, h.LinkTreeEx); })
      .Key("link_tree", [](const TSkKeyCall& c, TSkHtml& h) { linkTree(c, TSkKind::Trees, h.LinkTree); })
      .Link<TSkLabel>("label_title", [](TSkHtml& h, TSkLabel& l) { h.TitleLabel = &l; })
      .Text("font_name", [](TSkHtml& h, const QString& v) { h.Viewer()->setDefFontName(v); })
      .Number("font_size", [](TSkHtml& h, int n) { h.Viewer()->setDefFontSize(n); })
      // Presses then drag the window (while the form is movable) instead of the page.
      .Key("move", [](const TSkKeyCall& c, TSkHtml& h) {
        if (!c.Bool(false) || !c.Engine.Form) return;
        // Presses then drag the window (while the form is movable) instead of the page.
        h.PressStartsDragScroll = false;
        c.Engine.Form->ForwardDrag(*h.Viewer());
      });
}
