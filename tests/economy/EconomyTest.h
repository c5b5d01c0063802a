#pragma once
// A live saved game at a level of the test's choosing, the machine and staff catalogues built as the main scene
// builds them, the message dialog on a canvas, and game and data folders of the test's own: Load reads a product
// table as the game's own, Download puts one where a download lands.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/server/InternetDownloadManager.h"
#include "core/utils/AssetFolder.h"
#include "economy/OrderDescription.h"
#include "economy/OrderItemRepository.h"
#include "engine/form/FormBuilder.h"
#include "engine/look/Theme.h"
#include "engine/object/GameObject.h"
#include "engine/platform/TempFolder.h"
#include "engine/prefs/DataFolder.h"
#include "factory/MachineItemRepository.h"
#include "personnel/EmplRepositoryIniter.h"
#include "tests/support/GameTest.h"
#include "ui/InfoActionDialogController.h"
#include "ui/UiWindows.h"

namespace economy::testing {

// The table's first line; the reader skips it.
inline constexpr std::string_view TableHead =
    "Kind;Name;;;Product;Level;Label;Exp;ProfitRub;ProfitGoldFifth;Seconds;UnlockRub;UnlockGold;SpecialOffer;"
    "Currency\n";

class EconomyTest : public joinery::testing::GameTest {
protected:
    EconomyTest() {
        Singleton& locator = Singleton::Instance();
        locator.gameDataManager = gameData;
        locator.machineItemRepository = std::make_shared<MachineItemRepository>();
        engine::GameObject::Create("empl").AddComponent<EmplRepositoryIniter>().InitRepositories();
        UiWindows::Register(theme);
        dialog = InfoActionDialogController::Build(theme, engine::form::FormBuilder::MakeCanvas("Canvas"));
    }

    // The table, after TableHead, as the game's own; the catalogue reads it as at start-up.
    OrderItemRepository& Load(std::string_view rows) {
        Write(assets.Path() / "ZFont" / "FontMap.txt", rows);
        Singleton::Instance().orderItemRepository = std::make_shared<OrderItemRepository>();
        return *OrderItemRepository::Instance();
    }
    void Download(std::string_view rows) {
        Write(InternetDownloadManager::FilePath(InternetDownloadManager::FONT_MAP), rows);
    }
    std::shared_ptr<OrderDescription> Product(std::string_view number) const {
        return OrderItemRepository::Instance()->FindOrder(OrderItemRepository::Id2OrderId(number), false);
    }
    std::string Message() const { return dialog->messageText->GetText(); }

    std::shared_ptr<GameDataManager> gameData = GameDataManager::Create();
    PlayerState& wallet = *gameData->playerState;
    engine::Theme theme;
    InfoActionDialogController* dialog = nullptr;

private:
    static void Write(const std::filesystem::path& file, std::string_view rows) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << TableHead << rows;
    }

    engine::TempFolder assets;
    engine::TempFolder data;
    AssetFolder::Binding assetBinding = AssetFolder::Use(assets.Path());
    engine::DataFolder::Binding dataBinding = engine::DataFolder::Use(data.Path());
};

}  // namespace economy::testing
