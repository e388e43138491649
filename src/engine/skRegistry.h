#pragma once
// The registry of description types and built-in commands that an engine is given.
// A registry starts with what every description needs (the common keys, the types
// form, hot_key and none, the window's commands); its owner adds the rest.
//
// A type is one row: its `type` word, its kind list, whether it takes children, how
// it is created, what is set before its keys, how its events reach the engine, its
// key table, the steps after the keys, its ControlEvent/KeyEvent rule and what it
// does when the form is resized, maximized or closed. A built-in command is a name
// and a handler. The program's rows live in files of their own (src/types), one
// function per file:
//
//   void RegisterButtonRows(TSkRegistry& r) {
//     r.Type<TSkButton>("button", TSkKind::Buttons)
//         .DefaultThemeObject()
//         .Wire([](TSkStract& e, TSkButton& b) {
//           QObject::connect(&b, &QPushButton::clicked, &b, [&e, &b] { e.ControlEvent(&b); });
//         })
//         .Anchor()
//         .Action()
//         .Hint()
//         .Skin(TSkSkinFields::ObjectAndFile)
//         .Bool("transparent", true, &TSkButton::SetTransparent)
//         .Text("caption", [](TSkButton& b, const QString& v) { b.setText(v); })
//         .OnControlEvent([](TSkStract&, TSkButton& b, RHelpAction& a) { a.Command = b.Action; });
//     r.Command("click_but", [](const TSkCommandCall& c) {
//       if (TSkButton* button = c.Engine.Get<TSkButton>(c.P1)) c.Engine.ControlEvent(button);
//     });
//   }
//
// and one line of RegisterProgramTypes() (types/ProgramTypes.cpp) calls that function.
// An engine finds the objects of a type by the row registered for its class:
// engine.Get<TSkButton>("ok") searches the kind list of the button's row.
//
// Values are read once, here: every builder form (Number, Bool, Colour, Font, ...)
// reads the key's text the same way and reports a value that does not read with
// the engine's error box naming the key and value; the setter is then not called.
// Keys are applied in the engine's order (common keys last to first, then the
// type's keys first to last), whatever the order of the builder's lines; a type may
// read a common key its own way (CommonKey).
#include <QColor>
#include <QHash>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "controls/ActionHolder.h"
#include "engine/Kinds.h"
#include "resources/RHelpAction.h"
#include "resources/StringUtils.h"
#include "resources/skCommand.h"

class TSkForm;
class TSkStract;
namespace platform {
class AlignLayout;
}

// Moments at which the engine calls the form-event step of every listed object, kind
// by kind in list order.
enum class TSkFormEvent {
  FrameResized,  // the frame was resized by its border (before Sized)
  Sized,         // the form's client size changed
  Closing,       // form_close, before the form closes
  Maximizing,    // form_maxi, before the state changes
  Maximized,     // form_maxi, after it changed
};

// What the two fields of a `skin` value name.
enum class TSkSkinFields {
  ObjectAndFile,  // theme object * theme file
  ObjectOnly,     // theme object
};

// One key of a section being applied, and the value forms of its text.
struct TSkKeyCall {
  TSkStract& Engine;
  QObject& Object;
  QString Section;  // the object's section name
  QString Type;     // lower case
  QString Key;      // lower case
  QString Value;

  std::optional<int> Number() const;
  bool Bool(bool def) const;
  std::optional<QColor> Colour() const;
  // `start` with the font text applied (empty fields leave it as it is).
  std::optional<TFont> Font(TFont start) const;
  // The value resolved against the program's folder.
  QString AppFile() const;
  // The object named by the value, of that kind or of the type registered for that
  // class; the lookup's error when there is none.
  QObject* Named(TSkKind kind) const;
  QObject* NamedOf(const QMetaObject& objectClass) const;
  // The error box "SetProperty. Объект <section>: ключ <key> <what>: <value>".
  void Error(const QString& what) const;
};

using TSkKeySetter = std::function<void(const TSkKeyCall&)>;

