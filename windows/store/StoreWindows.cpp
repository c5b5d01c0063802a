/*
 * Describes and assembles the store's windows: the pack store, the payment help and the waiting
 * indicator, and passes the offer and promotion windows on to their own classes. Layout and
 * assembly are separate steps joined by string ids: the describing functions name the parts, and
 * the building functions find them by those names and attach controllers and listeners. PackRows
 * feeds both steps for the store window, so its order fixes which product each numbered button
 * sells. Register must run before Build, because forms are built from their registered names.
 */
#include "windows/store/StoreWindows.h"

#include <fmt/format.h>

#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "core/lang/LangManager.h"
#include "core/preload/PreloaderOverlays.h"
#include "economy/store/DonateManager.h"
#include "economy/store/PurchaseCatalog.h"
#include "engine/form/FormBuilder.h"
#include "engine/form/PictureFit.h"
#include "engine/form/WindowDescriptions.h"
#include "engine/look/FigureArt.h"
#include "engine/look/SpriteName.h"
#include "engine/ui/Canvas.h"
#include "ui/UiWindows.h"
#include "windows/store/DonateHelpWindowController.h"
#include "windows/store/DonateStoreResponsePreloader.h"
#include "windows/store/DonateWindowController.h"
#include "windows/store/SpecOfferWindowController.h"
#include "windows/store/StockWindowController.h"

