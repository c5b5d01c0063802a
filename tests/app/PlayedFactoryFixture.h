#pragma once
// The played game with the steps several played tests share: the hub and the wallet, a window's part by id, a tap
// that first notes the buttons showing, the level-up window closed once it shows, and an LP1 bought from the
// machine shop and placed where it stands.
#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "engine/form/Form.h"
#include "engine/object/ObjectFind.h"
#include "factory/MachineDescription.h"
#include "factory/MachineItemRepository.h"
#include "factory/MachineState.h"
#include "factory/WorkshopState.h"
#include "tests/app/PlayedGameFixture.h"
#include "ui/WindowBottomDialogController.h"
#include "ui/WindowDefaultController.h"
#include "ui/WindowTab.h"
#include "windows/NewLevelInfoController.h"
#include "windows/UIManager.h"
#include "windows/tiles/WindowTileIniterBuyItem.h"

namespace joinery::testing {

class PlayedFactoryFixture : public PlayedGameFixture {
protected:
    static UIManager& Hub() { return *UIManager::Instance(); }
    static PlayerState& Wallet() { return *GameDataManager::Instance()->playerState; }
    static engine::GameObject& Part(const engine::Component& window, std::string_view id) {
        return window.GetComponent<engine::form::Form>()->GetObject(id);
    }
    bool TapChecked(const engine::GameObject& object) {
        AuditButtons();
        return Tap(object);
    }
    // The level window of a level reached, closed by its OK once the screen is free.
    void CloseLevelWindow() {
        Settle();
        if (!NewLevelInfoController::IsActivated()) return;
        ASSERT_TRUE(TapChecked(Part(*NewLevelInfoController::Instance(), "ok")));
    }
    void OpenMachineShop() {
        ASSERT_TRUE(TapChecked(Hub().shopButton->GetGameObject()));
        ASSERT_FALSE(Hub().windowControllerMachineShop->tabList.empty());
        ASSERT_TRUE(TapChecked(*Hub().windowControllerMachineShop->tabList.front()->tabButton.Get()));
    }
    static WindowTileIniterBuyItem* ShopTileOf(const ItemDescription& entry) {
        for (auto* tile : engine::FindObjectsOfType<WindowTileIniterBuyItem>())
            if (tile->itemDescription.get() == &entry && tile->GetGameObject().ActiveInHierarchy()) return tile;
        return nullptr;
    }
    // An LP1 bought from its shop tile and placed where it stands, as the only machine of the shown workshop.
    void BuyMachine() {
        const auto lp1 = MachineItemRepository::FindMachine(MachineDescription::TypeOfMachine::LP1);
        ASSERT_TRUE(lp1);
        ASSERT_NO_FATAL_FAILURE(OpenMachineShop());
        WindowTileIniterBuyItem* tile = ShopTileOf(*lp1);
        ASSERT_NE(tile, nullptr);
        ASSERT_TRUE(TapChecked(tile->buyRUBButton->GetGameObject()));
        ASSERT_TRUE(TapChecked(WindowBottomDialogController::Instance()->okButton->GetGameObject()));
        ASSERT_NO_FATAL_FAILURE(CloseLevelWindow());
        ASSERT_EQ(Singleton::Instance().workshopState->machinesInsideList.size(), 1u);
        machine = Singleton::Instance().workshopState->machinesInsideList.front();
    }

    std::shared_ptr<MachineState> machine;
};

}  // namespace joinery::testing
