#pragma once
// The marks the product lessons share: an arrow on the top bar's products button, the first product's card pulsing
// among locked unlock buttons, and the orders window's own marks.
#include <string_view>

#include "story/StoryState.h"

class WindowTileIniterProductListCell;

namespace StoryStateEduViews {

// Each mark only while the lesson is active.
// The arrow on the products button for the lesson.
void ArrowOnProductList(StoryState& lesson);
// The arrow, the product cards' marks for productId, then the orders window's marks.
void InitViewProductInfoWindow(StoryState& lesson, std::string_view productId);
// Every product card that exists, shown or hidden, while the tutorial runs.
void ProcessActiveProductListCells(StoryState& lesson, std::string_view productId);
// The card of productId pulses on its product button when that product is open, else on its unlock button; every
// other card's shown unlock button is locked.
void ProductListCellInitView(WindowTileIniterProductListCell& cell, StoryState& lesson,
                             std::string_view productId);

}  // namespace StoryStateEduViews
