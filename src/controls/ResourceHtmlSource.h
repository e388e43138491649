#pragma once
// The HTML viewer's files from the program's resource store: the pack first, then the
// disk, with names resolved the way the store resolves them.
#include "platform/html/HtmlSource.h"

class TResourceHtmlSource : public platform::HtmlSource {
public:
  bool exists(const QString& name) override;
  QByteArray load(const QString& name) override;
  QString resolve(const QString& path, const QString& base) override;
  QString appDir() override;
};
