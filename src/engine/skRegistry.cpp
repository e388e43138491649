/*
 * Stores type rows, commands and class rules, and answers the engine's lookups. Words are
 * lower-cased when stored but not when looked up, so callers of the Find methods pass lower case.
 */
#include "engine/skRegistry.h"

namespace {

// The rule of the sender's class or of its nearest base class that has one.
template <class Rule>
const Rule* ruleOf(const QHash<const QMetaObject*, Rule>& rules, const QObject& sender) {
  // The walk starts at the sender's own class, so a derived class's rule hides its base's.
  for (const QMetaObject* m = sender.metaObject(); m; m = m->superClass())
    if (const auto it = rules.constFind(m); it != rules.constEnd()) return &it.value();
  return nullptr;
}

}  // namespace

TSkRegistry::TSkRegistry() {
  RegisterCommonKeys(*this);
  RegisterCoreTypes(*this);
  RegisterWindowCommands(*this);
}

TSkTypeRow& TSkRegistry::addRow(const QString& type, TSkKind kind, const QMetaObject& objectClass) {
  const QString word = type.toLower();
  auto row = std::make_unique<TSkTypeRow>();
  row->Type = word;
  row->Kind = kind;
  TSkTypeRow& added = *row;
  if (kind != TSkKind::AllObjects) kindOfClass_.insert(&objectClass, kind);
  // Overwriting in place keeps the row's address, so pointers to it stay good and now see the new
  // row.
  if (TSkTypeRow* existing = byType_.value(word)) {
    *existing = std::move(*row);
    return *existing;
  }
  // Rows are held by pointer, so growth of the vector does not move them.
  rows_.push_back(std::move(row));
  byType_.insert(word, &added);
  return added;
}

void TSkRegistry::Command(const QString& name, TSkCommandHandler handler) {
  commands_.insert(name.toLower(), std::move(handler));
}

void TSkRegistry::AfterBuild(TBuildStep step) {
  afterBuild_.push_back(std::move(step));
}

const TSkTypeRow* TSkRegistry::FindType(const QString& type) const {
  return byType_.value(type);
}

const TSkCommandHandler* TSkRegistry::FindCommand(const QString& name) const {
  const auto it = commands_.constFind(name);
  return it == commands_.constEnd() ? nullptr : &it.value();
}

const TSkEventRule* TSkRegistry::EventRuleOf(const QObject& sender) const {
  return ruleOf(eventRules_, sender);
}

const TSkKeyRule* TSkRegistry::KeyRuleOf(const QObject& sender) const {
  return ruleOf(keyRules_, sender);
}

// Base classes are not tried, unlike in the event and key rules: a subclass without its own row
// gives none.
std::optional<TSkKind> TSkRegistry::KindOf(const QMetaObject& objectClass) const {
  const auto it = kindOfClass_.constFind(&objectClass);
  if (it == kindOfClass_.constEnd()) return std::nullopt;
  return it.value();
}