// Key name -> setter.
class TSkKeyTable {
public:
  // Replaces a setter of the same key.
  void Add(const QString& key, TSkKeySetter setter);
  const TSkKeySetter* Find(const QString& key) const;  // `key` lower case

private:
  QHash<QString, TSkKeySetter> setters_;
};

// ControlEvent's rule for the sender's class: fills the record (Command, and Height,
// X, Y where the class has them); an empty Command performs nothing.
using TSkEventRule = std::function<void(TSkStract&, QObject& sender, RHelpAction& action)>;
// KeyEvent's rule: may act on the sender and fill the record's Command.
using TSkKeyRule = std::function<void(TSkStract&, QObject& sender, int key, RHelpAction& action)>;

struct TSkTypeRow {
  QString Type;                        // lower case
  TSkKind Kind = TSkKind::AllObjects;  // AllObjects: a type that lists nothing
  bool Container = false;              // MakeObject returns it and places its children
  // Where a container's children go, when that is a widget inside it (a scroll box's content).
  std::function<QWidget*(QObject&)> ChildParent;
  // Creates the object under `parent` (the form owns what has no parent).
  std::function<QObject*(QWidget* parent, TSkForm& form)> Create;
  // Replaces the whole of MakeObject for types that create no control.
  std::function<void(TSkStract&, QWidget* parent, const QString& name)> MakeInstead;
  std::vector<std::function<void(TSkStract&, QObject&, const QString& name)>> BeforeKeys;  // in order
  std::function<void(TSkStract&, QObject&)> Wire;
  // Replaces SetProperty for types that read their section themselves.
  std::function<void(TSkStract&, QObject&, const QString& name)> PropertiesInstead;
  std::function<void(TSkStract&, QObject&, const QString& name)> AfterKeys;
  TSkKeyTable CommonKeys;  // this type's own reading of common keys
  TSkKeyTable Keys;
  std::function<QString(QObject&)> ActionOf;  // FindByAction
  std::function<void(TSkStract&, QObject&, TSkFormEvent)> OnFormEvent;
};

struct TSkCommandCall {
  TSkStract& Engine;
  const RCommand& Command;  // Command.Params is the unsplit parameter text
  QString P1;               // parameters 0 and 1, read with CommandParam
  QString P2;
  const RHelpAction& Incoming;
};
using TSkCommandHandler = std::function<void(const TSkCommandCall&)>;

// What an anchor text did: whether it read, and the directions it gave no anchor
// (a panel centres itself in those).
struct TSkAnchorResult {
  bool Applied = false;
  bool NoHorizontal = false;
  bool NoVertical = false;
};

// Value forms that the builder needs from the engine's side.
// The layout that places `control` in its container; none for a window or a
// container that lays out its children otherwise.
platform::AlignLayout* ContainerLayout(QWidget& control);
Qt::Alignment TextAlignmentOf(const QString& word);
TSkAnchorResult ApplyAnchorText(const TSkKeyCall& call, QWidget& control);
void ApplySkinValue(const TSkKeyCall& call, QWidget& control, TSkSkinFields fields);
TFont WidgetFont(const QWidget& widget);  // its font and text colour
// The theme object "default", which most types get before their keys.
void SetDefaultThemeObject(QWidget& control);

class TSkRegistry;

template <class T>
class TSkTypeBuilder {
public:
  TSkTypeBuilder(TSkRegistry& registry, TSkTypeRow& row) : registry_(registry), row_(row) {}

