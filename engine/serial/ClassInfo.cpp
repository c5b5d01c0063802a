/*
 * Builds the merged field table of a class once, in the constructor, so that lookups by name and
 * walks over fields need not visit the bases. The base's ClassInfo must be complete beforehand and
 * outlive this one, whose table points at its bindings.
 */
#include "engine/serial/ClassInfo.h"

#include "engine/serial/SerialError.h"

namespace engine::serial {

ClassInfo::ClassInfo(std::string_view name, std::type_index type, const ClassInfo* base, std::size_t size,
                     Factory factory, std::vector<std::unique_ptr<FieldBinding>> ownFields)
    : name_(name), type_(type), base_(base), size_(size), factory_(factory), ownFields_(std::move(ownFields)) {
    // Base fields go first, already flattened: a base with a, b and own field c give a, b, c.
    if (base_) fields_.assign(base_->fields_.begin(), base_->fields_.end());
    for (const auto& field : ownFields_) fields_.push_back(field.get());
    for (const FieldBinding* field : fields_) {
        if (!byName_.emplace(field->Name(), field).second)
            throw SerialError("class " + name_ + ": field '" + std::string(field->Name()) + "' is declared twice");
    }
}

std::shared_ptr<Saved> ClassInfo::CreateBlank() const {
    if (!factory_) throw SerialError("class " + name_ + " is abstract and cannot be created");
    return factory_();
}

const FieldBinding* ClassInfo::FindField(std::string_view name) const {
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
}

bool ClassInfo::IsKindOf(const ClassInfo& other) const {
    // Compares addresses, not names, climbing from this class to its root.
    for (const ClassInfo* info = this; info; info = info->base_)
        if (info == &other) return true;
    return false;
}

}  // namespace engine::serial
