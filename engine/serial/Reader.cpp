#include "engine/serial/Reader.h"

#include <string>
#include <unordered_set>
#include <vector>

#include "engine/serial/Cbor.h"
#include "engine/serial/GraphFormat.h"
#include "engine/serial/MemoryBudget.h"
#include "engine/serial/OwnershipGraph.h"
#include "engine/serial/SerialError.h"

namespace engine::serial {
namespace {

const Json& Member(const Json& record, const char* key) {
    const auto found = record.find(key);
    if (found == record.end()) throw SerialError(std::string("the data has no '") + key + "'");
    return *found;
}

const Json& ExpectList(const Json& value, std::string_view what) {
    if (!value.is_array())
        throw SerialError(std::string(what) + ": expected a list, found " + std::string(KindName(value)));
    return value;
}

std::string FieldContext(const ClassInfo& info, const FieldBinding& field) {
    return std::string(info.Name()) + "." + std::string(field.Name()) + ": ";
}

class GraphReader final : public ReadContext {
public:
    GraphReader(const Registry& registry, const ReadOptions& options)
        : registry_(registry), options_(options), budget_(options.limits.maxMemory) {}
    GraphReader(const GraphReader&) = delete;
    GraphReader& operator=(const GraphReader&) = delete;

    std::shared_ptr<Saved> ReadGraph(std::span<const std::uint8_t> bytes, const LinkTarget& root) {
        const Json document = Cbor::Decode(bytes, options_.limits, budget_);
        if (!document.is_object()) throw SerialError("the data is not a saved graph");
        CheckFormat(document);
        ReadClasses(ExpectList(Member(document, GraphFormat::ClassesKey), "classes"));
        const Json& objects = ExpectList(Member(document, GraphFormat::ObjectsKey), "objects");
        try {
            CreateObjects(objects);
            FillObjects(objects);
            if (!root.accepts(*objects_.front()))
                throw SerialError("the root is a " + ClassName(0) + ", expected " + std::string(root.name));
            if (const auto cycle = ownership_.FindCycle(objects_.size()))
                throw SerialError("owning links form a cycle through object " + std::to_string(*cycle) + " (" +
                                  ClassName(*cycle) + ")");
            if (options_.runHooks) RunHooks();
        } catch (...) {
            // Links filled so far may form cycles; blanking every field lets all of it be freed.
            ResetAll();
            throw;
        }
        return objects_.front();
    }

private:
    // A class as the data lists it: where each stored value goes, or null for a field the class no longer has.
    struct StoredClass {
        const ClassInfo* info;
        std::vector<const FieldBinding*> fields;
    };

    std::shared_ptr<Saved> Resolve(const Json& reference, const LinkTarget& target) override {
        const Json& record =
            ExpectRecord(reference, {GraphFormat::ReferenceKey}, "a link to " + std::string(target.name));
        const Json& number = record.at(GraphFormat::ReferenceKey);
        if (!number.is_number_unsigned()) throw SerialError("a link whose object number is not a number");
        if (number.get<std::uint64_t>() >= objects_.size())
            throw SerialError("a link to object " + std::to_string(number.get<std::uint64_t>()) +
                              ", but the data has " + std::to_string(objects_.size()) + " objects");
        const auto index = number.get<std::size_t>();
        if (!target.accepts(*objects_[index]))
            throw SerialError("a link to a " + ClassName(index) + " where " + std::string(target.name) +
                              " is expected");
        if (target.owning) ownership_.AddLink(current_, index);
        return objects_[index];
    }

    void CheckFormat(const Json& document) const {
        const Json& format = Member(document, GraphFormat::FormatKey);
        if (!format.is_string() || format.get<std::string>() != GraphFormat::Name)
            throw SerialError("the data is not a saved graph");
        const Json& version = Member(document, GraphFormat::VersionKey);
        if (!version.is_number_unsigned()) throw SerialError("the saved graph has no version number");
        if (version.get<std::uint64_t>() != GraphFormat::Version)
            throw SerialError("the saved graph has version " + std::to_string(version.get<std::uint64_t>()) +
                              "; this build reads version " + std::to_string(GraphFormat::Version));
    }

    void ReadClasses(const Json& classes) {
        std::unordered_set<const ClassInfo*> listed;
        for (const Json& layout : classes) {
            if (!layout.is_array() || layout.empty() || !layout[0].is_string())
                throw SerialError("a class entry is not a name followed by field names");
            const auto name = layout[0].get<std::string>();
            const ClassInfo* info = registry_.Find(name);
            if (!info) throw SerialError("unknown class '" + name + "'");
            if (!info->CanCreate()) throw SerialError("class " + name + " is abstract and cannot be read");
            if (!listed.insert(info).second) throw SerialError("class " + name + " is listed twice");
            classes_.push_back(ReadLayout(*info, layout));
        }
    }

