/*
 * Refreshes one on-screen value every frame. Update asks TextFor for the text, which picks its
 * source by the object's name, then colours it by alarmShown. The Limit method sets that flag, and
 * it also changes the scale and plays the warning sounds, so calling TextFor on the "Limit" object
 * does more than return a string.
 */
#include "match3/play/Counter_.h"

#include <fmt/format.h>

#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/utils/TextFormat.h"
#include "engine/time/Time.h"
#include "match3/board/LevelManager.h"
#include "match3/board/SoundBase.h"
#include "match3/meta/Match3DataManager.h"

void Counter_::Start() {
    // A text that was assigned beforehand is kept; the object's own is only the fallback.
    if (!txt) {
        if (engine::Text* text = GetGameObject().GetComponent<engine::Text>()) txt = *text;
    }
}

void Counter_::OnEnable() {
    // Clearing both lets the warning sound at once if the limit is already low when the counter is
    // shown again.
    lastTime = -1.0;
    alert = false;
}

void Counter_::Update() {
    LevelManager* level = LevelManager::Instance();
    engine::Text* text = txt.Get();
    if (!level || !text) return;
    // With no value the text is left untouched, so an object with an unknown name keeps what it
    // had.
    if (std::optional<std::string> shown = TextFor(*level)) text->SetText(std::move(*shown));
    text->SetColor(alarmShown ? alarmColorText : normalColorText);
}

std::optional<std::string> Counter_::TextFor(const LevelManager& level) {
    const std::string& name = GetGameObject().Name();
    const auto number = [](std::int32_t value) { return Singleton::Int2Str(value, false); };
    if (name == "ScoreMenu" || name == "TargetScore") return number(level.star1());
    if (name == "ScoreMenuFailed") return number(level.star1() - LevelManager::Score());
    if (name == "Score") return number(LevelManager::Score());
    if (name == "BestScore")
        return LangManager::Translate("LBLM0004") +
               number(Match3DataManager::GetLvlScore(Singleton::match3OpenLevel, 0));
    if (name == "Limit") return Limit(level);
    if (name == "TargetBlocks") return number(level.TargetBlocks());
    if (name == "TargetIngr1") return number(level.GetIngrCountTarget(0));
    if (name == "TargetIngr2") return number(level.GetIngrCountTarget(1));
    if (name == "Level") return TextFormat::Format(LangManager::Translate("LBLM0003"), Singleton::match3OpenLevel);
    if (name == "TargetDescription1") {
        // The index picks a line of targetDiscriptions, with 3 for any target not named here. Only
        // the score line has a number formatted into it.
        const std::size_t kind = level.target == Match3Target::SCORE    ? 0
                                 : level.target == Match3Target::BLOCKS ? 1
                                 : level.target == Match3Target::INGREDIENT ? 2
                                                                            : 3;
        const std::string text = LangManager::Translate(level.targetDiscriptions[kind]);
        return kind == 0 ? TextFormat::Format(text, Singleton::Int2Str(level.star1(), true)) : text;
    }
    if (name == "CoinsText") {
        const GameDataManager* data = GameDataManager::Instance();
        const PlayerState* wallet = data ? data->playerState.get() : nullptr;
        // A missing wallet is shown as zero coins.
        return Singleton::Double2StrInt(wallet ? wallet->GetMoneyValue(Currency::Gold) : 0.0, true);
    }
    return std::nullopt;
}

std::string Counter_::Limit(const LevelManager& level) {
    const std::int32_t limit = level.Limit();
    if (level.limitType == Match3LimitType::TIME) {
        GetTransform().SetLocalScale({TIME_SCALE, TIME_SCALE, 1.0f});
        // Exactly 30 seconds already counts as low. Outside Playing the flag drops, so the colour
        // returns to normal.
        alarmShown = level.gameStatus() == Match3GameState::Playing && limit <= LOW_SECONDS;
        if (alarmShown) {
            const double now = engine::Time::TimeSinceStart();
            // A negative lastTime means the sound has not played yet, so the first one comes at
            // once and later ones more than 30 s apart.
            if (lastTime < 0.0 || now - lastTime > TIME_OUT_REPEAT) {
                lastTime = now;
                SoundBase::Play(&SoundBase::timeOut);
            }
        }
        // A negative limit shows as 00:00, and 95 seconds as 01:35.
        return fmt::format("{0:02}:{1:02}", std::max(limit, 0) / 60, std::max(limit, 0) % 60);
    }
    GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    alarmShown = limit < LOW_MOVES;
    // The alert flag holds the sound to one play for each fall below six moves. Gaining moves back
    // to six or more clears it, so the next fall sounds again.
    if (alarmShown && !alert) {
        alert = true;
        SoundBase::Play(&SoundBase::alert);
    } else if (!alarmShown) {
        alert = false;
    }
    return Singleton::Int2Str(limit, false);
}
