#pragma once
// The HUD's three currency counters. Each counts toward the wallet's balance instead of jumping: a change takes
// about moveTime seconds whatever its size, at least minIncValue per frame.
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/utils/GameEnums.h"
#include "engine/form/WindowDescription.h"
#include "engine/look/Theme.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/text/Text.h"

class MoneyPanelController : public engine::Behaviour {
public:
    static constexpr std::string_view Name = "MoneyPanel";

    engine::Handle<engine::Text> rubValueText;
    engine::Handle<engine::Text> goldValueText;
    engine::Handle<engine::Text> rbValueText;
    // The currencies' icons, where their rewards fly to.
    engine::Handle<engine::GameObject> rubIcon;
    engine::Handle<engine::GameObject> goldIcon;
    engine::Handle<engine::GameObject> rbIcon;
    std::int32_t minIncValue = 1;
    float moveTime = 1.0f;

    static engine::form::WindowDescription Describe(const engine::Theme& theme);
    static void Register();
    static MoneyPanelController* Build(const engine::Theme& theme, engine::GameObject& canvas);

    double RubValue() const { return rubValue; }
    double GoldValue() const { return goldValue; }
    double RbValue() const { return rbValue; }

    void Start() override { InitDefault(); }
    void OnEnable() override { InitDefault(); }
    void Update() override;

    // The counters and their targets jump to the balances; nothing while no game is loaded.
    void InitDefault();
    void UpdateTextControls();
    // One frame's step of a counter from current toward target.
    double GetNextValue(double current, double target, Currency currency);

private:
    // The remembered target and distance of the currency's counter; none for another currency.
    struct Track {
        double& target;
        double& distance;
    };
    std::optional<Track> TrackOf(Currency currency);

    double targetValueRubTmp = 0.0;
    double targetValueGoldTmp = 0.0;
    double targetValueRbTmp = 0.0;
    double targetValueDiffRubTmp = 0.0;
    double targetValueDiffGoldTmp = 0.0;
    double targetValueDiffRbTmp = 0.0;
    double rubValue = 0.0;
    double goldValue = 0.0;
    double rbValue = 0.0;
};
