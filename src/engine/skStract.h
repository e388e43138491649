#pragma once
// The interface engine of one described window: it reads a description file, fills
// its form with pages and controls, finds them by name, runs their command strings
// and hands the commands it does not know to its host.
//
//   TSkStract engine(form, "struct_main.txt");
//   engine.Build();
//   engine.HostData = this;
//   engine.OnHostAction = [](void* host, RHelpAction& a) { static_cast<Main*>(host)->Perform(a); };
//   TSkHtml* html = engine.GetHtml("html");
//   engine.CloseSplash();
//   ...  // the engine is freed before its form
//
// Types and built-in commands are rows of TSkRegistry (skRegistry.h).
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "engine/skKinds.h"
#include "engine/skPlacement.h"
#include "engine/skRegistry.h"
#include "resources/RHelpAction.h"
#include "resources/uIniFiles.h"

class QObject;
class QWidget;
struct RCommand;
class TSkForm;
class TSkSkin;
class TSkTheme;
class TSkSplash;

class TSkButton;
class TSkSpeedButton;
class TSkPanel;
class TParentPanel;
class TSkHtml;
class TSkSplitter;
class TSkLabel;
class TSkTrackBar;
class TSkScrollBox;
class TSkEditBox;
class TSkProgressBar;
class TSkComboBox;

// The value put into an action template: "insert" replaced by `value`, or, with
// `append` and no "insert", "*" and the value appended.
QString FillTemplate(const QString& templ, const QString& value, bool append);

class TSkStract {
public:
  using THostAction = std::function<void(void* hostData, RHelpAction& action)>;
  using TUnknownType = std::function<void(QWidget* parent, const QString& name, const QString& type,
                                          const QStringList& values)>;
  using TKindList = QList<QPointer<QObject>>;
  // Asked before each built-in command with its first parameter; false stops the walk
  // there, so neither that command nor any after it is performed.
  using TCommandGuard = std::function<bool(const RCommand& command, const QString& p1)>;

  // Does not read the description yet.
  TSkStract(TSkForm* form, const QString& description);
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
  void* HostData = nullptr;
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
  // Children of `container` whose master is `name`, depth first.
  void PlaceChildren(QWidget* container, const QString& name);
  // The page of this engine in the form's page set; none before the build made one.
  QWidget* Page() const;
  // Shows the splash window of a `splash` value.
  void ShowSplash(const QString& text);

  // Lookups: the first object of that name in creation order, or the lookup's error.
  const TKindList& List(TSkKind kind) const { return lists_[static_cast<size_t>(kind)]; }
  QObject* GetControl(const QString& name);
  QObject* GetComponent(const QString& name, TSkKind kind);
  // The first object of `kind` whose action begins with `head` (and goes on with `rest`).
  QObject* FindByAction(TSkKind kind, const QString& head, const QString& rest);
  TSkScrollBox* GetScrollBox(const QString& name);
  TSkHtml* GetHtml(const QString& name);
  TSkTrackBar* GetTrackBar(const QString& name);
  TSkButton* GetButton(const QString& name);
  TSkSpeedButton* GetSpeedButton(const QString& name);
  TSkSplitter* GetSplitter(const QString& name);
  TSkEditBox* GetEditBox(const QString& name);
  TSkLabel* GetLabel(const QString& name);
  TSkPanel* GetPanel(const QString& name);
  TSkProgressBar* GetProgressBar(const QString& name);
  TParentPanel* GetParentPanel(const QString& name);
  TSkComboBox* GetComboBox(const QString& name);
  TSkComboBox* FindComboByAction(const QString& head);
  TSkSpeedButton* FindSpeedButtonByAction(const QString& head, const QString& rest);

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
  void bindForm();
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
  void freeObjects();

  std::array<TKindList, TSkKindCount> lists_;
  QHash<const QObject*, const TSkTypeRow*> rowOf_;  // the row each listed object was made by
  QSet<QString> keyErrors_;                         // shown for the object being set
  TSkPlacement placement_;                          // the sections still to place, during Build
  QString tooDeep_;                                 // the first container whose objects were too deep
  int tooDeepCount_ = 0;                            // how many objects lay inside it
  QString formName_;                                // the last form section's name, lower case
  std::unique_ptr<QObject> guard_;                  // the form's callbacks act only while it lives
  bool discarded_ = false;
};
