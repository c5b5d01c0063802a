/*
 * Presents one head employee in a window and moves the lessons tied to hiring one along. Show
 * fills the panel before it opens the window, and InitEduView later reads the role back from that
 * panel. The closeAfterBuy flag set by Show decides whether CloseBuyHeadEmplWindow closes the
 * window, and closing clears it.
 */
#include "windows/HeadEmplInfoWindowController.h"

#include <fmt/format.h>

#include <exception>

#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "story/StoryStateEduTrigger_HeadEmpl.h"
#include "story/StoryStateEdu_Anchors.h"
#include "story/StoryStateViewLock.h"
#include "story/StoryStateViewMarks.h"

HeadEmplInfoWindowController* HeadEmplInfoWindowController::Instance() {
    return SceneService<HeadEmplInfoWindowController>::Find();
}

// The description must already be owned by a shared_ptr, because shared_from_this throws otherwise
// and the window would then stay unopened with only a log entry.
void HeadEmplInfoWindowController::Show(HeadEmplDescription& description, bool closeAfterBuy) {
    try {
        HeadEmplInfoWindowController* window = Instance();
        MEMessageHeadEmplController* panel = window ? window->messageHeadEmplController.Get() : nullptr;
        if (!panel) {
            DebugQuor::LogWarning("HeadEmplInfoWindowController.Show() | no window in the scene");
            return;
        }
        window->closeAfterBuy = closeAfterBuy;
        panel->parentWindow = engine::Handle<WindowController>(window);
        panel->InitView(description.shared_from_this(), true, nullptr);
        window->ShowWindow(0);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("HeadEmplInfoWindowController.Show() | {0}", error.what()));
    }
}

// Does nothing unless the window is open and was shown with closeAfterBuy set, so callers need not
// check first.
void HeadEmplInfoWindowController::CloseBuyHeadEmplWindow() {
    HeadEmplInfoWindowController* window = Instance();
    if (window && window->closeAfterBuy && window->IsActive()) window->CloseWindow();
}

void HeadEmplInfoWindowController::CloseWindow() {
    WindowController::CloseWindow();
    // Cleared on every close, so one showing's choice does not linger after it.
    closeAfterBuy = false;
}

void HeadEmplInfoWindowController::InitEduView() {
    try {
        const auto lesson = StoryStateType::Of<StoryStateEdu_HeadEmpl>();
        if (StoryStateEdu::IsEduActive() && StoryState::IsStoryActive(lesson)) {
            const MEMessageHeadEmplController* panel = messageHeadEmplController.Get();
            // When this check fails the lesson is marked done at once, and no button is marked for
            // it.
            if (!StoryStateEdu_HeadEmpl::CheckMoneyHireHeadOfLaboratory()) {
                StoryStateEdu::SetStoryDoneEdu(lesson, true);
            } else if (panel) {
                // The arrow goes on the RUB button and the lock on the gold one, both tied to the
                // same lesson. A missing button is skipped without affecting the other.
                if (engine::UIButton* silver = panel->buyRUBButton.Get())
                    StoryState::ActivateView<StoryStateViewArrow>(silver->GetGameObject(), lesson);
                if (engine::UIButton* gold = panel->buyGoldButton.Get())
                    StoryState::ActivateView<StoryStateViewLock>(gold->GetGameObject(), lesson);
            }
        }
        // The trigger lesson ends once the head of laboratory shows.
        const MEMessageHeadEmplController* panel = messageHeadEmplController.Get();
        // Stands outside the lesson check above, so the trigger can finish even when that lesson
        // is not active. With no panel, shown is null and the trigger is left as it is.
        const auto& shown = panel ? panel->Description() : nullptr;
        const auto trigger = StoryStateType::Of<StoryStateEduTrigger_HeadEmpl>();
        if (shown && shown->Type() == HeadEmplDescription::HeadEmplType::HeadOfLaboratory &&
            StoryStateEduTrigger::IsStoryActiveEduTrigger(trigger))
            StoryStateEduTrigger::DoFinish(trigger, false, false);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("HeadEmplInfoWindowController.InitEduView() | {0}", error.what()));
    }
}
