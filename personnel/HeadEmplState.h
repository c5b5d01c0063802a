#pragma once
// The saved state of one head-employee role: hired or not, level 0..10, and the premium period, which runs on
// wall-clock time so the first tick after an absence adds the whole gap. Every change re-applies the role's effect
// to what holds times or counts derived from its bonus (UpdateRelatedEntity).
#include <cstdint>
#include <string>

#include "engine/serial/Saved.h"
#include "engine/serial/Table.h"
#include "engine/time/DateTime.h"
#include "personnel/HeadEmplDescription.h"

class HeadEmplState final : public engine::serial::Saved {
public:
    using HeadEmplType = HeadEmplDescription::HeadEmplType;

    // The reader's blank record.
    HeadEmplState() = default;
    // A new game's state of the role: level 0, no premium; only the Manager is hired from the start.
    explicit HeadEmplState(HeadEmplType type);

    // The live game's state of the role; nullptr without a saved game.
    static HeadEmplState* GetState(HeadEmplType type);

    std::int32_t Level() const { return currentLevel; }
    HeadEmplType Type() const { return headEmplType; }
    bool IsActive() const { return isActive; }
    bool IsPremiumActive() const { return isPremiumActive; }
    double PremiumTimer() const { return premiumTimer; }
    void SetPremiumTimer(double value) { premiumTimer = value; }
    HeadEmplDescription* Description() const { return HeadEmplDescription::GetInstance(headEmplType); }

    // Hires the role and re-applies its effect.
    void Buy();
    // One level up, nothing at the top.
    void ImproveLevel();
    void SetActivePremium(bool value);
    // Adds the wall-clock time since the last tick; ends the premium once its length is reached.
    void ProcessPremiumTimer();

    bool IsMaxLevel() const { return currentLevel > HeadEmplDescription::LEVEL_MAX - 1; }
    bool IsImproveOnlyAu() const;
    float LevelPercent() const { return static_cast<float>(currentLevel) / HeadEmplDescription::LEVEL_MAX; }
    float PremiumTimeLeft() const;
    engine::DateTime PremiumFinishDateTime() const;
    std::string GetIconSprite() const;

    // Re-applies the role's effect after a change; the arguments are the values before it.
    void UpdateRelatedEntity(bool preIsActive, std::int32_t preLevel, bool preIsPremiumActive);
    // The hiring reminders of the CFO and HR are read once they are hired.
    void SetNotifCenterMessageIsRead();

    // A level outside 0..10 and a premium timer that is not a finite time within the period are mended, logged.
    void OnDeserialized() override;

    std::int32_t currentLevel = 0;
    HeadEmplType headEmplType = HeadEmplType::Manager;
    bool isActive = false;
    bool isPremiumActive = false;
    double premiumTimer = 0.0;
    engine::DateTime lastTickTime;

    static constexpr auto Fields = SAVED_TABLE(HeadEmplState, engine::serial::Saved,
        SAVED_FIELD(HeadEmplState, currentLevel),
        SAVED_FIELD(HeadEmplState, headEmplType),
        SAVED_FIELD(HeadEmplState, isActive),
        SAVED_FIELD(HeadEmplState, isPremiumActive),
        SAVED_FIELD(HeadEmplState, premiumTimer),
        SAVED_FIELD(HeadEmplState, lastTickTime));
};
