// A GTK label without a style of its own draws in the font and colour of the panel it sits on:
// the panel's style hands them down. The toolkit would give each label a style of its own that
// repeats them, which GTK then reads and applies label by label, a large part of making the
// main window. The label still holds them as its own, as the toolkit would have it, for what it
// measures and what it reports. The panels that labels sit on all carry the window's font.

#include "ui/Label.h"

// GTK styles a widget with what it was given before it was made, when it makes it.
bool Label::TakeFontBeforeCreation(const wxFont& font)
{
    if (!font.IsOk())
        return false;
    m_font = font;
    m_hasFont = m_inheritFont = true;
    return true;
}

void Label::InheritAttributes()
{
    const wxWindow* parent = GetParent();
    if (!m_hasFont)
    {
        m_font = parent->GetFont();
        m_hasFont = m_inheritFont = true;
    }
    if (!m_hasFgCol && ShouldInheritColours() && parent->InheritsForegroundColour())
    {
        m_foregroundColour = parent->GetForegroundColour();
        m_hasFgCol = m_inheritFgCol = true;
    }
}
