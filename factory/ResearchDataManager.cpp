/*
 * Runs the timed researches of machines and products and keeps the quality level of each unlocked
 * product. A start method adds a record to its list and sets it to Started, Update ticks the
 * records and then drops the finished ones, and the two finish methods write results into
 * machineAvailableList and productQualityDict. The static queries go through Instance() and give a
 * neutral answer (null, 0 or false) when there is no saved game. Init has to run after a load and
 * before the first tick, because the other methods count on one record per machine model or
 * product and on levels within range.
 */
#include "factory/ResearchDataManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <set>

#include "core/lang/LangManager.h"
#include "factory/AllItemsRepository.h"
#include "core/save/GameDataManager.h"
#include "core/save/LoadedValue.h"
#include "core/utils/DebugQuor.h"
#include "economy/OrderDescription.h"
#include "personnel/HeadEmplDescriptionRoles.h"
#include "story/StoryStateEduTrigger_HeadEmpl.h"
#include "ui/InfoActionDialogController.h"
#include "ui/WindowTileIniter.h"
#include "windows/WindowOrdersInfoController.h"
#include "windows/tiles/WindowTileIniterProductListCell.h"
#include "story/tasks/PlayerTaskManager.h"
#include "story/StoryStateEdu_Quality.h"
#include "story/StoryStateEdu_Product.h"
#include "economy/OrderItemRepository.h"

namespace {

using Status = ItemResearchState::Status;

// Set for the walk and cleared however it ends, so that one failing pass cannot leave the removals deferred for
// good in the save.
class UpdateLoopScope {
public:
    explicit UpdateLoopScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~UpdateLoopScope() { flag_ = false; }
    // A copy would clear the flag when it is destroyed, while the walk of the first scope still
    // goes on.
    UpdateLoopScope(const UpdateLoopScope&) = delete;
    UpdateLoopScope& operator=(const UpdateLoopScope&) = delete;

private:
    // Refers to the manager's own field, so the manager must outlive the scope.
    bool& flag_;
};

// Each record's tick, then the finished ones go. The walk is over a copy: a finish may start or drop records.
template <class Record>
void TickList(std::vector<std::shared_ptr<Record>>& list) {
    // The copied pointers also keep every record alive through its own tick, even if the live list
    // lets go of it meanwhile. A record added to this list during the walk is not in the copy and
    // gets its first tick in a later pass.
    const std::vector<std::shared_ptr<Record>> walk = list;
    for (const auto& research : walk)
        if (research) research->IncProcessedTime(true);
    // Works on the live list, not on the copy, so records started during the walk stay. Empty
    // entries go too.
    std::erase_if(list, [](const auto& research) { return !research || research->CurrentStatus() == Status::Finished; });
}

// Records without a state, and those the key already names, are dropped with a log line.
template <class Record, class Key>
void DropRepeated(std::vector<std::shared_ptr<Record>>& list, std::string_view name, Key key) {
    // The set's element type follows from what the key function returns, so the same code serves
    // machine types and order ids.
    std::set<std::invoke_result_t<Key, const Record&>> seen;
    const std::size_t before = list.size();
    // The first record with a key stays and later ones go: keys A, B, A leave A and B and log one
    // dropped record. The null test must come first, since the key function dereferences the
    // record. The set is captured by reference so that copies of the predicate share it.
    std::erase_if(list, [&](const auto& research) { return !research || !seen.insert(key(*research)).second; });
    if (list.size() != before)
        DebugQuor::LogWarning(fmt::format("ResearchDataManager.{0}: {1} empty or repeated records dropped", name,
                                          before - list.size()));
}

void MendTimes(ItemResearchState& research) {
    LoadedValue::FiniteNotNegative("ItemResearchState.processedTime", research.processedTime);
    LoadedValue::FiniteNotNegative("ItemResearchState.totalTime", research.totalTime);
}

// Level 0 is a product that is unlocked but not improved, so it can be stored as a quality but
// can't be the target of a research.
bool IsQualityResearchLvl(std::int32_t lvl) { return lvl >= 1 && lvl <= ProductResearchState::MAX_RESEARCH_LVL; }

}  // namespace

