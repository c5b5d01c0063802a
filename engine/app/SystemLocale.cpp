/*
 * Answers with the bound list while there is one and otherwise asks SDL again on each call; Use
 * swaps a list in, and the binding it returns takes the previous value.
 */
#include "engine/app/SystemLocale.h"

#include <SDL.h>

#include <utility>

namespace engine {
namespace {

std::optional<std::vector<Locale>>& BoundLocales() {
    static std::optional<std::vector<Locale>> locales;
    return locales;
}

}  // namespace

std::vector<Locale> SystemLocale::Preferred() {
    if (BoundLocales()) return *BoundLocales();
    std::vector<Locale> locales;
    SDL_Locale* list = SDL_GetPreferredLocales();
    if (!list) return locales;
    // SDL ends the array with an entry whose language is null; a null country becomes an empty
    // string.
    for (const SDL_Locale* entry = list; entry->language; ++entry)
        locales.push_back({entry->language, entry->country ? entry->country : ""});
    SDL_free(list);
    return locales;
}

SystemLocale::Binding SystemLocale::Use(std::vector<Locale> locales) {
    Binding binding(std::exchange(BoundLocales(), std::move(locales)));
    return binding;
}

void SystemLocale::Set(std::optional<std::vector<Locale>> locales) { BoundLocales() = std::move(locales); }

}  // namespace engine
