#pragma once
// One saved field of a class, with its type erased: what the writer, the reader, the field copy and the round-trip
// check do with a member, given the object as a Saved.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/serial/Codecs.h"
#include "engine/serial/Table.h"

namespace engine::serial {

class FieldBinding {
public:
    explicit FieldBinding(std::string_view name) : name_(name) {}
    virtual ~FieldBinding() = default;
    FieldBinding(const FieldBinding&) = delete;
    FieldBinding& operator=(const FieldBinding&) = delete;

    std::string_view Name() const { return name_; }
    // The member's C++ type: two fields hold the same type when these are equal.
    virtual std::type_index Type() const = 0;

    virtual void Write(const Saved& object, CborOut& out, WriteContext& context) const = 0;
    virtual void Read(Saved& object, CborIn& in, ReadContext& context) const = 0;
    // Back to the blank value; drops whatever the member linked to.
    virtual void Reset(Saved& object) const = 0;
    // Copies `source`'s member of `from` into this member of `to`; the two must hold the same Type().
    virtual void CopyFrom(const FieldBinding& source, const Saved& from, Saved& to) const = 0;
    virtual const void* Address(const Saved& object) const = 0;

    virtual bool IsBlank(const Saved& object) const = 0;
    // Sets a non-blank sample value where one can be made (links need a class to point at); false otherwise.
    virtual bool FillSample(Saved& object, SampleContext& context) const = 0;

private:
    std::string_view name_;
};

template <class C, class M>
class MemberBinding final : public FieldBinding {
    static_assert(std::is_base_of_v<Saved, C>, "saved fields must be members of saved classes");
    static_assert(!std::is_const_v<M>, "constant members cannot be read back; leave them out of the table");

public:
    MemberBinding(std::string_view name, M C::*member) : FieldBinding(name), member_(member) {}

    std::type_index Type() const override { return typeid(M); }

    void Write(const Saved& object, CborOut& out, WriteContext& context) const override {
        Codec<M>::Write(Of(object), out, context);
    }
    void Read(Saved& object, CborIn& in, ReadContext& context) const override {
        Codec<M>::Read(Of(object), in, context);
    }
    void Reset(Saved& object) const override { Of(object) = M{}; }
    void CopyFrom(const FieldBinding& source, const Saved& from, Saved& to) const override {
        Of(to) = *static_cast<const M*>(source.Address(from));
    }
    const void* Address(const Saved& object) const override { return &Of(object); }

    bool IsBlank(const Saved& object) const override { return Codec<M>::IsBlank(Of(object)); }
    bool FillSample(Saved& object, SampleContext& context) const override {
        Of(object) = Codec<M>::Sample(context);
        return !IsBlank(object);
    }

private:
    // The binding is only ever used on objects of a class whose table holds it, so C is a base of theirs.
    const M& Of(const Saved& object) const { return static_cast<const C&>(object).*member_; }
    M& Of(Saved& object) const { return static_cast<C&>(object).*member_; }

    M C::*member_;
};

// The binding of one table entry of class T.
template <class T, class C, class M>
std::unique_ptr<FieldBinding> BindField(const FieldDecl<C, M>& field) {
    static_assert(std::is_same_v<C, T>, "a table lists its class's own members; a base's members are in its table");
    return std::make_unique<MemberBinding<C, M>>(field.name, field.member);
}

}  // namespace engine::serial
