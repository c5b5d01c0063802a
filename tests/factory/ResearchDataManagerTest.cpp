// Research: the status steps, the first-tick second, a research that runs out while the game is closed, removal
// after the walk and a walk that fails, the limit and its dialog, finishing with gold, the product levels and what a
// load mends.
#include "factory/ResearchDataManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/lang/LangManager.h"
#include "core/tick/Timer.h"
#include "economy/OrderDescription.h"
#include "engine/form/FormBuilder.h"
#include "engine/look/Theme.h"
#include "story/StoryStateEduTrigger_HeadEmpl.h"
#include "tests/factory/FactoryTest.h"
#include "ui/InfoActionDialogController.h"
#include "ui/UiWindows.h"
#include "ui/WindowTileIniter.h"

namespace factory::testing {
namespace {

using Status = ItemResearchState::Status;

// Counts what each status step ran.
class CountingResearch final : public ItemResearchState {
public:
    // The overrides do not call the base class, so a status step in the table test leaves nothing
    // behind except these counts.
    void StartAction() override { ++starts; }
    void FinishAction() override { ++finishes; }
    // Keeps the statuses in call order, so a test can tell one redraw with the new status from a
    // missing or repeated one.
    void UIViewUpdate(Status status) override { views.push_back(status); }

    int starts = 0;
    int finishes = 0;
    std::vector<Status> views;
};

// A list tile whose redraw fails.
class FailingTile final : public WindowTileIniter {
public:
    // Throws from inside the research walk, because a status step redraws the tile linked to its
    // record.
    void InitViewByItemResearchStatus() override { throw std::runtime_error("tile gone"); }
};

// Sets up two products whose research times are easy to follow: with a production time of 3600 s,
// level 1 takes 3600 s and level 2 takes 7200 s. Tests drive the manager through TickAfter and
// read results partly from the static look-ups and partly from the manager's own lists.
class ResearchDataManagerTest : public FactoryTest {
protected:
    ResearchDataManagerTest() {
        for (const auto& product : {first, second}) {
            product->SetProductionTime(3600);
            product->InitQualityValues();
        }
    }

    // One research tick after `seconds` of wall-clock time.
    void TickAfter(double seconds) {
        // The clock has to move before the update, because a tick adds the time that has passed on
        // the clock since the record's last one.
        clock->AdvanceSeconds(seconds);
        ResearchDataManager::UpdateStatic();
    }

