// Pictures of the trading screen mid-visit in both layouts (a wide phone screen and a 4:3 tablet): two machines at
// work showing the factory's models, a ready piece on the store, an order waiting, the display's figures. They go
// into JOINERY_FIXTURE_DIR when the build sets it, else into a folder under the temporary directory.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/GameManager.h"
#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/utils/AssetFolder.h"
#include "engine/form/FormBuilder.h"
#include "engine/look/Theme.h"
#include "factory/MachineItemRepository.h"
#include "tests/support/GameTest.h"
#include "tests/support/OffscreenPicture.h"
#include "trading/rules/TradingGameCurParm.h"
#include "trading/rules/TradingGameManager.h"
#include "trading/rules/TradingItem.h"
#include "trading/rules/TradingOrderGenerator.h"
#include "trading/views/TradingScreen.h"
#include "trading/views/TradingUIManager.h"
#include "trading/views/TradingWindows.h"
#include "ui/UIIconRepository.h"

namespace trading::testing {
namespace {

std::filesystem::path PictureFolder() {
    if (const char* dir = std::getenv("JOINERY_FIXTURE_DIR"); dir && *dir) return dir;
    return std::filesystem::temp_directory_path() / "joinery_trading";
}

std::shared_ptr<TradingItemProduct> Product(std::int32_t type, MachineDescription::TypeOfMachine machine) {
    auto product = std::make_shared<TradingItemProduct>();
    product->productType = static_cast<ProductEnum>(type);
    product->machineType = machine;
    product->baseProductionTime = 30.0;
    product->reward = 120;
    return product;
}

class TradingPicturesTest : public joinery::testing::GameTest {
protected:
    TradingPicturesTest() {
        Singleton::Instance().machineItemRepository = std::make_shared<MachineItemRepository>();
        Singleton::Instance().gameDataManager = gameData;
        gameData->isTradingEduDone = true;
        gameData->playerState->SetLvl(10);
        engine::GameObject::Create("GameManager").AddComponent<GameManager>();
        engine::GameObject::Create("icons").AddComponent<UIIconRepository>();
    }

    // The screen mid-visit on an offscreen window of that size; false without a video driver.
    bool OpenVisit(engine::PixelSize size) {
        if (!screen.Open(size, theme.ColorOf("background"), "trading")) return false;

        TradingWindows::Register();
        engine::GameObject& canvas = engine::form::FormBuilder::MakeCanvas("Canvas");
        TradingGameManager* manager = TradingScreen::Build(theme, canvas);
        if (!manager) return false;
        auto* parm = TradingGameCurParm::Instance();
        parm->machineAvailableLvl.assign(parm->machineAvailableLvl.size(), 1);
        // The goods the factory makes, so that no line says there are none and the start buttons show them.
        if (auto* generator = TradingOrderGenerator::Instance())
            generator->availableProducts = {Product(1, MachineDescription::TypeOfMachine::LP1),
                                            Product(2, MachineDescription::TypeOfMachine::KO2),
                                            Product(3, MachineDescription::TypeOfMachine::SG3)};
        manager->GetGameObject().SetActive(true);
        manager->tradingUI->SetActive(true);
        screen.app->Step(2);  // laid out before the first pieces take their places
        manager->ResetLevel();
        screen.app->Step(2);

        manager->CreateTradingItem(Product(1, MachineDescription::TypeOfMachine::LP1), manager->machineSlotArray[0].Get());
        manager->CreateTradingItem(Product(2, MachineDescription::TypeOfMachine::KO2), manager->machineSlotArray[1].Get());
        manager->CreateTradingItem(Product(3, MachineDescription::TypeOfMachine::SG3), manager->tradingItemSlotViewStore0.Get());
        auto order = std::make_shared<TradingOrder>();
        order->AddProductWIthTools(std::make_shared<TradingItemProductWithTools>(
            TradingItemProductWithTools{Product(1, MachineDescription::TypeOfMachine::LP1), {}}));
        order->AddProductWIthTools(std::make_shared<TradingItemProductWithTools>(
            TradingItemProductWithTools{Product(3, MachineDescription::TypeOfMachine::SG3), {}}));
        manager->CreateTradingOrder(order);
        if (TradingUIManager* display = manager->uIManager.Get()) {
            display->SetRewardValue(240);
            display->SetBonusValue(2);
            display->SetHeartValue(3);
        }
        return true;
    }

    bool Picture(const std::string& name) { return screen.Save(folder / name); }

    std::shared_ptr<GameDataManager> gameData = GameDataManager::Create();
    engine::Theme theme = engine::Theme::Load(AssetFolder::Path() / "theme.json");
    std::filesystem::path folder = PictureFolder();
    joinery::testing::OffscreenPicture screen;
};

TEST_F(TradingPicturesTest, ThePhoneLayoutMidVisitIsDrawn) {
    if (!OpenVisit({1920, 1080})) GTEST_SKIP() << "no video driver to draw the trading screen with";
    EXPECT_TRUE(Picture("trading-phone.png"));
}

TEST_F(TradingPicturesTest, TheTabletLayoutMidVisitIsDrawn) {
    if (!OpenVisit({1440, 1080})) GTEST_SKIP() << "no video driver to draw the trading screen with";
    EXPECT_TRUE(Picture("trading-tablet.png"));
}

}  // namespace
}  // namespace trading::testing
