// The machine research window, opened directly as nothing in the game opens it: RUB starts the timed research and
// gold buys the rest at a price falling with the progress, never below 1; the limit on researches at once, too
// little money, and a research that ran out while the game was closed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/lang/DurationExtensions.h"
#include "core/lang/LangManager.h"
#include "core/utils/TextFormat.h"
#include "engine/form/FormCheck.h"
#include "story/StoryStateEduTrigger_HeadEmpl.h"
#include "tests/windows/GameWindowsFixture.h"
#include "ui/EntityInfoWindowController.h"
#include "ui/InfoActionDialogController.h"
#include "windows/MachineResearchWindowController.h"
#include "windows/tiles/TileViews.h"

namespace windows::testing {
namespace {

using Status = ItemResearchState::Status;
using Type = MachineDescription::TypeOfMachine;

// Each test sets the wallet, opens the research window for a model and taps its two buy buttons,
// then compares the wallet, the running record and the list of researched models. A timed research
// lives as a record in the research manager until a tick drops it, while a finished model is
// entered in a separate list. Gold, whether it pays for everything or for the rest, goes through a
// question in the shared dialog first. The window comes from its Instance and may be null, so
// tests that tap it check it before use.
class MachineResearchWindowTest : public GameWindowsFixture {
protected:
    MachineResearchWindowTest() {
        info = EntityInfoWindowController::Build(theme, *canvas);
        window = MachineResearchWindowController::Instance();
        // Both models get a research time of 1000, so a processed time reads directly as a share:
        // 400 is four tenths. Two are needed because the limit is tested by starting the second
        // while the first runs.
        for (const auto& researched : {model, other}) {
            researched->useResearch = true;
            researched->SetResearchTime(1000);
        }
        // Open at the player's level, as the first model is.
        other->playerLvl = 1;
        wallet().SetMoneyRUB(100000.0);
        wallet().SetMoneyGold(1000.0);
    }
    void Open(const std::shared_ptr<MachineDescription>& machine) {
        window->Show(machine);
        Frames();
        ASSERT_TRUE(window->IsActive());
    }
    bool TapWindow(std::string_view id) { return Tap(FormOf(*window), id); }
    std::string Caption(std::string_view id) const {
        return TileViews::Caption(FormOf(*window).Get<engine::UIButton>(id));
    }
    bool Shown(std::string_view id) const { return FormOf(*window).GetObject(id).ActiveInHierarchy(); }
    // The result is an empty pointer when the model has no record, which is how the tests tell
    // that no timed research was started or that it has been dropped.
    std::shared_ptr<MachineResearchState> Record(Type type) const {
        return gameData->researchDataManager->FindMachineResearchState(type);
    }
    // This looks at the list of finished models, not at the records, so it stays true after the
    // finished record is gone.
    bool Researched(Type type) const {
        const auto& available = gameData->researchDataManager->machineAvailableList;
        return std::ranges::find(available, type) != available.end();
    }
    static std::string Grouped(std::int32_t value) { return Singleton::Float2StrInt(static_cast<float>(value), true); }

