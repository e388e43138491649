// The rows of track bars, list boxes, edit boxes, combo boxes, spin edits and
// progress bars.
#include <QAbstractItemView>

#include "controls/skComboBox.h"
#include "controls/skEditBox.h"
#include "controls/skListBox.h"
#include "controls/skProgressBar.h"
#include "controls/skSpinEdit.h"
#include "controls/skTrackBar.h"
#include "engine/skStract.h"
#include "types/ControlRows.h"

namespace {

// Qt gives the main Return key and the keypad's Enter different codes, so both have to be
// compared.
bool isEnter(int key) {
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

void registerTrackBar(TSkRegistry& r) {
  // The position goes back to 0 before the keys are applied, so a description starts from the same
  // state whatever the bar showed before.
  r.Type<TSkTrackBar>(QStringLiteral("track_bar"), TSkKind::TrackBars)
      .BeforeKeys([](TSkStract&, TSkTrackBar& t, const QString&) { t.setValue(0); })
      .DefaultThemeObject()
      .Anchor()
      .Action()
      .Hint()
      .Skin(TSkSkinFields::ObjectOnly);
}

void registerListBox(TSkRegistry& r) {
  r.Type<TSkListBox>(QStringLiteral("list_box"), TSkKind::ListBoxes)
      .DefaultThemeObject()
      .Wire([](TSkStract& e, TSkListBox& l) {
        // The list is also the context object, so Qt drops the connection when the list is
        // destroyed and the captured reference is not used after that. The engine is held by
        // reference too and has to outlive the connection. The other controls here are wired the
        // same way.
        QObject::connect(&l, &TSkListBox::DoubleClicked, &l, [&e, &l] { e.ControlEvent(&l); });
      })
      .Anchor()
      .Action()
      .Skin(TSkSkinFields::ObjectOnly)
      .File("load", &TSkListBox::LoadContent)
      .Bool(
          "multiselect", false,
          [](TSkListBox& l, bool b) {
            // Extended selection is Qt's mode with Ctrl and Shift; the default, false, allows one
            // row at a time.
            l.setSelectionMode(b ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
          })
      .OnControlEvent([](TSkStract&, TSkListBox& l, RHelpAction& a) {
        // Only the current row supplies the data, even when several rows are selected. A row
        // without data leaves the command untouched, so a double click on it does not fill in the
        // action.
        const QString data = l.DataOf(l.currentRow());
        if (!data.isEmpty()) a.Command = FillTemplate(l.Action, data, true);
      });
}

void registerEditBox(TSkRegistry& r) {
  // The text is cleared before the keys are applied. The box's action is tied to the keyboard
  // alone: a released key goes through KeyEvent to the handler at the end of this row.
  r.Type<TSkEditBox>(QStringLiteral("edit_box"), TSkKind::EditBoxes)
      .BeforeKeys([](TSkStract&, TSkEditBox& b, const QString&) { b.clear(); })
      .Wire([](TSkStract& e, TSkEditBox& b) {
        QObject::connect(&b, &TSkEditBox::KeyReleased, &b, [&e, &b](int key) { e.KeyEvent(&b, key); });
      })
      .Anchor()
      .Action()
      .Hint()
      .Bool("only_number", false, [](TSkEditBox& b, bool on) { b.NumbersOnly = on; })
      .Link<TSkEditBox>("min_link", [](TSkEditBox& b, TSkEditBox& other) { b.SetMinLink(&other); })
      .OnKeyEvent([](TSkStract&, TSkEditBox& b, int key, RHelpAction& a) {
        // The action is passed on as written, without the typed text being filled in. Other keys
        // leave the command alone.
        if (isEnter(key)) a.Command = b.Action;
      });
}

void registerComboBox(TSkRegistry& r) {
  r.Type<TSkComboBox>(QStringLiteral("combo_box"), TSkKind::ComboBoxes)
      .BeforeKeys([](TSkStract&, TSkComboBox& b, const QString&) { b.setEditText(QString()); })
      .Wire([](TSkStract& e, TSkComboBox& b) {
        QObject::connect(&b, &TSkComboBox::Changed, &b, [&e, &b] { e.ControlEvent(&b); });
      })
      .Anchor()
      .Action()
      .Skin(TSkSkinFields::ObjectAndFile)
      .Number("count_line", [](TSkComboBox& b, int n) { b.setMaxVisibleItems(n); })
      .File("load",
            [](TSkComboBox& b, const QString& v) {
              // The content has to be there before index 0 can choose its first entry.
              b.LoadContent(v);
              b.setCurrentIndex(0);
            })
      .Bool("read_only", false, &TSkComboBox::SetReadOnly)
      .OnControlEvent([](TSkStract&, TSkComboBox& b, RHelpAction& a) {
        // Index -1 means that no entry is chosen. In a read-only box there is then nothing to
        // send, but an editable box goes on, since typed text need not match an entry.
        if (b.ReadOnly && b.currentIndex() < 0) return;
        a.Command = FillTemplate(b.Action, b.SelectedData(), false);
      });
}

void registerSpinEdit(TSkRegistry& r) {
  // The bounds are set one after the other, in the order their keys are applied, and are not
  // compared with each other here.
  r.Type<TSkSpinEdit>(QStringLiteral("spin_edit"), TSkKind::SpinEdits)
      .Anchor()
      .Action()
      .Hint()
      .Number("max", [](TSkSpinEdit& s, int n) { s.SetMaxValue(n); })
      .Number("min", [](TSkSpinEdit& s, int n) { s.SetMinValue(n); })
      // Wired after the keys, so that setting the bounds performs nothing.
      .AfterKeys([](TSkStract& e, TSkSpinEdit& s, const QString&) {
        QObject::connect(&s, &TSkSpinEdit::ValueChanged, &s, [&e, &s] { e.ControlEvent(&s); });
      })
      .OnControlEvent([](TSkStract&, TSkSpinEdit& s, RHelpAction& a) {
        // The template is filled when the event arrives, so the command carries the value shown at
        // that moment.
        a.Command = FillTemplate(s.Action, s.ValueText(), false);
      });
}

void registerProgressBar(TSkRegistry& r) {
  // It has no keys of its own and no action: just the shared position and hint.
  r.Type<TSkProgressBar>(QStringLiteral("progress_bar"), TSkKind::ProgressBars).Anchor().Hint();
}

}  // namespace

// A type whose helper is not called here has no row, and its sections cannot be built from this
// file's code.
void RegisterInputRows(TSkRegistry& r) {
  registerTrackBar(r);
  registerListBox(r);
  registerEditBox(r);
  registerComboBox(r);
  registerSpinEdit(r);
  registerProgressBar(r);
}
