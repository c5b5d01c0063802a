#pragma once
// The base of every catalogue entry: machine models, workshops, products, employees, services, list rows. It holds
// the prices in the three currencies, the experience reward, the research time, the level that opens the entry and
// its display texts and icon, and the operations that list tiles, info windows and purchases use. Entries are
// built at start and never saved; saved records name them by item id.
//
// Prices, experience and research time are kept as the plain little-endian bytes of the number and converted on
// every access. Entries are made through Create, which registers them with AllItemsRepository once they are whole.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/utils/GameEnums.h"
#include "engine/platform/Bytes.h"
#include "factory/ItemResearchState.h"
#include "ui/IUIWindowTile.h"

namespace engine {
class UIButton;
}
class OrderDescription;
class WindowTileIniter;

class ItemDescription : public IUIWindowTile, public std::enable_shared_from_this<ItemDescription> {
public:
    using ItemPrefabType = ::ItemPrefabType;
    using Action = std::function<void()>;

    static constexpr std::int32_t MAX_SPECOFFER_COUNT_DEFAULT = 2;
    // The action name and the not-enough-money message of the plain buy action.
    static constexpr std::string_view BUY_ACTION_NAME_LABEL = "LBLY0577";
    static constexpr std::string_view BUY_ERROR_LABEL = "LBLY0407";
    static constexpr std::string_view RESEARCH_NOT_ENOUGH_LABEL = "LBLW0033";
    static constexpr std::string_view RESEARCH_APPROVE_LABEL = "LBLW0034";
    static constexpr std::string_view FINISH_RESEARCH_NOT_ENOUGH_LABEL = "LBLW0035";
    static constexpr std::string_view FINISH_RESEARCH_APPROVE_LABEL = "LBLW0036";
    static constexpr std::string_view APPROVE_YES_LABEL = "LBLY0307";
    static constexpr std::string_view APPROVE_NO_LABEL = "LBLY0308";
    static constexpr std::string_view APPROVE_TITLE_LABEL = "LBLY0580";
    static constexpr std::string_view PROFIT_PER_DAY_LABEL = "LBLW0161";
    static constexpr std::string_view EXPERIENCE_LABEL = "LBLW0439";

    // A new entry of class T, registered with AllItemsRepository unless T's Add2AllItemRepository says otherwise.
    template <class T, class... Args>
    static std::shared_ptr<T> Create(Args&&... args) {
        static_assert(std::is_base_of_v<ItemDescription, T>, "entries derive from ItemDescription");
        auto entry = std::make_shared<T>(std::forward<Args>(args)...);
        entry->Add2AllItemRepository();
        return entry;
    }

    explicit ItemDescription(std::string id);
    ItemDescription(const ItemDescription&) = delete;
    ItemDescription& operator=(const ItemDescription&) = delete;

    // The list entry.
    std::shared_ptr<ItemDescription> GetItemDescription() override { return weak_from_this().lock(); }
    std::shared_ptr<SceneObjectState> GetSceneObjectState() override { return nullptr; }

    // In slot order.
    virtual std::string ResourcesPath() const = 0;
    // Carries out the purchase; true when it went ahead.
    virtual bool BuyMethod(Currency currency) = 0;
    // Wires the buy button of a shop tile.
    virtual void AddShopTileButtonListeners(engine::UIButton& button, WindowTileIniter* shopTileIniter,
                                            Currency currency) = 0;
    virtual void Add2AllItemRepository();
    virtual std::string FullIconFileName() const { return ResourcesPath() + itemId; }
    // Gold is ten times the stored gold base; a value outside the three currencies is logged and gives 0.
    double PriceValue(Currency currency) const;
    // The price of finishing a running research early (FinishResearchPrice); the plain price otherwise.
    double PriceValueByResearchStatus(Currency currency, const ItemResearchState* itemResearchState) const;
    // The main UI's tile templates: the new-level tile, else the buy-item tile.
    engine::GameObject* GetTilePrefab(ItemPrefabType prefabType) override;
    bool Visible() override { return true; }
    // The player's level reaches playerLvl.
    virtual bool IsAvailable() const;
    virtual void ShowInfo() {}
    // Subclasses open their panel of the entity info window.
    virtual void ShowMainEngineerMessage(bool visibleBuyButtons, bool allowBigScreen);
    virtual void ShowMainEngineerMessageFromOrderInfo(const OrderDescription* order, bool visibleBuyButtons);
    std::string ExtendedDescription() const { return description; }
    virtual bool ScaleIcon() const { return scaleIcon; }
    virtual bool NeedLoadResource() const { return true; }
    float ProfitGoldPerDay() const { return profitGoldPerDay; }
    float ProfitRubPerDay() const { return profitRubPerDay; }
    float ProfitXpPerDay() const { return profitXpPerDay; }
    // How many of this entry the player owns.
    virtual std::int32_t CountItemAivailable() const { return 0; }
    virtual bool ShowInLvlInfoWindow() const { return true; }
    virtual std::int32_t SortNum() const { return 0; }
    std::int32_t PriceGold() const;
    virtual std::string Name() const { return tileTxt; }
    // The common purchase: the balance check (the add-money prompt with errorMessage, nothing spent), then a
    // confirmation unless the device setting switches it off or the tutorial runs, then `action`, which commits
    // the entry's own transaction. The tile is carried for the callers and not used.
    void BuyAction(Action action, Currency currency, WindowTileIniter* shopTileIniter, const std::string& errorMessage,
                   const std::string& actionNameStr);
    void BuyAction(Action action, Currency currency, WindowTileIniter* shopTileIniter,
                   const std::string& errorMessage);
    void BuyAction(Action action, Currency currency, WindowTileIniter* shopTileIniter);
    void BuyAction(Action action, Currency currency);
    virtual bool UseResearch() const { return false; }
    virtual std::shared_ptr<ItemResearchState> GetItemResearchState() { return nullptr; }
    virtual ItemResearchState::Status GetItemResearchStatus() const { return ItemResearchState::Status::None; }
    // PriceValue times the remote itemResearchPriceFactor, truncated.
    std::int32_t ItemResearchPrice(Currency currency) const;
    // Opens the entry's research window for the tile; nothing for an entry without one.
    virtual void ShowResearchInfoWindow(WindowTileIniter* windowTileIniter) { (void)windowTileIniter; }
    // Wires the button to buy the rest of the entry's running research; nothing for an entry without research.
    virtual void AddShopTileButtonListenersFinishResearch(engine::UIButton& button, WindowTileIniter* shopTileIniter,
                                                          Currency currency) {
        (void)button;
        (void)shopTileIniter;
        (void)currency;
    }
    virtual void UITileViewUpdate() {}
    void Translate();
    void TranslateTileTxt();
    virtual void TranslateDescription();
    virtual std::int32_t QualityLevel() const { return 0; }
    virtual std::int32_t QualityLevelLeft() const { return 0; }
    virtual bool IsMaxQualityLvl() const { return false; }