    static StoredClass ReadLayout(const ClassInfo& info, const Json& layout) {
        StoredClass stored{&info, {}};
        std::unordered_set<const FieldBinding*> listed;
        for (std::size_t i = 1; i < layout.size(); ++i) {
            if (!layout[i].is_string())
                throw SerialError("class " + std::string(info.Name()) + ": a field name is not a string");
            const FieldBinding* field = info.FindField(layout[i].get<std::string>());
            if (field && !listed.insert(field).second)
                throw SerialError("class " + std::string(info.Name()) + ": field '" + std::string(field->Name()) +
                                  "' is listed twice");
            stored.fields.push_back(field);
        }
        return stored;
    }

    void CreateObjects(const Json& objects) {
        if (objects.empty()) throw SerialError("the data holds no root object");
        if (objects.size() > options_.limits.maxObjects)
            throw SerialError("the data holds more objects than the limit");
        objects_.reserve(objects.size());
        objectClasses_.reserve(objects.size());
        for (const Json& entry : objects) {
            if (!entry.is_array() || entry.empty() || !entry[0].is_number_unsigned() ||
                entry[0].get<std::uint64_t>() >= classes_.size())
                FailAtNextObject("does not start with the index of a listed class");
            const StoredClass& stored = classes_[entry[0].get<std::size_t>()];
            if (entry.size() != stored.fields.size() + 1)
                FailAtNextObject(std::string("(").append(stored.info->Name()) + ") has " + std::to_string(entry.size() - 1) +
                                 " values for " + std::to_string(stored.fields.size()) + " fields");
            budget_.Spend(BlankObjectBytes(*stored.info), "blank objects");
            objects_.push_back(stored.info->CreateBlank());
            objectClasses_.push_back(&stored);
        }
    }

    // One heap block with the object and its shared owner's counts (a table pointer and two counters), and its
    // places in objects_ and objectClasses_.
    static std::size_t BlankObjectBytes(const ClassInfo& info) {
        constexpr std::size_t ControlBytes = sizeof(void*) + 2 * sizeof(int);
        constexpr std::size_t AllocatorBytes = 16;
        return info.Size() + ControlBytes + AllocatorBytes + sizeof(std::shared_ptr<Saved>) +
               sizeof(const StoredClass*);
    }

    [[noreturn]] void FailAtNextObject(const std::string& problem) const {
        throw SerialError("object " + std::to_string(objects_.size()) + " " + problem);
    }

    void FillObjects(const Json& objects) {
        for (current_ = 0; current_ < objects_.size(); ++current_) {
            const StoredClass& stored = *objectClasses_[current_];
            const Json& values = objects[current_];
            for (std::size_t i = 0; i < stored.fields.size(); ++i) {
                const FieldBinding* field = stored.fields[i];
                if (!field) continue;
                try {
                    field->Read(*objects_[current_], values[i + 1], *this);
                } catch (const std::exception& error) {
                    throw SerialError(FieldContext(*stored.info, *field) + error.what());
                }
            }
        }
    }

    // Deepest first: objects are numbered as the walk from the root reaches them, so the root runs last.
    void RunHooks() {
        for (std::size_t i = objects_.size(); i-- > 0;) {
            try {
                objects_[i]->OnDeserialized();
            } catch (const std::exception& error) {
                throw SerialError(ClassName(i) + ".OnDeserialized: " + error.what());
            }
        }
    }

    void ResetAll() {
        for (std::size_t i = 0; i < objects_.size(); ++i)
            for (const FieldBinding* field : objectClasses_[i]->info->Fields()) field->Reset(*objects_[i]);
    }

    std::string ClassName(std::size_t index) const { return std::string(objectClasses_[index]->info->Name()); }

    const Registry& registry_;
    const ReadOptions& options_;
    MemoryBudget budget_;
    std::vector<StoredClass> classes_;
    std::vector<std::shared_ptr<Saved>> objects_;
    std::vector<const StoredClass*> objectClasses_;
    OwnershipGraph ownership_;
    std::size_t current_ = 0;
};

}  // namespace

std::shared_ptr<Saved> ReadGraph(const Registry& registry, std::span<const std::uint8_t> bytes,
                                 const ReadOptions& options, const LinkTarget& root) {
    try {
        return GraphReader(registry, options).ReadGraph(bytes, root);
    } catch (const Json::exception& error) {
        // Every value is checked before use; this keeps the promise of SerialError should a check be missing.
        throw SerialError(std::string("corrupt data: ") + error.what());
    }
}

}  // namespace engine::serial
