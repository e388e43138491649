#include "types/ProgramTypes.h"

#include "engine/skRegistry.h"

// What each file of rows registers. A new file of rows adds its function here and
// its call below.
void RegisterButtonRows(TSkRegistry& registry);       // button, sp_button, label, check_box, r_button
void RegisterContainerRows(TSkRegistry& registry);    // panel, parent_panel, split, scroll_box, pic
void RegisterInputRows(TSkRegistry& registry);        // track_bar, list_box, edit_box, combo_box, ...
void RegisterControlCommands(TSkRegistry& registry);  // click_but, visible, panel_show_or_hide, ...
void RegisterHtmlTypes(TSkRegistry& registry);        // html
void RegisterHtmlCommands(TSkRegistry& registry);     // html_load, html_back, ... html_print
void RegisterTreeRows(TSkRegistry& registry);         // tree, tree_ex and their commands
void RegisterMessageSteps(TSkRegistry& registry);     // list-box hints, the system's own messages
void RegisterMediaRows(TSkRegistry& registry);        // flash, media, gif, image, list_img and their commands
void RegisterMenuRows(TSkRegistry& registry);         // pop_menu, menu_show, the favourite commands
void RegisterGridRows(TSkRegistry& registry);         // grid, html_grid, diagram, grid_print

void RegisterProgramTypes(TSkRegistry& registry) {
  RegisterButtonRows(registry);
  RegisterContainerRows(registry);
  RegisterInputRows(registry);
  RegisterControlCommands(registry);
  RegisterHtmlTypes(registry);
  RegisterHtmlCommands(registry);
  RegisterTreeRows(registry);
  RegisterMessageSteps(registry);
  RegisterMediaRows(registry);
  RegisterMenuRows(registry);
  RegisterGridRows(registry);
}

const TSkRegistry& ProgramTypes() {
  // Never freed: engines and messages may use it up to the program's very end.
  static const TSkRegistry* registry = [] {
    auto* filled = new TSkRegistry;
    RegisterProgramTypes(*filled);
    return filled;
  }();
  return *registry;
}