  // Without Create, a type is created as new T(parent).
  TSkTypeBuilder& Create(std::function<T*(QWidget* parent, TSkForm& form)> create) {
    row_.Create = [create](QWidget* parent, TSkForm& form) -> QObject* { return create(parent, form); };
    return *this;
  }
  TSkTypeBuilder& Container() {
    row_.Container = true;
    return *this;
  }
  // A container whose children go into the widget `inner` gives.
  TSkTypeBuilder& Container(std::function<QWidget*(T&)> inner) {
    row_.Container = true;
    row_.ChildParent = [inner](QObject& o) -> QWidget* {
      T* t = qobject_cast<T*>(&o);
      return t ? inner(*t) : nullptr;
    };
    return *this;
  }
  TSkTypeBuilder& MakeInstead(std::function<void(TSkStract&, QWidget* parent, const QString& name)> make) {
    row_.MakeInstead = std::move(make);
    return *this;
  }
  // Steps before the keys, in the order of the builder's lines.
  TSkTypeBuilder& BeforeKeys(std::function<void(TSkStract&, T&, const QString& name)> step) {
    row_.BeforeKeys.push_back(objectStep(std::move(step)));
    return *this;
  }
  // Before the keys: the theme object "default".
  TSkTypeBuilder& DefaultThemeObject() requires std::derived_from<T, QWidget> {
    return BeforeKeys([](TSkStract&, T& t, const QString&) { SetDefaultThemeObject(t); });
  }
  TSkTypeBuilder& Wire(std::function<void(TSkStract&, T&)> wire) {
    row_.Wire = [wire](TSkStract& e, QObject& o) {
      if (T* t = qobject_cast<T*>(&o)) wire(e, *t);
    };
    return *this;
  }
  TSkTypeBuilder& PropertiesInstead(std::function<void(TSkStract&, T&, const QString& name)> step) {
    row_.PropertiesInstead = objectStep(std::move(step));
    return *this;
  }
  TSkTypeBuilder& AfterKeys(std::function<void(TSkStract&, T&, const QString& name)> step) {
    row_.AfterKeys = objectStep(std::move(step));
    return *this;
  }

  // Keys. The setter of a value form is called only when the value reads.
  TSkTypeBuilder& Key(const QString& key, std::function<void(const TSkKeyCall&, T&)> apply) {
    row_.Keys.Add(key, keySetter(std::move(apply)));
    return *this;
  }
  // A common key read this type's way in the common pass.
  TSkTypeBuilder& CommonKey(const QString& key, std::function<void(const TSkKeyCall&, T&)> apply) {
    row_.CommonKeys.Add(key, keySetter(std::move(apply)));
    return *this;
  }
  TSkTypeBuilder& Text(const QString& key, std::function<void(T&, const QString&)> set) {
    return Key(key, [set](const TSkKeyCall& c, T& t) { set(t, c.Value); });
  }
  // A command string: the object's action.
  TSkTypeBuilder& Command(const QString& key, std::function<void(T&, const QString&)> set) {
    return Text(key, std::move(set));
  }
  // A resource name, as written (the control reads it through the resource store).
  TSkTypeBuilder& File(const QString& key, std::function<void(T&, const QString&)> set) {
    return Text(key, std::move(set));
  }
  // A file on disk, resolved against the program's folder.
  TSkTypeBuilder& AppFile(const QString& key, std::function<void(T&, const QString&)> set) {
    return Key(key, [set](const TSkKeyCall& c, T& t) { set(t, c.AppFile()); });
  }
  TSkTypeBuilder& Number(const QString& key, std::function<void(T&, int)> set) {
    return Key(key, [set](const TSkKeyCall& c, T& t) {
      if (const std::optional<int> n = c.Number()) set(t, *n);
    });
  }
  TSkTypeBuilder& Bool(const QString& key, bool def, std::function<void(T&, bool)> set) {
    return Key(key, [set, def](const TSkKeyCall& c, T& t) { set(t, c.Bool(def)); });
  }
  TSkTypeBuilder& Colour(const QString& key, std::function<void(T&, const QColor&)> set) {
    return Key(key, [set](const TSkKeyCall& c, T& t) {
      if (const std::optional<QColor> colour = c.Colour()) set(t, *colour);
    });
  }
  // A font text applied to the font `current` gives.
  TSkTypeBuilder& Font(const QString& key, std::function<TFont(T&)> current,
                       std::function<void(T&, const TFont&)> set) {
    return Key(key, [current, set](const TSkKeyCall& c, T& t) {
      if (const std::optional<TFont> font = c.Font(current(t))) set(t, *font);
    });
  }
  // A font text applied to the widget's own font and text colour.
  TSkTypeBuilder& Font(const QString& key, std::function<void(T&, const TFont&)> set) {
    return Font(
        key, [](T& t) { return WidgetFont(t); }, std::move(set));
  }
  TSkTypeBuilder& TextAlign(const QString& key, std::function<void(T&, Qt::Alignment)> set) {
    return Text(key, [set](T& t, const QString& v) { set(t, TextAlignmentOf(v)); });
  }
  // The name of an object of L's type; the setter gets it when it exists.
  template <class L>
  TSkTypeBuilder& Link(const QString& key, std::function<void(T&, L&)> set) {
    return Key(key, [set](const TSkKeyCall& c, T& t) {
      if (L* linked = qobject_cast<L*>(c.NamedOf(L::staticMetaObject))) set(t, *linked);
    });
  }

