// The first-run tutorial played by a player who does what it shows: the mark decides the next tap.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include "ui/WindowController.h"
#include <typeinfo>
#include <vector>

#include "core/save/GameDataManager.h"
#include "engine/form/Form.h"
#include "engine/object/ObjectFind.h"
#include "engine/view/Animator.h"
#include "engine/view/UIButton.h"
#include "factory/MachineController.h"
#include "factory/MachineView.h"
#include "story/StoryStateEdu.h"
#include "story/StoryStateEdu_Quality.h"
#include "story/StoryStateEduTrigger.h"
#include "story/StoryStateViewMarks.h"
#include "story/UIArrowController.h"
#include "tests/app/PlayedGameFixture.h"
#include "ui/InfoActionDialogController.h"
#include "ui/InfoCloudDialog.h"
#include "ui/WindowBottomDialogController.h"
#include "core/lang/LangManager.h"
#include "economy/OrderDescription.h"
#include "engine/text/Text.h"
#include "ui/EntityInfoWindowController.h"
#include "windows/NewLevelInfoController.h"
#include "windows/WindowOrdersInfoController.h"
#include "windows/tiles/WindowTileIniterOrderInfoItem.h"
#include "windows/ProductUnlockWindowController.h"

namespace joinery::testing {
namespace {

// Enough for the whole chain with its waits; a tutorial that needs more is stuck.
constexpr int MaxSteps = 400;
// In seconds of game clock. Waits in a row double from the first to the longest: 15, 30, 60 and so
// on to 1920, then 3600 each time.
constexpr double FirstWait = 15.0;
constexpr double LongestWait = 3600.0;

std::string ActiveLesson() {
    const GameDataManager* game = GameDataManager::Instance();
    if (!game) return {};
    // Triggers are passed over even when active, so the name is that of a lesson proper. Empty
    // when there is no game data or no lesson is active.
    for (const auto& [name, state] : game->storyStateList)
        if (state && state->IsEdu() && state->IsActive() && !dynamic_cast<const StoryStateEduTrigger*>(state.get()))
            return name;
    return {};
}

bool Pulses(const StoryStateViewClickBite& view) {
    const auto* pulse = view.GetComponent<engine::Animator>();
    // A view without an animator counts as not pulsing.
    return pulse && pulse->GetBool(StoryStateViewClickBite::CLICK_BITE_PARM);
}

// The controls carrying a running arrow or pulse, the top window's first.
std::vector<const engine::GameObject*> MarkedControls() {
    std::vector<std::pair<int, const engine::GameObject*>> marked;
    for (const StoryStateViewArrow* view : engine::FindObjectsOfType<StoryStateViewArrow>()) {
        // Scene arrows derive from this type but mark machines, not controls; MarkedMachine deals
        // with them.
        if (dynamic_cast<const StoryStateViewArrowScene*>(view) || view->IsViewStopped()) continue;
        const UIArrowController* arrow = view->ArrowController.Get();
        if (arrow && arrow->GetGameObject().ActiveInHierarchy() && view->GetGameObject().ActiveInHierarchy())
            marked.emplace_back(view->SortNumUI(), &view->GetGameObject());
    }
    for (const StoryStateViewClickBite* view : engine::FindObjectsOfType<StoryStateViewClickBite>())
        if (!view->IsViewStopped() && Pulses(*view) && view->GetGameObject().ActiveInHierarchy())
            marked.emplace_back(view->SortNumUI(), &view->GetGameObject());
    // Highest order first. The sort is stable and arrows were added before pulses, so an arrow
    // wins a tie: arrow 10, arrow 30, pulse 30 become arrow 30, pulse 30, arrow 10.
    std::stable_sort(marked.begin(), marked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<const engine::GameObject*> controls;
    for (const auto& [order, control] : marked) controls.push_back(control);
    return controls;
}

// The machine a running scene arrow marks, when a player would tap it now: its marker shows, or, without one, its
// profit bubble does.
MachineController* MarkedMachine() {
    for (StoryStateViewArrowScene* view : engine::FindObjectsOfType<StoryStateViewArrowScene>()) {
        if (view->IsViewStopped()) continue;
        auto* machine = view->GetComponentInParent<MachineController>();
        // An arrow that hangs under no machine gives nothing to tap, so the search goes on.
        if (!machine) continue;
        const auto* look = machine->GetComponent<MachineView>();
        if (machine->EduViewShows() || (look && look->RewardIsActive())) return machine;
    }
    return nullptr;
}

MachineController* Highlighted() {
    // The first machine found in Select mode is enough, as the caller taps one per step and then
    // looks again.
    for (MachineController* machine : engine::FindObjectsOfType<MachineController>())
        if (machine->mode == MachineController::Mode::Select) return machine;
    return nullptr;
}

// Null both for an empty handle and for a hidden button, so callers can test and use the result in
// one go.
const engine::GameObject* Shown(const engine::Handle<engine::UIButton>& button) {
    const engine::UIButton* live = button.Get();
    return live && live->GetGameObject().ActiveInHierarchy() ? &live->GetGameObject() : nullptr;
}

// A shown button of that name in the window.
const engine::GameObject* ShownButton(const engine::Component& window, std::string_view name) {
    for (const engine::UIButton* button : window.GetGameObject().GetComponentsInChildren<engine::UIButton>(false))
        if (button->GetGameObject().Name() == name && button->GetGameObject().ActiveInHierarchy())
            return &button->GetGameObject();
    return nullptr;
}

bool SaysNotEnoughMachines(InfoActionDialogController& dialog) {
    // The dialog serves several questions; only its translated text tells this one, which needs
    // purchases rather than a plain yes.
    const engine::Text* text = dialog.messageText.Get();
    return dialog.IsActive() && text &&
           text->GetText() == LangManager::Translate(OrderDescription::NO_MACHINES_NOR_STAFF_LABEL);
}

}  // namespace

// While the buy-all is not built the second product's order finds no free machine: the player buys what its
// window lists, need by need, from the need's own button, and takes the order again.
void PlayedGameFixture::BuyOrderNeeds() {
    WindowOrdersInfoController* orders = WindowOrdersInfoController::Instance();
    ASSERT_TRUE(orders && orders->IsActive());
    for (const auto& need : orders->orderInfoItem) {
        const WindowTileIniterOrderInfoItem* tile = need.Get();
        // A need whose button is not showing has nothing to buy from here and is skipped.
        if (!tile || !Shown(tile->productButton)) continue;
        AuditButtons();
        ASSERT_TRUE(Tap(*Shown(tile->productButton)));
        EntityInfoWindowController* info = EntityInfoWindowController::Instance();
        ASSERT_TRUE(info && info->IsActive());
        const engine::GameObject* buy = ShownButton(*info, "machineBuyRub");
        // A need is met by a machine or by an employee; the machine's button is tried first, the
        // hire's when that is not shown.
        if (!buy) buy = ShownButton(*info, "emplBuy");
        ASSERT_NE(buy, nullptr);
        AuditButtons();
        ASSERT_TRUE(Tap(*buy));
        WindowBottomDialogController* strip = WindowBottomDialogController::Instance();
        // Taken only when the purchase opened the placing strip; otherwise there is nothing to
        // confirm.
        if (strip && strip->IsActive() && Shown(strip->okButton)) {
            ASSERT_TRUE(Tap(*Shown(strip->okButton)));
        }
        // The info window can stay open after the purchase, and it would cover the button of the
        // next need.
        if (info->IsActive()) {
            ASSERT_TRUE(Tap(info->GetComponent<engine::form::Form>()->GetObject("close")));
        }
        // Once the orders window has closed, the remaining needs have no buttons to tap.
        if (!orders->IsActive()) return;
    }
}

// Each step makes one move at most and then looks at the screen afresh. The order of the checks is
// the priority: bubble, level window, shortage dialog, marked control, marked machine, highlighted
// machine, confirmation, and a wait when none applies. It ends with the tutorial or after
// MaxSteps.
std::vector<std::string> PlayedGameFixture::FollowTutorial() {
    std::vector<std::string> lessons;
    double wait = FirstWait;
    // Adds a lesson only when it differs from the last one noted: A, A, B, A is kept as A, B, A.
    const auto note = [&lessons] {
        const std::string lesson = ActiveLesson();
        if (!lesson.empty() && (lessons.empty() || lessons.back() != lesson)) lessons.push_back(lesson);
    };
    for (int step = 0; step < MaxSteps && StoryStateEdu::IsEduActive(); ++step) {
        note();
        ReadMessages();
        // Noted again because reading a message can move the tutorial on to another lesson.
        note();
        AuditButtons();
        const engine::GameObject* next = nullptr;
        if (InfoCloudDialog* bubble = InfoCloudDialog::Instance(); bubble && bubble->IsActive())
            next = Shown(bubble->closeButton);
        if (NewLevelInfoController* level = NewLevelInfoController::Instance(); !next && level && level->IsActive())
            next = &level->GetComponent<engine::form::Form>()->GetObject("ok");
        // Comes before the marks, since the order cannot go on until its needs are bought. A
        // bubble or a level window already chosen keeps its turn.
        if (InfoActionDialogController* dialog = InfoActionDialogController::Instance();
            !next && dialog && SaysNotEnoughMachines(*dialog) && Shown(dialog->leftButton)) {
            Tap(*Shown(dialog->leftButton));
            BuyOrderNeeds();
            continue;
        }
        const std::vector<const engine::GameObject*> marked = MarkedControls();
        if (!next && !marked.empty()) next = marked.front();
        if (next) {
            // A control that cannot be tapped does not end the step: the machines and
            // confirmations below still get their chance.
            if (Tap(*next)) {
                wait = FirstWait;
                continue;
            }
        }
        if (MachineController* machine = MarkedMachine()) {
            // TapScene reports no result, so the tap counts as progress and the wait starts over.
            TapScene(MachinePoint(*machine));
            wait = FirstWait;
            continue;
        }
        // A selection for an order: a highlighted machine is the one to choose.
        if (MachineController* choosable = Highlighted()) {
            TapScene(MachinePoint(*choosable));
            wait = FirstWait;
            continue;
        }
        // What the marks led to asks for a yes: the placing strip's OK, a purchase's or a hire's confirmation.
        WindowBottomDialogController* strip = WindowBottomDialogController::Instance();
        InfoActionDialogController* dialog = InfoActionDialogController::Instance();
        ProductUnlockWindowController* unlock = ProductUnlockWindowController::Instance();
        // One question is answered per step, the dialog before the strip, the strip before the
        // unlock window. The order's accept button comes last and only while its window is on top,
        // since another window would cover it.
        if (dialog && dialog->IsActive() && Shown(dialog->leftButton))
            next = Shown(dialog->leftButton);
        else if (strip && strip->IsActive() && Shown(strip->okButton))
            next = Shown(strip->okButton);
        else if (unlock && unlock->IsActive() && Shown(unlock->buyAgButton))
            next = Shown(unlock->buyAgButton);
        else if (WindowOrdersInfoController* orders = WindowOrdersInfoController::Instance();
                 orders && orders->IsActive() && WindowController::TopWindow() == orders && Shown(orders->acceptButton))
            next = Shown(orders->acceptButton);
        // Only a tap that landed resets the wait; a failed one falls through to the clock below.
        if (next && Tap(*next)) {
            wait = FirstWait;
            continue;
        }
        // Nothing to tap: the lesson waits for the factory (a cycle's profit, a research).
        Wait(wait);
        // Longer each time nothing can be tapped, so a long research is crossed in few steps while
        // a short cycle is not overshot by much.
        wait = std::min(wait * 2.0, LongestWait);
    }
    // The last lesson may leave a message open, which would stand in the way of the test's next
    // look at the screen.
    ReadMessages();
    std::string marks;
    // Hidden views are listed too, so the failure text shows where each mark stood when the play
    // stopped.
    for (const StoryStateView* view : engine::FindObjectsOfType<StoryStateView>(true))
        marks += "\n  " + view->GetGameObject().Name() + " " + typeid(*view).name() +
                 (view->IsViewStopped() ? " stopped" : " running") + " order " + std::to_string(view->SortNumUI()) +
                 (view->GetGameObject().ActiveInHierarchy() ? " shown" : " hidden");
    // A non-fatal check, as GoogleTest's fatal ones cannot be used in a function that returns a
    // value; the caller still gets the lessons met so far.
    EXPECT_FALSE(StoryStateEdu::IsEduActive()) << "the tutorial stuck in " << ActiveLesson() << ", marks:" << marks
                                               << "\nzero-quality product: " << StoryStateEdu_QualityAg::GetFirstOrderIdZeroLevel()
                                               << "\nmessages waiting: "
                                               << GameDataManager::Instance()->storyStateMessageQueue.Count();
    return lessons;
}

}  // namespace joinery::testing
