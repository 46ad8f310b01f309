#ifndef GRAVIK_UI_COMPACTTHEME_H
#define GRAVIK_UI_COMPACTTHEME_H

// Makes the toolkit's widgets as compact as the fixed pixel layout was drawn for.
// Only GTK needs it; elsewhere it does nothing. Safe to call more than once.
void ApplyCompactTheme();

#endif
