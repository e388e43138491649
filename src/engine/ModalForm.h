#pragma once
// A described window shown modally: a TfrmFORM with an engine of its own, destroyed
// with everything it owns when it closes. Its engine has no host and is discarded
// without writing a position or favourites.
#include <QString>
#include <functional>

class QWidget;
class TSkRegistry;
class TSkStract;

// `prepare` runs after the build, before the window is shown.
void ShowDescribedModal(QWidget* owner, const QString& description, const TSkRegistry& registry,
                        const std::function<void(TSkStract&)>& prepare = {});
