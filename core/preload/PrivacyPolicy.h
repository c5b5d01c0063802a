#pragma once
// On the privacy-policy window. Its policy button has no action of its own: the window shows the policy's text
// itself, and accepting goes through PreloaderController.
#include "engine/object/Component.h"

class PrivacyPolicy final : public engine::Component {
public:
    void PolicyButton() {}
};
