/*
 * Describes each kind of notification in one compile-time table, so that a kind's behaviour is
 * changed in its row. The enum's number doubles as the row's index: Of checks the range and
 * returns the row, IsKnown rests on Of, and the static_assert keeps rows and numbers in step.
 * MakeEntries copies the type, name and label of each row into the list that EnumEntries hands out
 * for display texts.
 */
#pragma once
// The kinds of the notification centre's messages, with what each kind is: its display label, whether several may
// stand unread at once, whether it is made already read, and where a tap on it takes the player. The numbers are
// saved. NotifCenterDataManager names the kind again as NotifCenterDataManager::MessageType.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/utils/EnumDisplayTxt.h"

// Since a number is both saved and a row index, a new kind goes at the end with the next number.
// That is why Edu14 is 33 and not next to Edu13; renumbering would turn messages in existing saves
// into other kinds.
enum class NotifCenterMessageType : std::int32_t {
    Edu1 = 0,
    Edu2 = 1,
    Edu3 = 2,
    Edu4 = 3,
    Edu5 = 4,
    Edu6 = 5,
    Edu7 = 6,
    Edu8 = 7,
    Edu9 = 8,
    Edu10 = 9,
    Edu11 = 10,
    Edu12 = 11,
    Edu13 = 12,
    WorkshopBuilt = 13,
    WorkshopChangeColor = 14,
    MachineImproveTime = 15,
    HireHRManager = 16,
    ProductImproveTime = 17,
    HireCFO = 18,
    HeadEmplPremium = 19,
    BuyPremiumMachine = 20,
    SpecOfferEndTimeSoon = 21,
    NewProductAvailable = 22,
    MachineAvailableForResearch = 23,
    MachineResearchComplete = 24,
    ProductImprovementComplete = 25,
    EmplAvailableForHire = 26,
    EmplHasExpForImprovement = 27,
    PaySalaryTime = 28,
    HeadEmplPremiumFinished = 29,
    ProductStoreFull = 30,
    MachineRepairTime = 31,
    ImproveReliabilityAndResourceTime = 32,
    Edu14 = 33,
};

// Where a tap on a message takes the player.
enum class NotifCenterGoTo : std::int32_t {
    // The kind's text in the main engineer's window.
    Text,
    // Needs the workshop's id in parm1.
    Workshop,
    MachineList,
    HeadEmplWindow,
    OrderList,
    // The offer current at the time of the tap, whatever parm1 says.
    SpecOffer,
    // This one and the next two look up parm1 as the id of a product, a machine or an employee.
    ProductInfo,
    MachineInfo,
    EmplInfo,
    EmplList,
    Store,
};

// One row of the table. The kinds with multi set all fill something from parm1 into their text, so
// several can stand side by side and still tell the player different things. Being made read is
// not the tutorial's alone: WorkshopChangeColor has it too. goToLabel is empty for every go-to but
// Text.
struct NotifCenterMessageKind {
    NotifCenterMessageType type;
    std::string_view name;
    std::string_view label;
    // Several may stand unread at once.
    bool multi;
    // Made already read.
    bool read;
    NotifCenterGoTo goTo;
    // The text a Text go-to shows.
    std::string_view goToLabel;
};

// Sizes both All and Entries, so it rises with each new kind. Too small a number does not compile;
// too large a one leaves zero-filled rows of type 0 at the end, which the static_assert refuses.
inline constexpr std::int32_t NOTIF_CENTER_MESSAGE_TYPE_COUNT = 34;

