#pragma once
// The main scene's four waiting overlays: the common one with its message, the saving one, the window of a cloud
// restore and the short screen of a language change.
#include <string_view>

#include "engine/look/Theme.h"
#include "engine/object/GameObject.h"

namespace PreloaderOverlays {

inline constexpr std::string_view CommonPreloader = "CommonPreloader";
inline constexpr std::string_view SaveDataPreloader = "SaveDataPreloader";
inline constexpr std::string_view LoadScenePreloader = "LoadScenePreloader";
inline constexpr std::string_view ChangeLanguagePreloader = "ChangeLanguagePreloader";
inline constexpr std::string_view SAVING_LABEL = "LBLJ0366";

void Register();
// Builds the four hidden on the canvas, each with its component.
void Build(const engine::Theme& theme, engine::GameObject& canvas);

}  // namespace PreloaderOverlays
