/*
 * Turns presses on a booster button into a choice the level can use. ActivateBoost tests in a
 * fixed order: cancel if armed, untick if ticked, then lock, game state and stock, and only then
 * tick or arm. A pre-level booster just leaves a count on the level, which SetPreBoosts later
 * turns into pieces, while the others go to SetActivatedBoost, which locks the remaining buttons.
 * No press lowers the stock directly; the level spends it when the booster is used.
 */
#include "match3/play/BoostIcon.h"

#include <string>

#include "core/Singleton.h"
#include "match3/board/LevelManager.h"
#include "match3/menus/BoostShop.h"
#include "match3/meta/Match3DataManager.h"

void InitScript::SpendBoost(BoostType boostType) { Match3DataManager::SpendBoost(boostType); }
void InitScript::BuyBoost(BoostType boostType, std::int32_t count) { Match3DataManager::BuyBoost(boostType, count); }

namespace {

bool IsPreLevel(BoostType type) {
    return type == BoostType::Packages || type == BoostType::Stripes || type == BoostType::Colorful_bomb;
}

}  // namespace

void BoostIcon::ShowChild(std::string_view path, bool shown) const {
    engine::GameObject* at = &GetGameObject();
    std::size_t from = 0;
    // Goes down one name per turn, so "Indicator/Image/Check" passes Indicator and Image to reach
    // Check. A missing child makes at null, which ends the walk and leaves everything as it was.
    while (at && from <= path.size()) {
        const std::size_t slash = path.find('/', from);
        const std::string_view part = path.substr(from, slash == std::string_view::npos ? path.npos : slash - from);
        at = at->FindChild(part);
        if (slash == std::string_view::npos) break;
        from = slash + 1;
    }
    if (at) at->SetActive(shown);
}

void BoostIcon::Check() {
    check = true;
    ShowChild("Indicator/Image/Check", true);
    ShowChild("Indicator/Image/Count", false);
}

void BoostIcon::UnCheck() {
    check = false;
    ShowChild("Indicator/Image/Check", false);
    ShowChild("Indicator/Image/Count", true);
}

void BoostIcon::InitBoost() {
    UnCheck();
    if (LevelManager* level = LevelManager::Instance()) {
        // All three counts are cleared whatever this button's own type is, so this has to come
        // before the player's choices, not after them.
        level->BoostPackage = 0;
        level->BoostStriped = 0;
        level->BoostColorfullBomb = 0;
    }
}

void BoostIcon::LockBoost() {
    locked_ = true;
    ShowChild("Lock", true);
    ShowChild("Icon", false);
    ShowChild("Indicator", false);
}

void BoostIcon::UnLockBoost() {
    locked_ = false;
    ShowChild("Lock", false);
    ShowChild("Icon", true);
    ShowChild("Indicator", true);
}

void BoostIcon::OpenBoostShop() {
    if (BoostShop* shop = BoostShop::Find()) shop->SetBoost(type);
}

void BoostIcon::UnCheckBoost() {
    LevelManager* level = LevelManager::Instance();
    if (!level) return;
    level->CancelActivatedBoost();
}

void BoostIcon::ActivateBoost() {
    LevelManager* level = LevelManager::Instance();
    if (!level) return;
    // Tested before lock and stock, so the armed booster can be put back in any game state.
    if (level->activatedBoost.Get() == this) {
        UnCheckBoost();
        return;
    }
    if (check) {
        if (type == BoostType::Packages) level->BoostPackage = 0;
        if (type == BoostType::Stripes) level->BoostStriped = 0;
        if (type == BoostType::Colorful_bomb) level->BoostColorfullBomb = 0;
        if (IsPreLevel(type)) UnCheck();
        return;
    }
    const Match3GameState state = level->gameStatus();
    if (locked_ || (state != Match3GameState::Map && state != Match3GameState::Playing)) return;
    if (Match3DataManager::CountBoost(type) < 1) {
        OpenBoostShop();
        return;
    }
    // The number is how many pieces SetPreBoosts will place: one BOMB, or five packages or
    // stripes. It still costs a single booster from the stock.
    if (type == BoostType::Colorful_bomb) level->BoostColorfullBomb = 1;
    if (type == BoostType::Packages) level->BoostPackage = 5;
    if (type == BoostType::Stripes) level->BoostStriped = 5;
    if (IsPreLevel(type)) {
        Check();
        return;
    }
    // While the board is blocked, as during a booster's effect, nothing new is armed and the press
    // has no result.
    if (!level->dragBlocked) level->SetActivatedBoost(this);
}

void BoostIcon::OnEnable() {
    LevelManager* level = LevelManager::Instance();
    if (level && level->gameStatus() == Match3GameState::Map) ShowChild("Indicator/Image/Check", false);
}

void BoostIcon::Update() {
    const std::int32_t stock = Match3DataManager::CountBoost(type);
    if (engine::Text* text = boostCount.Get()) text->SetText(Singleton::Int2Str(stock, false));
    ShowChild("Indicator/Plus", stock < 1);
}