    EntityInfoWindowController* info = nullptr;
    MachineResearchWindowController* window = nullptr;
    std::shared_ptr<MachineDescription> other = MachineItemRepository::FindMachine(Type::KO2);
};

// The check takes the window's description and a screen size, so no window has to be opened for
// it. It returns a list of faults, which is printed on failure to show what did not fit.
TEST_F(MachineResearchWindowTest, TheWindowFitsEveryCheckedScreen) {
    for (const engine::PixelSize screen : engine::form::FormCheck::Screens) {
        const auto faults = engine::form::FormCheck::Window(MachineResearchWindowController::Describe(theme),
                                                            MachineResearchWindowController::Name, theme, screen);
        EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
    }
}

TEST_F(MachineResearchWindowTest, RubStartsTheResearchAndGoldBuysTheRestAtAFallingPrice) {
    // The player met the head-of-laboratory lesson already: the refusal speaks for itself.
    StoryState::SetStoryDone(StoryStateType::Of<StoryStateEduTrigger_HeadEmpl>());
    ASSERT_NE(window, nullptr);
    ASSERT_NO_FATAL_FAILURE(Open(model));
    // Both prices are read before anything starts, since the later balances and the falling gold
    // price are worked out from them.
    const std::int32_t rubPrice = model->ItemResearchPrice(Currency::RUB);
    const std::int32_t goldPrice = model->ItemResearchPrice(Currency::Gold);
    EXPECT_EQ(Caption("buyAg"), Grouped(rubPrice));
    EXPECT_EQ(Caption("buyAu"), Grouped(goldPrice));
    EXPECT_EQ(window->CurrentItemResearchStatus(), Status::None);
    EXPECT_FALSE(Shown("progress"));

    // RUB starts at once: the research price is paid and the record runs, its progress shown.
    ASSERT_TRUE(TapWindow("buyAg"));
    EXPECT_EQ(wallet().MoneyRUB(), 100000.0 - rubPrice);
    // The test keeps its own shared pointer to the record, so the status can still be read
    // whatever the manager does with its list.
    const auto record = Record(model->typeOfMachine);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->CurrentStatus(), Status::Started);
    // The window must hold the very record the manager keeps and not a copy, as progress set on it
    // below has to show in the window.
    EXPECT_EQ(window->MachineResearchState(), record);
    EXPECT_EQ(window->CurrentItemResearchStatus(), Status::Started);
    EXPECT_FALSE(Shown("buyAg"));
    EXPECT_TRUE(Shown("progress"));
    // At the start no share is done, so the rest costs the full half of the gold price, rounded
    // down by whole-number division.
    EXPECT_EQ(Caption("buyAu"), Grouped(goldPrice / 2));

    // A second research while the one allowed runs: the limit's dialog, nothing paid, nothing started.
    ASSERT_NO_FATAL_FAILURE(Open(other));
    ASSERT_TRUE(TapWindow("buyAg"));
    ASSERT_TRUE(dialog->IsActive());
    EXPECT_EQ(dialog->messageText->GetText(), LangManager::Translate(ResearchDataManager::LIMIT_NOT_HIRED_LABEL));
    // The balance still lacks just the first research's price, so the refusal came before any
    // payment for the second.
    EXPECT_EQ(wallet().MoneyRUB(), 100000.0 - rubPrice);
    EXPECT_FALSE(Record(other->typeOfMachine));
    dialog->CloseWindow();
    Frames();

    // The rest costs half the research price less the share done, and never less than 1.
    ASSERT_NO_FATAL_FAILURE(Open(model));
    // The sums use whole-number division from left to right. Were the gold price 50, half is 25;
    // at 400 of 1000 the part taken off is 25 * 4 / 10 = 10, leaving 15, and at 900 it is 225 / 10
    // = 22, leaving 3. At 999.9 almost nothing is left and the floor of 1 applies.
    const struct {
        double processed;
        std::int32_t price;
    } steps[] = {{400.0, goldPrice / 2 - goldPrice / 2 * 4 / 10}, {900.0, goldPrice / 2 - goldPrice / 2 * 9 / 10},
                 {999.9, 1}};
    for (const auto& [processed, price] : steps) {
        // Progress is set by hand on the record the window shows, so no real time has to pass. The
        // last step stays just short of 1000, which keeps the research running and leaves
        // something for gold to finish.
        record->SetProcessedTime(processed);
        record->Update(0.0, processed);
        EXPECT_EQ(Caption("buyAu"), Grouped(price)) << processed;
    }

