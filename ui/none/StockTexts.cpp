// Platforms whose buttons take their texts from the toolkit itself (Windows among them): nothing
// more to do.

#include "ui/look/StockTexts.h"

void TranslatePlatformStockButtons()
{
}
