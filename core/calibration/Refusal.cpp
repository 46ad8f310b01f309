/*
 * Compares refusals by everything the message box would show.
 */
#include "core/calibration/Refusal.h"

bool operator==(const Refusal& a, const Refusal& b)
{
    return a.message == b.message && a.caption == b.caption && a.flags == b.flags;
}
