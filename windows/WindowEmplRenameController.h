#pragma once
// The dialog that gives an employee a name of the player's own: a one-line input filled with the shown name, saved
// only while it is not empty. A typed name comes from outside the game: it is cut to MAX_NAME_LENGTH characters and
// its blanks at both ends are trimmed before it is kept.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/look/Theme.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/view/UIButton.h"
#include "engine/widgets/InputField.h"
#include "ui/WindowController.h"

class WindowTileIniterEmplList;

class WindowEmplRenameController final : public WindowController {
public:
    static constexpr std::string_view Name = "WindowEmplRename";
    static constexpr std::size_t MAX_NAME_LENGTH = 32;

    engine::Handle<engine::InputField> emplNameInputField;
    engine::Handle<engine::UIButton> saveButton;
    engine::Handle<WindowTileIniterEmplList> windowTileIniterEmplList;

    static WindowEmplRenameController* Instance();
    static void Register();
    static WindowEmplRenameController* Build(const engine::Theme& theme, engine::GameObject& canvas);

    // The typed text as it may be kept: blanks at both ends trimmed, at most MAX_NAME_LENGTH code points.
    static std::string CleanName(std::string_view typed);

    // Opens for the tile's employee, filled with his shown name; nothing without one.
    void RenameEmpl(WindowTileIniterEmplList* tile);
    void TextValueChanged();
    void CloseOk();
    void CloseCancel() { CloseWindow(); }
};
