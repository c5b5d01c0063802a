#pragma once
// Display texts of enumeration values: the translated label of a value that carries one, else the value's own name
// (its number for a value the enumeration does not list).
#include <algorithm>
#include <string>
#include <type_traits>

#include "core/lang/LangManager.h"
#include "core/utils/EnumDisplayTxt.h"

class DurationExtensions {
public:
    template <class E>
    static std::string ToDescription(E value) {
        const EnumEntry<E>* entry = Find(value);
        if (entry && entry->displayTxt) return LangManager::Translate(entry->displayTxt->Text());
        return ToDescriptionLabel(value);
    }

    // The label id untranslated, else the value's own name.
    template <class E>
    static std::string ToDescriptionLabel(E value) {
        const EnumEntry<E>* entry = Find(value);
        if (!entry) return std::to_string(static_cast<std::underlying_type_t<E>>(value));
        return std::string(entry->displayTxt ? entry->displayTxt->Text() : entry->name);
    }

private:
    template <class E>
    static const EnumEntry<E>* Find(E value) {
        const auto& entries = EnumEntries(value);
        const auto found = std::ranges::find(entries, value, &EnumEntry<E>::value);
        return found == std::ranges::end(entries) ? nullptr : &*found;
    }
};
