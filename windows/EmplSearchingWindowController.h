#pragma once
// The window that tells the player new candidates of one kind and level are being searched for, and offers to
// finish the search at once for gold; without the head of HR it also tells what hiring him would change.
#include <memory>
#include <string>
#include <string_view>

#include "engine/look/Theme.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/text/Text.h"
#include "engine/view/UIButton.h"
#include "engine/widgets/UiImage.h"
#include "ui/WindowController.h"

class ManDescription;
class WindowTileIniter;

class EmplSearchingWindowController final : public WindowController {
public:
    static constexpr std::string_view Name = "EmplSearchingWindow";
    static constexpr std::string_view SEARCHING_LABEL = "LBLW0039";
    static constexpr std::string_view HR_HINT_LABEL = "LBLW0143";

    engine::Handle<engine::UiImage> emplIconImage;
    engine::Handle<engine::Text> auButtonText;
    engine::Handle<engine::Text> descriptionText;
    engine::Handle<WindowTileIniter> windowTileIniter;
    std::shared_ptr<::ManDescription> manDescription;

    static EmplSearchingWindowController* Instance();
    static void Register();
    static EmplSearchingWindowController* Build(const engine::Theme& theme, engine::GameObject& canvas);
    // Closes the scene's window when it is open.
    static void CloseIfActive();
    // The translated text, with the head of HR's paragraph while he is not hired.
    static std::string DescriptionText(bool hrHired);

    // Opens for the kind and level; the tile is the recruit tile that asked, if any.
    void Show(std::shared_ptr<::ManDescription> description, WindowTileIniter* tile);
    void InitView();
    void buySearchingAuButton();
};