// The order of the tests matters: without a hired head the level is ignored. A hired head at level
// 9 gets the improve dialog with two buttons; at level 10 nothing is left to improve, so one
// button remains and it opens nothing.
ResearchDataManager::LimitDialogTexts ResearchDataManager::LimitDialog(bool headHired, std::int32_t headLvl) {
    if (!headHired) return {LIMIT_NOT_HIRED_LABEL, HIRE_HEAD_LABEL, CLOSE_LABEL, true};
    if (headLvl < HEAD_MAX_LVL) return {LIMIT_BELOW_MAX_LABEL, IMPROVE_HEAD_LABEL, CLOSE_LABEL, true};
    return {LIMIT_MAX_LABEL, OK_LABEL, {}, false};
}

// The pointer is borrowed: the saved game owns the manager, so callers fetch it anew instead of
// keeping it.
ResearchDataManager* ResearchDataManager::Instance() {
    GameDataManager* gameData = GameDataManager::Instance();
    return gameData ? gameData->researchDataManager.get() : nullptr;
}

void ResearchDataManager::Init() {
    try {
        // No walk runs while a save loads.
        isUpdateLoop = false;
        DropRepeated(machineResearchList, "machineResearchList",
                     [](const MachineResearchState& research) { return research.typeOfMachine; });
        // Runs before the repeated records are dropped. Otherwise a record with an impossible
        // level that comes first would win over a valid one for the same product, and both would
        // be lost. Empty entries pass through here and are left to DropRepeated, which counts them
        // in its log line.
        std::erase_if(productResearchList, [](const auto& research) {
            if (!research || IsQualityResearchLvl(research->lvl)) return false;
            DebugQuor::LogWarning(fmt::format("ResearchDataManager.productResearchList: the research of {0} is for "
                                              "level {1}, not 1..{2}; dropped",
                                              research->orderId, research->lvl, ProductResearchState::MAX_RESEARCH_LVL));
            return true;
        });
        DropRepeated(productResearchList, "productResearchList",
                     [](const ProductResearchState& research) { return research.orderId; });
        // These loops dereference without a test because DropRepeated has just removed the empty
        // records from both lists.
        for (const auto& research : machineResearchList) MendTimes(*research);
        for (const auto& research : productResearchList) MendTimes(*research);
        std::set<TypeOfMachine> available;
        // Restores the rule FinishMachineResearch keeps, each type once; the first occurrence
        // stays in its place.
        std::erase_if(machineAvailableList, [&](TypeOfMachine type) { return !available.insert(type).second; });
        // The range starts at 0 here, unlike that of a research record, because a product that is
        // only unlocked is stored with level 0.
        for (auto& [orderId, lvl] : productQualityDict)
            LoadedValue::Clamp("ResearchDataManager.productQualityDict[" + orderId + "]", lvl, 0,
                               ProductResearchState::MAX_RESEARCH_LVL);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ResearchDataManager.Init() | {0}", error.what()));
    }
}

// Does nothing if a record for the model is still in the list, so a repeated call neither restarts
// the research nor links the new tile.
void ResearchDataManager::StartMachineResearch(const MachineDescription& machine, WindowTileIniter* tile) {
    try {
        if (FindMachineResearchState(machine.typeOfMachine)) return;
        const auto research = MachineResearchState::Construct(machine, tile);
        machineResearchList.push_back(research);
        // The record is already in the list when its status changes, so whatever the change
        // reaches can find it through FindMachineResearchState.
        research->SetStatus(Status::Started);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ResearchDataManager.StartMachineResearch() | {0}", error.what()));
    }
}

// Leaves machineResearchList alone: the record itself goes after the walk, once its status is
// Finished. Calling this twice for one model adds no second entry.
void ResearchDataManager::FinishMachineResearch(TypeOfMachine typeOfMachine, WindowTileIniter* tile) {
    try {
        if (std::ranges::find(machineAvailableList, typeOfMachine) == machineAvailableList.end())
            machineAvailableList.push_back(typeOfMachine);
        if (tile) tile->InitViewByItemResearchStatus();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ResearchDataManager.FinishMachineResearch() | {0}", error.what()));
    }
}

