#pragma once
// One status title of the status window: passed titles in colour, the current one with its progress towards the
// next and a star, the titles to come in grey.
#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/text/Text.h"
#include "engine/widgets/UiImage.h"
#include "ui/WindowTileIniter.h"

class WindowTileIniterPlayerStatus final : public WindowTileIniter {
public:
    enum class Look { Passed, Current, Future };

    engine::Handle<engine::UiImage> iconImage;
    engine::Handle<engine::Text> statusNameText;
    engine::Handle<engine::GameObject> progressBackgroundImage;
    // The progress bar, filled to the share of the way to the next title.
    engine::Handle<engine::GameObject> progressFullImage;
    engine::Color enabledTextColor = engine::Color::White();
    engine::Color disabledTextColor = engine::Color::White();
    engine::Handle<engine::GameObject> starImage;

    void Init() override;
    Look CurrentLook() const { return look_; }

private:
    void SetGrey(bool grey);
    Look look_ = Look::Future;
};