    // Gold asks first, then pays and finishes: the model is researched and its card opens with buy buttons.
    ASSERT_TRUE(TapWindow("buyAu"));
    ASSERT_TRUE(dialog->IsActive());
    EXPECT_EQ(record->CurrentStatus(), Status::Started) << "nothing before the answer";
    ASSERT_TRUE(probe->Tap(dialog->leftButton->GetGameObject()));
    Frames();
    // The last step left the price at 1, so that is the whole sum gold pays here.
    EXPECT_EQ(wallet().MoneyGold(), 1000.0 - 1.0);
    EXPECT_EQ(record->CurrentStatus(), Status::Finished);
    EXPECT_TRUE(Researched(model->typeOfMachine));
    EXPECT_FALSE(window->IsActive());
    ASSERT_TRUE(info->IsActive());
    EXPECT_TRUE(FormOf(*info).GetObject("machinePanel").ActiveInHierarchy());
    EXPECT_TRUE(FormOf(*info).GetObject("machineBuyRub").ActiveInHierarchy());
    // The tick drops the finished record.
    ResearchDataManager::UpdateStatic();
    // The finished record outlives the purchase and goes with the next tick. The model stays
    // researched, since that is kept in the other list.
    EXPECT_FALSE(Record(model->typeOfMachine));
}

TEST_F(MachineResearchWindowTest, TooLittleMoneyOffersMoreAndSpendsNothing) {
    ASSERT_NE(window, nullptr);
    // The expected message is the translated label with the currency's name put in, so the two
    // refusals differ by label and by currency.
    const auto notEnough = [](std::string_view label, Currency currency) {
        return TextFormat::Format(LangManager::Translate(label), DurationExtensions::ToDescription(currency));
    };
    wallet().SetMoneyRUB(10.0);
    ASSERT_NO_FATAL_FAILURE(Open(model));
    ASSERT_TRUE(TapWindow("buyAg"));
    ASSERT_TRUE(dialog->IsActive());
    EXPECT_EQ(dialog->messageText->GetText(), notEnough(ItemDescription::RESEARCH_NOT_ENOUGH_LABEL, Currency::RUB));
    EXPECT_FALSE(Record(model->typeOfMachine));
    EXPECT_EQ(wallet().MoneyRUB(), 10.0);
    dialog->CloseWindow();
    Frames();

    // The refusal left the window open, so after the money is topped up the same button is tapped
    // without opening it again.
    wallet().SetMoneyRUB(100000.0);
    ASSERT_TRUE(TapWindow("buyAg"));
    ASSERT_TRUE(Record(model->typeOfMachine));
    // Gold is emptied only after the research runs, because the gold button then asks for the rest
    // of a running research and has its own refusal text.
    wallet().SetMoneyGold(0.0);
    ASSERT_TRUE(TapWindow("buyAu"));
    ASSERT_TRUE(dialog->IsActive());
    EXPECT_EQ(dialog->messageText->GetText(),
              notEnough(ItemDescription::FINISH_RESEARCH_NOT_ENOUGH_LABEL, Currency::Gold));
    // A refused finish must leave the running research as it was, neither finished nor dropped.
    EXPECT_EQ(Record(model->typeOfMachine)->CurrentStatus(), Status::Started);
    EXPECT_TRUE(window->IsActive());
}

TEST_F(MachineResearchWindowTest, GoldResearchesAtOnceAfterTheQuestion) {
    ASSERT_NE(window, nullptr);
    ASSERT_NO_FATAL_FAILURE(Open(model));
    ASSERT_TRUE(TapWindow("buyAu"));
    ASSERT_TRUE(dialog->IsActive());
    EXPECT_FALSE(Researched(model->typeOfMachine)) << "nothing before the answer";
    ASSERT_TRUE(probe->Tap(dialog->leftButton->GetGameObject()));
    Frames();
    // Nothing was started before, so the full gold price is due, not the half that a running
    // research would cost.
    EXPECT_EQ(wallet().MoneyGold(), 1000.0 - model->ItemResearchPrice(Currency::Gold));
    EXPECT_TRUE(Researched(model->typeOfMachine));
    EXPECT_FALSE(Record(model->typeOfMachine)) << "no timed research";
    EXPECT_FALSE(window->IsActive());
}

TEST_F(MachineResearchWindowTest, AResearchLeftRunningFinishesInOneTickAfterALongAbsence) {
    // The second call repeats the first on purpose: a model already being researched must not get
    // a second record.
    gameData->researchDataManager->StartMachineResearch(*model, nullptr);
    gameData->researchDataManager->StartMachineResearch(*model, nullptr);
    ASSERT_EQ(gameData->researchDataManager->MachineResearchList().size(), 1u) << "a second start does nothing";
    // The record is fetched before the tick, because the tick both finishes it and removes it from
    // the list, after which a lookup would find nothing.
    const auto record = Record(model->typeOfMachine);
    // Moving the last tick back 30 days stands for the closed game. That is 2592000 seconds
    // against a research time of 1000, so one tick has far more than it needs.
    record->lastTickTime = record->lastTickTime - engine::TimeSpan::FromDays(30);
    ResearchDataManager::UpdateStatic();
    EXPECT_EQ(record->CurrentStatus(), Status::Finished);
    EXPECT_TRUE(Researched(model->typeOfMachine));
    EXPECT_TRUE(gameData->researchDataManager->MachineResearchList().empty());
}

}  // namespace
}  // namespace windows::testing