// Returns shared ownership, so a caller's record stays valid even if the list drops it afterwards.
// Null means that the model has no record.
std::shared_ptr<MachineResearchState> ResearchDataManager::FindMachineResearchState(TypeOfMachine typeOfMachine) const {
    const auto found = std::ranges::find_if(machineResearchList, [typeOfMachine](const auto& research) {
        return research && research->typeOfMachine == typeOfMachine;
    });
    return found == machineResearchList.end() ? nullptr : *found;
}

void ResearchDataManager::StartProductResearch(const OrderDescription& orderDescription, std::int32_t lvl) {
    try {
        // The level is not compared: a research of any level blocks another one for the same
        // product.
        const bool running = std::ranges::any_of(productResearchList, [&](const auto& research) {
            return research && research->ItemId() == orderDescription.ItemId();
        });
        if (running) return;
        // Tested after the running check, so a repeated start returns silently whatever its level,
        // and only a real start with a bad level is logged.
        if (!IsQualityResearchLvl(lvl)) {
            DebugQuor::LogError(fmt::format("ResearchDataManager.StartProductResearch() | {0}: level {1} is not 1..{2}",
                                            orderDescription.ItemId(), lvl, ProductResearchState::MAX_RESEARCH_LVL));
            return;
        }
        const auto research = ProductResearchState::Construct(orderDescription, lvl);
        productResearchList.push_back(research);
        research->SetStatus(Status::Started);
        StoryStateEdu::SetStoryDoneEdu(StoryStateType::Of<StoryStateEdu_QualityAg>(), true);
        if (WindowTileIniterProductListCell* cell = orderDescription.CellView()) cell->UpdateImproveView(true);
        // The size is read after the new record was added, so it includes this research: with two
        // already in the list, the task is told 3.
        PlayerTaskState::AddDoneQtyByType<PlayerTaskStateProductImproveSameTime>(
            static_cast<std::int32_t>(productResearchList.size()));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ResearchDataManager.StartProductResearch() | {0}", error.what()));
    }
}

void ResearchDataManager::FinishProductResearch(const std::string& orderId, std::int32_t lvl) {
    try {
        if (!IsQualityResearchLvl(lvl)) {
            DebugQuor::LogError(fmt::format("ResearchDataManager.FinishProductResearch() | {0}: level {1} is not 1..{2}",
                                            orderId, lvl, ProductResearchState::MAX_RESEARCH_LVL));
            return;
        }
        // Sets the level instead of adding to it, so finishing the same level twice changes
        // nothing more. It comes before the view updates below, and as a key in the dictionary is
        // what unlocks a product, it also unlocks one that was still locked.
        productQualityDict[orderId] = lvl;
        // The cast gives null when the id belongs to another kind of item; the level is granted
        // all the same and only the cell update is skipped.
        const auto product =
            std::dynamic_pointer_cast<OrderDescription>(AllItemsRepository::Instance().Find(orderId, false));
        if (WindowTileIniterProductListCell* cell = product ? product->CellView() : nullptr)
            cell->UpdateViewQuality(lvl);
        // The quality controls follow the research themselves.
        if (WindowOrdersInfoController* window = WindowOrdersInfoController::Instance();
            window && window->IsActive())
            window->UpdateCurrentProfitView();
        StoryStateEdu::SetStoryDoneEdu(StoryStateType::Of<StoryStateEdu_QualityAu>(), true);
        PlayerTaskState::AddDoneQtyByType<PlayerTaskStateImproveProduct>(1);
        // Counted on top of the task above, so reaching exactly PRODUCT_LVL advances both tasks
        // and other levels only the first.
        if (lvl == PlayerTaskStateImproveProductLvl::PRODUCT_LVL)
            PlayerTaskState::AddDoneQtyByType<PlayerTaskStateImproveProductLvl>(1);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ResearchDataManager.FinishProductResearch() | {0}", error.what()));
    }
}

