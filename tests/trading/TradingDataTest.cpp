// The shipped trading data against the shipped product table, its use by the product pool, and files that break a
// rule refused whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/utils/AssetFolder.h"
#include "economy/OrderDescription.h"
#include "economy/OrderItemRepository.h"
#include "factory/MachineDescription.h"
#include "factory/MachineItemRepository.h"
#include "factory/ResearchDataManager.h"
#include "personnel/EmplRepositoryIniter.h"
#include "tests/trading/TradingTest.h"
#include "trading/rules/TradingData.h"

namespace trading::testing {
namespace {

using nlohmann::json;

// Installs the product, machine and staff repositories in the locator, because the trading data is
// checked against them. The log and the trading objects come from the base fixture.
class TradingDataTest : public TradingTest {
protected:
    TradingDataTest() {
        Singleton& locator = Singleton::Instance();
        locator.machineItemRepository = std::make_shared<MachineItemRepository>();
        engine::GameObject::Create("empl").AddComponent<EmplRepositoryIniter>().InitRepositories();
        locator.orderItemRepository = std::make_shared<OrderItemRepository>();
    }

    // Reads the file anew on each call, so a caller may damage its copy without touching the next
    // one.
    static json ShippedJson() {
        std::ifstream file(AssetFolder::Path() / TradingData::FILE_NAME);
        return json::parse(file);
    }
    // The trading data refers to products by their place in this list, counted from 1: product
    // type 3 is the entry at index 2.
    std::vector<std::shared_ptr<OrderDescription>> NormalProducts() const {
        return OrderItemRepository::Instance()->GetProductList(OrderItemRepository::OrderFilter::Normal);
    }
};

TEST_F(TradingDataTest, TheShippedDataHasAnAssetForEveryTradedNormalProductOnItsMachine) {
    std::optional<TradingData> data = TradingData::Load();
    ASSERT_TRUE(data);
    const auto normal = NormalProducts();
    // The list must reach past position 27, the one left without an asset. With a shorter list the
    // check for the gap would prove nothing.
    ASSERT_GT(normal.size(), 27u);
    std::set<std::int32_t> types;
    for (const auto& asset : data->tradingItemProducts) {
        const auto position = static_cast<std::int32_t>(asset->productType);
        types.insert(position);
        // Asserted and not just expected, because the position is used as an index right after. A
        // type above the list size would read beyond its end.
        ASSERT_LE(position, static_cast<std::int32_t>(normal.size()));
        const auto& description = normal[static_cast<std::size_t>(position - 1)];
        ASSERT_GT(description->machineList.Count(), 0u);
        // The asset has to name the machine that comes first in the product's machine list; a
        // later one in that list doesn't count.
        EXPECT_EQ(asset->machineType, description->machineList.begin()->first->typeOfMachine) << position;
        // The first seven products are traded without finishing tools.
        if (position <= 7) {
            EXPECT_TRUE(asset->toolTypes.empty()) << position;
        }
    }
    // Walks the positions and not the assets, so a product with no asset is noticed too. Each
    // position must be present except the skipped one, which must be absent.
    for (std::int32_t position = 1; position <= static_cast<std::int32_t>(normal.size()); ++position)
        EXPECT_EQ(types.count(position), position == TradingOrderGenerator::SKIPPED_PRODUCT_POSITION ? 0u : 1u)
            << position;

    EXPECT_EQ(data->tradingItemProductSubproduct->productType, ProductEnum::Suproducts);
    // The lesson's chain: only the messages nothing else ends wait for a tap.
    ASSERT_EQ(data->tradingEdu.tradingEduChain.size(), 12u);
    // Compares in both directions: the four named steps must wait for a tap, and the other eight
    // must not.
    for (const TradingEduStepSettings& step : data->tradingEdu.tradingEduChain)
        EXPECT_EQ(step.taphToComplete, step.step == "TradingEduStep_FirstOrder" || step.step == "TradingEduStep_Greeting" ||
                                           step.step == "TradingEduStep_SubproductOrder" ||
                                           step.step == "TradingEduStep_YouAreReady")
            << step.step;
    // These two steps lie outside the chain and need their own checks.
    EXPECT_TRUE(data->tradingEdu.tradingEduStep_NewTool.taphToComplete);
    EXPECT_FALSE(data->tradingEdu.tradingEduStep_ProductDefected.taphToComplete);
    // The first entry belongs to rate 0. With no order allowed there, a fresh trading session
    // could never get one.
    EXPECT_GE(data->maxOrderInDifRate.front(), 1);
    // The first slot of each kind has to be open at level 1, or a new player would have no place
    // to make or keep anything.
    for (const auto* levels :
         {&data->machineAvailableLvl, &data->productStoreSlotAvailableLvl, &data->subproductStoreSlotAvailableLvl})
        EXPECT_LE(levels->front(), 1);
}

TEST_F(TradingDataTest, ThePoolHoldsTheUnlockedProductsOfTheLevelAndNeverTheTwentySeventh) {
    std::optional<TradingData> data = TradingData::Load();
    ASSERT_TRUE(data);
    data->ApplyTo(repository, generator, parm, manager);
    const auto normal = NormalProducts();
    // Unlocks the first 30 products. One of them is at the skipped position, so 29 can enter the
    // pool.
    for (std::size_t i = 0; i < 30; ++i) ResearchDataManager::UnlockProduct(normal[i]->itemId);
    // The level is set high so that it keeps none of the 30 out, which leaves the skipped position
    // as the one gap.
    gameData->playerState->SetLvl(60);
    // The pool is rebuilt here. A changed level or a new unlock shows in the checks after another
    // reset, which is why the second half of the test resets again.
    generator.ResetTrading(true);
    ASSERT_EQ(generator.availableProducts.size(), 29u);
    for (const auto& product : generator.availableProducts) {
        EXPECT_NE(static_cast<std::int32_t>(product->productType), TradingOrderGenerator::SKIPPED_PRODUCT_POSITION);
        EXPECT_GT(product->Reward(), 0);
    }
    // A product above the player's level stays out.
    gameData->playerState->SetLvl(normal[29]->playerLvl - 1);
    generator.ResetTrading(true);
    for (const auto& product : generator.availableProducts)
        EXPECT_LE(product->orderDescription->playerLvl, normal[29]->playerLvl - 1);
    EXPECT_LT(generator.availableProducts.size(), 29u);
}

// One way to damage the shipped data, with a piece of the log line that the refusal must leave.
// Matching the text shows that the file was refused for this rule and not for another.
struct BrokenCase {
    const char* name;
    std::function<void(json&)> breakIt;
    const char* logged;
};

TEST_F(TradingDataTest, AFileThatBreaksARuleIsRefusedWholeWithALogLine) {
    // Each case damages one thing in data that is otherwise valid, so the refusal can be traced to
    // a single rule. A new rule in the parser needs a new row here.
    const std::vector<BrokenCase> cases{
        {"a product twice",
         [](json& d) {
             // Has to be a reference. A copy of the list would take the extra entry and leave the
             // document unbroken.
             auto& list = d["TradingRepository"]["tradingItemProducts"];
             list.push_back(list[0]);
         },
         "productType: comes twice"},
        {"a pack line", [](json& d) { d["TradingRepository"]["tradingItemProducts"][10]["toolTypes"] = {"Pack"}; },
         "toolTypes: names no finishing tool"},
        {"a tool twice",
         [](json& d) { d["TradingRepository"]["tradingItemProducts"][10]["toolTypes"] = {"Paint", "Paint"}; },
         "names a tool twice"},
        {"no production time",
         [](json& d) { d["TradingRepository"]["tradingItemProducts"][0]["baseProductionTime"] = 0; }, "not above 0"},
        {"an unknown machine",
         [](json& d) { d["TradingRepository"]["tradingItemProducts"][0]["machineType"] = "XX9"; }, "no such machine"},
        {"no order at rate 0", [](json& d) { d["TradingOrderGenerator"]["maxOrderInDifRate"][0] = 0; },
         "allows no order"},
        {"a rate missing", [](json& d) { d["TradingOrderGenerator"]["toolInOrderProbability"].erase(4); },
         "holds 4 entries"},
        {"slot 0 locked", [](json& d) { d["TradingGameCurParm"]["machineAvailableLvl"][0] = 2; },
         "opens above level 1"},
        {"a later slot earlier", [](json& d) { d["TradingGameCurParm"]["productStoreSlotAvailableLvl"] = {1, 5, 3}; },
         "decreases"},
        {"a subproduct of another type",
         [](json& d) { d["TradingGameManager"]["tradingItemProductSubproduct"]["productType"] = 3; }, "outside 0..0"},
        {"a section missing", [](json& d) { d.erase("TradingGameCurParm"); }, "TradingGameCurParm: missing"},
        {"lesson steps out of order",
         [](json& d) { std::swap(d["TradingEdu"]["tradingEduChain"][1], d["TradingEdu"]["tradingEduChain"][2]); },
         "tradingEduChain[1].step: not TradingEduStep_Greeting"},
        {"a lesson step missing", [](json& d) { d["TradingEdu"]["tradingEduChain"].erase(11); }, "holds 11 entries"},
        {"a message only a tap ends, without the tap",
         [](json& d) { d["TradingEdu"]["tradingEduChain"][11]["taphToComplete"] = false; },
         "nothing else ends this step"},
        {"an unknown arrow",
         [](json& d) { d["TradingEdu"]["tradingEduStep_ProductDefected"]["messageArrowPositionType"] = "Up"; },
         "no such arrow position"},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.name);
        json data = ShippedJson();
        c.breakIt(data);
        // Cleared before each parse, so a line left by an earlier case can't satisfy the check.
        log.entries.clear();
        EXPECT_FALSE(TradingData::Parse(data.dump()));
        EXPECT_TRUE(log.Contains(c.logged));
    }
    log.entries.clear();
    // Written as raw text because a JSON object in memory can't hold the same key twice; the
    // repeated key exists in the text alone.
    EXPECT_FALSE(TradingData::Parse(R"({"TradingRepository": {}, "TradingRepository": {}})"));
    EXPECT_TRUE(log.Contains("TradingData | refused"));
    // One byte more than the size limit.
    EXPECT_FALSE(TradingData::Parse(std::string(TradingData::MAX_BYTES + 1, ' ')));
    // The undamaged data takes the same way through dump and Parse and is accepted. This shows
    // that the refusals above come from the damage and not from writing the JSON out again.
    EXPECT_TRUE(TradingData::Parse(ShippedJson().dump()));
}

}  // namespace
}  // namespace trading::testing
