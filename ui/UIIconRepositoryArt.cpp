// What each icon of the repository is a picture of.
#include <array>
#include <utility>
#include <string_view>

#include "engine/look/SpriteName.h"
#include "engine/look/Tone.h"
#include "engine/math/Color.h"
#include "factory/MachineLook.h"
#include "ui/UIIconRepository.h"

namespace {

using engine::Color;
using engine::EmblemSymbol;
using engine::GoodsShape;
using engine::SpriteName;

// Products of one shape take the next tone, so no two look alike even where the number cannot be set.
constexpr std::array<Color, 10> WoodTones{{
    {0.80f, 0.60f, 0.38f, 1}, {0.62f, 0.40f, 0.22f, 1}, {0.90f, 0.76f, 0.52f, 1}, {0.50f, 0.30f, 0.18f, 1},
    {0.72f, 0.50f, 0.30f, 1}, {0.86f, 0.68f, 0.44f, 1}, {0.56f, 0.36f, 0.26f, 1}, {0.95f, 0.84f, 0.64f, 1},
    {0.66f, 0.46f, 0.34f, 1}, {0.42f, 0.26f, 0.14f, 1},
}};

// What each product of the table is (its number is the index).
constexpr std::array<GoodsShape, UIIconRepository::PRODUCT_ICON_COUNT> ProductShapes{{
    GoodsShape::Beam,    GoodsShape::Planks,  GoodsShape::Pallet,  GoodsShape::Sticks,  GoodsShape::Sticks,
    GoodsShape::Planks,  GoodsShape::Beam,    GoodsShape::Panel,   GoodsShape::Sticks,  GoodsShape::Sticks,
    GoodsShape::Panel,   GoodsShape::Panel,   GoodsShape::Frame,   GoodsShape::Frame,   GoodsShape::Panel,
    GoodsShape::Cabinet, GoodsShape::Shelf,   GoodsShape::Crate,   GoodsShape::Boat,    GoodsShape::Bowl,
    GoodsShape::Sticks,  GoodsShape::Panel,   GoodsShape::Cabinet, GoodsShape::Parquet, GoodsShape::Parquet,
    GoodsShape::Panel,   GoodsShape::Chair,   GoodsShape::Lamp,    GoodsShape::Panel,   GoodsShape::House,
    GoodsShape::House,   GoodsShape::Table,   GoodsShape::Chair,   GoodsShape::Cabinet, GoodsShape::Door,
    GoodsShape::Bed,     GoodsShape::Cabinet, GoodsShape::Table,   GoodsShape::House,   GoodsShape::Stairs,
    GoodsShape::Parquet, GoodsShape::Panel,   GoodsShape::Chair,   GoodsShape::Frame,   GoodsShape::Bowl,
    GoodsShape::Boat,    GoodsShape::Cabinet, GoodsShape::Shelf,   GoodsShape::Frame,   GoodsShape::Chair,
    GoodsShape::Table,   GoodsShape::Bed,     GoodsShape::House,   GoodsShape::Bed,     GoodsShape::House,
    GoodsShape::Stairs,  GoodsShape::Table,   GoodsShape::Log,     GoodsShape::Panel,   GoodsShape::Door,
    GoodsShape::Sticks,
}};

// A staff kind's shirt, lighter the lower the level.
constexpr std::array<Color, 3> StaffShirts{{
    {0.20f, 0.45f, 0.85f, 1},  // workers
    {0.20f, 0.62f, 0.34f, 1},  // engineers
    {0.90f, 0.50f, 0.12f, 1},  // repairers
}};

// The head employees' suits by role.
constexpr std::array<Color, HeadEmplDescription::TYPE_COUNT> HeadSuits{{
    {0.15f, 0.18f, 0.30f, 1}, {0.10f, 0.45f, 0.40f, 1}, {0.55f, 0.20f, 0.20f, 1},
    {0.45f, 0.40f, 0.10f, 1}, {0.35f, 0.20f, 0.55f, 1}, {0.10f, 0.40f, 0.15f, 1},
    {0.70f, 0.30f, 0.50f, 1}, {0.20f, 0.35f, 0.65f, 1}, {0.50f, 0.32f, 0.18f, 1},
}};

// Accents shared by the emblems. An emblem is told apart by its symbol and colour together, so
// either may be reused within a family, but not the same pair.
constexpr Color Gold{0.95f, 0.70f, 0.15f, 1};
constexpr Color Silver{0.55f, 0.60f, 0.68f, 1};
constexpr Color Blue{0.22f, 0.50f, 0.90f, 1};
constexpr Color Green{0.25f, 0.65f, 0.30f, 1};
constexpr Color Red{0.85f, 0.25f, 0.22f, 1};
constexpr Color Orange{0.92f, 0.52f, 0.15f, 1};
constexpr Color Purple{0.50f, 0.30f, 0.75f, 1};
constexpr Color Teal{0.15f, 0.58f, 0.60f, 1};

// The hall in the colour the workshop's walls are painted.
constexpr std::array<Color, 4> WorkshopWalls{{
    {0.25f, 0.50f, 0.85f, 1}, {0.30f, 0.65f, 0.30f, 1}, {0.80f, 0.25f, 0.22f, 1}, {0.92f, 0.55f, 0.15f, 1},
}};

// The status titles' badges, from a workshop's hammer to a corporation's star, brighter as the business grows.
constexpr std::array<std::pair<EmblemSymbol, Color>, PlayerStatusManager::STATUS_COUNT> StatusBadges{{
    {EmblemSymbol::Hammer, {0.50f, 0.36f, 0.24f, 1}},
    {EmblemSymbol::Gear, Silver},
    {EmblemSymbol::Cart, Green},
    {EmblemSymbol::Arrow, Teal},
    {EmblemSymbol::Bars, Blue},
    {EmblemSymbol::Coin, Orange},
    {EmblemSymbol::Bolt, Red},
    {EmblemSymbol::Shield, Purple},
    {EmblemSymbol::Cup, Gold},
    {EmblemSymbol::Star, Gold},
}};

// Stored machines and list tiles show a model's own box in its paint with its plate letters; each model stands a
// little taller than the one before, so the pictures differ even without letters.
constexpr int MachineIconLowest = 40;
// An id of 5 gives a height of 40 + 5 * 2 = 50. A step of 0 would leave models of the same paint
// to differ by their letters alone.
constexpr int MachineIconStep = 2;

}  // namespace

