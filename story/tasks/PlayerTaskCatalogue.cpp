/*
 * Holds the fixed table that ties each task class to its period, a factory and a save
 * registration. Generation and loading both rest on it: Kinds hands out the rows in order, Find
 * looks one up by its saved name, and RegisterSaved runs the registration of every row. A class
 * without a row here is reached by none of the three.
 */
#include "story/tasks/PlayerTaskCatalogue.h"

#include <array>

#include "story/tasks/PlayerTaskKinds.h"

namespace {

using TaskType = PlayerTaskState::TaskType;

// Builds one row from the class alone. The name comes from the class's own saved table, so the
// lookup key and the saved name cannot drift apart. The lambdas capture nothing, which lets them
// convert to the plain function pointers of the row.
template <class T>
constexpr PlayerTaskKind Kind(TaskType period) {
    return {T::Fields.name, period, [] { return std::shared_ptr<PlayerTaskState>(std::make_shared<T>()); },
            [](engine::serial::Registry& registry) { registry.Register<T>(); }};
}

// Rows are grouped by period and each group ends with its total. The array's length is deduced, so
// a new kind needs only its row, but where it is put decides its place in the order.
const std::array kKinds{
    Kind<PlayerTaskStateProduceProduct>(TaskType::Day),
    Kind<PlayerTaskImproveMachinePerformance>(TaskType::Day),
    Kind<PlayerTaskImproveMachineReliability>(TaskType::Day),
    Kind<PlayerTaskImproveMachineDurability>(TaskType::Day),
    Kind<PlayerTaskStatePaySalary>(TaskType::Day),
    Kind<PlayerTaskStateGetProfit>(TaskType::Day),
    Kind<PlayerTaskStateDayMatch3>(TaskType::Day),
    Kind<PlayerTaskStateDayTradingOrder>(TaskType::Day),
    Kind<PlayerTaskStateHeadProductStoreCell>(TaskType::Day),
    Kind<PlayerTaskStateDayTotal>(TaskType::Day),
    Kind<PlayerTaskStateDoDaily>(TaskType::Week),
    Kind<PlayerTaskStateImproveProduct>(TaskType::Week),
    Kind<PlayerTaskStateImproveProductLvl>(TaskType::Week),
    Kind<PlayerTaskStateImproveMachineLvl>(TaskType::Week),
    Kind<PlayerTaskStateMatch3Star3>(TaskType::Week),
    Kind<PlayerTaskStateHireHeadEmpl>(TaskType::Week),
    Kind<PlayerTaskStateNewWorkshop>(TaskType::Week),
    Kind<PlayerTaskStateHeadEmplImprove>(TaskType::Week),
    Kind<PlayerTaskStateProductImproveGold>(TaskType::Week),
    Kind<PlayerTaskStateProductImproveSameTime>(TaskType::Week),
    Kind<PlayerTaskStateWeekTotal>(TaskType::Week),
    Kind<PlayerTaskStateHeadEmplPremium>(TaskType::Month),
    Kind<PlayerTaskStatePremiumWorkshop>(TaskType::Month),
    Kind<PlayerTaskStateWorkshopChangeColor>(TaskType::Month),
    Kind<PlayerTaskStateStartNewProduct>(TaskType::Month),
    Kind<PlayerTaskStateBuyMachine>(TaskType::Month),
    Kind<PlayerTaskStateDoDailyMonth>(TaskType::Month),
    Kind<PlayerTaskStateProductNTimes>(TaskType::Month),
    Kind<PlayerTaskStateMonthTotal>(TaskType::Month),
    Kind<PlayerTaskStateGameTime1>(TaskType::GameTime),
    Kind<PlayerTaskStateGameTime2>(TaskType::GameTime),
    Kind<PlayerTaskStateGameTime3>(TaskType::GameTime),
    Kind<PlayerTaskStateGameTime4>(TaskType::GameTime),
    Kind<PlayerTaskStateGameTime5>(TaskType::GameTime),
    Kind<PlayerTaskStateGameTimeTotal>(TaskType::GameTime),
};

}  // namespace

std::span<const PlayerTaskKind> PlayerTaskCatalogue::Kinds() { return kKinds; }

// Compares the exact name, row by row. The pointer leads into the static table, so the caller must
// not free it; an unknown name gives nullptr.
const PlayerTaskKind* PlayerTaskCatalogue::Find(std::string_view name) {
    for (const PlayerTaskKind& kind : kKinds)
        if (kind.name == name) return &kind;
    return nullptr;
}

void PlayerTaskCatalogue::RegisterSaved(engine::serial::Registry& registry) {
    for (const PlayerTaskKind& kind : kKinds) kind.registerSaved(registry);
}
