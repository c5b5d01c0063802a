/*
 * Finds, makes, switches and removes the arrow objects hanging under controls. Creation reuses an
 * arrow the game manager lists as its own and otherwise instantiates the template, through the
 * manager when there is one and directly when there is not. No list of arrows is kept here:
 * removal and the global switch scan the scene each time.
 */
#include "story/UIArrowController.h"

#include <vector>

#include "core/GameManager.h"
#include "engine/object/Destruction.h"
#include "engine/object/ObjectFind.h"
#include "engine/object/Prefabs.h"
#include "engine/ui/RectTransform.h"

namespace {

// Templates excluded: they are no arrows of the scene.
std::vector<UIArrowController*> AllArrows() { return engine::FindObjectsOfType<UIArrowController>(true); }

}  // namespace

UIArrowController* UIArrowController::CreateArrow(engine::GameObject& parent, const engine::GameObject* prefab,
                                                  bool setActive, bool setPos, float xPos, float yPos) {
    UIArrowController* arrow = parent.GetComponentInChildren<UIArrowController>(true);
    // A second look by direct parent when the child search finds nothing; with several matches the
    // last one scanned is taken.
    if (!arrow)
        for (UIArrowController* any : AllArrows())
            if (any->GetGameObject().Parent() == &parent) arrow = any;
    GameManager* game = GameManager::Instance();
    if (!arrow || (game && !game->ContainsUIGO(&arrow->GetGameObject()))) {
        if (!prefab) return arrow;
        engine::GameObject* made = game ? game->InstantiateUIObject(*prefab) : engine::Prefabs::Instantiate(*prefab);
        if (!made) return arrow;
        made->SetParent(&parent, false);
        // The position goes to a newly made arrow only; a reused one keeps its place whatever
        // setPos says.
        if (setPos)
            if (engine::RectTransform* rect = engine::RectTransform::Of(*made))
                rect->SetAnchoredPosition({xPos, yPos});
        arrow = made->GetComponent<UIArrowController>();
        if (!arrow) arrow = &made->AddComponent<UIArrowController>();
    }
    arrow->GetGameObject().SetActive(setActive);
    return arrow;
}

void UIArrowController::DestroyArrow(engine::GameObject& parent) {
    GameManager* game = GameManager::Instance();
    for (UIArrowController* arrow : AllArrows())
        if (arrow->GetGameObject().Parent() == &parent) {
            if (game)
                game->DestroyGOUI(&arrow->GetGameObject());
            else
                engine::Destroy(&arrow->GetGameObject());
        }
}

void UIArrowController::ActivateAll(bool value) {
    for (UIArrowController* arrow : AllArrows()) arrow->GetGameObject().SetActive(value);
}
