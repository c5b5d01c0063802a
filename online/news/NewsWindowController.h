#pragma once
// A plain news window: a header and a text. Nothing in the game opens it; the news goes to the main engineer's
// window.
#include <string>
#include <string_view>

#include "engine/form/WindowDescription.h"
#include "engine/look/Theme.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/text/Text.h"
#include "engine/view/UIButton.h"
#include "ui/WindowController.h"

class NewsWindowController final : public WindowController {
public:
    static constexpr std::string_view Name = "NewsWindow";
    static constexpr std::string_view HEADER_LABEL = "LBLY0670";

    engine::Handle<engine::UIButton> closeButton;
    engine::Handle<engine::Text> newsText;
    engine::Handle<engine::Text> headerText;

    static NewsWindowController* Instance();
    static engine::form::WindowDescription Describe(const engine::Theme& theme);
    static void Register();
    static NewsWindowController* Build(const engine::Theme& theme, engine::GameObject& canvas);

    static void ShowNewsStatic(std::string news);
    void ShowNews(std::string news);
    void ShowNews(std::string news, std::string header);
};
