#pragma once
// The authors' own tools: an author's computer names them in the settings under
// "Software\Vor\Brunsalvoxia" (an editor of pages, "EditHtml"; a viewer of Flash
// movies, "ViewFlash"). The shell only reads those values, and a textbook that runs
// from a CD-ROM, as pupils get it, opens none of them.
#include <QString>

// False when the program runs from a CD-ROM: then no authors' tool opens.
bool AuthorToolsAllowed();
// The program that the value `name` names; empty when it names none.
QString AuthorTool(const QString& name);
