#pragma once
// A registered saved class: its saved name, its blank factory, its saved base and its fields, the base's first.
#include <cstddef>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/serial/FieldBinding.h"

namespace engine::serial {

class ClassInfo {
public:
    // Null for abstract classes, which data can name only as the declared class of a link.
    using Factory = std::shared_ptr<Saved> (*)();

    // Throws SerialError when a field name repeats, the base's included.
    ClassInfo(std::string_view name, std::type_index type, const ClassInfo* base, std::size_t size, Factory factory,
              std::vector<std::unique_ptr<FieldBinding>> ownFields);
    ClassInfo(const ClassInfo&) = delete;
    ClassInfo& operator=(const ClassInfo&) = delete;

    std::string_view Name() const { return name_; }
    std::type_index Type() const { return type_; }
    const ClassInfo* Base() const { return base_; }
    std::size_t Size() const { return size_; }
    bool CanCreate() const { return factory_ != nullptr; }
    // A new object whose saved fields are all blank. Throws SerialError for abstract classes.
    std::shared_ptr<Saved> CreateBlank() const;

    std::span<const FieldBinding* const> Fields() const { return fields_; }
    const FieldBinding* FindField(std::string_view name) const;
    // True for this class and every class derived from it.
    bool IsKindOf(const ClassInfo& other) const;

private:
    std::string name_;
    std::type_index type_;
    const ClassInfo* base_;
    std::size_t size_;
    Factory factory_;
    std::vector<std::unique_ptr<FieldBinding>> ownFields_;
    std::vector<const FieldBinding*> fields_;
    std::map<std::string_view, const FieldBinding*, std::less<>> byName_;
};

}  // namespace engine::serial