// Fills the icon fields in one pass, so the lookups only read them afterwards. The fields do not
// depend on one another; the only running state is the count of products per shape, which makes
// the order of that loop matter.
UIIconRepository::UIIconRepository() {
    for (const auto& entry : TypeOfMachineEntries) {
        // None gets no entry, which is why MachineIcon finds nothing for it and returns an empty
        // name.
        if (entry.value == MachineDescription::TypeOfMachine::None) continue;
        const int id = static_cast<int>(entry.value);
        machineIcon[entry.value] = SpriteName::Machine(MachineLook::PaintOf(entry.value),
                                                       MachineLook::PlateLetters(entry.name),
                                                       {1, 1, MachineIconLowest + id * MachineIconStep});
    }
    for (std::size_t lvl = 0; lvl < EMPL_LEVELS; ++lvl) {
        // Levels 0 to 3 give about 0.45, 0.30, 0.15 and 0, so the top level wears the plain shirt
        // colour. A fifth level would make the amount negative, so raising EMPL_LEVELS needs a new
        // formula here.
        const float light = 0.45f - 0.15f * static_cast<float>(lvl);
        emplWorkerIconLvl[lvl] = SpriteName::Employee(engine::Tone::Lighter(StaffShirts[0], light));
        emplEngineerIconLvl[lvl] = SpriteName::Employee(engine::Tone::Lighter(StaffShirts[1], light));
        emplRepairerIconLvl[lvl] = SpriteName::Employee(engine::Tone::Lighter(StaffShirts[2], light));
    }
    // The walls are picked by position, so WorkshopWalls must keep the order blue, green, red,
    // orange.
    workshopIconBlue = SpriteName::Workshop(WorkshopWalls[0]);
    workshopIconGreen = SpriteName::Workshop(WorkshopWalls[1]);
    workshopIconRed = SpriteName::Workshop(WorkshopWalls[2]);
    workshopIconOrange = SpriteName::Workshop(WorkshopWalls[3]);
    // Product 17, the only crate in the table, is drawn in this same tone; the number passed for a
    // product is what sets its icon apart from this tab's.
    windowTabProductIcon = SpriteName::Goods(GoodsShape::Crate, WoodTones[0]);
    windowTabProductPremiumIcon = SpriteName::Goods(GoodsShape::Chair, Gold);
    // The tab stands for machines in general: it borrows one model's paint but passes no plate
    // letters.
    windowTabMachineIcon = SpriteName::Machine(MachineLook::PaintOf(MachineDescription::TypeOfMachine::KO2), "");
    // Counts the products met so far of each shape. The shape's value is used as an index without
    // a check, so values must stay below 32.
    std::array<std::size_t, 32> ofShape{};
    for (std::size_t id = 0; id < PRODUCT_ICON_COUNT; ++id) {
        const GoodsShape shape = ProductShapes[id];
        // The first product of a shape takes tone 0, the next tone 1 and so on: the sticks at 3,
        // 4, 8 and 9 get tones 0, 1, 2 and 3. Panel is the commonest shape with nine products, so
        // the ten tones suffice; an eleventh product of one shape would start again at tone 0.
        // Changing a shape in the middle of the table shifts the tones of later products of both
        // shapes concerned.
        const std::size_t tone = ofShape[static_cast<std::size_t>(shape)]++ % WoodTones.size();
        productIcon[id] = SpriteName::Goods(shape, WoodTones[tone], static_cast<int>(id));
    }
    improveMachinePerformance = SpriteName::Emblem(EmblemSymbol::Bolt, Orange);
    improveMachineReliability = SpriteName::Emblem(EmblemSymbol::Shield, Blue);
    improveMachineDurability = SpriteName::Emblem(EmblemSymbol::Gear, Green);
    serviceBuyAllIcon = SpriteName::Emblem(EmblemSymbol::Cart, Green);
    serviceAcceleratorWorkshopIcon = SpriteName::Emblem(EmblemSymbol::Hammer, Orange);
    servicePayAllSalaryIcon = SpriteName::Emblem(EmblemSymbol::Coin, Blue);
    // The two repair icons share red and differ by symbol, while the three overhaul icons below
    // share the shield and differ by colour.
    serviceRepairAllMachinesIcon = SpriteName::Emblem(EmblemSymbol::Gear, Red);
    serviceFastRepairMachineIcon = SpriteName::Emblem(EmblemSymbol::Bolt, Red);
    serviceOverhaulMachineIcon = SpriteName::Emblem(EmblemSymbol::Shield, Gold);
    serviceOverhaulMachineRUBIcon = SpriteName::Emblem(EmblemSymbol::Shield, Silver);
    serviceGetAllProfitIcon = SpriteName::Emblem(EmblemSymbol::Coin, Gold);
    serviceOverhaulAllMachinesIcon = SpriteName::Emblem(EmblemSymbol::Shield, Purple);
    // One role number indexes the suits, the icons and the shadows alike. Shadow 0 is left empty,
    // and both HeadEmplIcon and Families count on that.
    for (std::size_t role = 0; role < headEmpl.size(); ++role) {
        headEmpl[role] = SpriteName::Employee(HeadSuits[role]);
        // The manager is always hired: only the others stand in shadow until they are.
        if (role > 0) headEmplShadow[role] = SpriteName::Employee(engine::Tone::Mix(HeadSuits[role], {0.2f, 0.2f, 0.22f, 1}, 0.7f));
    }
    headEmplPayPremiumIcon = SpriteName::Emblem(EmblemSymbol::Star, Gold);
    // The two profit ratings share the coin, so only silver against orange separates them.
    ratingProfitAgIcon = SpriteName::Emblem(EmblemSymbol::Coin, Silver);
    ratingProfitAuIcon = SpriteName::Emblem(EmblemSymbol::Coin, Orange);
    ratingStatsIcon = SpriteName::Emblem(EmblemSymbol::Bars, Blue);
    ratingTechnologyIcon = SpriteName::Emblem(EmblemSymbol::Gear, Purple);
    ratingTopOverallIcon = SpriteName::Emblem(EmblemSymbol::Cup, Gold);
    // The three calendar periods differ by colour alone; game time has a clock instead.
    playerTaskDayIcon = SpriteName::Emblem(EmblemSymbol::Calendar, Blue);
    playerTaskWeekIcon = SpriteName::Emblem(EmblemSymbol::Calendar, Green);
    playerTaskMonthIcon = SpriteName::Emblem(EmblemSymbol::Calendar, Purple);
    playerTaskGameTime = SpriteName::Emblem(EmblemSymbol::Clock, Teal);
    productionSpeedUp = SpriteName::Emblem(EmblemSymbol::Arrow, Green);
    // The title's value is the index here and in PlayerStatusIcon, so reordering StatusBadges
    // gives titles each other's badges. The last two are both gold and differ by symbol.
    for (std::size_t title = 0; title < playerStatusIcon.size(); ++title)
        playerStatusIcon[title] = SpriteName::Emblem(StatusBadges[title].first, StatusBadges[title].second);
    // A brighter yellow than Gold, so the star is not the same picture as the last title's badge.
    statusStarIcon = SpriteName::Emblem(EmblemSymbol::Star, {1.0f, 0.82f, 0.2f, 1});
}
