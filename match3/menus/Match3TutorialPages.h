#pragma once
// The "Tutorial" menu's pages: a picture of the board (the four targets, then the boosters) over its explanation,
// turned by the menu's arrows; the page's picture is let go when the menu hides.
#include <cstdint>

#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/text/Text.h"

class Match3TutorialPages final : public engine::Behaviour {
public:
    // The frame whose picture shows the page.
    engine::Handle<engine::GameObject> picture;
    engine::Handle<engine::Text> text;
    engine::Handle<engine::Text> pageText;

    std::int32_t Page() const { return page_; }
    // Page 1 to the last; a turn past either end stays.
    void ShowPage(std::int32_t page);
    void Next() { ShowPage(page_ + 1); }
    void Previous() { ShowPage(page_ - 1); }

protected:
    void OnEnable() override { ShowPage(1); }
    void OnDisable() override;

private:
    std::int32_t page_ = 1;
};
