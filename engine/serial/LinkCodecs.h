#pragma once
// Codecs of links between saved objects: std::shared_ptr owns its target, std::weak_ptr is a non-owning back
// link. Both are written as the target's number under the link tag (the first format version: the record
// {"ref": n}), or null; the target's own entry carries its dynamic class, so a link declared as a base may hold
// any registered subclass.
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/serial/Codec.h"
#include "engine/serial/GraphFormat.h"
#include "engine/serial/SerialError.h"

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

// A link's object number, or nullopt for null; throws naming `expected` for anything else.
inline std::optional<std::uint64_t> ReadLinkNumber(CborIn& in, std::string_view expected) {
    if (in.Peek() == CborIn::Kind::Null) {
        in.Null();
        return std::nullopt;
    }
    const auto number = [&in] {
        if (in.Peek() != CborIn::Kind::Unsigned) throw SerialError("a link whose object number is not a number");
        return in.Unsigned();
    };
    if (TakeTag(in, GraphFormat::LinkTag)) return number();
    static constexpr std::array<std::string_view, 1> Keys{GraphFormat::ReferenceKey};
    std::uint64_t stored = 0;
    ReadRecord(in, Keys, expected, [&](std::size_t) { stored = number(); });
    return stored;
}

inline void WriteLink(const Saved* target, bool owning, CborOut& out, WriteContext& context) {
    if (!target) {
        out.Null();
        return;
    }
    out.Tag(GraphFormat::LinkTag);
    out.UInt(context.Reference(*target, owning));
}

template <class T>
struct Codec<std::shared_ptr<T>> {
    static std::string Describe() { return "link to " + std::string(SavedName<T>()); }
    static void Write(const std::shared_ptr<T>& value, CborOut& out, WriteContext& context) {
        WriteLink(value.get(), true, out, context);
    }
    static void Read(std::shared_ptr<T>& value, CborIn& in, ReadContext& context) {
        const auto number = ReadLinkNumber(in, Describe());
        value = number ? std::static_pointer_cast<T>(context.Resolve(*number, LinkTo<T>(true))) : nullptr;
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
    static void Write(const std::weak_ptr<T>& value, CborOut& out, WriteContext& context) {
        WriteLink(value.lock().get(), false, out, context);
    }
    static void Read(std::weak_ptr<T>& value, CborIn& in, ReadContext& context) {
        if (const auto number = ReadLinkNumber(in, Describe()))
            value = std::static_pointer_cast<T>(context.Resolve(*number, LinkTo<T>(false)));
        else
            value.reset();
    }
    static bool IsBlank(const std::weak_ptr<T>& value) { return value.expired(); }
    // Back links can only point at an object something else owns: the root, when it is of the declared class.
    static std::weak_ptr<T> Sample(SampleContext& context) {
        return std::dynamic_pointer_cast<T>(context.Root(typeid(T), SavedName<T>()));
    }
};

}  // namespace engine::serial
