/*
 * Drives a colour pulse from integer channel values that share one sweep direction. While enabled,
 * each Update runs Step, which moves the channels still heading in commonDirection and turns each
 * at its bound. Once none is left heading that way, InitTimeOut starts the optional pause and
 * reverses commonDirection. The values then go through a hex string into a colour, which
 * SetGameObjectColor paints on the image, or on the sprite if there is no image, and on the
 * collected child renderers when updateChildren is set.
 */
#include "ui/widgets/ColorBlink.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include <fmt/format.h>

#include "core/Singleton.h"
#include "core/utils/DebugQuor.h"
#include "engine/time/Time.h"

void ColorBlink::SetEnable(bool value) {
    try {
        if (!image) image = GetComponent<engine::UiImage>();
        // Taken before the painting below, and not when switching off, so switching off paints
        // back the colour stored earlier. A sprite's colour is not read; without an image
        // nativeColorObject keeps its value, white by default.
        if (value && image) nativeColorObject = image->Color();
        ResetCurValues();
        SetGameObjectColor(nativeColorObject, false);
        enable = value;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ColorBlink.Enable() | {0}", error.what()));
    }
}

void ColorBlink::Activate(bool value) {
    SetEnable(value);
    SetEnabled(value);
}

void ColorBlink::Activate4Object(engine::GameObject& object, bool value, bool inChild) {
    ColorBlink* blink = inChild ? object.GetComponentInChildren<ColorBlink>(true) : object.GetComponent<ColorBlink>();
    if (blink) blink->Activate(value);
}

void ColorBlink::InitAsAlarm() {
    // Red is left out and stays at 255, so the pulse runs from white to red. Each sweep covers 185
    // units at 150 a second, about 1.2 seconds. Channels switched on earlier are not switched off
    // by a preset.
    greenIsBlink = blueIsBlink = true;
    greenMinValue = blueMinValue = 70;
    blinkSpeed = 150.0f;
}

void ColorBlink::InitAsOrange() {
    greenIsBlink = blueIsBlink = true;
    // The sweeps differ in length: green covers 251 units in about 1.5 seconds, blue only 35 in
    // about 0.2, and blue then waits at its minimum until green arrives.
    greenMinValue = 4;
    blueMinValue = 220;
    blinkSpeed = 170.0f;
}

void ColorBlink::InitAsBlue() {
    redIsBlink = greenIsBlink = true;
    redMinValue = greenMinValue = 70;
    blinkSpeed = 150.0f;
}

void ColorBlink::InitAsGreen(float speed) {
    // The minimums are left as they are; with the default 0 the pulse goes down to pure green.
    redIsBlink = blueIsBlink = true;
    blinkSpeed = speed;
}

void ColorBlink::ResetGameObjectColor() { SetGameObjectColor(nativeColorObject, false); }

void ColorBlink::SetGameObjectColor(engine::Color color, bool onlyActivated) {
    try {
        InitColorComponent();
        if (engine::UiImage* shown = image.Get())
            shown->SetColor(color);
        else if (engine::SpriteRenderer* sprite = spriteRender.Get())
            sprite->SetColor(color);
        if (!updateChildren) return;
        // The pulse paints with onlyActivated set and uses the list from the component search,
        // while restoring the native colour uses the list built from the object's children. Both
        // lists are filled once, so renderers added later are not painted.
        if (onlyActivated) {
            for (const auto& renderer : spriteRenderersCurrentArray)
                if (renderer) renderer->SetColor(color);
        } else if (GetGameObject().ChildCount() > 0) {
            for (const auto& renderer : spriteRenderersChildArray)
                if (renderer) renderer->SetColor(color);
        }
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ColorBlink.SetGameObjectColor() | {0}", error.what()));
    }
}

void ColorBlink::ResetCurValues() {
    redCurValue = greenCurValue = blueCurValue = COLOR_MAX_VALUE;
    // Alpha starts from the image's own opacity, so a translucent image does not jump to opaque:
    // 0.5 becomes 127. The colour channels start at 255 and sweep down first.
    alphaCurValue = image ? static_cast<int>(image->Color().a * COLOR_MAX_VALUE) : COLOR_MAX_VALUE;
    redDirection = greenDirection = blueDirection = alphaDirection = commonDirection = -1;
    carries_ = {};
}

void ColorBlink::InitColorComponent() {
    if (isComponentInited) return;
    image = GetComponent<engine::UiImage>();
    if (!image) spriteRender = GetComponent<engine::SpriteRenderer>();
    for (engine::SpriteRenderer* renderer : GetComponentsInChildren<engine::SpriteRenderer>(false))
        spriteRenderersCurrentArray.emplace_back(renderer);
    for (const engine::GameObject* child : GetGameObject().Children())
        if (engine::SpriteRenderer* renderer = child->GetComponent<engine::SpriteRenderer>())
            spriteRenderersChildArray.emplace_back(renderer);
    isComponentInited = true;
}

