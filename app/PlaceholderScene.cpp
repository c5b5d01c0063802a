/*
 * Registers the builder of a scene that holds only a floor and a title, the title with the higher
 * sort order, 10 against 0.
 */
#include "app/PlaceholderScene.h"

#include <string>

#include "app/IsometricFloor.h"
#include "app/TitleText.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"

namespace joinery {

void PlaceholderScene::Register() {
    engine::SceneManager::Register(std::string(Name), [] {
        engine::GameObject::Create("Floor").AddComponent<IsometricFloor>().SetSortOrder(0);
        engine::GameObject::Create("Title").AddComponent<TitleText>(std::string(Title)).SetSortOrder(10);
    });
}

}  // namespace joinery
