#pragma once
// Makes an image or a sprite (and, when asked, its child sprites) pulse in colour: each blinking channel sweeps
// between its minimum and maximum at blinkSpeed units a second, with optional pauses at the two ends. Channels that
// do not blink stay at 255, so a pulse runs between white and the preset's colour. Steps below one unit a frame are
// carried over, so a fast frame rate does not stall the sweep.
#include <array>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/widgets/UiImage.h"

class ColorBlink : public engine::Behaviour {
public:
    static constexpr int COLOR_MIN_VALUE = 0;
    static constexpr int COLOR_MAX_VALUE = 255;

    bool Enable() const { return enable; }
    // Switching on takes the image's colour as the one to restore; either way the native colour is painted.
    void SetEnable(bool value);
    // Enable and the component itself on or off.
    void Activate(bool value);
    // Activate on the object's ColorBlink, or with inChild on the first one at or under it; nothing without one.
    static void Activate4Object(engine::GameObject& object, bool value, bool inChild);

    void InitAsAlarm();
    void InitAsOrange();
    void InitAsBlue();
    void InitAsGreen(float speed);

    void ResetGameObjectColor();
    void SetGameObjectColor(engine::Color color, bool onlyActivated);
    void ResetCurValues();
    void InitColorComponent();
    void InitTimeOut();
    // The value moved by one frame's step in the direction, with the fraction carried from earlier frames.
    int CalcNewColorValue(int old, int direction, float& carry) const;
    static int GetCorrectMaxColorValue(int value);
    // Two lower-case hex digits.
    static std::string BuildPartColor(int part);
    // Eight hex digits, red, green, blue, alpha.
    static std::string BuildColor(int r, int g, int b, int a);

    engine::Color nativeColorObject = engine::Color::White();
    bool enable = false;
    bool redIsBlink = false;
    bool greenIsBlink = false;
    bool blueIsBlink = false;
    bool alphaIsBlink = false;
    int redMaxValue = COLOR_MAX_VALUE;
    int greenMaxValue = COLOR_MAX_VALUE;
    int blueMaxValue = COLOR_MAX_VALUE;
    int alphaMaxValue = COLOR_MAX_VALUE;
    int redMinValue = COLOR_MIN_VALUE;
    int greenMinValue = COLOR_MIN_VALUE;
    int blueMinValue = COLOR_MIN_VALUE;
    int alphaMinValue = COLOR_MIN_VALUE;
    float blinkSpeed = 250.0f;
    float timeOutMin = 0.0f;
    float timeOutMax = 0.0f;
    int redCurValue = COLOR_MAX_VALUE;
    int greenCurValue = COLOR_MAX_VALUE;
    int blueCurValue = COLOR_MAX_VALUE;
    int alphaCurValue = COLOR_MAX_VALUE;
    int redDirection = -1;
    int greenDirection = -1;
    int blueDirection = -1;
    int alphaDirection = -1;
    int commonDirection = -1;
    bool updateChildren = false;
    float timeOutCur = 0.0f;

    engine::Handle<engine::UiImage> image;
    engine::Handle<engine::SpriteRenderer> spriteRender;
    std::vector<engine::Handle<engine::SpriteRenderer>> spriteRenderersCurrentArray;
    std::vector<engine::Handle<engine::SpriteRenderer>> spriteRenderersChildArray;
    bool isComponentInited = false;

protected:
    void Start() override;
    void Update() override;

private:
    struct Channel {
        bool blinks;
        int& value;
        int& direction;
        int maxValue;
        int minValue;
        float& carry;
    };
    std::array<Channel, 4> Channels();
    void Step(float delta);

    std::array<float, 4> carries_{};
};
