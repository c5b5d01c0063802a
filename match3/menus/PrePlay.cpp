/*
 * Rebuilds the level's target view on each enable: it hides the five target objects, then shows
 * and fills those that the running level's target needs. The play and failed menus share this
 * code, and two flags decide which of the two ingredient views stay visible. A linked
 * MenuFailedController sets its marks and leftover texts last, once the views are filled.
 */
#include "match3/menus/PrePlay.h"

#include <fmt/format.h>

#include <array>
#include <exception>
#include <string>

#include "core/utils/DebugQuor.h"
#include "engine/form/PictureFit.h"
#include "engine/text/Text.h"
#include "match3/board/LevelManager.h"
#include "match3/menus/MenuFailedController.h"

namespace {

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* alive = object.Get()) alive->SetActive(shown);
}

// The view's count: its one text, beside the picture.
void SetCount(const engine::Handle<engine::GameObject>& object, std::int32_t count) {
    engine::GameObject* view = object.Get();
    if (!view) return;
    if (engine::Text* text = view->GetComponentInChildren<engine::Text>(true)) text->SetText(fmt::format("{0}", count));
}

}  // namespace

void PrePlay::InitTargets() {
    try {
        // The object may have shown another target on an earlier enable, so all views are hidden
        // first. Without a running level they stay hidden.
        Show(blocksObject, false);
        Show(ingr1, false);
        Show(ingr2, false);
        Show(scoreTargetObject, false);
        Show(starObject, false);
        const LevelManager* runner = LevelManager::Instance();
        if (!runner) return;
        switch (runner->target) {
            case Match3Target::SCORE:
                Show(scoreTargetObject, true);
                SetCount(scoreTargetObject, runner->star1());
                break;
            case Match3Target::BLOCKS:
                Show(blocksObject, true);
                SetCount(blocksObject, runner->TargetBlocks());
                break;
            case Match3Target::COLLECT:
            case Match3Target::INGREDIENT: {
                // Two targets of the same item show as one; the runner merges them the same way when the board starts.
                std::array<std::int32_t, 2> counts{runner->GetIngrCountTarget(0), runner->GetIngrCountTarget(1)};
                std::array<std::string, 2> sprites;
                // Tells a slot that names an item from an empty one, whatever its count. The
                // failed menu needs this to keep showing a target that was met and whose count is
                // down to 0.
                std::array<bool, 2> set{};
                const bool collect = runner->target == Match3Target::COLLECT;
                for (std::size_t i = 0; i < 2; ++i) {
                    sprites[i] = collect ? runner->GetItemSprite(runner->collectItems[i])
                                         : runner->GetItemSprite(runner->ingrTarget[i]);
                    set[i] = collect ? runner->collectItems[i] != CollectItems::None
                                     : runner->ingrTarget[i] != Ingredients::None;
                }
                const bool same = collect ? runner->collectItems[0] == runner->collectItems[1]
                                          : runner->ingrTarget[0] == runner->ingrTarget[1];
                // With 12 and 8 of one item the first view shows 20 and the second slot is
                // emptied, which hides its view on both the play and the failed menu. If either
                // count is already 0 there is nothing to add and the slots stay as they are.
                if (counts[0] > 0 && counts[1] > 0 && same) {
                    counts[0] += counts[1];
                    counts[1] = 0;
                    set[1] = false;
                }
                const std::array<const engine::Handle<engine::GameObject>*, 2> views{&ingr1, &ingr2};
                for (std::size_t i = 0; i < 2; ++i) {
                    bool shown = true;
                    if (isMenuFailed) shown = set[i];
                    // The index 1 - i is the other slot. Counts of 5 and 0 hide the second view,
                    // while 0 and 0 leave both shown, so the play menu is not left without a
                    // target.
                    if (isMenuPlay && counts[i] <= 0 && counts[1 - i] > 0) shown = false;
                    Show(*views[i], shown);
                    if (engine::GameObject* view = views[i]->Get())
                        if (auto* fit = view->GetComponentInChildren<engine::form::PictureFit>(true)) fit->Show(sprites[i], {});
                    // Picture and count are written to a hidden view as well, so it holds nothing
                    // from an earlier level.
                    SetCount(*views[i], counts[i]);
                }
                break;
            }
        }
        // Every level asks for the first star's score; a score level's target says it already.
        if (isMenuFailed && runner->target != Match3Target::SCORE) {
            Show(starObject, true);
            SetCount(starObject, runner->star1());
        }
        if (MenuFailedController* failed = menuFailedController.Get()) {
            failed->InitViewCheckIcon();
            failed->InitViewText();
        }
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("PrePlay.InitTargets() {0}", error.what()));
    }
}
