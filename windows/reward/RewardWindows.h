#pragma once
// The daily reward's window, its flying amount, the manager that opens it and the offline warning button.
namespace engine {
class GameObject;
class Theme;
}  // namespace engine

namespace RewardWindows {

void Register(const engine::Theme& theme);
void Build(const engine::Theme& theme, engine::GameObject& canvas);

}  // namespace RewardWindows
