#pragma once
// Field tables: each saved class lists, beside its members, the name it is saved under, its saved base class and
// its fields, each under the member's own name. The member's type decides how it is saved; std::weak_ptr members
// are non-owning back links, std::shared_ptr members own what they point at.
//
//     struct MachineState : SceneObjectState {
//         std::string itemId;
//         float processedTime = 0.0f;
//         static constexpr auto Fields = engine::serial::Table<MachineState, SceneObjectState>("MachineState",
//             engine::serial::Field("itemId", &MachineState::itemId),
//             engine::serial::Field("processedTime", &MachineState::processedTime));
//     };
//
// The base's fields come first on their own (from SceneObjectState::Fields); a class without a saved base names
// none. Members left out of the table are not saved and start as the default constructor leaves them.
#include <string_view>
#include <tuple>

#include "engine/serial/Saved.h"

namespace engine::serial {

template <class C, class M>
struct FieldDecl {
    std::string_view name;
    M C::*member;
};

template <class C, class M>
constexpr FieldDecl<C, M> Field(std::string_view name, M C::*member) {
    return {name, member};
}

template <class T, class B, class... Fs>
struct TableOf {
    using Class = T;
    using Base = B;
    std::string_view name;
    std::tuple<Fs...> fields;
};

// B is the saved base whose fields come first; Saved itself has none.
template <class T, class B = Saved, class... Fs>
constexpr TableOf<T, B, Fs...> Table(std::string_view name, Fs... fields) {
    return {name, {fields...}};
}

}  // namespace engine::serial
