/*
 * Supplies the text, target and completion of the tool lessons and the spoilt-product lesson,
 * leaving the display to their base steps. Activate pauses the game and prepares what the base
 * step reads; SetDone saves the lesson's flag and lifts the pause. Both share the static
 * TradingGameManager::Pause, so the order of clearing it and starting another lesson matters. A
 * finished tool lesson also hands over to the next queued one through TradingEdu.
 */
#include "trading/views/TradingEduLessons.h"

#include <array>

#include <fmt/format.h>

#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/utils/DebugQuor.h"
#include "trading/rules/TradingGameManager.h"
#include "trading/rules/TradingItemState.h"
#include "trading/views/TradingEdu.h"

namespace {

// Points straight into the loaded game's data, so SetDone can write the flag through it. The
// result is null without a loaded game or for a tool that has no lesson.
bool* ToolFlag(TradingToolType toolType) {
    GameDataManager* game = GameDataManager::Instance();
    if (!game) return nullptr;
    switch (toolType) {
        case TradingToolType::Paint: return &game->isTradingEduToolDonePaint;
        case TradingToolType::HandPaint: return &game->isTradingEduToolDoneHandPaint;
        case TradingToolType::Lacquer: return &game->isTradingEduToolDoneLacquer;
        case TradingToolType::Furniture: return &game->isTradingEduToolDoneFurniture;
        default: return nullptr;
    }
}

engine::GameObject* ObjectOf(ITradingItemView* view) {
    // The view interface is unrelated to Component, so this is a cross-cast that works only when
    // the object behind it is a component. A null view gives null as well.
    auto* component = dynamic_cast<engine::Component*>(view);
    return component ? &component->GetGameObject() : nullptr;
}

}  // namespace

std::string TradingEduStep_NewTool::MessageTxt() {
    std::string_view key;
    switch (tradingToolType) {
        case TradingToolType::Paint: key = "LTRG0013"; break;
        case TradingToolType::HandPaint: key = "LTRG0015"; break;
        case TradingToolType::Lacquer: key = "LTRG0017"; break;
        case TradingToolType::Furniture: key = "LTRG0016"; break;
        default:
            DebugQuor::LogError(fmt::format("TradingEduStep_NewTool.MessageTxt unknown tool type {0}",
                                            static_cast<int>(tradingToolType)));
            return "";
    }
    std::string text = LangManager::Translate(key);
    // SetDone saves the flag only after the message was shown, so all four are still false during
    // the very first tool lesson. If Paint comes first it gets both texts; Lacquer after it gets
    // only its own. Without a loaded game all count as done and nothing is added.
    const bool firstToolLesson = !TradingEdu::IsTradingEduToolDonePaint() && !TradingEdu::IsTradingEduToolDoneHandPaint() &&
                                 !TradingEdu::IsTradingEduToolDoneLacquer() &&
                                 !TradingEdu::IsTradingEduToolDoneFurniture();
    if (firstToolLesson) text += " " + LangManager::Translate(FIRST_TOOL_LABEL);
    return text;
}

engine::GameObject* TradingEduStep_NewTool::GetMessageTargetObject() {
    TradingGameManager* manager = TradingGameManager::Instance();
    // The tool's piece is looked up anew on each call, and a missing manager, tool or view leaves
    // the message without a target.
    TradingItemState* tool = manager ? manager->FindTradingItemStateTool(tradingToolType) : nullptr;
    return tool ? ObjectOf(tool->TradingItemView()) : nullptr;
}

void TradingEduStep_NewTool::Activate() {
    TradingGameManager::Pause = true;
    TradingEduStepMessage::Activate();
}