    // Half the research price, less the share already researched (truncated), and never below 1.
    static std::int32_t FinishResearchPrice(std::int32_t researchPrice, double processedTime, double totalTime);

    // The byte forms; an array never written reads as 0.
    float priceRUB() const;
    void SetPriceRUB(float value);
    float priceGoldOrig() const;
    void SetPriceGoldOrig(float value);
    float priceGold() const;
    float priceRb() const;
    void SetPriceRb(float value);
    std::int32_t expUp() const;
    void SetExpUp(std::int32_t value);
    std::int32_t researchTime() const;
    void SetResearchTime(std::int32_t value);
    // researchTime as the head of laboratory speeds it up.
    std::int32_t ResearchTime() const;
    const std::string& IconSprite() const { return iconSprite; }
    void SetIconSprite(std::string sprite) { iconSprite = std::move(sprite); }
    const std::string& ItemId() const { return itemId; }

    const std::string& TileTxt() const { return tileTxt; }
    bool IsOpened() const { return GetItemResearchStatus() == ItemResearchState::Status::Finished; }
    // The experience granted: expUp as the manager head employee raises it.
    std::int32_t ExpValue() const;
    std::string ExpUpStr() const;
    // Level 0 shows as 1.
    std::string PlayerLvlStrNotZero() const;
    std::string PriceRubStr() const;
    std::string PriceGoldStr() const;
    std::string PriceRblStr() const;
    std::string ProfitRubdStr() const;
    std::string ProfitGoldStr() const;
    std::string ProfitXpStr() const;
    std::string OfferWindowName() const;

    // The balance covers `price`; otherwise the add-money prompt with `message`, and false. Nothing is spent.
    static bool ValidateBuy(double price, Currency currency, const std::string& message);
    bool ValidateBuyResearch(Currency currency, const std::string& message) const;
    bool ValidateBuyResearch(Currency currency) const;
    bool ValidateBuyFinishResearch(Currency currency, const ItemResearchState* itemResearchState) const;
    // Confirmations of a research purchase and of finishing one early; the left button runs `action`.
    void BuyResearchApproveDialog(Currency currency, Action action) const;
    void BuyFinishResearchApproveDialog(Currency currency, const ItemResearchState* itemResearchState,
                                        Action action) const;

    engine::Bytes pAgB;
    engine::Bytes pAuB;
    engine::Bytes pRbB;
    engine::Bytes eB;
    engine::Bytes rtB;
    std::string tileTxt;
    std::string tileTxtLbl;
    std::string itemId;
    std::int32_t playerLvl = 0;
    std::string iconFileName;
    std::string description;
    std::string descriptionLbl;
    float totalTime = 0.0f;
    bool isSpecOffer = false;
    std::int32_t specOfferMaxCount = MAX_SPECOFFER_COUNT_DEFAULT;
    float profitGoldPerDay = 0.0f;
    float profitRubPerDay = 0.0f;
    float profitXpPerDay = 0.0f;
    std::string offerWindowTypeName;
    std::int32_t listSortNum = 0;
    std::int32_t num = 0;
    std::string iconSprite;
    // Drawn over the icon in message panels.
    std::string SubIcon1;
    bool scaleIcon = true;

    // The purchase and research confirmations: `message`, a blue button running `action`, a red one that only
    // closes, under the confirmation title.
    static void ShowApproveDialog(std::string message, Action action);
};
