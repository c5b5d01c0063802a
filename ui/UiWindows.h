#pragma once
// The framework's window descriptions (the modal dialog, the bottom strip, the hint bubble, the list window) and the
// shared pieces a scene's UI hub holds: the dimming overlay and the tab-button template.
#include <string>
#include <string_view>
#include <vector>

#include "engine/form/FormBuilder.h"
#include "engine/form/WindowDescription.h"
#include "engine/look/Theme.h"
#include "engine/object/GameObject.h"
#include "engine/view/UIView.h"

class TabButtonIniter;

namespace UiWindows {

inline constexpr std::string_view TabButtonTemplate = "WindowTabButton";
// The list windows keep this far in from the screen's edges.
inline constexpr float DefaultWindowMargin = 48.0f;

// Registers the descriptions and the tab-button template (once; the theme must outlive the templates).
void Register(const engine::Theme& theme);
engine::form::WindowDescription DescribeInfoActionDialog(const engine::Theme& theme);
engine::form::WindowDescription DescribeBottomDialog(const engine::Theme& theme);
engine::form::WindowDescription DescribeInfoCloudDialog(const engine::Theme& theme);
engine::form::WindowDescription DescribeWindowDefault(const engine::Theme& theme);
// The entity info window with its staff, machine and machine improvement panels.
engine::form::WindowDescription DescribeEntityInfoWindow(const engine::Theme& theme);
// A window's title row: the title filling the width and its red close button.
engine::form::Part TitleRow(const engine::Theme& theme);
// A window as large as the list windows over its own list (the spacer "list"): the title, a green button `buttonId`
// with its caption and the close button in the title row.
engine::form::WindowDescription DescribeListWindow(const engine::Theme& theme, std::string title,
                                                   std::string buttonId, std::string buttonCaption);
// Parts side by side, centred.
engine::form::Part CentredRow(std::vector<engine::form::Part> children, float gap);
// A small window's body: its parts one under another at that width, padded and spaced as the theme says.
engine::form::Part DialogPanel(const engine::Theme& theme, std::vector<engine::form::Part> children, float width);
// A button of the theme's height, with its caption, colour and id.
engine::form::Part ActionButton(const engine::Theme& theme, std::string caption, std::string color, std::string id,
                                float width);
// A request's row: the waiting caption "preloader", shown while the answer is awaited, beside the green button `id`.
engine::form::Part WaitingActionRow(const engine::Theme& theme, std::string waiting, std::string caption,
                                    std::string id, float width);
// A caption in the muted colour and, beside it, the value a window writes by its id.
engine::form::Part CaptionedValue(std::string_view caption, std::string valueId);
// The RUB and gold buttons "buyAg" and "buyAu", each after its currency's icon, centred.
engine::form::Part RubGoldButtons(float buttonWidth, float iconSize, float height, float gap);
// A tab button's face, icon and drawer on `root`; addDrawer adds the drawer's class (a window's own kind).
TabButtonIniter& BuildTabButton(const engine::Theme& theme, engine::GameObject& root,
                                TabButtonIniter& (*addDrawer)(engine::GameObject&));
// The overlay over the whole canvas, hidden.
engine::UIView& BuildOverlay(const engine::Theme& theme, engine::GameObject& canvas);

}  // namespace UiWindows
