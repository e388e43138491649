#pragma once
// A form built from a description of a test data folder (tests/data/controls unless
// told otherwise) with the program's types, the recording seams, and the commands
// that reached the host.
#include <gtest/gtest.h>
#include <QStringList>
#include <memory>

#include "controls/skForm.h"
#include "engine/skStract.h"
#include "platform/Dialogs.h"
#include "platform/Environment.h"
#include "platform/Shell.h"
#include "support/ScopedProgramFolders.h"
#include "support/TestSupport.h"
#include "types/ProgramTypes.h"

namespace testing_support {

class DescribedForm : public ::testing::Test {
protected:
  explicit DescribedForm(const QString& folder = testing_support::dataPath(QStringLiteral("controls")))
      : folders_(folder) {}
  ~DescribedForm() override {
    engine.reset();
    form.reset();
  }

  TSkStract& build(const QString& description) {
    engine = std::make_unique<TSkStract>(form.get(), description, ProgramTypes());
    engine->Build();
    engine->OnHostAction = [this](RHelpAction& a) { host << a.Command; };
    form->show();
    return *engine;
  }
  template <class T>
  T& get(const QString& name) {
    T* found = qobject_cast<T*>(engine->GetControl(name));
    if (!found) throw std::runtime_error(("no control " + name).toStdString());
    return *found;
  }
  QStringList errors() const { return dialogs->texts(platform::RecordingDialogs::Kind::Error); }

  testing_support::ScopedProgramFolders folders_;
  platform::ScopedRecordingDialogs dialogs;
  platform::ScopedRecordingShell shell;
  std::unique_ptr<TSkForm> form = std::make_unique<TSkForm>();
  std::unique_ptr<TSkStract> engine;
  QStringList host;
};

}  // namespace testing_support
