#pragma once
// Where the HTML viewer reads every file from: pages, style sheets and pictures.
// The platform layer knows nothing of the program's resource store; the control
// layer implements this with it (pack archive first, then disk).
#include <QByteArray>
#include <QString>

namespace platform {

class HtmlSource {
public:
  virtual ~HtmlSource() = default;
  // Whether a resource of that name exists. Names are Windows-style ("content\img\a.gif").
  virtual bool exists(const QString& name) = 0;
  // The whole content of the resource; empty when there is none (the store reports that itself).
  virtual QByteArray load(const QString& name) = 0;
  // `path` taken against the folder `base`; an empty base means the application folder.
  virtual QString resolve(const QString& path, const QString& base) = 0;
  // The application folder, with its trailing "\".
  virtual QString appDir() = 0;
};

}  // namespace platform
