#include "engine/app/SystemLocale.h"

#include <SDL.h>

#include <utility>

namespace engine {
namespace {

std::optional<std::vector<Locale>>& OverrideSlot() {
    static std::optional<std::vector<Locale>> locales;
    return locales;
}

}  // namespace

std::vector<Locale> SystemLocale::Preferred() {
    if (OverrideSlot()) return *OverrideSlot();
    std::vector<Locale> locales;
    SDL_Locale* list = SDL_GetPreferredLocales();
    if (!list) return locales;
    for (const SDL_Locale* entry = list; entry->language; ++entry)
        locales.push_back({entry->language, entry->country ? entry->country : ""});
    SDL_free(list);
    return locales;
}

void SystemLocale::Override(std::optional<std::vector<Locale>> locales) { OverrideSlot() = std::move(locales); }

}  // namespace engine
