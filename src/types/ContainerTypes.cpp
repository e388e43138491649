// The rows of panels, parent panels, splitters, scroll boxes and pictures.
#include "controls/skPanel.h"
#include "controls/skParPanel.h"
#include "controls/skPic.h"
#include "controls/skScrollBox.h"
#include "controls/skSplitter.h"
#include "engine/skStract.h"
#include "types/ControlRows.h"

namespace {

// "N%" or a number of pixels.
void sizeText(const TSkKeyCall& c, void (TPanelSizing::*set)(const QString&), TPanelSizing& panel) {
  // The member pointer lets one function serve both `width` and `height`. ConvertError is caught
  // here, so that a bad value is reported against its key and does not break off the reading of
  // the others.
  try {
    (panel.*set)(c.Value);
  } catch (const ConvertError&) {
    c.Error(QStringLiteral("не число"));
  }
}

// A panel anchored to neither side of a direction is centred in it from now on.
void panelAnchor(const TSkKeyCall& c, QWidget& widget, TPanelSizing& panel) {
  const TSkAnchorResult result = ApplyAnchorText(c, widget);
  if (!result.Applied) return;
  // Each direction is judged by itself: a panel tied only to the top is centred across and left
  // alone vertically. Centring is only switched on here, never off.
  if (result.NoHorizontal) panel.SetCenterH(true);
  if (result.NoVertical) panel.SetCenterV(true);
}

template <class T>
TSkTypeBuilder<T>& panelKeys(TSkTypeBuilder<T>& row) {
  // The anchor handlers pass the panel twice because it is both the QWidget to be anchored and the
  // TPanelSizing to be centred; T has to derive from both.
  return row
      .Wire([](TSkStract& e, T& p) {
        ForwardDragWhenMoving(e, p);
        // It takes a double click, not a single one, to raise a panel's action.
        QObject::connect(&p, &T::DoubleClicked, &p, [&e, &p] { e.ControlEvent(&p); });
      })
      .CommonKey("width", [](const TSkKeyCall& c, T& p) { sizeText(c, &TPanelSizing::SetWidthText, p); })
      .CommonKey("height", [](const TSkKeyCall& c, T& p) { sizeText(c, &TPanelSizing::SetHeightText, p); })
      .CommonKey("anchor", [](const TSkKeyCall& c, T& p) { panelAnchor(c, p, p); })
      .Key("anchor", [](const TSkKeyCall& c, T& p) { panelAnchor(c, p, p); })
      .Action()
      .Number("min_width", [](T& p, int n) { SetMinWidth(p, n); })
      .Number("max_width", [](T& p, int n) { SetMaxWidth(p, n); })
      .Number("min_height", [](T& p, int n) { SetMinHeight(p, n); })
      .OnControlEvent([](TSkStract&, T& p, RHelpAction& a) { a.Command = p.Action; });
}

void registerPanel(TSkRegistry& r) {
  auto row = r.Type<TSkPanel>(QStringLiteral("panel"), TSkKind::Panels);
  row.Container().DefaultThemeObject();
  panelKeys(row)
      .Skin(TSkSkinFields::ObjectOnly)
      .Bool("visible_ex", true,
            [](TSkPanel& p, bool b) {
              // Mind the direction: a true value makes the panel start hidden, and false changes
              // nothing.
              if (b) p.StartHidden();
            })
      .OnFormEvent([](TSkStract&, TSkPanel& p, TSkFormEvent event) {
        // Centring depends on the space around the panel, so it is done again when the form is
        // sized.
        if (event == TSkFormEvent::Sized) p.Center();
      });
}

void registerParentPanel(TSkRegistry& r) {
  auto row = r.Type<TParentPanel>(QStringLiteral("parent_panel"), TSkKind::ParentPanels);
  row.Container();
  panelKeys(row)
      .Colour("color", &TParentPanel::SetColor)
      .OnFormEvent([](TSkStract&, TParentPanel& p, TSkFormEvent event) {
        // The two events do opposite work. Sized centres the panel and applies its percentage;
        // FrameResized only calls KeepPercent(), without moving or sizing the panel from here.
        if (event == TSkFormEvent::Sized) {
          p.Center();
          p.ApplyPercent();
        }
        if (event == TSkFormEvent::FrameResized) p.KeepPercent();
      });
}

void registerSplitter(TSkRegistry& r) {
  r.Type<TSkSplitter>(QStringLiteral("split"), TSkKind::Splitters)
      .DefaultThemeObject()
      .Action()
      .Skin(TSkSkinFields::ObjectOnly);
}

void registerScrollBox(TSkRegistry& r) {
  // Child controls go onto the widget that Content() returns and not onto the box itself, while
  // the anchor, skin and colour belong to the box.
  r.Type<TSkScrollBox>(QStringLiteral("scroll_box"), TSkKind::ScrollBoxes)
      .Container([](TSkScrollBox& s) { return s.Content(); })
      .DefaultThemeObject()
      .Anchor()
      .Skin(TSkSkinFields::ObjectOnly)
      .Colour("color", &TSkScrollBox::SetColor);
}

void registerPic(TSkRegistry& r) {
  // A picture is wired only for dragging the form; this row gives it no action and no control
  // event.
  r.Type<TSkPic>(QStringLiteral("pic"), TSkKind::Pics)
      .Wire([](TSkStract& e, TSkPic& p) { ForwardDragWhenMoving(e, p); })
      .Anchor()
      .Skin(TSkSkinFields::ObjectOnly);
}

}  // namespace

void RegisterContainerRows(TSkRegistry& r) {
  registerPanel(r);
  registerParentPanel(r);
  registerSplitter(r);
  registerScrollBox(r);
  registerPic(r);
}