void ColorBlink::InitTimeOut() {
    // commonDirection is still that of the sweep just ended, so timeOutMax is the pause after a
    // downward sweep and timeOutMin the one after an upward sweep. It must be reversed last, or
    // the wrong pause would be chosen.
    if (timeOutMax > 0.0f && commonDirection < 0) timeOutCur = timeOutMax;
    if (timeOutMin > 0.0f && commonDirection > 0) timeOutCur = timeOutMin;
    commonDirection = -commonDirection;
}

int ColorBlink::CalcNewColorValue(int old, int direction, float& carry) const {
    const float move = engine::Time::DeltaTime() * blinkSpeed * static_cast<float>(direction) + carry;
    // Truncating towards zero keeps the remainder on the side of the movement. At speed 150 and 60
    // frames a second a downward step is -2.5: the value goes from 255 to 253 with -0.5 carried,
    // then the next step is -3 and gives 250.
    const float whole = std::trunc(move);
    carry = move - whole;
    return old + static_cast<int>(whole);
}

int ColorBlink::GetCorrectMaxColorValue(int value) { return std::clamp(value, COLOR_MIN_VALUE, COLOR_MAX_VALUE); }

// The clamp keeps each part at exactly two digits; 256 would give three and shift the channels
// after it in the string.
std::string ColorBlink::BuildPartColor(int part) { return fmt::format("{0:02x}", std::clamp(part, 0, 255)); }

std::string ColorBlink::BuildColor(int r, int g, int b, int a) {
    return BuildPartColor(r) + BuildPartColor(g) + BuildPartColor(b) + BuildPartColor(a);
}

void ColorBlink::Start() {
    try {
        InitColorComponent();
        ResetCurValues();
        // Bounds set from outside are brought into 0 to 255 here, once; later writes to them are
        // not clamped.
        for (int* bound : {&redMaxValue, &greenMaxValue, &blueMaxValue, &alphaMaxValue, &redMinValue, &greenMinValue,
                           &blueMinValue, &alphaMinValue})
            *bound = GetCorrectMaxColorValue(*bound);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ColorBlink.Start() | {0}", error.what()));
    }
}

void ColorBlink::Update() {
    try {
        if (enable) Step(engine::Time::DeltaTime());
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ColorBlink.Update() | {0}", error.what()));
    }
}

// The value, direction and carry are references to the members, so what Step does to a Channel
// lands in this object. The bounds are copies for the frame.
std::array<ColorBlink::Channel, 4> ColorBlink::Channels() {
    return {{{redIsBlink, redCurValue, redDirection, redMaxValue, redMinValue, carries_[0]},
             {greenIsBlink, greenCurValue, greenDirection, greenMaxValue, greenMinValue, carries_[1]},
             {blueIsBlink, blueCurValue, blueDirection, blueMaxValue, blueMinValue, carries_[2]},
             {alphaIsBlink, alphaCurValue, alphaDirection, alphaMaxValue, alphaMinValue, carries_[3]}}};
}

void ColorBlink::Step(float delta) {
    std::array<Channel, 4> channels = Channels();
    const auto turn = [](Channel& channel, int bound) {
        channel.value = bound;
        channel.direction = -channel.direction;
        // The leftover fraction points in the old direction and would shorten the first step back.
        channel.carry = 0.0f;
    };
    if (timeOutCur <= 0.0f) {
        for (Channel& channel : channels) {
            // A channel that has already turned no longer matches commonDirection, so it waits at
            // its end for the slower ones.
            if (!channel.blinks || channel.direction != commonDirection) continue;
            channel.value = CalcNewColorValue(channel.value, channel.direction, channel.carry);
            // Each end turns only the sweep heading for it, so a frame too short to move does not turn a channel
            // that still stands at the end it just left.
            if (channel.direction > 0 && channel.value >= channel.maxValue)
                turn(channel, channel.maxValue);
            else if (channel.direction < 0 && channel.value <= channel.minValue)
                turn(channel, channel.minValue);
        }
    }
    const bool sweepGoesOn = std::ranges::any_of(
        channels, [this](const Channel& channel) { return channel.blinks && channel.direction == commonDirection; });
    // Both directions are reversed by the time a pause runs, so the test above holds again and the
    // pause is not restarted every frame.
    if (!sweepGoesOn) InitTimeOut();
    if (timeOutCur > 0.0f) timeOutCur -= delta;
    const std::string color = BuildColor(redCurValue, greenCurValue, blueCurValue, alphaCurValue);
    SetGameObjectColor(Singleton::ParseHexStringColor(color), true);
}
