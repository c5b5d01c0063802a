/*
 * Lays out the special-offer window, fills it from the offer it is given and passes the purchase
 * on. Register stores the layout under the window's name, Build turns it into a hidden form and
 * binds the text and image handles, and Show fills them before opening. Register has to come
 * before Build, which asks for the layout by name alone. The offer state kept by Show serves the
 * first fill, the countdown refreshed in Update and the buy button, so these speak of the same
 * offer.
 */
#include "windows/store/SpecOfferWindowController.h"

#include <fmt/format.h>

#include <exception>
#include <string>

#include "core/GameManager.h"
#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "core/utils/TextFormat.h"
#include "economy/offers/SpecOfferManager.h"
#include "engine/form/FormBuilder.h"
#include "engine/form/WindowDescriptions.h"
#include "factory/ItemDescription.h"
#include "ui/UiWindows.h"
#include "windows/tiles/TileViews.h"
#include "windows/UIManager.h"

namespace {

namespace form = engine::form;

constexpr float WindowWidth = 720.0f;
constexpr float IconSize = 160.0f;
constexpr float SmallIcon = 36.0f;
constexpr float ButtonWidth = 320.0f;

std::string Translated(std::string_view label) { return LangManager::Translate(label); }

// The id goes on the label, not on the row or the icon, so Build can fetch the text by it. The
// label starts empty and takes the width left beside the 36 by 36 icon.
form::Part ValueLine(engine::IconKind icon, std::string_view id, float gap) {
    return form::Row({form::Icon(icon).Size(SmallIcon, SmallIcon), form::Label("").Id(std::string(id)).FillWidth()})
        .Gap(gap)
        .FillWidth();
}

}  // namespace

SpecOfferWindowController* SpecOfferWindowController::Instance() {
    return SceneService<SpecOfferWindowController>::Find();
}

// The ids given here are a contract with Build, which looks the parts up by the same strings; an
// id renamed in one place must be renamed in the other. The picture and value labels start empty
// because the layout is made before an offer is known.
form::WindowDescription SpecOfferWindowController::Describe(const engine::Theme& theme) {
    const float gap = theme.SpacingOf("gap");
    form::WindowDescription window;
    window.category = std::string(WindowController::WINDOW_VIEW_CATEGORY_NAME);
    window.root = UiWindows::DialogPanel(
        theme,
        {UiWindows::TitleRow(theme),
         form::Label("").Id("offerName").Text({"body", "text", true}).FillWidth(),
         form::Row({form::Picture({}, 1.0f).Id("offerIcon").Size(IconSize, IconSize),
                    form::Column({ValueLine(engine::IconKind::Rb, "price", gap),
                                  ValueLine(engine::IconKind::Gold, "profitAu", gap),
                                  ValueLine(engine::IconKind::RUB, "profitAg", gap),
                                  ValueLine(engine::IconKind::Xp, "profitXp", gap)})
                        .Gap(gap)
                        .FillWidth()})
             .Gap(gap)
             .FillWidth(),
         form::Row({form::Label("").Id("timeState").FillWidth(), form::Label("").Id("countPurchases").FillWidth()})
             .Gap(gap)
             .FillWidth(),
         UiWindows::CentredRow(
             {UiWindows::ActionButton(theme, Translated(BUY_LABEL), "buttonGreen", "buy", ButtonWidth)},
             gap)},
        WindowWidth);
    return window;
}

void SpecOfferWindowController::Register() { form::WindowDescriptions::Register(std::string(Name), &Describe); }

