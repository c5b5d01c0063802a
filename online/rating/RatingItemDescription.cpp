/*
 * Gives leaderboard rows their tile and the text of their value. Buying and shop buttons are
 * answered with nothing, so a row can pass through code written for shop items. Each row type
 * overrides RatingValueStr, which lets the line view print a value without knowing its kind.
 */
#include "online/rating/RatingItemDescription.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "core/Singleton.h"
#include "engine/object/Prefabs.h"
#include "windows/UIManager.h"

bool RatingItemDescription::BuyMethod(Currency currency) {
    (void)currency;
    return false;
}

void RatingItemDescription::AddShopTileButtonListeners(engine::UIButton& button, WindowTileIniter* shopTileIniter,
                                                       Currency currency) {
    (void)button;
    (void)shopTileIniter;
    (void)currency;
}

engine::GameObject* RatingItemDescription::GetTilePrefab(ItemPrefabType prefabType) {
    (void)prefabType;
    return engine::Prefabs::Template(TILE_TEMPLATE);
}

std::string RatingItemDescription::RatingValueStr() const { return Singleton::Double2StrInt(ratingValue, true); }

// Four decimals are printed, then trimmed: 12.5 goes from "12.5000" to "12.5", and 3 from "3.0000"
// through "3." to "3". Trimming stops at the point, so 100 keeps its zeros. A tiny negative such
// as -0.00001 ends as "-0" and is shown as "0".
std::string RatingItemDescriptionCountry::RatingValueStr() const {
    std::string text = fmt::format("{:.{}f}", std::isfinite(ratingValue) ? ratingValue : 0.0, DECIMAL_LEN);
    const std::size_t point = text.find('.');
    if (point == std::string::npos) return text;
    for (std::int32_t i = 0; i < DECIMAL_LEN && text.back() == '0'; ++i) text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text == "-0" ? "0" : text;
}

// The value is clamped before the cast, since converting a double outside the 32-bit range is
// undefined. 90.7 becomes 90 seconds and a negative value 0.
std::string RatingItemDescriptionGetLvl::RatingValueStr() const {
    const double seconds = std::isfinite(ratingValue) ? std::trunc(ratingValue) : 0.0;
    const double most = static_cast<double>(std::numeric_limits<std::int32_t>::max());
    return UIManager::Int2TimeStrWithNoDays(static_cast<std::int32_t>(std::clamp(seconds, 0.0, most)), true);
}
