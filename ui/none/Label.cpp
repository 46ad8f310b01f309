// Elsewhere a native label takes its parent's font and colour only from the toolkit.

#include "ui/look/Label.h"

void Label::InheritAttributes()
{
    wxStaticText::InheritAttributes();
}
