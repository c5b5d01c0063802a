#pragma once
// The currency store's windows: the store with its packs, the payment help, and the store-wait indicator (the
// common waiting overlay's look with a component of its own).
#include <string>
#include <vector>

#include "engine/look/Theme.h"
#include "engine/object/GameObject.h"

namespace StoreWindows {

inline constexpr std::string_view StoreResponsePreloader = "DonateStoreResponsePreloader";
inline constexpr std::string_view WAITING_LABEL = "STORE_WAITING";

// The store window's packs by row, one row per currency ("Ag", "Au", "Rb"), in catalogue order; promotions are not
// packs.
std::vector<std::vector<std::string>> PackRows();

void Register();
// Builds the windows closed and the indicator hidden on the canvas.
void Build(const engine::Theme& theme, engine::GameObject& canvas);

}  // namespace StoreWindows
