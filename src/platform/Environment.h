#pragma once
// Where the program and the user's data live. Both can be pointed elsewhere: the
// textbook folder by "--dir", the user's folders by "--home" and by tests.
#include <QString>

namespace platform {

// The folder of the running textbook, with a trailing separator: the executable's
// folder unless setProgramFolder() chose another.
QString programFolder();
void setProgramFolder(const QString& folder);
// The executable itself.
QString programFile();

// The user's application-data folder (without trailing separator); under `home`
// when setUserHome() was called.
QString userDataFolder();
// A writable folder of the program's own under the user's data folder, with a
// trailing separator (the stand-in for the Windows folder).
QString programDataFolder();
void setUserHome(const QString& home);
QString userHome();  // empty unless set

}  // namespace platform
