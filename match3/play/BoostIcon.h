#pragma once
// A booster button, on the board or in the play menu: it shows the player's stock of its booster, is armed by a
// press (a pre-level booster is ticked instead) and locked while another booster waits.
#include <cstdint>

#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/text/Text.h"
#include "match3/meta/BoostType.h"

class BoostIcon final : public engine::Behaviour {
public:
    // The press: with no stock the booster shop opens.
    void ActivateBoost();
    void OpenBoostShop();
    // The waiting in-play booster is cancelled, nothing spent.
    void UnCheckBoost();
    void Check();
    void UnCheck();
    // Unticked, and no pre-level booster chosen.
    void InitBoost();
    void LockBoost();
    void UnLockBoost();
    bool IsLocked() const { return locked_; }

    BoostType type = BoostType::None;
    bool check = false;
    engine::Handle<engine::Text> boostCount;

protected:
    void OnEnable() override;
    // The stock, and its "Plus" while it is empty.
    void Update() override;

private:
    void ShowChild(std::string_view path, bool shown) const;
    bool locked_ = false;
};

// The level runner's spending of a booster, the shop's purchase and the level the play menu opened.
namespace InitScript {
void SpendBoost(BoostType boostType);
void BuyBoost(BoostType boostType, std::int32_t count);
inline std::int32_t openLevel = 0;
}