  // Keys that many types share, each under its one name.
  // `anchor`: the anchor text, applied as the common key does.
  TSkTypeBuilder& Anchor() requires std::derived_from<T, QWidget> {
    return Key(QStringLiteral("anchor"), [](const TSkKeyCall& c, T& t) { ApplyAnchorText(c, t); });
  }
  // `action`: the command string the object keeps, which FindByAction matches.
  TSkTypeBuilder& Action() requires std::derived_from<T, TSkActionHolder> {
    Command(QStringLiteral("action"), [](T& t, const QString& v) { t.Action = v; });
    return ActionOf([](T& t) { return t.Action; });
  }
  // `hint`: the tool tip.
  TSkTypeBuilder& Hint() requires std::derived_from<T, QWidget> {
    return Text(QStringLiteral("hint"), [](T& t, const QString& v) { t.setToolTip(v); });
  }
  // `skin`: the theme object, and with ObjectAndFile the theme file.
  TSkTypeBuilder& Skin(TSkSkinFields fields) requires std::derived_from<T, QWidget> {
    return Key(QStringLiteral("skin"), [fields](const TSkKeyCall& c, T& t) { ApplySkinValue(c, t, fields); });
  }

  // Rules.
  TSkTypeBuilder& ActionOf(std::function<QString(T&)> action) {
    row_.ActionOf = [action](QObject& o) {
      T* t = qobject_cast<T*>(&o);
      return t ? action(*t) : QString();
    };
    return *this;
  }
  TSkTypeBuilder& OnControlEvent(std::function<void(TSkStract&, T&, RHelpAction&)> rule);
  TSkTypeBuilder& OnKeyEvent(std::function<void(TSkStract&, T&, int key, RHelpAction&)> rule);
  TSkTypeBuilder& OnFormEvent(std::function<void(TSkStract&, T&, TSkFormEvent)> step) {
    row_.OnFormEvent = [step](TSkStract& e, QObject& o, TSkFormEvent event) {
      if (T* t = qobject_cast<T*>(&o)) step(e, *t, event);
    };
    return *this;
  }

private:
  static std::function<void(TSkStract&, QObject&, const QString&)> objectStep(
      std::function<void(TSkStract&, T&, const QString&)> step) {
    return [step](TSkStract& e, QObject& o, const QString& name) {
      if (T* t = qobject_cast<T*>(&o)) step(e, *t, name);
    };
  }
  static TSkKeySetter keySetter(std::function<void(const TSkKeyCall&, T&)> apply) {
    return [apply](const TSkKeyCall& c) {
      if (T* t = qobject_cast<T*>(&c.Object)) apply(c, *t);
    };
  }

  TSkRegistry& registry_;
  TSkTypeRow& row_;
};

class TSkRegistry {
public:
  using TBuildStep = std::function<void(TSkStract&)>;

  // With the engine's own rows and commands.
  TSkRegistry();
  TSkRegistry(const TSkRegistry&) = delete;
  TSkRegistry& operator=(const TSkRegistry&) = delete;

