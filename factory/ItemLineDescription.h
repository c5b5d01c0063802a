#pragma once
// One row of a grid list window: a fixed number of slots filled from the front. Rows are made afresh whenever the
// window fills and are never saved, so they stay out of the all-items catalogue, and a row is nothing to buy.
#include <fmt/format.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "factory/ItemDescription.h"

template <typename Slot, std::int32_t Slots>
class ItemLineDescription : public ItemDescription {
public:
    std::int32_t LineNum() const { return lineNum; }

    // In slot order.
    std::string ResourcesPath() const override { return {}; }
    bool BuyMethod(Currency) override { return true; }
    void AddShopTileButtonListeners(engine::UIButton&, WindowTileIniter*, Currency) override {}
    void Add2AllItemRepository() override {}

    std::int32_t lineNum = 0;

protected:
    // Row `num`, counted from 1, with every slot empty; its item id is the prefix and the number.
    ItemLineDescription(std::string_view prefix, std::int32_t num)
        : ItemDescription(fmt::format("{0}{1}", prefix, num)), lineNum(num) {}

    static bool InRange(std::int32_t slot) { return slot >= 0 && slot < Slots; }
    // Slots outside the row are ignored.
    void Set(std::int32_t slot, std::shared_ptr<Slot> value) {
        if (InRange(slot)) slots[static_cast<std::size_t>(slot)] = std::move(value);
    }
    // nullptr for an empty slot or one outside the row.
    std::shared_ptr<Slot> Get(std::int32_t slot) const {
        return InRange(slot) ? slots[static_cast<std::size_t>(slot)] : nullptr;
    }
    // The first empty slot, or the row's size when all are filled; slots fill from the front, so it is the count.
    std::int32_t CountFilled() const {
        for (std::int32_t slot = 0; slot < Slots; ++slot)
            if (!slots[static_cast<std::size_t>(slot)]) return slot;
        return Slots;
    }

    std::array<std::shared_ptr<Slot>, Slots> slots;
};
