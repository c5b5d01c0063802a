#pragma once
// The question before a stored machine is sold, shared by the warehouse's cells: its price and currency in
// "LBLY0589", Yes sells it from its cell, and `sold` then redraws what showed it.
#include <functional>
#include <memory>
#include <string_view>

class MachineStoreCellState;

namespace MachineStoreSale {

inline constexpr std::string_view SELL_MESSAGE_LABEL = "LBLY0589";

// Nothing for an empty cell or without the dialog.
void Confirm(const std::shared_ptr<MachineStoreCellState>& cell, std::function<void()> sold);

}  // namespace MachineStoreSale
