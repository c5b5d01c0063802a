#pragma once
// One need of a product in the orders info window: a machine model or an employee kind, with how many the product
// needs and how many are at hand. An empty slot shows only its lock.
#include <cstdint>
#include <string_view>

#include "engine/object/Handle.h"
#include "engine/text/Text.h"
#include "engine/view/UIButton.h"
#include "engine/widgets/UiImage.h"
#include "ui/WindowTileIniter.h"

class OrderDescription;

class WindowTileIniterOrderInfoItem final : public WindowTileIniter {
public:
    static constexpr std::string_view TEXT_INVALID_COLOR = "FF0000FF";
    static constexpr std::string_view TEXT_VALID_COLOR = "619A35FF";

    struct QtyStruct {
        std::int32_t neededQty = 0;
        std::int32_t availableQty = 0;
        std::int32_t neededQtyEngineerByMachineService = 0;
        std::int32_t availableQtyEngineerByMachineService = 0;

        friend bool operator==(const QtyStruct&, const QtyStruct&) = default;
    };

    engine::Handle<engine::UiImage> productIcon;
    engine::Handle<engine::UIButton> productButton;
    engine::Handle<engine::Text> itemCountText;
    engine::Handle<engine::GameObject> lockIcon;
    engine::Handle<engine::UiImage> researchIcon;
    std::string researchIconRed;
    std::string researchIconBlue;
    std::string searchIcon;
    // Set by the owner before Init.
    const OrderDescription* orderDescription = nullptr;

    // Engineers are counted twice: by service slots (one per machine) and by heads (one per three machines).
    static QtyStruct CalcQty(const ItemDescription* item, const OrderDescription* product);
    static bool ItemDescriptionIsEngineer(const ItemDescription* item);
    // The count caption: "{0}/{1}"; for engineers the heads, less one for every three slots missing.
    static std::string CountText(const QtyStruct& qty, bool isEngineer);

    // Empty slots are expected: nothing is reported.
    void CheckItemDescription() override {}
    void Init() override;
    void Update() override;
    void ShowMainEngineerMessage(bool visibleBuyButtons) override;

private:
    void UpdateResearchIcon();
    void ShowResearchIcon(const std::string* sprite);
};
