#pragma once
// The answer controls of the page an HTML viewer shows. They stand for the viewer's
// form controls and are good until the viewer loads another page.
#include "app/AnswerControls.h"

namespace platform {
class HtmlViewer;
}

TAnswerControls HtmlAnswerControls(const platform::HtmlViewer& viewer);
// Every radio button of the page switched off.
void UncheckRadioButtons(const platform::HtmlViewer& viewer);
