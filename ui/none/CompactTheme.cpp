// Native toolkits other than GTK draw their widgets as compact as the layout was drawn for.

#include "ui/look/CompactTheme.h"

void ApplyCompactTheme(wxWindow*)
{
}
