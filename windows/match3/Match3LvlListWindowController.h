#pragma once
// The match-3 level list: 17 rows of six levels, scrolled to the row of the first level without stars, opened from
// player level START_LVL (a message says so before), with the loop in its caption and a help button.
#include <cstdint>
#include <string_view>

#include "engine/look/Theme.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/text/Text.h"
#include "ui/WindowController.h"
#include "ui/WindowTabContent.h"
#include "ui/content/WindowContentScrollVController.h"

class Match3LvlListWindowController final : public WindowController {
public:
    static constexpr std::string_view Name = "Match3LvlListWindow";
    static constexpr std::int32_t START_LVL = 3;
    static constexpr std::int32_t SHORT_LIST_LEN = 7;

    engine::Handle<engine::Text> textDifficultyLevel;
    engine::Handle<WindowContentScrollVController> scrollV;
    // The place the list panel is made in on the first show.
    engine::Handle<engine::GameObject> listPlace;
    WindowTabContentScrollV windowTabContentScrollV;
    bool isContentListIniter = false;

    static Match3LvlListWindowController* Instance();
    static void Register(const engine::Theme& theme);
    static Match3LvlListWindowController* Build(const engine::Theme& theme, engine::GameObject& canvas);

    // From the match-3 button, the match-3 tasks' go-to and on leaving a level: the list, or below player level
    // START_LVL the message that says from which level it opens.
    static void Show();
    static bool IsShown();
    // The help button.
    void ShowHelp();
    void ShowWindow(int activeTabNum) override;

private:
    void BuildLvlList();
    void MakePanel();
};
