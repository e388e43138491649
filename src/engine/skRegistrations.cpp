// Every file of rows registers here, one line each.
#include "engine/skHtmlRows.h"
#include "engine/skRegistry.h"

void RegisterEverything(TSkRegistry& registry) {
  RegisterCommonKeys(registry);
  RegisterCoreTypes(registry);
  RegisterWindowCommands(registry);
  RegisterControlTypes(registry);
  RegisterControlCommands(registry);
  RegisterHtmlTypes(registry);
  RegisterHtmlCommands(registry);
}
