/*
 * Builds the currency counters in the top right corner and moves the shown numbers toward the
 * wallet's balances. InitDefault sets numbers and targets at once, on start and on enabling; after
 * that Update reads the wallet and asks GetNextValue for the next number of each currency.
 * GetNextValue keeps its memory of the running change in the target and distance members, reached
 * through TrackOf. The texts are rewritten only when a number has moved.
 */
#include "windows/hud/MoneyPanelController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/utils/DebugQuor.h"
#include "engine/form/FormBuilder.h"
#include "engine/form/WindowDescriptions.h"
#include "engine/look/SpriteName.h"
#include "engine/time/Time.h"
#include "engine/view/UIButton.h"
#include "windows/UIManager.h"

namespace {

namespace form = engine::form;

constexpr float CounterWidth = 210.0f;
constexpr float CounterHeight = 56.0f;
constexpr float IconSize = 44.0f;
constexpr float EdgeGap = 16.0f;

// The icon is where rewards of the currency fly to.
form::Part Counter(engine::IconKind icon, std::string id) {
    // The icon's id is made before the id is moved into the label; a braced list is evaluated left
    // to right, so this order holds. Build looks the parts up by these names, such as "rub" and
    // "rubIcon".
    return form::Row({form::Icon(icon).Id(id + "Icon").Size(IconSize, IconSize),
                      form::Label("0").Id(std::move(id)).Text({"body", "text", true, 16}).Size(CounterWidth,
                                                                                               CounterHeight)})
        .Align(engine::TextAnchor::MiddleLeft);
}

}  // namespace

form::WindowDescription MoneyPanelController::Describe(const engine::Theme& theme) {
    form::WindowDescription panel;
    // The anchor is the right end of the top edge, so the horizontal gap is negative to go inward
    // and the vertical one positive to go down.
    panel.placement.anchor = {1.0f, 0.0f};
    panel.placement.offset = {-EdgeGap, EdgeGap};
    panel.root = form::Panel({form::Row({Counter(engine::IconKind::RUB, "rub"), Counter(engine::IconKind::Gold, "gold"),
                                         Counter(engine::IconKind::Rb, "rb")})
                                  .Gap(theme.SpacingOf("gap"))})
                     .Pad(theme.SpacingOf("gap"));
    return panel;
}

void MoneyPanelController::Register() { form::WindowDescriptions::Register(std::string(Name), &Describe); }

MoneyPanelController* MoneyPanelController::Build(const engine::Theme& theme, engine::GameObject& canvas) {
    form::Form* built = form::FormBuilder(theme).Build(Name, canvas);
    if (!built) return nullptr;
    auto& panel = built->GetGameObject().AddComponent<MoneyPanelController>();
    panel.rubValueText = built->Get<engine::Text>("rub");
    panel.goldValueText = built->Get<engine::Text>("gold");
    panel.rbValueText = built->Get<engine::Text>("rb");
    panel.rubIcon = built->GetObject("rubIcon");
    panel.goldIcon = built->GetObject("goldIcon");
    panel.rbIcon = built->GetObject("rbIcon");
    // A tap on the counters opens the currency store, once the connection is checked.
    built->GetGameObject().AddComponent<engine::UIButton>().OnClick().AddListener([] {
        if (UIManager* hub = UIManager::Instance()) hub->ShowBuyPlayMoneyWindow(true);
    });
    return &panel;
}

void MoneyPanelController::InitDefault() {
    try {
        const GameDataManager* gameData = GameDataManager::Instance();
        if (!gameData || !gameData->playerState) return;
        const PlayerState& wallet = *gameData->playerState;
        // The target is set together with the shown number, so no count is left running. A balance
        // that changed while the panel was disabled appears at once when it is enabled.
        rubValue = targetValueRubTmp = wallet.MoneyRUB();
        goldValue = targetValueGoldTmp = wallet.MoneyGold();
        rbValue = targetValueRbTmp = wallet.MoneyRb();
        UpdateTextControls();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MoneyPanelController.InitDefault() | {0}", error.what()));
    }
}

void MoneyPanelController::Update() {
    try {
        const GameDataManager* gameData = GameDataManager::Instance();
        if (!gameData || !gameData->playerState) return;
        const PlayerState& wallet = *gameData->playerState;
        const double rub = GetNextValue(rubValue, wallet.MoneyRUB(), Currency::RUB);
        const double gold = GetNextValue(goldValue, wallet.MoneyGold(), Currency::Gold);
        const double rb = GetNextValue(rbValue, wallet.MoneyRb(), Currency::Rb);
        // Exact comparison works here because GetNextValue returns the current number untouched
        // once it equals the balance, and its last step lands exactly on it.
        if (rub == rubValue && gold == goldValue && rb == rbValue) return;
        rubValue = rub;
        goldValue = gold;
        rbValue = rb;
        UpdateTextControls();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MoneyPanelController.Update() | {0}", error.what()));
    }
}

void MoneyPanelController::UpdateTextControls() {
    const auto write = [](engine::Handle<engine::Text>& text, double value) {
        if (engine::Text* live = text.Get()) live->SetText(Singleton::Double2StrInt(value, true));
    };
    write(rubValueText, rubValue);
    write(goldValueText, goldValue);
    write(rbValueText, rbValue);
}

// The track holds references to the members, so what GetNextValue writes through it is still there
// in the next frame.
std::optional<MoneyPanelController::Track> MoneyPanelController::TrackOf(Currency currency) {
    switch (currency) {
        case Currency::RUB: return Track{targetValueRubTmp, targetValueDiffRubTmp};
        case Currency::Gold: return Track{targetValueGoldTmp, targetValueDiffGoldTmp};
        case Currency::Rb: return Track{targetValueRbTmp, targetValueDiffRbTmp};
        default: return std::nullopt;
    }
}

// The distance is fixed when the target changes, which keeps the speed even. From 0 to 1000 with
// moveTime 1 and frames of 0.25 s, each step is 250 and the count takes four frames. If the
// balance becomes 2000 when 500 is shown, the distance is set to 1500 and the steps become 375.
// Without a track the distance is what remains, so the steps would shrink.
double MoneyPanelController::GetNextValue(double current, double target, Currency currency) {
    if (current == target) return current;
    auto distance = static_cast<double>(std::fabs(static_cast<float>(current - target)));
    if (std::optional<Track> track = TrackOf(currency)) {
        if (target != track->target) {
            track->target = target;
            track->distance = distance;
        } else {
            distance = track->distance;
        }
    }
    // A frame longer than moveTime counts as the whole way, and a moveTime of zero or less makes
    // the number jump.
    const double share =
        moveTime > 0.0f ? std::min(1.0, static_cast<double>(engine::Time::DeltaTime()) / moveTime) : 1.0;
    // The minimum keeps small changes moving: a distance of 3 at a share of 0.25 truncates to 0,
    // and the counter would never arrive. With a minimum of 1 it takes three frames.
    const double step = std::max<double>(std::trunc(distance * share), minIncValue);
    // The clamp stops the step at the target from either side, so the number never overshoots and
    // swings back.
    return current < target ? std::min(current + step, target) : std::max(current - step, target);
}
