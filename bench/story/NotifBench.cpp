// The reminders built as the game leaves the foreground, on a factory made the way a player makes one (one workshop,
// an order on each of its machines) whose products come every second and whose store never fills, so the level
// forecast walks the completions up to the level: 200,000 of them at one experience each. The service only counts.
#include <benchmark/benchmark.h>

#include "bench/economy/PlayerFactory.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "economy/OrderActiveState.h"
#include "economy/OrderDescription.h"
#include "engine/app/LocalNotifications.h"
#include "engine/object/GameObject.h"
#include "story/NotifController.h"

namespace {

class CountingService final : public engine::LocalNotificationService {
public:
    int scheduled = 0;
    void RegisterChannel(const engine::NotificationChannel&) override {}
    void Schedule(const engine::LocalNotification&) override { ++scheduled; }
    void CancelAllScheduled() override {}
    void DismissAllShown() override {}
};

constexpr int CompletionsToTheLevel = 200000;

void BM_AddAllNotifsWithOneSecondCycles(benchmark::State& state) {
    bench::PlayerFactory factory(1);
    GameDataManager& gameData = *GameDataManager::Instance();
    for (const auto& order : gameData.orderActiveList) {
        order->totalTime = 1.0;
        if (const auto product = order->OrderDescription()) product->SetExpUp(1);
    }
    PlayerState& wallet = *gameData.playerState;
    wallet.SetExperience(wallet.GetExp4LvlUp() - CompletionsToTheLevel);
    CountingService service;
    const auto binding = engine::LocalNotifications::Use(service);
    NotifController& notif = engine::GameObject::Create("Notif").AddComponent<NotifController>();
    for (auto _ : state) {
        notif.ClearNotifList();
        notif.AddAllNotifs();
    }
    const bool foreseen = NotifController::CalcExpNextLvlDateTime(false).has_value();
    state.counters["orders"] = static_cast<double>(factory.RunningOrders());
    state.counters["scheduled_per_build"] = static_cast<double>(service.scheduled) / static_cast<double>(state.iterations());
    state.counters["level_foreseen"] = foreseen ? 1.0 : 0.0;
}
BENCHMARK(BM_AddAllNotifsWithOneSecondCycles)->Unit(benchmark::kMillisecond);

}  // namespace
