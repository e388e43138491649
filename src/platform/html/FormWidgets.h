#pragma once
// The Qt widgets that show form controls: which widget stands for which control, how
// a widget shows a control (font, options, limits, state), how the control's state
// follows what the pupil does in the widget, and the size the page gives it.
#include <QFont>
#include <QSize>
#include <functional>

class QFontMetrics;
class QWidget;

namespace platform {
class HtmlFormControl;
}

namespace platform::html {

enum class FormWidgetKind { None, TextField, TextArea, RadioButton, CheckBox, PushButton, DropDown, ListBox };

// None for a hidden input.
FormWidgetKind widgetKindOf(const HtmlFormControl& control);

class FormWidgets {
public:
  // A new widget of the kind, a hidden child of `parent`. It takes the keyboard focus
  // by clicks only: the viewer leads Tab through the page's controls itself.
  static QWidget* make(FormWidgetKind kind, QWidget* parent);
  // Makes the widget show the control wholly: font, options, whether it is enabled,
  // and its state.
  static void show(QWidget& widget, const HtmlFormControl& control, const QFont& font);
  // Shows the control's state: checked, text, chosen options.
  static void showState(QWidget& widget, const HtmlFormControl& control);
  // From now on the control's state follows what the pupil does in the widget, and
  // typing keeps to the control's maxlength.
  static void follow(QWidget& widget, HtmlFormControl& control);
  // Ends what `follow` and `onArrowKeys` set up: the widget no longer touches the control.
  static void unfollow(QWidget& widget);
  // Arrow keys on a radio button call `step`, with true for Down and Right.
  static void onArrowKeys(QWidget& radio, std::function<void(bool forward)> step);
  // The size the page lays the control out at, measured on a widget that shows it.
  static QSize layoutSize(const QWidget& widget, const HtmlFormControl& control, const QFontMetrics& fm);
  // The height of the widget's text baseline above its bottom edge.
  static int baseline(FormWidgetKind kind, int height, const QFontMetrics& fm);
};

}  // namespace platform::html
