/*
 * Makes up list entries from nothing but a tab and an index. Entry picks the maker for the tab,
 * and the maker derives names, levels and amounts from the index by remainders, drawing on the
 * tables here and in DemoModels.h. No state is kept, so the same entry can be made again at any
 * time; ItemList relies on this when it fills a row and again when the row's button is pressed.
 */
#include "app/demo/DemoCatalogue.h"

#include <array>

#include "app/demo/DemoModels.h"
#include "engine/look/FigureArt.h"
#include "engine/look/IsoArt.h"

namespace joinery::demo {
namespace {

using engine::IconKind;

// Used for both the sprite's name and the pixel size reported beside it; the two have to agree.
constexpr int OrderIcon = 64;

constexpr std::array<const char*, 8> People{"Anna Ivanova", "Boris Petrov",  "Vera Sokolova", "Gleb Orlov",
                                            "Daria Volkova", "Egor Lebedev", "Inna Kozlova",  "Kirill Popov"};

// Six is a multiple of the three rewards in Order, so a product keeps its reward: entries 0 and 6
// are both Chairs paid in RUB.
constexpr std::array<const char*, 6> Products{"Chairs", "Stools", "Shelves", "Tables", "Window frames", "Doors"};

// "45 min", "2 h" or "1 h 5 min".
std::string Duration(int minutes) {
    const int hours = minutes / 60, rest = minutes % 60;
    // Under an hour the minutes stand alone, so 0 gives "0 min"; from an hour up a zero remainder
    // is dropped, so 120 gives "2 h".
    if (hours == 0) return std::to_string(rest) + " min";
    std::string text = std::to_string(hours) + " h";
    if (rest != 0) text.append(" ").append(std::to_string(rest)).append(" min");
    return text;
}

// Every fourth entry is priced in gold at a fiftieth of the model's price: index 3 is a Panel
// press at 2400 / 50 = 48. The others add ten per index, so index 5 is a Band saw at 1250 + 50,
// shown as "1 300". Model and level both repeat every five entries, so a model keeps its level.
DemoEntry Machine(int index) {
    const MachineModel& model = MachineModels[static_cast<std::size_t>(index) % MachineModels.size()];
    const int level = 1 + index % 5;
    const int wear = (index * 7) % 60;
    // No glyph: at the size of a list icon it would be too small to read.
    return {engine::SpriteName::Machine(DemoColor(model.color), "", model.footprint),
            engine::IsoArt::BoxSize(model.footprint),
            std::string(model.name) + " No. " + std::to_string(index + 1),
            "Level " + std::to_string(level) + "  \xC2\xB7  wear " + std::to_string(wear) + "%",
            index % 4 == 3 ? IconKind::Gold : IconKind::RUB,
            DemoCatalogue::Grouped(index % 4 == 3 ? model.price / 50 : model.price + index * 10),
            "Buy",
            "buttonGreen"};
}

DemoEntry Employee(int index) {
    const StaffRole& role = StaffRoles[static_cast<std::size_t>(index) % StaffRoles.size()];
    // The level rises once per pass through the three roles and stays within 1 to 9. Index 4 is an
    // Engineer of level 2, paid 300 + 2 * 45 = 390.
    const int level = 1 + (index / 3) % 9;
    return {engine::SpriteName::Employee(DemoColor(role.shirt)),
            engine::FigureArt::Size,
            People[static_cast<std::size_t>(index) % People.size()],
            std::string(role.name) + "  \xC2\xB7  level " + std::to_string(level) + "  \xC2\xB7  pay a day",
            IconKind::RUB,
            DemoCatalogue::Grouped(300 + level * 45),
            "Hire",
            "buttonBlue"};
}

DemoEntry Order(int index) {
    constexpr std::array<IconKind, 3> rewards{IconKind::RUB, IconKind::Xp, IconKind::Rb};
    const IconKind reward = rewards[static_cast<std::size_t>(index) % rewards.size()];
    const int pieces = 10 + (index * 13) % 90;
    const int minutes = 30 + (index * 17) % 300;
    // Rb rewards stay between 1 and 5, while the others grow with the pieces. Index 3 has 10 + 39
    // = 49 pieces and pays 49 * 120, shown as "+5 880"; index 1 has 23 pieces and gives 69 Xp.
    const long long amount = reward == IconKind::Rb ? 1 + index % 5 : pieces * (reward == IconKind::Xp ? 3 : 120);
    return {engine::SpriteName::Icon(reward, OrderIcon),
            {OrderIcon, OrderIcon},
            "Order No. " + std::to_string(index + 1) + ": " +
                Products[static_cast<std::size_t>(index) % Products.size()],
            std::to_string(pieces) + " pieces  \xC2\xB7  " + Duration(minutes),
            reward,
            std::string("+").append(DemoCatalogue::Grouped(amount)),
            "Start",
            "buttonBlue"};
}

}  // namespace

const char* DemoCatalogue::TabTitle(DemoTab tab) {
    switch (tab) {
        case DemoTab::Machines: return "Machines";
        case DemoTab::Staff: return "Staff";
        case DemoTab::Orders: return "Orders";
    }
    return "";
}

DemoEntry DemoCatalogue::Entry(DemoTab tab, int index) {
    switch (tab) {
        case DemoTab::Machines: return Machine(index);
        case DemoTab::Staff: return Employee(index);
        case DemoTab::Orders: return Order(index);
    }
    // Reached only by a value outside the enumerators; the entry is then blank.
    return {};
}

std::string DemoCatalogue::Grouped(long long amount) {
    // In unsigned arithmetic, so that the most negative amount has a magnitude too.
    const unsigned long long magnitude =
        amount < 0 ? 0ULL - static_cast<unsigned long long>(amount) : static_cast<unsigned long long>(amount);
    const std::string digits = std::to_string(magnitude);
    std::string text(amount < 0 ? "-" : "");
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A space goes in wherever the digits left to write are a multiple of three: in 12450 that
        // is before the 4. The test on i keeps 450 from starting with a space.
        if (i > 0 && (digits.size() - i) % 3 == 0) text.push_back(' ');
        text.push_back(digits[i]);
    }
    return text;
}

}  // namespace joinery::demo
