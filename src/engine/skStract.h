#pragma once
// The interface engine of one described window: it reads a description file, fills
// its form with pages and controls, finds them by name, runs their command strings
// and hands the commands it does not know to its host.
//
//   TSkStract engine(form, "struct_main.txt", ProgramTypes());
//   engine.Build();
//   engine.OnHostAction = [this](RHelpAction& a) { Perform(a); };
//   TSkHtml* html = engine.Get<TSkHtml>("html");
//   engine.CloseSplash();
//   ...  // the engine is freed before its form
//
// Types and built-in commands are the rows of the registry the engine is given
// (skRegistry.h); the registry outlives the engine.
#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "engine/Kinds.h"
#include "engine/skPlacement.h"
#include "engine/skRegistry.h"
#include "resources/RHelpAction.h"
#include "resources/uIniFiles.h"

class QObject;
class QWidget;
struct RCommand;
class TSkForm;
class TSkPopMenu;
class TSkSkin;
class TSkTheme;
class TSkSplash;
enum class TSkEngineHook;

// Whether a textbook may keep its settings under `path` (its `reg_dat`): a key of its
// own under Software, not one of those the system's behaviour is kept in (programs
// started at logon, file types, policies).
bool IsTextbookRegistryKey(const QString& path);

// The value put into an action template: "insert" replaced by `value`, or, with
// `append` and no "insert", "*" and the value appended.
QString FillTemplate(const QString& templ, const QString& value, bool append);

class TSkStract {
public:
  using THostAction = std::function<void(RHelpAction& action)>;
  using TUnknownType = std::function<void(QWidget* parent, const QString& name, const QString& type,
                                          const QStringList& values)>;
  using TKindList = QList<QPointer<QObject>>;
  // Asked before each built-in command with its first parameter; false stops the walk
  // there, so neither that command nor any after it is performed.
  using TCommandGuard = std::function<bool(const RCommand& command, const QString& p1)>;

  // Does not read the description yet.
  TSkStract(TSkForm* form, const QString& description, const TSkRegistry& registry);
  ~TSkStract();
  TSkStract(const TSkStract&) = delete;
  TSkStract& operator=(const TSkStract&) = delete;

  int PageIndex = 0;
  bool SavePos = false;
  bool SplashCloseAuto = true;
  std::unique_ptr<TSkSplash> SplashForm;  // holds the splash bitmap and bar
  int SplashStep = 0;
  std::unique_ptr<TSkSkin> Skin;
  std::unique_ptr<TSkTheme> Theme;
  THostAction OnHostAction;
  TCommandGuard OnBuiltInCommand;
  TUnknownType OnUnknownType;
  std::unique_ptr<TPakIniFile> Ini;
  QPointer<TSkForm> Form;
  bool ActionResize = false;
  QString HelpId;
  bool ShowErrors = true;
  std::optional<QStringList> Favorites;  // from the first favourite on
  QString FavoriteMenus;                 // ";"-list of menu names
  QString RegPath;

  // Building.
  void Build();
  void Activate();
  void CloseSplash();
  // Creates the object of section `name` under `parent`; gives it back when it is a container.
  QWidget* MakeObject(QWidget* parent, const QString& name, const QString& type);
  void SetProperty(QObject& control, const QString& name, const QString& type);
  // Only the keys of the type, none of the common ones: for objects that are no
  // controls on a page (menus).
  void SetTypeKeys(QObject& object, const QString& name, const QString& type);
  // Children of `container` whose master is `name`, depth first.
  void PlaceChildren(QWidget* container, const QString& name);
  // The page of this engine in the form's page set; none before the build made one.
  QWidget* Page() const;
  // Shows the splash window of a `splash` value.
  void ShowSplash(const QString& text);

  const TSkRegistry& Registry() const { return registry_; }

