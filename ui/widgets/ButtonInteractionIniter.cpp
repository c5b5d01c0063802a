/*
 * Switches a button's outlines and icon between their enabled and disabled looks when UpdateState
 * is called.
 */
#include "ui/widgets/ButtonInteractionIniter.h"

#include <exception>

#include <fmt/format.h>

#include "core/utils/DebugQuor.h"

void ButtonInteractionIniter::UpdateState(bool interactable) {
    try {
        // UpdateState may come before Start, so it gathers the outlines itself if need be.
        InitOutlineList();
        // The test reads the present colour, so an outline set to white here is skipped from then
        // on.
        for (const auto& outline : outlineList)
            if (outline && !(outline->EffectColor() == engine::Color::White()))
                outline->SetEffectColor(GetTextColor(interactable));
        if (iconImage) iconImage->SetSprite(interactable ? enabledIconSprite : disabledIconSprite);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ButtonInteractionIniter.UpdateState() | {0}", error.what()));
    }
}

engine::Color ButtonInteractionIniter::GetTextColor(bool interactable) const {
    return interactable ? enabledTextColor : disabledTextColor;
}

void ButtonInteractionIniter::InitOutlineList() {
    // A flag rather than an empty list marks the search as done, so a button without outlines is
    // not searched again.
    if (outlineListInited) return;
    for (engine::Outline* outline : GetComponentsInChildren<engine::Outline>(true)) outlineList.emplace_back(outline);
    outlineListInited = true;
}
