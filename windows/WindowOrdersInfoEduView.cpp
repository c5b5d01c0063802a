// The orders window's tutorial marks: the running lesson's pulse on the control it asks for and locks on the
// controls it does not.
#include <vector>

#include "engine/view/UIButton.h"
#include "story/StoryStateEdu_Machine.h"
#include "story/StoryStateEdu_NewLvl.h"
#include "story/StoryStateEdu_Product.h"
#include "story/StoryStateEdu_Profit.h"
#include "story/StoryStateEdu_Quality.h"
#include "story/StoryStateEdu_RunProduct.h"
#include "story/StoryStateEdu_Worker.h"
#include "story/StoryStateViewLock.h"
#include "story/StoryStateViewMarks.h"
#include "windows/ImproveProductLvlUIController.h"
#include "windows/WindowOrdersInfoController.h"
#include "windows/tiles/WindowTileIniterOrderInfoItem.h"

namespace {

// Item n is the product button of requirement tile n; Ag and Au the purchase buttons of quality level 1.
enum class Control { None, Item1, Item2, Item3, Ag, Au, Accept, BuyAll };

// Ties one lesson step to the control that pulses and the controls locked while that step is
// active. Controls in neither place are left as they are.
struct EduRow {
    StoryStateType step;
    Control click;
    std::vector<Control> locks;
};

// The rows are in order of preference, because InitEduView applies the first active one and stops.
// A new step needs a row here to get marks.
const std::vector<EduRow>& Rows() {
    using C = Control;
    // Built on the first call and kept, so later passes walk the same table without allocating the
    // lock vectors again.
    static const std::vector<EduRow> rows = {
        {StoryStateType::Of<StoryStateEdu_Machine1>(), C::Item1, {C::Item2, C::Item3, C::Ag, C::Au}},
        {StoryStateType::Of<StoryStateEdu_Worker>(), C::Item2, {C::Item3, C::Ag, C::Au}},
        {StoryStateType::Of<StoryStateEdu_Engineer>(), C::Item3, {C::Ag, C::Au}},
        {StoryStateType::Of<StoryStateEdu_RunProduct1>(), C::Accept, {C::Ag, C::Au}},
        {StoryStateType::Of<StoryStateEdu_RunProduct2>(), C::BuyAll,
         {C::Item1, C::Item2, C::Item3, C::Ag, C::Au, C::Accept}},
        {StoryStateType::Of<StoryStateEdu_Profit>(), C::None, {C::Ag, C::Au}},
        {StoryStateType::Of<StoryStateEdu_Product2>(), C::None, {C::Ag, C::Au}},
        {StoryStateType::Of<StoryStateEdu_NewLvl>(), C::None, {C::Ag, C::Au}},
        {StoryStateType::Of<StoryStateEdu_QualityAg>(), C::Ag, {C::Au}},
        {StoryStateType::Of<StoryStateEdu_QualityAu>(), C::Au, {}},
    };
    return rows;
}

}  // namespace

// Runs the base class's marks first, then finds the row of the active step and turns its controls
// into marks on the buttons' game objects.
void WindowOrdersInfoController::InitEduView() {
    WindowController::InitEduView();
    // This comes before the IsEduActive test, so that a lesson it starts is seen by that test and
    // marked in the same pass.
    StoryStateEdu::ActivateStoryEdu(StoryStateType::Of<StoryStateEdu_Machine1>(), true);
    if (!StoryStateEdu::IsEduActive() || !GetGameObject().ActiveInHierarchy()) return;
    // Maps a control to its live button. The result is null for None and for a button or holder
    // that is absent, and the callers below skip nulls.
    const auto button = [this](Control control) -> engine::UIButton* {
        const auto item = [this](int n) {
            // Tiles are indexed from zero, so Item1 reads orderInfoItem[0] and Item3 reads
            // orderInfoItem[2].
            const WindowTileIniterOrderInfoItem* tile = orderInfoItem[n].Get();
            return tile ? tile->productButton.Get() : nullptr;
        };
        // Index 0 holds quality level 1, the one whose Ag and Au buttons the lessons use.
        const ImproveProductLvlUIController* first = improveProductUIController[0].Get();
        switch (control) {
            case Control::Item1: return item(0);
            case Control::Item2: return item(1);
            case Control::Item3: return item(2);
            case Control::Ag: return first ? first->buyAgButton.Get() : nullptr;
            case Control::Au: return first ? first->buyAuButton.Get() : nullptr;
            case Control::Accept: return acceptButton.Get();
            case Control::BuyAll: return buyAllButton.Get();
            case Control::None: break;
        }
        return nullptr;
    };
    for (const EduRow& row : Rows()) {
        if (!StoryState::IsStoryActive(row.step)) continue;
        // Rows with None, such as the profit step, get no pulse here but still set their locks.
        if (engine::UIButton* click = button(row.click))
            StoryState::ActivateView<StoryStateViewClickBite>(click->GetGameObject(), row.step);
        // Each lock is resolved on its own, so one absent button does not keep the others from
        // being locked.
        for (const Control lock : row.locks)
            if (engine::UIButton* locked = button(lock))
                StoryState::ActivateView<StoryStateViewLock>(locked->GetGameObject(), row.step);
        // Stopping at the first active row keeps two steps from marking the same window, where one
        // could lock what the other asks for.
        return;
    }
}
