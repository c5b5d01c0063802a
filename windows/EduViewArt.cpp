#include "windows/EduViewArt.h"

#include <string>
#include <string_view>

#include "engine/form/ThemedUi.h"
#include "engine/object/Prefabs.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/widgets/UiImage.h"
#include "story/UIArrowController.h"
#include "windows/UIManager.h"

namespace EduViewArt {
namespace {

constexpr std::string_view ArrowRight = "EduArrowRight";
constexpr std::string_view ArrowUp = "EduArrowUp";
constexpr int ArrowPixels = 56;

// The pointer icon points left; `degrees` turns it, `anchor` places it beside the control.
void RegisterArrow(const engine::Theme& theme, std::string_view name, float degrees, engine::Vector2 anchor,
                   engine::Vector2 offset) {
    engine::Prefabs::Register(std::string(name), [&theme, degrees, anchor, offset](engine::GameObject& root) {
        auto& rect = engine::RectTransform::Require(root);
        rect.SetAnchors(anchor, anchor);
        rect.SetPivot({0.5f, 0.5f});
        rect.SetSizeDelta({static_cast<float>(ArrowPixels), static_cast<float>(ArrowPixels)});
        rect.SetAnchoredPosition(offset);
        root.GetTransform().SetLocalRotationZ(degrees);
        engine::form::ThemedUi(theme).Icon(root, engine::IconKind::Pointer, ArrowPixels).SetRaycastTarget(false);
        root.AddComponent<engine::LayoutElement>().SetIgnoreLayout(true);
        root.AddComponent<UIArrowController>();
    });
}

}  // namespace

void Register(const engine::Theme& theme) {
    if (engine::Prefabs::Contains(ArrowRight)) return;
    const float half = static_cast<float>(ArrowPixels) * 0.5f;
    RegisterArrow(theme, ArrowRight, 180.0f, {0.0f, 0.5f}, {-half, 0.0f});
    RegisterArrow(theme, ArrowUp, -90.0f, {0.5f, 0.0f}, {0.0f, -half});
}

void Build(const engine::Theme& theme, UIManager& hub) {
    Register(theme);
    hub.arrowRightPrefab = engine::Prefabs::Template(ArrowRight);
    hub.arrowUpPrefab = engine::Prefabs::Template(ArrowUp);
}

}  // namespace EduViewArt