  // Lookups: the first object of that name in creation order. The Get lookups show
  // the lookup's error when there is none; the Find lookups do not, for objects a
  // description may leave out.
  const TKindList& List(TSkKind kind) const { return lists_[static_cast<size_t>(kind)]; }
  QObject* GetControl(const QString& name);                  // AllObjects
  QObject* GetComponent(const QString& name, TSkKind kind);  // one kind list
  QObject* FindControl(const QString& name) const;
  QObject* FindComponent(const QString& name, TSkKind kind) const;
  // On the kind list of the row registered for T: GetComponent's message.
  template <class T>
  T* Get(const QString& name) {
    return qobject_cast<T*>(GetOfClass(name, T::staticMetaObject));
  }
  template <class T>
  T* Find(const QString& name) const {
    return qobject_cast<T*>(findOfClass(name, T::staticMetaObject));
  }
  QObject* GetOfClass(const QString& name, const QMetaObject& objectClass);
  // The first object of `kind` (or of T's type) whose action begins with `head` (and
  // goes on with `rest`); no message when there is none.
  QObject* FindByAction(TSkKind kind, const QString& head, const QString& rest) const;
  template <class T>
  T* FindByAction(const QString& head, const QString& rest = QString()) const {
    const std::optional<TSkKind> kind = registry_.KindOf(T::staticMetaObject);
    return kind ? qobject_cast<T*>(FindByAction(*kind, head, rest)) : nullptr;
  }

  // Dispatch.
  void DoAction(const RHelpAction& action);
  void DoCommand(const QString& text);
  void ControlEvent(QObject* sender);
  void KeyEvent(QObject* sender, int key);

  // The error box (only while ShowErrors) and the plain message.
  void Error(const QString& message);
  // The error box of a key's value; shown once per object, though keys that are both
  // common and of the type are applied twice.
  void KeyError(const QString& message);
  void Message(const QString& message);
  // The error box of a command refused because it would call itself or nest too deep;
  // shown once however often the same loop is refused.
  void Refuse(const QString& message);

  // The form's handlers.
  void SizeHandler(int width, int height);
  void FrameResizeHandler();
  void MaximizeHandler(bool toMaximized);
  // Calls the form-event step of every listed object, kind by kind.
  void NotifyFormEvent(TSkFormEvent event);

  // Saved positions and favourites under RegPath.
  void WriteReg(const QString& name, const QString& value);
  QString ReadReg(const QString& name);
  void WritePosition();
  void ReadPosition();
  void AddFavorite(const QString& entry);
  void DelFavorite(const QString& target);
  void ReadFavorite();
  void WriteFavorites();

  // Drops the destruction steps (saved position, favourites): the engine of a modal
  // window is discarded with its form.
  void Discard() { discarded_ = true; }

  // Containers nest at most this deep; what lies deeper is not created.
  static constexpr int MaxNesting = 64;

private:
  // Makes this engine the form's listener on `hook`, in place of the one before.
  template <class Sender, class Signal, class Handler>
  void bind(TSkEngineHook hook, Sender* sender, Signal signal, Handler handler);
  void bindActions();
  void bindSizes();
  void bindMaximize();
  void bindFrameResize();
  QObject* findOfClass(const QString& name, const QMetaObject& objectClass) const;
  void buildPages();
  void addPage();
  void buildMenus();
  void placeTopLevel();
  void dropUnplaced();
  bool isTopLevel(const TSkPlacement::TEntry& entry) const;
  bool isContainerType(const QString& type) const;
  void skipTooDeep(TSkPlacement::TEntry& container);
  void reportEmpty();
  void unknownType(QWidget* parent, const QString& name, const QString& type);
  void showCreated(QObject& object);
  void listObject(QObject& object, const TSkTypeRow& row);
  void advanceSplash();
  void applyStateButtons(const QString& shown, const QString& hidden);
  void applyTypeKeys(QObject& object, const QString& name, const TSkTypeRow& row, const QStringList& keys);
  bool addFavoriteItem(TSkPopMenu& menu, const QString& entry);
  void freeObjects();

  const TSkRegistry& registry_;
  std::array<TKindList, TSkKindCount> lists_;
  QHash<const QObject*, const TSkTypeRow*> rowOf_;  // the row each listed object was made by
  QSet<QString> keyErrors_;                         // shown for the object being set
  TSkPlacement placement_;                          // the sections still to place, during Build
  QString tooDeep_;                                 // the first container whose objects were too deep
  int tooDeepCount_ = 0;                            // how many objects lay inside it
  QString formName_;                                // the last form section's name, lower case
  std::unique_ptr<QObject> receiver_;               // the form's signals reach the engine while it lives
  bool discarded_ = false;
};
