#pragma once
// The program's registry: every type that a textbook's descriptions can name and
// every built-in command, besides the engine's own.
class TSkRegistry;

// Filled at its first use; it lives as long as the program.
const TSkRegistry& ProgramTypes();
// Adds the program's rows, commands and build steps to `registry`.
void RegisterProgramTypes(TSkRegistry& registry);
