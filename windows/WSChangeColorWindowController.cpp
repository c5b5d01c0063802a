/*
 * Lays out, builds and runs the window that repaints one workshop. Register() files the layout
 * under Name, and Build() asks for a form by that same name, attaches the controller, binds the
 * three tiles and leaves the form hidden. Show() then stores the workshop, gives each tile a
 * colour and opens the window. The stored workshop is the state the steps share: the tiles are
 * filled from it, ChangeColor() writes to it and CloseWindow() lets it go, so a colour has to be
 * set before the window closes.
 */
#include "windows/WSChangeColorWindowController.h"

#include <fmt/format.h>

#include <exception>
#include <string>
#include <utility>

#include "core/lang/LangManager.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "engine/form/FormBuilder.h"
#include "engine/form/WindowDescriptions.h"
#include "ui/UiWindows.h"

namespace {

namespace form = engine::form;

constexpr std::string_view TITLE_LABEL = "WS_CHANGE_COLOR_TITLE";
constexpr std::string_view CHOOSE_LABEL = "WS_CHANGE_COLOR_CHOOSE";
constexpr float IconSize = 150.0f;
constexpr float PriceIconSize = 32.0f;
constexpr float TileWidth = 220.0f;

// The number becomes the suffix of the element ids: tile 2 gets "icon2", "price2" and "choose2".
// BindTile() puts the same names together to find them, so a changed id has to be changed in both
// places.
form::Part ColorTile(const engine::Theme& theme, int number) {
    const std::string n = std::to_string(number);
    const float gap = theme.SpacingOf("gap");
    // Picture and price start empty; BindTile() hands them to the tile's component.
    return form::Column({form::Picture({}, 1.0f).Id("icon" + n).Size(IconSize, IconSize),
                         UiWindows::CentredRow({form::Icon(engine::IconKind::Gold).Size(PriceIconSize, PriceIconSize),
                                                form::Label("").Id("price" + n).Text({"body", "text", true})},
                                               gap),
                         form::Button(LangManager::Translate(CHOOSE_LABEL), "buttonGreen")
                             .Id("choose" + n)
                             .Size(TileWidth, theme.SpacingOf("buttonHeight"))})
        .Gap(gap)
        .Align(engine::TextAnchor::UpperCenter)
        .Width(TileWidth);
}

form::WindowDescription Describe(const engine::Theme& theme) {
    const float gap = theme.SpacingOf("gap");
    form::WindowDescription window;
    window.category = std::string(WindowController::WINDOW_VIEW_CATEGORY_NAME);
    window.modal = true;
    // The tiles set no "title" or "close" id, yet Build() looks both up, so the title row cannot
    // simply be dropped.
    window.root = form::Panel({UiWindows::TitleRow(theme),
                               UiWindows::CentredRow({ColorTile(theme, 1), ColorTile(theme, 2), ColorTile(theme, 3)},
                                                     gap * 3.0f)})
                      .Pad(theme.SpacingOf("padding"))
                      .Gap(gap * 2.0f);
    return window;
}

// Joins one laid-out tile to its behaviour. The component sits on the object of the choose button
// and gets the icon and price that carry the same number.
engine::Handle<WindowTileIniterWSChangeColor> BindTile(form::Form& form, int number) {
    const std::string n = std::to_string(number);
    auto& tile = form.GetObject("choose" + n).AddComponent<WindowTileIniterWSChangeColor>();
    tile.wsIconImage = form.Get<engine::UiImage>("icon" + n);
    tile.priceText = form.Get<engine::Text>("price" + n);
    // The listener holds a handle instead of a raw pointer, so a click that comes after the
    // component is gone does nothing.
    form.Get<engine::UIButton>("choose" + n).OnClick().AddListener([handle = engine::Handle(&tile)] {
        if (WindowTileIniterWSChangeColor* live = handle.Get()) live->ChangeColorOnClick();
    });
    return engine::Handle(&tile);
}

}  // namespace

WSChangeColorWindowController* WSChangeColorWindowController::Instance() {
    return SceneService<WSChangeColorWindowController>::Find();
}

void WSChangeColorWindowController::Register(const engine::Theme& /*theme*/) {
    // Describe is passed as a function and not called here, which is why the theme parameter goes
    // unused.
    form::WindowDescriptions::Register(std::string(Name), &Describe);
}

WSChangeColorWindowController* WSChangeColorWindowController::Build(const engine::Theme& theme,
                                                                    engine::GameObject& canvas) {
    form::Form* form = form::FormBuilder(theme).Build(Name, canvas);
    // The caller gets null when no form could be built, and no controller is attached.
    if (!form) return nullptr;
    auto& window = form->GetGameObject().AddComponent<WSChangeColorWindowController>();
    form->Get<engine::Text>("title").SetText(LangManager::Translate(TITLE_LABEL));
    window.colorTile1 = BindTile(*form, 1);
    window.colorTile2 = BindTile(*form, 2);
    window.colorTile3 = BindTile(*form, 3);
    // Captures the controller by reference, which relies on it living as long as the button; both
    // belong to the same form.
    form->Get<engine::UIButton>("close").OnClick().AddListener([&window] { window.CloseWindow(); });
    // Comes after the binding, so the window waits hidden but complete until Show() opens it.
    form->Hide(true);
    return &window;
}

// Walks the declared colours and takes the first three that differ from current. With A, B, C, D
// declared and B current, the result is A, C, D. A current colour that is not declared removes
// nothing, so the first three are offered.
std::array<WSColor, 3> WSChangeColorWindowController::OfferedColors(WSColor current) {
    // The braces give each slot a defined value, which a slot keeps if fewer than three colours
    // are left to offer.
    std::array<WSColor, 3> offered{};
    std::size_t next = 0;
    for (const auto& entry : WSColorEntries)
        if (entry.value != current && next < offered.size()) offered[next++] = entry.value;
    return offered;
}

void WSChangeColorWindowController::Show(std::shared_ptr<WorkshopState> workshop) {
    try {
        // A null workshop changes nothing: the window is not opened and a workshop held from
        // before stays.
        if (!workshop) return;
        // Has to come before InitColorTiles(), which reads the colour through this pointer without
        // checking it.
        workshopState = std::move(workshop);
        InitColorTiles();
        ShowWindow(0);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WSChangeColorWindowController.Show() | {0}", error.what()));
    }
}

void WSChangeColorWindowController::InitColorTiles() {
    const std::array<WSColor, 3> offered = OfferedColors(workshopState->Color());
    const std::array tiles{colorTile1.Get(), colorTile2.Get(), colorTile3.Get()};
    // Tile and colour are paired by position. A missing tile is skipped and its colour is not
    // moved to another one.
    for (std::size_t i = 0; i < tiles.size(); ++i)
        if (tiles[i]) tiles[i]->Init(offered[i]);
}

void WSChangeColorWindowController::ChangeColor(WSColor color) {
    if (workshopState) workshopState->SetColor(color);
}

void WSChangeColorWindowController::CloseWindow() {
    // The base class closes first, while the workshop is still held. After the reset ChangeColor()
    // does nothing until the next Show().
    WindowController::CloseWindow();
    workshopState.reset();
}
