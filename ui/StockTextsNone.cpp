// Platforms whose buttons take their texts from the toolkit itself: nothing more to do.

#include "ui/StockTexts.h"

void TranslatePlatformStockButtons()
{
}
