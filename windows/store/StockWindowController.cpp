/*
 * Runs the promotion window, whose product comes from remote configuration and whose texts come
 * from the store. The product texts are filled once, when the store can supply both the promoted
 * and the old-price product, and storeDataInited records that this has happened. That flag decides
 * whether the buy button works and which caption it carries. The timer and purchase counter are
 * refreshed on each active update, which also retries the product texts until they are ready. As
 * with the other form windows, Register must precede Build.
 */
#include "windows/store/StockWindowController.h"

#include <fmt/format.h>

#include <exception>

#include "core/lang/LangManager.h"
#include "core/settings/RemoteConfigManager.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "economy/store/PurchaseController.h"
#include "economy/store/StockManager.h"
#include "engine/form/FormBuilder.h"
#include "engine/form/WindowDescriptions.h"
#include "ui/InfoActionDialogController.h"
#include "ui/UiWindows.h"
#include "windows/tiles/TileViews.h"

namespace {

using Zorv::Core::IAP::PurchaseController;

namespace form = engine::form;

constexpr float WindowWidth = 720.0f;
constexpr float ButtonWidth = 320.0f;

std::string Translated(std::string_view label) { return LangManager::Translate(label); }

// Makes an empty centred text that Build finds by its id; side by side in a row, such lines share
// the width.
form::Part Line(std::string_view id) {
    return form::Label("").Id(std::string(id)).Align(engine::TextAnchor::MiddleCenter).FillWidth();
}

}  // namespace

StockWindowController* StockWindowController::Instance() { return SceneService<StockWindowController>::Find(); }

// The cut keeps everything before the bracket, including a space: "Gold pack (Game)" becomes "Gold
// pack " with its trailing space. A title that begins with the bracket becomes empty.
std::string StockWindowController::CutTitle(const std::string& title) {
    const std::size_t cut = title.find(DELIMITER);
    return cut == std::string::npos ? title : title.substr(0, cut);
}

form::WindowDescription StockWindowController::Describe(const engine::Theme& theme) {
    const float gap = theme.SpacingOf("gap");
    form::WindowDescription window;
    window.category = std::string(WindowController::WINDOW_VIEW_CATEGORY_NAME);
    // The buy button is created with the loading caption because the store may not have answered
    // yet; UpdateDynamicWindowData swaps it later. The price caption is fixed text and its id is
    // not used by Build.
    window.root = UiWindows::DialogPanel(
        theme,
        {UiWindows::TitleRow(theme),
         form::Label("").Id("itemName").Text({"body", "text", true}).Align(engine::TextAnchor::MiddleCenter)
             .FillWidth(),
         form::Row({form::Label(Translated(PRICE_LABEL)).Id("priceCaption").FillWidth(), Line("price"),
                    Line("oldPrice")})
             .Gap(gap)
             .FillWidth(),
         form::Row({Line("timeState"), Line("countPurch")}).Gap(gap).FillWidth(),
         UiWindows::CentredRow(
             {UiWindows::ActionButton(theme, Translated(LOADING_LABEL), "buttonGreen", "buy", ButtonWidth)},
             gap)},
        WindowWidth);
    return window;
}

void StockWindowController::Register() { form::WindowDescriptions::Register(std::string(Name), &Describe); }

// Binds the parts by the ids set in Describe and leaves the form hidden. Null means that no form
// was built and no component was added.
StockWindowController* StockWindowController::Build(const engine::Theme& theme, engine::GameObject& canvas) {
    form::Form* built = form::FormBuilder(theme).Build(Name, canvas);
    if (!built) return nullptr;
    auto& window = built->GetGameObject().AddComponent<StockWindowController>();
    built->Get<engine::Text>("title").SetText(Translated(TITLE_LABEL));
    window.itemNameText = built->Get<engine::Text>("itemName");
    window.priceText = built->Get<engine::Text>("price");
    window.oldPriceText = built->Get<engine::Text>("oldPrice");
    window.timeStateText = built->Get<engine::Text>("timeState");
    window.countPurchText = built->Get<engine::Text>("countPurch");
    window.buyButton = built->Get<engine::UIButton>("buy");
    // The caption is a text inside the button without an id of its own, so it is reached through
    // the button's children. The button handle must therefore be bound first.
    window.buyButtonText = window.buyButton->GetGameObject().GetComponentInChildren<engine::Text>(true);
    window.buyButton->OnClick().AddListener([&window] { window.BuyButtonClick(); });
    built->Get<engine::UIButton>("close").OnClick().AddListener([&window] { window.CloseWindow(); });
    built->Hide(true);
    return &window;
}

