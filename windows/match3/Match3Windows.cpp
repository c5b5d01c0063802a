/*
 * Makes the row template of the level list and puts the list window on the canvas. LvlCell
 * describes the parts of one cell, BuildBody turns a row of such descriptions into objects, and
 * BindCell finds those objects by id and stores handles to them in the cell's tile component. The
 * ids carry the cell number and are the only link between describing and binding. Build registers
 * the template before it hands it to the hub.
 */
#include "windows/match3/Match3Windows.h"

#include <fmt/format.h>

#include <array>
#include <string>
#include <vector>

#include "engine/form/FormBuilder.h"
#include "engine/form/ThemedUi.h"
#include "engine/look/Match3Art.h"
#include "engine/look/SpriteName.h"
#include "engine/object/Prefabs.h"
#include "engine/view/UIButton.h"
#include "engine/widgets/UiImage.h"
#include "windows/UIManager.h"
#include "windows/match3/Match3LvlListWindowController.h"
#include "windows/tiles/TileViews.h"
#include "windows/tiles/WindowTileIniterMatch3LvlList.h"

namespace Match3Windows {
namespace {

namespace form = engine::form;

// A cell is 24 lower than its row: 190 - 24 = 166. Its three lines take 56 + 36 + 48 = 140, and
// two gaps of 4 make 148, which leaves 18 to spare for taller icons.
constexpr float RowHeight = 190.0f;
constexpr float CellWidth = 230.0f;
constexpr float StarSize = 36.0f;
constexpr float TargetSize = 48.0f;
constexpr float LockSize = 56.0f;
// The cells of loops 0 to 4: blue, green, amber, violet, red.
constexpr std::array<engine::Color, WindowTileIniterMatch3LvlTile::LOOP_COLORS> LoopColors{{
    {0.80f, 0.88f, 1.00f, 1.0f},
    {0.80f, 0.95f, 0.82f, 1.0f},
    {1.00f, 0.91f, 0.72f, 1.0f},
    {0.89f, 0.83f, 1.00f, 1.0f},
    {1.00f, 0.82f, 0.82f, 1.0f},
}};

// All cells of a row live in one form, so a part's name alone would not be unique. The lock of
// cell 3 becomes "lock_3", and its second star "star2_3".
std::string IdOf(std::string_view name, std::int32_t n) { return fmt::format("{0}_{1}", name, n); }

// A level: its number with the lock beside, its stars and its target.
form::Part LvlCell(std::int32_t n) {
    std::vector<form::Part> stars;
    // Stars count from 1 because BindCell asks for star1 to star3; cell 4 gets "star1_4",
    // "star2_4" and "star3_4".
    for (int star = 1; star <= 3; ++star)
        stars.push_back(form::Icon(engine::IconKind::Xp).Id(IdOf(fmt::format("star{0}", star), n)).Size(StarSize, StarSize));
    // Most icons named here are placeholders: BindCell gives the lock, score and blocks icons
    // their own sprites and empties both ingr icons. It leaves the stars' picture alone. The id on
    // the column itself is the one under which the tile component and the button are attached
    // later.
    return form::Column({form::Row({form::Label("").Id(IdOf("lvlNum", n)).Text({"body", "text", true})
                                        .Align(engine::TextAnchor::MiddleCenter)
                                        .FillWidth(),
                                    form::Icon(engine::IconKind::Close).Id(IdOf("lock", n)).Size(LockSize, LockSize)})
                             .Align(engine::TextAnchor::MiddleCenter)
                             .FillWidth()
                             .Height(LockSize),
                         form::Row(std::move(stars)).Align(engine::TextAnchor::MiddleCenter).FillWidth().Height(StarSize),
                         form::Row({form::Icon(engine::IconKind::Xp).Id(IdOf("ingr1", n)).Size(TargetSize, TargetSize),
                                    form::Icon(engine::IconKind::Xp).Id(IdOf("ingr2", n)).Size(TargetSize, TargetSize),
                                    form::Icon(engine::IconKind::Xp).Id(IdOf("score", n)).Size(TargetSize, TargetSize),
                                    form::Icon(engine::IconKind::Xp).Id(IdOf("blocks", n)).Size(TargetSize, TargetSize)})
                             .Align(engine::TextAnchor::MiddleCenter)
                             .FillWidth()
                             .Height(TargetSize)})
        .Id(IdOf("lvl", n))
        .Gap(4)
        .Align(engine::TextAnchor::MiddleCenter)
        .Size(CellWidth, RowHeight - 24.0f)
        .On({form::Backdrop::Style::Flat, "panel", "panelRadius"});
}

// Fills one tile from the parts LvlCell described for the same number n. A part renamed or removed
// there has to be changed here too, as the lookups go by string and the compiler can't catch a
// mismatch.
void BindCell(const engine::Theme& theme, const form::Form& body, std::int32_t n, WindowTileIniterMatch3LvlTile& tile) {
    // Sets the sprite and lets clicks pass through the icon, so that a press on it still reaches
    // the cell behind, which carries the button. The returned handle is kept only where the tile
    // needs the image itself.
    const auto picture = [&body, n](std::string_view name, const std::string& sprite) {
        engine::UiImage& image = body.Get<engine::UiImage>(IdOf(name, n));
        image.SetSprite(sprite);
        image.SetRaycastTarget(false);
        return engine::Handle(&image);
    };
    tile.lockIcon = engine::Handle(&body.GetObject(IdOf("lock", n)));
    picture("lock", engine::SpriteName::Emblem(engine::EmblemSymbol::Shield, theme.ColorOf("textMuted")));
    tile.star1 = engine::Handle(&body.GetObject(IdOf("star1", n)));
    tile.star2 = engine::Handle(&body.GetObject(IdOf("star2", n)));
    tile.star3 = engine::Handle(&body.GetObject(IdOf("star3", n)));
    tile.lvlNumText = body.Get<engine::Text>(IdOf("lvlNum", n));
    // The ingr icons start with an empty sprite name and are kept as images, so a picture can
    // still be put in later. The score and blocks icons get their final sprite here and are kept
    // as objects, which is enough to switch them on and off.
    tile.ingr1Image = picture("ingr1", {});
    tile.ingr2Image = picture("ingr2", {});
    picture("score", engine::SpriteName::Emblem(engine::EmblemSymbol::Star, theme.ColorOf("buttonGreen")));
    tile.scoreIconGO = engine::Handle(&body.GetObject(IdOf("score", n)));
    picture("blocks", engine::Match3Art::LayerName(engine::Match3Layer::Block));
    tile.singleTargetGO = engine::Handle(&body.GetObject(IdOf("blocks", n)));
    engine::GameObject& cell = body.GetObject(IdOf("lvl", n));
    // The cell's background is the surface that takes the clicks, the opposite of the icons above.
    // It is also kept in the tile, next to the loop colours.
    if (auto* back = cell.GetComponent<engine::UiImage>()) {
        back->SetRaycastTarget(true);
        tile.backGroundImage = engine::Handle(back);
    }
    tile.loopColors = LoopColors;
    auto& button = cell.AddComponent<engine::UIButton>();
    tile.tileButton = engine::Handle(&button);
    // The listener holds a handle and not a reference, so a click that comes after the tile is
    // gone does nothing.
    button.OnClick().AddListener([handle = engine::Handle(&tile)] {
        if (WindowTileIniterMatch3LvlTile* live = handle.Get()) live->StartLvl();
    });
}

}  // namespace

void RegisterLvlListTile(const engine::Theme& theme) {
    // The first registration stays: a second call changes nothing, even with another theme.
    if (engine::Prefabs::Contains(LvlListTile)) return;
    engine::Prefabs::Register(std::string(LvlListTile), [&theme](engine::GameObject& root) {
        constexpr std::int32_t cells = Match3LvlListItemDescription::LVLS_IN_LINE;
        TileViews::MakeRowRoot(root, RowHeight);
        std::vector<form::Part> parts;
        for (std::int32_t n = 1; n <= cells; ++n) parts.push_back(LvlCell(n));
        const form::Part body = form::Row(std::move(parts))
                                    .Gap(theme.SpacingOf("gap"))
                                    .Align(engine::TextAnchor::MiddleCenter)
                                    .Fill()
                                    .Pad(theme.SpacingOf("gap"));
        // The body has to be built before the loop below, which looks each cell up in the finished
        // form.
        form::Form& built = TileViews::BuildBody(theme, body, root);
        auto& row = root.AddComponent<WindowTileIniterMatch3LvlList>();
        for (std::int32_t n = 1; n <= cells; ++n) {
            auto& tile = built.GetObject(IdOf("lvl", n)).AddComponent<WindowTileIniterMatch3LvlTile>();
            BindCell(theme, built, n, tile);
            // Cells are numbered from 1 and the array from 0, so cell 1 goes to lvlTile[0] and the
            // last cell to lvlTile[cells - 1].
            row.lvlTile[static_cast<std::size_t>(n - 1)] = engine::Handle(&tile);
        }
    });
}

void Build(const engine::Theme& theme, engine::GameObject& canvas, UIManager& hub) {
    Match3LvlListWindowController::Register(theme);
    // Works only after the Register call above, which puts the row template into the prefab store.
    hub.prefabMatch3LvlList = engine::Prefabs::Template(LvlListTile);
    Match3LvlListWindowController::Build(theme, canvas);
}

}  // namespace Match3Windows
