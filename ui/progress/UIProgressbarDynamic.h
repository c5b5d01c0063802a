#pragma once
// The game's animated bar: callers set a target fill and the shown fill eases towards it every frame, writing a
// percentage text and switching the bar's look through up to five levels as it crosses its limits.
#include <cstdint>
#include <string>

#include "engine/math/Color.h"
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/text/Text.h"
#include "engine/widgets/Outline.h"
#include "engine/widgets/UiImage.h"

class UIProgressbarDynamic : public engine::Behaviour {
public:
    enum class ProgressLvl : std::int32_t { None = 0, First = 1, Second = 2, Third = 3, Fourth = 4, Fifth = 5 };

    float FillAmount() const { return fillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float value);
    float CurrentAmountPercent() const { return currentAmount * 100.0f; }

    virtual ProgressLvl CalcProgressLvl(float percent);
    virtual std::string BuildPercentString(float percent);
    virtual void InitViewByLvl(ProgressLvl level);

    const std::string& GetProgressBackgroundSpriteByLvl(ProgressLvl level) const;
    const std::string& GetProgressFullSpriteByLvl(ProgressLvl level) const;
    engine::Color GetOutLineColorByProgressLvl(ProgressLvl level) const;
    // One frame's step from current towards target.
    float GetNextValue(float current, float target) const;
    // From empty, with the first level's look.
    void ResetProgress();
    void InitView();
    void UpdateControls();

    engine::Handle<engine::UiImage> backgroundImage;
    engine::Handle<engine::UiImage> fullImage;
    engine::Handle<engine::Text> percentText;
    float secondLimitValue = 50.0f;
    float thirdLimitValue = 80.0f;
    std::string fullText;
    std::string firstLimitBackgroundSprite;
    std::string firstLimitFullSprite;
    std::string secondLimitBackgroundSprite;
    std::string secondLimitFullSprite;
    std::string thirdLimitBackgroundSprite;
    std::string thirdLimitFullSprite;
    engine::Color firstLimitColor = engine::Color::White();
    engine::Color secondLimitColor = engine::Color::White();
    engine::Color thirdLimitColor = engine::Color::White();
    engine::Handle<engine::Outline> percentTextOutline;
    float minIncValue = 0.01f;
    float updateSpeedPercent = 15.0f;
    float updateSpeed = 10.0f;
    bool reverseLvls = false;
    bool changeTextColor = false;
    bool ceilPercent = false;

    ProgressLvl currentLvl = ProgressLvl::None;
    float fillAmount = 0.0f;
    float currentAmount = 0.0f;

protected:
    void Update() override;

private:
    // Which of the three looks a level takes: 1, 2 or 3.
    int LookOf(ProgressLvl level) const;
};