namespace NotifCenterMessageKinds {

using T = NotifCenterMessageType;
using G = NotifCenterGoTo;

// Each row reads type, name, display label, multi, read, go-to and the Text label. Rows must stand
// in the order of the enum's numbers.
inline constexpr std::array<NotifCenterMessageKind, NOTIF_CENTER_MESSAGE_TYPE_COUNT> All{{
    {T::Edu1, "Edu1", "LBLW0336", false, true, G::Text, "LBLW0205"},
    {T::Edu2, "Edu2", "LBLW0337", false, true, G::Text, "LBLW0206"},
    {T::Edu3, "Edu3", "LBLW0338", false, true, G::Text, "LBLW0209"},
    {T::Edu4, "Edu4", "LBLW0339", false, true, G::Text, "LBLW0210"},
    {T::Edu5, "Edu5", "LBLW0340", false, true, G::Text, "LBLW0211"},
    {T::Edu6, "Edu6", "LBLW0341", false, true, G::Text, "LBLW0212"},
    {T::Edu7, "Edu7", "LBLW0342", false, true, G::Text, "LBLW0214"},
    {T::Edu8, "Edu8", "LBLW0343", false, true, G::Text, "LBLW0215"},
    {T::Edu9, "Edu9", "LBLW0344", false, true, G::Text, "LBLW0217"},
    {T::Edu10, "Edu10", "LBLW0345", false, true, G::Text, "LBLW0219"},
    {T::Edu11, "Edu11", "LBLW0346", false, true, G::Text, "LBLW0221"},
    {T::Edu12, "Edu12", "LBLW0347", false, true, G::Text, "LBLW0223"},
    {T::Edu13, "Edu13", "LBLW0348", false, true, G::Text, "LBLW0230"},
    {T::WorkshopBuilt, "WorkshopBuilt", "LBLW0349", true, false, G::Workshop, ""},
    {T::WorkshopChangeColor, "WorkshopChangeColor", "LBLW0350", false, true, G::Text, "LBLW0242"},
    {T::MachineImproveTime, "MachineImproveTime", "LBLW0351", false, false, G::MachineList, ""},
    {T::HireHRManager, "HireHRManager", "LBLW0352", false, false, G::HeadEmplWindow, ""},
    {T::ProductImproveTime, "ProductImproveTime", "LBLW0353", false, false, G::OrderList, ""},
    {T::HireCFO, "HireCFO", "LBLW0354", false, false, G::HeadEmplWindow, ""},
    {T::HeadEmplPremium, "HeadEmplPremium", "LBLW0355", false, false, G::HeadEmplWindow, ""},
    {T::BuyPremiumMachine, "BuyPremiumMachine", "LBLW0356", false, false, G::SpecOffer, ""},
    {T::SpecOfferEndTimeSoon, "SpecOfferEndTimeSoon", "LBLW0357", false, false, G::SpecOffer, ""},
    {T::NewProductAvailable, "NewProductAvailable", "LBLW0358", true, false, G::ProductInfo, ""},
    {T::MachineAvailableForResearch, "MachineAvailableForResearch", "LBLW0359", false, false, G::MachineInfo, ""},
    {T::MachineResearchComplete, "MachineResearchComplete", "LBLW0360", true, false, G::MachineInfo, ""},
    {T::ProductImprovementComplete, "ProductImprovementComplete", "LBLW0361", true, false, G::ProductInfo, ""},
    {T::EmplAvailableForHire, "EmplAvailableForHire", "LBLW0362", true, false, G::EmplInfo, ""},
    {T::EmplHasExpForImprovement, "EmplHasExpForImprovement", "LBLW0363", false, false, G::EmplList, ""},
    {T::PaySalaryTime, "PaySalaryTime", "LBLW0364", false, false, G::EmplList, ""},
    {T::HeadEmplPremiumFinished, "HeadEmplPremiumFinished", "LBLW0365", true, false, G::HeadEmplWindow, ""},
    {T::ProductStoreFull, "ProductStoreFull", "LBLW0366", false, false, G::Store, ""},
    {T::MachineRepairTime, "MachineRepairTime", "LBLW0367", false, false, G::MachineList, ""},
    {T::ImproveReliabilityAndResourceTime, "ImproveReliabilityAndResourceTime", "LBLW0368", false, false,
     G::MachineList, ""},
    {T::Edu14, "Edu14", "LTRG0022", false, true, G::Text, "LTRG0023"},
}};

// The kind of a type; nullptr for a number the game never writes.
constexpr const NotifCenterMessageKind* Of(NotifCenterMessageType type) {
    const auto index = static_cast<std::int32_t>(type);
    // The check comes before the subscript because a number read from a save can be anything: -1
    // and 34 give nullptr, 33 gives the row of Edu14.
    if (index < 0 || index >= NOTIF_CENTER_MESSAGE_TYPE_COUNT) return nullptr;
    return &All[static_cast<std::size_t>(index)];
}

constexpr bool IsKnown(NotifCenterMessageType type) { return Of(type) != nullptr; }

// The tutorial's messages.
constexpr bool IsEduType(NotifCenterMessageType type) {
    // The tutorial's numbers are 0 to 12 and, apart from them, 33; 13 is WorkshopBuilt and gives
    // false. Another tutorial kind added at the end has to be named here as well, as the range
    // does not reach it.
    const auto index = static_cast<std::int32_t>(type);
    return (index >= 0 && index <= static_cast<std::int32_t>(T::Edu13)) || type == T::Edu14;
}

// Built from All so that names and labels are written down once.
constexpr std::array<EnumEntry<NotifCenterMessageType>, NOTIF_CENTER_MESSAGE_TYPE_COUNT> MakeEntries() {
    std::array<EnumEntry<NotifCenterMessageType>, NOTIF_CENTER_MESSAGE_TYPE_COUNT> entries{};
    for (std::size_t i = 0; i < All.size(); ++i)
        entries[i] = {All[i].type, All[i].name, EnumDisplayTxt(All[i].label)};
    return entries;
}

inline constexpr auto Entries = MakeEntries();

}  // namespace NotifCenterMessageKinds

// Without this a misplaced row would still compile, and Of would quietly return another kind's
// label and go-to.
static_assert([] {
    for (std::size_t i = 0; i < NotifCenterMessageKinds::All.size(); ++i)
        if (static_cast<std::size_t>(NotifCenterMessageKinds::All[i].type) != i) return false;
    return true;
}(), "the kinds stand in the order of their numbers");

// The argument only picks the overload for this enum; its value is not used. The reference is to a
// constant that lives as long as the program.
constexpr const auto& EnumEntries(NotifCenterMessageType) { return NotifCenterMessageKinds::Entries; }