// Returns null when the form cannot be built. Otherwise the component sits on the form's own
// object, and the returned pointer does not pass ownership to the caller.
SpecOfferWindowController* SpecOfferWindowController::Build(const engine::Theme& theme, engine::GameObject& canvas) {
    form::Form* built = form::FormBuilder(theme).Build(Name, canvas);
    if (!built) return nullptr;
    auto& window = built->GetGameObject().AddComponent<SpecOfferWindowController>();
    built->Get<engine::Text>("title").SetText(Translated(TITLE_LABEL));
    window.offerItemNameText = built->Get<engine::Text>("offerName");
    window.priceText = built->Get<engine::Text>("price");
    window.profitTextAu = built->Get<engine::Text>("profitAu");
    window.profitTextAg = built->Get<engine::Text>("profitAg");
    window.profitTextXp = built->Get<engine::Text>("profitXp");
    window.timeStateText = built->Get<engine::Text>("timeState");
    window.countPurchases = built->Get<engine::Text>("countPurchases");
    window.offerItemIconImage = built->Get<engine::UiImage>("offerIcon");
    // The listeners hold a reference to the component, so they rely on it living as long as the
    // buttons do.
    built->Get<engine::UIButton>("buy").OnClick().AddListener([&window] { window.BuyOfferItem(); });
    built->Get<engine::UIButton>("close").OnClick().AddListener([&window] { window.CloseWindow(); });
    built->Hide(true);
    return &window;
}

// The state is stored before the null test, so a null offer clears the previous one and opens
// nothing. It does not close a window that is already open; the countdown merely stops changing.
// Exceptions end here in the log, and one thrown while filling leaves ShowWindow uncalled.
void SpecOfferWindowController::Show(const std::shared_ptr<SpecOfferState>& state) {
    try {
        specOfferState = state;
        if (!state) return;
        InitView();
        ShowWindow(0);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("SpecOfferWindowController.Show() | {0}", error.what()));
    }
}

// Dereferences the state without a test, so it may run only after Show has checked it. Without a
// description it returns early and leaves the earlier texts in place.
void SpecOfferWindowController::InitView() {
    const auto entry = specOfferState->OfferItemDescription();
    if (!entry) return;
    TileViews::SetText(offerItemNameText, entry->OfferWindowName());
    TileViews::SetText(priceText, Singleton::Float2StrInt(entry->priceRb(), true));
    TileViews::SetText(profitTextAu, entry->ProfitGoldStr());
    TileViews::SetText(profitTextAg, entry->ProfitRubdStr());
    TileViews::SetText(profitTextXp, entry->ProfitXpStr());
    // The handle is resolved just before use, and the icon is skipped if its image no longer
    // resolves.
    if (engine::UiImage* icon = offerItemIconImage.Get()) icon->SetSprite(entry->IconSprite());
    const SpecOfferManager* manager = SpecOfferManager::Instance();
    // One purchase with a limit of three gives "1/3", which is then placed into the translated
    // count text. Without a manager the first number is 0.
    const std::string count =
        fmt::format("{0}/{1}", manager ? manager->CountPurchases() : 0, entry->specOfferMaxCount);
    TileViews::SetText(countPurchases, TextFormat::Format(Translated(COUNT_LABEL), count));
    UpdateTimeText();
}

// Tests the state itself because Update can reach it before an offer has been set or after Show
// was given null.
void SpecOfferWindowController::UpdateTimeText() {
    if (!specOfferState) return;
    TileViews::SetText(timeStateText,
            TextFormat::Format(Translated(TIME_LABEL),
                               UIManager::Int2TimeStrWithNoDays(specOfferState->TimeLeftInt(false), true)));
}

// Only the countdown is refreshed while the window is active; the price, profits and purchase
// count stay as they were when it was shown.
void SpecOfferWindowController::Update() {
    try {
        if (IsActive()) UpdateTimeText();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("SpecOfferWindowController.Update() | {0}", error.what()));
    }
}

// A missing state or description ends the purchase before ValidateBuy runs, since that call needs
// a real entry. A refusal from ValidateBuy leaves the window open.
void SpecOfferWindowController::BuyOfferItem() {
    try {
        const auto entry = specOfferState ? specOfferState->OfferItemDescription() : nullptr;
        if (!entry || !GameManager::ValidateBuy(*entry, Currency::Rb, Translated(NOT_ENOUGH_RB_LABEL))) return;
        // The window closes before the purchase starts, so it stays closed even if BuyMethod
        // throws and the error is logged.
        CloseWindow();
        entry->BuyMethod(Currency::Rb);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("SpecOfferWindowController.BuyOfferItem() | {0}", error.what()));
    }
}