namespace StoreWindows {
namespace {

namespace form = engine::form;

constexpr float StoreWidth = 940.0f;
constexpr float PackWidth = 260.0f;
constexpr float ValueHeight = 48.0f;
constexpr float HelpWidth = 900.0f;
constexpr float HelpTextHeight = 200.0f;
constexpr float ButtonWidth = 320.0f;
// Applied to both width and height of the figure art, so the portrait doubles in size and keeps
// its proportions.
constexpr float PortraitScale = 2.0f;
// The order here is the order of the rows on screen. A product whose first payout has another
// subtype gets no button.
constexpr std::string_view PackSubtypes[] = {"Ag", "Au", "Rb"};
// The free-currency buttons, in the order of the controller's advertButtons.
constexpr std::string_view AdvertIds[] = {"advertRub", "advertGold", "advertRb"};
constexpr float CounterWidth = 60.0f;

std::string Translated(std::string_view label) { return LangManager::Translate(label); }
// Number n ties a pack's button to its value text: pack 2 is "pack2" with "value2". DescribeStore
// and BuildStore both make their ids through these two helpers.
std::string PackId(std::size_t n) { return fmt::format("pack{0}", n); }
std::string ValueId(std::size_t n) { return fmt::format("value{0}", n); }

// The value label and the button caption start empty, since the layout knows only the pack's
// number; BuildStore attaches the product.
form::Part Pack(std::size_t n, const engine::Theme& theme) {
    return form::Column({form::Label("").Id(ValueId(n)).Align(engine::TextAnchor::MiddleCenter).Size(PackWidth,
                                                                                                      ValueHeight),
                         form::Button("", "buttonGreen").Id(PackId(n)).Size(PackWidth, theme.SpacingOf("buttonHeight"))})
        .Gap(theme.SpacingOf("gap"));
}

// A button paying its reward for an advert, the adverts left today, and the marker while none is ready.
form::Part Advert(const std::string& id, const engine::Theme& theme) {
    // Three quarters of the value height, 48 * 0.75 = 36, for both the counter row and the loader
    // line. The parts take the ids id, id + "Left" and id + "Loader", which BuildStore puts
    // together in the same way.
    const float line = ValueHeight * 0.75f;
    return form::Column(
               {form::Button("", "buttonBlue").Id(id).Size(PackWidth, theme.SpacingOf("buttonHeight")),
                form::Row({form::Label(Translated(DonateWindowController::ADVERT_LEFT_LABEL))
                               .Text({"small", "textMuted", false, 12})
                               .Align(engine::TextAnchor::MiddleRight)
                               .FillWidth()
                               .Height(line),
                           form::Label("").Id(id + "Left").Text({"small", "text", true}).Size(CounterWidth, line)})
                    .Gap(theme.SpacingOf("gap") * 0.5f)
                    .Width(PackWidth),
                form::Label("")
                    .Id(id + "Loader")
                    .Text({"small", "textMuted", false, 12})
                    .Align(engine::TextAnchor::MiddleCenter)
                    .Size(PackWidth, line)})
        .Gap(4.0f);
}

// Creates one numbered place for each product in PackRows, then the advert row and the help
// button. Each currency gets a row of its own, and the number of rows follows the catalogue.
form::WindowDescription DescribeStore(const engine::Theme& theme) {
    const float gap = theme.SpacingOf("gap");
    std::vector<form::Part> parts{UiWindows::TitleRow(theme)};
    std::size_t n = 0;
    for (const std::vector<std::string>& row : PackRows()) {
        std::vector<form::Part> packs;
        // The counter runs on across rows instead of restarting, which keeps the ids unique: rows
        // of two and three packs give pack0 and pack1, then pack2 to pack4.
        for (std::size_t i = 0; i < row.size(); ++i) packs.push_back(Pack(n++, theme));
        parts.push_back(form::Row(std::move(packs)).Gap(gap).Align(engine::TextAnchor::MiddleCenter).FillWidth());
    }
    std::vector<form::Part> adverts;
    for (std::string_view id : AdvertIds) adverts.push_back(Advert(std::string(id), theme));
    parts.push_back(form::Row(std::move(adverts)).Gap(gap).Align(engine::TextAnchor::MiddleCenter).FillWidth());
    parts.push_back(form::Row({form::Button(Translated(DonateWindowController::HELP_BUTTON_LABEL), "buttonBlue")
                                   .Id("help")
                                   .Size(ButtonWidth, theme.SpacingOf("buttonHeight"))})
                        .Align(engine::TextAnchor::MiddleCenter)
                        .FillWidth());
    form::WindowDescription window;
    window.category = std::string(WindowController::WINDOW_VIEW_CATEGORY_NAME);
    window.root = form::Panel(std::move(parts)).Width(StoreWidth).Pad(theme.SpacingOf("padding")).Gap(gap);
    return window;
}

// The portrait stands beside a column with the help text and the email button. The picture and the
// text are placeholders with ids; BuildHelp supplies the image and hands the text to the
// controller.
form::WindowDescription DescribeHelp(const engine::Theme& theme) {
    const float gap = theme.SpacingOf("gap");
    const float pad = theme.SpacingOf("padding");
    form::WindowDescription window;
    window.category = std::string(WindowController::WINDOW_VIEW_CATEGORY_NAME);
    window.root =
        form::Panel({UiWindows::TitleRow(theme),
                     form::Row({form::Picture(form::Backdrop{}, 1.0f)
                                    .Id("engineer")
                                    .Size(static_cast<float>(engine::FigureArt::Size.width) * PortraitScale,
                                          static_cast<float>(engine::FigureArt::Size.height) * PortraitScale),
                                form::Column({form::Label("")
                                                  .Id("info")
                                                  .Text({"body", "text", false, 0, 1.15f})
                                                  .Height(HelpTextHeight)
                                                  .FillWidth(),
                                              form::Button(Translated(DonateHelpWindowController::EMAIL_BUTTON_LABEL),
                                                           "buttonGreen")
                                                  .Id("email")
                                                  .Size(ButtonWidth, theme.SpacingOf("buttonHeight"))})
                                    .Gap(gap)
                                    .FillWidth()})
                         .Gap(pad)
                         .FillWidth()})
            .Width(HelpWidth)
            .Pad(pad)
            .Gap(gap);
    return window;
}

// Walks PackRows in the same order as DescribeStore. The catalogue must give the same rows in both
// calls, or a button would be paired with another product or an id would not match.
void BuildStore(const engine::Theme& theme, engine::GameObject& canvas) {
    form::Form* built = form::FormBuilder(theme).Build(DonateWindowController::Name, canvas);
    if (!built) return;
    auto& window = built->GetGameObject().AddComponent<DonateWindowController>();
    built->Get<engine::Text>("title").SetText(Translated(DonateWindowController::TITLE_LABEL));
    std::size_t n = 0;
    for (const std::vector<std::string>& row : PackRows()) {
        for (const std::string& productId : row) {
            auto& face = built->Get<engine::UIButton>(PackId(n));
            // Each pack button carries its own component, which keeps the product id beside the
            // two texts that belong to it.
            auto& pack = face.GetGameObject().AddComponent<DonateButton>();
            pack.button = &face;
            pack.textValue = built->Get<engine::Text>(ValueId(n));
            // The price is written on the button's own caption, which has no id and is therefore
            // found among its children; the value above it is a separate label.
            pack.textPrice = face.GetGameObject().GetComponentInChildren<engine::Text>(true);
            pack.productId = productId;
            // Packs start disabled, so none can be pressed merely because the window has been
            // built.
            face.SetInteractable(false);
            // Added in numbering order, so the list follows the packs as they appear on screen.
            window.donateButtons.emplace_back(&pack);
            ++n;
        }
    }
    using Press = void (DonateWindowController::*)();
    // Must stay in the order of AdvertIds, because the loop pairs them by index: index 1 joins
    // "advertGold" with ShowGoldRewardedAdvert. Reordering one list alone would make a button
    // start another currency's advert.
    constexpr Press Presses[] = {&DonateWindowController::ShowRubRewardedAdvert,
                                 &DonateWindowController::ShowGoldRewardedAdvert,
                                 &DonateWindowController::ShowRbRewardedAdvert};
    for (std::size_t i = 0; i < std::size(AdvertIds); ++i) {
        const std::string id(AdvertIds[i]);
        DonateWindowController::AdvertButton& advert = window.advertButtons[i];
        auto& face = built->Get<engine::UIButton>(id);
        advert.button = &face;
        advert.rewardValue = face.GetGameObject().GetComponentInChildren<engine::Text>(true);
        advert.dayCounter = built->Get<engine::Text>(id + "Left");
        advert.loader = built->Get<engine::Text>(id + "Loader");
        // The member pointer is copied into the listener because the array and the loop index are
        // gone by the time of a click; the window is held by reference and has to outlive the
        // button.
        face.OnClick().AddListener([&window, press = Presses[i]] { (window.*press)(); });
    }
    built->Get<engine::UIButton>("help").OnClick().AddListener([&window] { window.SupportInfoDialog(); });
    built->Get<engine::UIButton>("close").OnClick().AddListener([&window] { window.CloseWindow(); });
    built->Hide(true);
}

// Besides the window's controller, this adds a second component to the portrait, so the figure can
// be shown and hidden apart from the window.
void BuildHelp(const engine::Theme& theme, engine::GameObject& canvas) {
    form::Form* built = form::FormBuilder(theme).Build(DonateHelpWindowController::Name, canvas);
    if (!built) return;
    auto& window = built->GetGameObject().AddComponent<DonateHelpWindowController>();
    built->Get<engine::Text>("title").SetText(Translated(DonateHelpWindowController::TITLE_LABEL));
    window.androidInfoText = built->Get<engine::Text>("info");
    engine::GameObject& portrait = built->GetObject("engineer");
    // The sprite takes its colour from the theme's blue button. The art's unscaled size is passed
    // for fitting, while the part itself was laid out at twice that size.
    built->Get<form::PictureFit>("engineer").Show(engine::SpriteName::Employee(theme.ColorOf("buttonBlue")),
                                                  engine::FigureArt::Size);
    auto& engineer = portrait.AddComponent<MainEngineerDialogController>();
    // The canvas is assigned before Hide is called below, so the component already has it by then.
    engineer.canvas = &portrait.AddComponent<engine::Canvas>();
    window.engineerView = &engineer;
    engineer.Hide();
    built->Get<engine::UIButton>("email").OnClick().AddListener([&window] { window.EmailButtonOnClick(); });
    built->Get<engine::UIButton>("close").OnClick().AddListener([&window] { window.CloseWindow(); });
    built->Hide(true);
}

// The common overlay's look: the player waits for the store as for anything else.
void BuildPreloader(const engine::Theme& theme, engine::GameObject& canvas) {
    // Uses the common preloader's name and so its layout; Register in this file adds no separate
    // layout for the indicator.
    form::Form* built = form::FormBuilder(theme).Build(PreloaderOverlays::CommonPreloader, canvas);
    if (!built) return;
    // The object is renamed after building, since it would otherwise share its name with the
    // common overlay made from the same layout.
    built->GetGameObject().SetName(std::string(StoreResponsePreloader));
    built->Get<engine::Text>("message").SetText(Translated(WAITING_LABEL));
    built->GetGameObject().AddComponent<DonateStoreResponsePreloader>();
    // Hidden by deactivating the whole object, where the windows above use the form's Hide.
    built->GetGameObject().SetActive(false);
}

}  // namespace

// Loads the catalogue afresh on each call and goes through it once per currency. If the first
// payouts of three products are Rb, Ag and Ag, the result is a row with the second and third, then
// a row with the first; the store numbers them 0, 1 and 2 in that order.
std::vector<std::vector<std::string>> PackRows() {
    const PurchaseCatalog catalog = PurchaseCatalog::LoadDefault();
    std::vector<std::vector<std::string>> rows;
    for (std::string_view subtype : PackSubtypes) {
        std::vector<std::string> row;
        for (const CatalogProduct& product : catalog.Products()) {
            const std::string& id = product.definition.id;
            // The prefix is searched for anywhere in the id, not only at its start. Products
            // without payouts are dropped here too, which is what makes front() valid on the next
            // line.
            if (id.find(DonateManager::STOCK_PRODUCT_PREFIX) != std::string::npos || product.payouts.empty()) continue;
            // Only the first payout decides the row, so a product with several payouts still
            // appears at most once per catalogue entry.
            if (product.payouts.front().subtype == subtype) row.push_back(id);
        }
        // A currency without products leaves no empty row, so a row's index does not tell its
        // currency.
        if (!row.empty()) rows.push_back(std::move(row));
    }
    return rows;
}

// Passes the layout functions themselves, not finished layouts, so PackRows is first read when a
// description is requested.
void Register() {
    form::WindowDescriptions::Register(std::string(DonateWindowController::Name), &DescribeStore);
    form::WindowDescriptions::Register(std::string(DonateHelpWindowController::Name), &DescribeHelp);
    SpecOfferWindowController::Register();
    StockWindowController::Register();
}

// The parts are built independently: a form that cannot be built is skipped and the rest still
// follow. The pointers returned by the last two calls are not needed, as those windows can be
// found through their Instance functions.
void Build(const engine::Theme& theme, engine::GameObject& canvas) {
    BuildStore(theme, canvas);
    BuildHelp(theme, canvas);
    BuildPreloader(theme, canvas);
    SpecOfferWindowController::Build(theme, canvas);
    StockWindowController::Build(theme, canvas);
}

}  // namespace StoreWindows
