// Saved window positions and the favourites under the form's registry key, and the
// favourite items of the menus that keep them.
#include <QGuiApplication>
#include <QScreen>
#include <utility>

#include "controls/skForm.h"
#include "controls/skFrame.h"
#include "controls/skPopMenu.h"
#include "engine/skStract.h"
#include "platform/Registry.h"
#include "resources/StringUtils.h"

namespace {

constexpr int kMaxFavorites = 20;
const QString kNoRegPath = QStringLiteral("WriteReg. Укажите путь в реестре (reg_dat для form)");
const QString kNilAction = QStringLiteral("nil");

QString favoriteName(int n) {
  return QStringLiteral("favorite_") + QString::number(n);
}

QString positionName(const TSkForm& form) {
  return QStringLiteral("pos_") + form.objectName();
}

// "caption=target" → its target.
QString targetOf(const QString& entry) {
  const qsizetype at = entry.indexOf(QLatin1Char('='));
  return at < 0 ? QString() : entry.mid(at + 1);
}

// The entry of `target`, from `start` on: the one with exactly that target, else the
// first that contains it.
int entryOfTarget(const QStringList& favorites, const QString& target, int start) {
  for (int i = start; i < favorites.size(); ++i)
    if (targetOf(favorites[i]).compare(target, Qt::CaseInsensitive) == 0) return i;
  return FindInList(favorites, target, start);
}

// A saved rectangle that no screen shows any more is not restored.
bool onSomeScreen(const QRect& r) {
  if (r.width() <= 0 || r.height() <= 0) return false;
  for (const QScreen* screen : QGuiApplication::screens())
    if (screen->availableGeometry().intersects(r)) return true;
  return false;
}

}  // namespace

bool IsTextbookRegistryKey(const QString& path) {
  static const QStringList systemVendors = {"microsoft", "classes", "policies", "wow6432node", "clients"};
  QString names = path;
  names.replace(QLatin1Char('/'), QLatin1Char('\\'));
  const QStringList keys = names.toLower().split(QLatin1Char('\\'), Qt::SkipEmptyParts);
  return keys.size() >= 2 && keys[0] == QLatin1String("software") && !systemVendors.contains(keys[1]);
}

void TSkStract::WriteReg(const QString& name, const QString& value) {
  if (RegPath.isEmpty()) return Error(kNoRegPath);
  platform::RegistryKey key(RegPath, true);
  if (key.isOpen()) key.writeString(name, value);
}

QString TSkStract::ReadReg(const QString& name) {
  if (RegPath.isEmpty()) {
    Error(kNoRegPath);
    return QString();
  }
  if (!platform::RegistryKey::keyExists(RegPath)) return QString();
  const platform::RegistryKey key(RegPath, false);
  return key.isOpen() && key.valueExists(name) ? key.readString(name) : QString();
}

// A maximized window keeps the bounds it is restored to.
void TSkStract::WritePosition() {
  if (!Form) return;
  const bool maximized = Form->Frame->IsMaximized();
  const QRect r = maximized ? Form->normalGeometry() : Form->geometry();
  const QStringList fields = {QString::number(r.y()), QString::number(r.x()), QString::number(r.width()),
                              QString::number(r.height()),
                              maximized ? QStringLiteral("1") : QStringLiteral("0")};
  WriteReg(positionName(*Form), fields.join(QLatin1Char(';')));
}

void TSkStract::ReadPosition() {
  const QStringList fields = ReadReg(positionName(*Form)).split(QLatin1Char(';'));
  if (fields.size() < 4) return;
  int numbers[4];
  for (int i = 0; i < 4; ++i) {
    bool ok = false;
    numbers[i] = fields[i].toInt(&ok);
    if (!ok) return;
  }
  const QRect bounds(numbers[1], numbers[0], numbers[2], numbers[3]);
  if (!onSomeScreen(bounds)) return;
  Form->setGeometry(bounds);
  Form->Arrange();
  if (fields.size() > 4 && fields[4] == QLatin1String("1") && !Form->Frame->IsMaximized()) {
    MaximizeHandler(true);
    // Taken when the window is shown; the bounds above are those it is restored to.
    Form->setWindowState(Form->windowState() | Qt::WindowMaximized);
  }
}

