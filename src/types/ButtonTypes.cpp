// The rows of buttons, speed buttons, labels, check boxes and radio buttons.
#include "controls/skButton.h"
#include "controls/skCheckBox.h"
#include "controls/skHTML.h"
#include "controls/skLabel.h"
#include "controls/skPopMenu.h"
#include "controls/skRadioButton.h"
#include "controls/skSpButton.h"
#include "controls/skTreeView.h"
#include "engine/skStract.h"
#include "resources/uPack.h"
#include "types/ControlRows.h"

namespace {

// A button's record carries its height and the screen position of its client area,
// where a menu it opens is placed.
void buttonEvent(QAbstractButton& button, const QString& action, RHelpAction& a) {
  a.Command = action;
  a.Height = button.height();
  const QPoint origin = button.mapToGlobal(QPoint(0, 0));
  a.X = origin.x();
  a.Y = origin.y();
}

// A caption that still equals the section name was never meant to be shown.
void clearNameCaption(QAbstractButton& button, const QString& name) {
  // Called after the keys are read, so a `caption` key that repeats the section name is cleared as
  // well. The comparison is case-sensitive: in a section named "ok" the text "ok" goes, but "OK"
  // stays.
  if (button.text() == name) button.setText(QString());
}

void setGlyph(const TSkKeyCall& c, TSkSpeedButton& b) {
  // A missing resource has been reported by the resource store already.
  if (!b.SetGlyph(c.Value) && ResourceExists(c.Value)) c.Error(QStringLiteral("не картинка"));
}

// What push and speed buttons share: the click, the caption, its font and hint.
template <class T>
TSkTypeBuilder<T>& buttonKeys(TSkTypeBuilder<T>& row) {
  // The caller's builder is returned by reference, so that each row can chain its own keys after
  // the shared ones. T has to offer Action and SetTransparent besides being a QAbstractButton.
  return row.DefaultThemeObject()
      .Wire([](TSkStract& e, T& b) {
        // The button is also the context object, so the connection ends when it is destroyed. The
        // engine is captured by reference and has to outlive the last click. ControlEvent() is
        // where a click enters the engine; the handler given to OnControlEvent below fills in the
        // record for it.
        QObject::connect(&b, &QAbstractButton::clicked, &b, [&e, &b] { e.ControlEvent(&b); });
      })
      .Anchor()
      .Action()
      .Hint()
      .Bool("transparent", true, &T::SetTransparent)
      .Text("caption", [](T& b, const QString& v) { b.setText(v); })
      .Font("font", [](T& b, const TFont& f) { SetWidgetFont(b, f); })
      .AfterKeys([](TSkStract&, T& b, const QString& name) { clearNameCaption(b, name); })
      .OnControlEvent([](TSkStract&, T& b, RHelpAction& a) { buttonEvent(b, b.Action, a); });
}

void registerButton(TSkRegistry& r) {
  // The builder is kept in a named variable because buttonKeys() takes a non-const reference,
  // which cannot bind to a temporary.
  auto row = r.Type<TSkButton>(QStringLiteral("button"), TSkKind::Buttons);
  buttonKeys(row)
      .Skin(TSkSkinFields::ObjectAndFile)
      .TextAlign("text_align", &TSkButton::SetTextAlignment)
      .Bool("word_wrap", false, &TSkButton::SetWordWrap);
}

void registerSpeedButton(TSkRegistry& r) {
  auto row = r.Type<TSkSpeedButton>(QStringLiteral("sp_button"), TSkKind::SpeedButtons);
  // The two tree keys write into the tree and not into the button: the tree gets a pointer to this
  // button as its NextButton or PrevButton. When several buttons name the same tree, the link made
  // last is the one that stays.
  buttonKeys(row)
      .Skin(TSkSkinFields::ObjectOnly)
      .Key("bmp", setGlyph)
      .Text("hint_down", [](TSkSpeedButton& b, const QString& v) { b.HintDown = v; })
      .Text("hint_up", [](TSkSpeedButton& b, const QString& v) { b.HintUp = v; })
      .Number("group", &TSkSpeedButton::SetGroupIndex)
      .Link<TSkTree>("but_next_tree", [](TSkSpeedButton& b, TSkTree& t) { t.NextButton = &b; })
      .Link<TSkTree>("but_prev_tree", [](TSkSpeedButton& b, TSkTree& t) { t.PrevButton = &b; })
      .Bool("down", false,
            [](TSkSpeedButton& b, bool down) {
              b.SetDown(down);
              // Latched is set together with the down state, here and in the `spbutton_down`
              // command; a change to one place has to be made in the other.
              b.Latched = down;
            })
      .Link<TSkPopMenu>("menu", [](TSkSpeedButton& b, TSkPopMenu& m) { b.SetDropDownMenu(&m); });
}

void registerLabel(TSkRegistry& r) {
  // `text_align` sets the horizontal side and puts the label's present vertical flags back: with
  // AlignVCenter in force, a value of AlignRight gives AlignRight | AlignVCenter. Passing the
  // value alone to setAlignment() would drop the vertical part.
  r.Type<TSkLabel>(QStringLiteral("label"), TSkKind::Labels)
      .DefaultThemeObject()
      .Wire([](TSkStract& e, TSkLabel& l) {
        ForwardDragWhenMoving(e, l);
        QObject::connect(&l, &TSkLabel::Clicked, &l, [&e, &l] { e.ControlEvent(&l); });
      })
      .Anchor()
      .Action()
      .Hint()
      .Skin(TSkSkinFields::ObjectOnly)
      .Bool("url", false, &TSkLabel::SetLinkStyle)
      .Bool("cut_length", false, &TSkLabel::SetCutLength)
      .Text("caption", &TSkLabel::SetFullCaption)
      .Font("font",
            [](TSkLabel& l, const TFont& f) {
              SetWidgetFont(l, f);
              // The room a caption takes depends on its font, so it is fitted again after each
              // change of font.
              l.FitCaption();
            })
      .TextAlign(
          "text_align",
          [](TSkLabel& l, Qt::Alignment a) { l.setAlignment(a | (l.alignment() & Qt::AlignVertical_Mask)); })
      .Link<TSkHtml>("html_title", [](TSkLabel& l, TSkHtml& h) { h.TitleLabel = &l; })
      .Bool("word_wrap", false, [](TSkLabel& l, bool b) { l.setWordWrap(b); })
      .Bool("auto_size", false, &TSkLabel::SetAutoSize)
      .OnControlEvent([](TSkStract&, TSkLabel& l, RHelpAction& a) { a.Command = l.Action; });
}

// Every named control follows the box; a name that is not found is reported for the box.
void enableFollowers(TSkStract& e, TSkCheckBox& box) {
  for (const QString& name : box.EnableControls) {
    // qobject_cast gives null both for a null pointer and for an object that is not a widget, so
    // either case ends in the error below. The loop goes on with the remaining names.
    if (auto* control = qobject_cast<QWidget*>(e.GetControl(name)))
      control->setEnabled(box.isChecked());
    else
      e.Error(QStringLiteral("Проверте параметр enable_control для чекьокса ") + box.objectName());
  }
}

void registerCheckBox(TSkRegistry& r) {
  // The section name is put in as the text before the keys are read, so a box without a `caption`
  // key shows its name, whereas push and speed buttons have such a text cleared.
  r.Type<TSkCheckBox>(QStringLiteral("check_box"), TSkKind::CheckBoxes)
      .BeforeKeys([](TSkStract&, TSkCheckBox& b, const QString& name) { b.setText(name); })
      .Wire([](TSkStract& e, TSkCheckBox& b) {
        // Qt emits clicked() for a user's click but not for setChecked(), so the `check` key sets
        // the box without raising its action.
        QObject::connect(&b, &QCheckBox::clicked, &b, [&e, &b] { e.ControlEvent(&b); });
      })
      .Anchor()
      .Action()
      .Hint()
      .Text("caption", [](TSkCheckBox& b, const QString& v) { b.setText(v); })
      .Bool("check", false, [](TSkCheckBox& b, bool on) { b.setChecked(on); })
      .Text("enable_control", &TSkCheckBox::SetEnableControls)
      .OnControlEvent([](TSkStract& e, TSkCheckBox& b, RHelpAction& a) {
        // The box already has its new state when this runs. After a click that checks it, the
        // followers are enabled and the command is made from Action with BoolText(true).
        enableFollowers(e, b);
        a.Command = FillTemplate(b.Action, BoolText(b.isChecked()), true);
      });
}

// A radio button raises no action, so its `action` key has no one to keep it.
void registerRadioButton(TSkRegistry& r) {
  // The text is emptied before the keys are read, so a radio button without a `caption` key shows
  // none.
  r.Type<TSkRadioButton>(QStringLiteral("r_button"), TSkKind::RadioButtons)
      .BeforeKeys([](TSkStract&, TSkRadioButton& b, const QString&) { b.setText(QString()); })
      .Anchor()
      .Hint()
      .Text("caption", [](TSkRadioButton& b, const QString& v) { b.setText(v); })
      .Bool("check", false, [](TSkRadioButton& b, bool on) { b.setChecked(on); });
}

}  // namespace

// The functions above are local to this source file, so a new row takes effect only when it is
// called from here.
void RegisterButtonRows(TSkRegistry& r) {
  registerButton(r);
  registerSpeedButton(r);
  registerLabel(r);
  registerCheckBox(r);
  registerRadioButton(r);
}
