#pragma once
// The first scene's two views: the privacy-policy window and the loading view with its percentage.
#include <string_view>

#include "engine/look/Theme.h"
#include "engine/object/GameObject.h"

class PreloaderController;

namespace PreloaderWindows {

inline constexpr std::string_view PrivacyPolicyWindow = "PrivacyPolicyWindow";
inline constexpr std::string_view LoadingView = "PreloaderMainWindow";
inline constexpr std::string_view HEADER_LABEL = "LBLJ0361";
inline constexpr std::string_view POLICY_LABEL = "LBLJ0362";
inline constexpr std::string_view FOOTER_LABEL = "LBLJ0363";
inline constexpr std::string_view ACCEPT_LABEL = "LBLJ0364";
inline constexpr std::string_view LOADING_LABEL = "LBLJ0365";

// Registers both descriptions.
void Register();
// Builds both views hidden on the canvas and links them, the percentage text and the accept button to the
// controller.
void Build(const engine::Theme& theme, engine::GameObject& canvas, PreloaderController& controller);

}  // namespace PreloaderWindows