void TSkStract::AddFavorite(const QString& entry) {
  if (FavoriteMenus.isEmpty()) {
    Error(QStringLiteral("AddFavorite. Укажите меню которое хранит избранное (favorite)"));
    return;
  }
  if (!Favorites) Favorites.emplace();
  if (FindInList(*Favorites, entry, 0) >= 0) return;
  Favorites->prepend(entry);
  if (Favorites->size() > kMaxFavorites) Favorites->removeLast();
  for (const QString& name : FavoriteMenus.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    auto* menu = qobject_cast<TSkPopMenu*>(GetComponent(name, TSkKind::PopMenus));
    if (menu && !addFavoriteItem(*menu, entry)) return;
  }
}

// False when the favourites stop here.
bool TSkStract::addFavoriteItem(TSkPopMenu& menu, const QString& entry) {
  if (menu.GlobalAction.isEmpty()) {
    Error(menu.objectName() +
          QStringLiteral(".AddFavorite. Пропишите в меню glob_action для работы избранного"));
    return false;
  }
  QString target = entry;
  QString caption;
  SplitHead(target, QStringLiteral("="), caption);
  QString action = target;
  if (menu.GlobalAction.compare(kNilAction, Qt::CaseInsensitive) != 0) {
    action = FillTemplate(menu.GlobalAction, target, true);
    // The same target again: the new caption replaces the old item and entry.
    if (menu.TakeByAction(action) >= 0) {
      const int older = entryOfTarget(*Favorites, target, 1);
      if (older >= 0) Favorites->removeAt(older);
    }
  } else if (menu.FindByAction(target)) {
    return false;
  }
  TSkItem* item = menu.InsertItem(menu.FixedCount, caption, QString(), action);
  item->Data = target;
  if (menu.ItemCount() > menu.FixedCount + menu.LastCount + kMaxFavorites)
    menu.DeleteAt(menu.ItemCount() - menu.LastCount - 1);
  return true;
}

void TSkStract::DelFavorite(const QString& target) {
  if (!Favorites) return;
  const int at = entryOfTarget(*Favorites, target, 0);
  if (at < 0) return;
  Favorites->removeAt(at);
  for (const QString& name : FavoriteMenus.split(QLatin1Char(';'), Qt::SkipEmptyParts))
    if (auto* menu = qobject_cast<TSkPopMenu*>(GetComponent(name, TSkKind::PopMenus)))
      menu->TakeByData(target);
}

void TSkStract::ReadFavorite() {
  if (FavoriteMenus.isEmpty()) return;
  if (RegPath.isEmpty()) {
    Error(QStringLiteral("ReadFavorite. Укажите путь в реестре (reg_dat для form)"));
    return;
  }
  const platform::RegistryKey key(RegPath, true);
  for (int n = kMaxFavorites; n >= 0; --n) {
    const QString value =
        key.isOpen() && key.valueExists(favoriteName(n)) ? key.readString(favoriteName(n)) : QString();
    if (!value.isEmpty()) AddFavorite(value);
  }
}

// Without a registry key the favourites are lost; that is told once, not once per entry.
void TSkStract::WriteFavorites() {
  if (!Favorites) return;
  const QStringList favorites = *std::exchange(Favorites, std::nullopt);
  if (RegPath.isEmpty()) return Error(kNoRegPath);
  platform::RegistryKey key(RegPath, true);
  if (!key.isOpen()) return;
  const int count = static_cast<int>(favorites.size());
  for (int i = 0; i < count; ++i) key.writeString(favoriteName(i), favorites.at(i));
  if (count < kMaxFavorites && key.valueExists(favoriteName(count)))
    for (int n = count; n < kMaxFavorites; ++n)
      if (key.valueExists(favoriteName(n))) key.deleteValue(favoriteName(n));
}