// Null stands for both no saved game and no research of this product. There is at most one match,
// since StartProductResearch refuses a second record and Init drops repeated ones.
std::shared_ptr<ProductResearchState> ResearchDataManager::FindProductResearchState(std::string_view orderId) {
    const ResearchDataManager* research = Instance();
    if (!research) return nullptr;
    const auto found = std::ranges::find_if(research->productResearchList, [orderId](const auto& record) {
        return record && record->orderId == orderId;
    });
    return found == research->productResearchList.end() ? nullptr : *found;
}

void ResearchDataManager::RemoveProductResearchState(const ProductResearchState& research) {
    if (isUpdateLoop) return;
    // Compares addresses, not order ids, so a different record for the same product is left in
    // place.
    std::erase_if(productResearchList, [&research](const auto& record) { return record.get() == &research; });
}

// A result of 0 does not tell a locked product from one unlocked at level 0; IsProductUnlocked
// does.
std::int32_t ResearchDataManager::GetProductQualityLvl(std::string_view orderId) {
    const ResearchDataManager* research = Instance();
    std::int32_t lvl = 0;
    if (research) research->productQualityDict.TryGetValue(std::string(orderId), lvl);
    return lvl;
}

bool ResearchDataManager::IsProductUnlocked(std::string_view orderId) {
    const ResearchDataManager* research = Instance();
    // Tests for the key, not the level, so a product at level 0 counts as unlocked.
    return research && research->productQualityDict.ContainsKey(std::string(orderId));
}

void ResearchDataManager::UnlockProduct(std::string_view orderId) {
    try {
        ResearchDataManager* research = Instance();
        if (!research) return;
        const std::string id(orderId);
        // Unlocking twice must not take back the levels researched since.
        if (research->productQualityDict.ContainsKey(id)) {
            DebugQuor::LogWarning(fmt::format("ResearchDataManager.UnlockProduct() | {0} is unlocked already", id));
            return;
        }
        // Level 0 is stored before the story steps are marked, so the product is already unlocked
        // when they react. Only the first and the second order id complete a step.
        research->productQualityDict.Add(id, 0);
        if (id == OrderItemRepository::Id2OrderId(OrderDescription::FIRST_ORDER_ID))
            StoryStateEdu::SetStoryDoneEdu(StoryStateType::Of<StoryStateEdu_Product1>(), true);
        else if (id == OrderItemRepository::Id2OrderId(OrderDescription::SECOND_ORDER_ID))
            StoryStateEdu::SetStoryDoneEdu(StoryStateType::Of<StoryStateEdu_Product2>(), true);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ResearchDataManager.UnlockProduct() | {0}", error.what()));
    }
}

std::size_t ResearchDataManager::UnlockedCount() {
    const ResearchDataManager* research = Instance();
    return research ? research->productQualityDict.Count() : 0;
}

float ResearchDataManager::CalcProductImprovementAvg() {
    const ResearchDataManager* research = Instance();
    // Without this test an empty dictionary would lead to a division of zero by zero.
    if (!research || research->productQualityDict.Count() == 0) return 0.0f;
    double sum = 0.0;
    // The cast comes before the division, as whole-number division would turn every level below
    // the maximum into 0. Levels 0, 2 and 5 with a maximum of 5 add up to 0 + 0.4 + 1 = 1.4, which
    // gives a mean of about 0.47.
    for (const auto& [orderId, lvl] : research->productQualityDict)
        sum += static_cast<double>(lvl) / ProductResearchState::MAX_RESEARCH_LVL;
    return static_cast<float>(sum / static_cast<double>(research->productQualityDict.Count()));
}

bool ResearchDataManager::HasProductQualityNotZero() {
    const ResearchDataManager* research = Instance();
    return research && std::ranges::any_of(research->productQualityDict, [](const auto& entry) {
               return entry.second > 0;
           });
}

