#pragma once
// Codecs of links between saved objects: std::shared_ptr owns its target, std::weak_ptr is a non-owning back
// link. Both are written as a reference {"ref": n} to the target's number, or null; the target's own entry
// carries its dynamic class, so a link declared as a base may hold any registered subclass.
#include <memory>
#include <string>
#include <type_traits>

#include "engine/serial/Codec.h"

namespace engine::serial {

// The saved name of a link's declared class.
template <class T>
std::string_view SavedName() {
    if constexpr (std::is_same_v<T, Saved>)
        return "any saved object";
    else
        return T::Fields.name;
}

template <class T>
LinkTarget LinkTo(bool owning) {
    static_assert(std::is_base_of_v<Saved, T>, "links must point at saved classes");
    return {SavedName<T>(),
            [](const Saved& object) {
                if constexpr (std::is_same_v<T, Saved>)
                    return true;
                else
                    return dynamic_cast<const T*>(&object) != nullptr;
            },
            owning};
}

template <class T>
struct Codec<std::shared_ptr<T>> {
    static std::string Describe() { return "link to " + std::string(SavedName<T>()); }
    static Json Write(const std::shared_ptr<T>& value, WriteContext& context) {
        return value ? context.Reference(*value, true) : Json(nullptr);
    }
    static void Read(std::shared_ptr<T>& value, const Json& json, ReadContext& context) {
        value = json.is_null() ? nullptr : std::static_pointer_cast<T>(context.Resolve(json, LinkTo<T>(true)));
    }
    static bool IsBlank(const std::shared_ptr<T>& value) { return !value; }
    static std::shared_ptr<T> Sample(SampleContext& context) {
        return std::static_pointer_cast<T>(context.SampleObject(typeid(T), SavedName<T>()));
    }
};

// A back link whose target is gone is written as null.
template <class T>
struct Codec<std::weak_ptr<T>> {
    static std::string Describe() { return "back link to " + std::string(SavedName<T>()); }
    static Json Write(const std::weak_ptr<T>& value, WriteContext& context) {
        const auto target = value.lock();
        return target ? context.Reference(*target, false) : Json(nullptr);
    }
    static void Read(std::weak_ptr<T>& value, const Json& json, ReadContext& context) {
        if (json.is_null())
            value.reset();
        else
            value = std::static_pointer_cast<T>(context.Resolve(json, LinkTo<T>(false)));
    }
    static bool IsBlank(const std::weak_ptr<T>& value) { return value.expired(); }
    // Back links can only point at an object something else owns: the root, when it is of the declared class.
    static std::weak_ptr<T> Sample(SampleContext& context) {
        return std::dynamic_pointer_cast<T>(context.Root(typeid(T), SavedName<T>()));
    }
};

}  // namespace engine::serial
