#pragma once
// The form controls of one page. Every control is listed with its state from the
// moment the page is parsed (litehtml needs their sizes to lay the page out), but only
// those near the view have live Qt widgets: a test page may hold tens of thousands of
// controls, and Qt slows down with every widget it shows. Printing paints each control
// with a stand-in widget of its kind.
#include <QHash>
#include <QRect>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/html/FormWidgets.h"
#include "platform/html/HtmlFormControl.h"

class QPainter;

namespace litehtml {
class element;
}

namespace platform::html {

class HtmlPage;

class FormControls {
public:
  // Asks the viewer to bring a control into view and give its widget the keyboard focus.
  using FocusRequest = std::function<void(HtmlFormControl&)>;

  // Lists the controls of the page's form elements and tells each element its widget's
  // size; widgets will be children of `viewer`.
  FormControls(HtmlPage& page, QWidget& viewer, FocusRequest focus);
  ~FormControls();
  FormControls(const FormControls&) = delete;
  FormControls& operator=(const FormControls&) = delete;

  const std::vector<std::unique_ptr<HtmlFormControl>>& list() const { return controls_; }

  // Gives widgets to the controls near `view` (page coordinates), takes them from those
  // that left it (except the one with the keyboard focus) and places them over their
  // elements' boxes.
  void show(const QRect& view);
  // Paints the controls that meet `area` (page coordinates) where the current layout
  // puts them, the page's origin at the painter's.
  void paint(QPainter& painter, const QRect& area) const;
  // Where the current layout puts the control; empty when it is not shown.
  QRect box(const HtmlFormControl& control) const;

  // Tab order: the control after (or before) the one whose widget holds `focused`; from
  // anywhere else the first control not above `view`, or backward the last of the page.
  // Null when there is none.
  HtmlFormControl* focusStep(const QWidget* focused, bool forward, const QRect& view) const;
  // Whether `widget` is, or lies inside, the widget of a control.
  bool owns(const QWidget* widget) const { return ownerOf(widget) >= 0; }
  // The control a label stands for: the one its `for` names by id, else the first
  // inside it.
  HtmlFormControl* labelled(const litehtml::element& label) const;
  // What a click on the control's label does: checks a radio button, toggles a check
  // box, focuses any other control.
  void activate(HtmlFormControl& control);

private:
  struct Placement {
    int layout = -1;           // the page layout it was taken from
    std::vector<QRect> boxes;  // per control, in page coordinates; empty: not shown
    std::vector<int> byTop;    // shown controls in the order of their boxes' tops
    int tallest = 0;
    template <class Visit>
    void within(const QRect& area, Visit&& visit) const;
  };

  void add(const std::shared_ptr<FormElement>& element);
  void measure(HtmlFormControl& control);
  const Placement& placement() const;
  bool takesFocus(int index) const;
  int ownerOf(const QWidget* widget) const;
  void bind(int index);
  void unbind(int index);
  void stepRadio(const HtmlFormControl& from, bool forward);
  QWidget& stamp(FormWidgetKind kind) const;
  static const QFont& fontOf(const HtmlFormControl& control);

  HtmlPage& page_;
  QWidget& viewer_;
  FocusRequest focus_;
  std::vector<std::unique_ptr<HtmlFormControl>> controls_;
  std::vector<FormWidgetKind> kinds_;
  std::map<QString, RadioGroup> radioGroups_;
  QHash<QString, std::pair<QSize, int>> measured_;  // widget size and baseline by what decides them
  std::vector<int> live_;                           // controls with widgets
  std::vector<unsigned> wanted_;                    // per control, the last show() that wanted it
  unsigned showing_ = 0;
  mutable Placement placement_;
  mutable std::array<QWidget*, 8> stamps_{};
};

}  // namespace platform::html
