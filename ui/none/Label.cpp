// Elsewhere a native label takes its parent's font and colour only from the toolkit.

#include "ui/Label.h"

// A native label takes its font only once it exists.
bool Label::TakeFontBeforeCreation(const wxFont&)
{
    return false;
}

void Label::InheritAttributes()
{
    wxStaticText::InheritAttributes();
}
