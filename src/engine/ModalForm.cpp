#include "engine/ModalForm.h"

#include <QPointer>

#include "controls/uFORM.h"
#include "engine/Nesting.h"
#include "engine/skStract.h"

void ShowDescribedModal(QWidget* owner, const QString& description, const TSkRegistry& registry,
                        const std::function<void(TSkStract&)>& prepare) {
  const TSkOpenDescription shown(description);
  QPointer<TfrmFORM> form = new TfrmFORM(owner);
  {
    TSkStract engine(form, description, registry);
    engine.Build();
    engine.Activate();
    if (prepare) prepare(engine);
    form->ShowModal();
    engine.Discard();
  }
  delete form.data();
}