    std::shared_ptr<OrderDescription> first = ItemDescription::Create<OrderDescription>("OrderId_1", "1");
    std::shared_ptr<OrderDescription> second = ItemDescription::Create<OrderDescription>("OrderId_2", "2");
    // Bound to the manager that exists at construction. A test that replaces
    // gameData->researchDataManager must take a new reference, as the load test does with loaded.
    ResearchDataManager& research = *gameData->researchDataManager;
};

TEST_F(ResearchDataManagerTest, OnlyTheFourStepsOfTheTableMoveTheStatusAndRunTheirActions) {
    struct Case {
        Status from;
        Status to;
        bool allowed;
        int starts;
        int finishes;
    };
    // Three statuses give nine pairs and all nine are listed: four allowed, five refused. A new
    // status needs its own rows here and a name in the refusal text below.
    const Case cases[] = {
        {Status::None, Status::Started, true, 1, 0},     {Status::Started, Status::Finished, true, 0, 1},
        {Status::None, Status::Finished, true, 0, 1},    {Status::Finished, Status::None, true, 0, 0},
        {Status::None, Status::None, false, 0, 0},       {Status::Started, Status::Started, false, 0, 0},
        {Status::Started, Status::None, false, 0, 0},    {Status::Finished, Status::Finished, false, 0, 0},
        {Status::Finished, Status::Started, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.from) << " -> " << static_cast<int>(c.to));
        // Two rows can share the same refusal text, such as Started to Started and Started to
        // None, so an entry left from an earlier row would hide a missing one.
        log.entries.clear();
        CountingResearch record;
        // Written straight into the field, so that reaching the starting status runs no step and
        // the counters begin at zero.
        record.currentStatus = c.from;
        // A non-zero mark that shows whether the step reset the time.
        record.processedTime = 50.0;
        EXPECT_EQ(ItemResearchState::ValidateChangeStatus(c.from, c.to), c.allowed);
        record.SetStatus(c.to);
        EXPECT_EQ(record.CurrentStatus(), c.allowed ? c.to : c.from);
        EXPECT_EQ(record.starts, c.starts);
        EXPECT_EQ(record.finishes, c.finishes);
        // An allowed step redraws exactly once with the new status; a refused one must not redraw
        // at all.
        EXPECT_EQ(record.views, c.allowed ? std::vector<Status>{c.to} : std::vector<Status>{});
        // Starting restarts the clock; the other steps keep the time.
        EXPECT_EQ(record.ProcessedTime(), c.to == Status::Started && c.allowed ? 0.0 : 50.0);
        const std::string refused = "Невозможно изменить статус исследования с " +
                                    std::string(c.from == Status::None      ? "None"
                                                : c.from == Status::Started ? "Started"
                                                                            : "Finished");
        // The text compared here names only the status being left, and it must appear exactly when
        // the step was refused.
        EXPECT_EQ(log.Contains(refused), !c.allowed);
    }
}

TEST_F(ResearchDataManagerTest, AResearchStartedHalfASecondBeforeATickGainsOneWholeSecond) {
    research.StartProductResearch(*first, 1);
    const auto running = ResearchDataManager::FindProductResearchState(first->ItemId());
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(running->TotalTime(), 3600.0);
    TickAfter(0.5);
    // The first tick after a start rounds a short wait up: 0.5 s counts as 1.0 s.
    EXPECT_EQ(running->ProcessedTime(), 1.0);
    // From then on the ticks add what passed.
    TickAfter(0.5);
    // 1.0 from the first tick plus the 0.5 that really passed.
    EXPECT_EQ(running->ProcessedTime(), 1.5);

    // A first tick of two seconds or more counts as it is.
    research.StartProductResearch(*second, 1);
    const auto other = ResearchDataManager::FindProductResearchState(second->ItemId());
    TickAfter(3.0);
    EXPECT_EQ(other->ProcessedTime(), 3.0);
    // Despite its name the value is the time left: 3600 - 3 = 3597 whole seconds.
    EXPECT_EQ(other->GetProcessedTime4WindowTile(), 3597);
    EXPECT_FLOAT_EQ(other->ProgressPercent(), 3.0f / 3600.0f);
}

TEST_F(ResearchDataManagerTest, AnHourOfResearchRunsOutOfflineInOneTickAndIsRemovedAfterTheWalk) {
    research.StartProductResearch(*first, 1);
    research.StartProductResearch(*second, 2);
    // Both records are fetched before the tick, because a finished one leaves the list and can no
    // longer be looked up.
    const auto ranOut = ResearchDataManager::FindProductResearchState(first->ItemId());
    const auto stillRunning = ResearchDataManager::FindProductResearchState(second->ItemId());
    EXPECT_EQ(stillRunning->TotalTime(), 7200.0);

    // The game was closed for 6000 s; the game's own tick does the research step first.
    clock->AdvanceSeconds(6000.0);
    // 6000 s is past the first product's 3600 s but short of the second one's 7200 s, so a single
    // pass has to finish one record and keep the other.
    engine::GameObject::Create("timer").AddComponent<Timer>().UpdateStates();

    EXPECT_EQ(ranOut->CurrentStatus(), Status::Finished);
    EXPECT_TRUE(ranOut->RanOut());
    EXPECT_EQ(ResearchDataManager::GetProductQualityLvl(first->ItemId()), 1);
    EXPECT_EQ(first->QualityLevel(), 1);
    // While this flag is set, removals wait, so that the list does not change under the walk. It
    // must be down again once the tick returns.
    EXPECT_FALSE(ResearchDataManager::IsUpdateLoop());
    // A hard stop, since front() on an empty list is undefined.
    ASSERT_EQ(research.ProductResearchList().size(), 1u);
    EXPECT_EQ(research.ProductResearchList().front(), stillRunning);
    EXPECT_EQ(stillRunning->ProcessedTime(), 6000.0);
    // 6000 / 7200 is about 0.83.
    EXPECT_FLOAT_EQ(stillRunning->ProgressPercent(), 6000.0f / 7200.0f);
    // Past its total a research shows as done, never more.
    EXPECT_FLOAT_EQ(ranOut->ProgressPercent(), 1.0f);
}

TEST_F(ResearchDataManagerTest, AFailingWalkIsLoggedAndItsFinishedRecordGoesOnTheNextPass) {
    research.StartProductResearch(*first, 1);
    const auto running = ResearchDataManager::FindProductResearchState(first->ItemId());
    // Linking the view makes the finishing step redraw this tile, which is where the exception
    // comes from.
    running->LinkView(&engine::GameObject::Create("tile").AddComponent<FailingTile>());

    // 4000 s exceeds the 3600 s total, so the record finishes in this tick and reaches the failing
    // redraw.
    TickAfter(4000.0);
    EXPECT_TRUE(log.Contains("error ResearchDataManager.Update() | tile gone"));
    // The level was granted before the tile failed; the walk did not leave removals deferred in the save.
    EXPECT_EQ(ResearchDataManager::GetProductQualityLvl(first->ItemId()), 1);
    EXPECT_FALSE(research.isUpdateLoop);
    // The exception cut the pass short before its removals, so the finished record is still
    // listed.
    EXPECT_EQ(research.ProductResearchList().size(), 1u);

    // The next pass clears records that are already finished, so the leftover does not need to
    // finish a second time.
    TickAfter(1.0);
    EXPECT_TRUE(research.ProductResearchList().empty());
}

TEST_F(ResearchDataManagerTest, FinishingWithGoldGrantsTheLevelAtOnceAndDropsTheRecordAtOnce) {
    research.StartProductResearch(*first, 1);
    TickAfter(10.0);
    const auto running = ResearchDataManager::FindProductResearchState(first->ItemId());
    // Called outside the walk, so the removal is not deferred and the look-up two lines down
    // already finds nothing.
    running->SetStatus(Status::Finished);
    EXPECT_EQ(ResearchDataManager::GetProductQualityLvl(first->ItemId()), 1);
    EXPECT_EQ(ResearchDataManager::FindProductResearchState(first->ItemId()), nullptr);
    // Bought, not run out: no completion message is due.
    EXPECT_FALSE(running->RanOut());

    // Without a running research gold grants the next level directly.
    research.FinishProductResearch(first->ItemId(), 2);
    EXPECT_EQ(first->QualityLevel(), 2);
    EXPECT_TRUE(research.ProductResearchList().empty());
}

TEST_F(ResearchDataManagerTest, AProductHasOneResearchAtATimeAndOnlyOfALevelThatExists) {
    research.StartProductResearch(*first, 1);
    const auto running = ResearchDataManager::FindProductResearchState(first->ItemId());
    // Ignored, because this product already has a record: the list keeps the same one, still at
    // level 1 and not 2.
    research.StartProductResearch(*first, 2);
    ASSERT_EQ(research.ProductResearchList().size(), 1u);
    EXPECT_EQ(research.ProductResearchList().front(), running);
    EXPECT_EQ(running->lvl, 1);
    EXPECT_EQ(running->OrderId(), first->ItemId());
    EXPECT_EQ(running->OrderDescription(), first);

    // One step outside each end of the range: 6 is too high for a start, 0 too low for a finish.
    research.StartProductResearch(*second, 6);
    research.FinishProductResearch(second->ItemId(), 0);
    EXPECT_EQ(ResearchDataManager::FindProductResearchState(second->ItemId()), nullptr);
    // The refused finish must not leave an entry behind either, since a product that has a level
    // counts as unlocked.
    EXPECT_FALSE(ResearchDataManager::IsProductUnlocked(second->ItemId()));
    EXPECT_TRUE(log.Contains("level 6 is not 1..5"));
}

TEST_F(ResearchDataManagerTest, TheDefaultLimitOfOneRefusesASecondResearchWithTheNotHiredDialog) {
    // The player met the head-of-laboratory lesson already: the refusal speaks for itself.
    StoryState::SetStoryDone(StoryStateType::Of<StoryStateEduTrigger_HeadEmpl>());
    engine::Theme theme;
    UiWindows::Register(theme);
    InfoActionDialogController* dialog =
        InfoActionDialogController::Build(theme, engine::form::FormBuilder::MakeCanvas("Canvas"));
    ASSERT_NE(dialog, nullptr);

    // With a free place the asking variant behaves like the silent one and opens nothing.
    EXPECT_TRUE(research.ValidateStartResearchWithMessage());
    EXPECT_FALSE(dialog->IsActive());
    research.StartProductResearch(*first, 1);

    // The silent check comes first and shares its answer with the one below; that one also opens
    // the dialog.
    EXPECT_FALSE(research.ValidateStartResearch());
    EXPECT_FALSE(research.ValidateStartResearchWithMessage());
    EXPECT_TRUE(dialog->IsActive());
    EXPECT_EQ(dialog->titleText->GetText(), LangManager::Translate("LBLW0137"));
    EXPECT_EQ(dialog->messageText->GetText(), LangManager::Translate("LBLW0138"));
    EXPECT_EQ(dialog->rightButtonTxt->GetText(), LangManager::Translate("LBLX0062"));
    // The left button leads to the head employees.
    EXPECT_TRUE(dialog->leftButton->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(dialog->leftButtonTxt->GetText(), LangManager::Translate(ResearchDataManager::HIRE_HEAD_LABEL));

    // A running machine research counts against the same limit; the remote setting raises it.
    research.machineResearchList.push_back(SceneObjectState::Create<MachineResearchState>("LP1"));
    // One product and one machine research make two, and a new one needs the count to be below the
    // limit: 2 of 2 refuses, 2 of 3 allows.
    config.SetHeadEmplHeadOfLaboratoryResearchQtyMax(2);
    EXPECT_FALSE(research.ValidateStartResearch());
    config.SetHeadEmplHeadOfLaboratoryResearchQtyMax(3);
    EXPECT_TRUE(research.ValidateStartResearch());
}

TEST_F(ResearchDataManagerTest, TheLimitDialogsTextsFollowTheHeadOfLaboratory) {
    struct Case {
        bool hired;
        int lvl;
        std::string_view message, left, right;
        bool opensHeadEmpl;
    };
    // The hired rows put the change between level 9 and level 10. From 10 on, the right button has
    // no text and the left one no longer leads to the head employees.
    const Case cases[] = {
        {false, 0, "LBLW0138", "LBLY0302", "LBLX0062", true},
        {true, 0, "LBLW0139", "LBLW0136", "LBLX0062", true},
        {true, 9, "LBLW0139", "LBLW0136", "LBLX0062", true},
        {true, 10, "LBLW0140", "LBLX0061", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lvl);
        const auto texts = ResearchDataManager::LimitDialog(c.hired, c.lvl);
        EXPECT_EQ(texts.message, c.message);
        EXPECT_EQ(texts.leftButton, c.left);
        EXPECT_EQ(texts.rightButton, c.right);
        EXPECT_EQ(texts.leftOpensHeadEmpl, c.opensHeadEmpl);
    }
}

TEST_F(ResearchDataManagerTest, LevelsTellLockedFromLevelZeroAndAverageOverTheUnlockedProducts) {
    // With nothing unlocked the average has no products to divide by and must come out as 0.
    EXPECT_EQ(ResearchDataManager::CalcProductImprovementAvg(), 0.0f);
    EXPECT_FALSE(ResearchDataManager::IsFirstProductOpened());
    // A locked product also reads as level 0, so the level alone cannot tell locked from unlocked;
    // IsProductUnlocked can.
    EXPECT_EQ(ResearchDataManager::GetProductQualityLvl(first->ItemId()), 0);

    ResearchDataManager::UnlockProduct(first->ItemId());
    EXPECT_TRUE(ResearchDataManager::IsProductUnlocked(first->ItemId()));
    EXPECT_FALSE(ResearchDataManager::IsProductUnlocked(second->ItemId()));
    EXPECT_EQ(ResearchDataManager::GetProductQualityLvl(first->ItemId()), 0);
    EXPECT_TRUE(ResearchDataManager::IsFirstProductOpened());
    EXPECT_FALSE(ResearchDataManager::IsSecondProductOpened());
    EXPECT_FALSE(ResearchDataManager::HasProductQualityNotZero());
    EXPECT_EQ(ResearchDataManager::CalcProductImprovementAvg(), 0.0f);

    ResearchDataManager::UnlockProduct(second->ItemId());
    // Grants level 5 directly, with no research running and without passing through the levels
    // between.
    research.FinishProductResearch(second->ItemId(), 5);
    EXPECT_TRUE(ResearchDataManager::IsSecondProductOpened());
    EXPECT_TRUE(ResearchDataManager::HasProductQualityNotZero());
    // Levels count as shares of the top level 5: (0/5 + 5/5) / 2 = 0.5. A product that is still
    // locked would not enter the divisor.
    EXPECT_FLOAT_EQ(ResearchDataManager::CalcProductImprovementAvg(), 0.5f);

    // Unlocking again does not take the researched levels back.
    ResearchDataManager::UnlockProduct(second->ItemId());
    EXPECT_EQ(ResearchDataManager::GetProductQualityLvl(second->ItemId()), 5);

    // Without a saved game there is nothing unlocked.
    Singleton::Instance().gameDataManager = nullptr;
    EXPECT_TRUE(ResearchDataManager::IsNull());
    EXPECT_EQ(ResearchDataManager::GetProductQualityLvl(second->ItemId()), 0);
    EXPECT_EQ(ResearchDataManager::CalcProductImprovementAvg(), 0.0f);
    // Nothing to compare here: the tick has to return quietly when there is no saved game.
    ResearchDataManager::UpdateStatic();
}

TEST_F(ResearchDataManagerTest, ReinitTotalTimeTakesTheLevelsTimeAgainAndKeepsTheProgress) {
    research.StartProductResearch(*first, 1);
    TickAfter(100.0);
    const auto running = ResearchDataManager::FindProductResearchState(first->ItemId());
    // Less than the 100 s already processed. No tick may run before ReinitTotalTime, or the record
    // would finish on this wrong total.
    running->totalTime = 50.0;
    research.ReinitTotalTime();
    EXPECT_EQ(running->TotalTime(), 3600.0);
    EXPECT_EQ(running->ProcessedTime(), 100.0);
}

TEST_F(ResearchDataManagerTest, ALoadMakesAMissingManagerAndMendsWhatTheGameNeverWrites) {
    gameData->researchDataManager = nullptr;
    gameData->OnDeserialized();
    ASSERT_NE(ResearchDataManager::Instance(), nullptr);

    ResearchDataManager& loaded = *gameData->researchDataManager;
    // Stands for a save written in the middle of a walk. Left set, it would keep removals deferred
    // after the load.
    loaded.isUpdateLoop = true;
    const auto make = [](std::string orderId, int lvl) {
        auto record = SceneObjectState::Create<ProductResearchState>(orderId);
        // Create has to come first, because the move leaves orderId without a usable value.
        record->orderId = std::move(orderId);
        record->lvl = lvl;
        return record;
    };
    const auto kept = make("OrderId_1", 2);
    kept->processedTime = -5.0;
    // Of these four, one survives: the null goes, the second OrderId_1 loses to the first, and
    // level 9 lies outside 1..5.
    loaded.productResearchList = {nullptr, kept, make("OrderId_1", 3), make("OrderId_2", 9)};
    loaded.machineResearchList = {SceneObjectState::Create<MachineResearchState>("LP1"), nullptr};
    loaded.machineAvailableList = {MachineDescription::TypeOfMachine::LP1, MachineDescription::TypeOfMachine::LP1};
    // Quality levels are pulled into 0..5 and not dropped, unlike research records with a bad
    // level: 7 becomes 5, -1 becomes 0 and 4 stays.
    loaded.productQualityDict.Add("OrderId_1", 7);
    loaded.productQualityDict.Add("OrderId_2", -1);
    loaded.productQualityDict.Add("OrderId_3", 4);

    gameData->OnDeserialized();
    // The second load mends the existing manager in place, so the reference taken above stays
    // valid.
    EXPECT_EQ(gameData->researchDataManager.get(), &loaded);
    EXPECT_FALSE(loaded.isUpdateLoop);
    ASSERT_EQ(loaded.productResearchList.size(), 1u);
    EXPECT_EQ(loaded.productResearchList.front(), kept);
    EXPECT_EQ(kept->ProcessedTime(), 0.0);
    EXPECT_EQ(loaded.machineResearchList.size(), 1u);
    EXPECT_EQ(loaded.machineAvailableList.size(), 1u);
    EXPECT_EQ(ResearchDataManager::GetProductQualityLvl("OrderId_1"), 5);
    EXPECT_EQ(ResearchDataManager::GetProductQualityLvl("OrderId_2"), 0);
    EXPECT_EQ(ResearchDataManager::GetProductQualityLvl("OrderId_3"), 4);
}

TEST_F(ResearchDataManagerTest, AMachineResearchThatRunsOutOpensItsModelOnceAndIsRemoved) {
    auto machine = SceneObjectState::Create<MachineResearchState>("KO2");
    machine->typeOfMachine = MachineDescription::TypeOfMachine::KO2;
    machine->totalTime = 60.0;
    machine->SetStatus(Status::Started);
    research.machineResearchList.push_back(machine);
    // The model is listed as open before its research ends, so the size check below shows that
    // finishing does not add it twice.
    research.machineAvailableList.push_back(MachineDescription::TypeOfMachine::KO2);
    EXPECT_EQ(research.FindMachineResearchState(MachineDescription::TypeOfMachine::KO2), machine);

    // Twice the 60 s total, so the record finishes and is removed in this one pass.
    TickAfter(120.0);
    EXPECT_EQ(machine->CurrentStatus(), Status::Finished);
    EXPECT_TRUE(research.MachineResearchList().empty());
    EXPECT_EQ(research.machineAvailableList.size(), 1u);
    // SG3 reads as open although KO2 is the only model in the list, so IsMachineOpen does not
    // answer from the list alone.
    EXPECT_TRUE(research.IsMachineOpen(MachineDescription::TypeOfMachine::SG3));
}

}  // namespace
}  // namespace factory::testing
