// GTK's criticals and warnings fail the test that raised them.

#include "gui/GuiTest.h"

#include <glib.h>

#include <cstring>

namespace
{

const char* Field(const GLogField* fields, gsize count, const char* key)
{
    for (gsize i = 0; i < count; ++i)
        if (g_strcmp0(fields[i].key, key) == 0 && fields[i].length < 0)
            return static_cast<const char*>(fields[i].value);
    return "";
}

// GTK's file chooser reads its folder in the background and shows it half a second later. A
// test answers the chooser at once, so it is destroyed first, and the leftover work then asks
// for the chooser's destroyed list: criticals of GTK's own, from a list the program has none of
// (its lists are the toolkit's generic ones), which a user, who is never that quick, never causes.
bool FromADestroyedFileChooser(const char* message)
{
    return std::strstr(message, "assertion 'GTK_IS_TREE_VIEW (tree_view)' failed") ||
           std::strstr(message, "assertion 'GTK_IS_TREE_SELECTION (selection)' failed");
}

// A critical is a failed precondition inside the toolkit, a sign of misuse that it survives
// only by skipping work; a warning is little better. Either is still printed as usual.
GLogWriterOutput FailOnCriticalOrWarning(GLogLevelFlags level, const GLogField* fields, gsize count,
                                         gpointer)
{
    if ((level & (G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING)) &&
        !FromADestroyedFileChooser(Field(fields, count, "MESSAGE")))
        ADD_FAILURE() << "toolkit " << ((level & G_LOG_LEVEL_CRITICAL) ? "critical" : "warning")
                      << " in " << Field(fields, count, "GLIB_DOMAIN") << ": "
                      << Field(fields, count, "MESSAGE");
    return g_log_writer_default(level, fields, count, nullptr);
}

} // namespace

void FailOnToolkitWarnings()
{
    g_log_set_writer_func(FailOnCriticalOrWarning, nullptr, nullptr);
}
