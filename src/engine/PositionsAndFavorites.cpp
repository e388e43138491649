// Saved window positions and the favourites list under the form's registry key.
#include "controls/skForm.h"
#include "controls/skFrame.h"
#include "engine/skStract.h"
#include "platform/Registry.h"
#include "resources/StringUtils.h"

namespace {

constexpr int kMaxFavorites = 20;
const QString kNoRegPath = QStringLiteral("WriteReg. Укажите путь в реестре (reg_dat для form)");

QString favoriteName(int n) {
  return QStringLiteral("favorite_") + QString::number(n);
}

}  // namespace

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

void TSkStract::WritePosition() {
  if (!Form) return;
  const QRect r = Form->geometry();
  const QStringList fields = {QString::number(r.y()), QString::number(r.x()), QString::number(r.width()),
                              QString::number(r.height()),
                              Form->Frame->IsMaximized() ? QStringLiteral("1") : QStringLiteral("0")};
  WriteReg(QStringLiteral("pos_") + Form->objectName(), fields.join(QLatin1Char(';')));
}

void TSkStract::ReadPosition() {
  const QStringList fields = ReadReg(QStringLiteral("pos_") + Form->objectName()).split(QLatin1Char(';'));
  if (fields.size() < 4) return;
  int numbers[4];
  for (int i = 0; i < 4; ++i) {
    bool ok = false;
    numbers[i] = fields[i].toInt(&ok);
    if (!ok) return;
  }
  Form->setGeometry(numbers[1], numbers[0], numbers[2], numbers[3]);
  Form->Arrange();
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
}

void TSkStract::DelFavorite(const QString& target) {
  if (!Favorites) return;
  const int at = FindInList(*Favorites, target, 0);
  if (at >= 0) Favorites->removeAt(at);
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

void TSkStract::WriteFavorites() {
  if (!Favorites) return;
  const int count = static_cast<int>(Favorites->size());
  for (int i = 0; i < count; ++i) WriteReg(favoriteName(i), Favorites->at(i));
  if (!RegPath.isEmpty()) {
    platform::RegistryKey key(RegPath, true);
    if (count < kMaxFavorites && key.isOpen() && key.valueExists(favoriteName(count)))
      for (int n = count; n < kMaxFavorites; ++n)
        if (key.valueExists(favoriteName(n))) key.deleteValue(favoriteName(n));
  }
  Favorites.reset();
}
