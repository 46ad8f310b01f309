#ifndef GRAVIK_UI_READINGPROMPT_H
#define GRAVIK_UI_READINGPROMPT_H

#include "core/calibration/ReadingCheck.h"

#include <wx/string.h>

#include <functional>

class wxWindow;

// "Edycja pomiaru": asks for a reading in `unit`, starting from `typed`, and hands what the user
// gave to `store`; asked again, with the text as typed, until `store` takes it or the user gives
// up, so that a reading that is no number never enters the engine as its prefix or as 0. When
// `typed` is a reading being edited, giving it back as it was stores nothing.
void AskForReading(wxWindow* parent, const wxString& unit, const wxString& typed, bool editing,
                   const std::function<ReadingCheck(const wxString&)>& store);

#endif // GRAVIK_UI_READINGPROMPT_H
