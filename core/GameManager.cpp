/*
 * Checks whether the wallet can pay, and makes and removes the game's copies of templates. Copies
 * are entered in one of two lists of handles, one for the interface and one for the scene, and the
 * matching destroy method takes the entry out before the object goes. Interface copies may come
 * from a pool and then return to it, while scene copies are always instantiated and destroyed. The
 * lists do not own the objects, so an entry can outlive its object and is swept out by the next
 * removal.
 */
#include "core/GameManager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include <fmt/format.h>

#include "core/pool/PoolManager.h"
#include "core/pool/PoolObject.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "engine/object/Destruction.h"
#include "engine/object/ObjectRegistry.h"
#include "engine/object/Prefabs.h"
#include "factory/IsoObject.h"
#include "factory/ItemDescription.h"
#include "factory/SceneObjectState.h"
#include "ui/InfoActionDialogController.h"
#include "ui/widgets/ButtonTapPlaySoundController.h"

namespace {

// Drops the object's entry and, in the same pass, every handle whose object is already gone. A
// null object therefore still cleans the list, which ClearDynamicGOList relies on.
void Forget(std::vector<engine::Handle<engine::GameObject>>& list, const engine::GameObject* object) {
    std::erase_if(list, [object](const engine::Handle<engine::GameObject>& kept) {
        return kept.Get() == object || !kept;
    });
}

}  // namespace

GameManager* GameManager::Instance() { return SceneService<GameManager>::Find(); }

// A missing game or player state counts as a balance of 0, so only an amount of 0 or less passes
// then. A balance equal to the amount is enough. An exception is logged and answered with false,
// as if the money were short.
bool GameManager::ValidateBuy(double amount, Currency currency, const std::string& message) {
    try {
        const GameDataManager* gameData = GameDataManager::Instance();
        const double balance =
            gameData && gameData->playerState ? gameData->playerState->GetMoneyValue(currency) : 0.0;
        if (balance >= amount) return true;
        if (InfoActionDialogController* dialog = InfoActionDialogController::Instance())
            dialog->ShowDialogAddMoney(message);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("GameManager.ValidateBuy() | {0}", error.what()));
    }
    return false;
}

bool GameManager::ValidateBuy(const ItemDescription& item, Currency currency, const std::string& message) {
    return ValidateBuy(item.PriceValue(currency), currency, message);
}

engine::GameObject* GameManager::InstantiateUIObject(const engine::GameObject& prefab) {
    // A template with a pool component comes from its pool, which hands out nothing when it has none.
    const PoolObject* pooled = prefab.GetComponent<PoolObject>();
    // The pool is looked up by the template's name, so that name has to match the pool's.
    engine::GameObject* made =
        pooled ? PoolManager::GetObject(prefab.Name(), prefab.GetTransform().LocalPosition(), pooled->savePosX)
               : engine::Prefabs::Instantiate(prefab);
    if (!made) return nullptr;
    uiGOList.emplace_back(made);
    // Copies sound when tapped, as the scene's own buttons do.
    ButtonTapPlaySoundController::AddToButtons(*made);
    return made;
}

engine::GameObject* GameManager::InstantiateSceneObject(const engine::GameObject& prefab) {
    engine::GameObject* made = engine::Prefabs::Instantiate(prefab);
    if (made) dynamicGOList.emplace_back(made);
    return made;
}

engine::GameObject* GameManager::InstantiateSceneObject(const engine::GameObject& prefab,
                                                        std::shared_ptr<SceneObjectState> state) {
    try {
        // Thrown inside the try, so a null state ends like other failures here: logged, with null
        // returned.
        if (!state) throw std::invalid_argument("no saved state");
        engine::GameObject* made = engine::Prefabs::Instantiate(prefab);
        if (!made) return nullptr;
        // The id is read here because the state is moved into the component further down and is
        // empty afterwards.
        made->SetName(state->SceneObjectId());
        auto* iso = made->GetComponent<IsoObject>();
        if (!iso) {
            // The copy is not in dynamicGOList yet, so no later clearing would find it; it has to
            // be destroyed on the spot.
            DoDestroy(made);
            DebugQuor::LogError("Объект на сцене должен содержать компонент унаследованный от IsoObject");
            return nullptr;
        }
        iso->InitFromObjectState(std::move(state));
        dynamicGOList.emplace_back(made);
        return made;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("GameManager.InstantiateSceneObject() error: {0}", error.what()));
        return nullptr;
    }
}

void GameManager::DestroyGOScene(engine::GameObject* object) {
    Forget(dynamicGOList, object);
    DoDestroy(object);
}

void GameManager::DestroyGOUI(engine::GameObject* object) {
    Forget(uiGOList, object);
    // A null object falls through to DoDestroy, which ignores it.
    if (PoolObject* pooled = object ? object->GetComponent<PoolObject>() : nullptr)
        pooled->ReturnToPool();
    else
        DoDestroy(object);
}

void GameManager::DoDestroy(engine::GameObject* object) {
    if (object) engine::Destroy(object);
}

// Takes the front entry each time instead of iterating, because DestroyGOScene erases from this
// same list. The loop ends because each pass removes at least the front: a live object by match, a
// dead handle by the sweep in Forget.
void GameManager::ClearDynamicGOList() {
    while (!dynamicGOList.empty()) DestroyGOScene(dynamicGOList.front().Get());
}

// Only the bookkeeping ends here; the object itself lives on.
void GameManager::RemoveUIGOListItem(engine::GameObject* object) { Forget(uiGOList, object); }

bool GameManager::ContainsUIGO(const engine::GameObject* object) const {
    // The null test comes first so that a null argument cannot match an entry whose object is
    // gone.
    return object && std::ranges::any_of(uiGOList, [object](const auto& kept) { return kept.Get() == object; });
}

void GameManager::LogIdTaken(std::string_view name) {
    DebugQuor::LogWarning(fmt::format("Массив уже содержит объект {0}", name));
}

// Walks every registry slot, so the cost grows with all objects and not just the tracked ones.
// Empty slots and objects outside a loaded scene do not count as taking the name.
bool GameManager::NameTakenByObject(std::string_view name) {
    for (std::size_t slot = 0; slot < engine::ObjectRegistry::SlotCount(); ++slot) {
        const engine::GameObject* object = engine::ObjectRegistry::At(slot);
        if (object && object->IsInLoadedScene() && object->Name() == name) {
            DebugQuor::LogWarning(fmt::format("Объект с именем {0} уже существует", name));
            return true;
        }
    }
    return false;
}
