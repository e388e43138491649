#include "engine/skRegistry.h"

TSkRegistry& TSkRegistry::Instance() {
  static TSkRegistry* registry = [] {
    auto* r = new TSkRegistry;
    RegisterEverything(*r);
    return r;
  }();
  return *registry;
}

TSkTypeRow& TSkRegistry::addRow(const QString& type, TSkKind kind) {
  const QString word = type.toLower();
  auto row = std::make_unique<TSkTypeRow>();
  row->Type = word;
  row->Kind = kind;
  TSkTypeRow& added = *row;
  if (TSkTypeRow* existing = byType_.value(word)) {
    *existing = std::move(*row);
    return *existing;
  }
  rows_.push_back(std::move(row));
  byType_.insert(word, &added);
  return added;
}

void TSkRegistry::Command(const QString& name, TSkCommandHandler handler) {
  commands_.insert(name.toLower(), std::move(handler));
}

const TSkTypeRow* TSkRegistry::FindType(const QString& type) const {
  return byType_.value(type);
}

const TSkCommandHandler* TSkRegistry::FindCommand(const QString& name) const {
  const auto it = commands_.constFind(name);
  return it == commands_.constEnd() ? nullptr : &it.value();
}

const TSkEventRule* TSkRegistry::EventRuleOf(const QObject& sender) const {
  for (const QMetaObject* m = sender.metaObject(); m; m = m->superClass())
    if (const auto it = eventRules_.constFind(m); it != eventRules_.constEnd()) return &it.value();
  return nullptr;
}

const TSkKeyRule* TSkRegistry::KeyRuleOf(const QObject& sender) const {
  for (const QMetaObject* m = sender.metaObject(); m; m = m->superClass())
    if (const auto it = keyRules_.constFind(m); it != keyRules_.constEnd()) return &it.value();
  return nullptr;
}