  // Adds the row of `type` (lower case), replacing a row of the same word. Objects of
  // T are then found on `kind` (Get<T>); AllObjects lists them nowhere else.
  template <class T>
  TSkTypeBuilder<T> Type(const QString& type, TSkKind kind) {
    TSkTypeRow& row = addRow(type, kind, T::staticMetaObject);
    row.Create = [](QWidget* parent, TSkForm&) -> QObject* { return createDefault<T>(parent); };
    return TSkTypeBuilder<T>(*this, row);
  }
  // Adds a built-in command (lower case), replacing one of the same name.
  void Command(const QString& name, TSkCommandHandler handler);
  // ControlEvent's rule for a class that is no type of its own (menu items).
  template <class T>
  void EventRule(std::function<void(TSkStract&, T&, RHelpAction&)> rule) {
    eventRules_.insert(&T::staticMetaObject, [rule](TSkStract& e, QObject& o, RHelpAction& a) {
      if (T* t = qobject_cast<T*>(&o)) rule(e, *t, a);
    });
  }
  template <class T>
  void KeyRule(std::function<void(TSkStract&, T&, int, RHelpAction&)> rule) {
    keyRules_.insert(&T::staticMetaObject, [rule](TSkStract& e, QObject& o, int key, RHelpAction& a) {
      if (T* t = qobject_cast<T*>(&o)) rule(e, *t, key, a);
    });
  }
  // A step at the end of every build with this registry, once the frame paints again.
  void AfterBuild(TBuildStep step);

  const TSkTypeRow* FindType(const QString& type) const;  // `type` lower case
  const TSkCommandHandler* FindCommand(const QString& name) const;
  // The rule of the sender's class or of its nearest base class that has one.
  const TSkEventRule* EventRuleOf(const QObject& sender) const;
  const TSkKeyRule* KeyRuleOf(const QObject& sender) const;
  // The kind list of the type registered for exactly this class; none when no type lists it.
  std::optional<TSkKind> KindOf(const QMetaObject& objectClass) const;
  const std::vector<TBuildStep>& AfterBuildSteps() const { return afterBuild_; }
  // The keys every type takes (top, left, width, height, enabled, cursor, visible, align, anchor).
  const TSkKeyTable& CommonKeys() const { return common_; }
  TSkKeyTable& CommonKeys() { return common_; }

private:
  TSkTypeRow& addRow(const QString& type, TSkKind kind, const QMetaObject& objectClass);
  template <class T>
  static QObject* createDefault(QWidget* parent) {
    if constexpr (std::is_constructible_v<T, QWidget*>)
      return new T(parent);
    else
      return nullptr;
  }

  std::vector<std::unique_ptr<TSkTypeRow>> rows_;
  QHash<QString, TSkTypeRow*> byType_;
  QHash<const QMetaObject*, TSkKind> kindOfClass_;
  QHash<QString, TSkCommandHandler> commands_;
  QHash<const QMetaObject*, TSkEventRule> eventRules_;
  QHash<const QMetaObject*, TSkKeyRule> keyRules_;
  std::vector<TBuildStep> afterBuild_;
  TSkKeyTable common_;
};

template <class T>
TSkTypeBuilder<T>& TSkTypeBuilder<T>::OnControlEvent(std::function<void(TSkStract&, T&, RHelpAction&)> rule) {
  registry_.template EventRule<T>(std::move(rule));
  return *this;
}

template <class T>
TSkTypeBuilder<T>& TSkTypeBuilder<T>::OnKeyEvent(
    std::function<void(TSkStract&, T&, int key, RHelpAction&)> rule) {
  registry_.template KeyRule<T>(std::move(rule));
  return *this;
}

// The rows and commands of the engine itself, which every registry starts with.
void RegisterCommonKeys(TSkRegistry& registry);      // top, left, width, height, enabled, cursor, ...
void RegisterCoreTypes(TSkRegistry& registry);       // form, hot_key, none
void RegisterWindowCommands(TSkRegistry& registry);  // form_close, form_show, run, help, ...
