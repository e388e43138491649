#pragma once
// The HTML view's type row and its built-in commands.
#include "engine/skRegistry.h"

void RegisterHtmlTypes(TSkRegistry& registry);     // html
void RegisterHtmlCommands(TSkRegistry& registry);  // html_load, html_back, ... html_print