void TradingEduStep_NewTool::SetDone() {
    TradingEduStepMessage::SetDone();
    if (bool* flag = ToolFlag(tradingToolType))
        *flag = true;
    else
        DebugQuor::LogError(fmt::format("TradingEduStep_NewTool.SetDone unknown tool type {0}",
                                        static_cast<int>(tradingToolType)));
    TradingEdu* edu = TradingEdu::Instance();
    if (edu) edu->RemoveToolFromEduList(tradingToolType);
    // The pause is lifted before DequeueToolEdu, because the next lesson's Activate sets it again.
    // In the reverse order the game would run on behind that lesson. It also comes before the
    // return, so play resumes even without a tutorial object.
    TradingGameManager::Pause = false;
    if (!edu) return;
    // Emptied so that ActivateToolEdu sees no tool lesson showing; otherwise the tool just
    // dequeued could be put back in the queue instead of being shown.
    edu->currentEduStep = nullptr;
    edu->DequeueToolEdu();
}

TradingEduStep_ProductDefected::Arrow TradingEduStep_ProductDefected::ArrowForSlot(std::int32_t slotNum) {
    using P = TradingEduArrowPositionType;
    using O = TradingEduArrowOffsetType;
    static constexpr std::array<Arrow, 9> bySlot = {{
        {P::BottomLeft, O::None},
        {P::BottomLeft, O::None},
        {P::TopLeft, O::None},
        {P::BottomRight, O::None},
        {P::BottomRight, O::None},
        {P::BottomRight, O::Y},
        {P::BottomRight, O::None},
        {P::BottomRight, O::None},
        {P::BottomRight, O::Y},
    }};
    // Slot 2 gives TopLeft without an offset and slot 5 gives BottomRight with offset Y. Numbers
    // outside 0 to 8, such as the -1 passed when no slot is found, fall back to a plain
    // BottomRight.
    if (slotNum < 0 || slotNum >= static_cast<std::int32_t>(bySlot.size())) return {P::BottomRight, O::None};
    return bySlot[static_cast<std::size_t>(slotNum)];
}

std::string TradingEduStep_ProductDefected::MessageTxt() { return LangManager::Translate(LABEL); }

engine::GameObject* TradingEduStep_ProductDefected::GetMessageTargetObject() {
    auto* follow = FollowObject.Get();
    // The box points at the slot under the spoilt piece, not at the piece itself, so there is no
    // target while the piece has no slot.
    QuorGames::DragAndDrop::DragDropItemSlot* slot = follow ? follow->Slot() : nullptr;
    return slot ? &slot->GetGameObject() : nullptr;
}

QuorGames::DragAndDrop::DragDropObject* TradingEduStep_ProductDefected::FindFollowObject() {
    TradingGameManager* manager = TradingGameManager::Instance();
    return manager ? dynamic_cast<QuorGames::DragAndDrop::DragDropObject*>(manager->GetEduProducDefectedDragDropObject())
                   : nullptr;
}

QuorGames::DragAndDrop::DragDropItemSlot* TradingEduStep_ProductDefected::FindTargetSlot() {
    TradingGameManager* manager = TradingGameManager::Instance();
    return manager ? dynamic_cast<QuorGames::DragAndDrop::DragDropItemSlot*>(manager->tradingItemSlotViewTrashBasket.Get())
                   : nullptr;
}

void TradingEduStep_ProductDefected::Activate() {
    TradingGameManager::Pause = true;
    // Set before the rest, since both the slot lookup below and GetMessageTargetObject read it.
    FollowObject = FindFollowObject();
    const auto* follow = FollowObject.Get();
    const auto* slot = follow ? dynamic_cast<const ITradingItemSlot*>(follow->Slot()) : nullptr;
    const Arrow arrow = ArrowForSlot(slot ? slot->SlotNum() : -1);
    // These replace the arrow values given by ApplySettings on each activation, and must be in
    // place before the base step starts.
    messageArrowPositionType = arrow.position;
    messageArrowOffsetType = arrow.offset;
    TradingEduStepDrag::Activate();
}

void TradingEduStep_ProductDefected::SetDone() {
    TradingGameManager::Pause = false;
    // ActivateProductDefectedStep reads this flag, so the lesson is not started again for this
    // save. It is set before the base step finishes.
    if (GameDataManager* game = GameDataManager::Instance()) game->isTradingEduProductFailedDone = true;
    TradingEduStepDrag::SetDone();
}