// Until the store is initialised the player gets a message instead of the window; if there is no
// dialog either, nothing happens. The call to ShowWindow goes to the override below, which fills
// the texts first.
void StockWindowController::ShowStockWindow() {
    try {
        if (PurchaseController::Instance().IsInitialized()) {
            ShowWindow(0);
        } else if (InfoActionDialogController* dialog = InfoActionDialogController::Instance()) {
            dialog->ShowMessage(Translated(NOT_READY_LABEL));
        }
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("StockWindowController.ShowStockWindow() | {0}", error.what()));
    }
}

// Data is filled before the base class opens the window, so the first view already has the right
// texts and button state. An exception in either fill is logged and the window is not opened.
void StockWindowController::ShowWindow(int activeTabNum) {
    try {
        InitWindowData();
        UpdateDynamicWindowData();
        WindowController::ShowWindow(activeTabNum);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("StockWindowController.ShowWindow() | {0}", error.what()));
    }
}

// Safe to call repeatedly: it returns at once when the data is in or the store is not ready. Name
// and price may be written on an attempt that then finds no old-price product; the flag stays
// false and the next attempt writes them again.
void StockWindowController::InitWindowData() {
    const PurchaseController& store = PurchaseController::Instance();
    if (storeDataInited || !store.IsInitialized()) return;
    const RemoteConfigManager* config = RemoteConfigManager::Instance();
    if (!config) return;
    const StoreProduct* product = store.GetProductById(config->StockProductId());
    if (!product) return;
    TileViews::SetText(itemNameText, CutTitle(product->localizedTitle));
    TileViews::SetText(priceText, product->localizedPriceString);
    const StoreProduct* old = store.GetProductById(config->StockOldPriceProductId().value_or(""));
    if (!old) return;
    TileViews::SetText(oldPriceText, old->localizedPriceString);
    // Set last, so the buy button cannot be enabled with only part of the product data shown.
    // Nothing in this class clears it, so later openings keep these texts.
    storeDataInited = true;
}

void StockWindowController::UpdateDynamicWindowData() {
    // The state is written only when it differs from the flag, which spares the button a needless
    // change on each update.
    if (engine::UIButton* buy = buyButton.Get(); buy && buy->Interactable() != storeDataInited)
        buy->SetInteractable(storeDataInited);
    TileViews::SetText(buyButtonText, Translated(storeDataInited ? BUY_LABEL : LOADING_LABEL));
    // Without a stock manager the timer keeps its last text, while the counter comes from a static
    // call and is still written.
    if (const StockManager* stock = StockManager::Instance()) TileViews::SetText(timeStateText, stock->GetTimeStateStr());
    TileViews::SetText(countPurchText, StockManager::GetPurchCounterStr());
}

// The dynamic part runs before the retry, so when the product data arrives in this update the
// button is enabled on the next one.
void StockWindowController::Update() {
    try {
        if (!IsActive()) return;
        UpdateDynamicWindowData();
        InitWindowData();
        const RemoteConfigManager* config = RemoteConfigManager::Instance();
        // A missing configuration counts as a switched-off promotion and closes the window too.
        if (!config || !config->StockEnabled()) CloseWindow();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("StockWindowController.Update() | {0}", error.what()));
    }
}

// Checks the product id and the store again at the moment of the click, logging an error and
// stopping if either is not ready. The id is read from the configuration now, not remembered from
// when the texts were filled. The window is left open after the purchase is requested.
void StockWindowController::BuyButtonClick() {
    try {
        const RemoteConfigManager* config = RemoteConfigManager::Instance();
        const std::string productId = config ? config->StockProductId() : std::string();
        if (productId.empty()) {
            DebugQuor::LogError("StockWindowController error: productId is null or empty");
            return;
        }
        if (!PurchaseController::Instance().IsInitialized()) {
            DebugQuor::LogError("StockWindowController error: PurchaseController is not initialized");
            return;
        }
        PurchaseController::Instance().Purchase(productId);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("StockWindowController.BuyButtonClick() | {0}", error.what()));
    }
}
