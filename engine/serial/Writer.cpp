/*
 * Saving walks the graph over one growing list of objects. Writing a field can call back into
 * Reference, which numbers a target not yet seen and appends it, so the loop reaches it later. An
 * object's number is its index in objects_, a class's its index in classes_. Owning links gathered
 * on the way are tested for a cycle after the walk, and the class table comes last because the
 * walk fills it.
 */
#include "engine/serial/Writer.h"

#include <string>
#include <typeinfo>
#include <unordered_map>

#include "engine/serial/CborOut.h"
#include "engine/serial/GraphFormat.h"
#include "engine/serial/OwnershipGraph.h"
#include "engine/serial/SerialError.h"

namespace engine::serial {
namespace {

class GraphWriter final : public WriteContext {
public:
    explicit GraphWriter(const Registry& registry) : registry_(registry) {}

    std::vector<std::uint8_t> WriteGraph(const Saved& root) {
        out_.Map(4);
        out_.Text(GraphFormat::FormatKey);
        out_.Text(GraphFormat::Name);
        out_.Text(GraphFormat::VersionKey);
        out_.Int(GraphFormat::Version);
        out_.Text(GraphFormat::ObjectsKey);
        // The root takes number 0 and gives the loop its first entry.
        Number(root, ClassOf(root));
        // The number of objects is known only after the walk, so EndArray gets the count together
        // with the head returned here.
        const std::size_t objectsHead = out_.BeginArray();
        // The walk is breadth-first over a growing list, so deep chains need no deep stack.
        for (current_ = 0; current_ < objects_.size(); ++current_) WriteObject(current_);
        out_.EndArray(objectsHead, objects_.size());
        if (const auto cycle = ownership_.FindCycle(objects_.size()))
            throw SerialError("owning links form a cycle through an object of class " +
                              std::string(objects_[*cycle].info->Name()) +
                              "; links back up the graph must be std::weak_ptr");
        out_.Text(GraphFormat::ClassesKey);
        out_.Array(classes_.size());
        for (const ClassInfo* info : classes_) {
            out_.Array(info->Fields().size() + 1);
            out_.Text(info->Name());
            for (const FieldBinding* field : info->Fields()) out_.Text(field->Name());
        }
        return out_.Take();
    }

private:
    struct Entry {
        const Saved* object;
        const ClassInfo* info;
        std::size_t classIndex;
    };

    // A number can be handed out before its object is written. If object 0 links twice to a new
    // object, the first call gives 1 and the second finds 1 again, so one entry is written. The
    // owner passed to AddLink is current_, the object whose fields are being written.
    std::uint64_t Reference(const Saved& target, bool owning) override {
        const auto known = numbers_.find(&target);
        const std::size_t number = known != numbers_.end() ? known->second : Number(target, ClassOf(target));
        if (owning) ownership_.AddLink(current_, number);
        return number;
    }

    std::size_t Number(const Saved& object, const ClassInfo& info) {
        const std::size_t number = objects_.size();
        objects_.push_back({&object, &info, ClassIndex(info)});
        numbers_.emplace(&object, number);
        return number;
    }

    // The registry hashes a type by its name; the walk meets few types, so they are kept by their type_info.
    const ClassInfo& ClassOf(const Saved& object) {
        const std::type_info* type = &typeid(object);
        const auto known = classOf_.find(type);
        if (known != classOf_.end()) return *known->second;
        const ClassInfo& info = registry_.ClassOf(object);
        classOf_.emplace(type, &info);
        return info;
    }

    // Classes are listed in the order the walk first meets them.
    std::size_t ClassIndex(const ClassInfo& info) {
        // For a known class emplace changes nothing; a new one gets the list's size before the
        // push, which is its index: the third class gets 2.
        const auto [at, added] = classIndices_.emplace(&info, classes_.size());
        if (added) classes_.push_back(&info);
        return at->second;
    }

    void WriteObject(std::size_t number) {
        const Entry entry = objects_[number];  // writing fields numbers new objects and may move the list
        out_.Array(entry.info->Fields().size() + 1);
        out_.UInt(entry.classIndex);
        for (const FieldBinding* field : entry.info->Fields()) {
            // Only a SerialError gains the class and field prefix; other exceptions pass through
            // as they are.
            try {
                field->Write(*entry.object, out_, *this);
            } catch (const SerialError& error) {
                throw SerialError(std::string(entry.info->Name()) + "." + std::string(field->Name()) + ": " +
                                  error.what());
            }
        }
    }

    const Registry& registry_;
    CborOut out_;
    std::vector<Entry> objects_;
    // Keyed by address, so the objects must stay where they are during the walk.
    std::unordered_map<const Saved*, std::size_t> numbers_;
    std::vector<const ClassInfo*> classes_;
    std::unordered_map<const ClassInfo*, std::size_t> classIndices_;
    std::unordered_map<const std::type_info*, const ClassInfo*> classOf_;
    OwnershipGraph ownership_;
    std::size_t current_ = 0;
};

}  // namespace

std::vector<std::uint8_t> Write(const Registry& registry, const Saved& root) {
    return GraphWriter(registry).WriteGraph(root);
}

}  // namespace engine::serial