void ResearchDataManager::UpdateStatic() {
    if (ResearchDataManager* research = Instance()) research->Update();
}

void ResearchDataManager::Update() {
    try {
        // One scope spans both walks, so a product record that a machine's tick asks to remove is
        // also kept until the product walk has passed. An exception ends the whole pass, and the
        // records not reached wait for the next Update.
        const UpdateLoopScope loop(isUpdateLoop);
        TickList(machineResearchList);
        TickList(productResearchList);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("error ResearchDataManager.Update() | {0}", error.what()));
    }
}

// Walks the live lists, not copies as the tick does, so InitTotalTime must not start or drop
// researches.
void ResearchDataManager::ReinitTotalTime() {
    try {
        for (const auto& research : machineResearchList)
            if (research) research->InitTotalTime();
        for (const auto& research : productResearchList)
            if (research) research->InitTotalTime();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ResearchDataManager.ReinitTotalTime() | {0}", error.what()));
    }
}

bool ResearchDataManager::IsUpdateLoop() {
    const ResearchDataManager* research = Instance();
    return research && research->isUpdateLoop;
}

std::int32_t ResearchDataManager::ResearchQtyMax() {
    return HeadEmplDescription::HeadOfLaboratory()->ResearchQtyMaxFactor();
}

bool ResearchDataManager::ValidateStartResearch() const {
    // Machine and product researches share one limit.
    const std::size_t running = productResearchList.size() + machineResearchList.size();
    // The comparison is strict because it asks for room for one more: with a limit of 3, two
    // running researches pass and three are refused. Both sides become signed 64-bit numbers,
    // since comparing with an unsigned size would turn a negative limit into a huge one.
    return static_cast<std::int64_t>(ResearchQtyMax()) > static_cast<std::int64_t>(running);
}

// Returns true only if there is room. A started lesson, a shown dialog, an absent dialog and an
// exception all end in false, so the caller can't start a research over the limit because an
// explanation failed.
bool ResearchDataManager::ValidateStartResearchWithMessage() const {
    try {
        if (ValidateStartResearch()) return true;
        // The first refusal explains the head of laboratory instead of the dialog.
        // A lesson that cannot start (during the tutorial) leaves the dialog to tell the player.
        if (!StoryState::IsStoryDone(StoryStateType::Of<StoryStateEduTrigger_HeadEmpl>()) &&
            StoryStateEduTrigger::DoStart(StoryStateType::Of<StoryStateEduTrigger_HeadEmpl>(), false))
            return false;
        const HeadEmplDescription* head = HeadEmplDescription::HeadOfLaboratory();
        const LimitDialogTexts texts = LimitDialog(head->IsStateActive(), head->StateLevel());
        InfoActionDialogController* dialog = InfoActionDialogController::Instance();
        if (!dialog) return false;
        InfoActionDialogController::Request request;
        request.title = LangManager::Translate(LIMIT_TITLE_LABEL);
        request.message = LangManager::Translate(texts.message);
        request.leftButtonTxt = LangManager::Translate(texts.leftButton);
        if (texts.leftOpensHeadEmpl)
            request.leftButtonAction = [] {
                // Looked up again when the button is pressed, as this runs after the method has
                // returned; the pointer from above is not carried along.
                if (HeadEmplDescription* laboratory = HeadEmplDescription::HeadOfLaboratory())
                    laboratory->ShowHeadEmplListOrInfoIfOpen();
            };
        // An empty label is not translated, so the request keeps its default right text and the
        // dialog for a head at the top level has one button.
        if (!texts.rightButton.empty()) request.rightButtonTxt = LangManager::Translate(texts.rightButton);
        request.leftButtonColor = std::string(InfoActionDialogController::COLOR_BLUE_STRING);
        request.rightButtonColor = std::string(InfoActionDialogController::COLOR_RED_BUTTON_STRING);
        dialog->ShowDialog(std::move(request));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ResearchDataManager.ValidateStartResearchWithMessage() | {0}", error.what()));
    }
    return false;
}
