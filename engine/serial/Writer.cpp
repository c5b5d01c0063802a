#include "engine/serial/Writer.h"

#include <string>
#include <unordered_map>

#include "engine/serial/Cbor.h"
#include "engine/serial/GraphFormat.h"
#include "engine/serial/OwnershipGraph.h"
#include "engine/serial/SerialError.h"

namespace engine::serial {
namespace {

class GraphWriter final : public WriteContext {
public:
    explicit GraphWriter(const Registry& registry) : registry_(registry) {}

    Json WriteGraph(const Saved& root) {
        Number(root, registry_.ClassOf(root));
        Json objects = Json::array();
        // The walk is breadth-first over a growing list, so deep chains need no deep stack.
        for (current_ = 0; current_ < objects_.size(); ++current_) objects.push_back(WriteObject(current_));
        if (const auto cycle = ownership_.FindCycle(objects_.size()))
            throw SerialError("owning links form a cycle through an object of class " +
                              std::string(objects_[*cycle].info->Name()) +
                              "; links back up the graph must be std::weak_ptr");
        return {{GraphFormat::FormatKey, GraphFormat::Name},
                {GraphFormat::VersionKey, GraphFormat::Version},
                {GraphFormat::ClassesKey, std::move(classes_)},
                {GraphFormat::ObjectsKey, std::move(objects)}};
    }

private:
    struct Entry {
        const Saved* object;
        const ClassInfo* info;
        std::size_t classIndex;
    };

    Json Reference(const Saved& target, bool owning) override {
        const auto known = numbers_.find(&target);
        const std::size_t number = known != numbers_.end() ? known->second : Number(target, registry_.ClassOf(target));
        if (owning) ownership_.AddLink(current_, number);
        return {{GraphFormat::ReferenceKey, number}};
    }

    std::size_t Number(const Saved& object, const ClassInfo& info) {
        const std::size_t number = objects_.size();
        objects_.push_back({&object, &info, ClassIndex(info)});
        numbers_.emplace(&object, number);
        return number;
    }

    // Classes are listed in the order the walk first meets them.
    std::size_t ClassIndex(const ClassInfo& info) {
        const auto [at, added] = classIndices_.emplace(&info, classes_.size());
        if (added) {
            Json layout = Json::array({info.Name()});
            for (const FieldBinding* field : info.Fields()) layout.push_back(field->Name());
            classes_.push_back(std::move(layout));
        }
        return at->second;
    }

    Json WriteObject(std::size_t number) {
        const Entry entry = objects_[number];  // writing fields numbers new objects and may move the list
        Json values = Json::array({entry.classIndex});
        for (const FieldBinding* field : entry.info->Fields()) {
            try {
                values.push_back(field->Write(*entry.object, *this));
            } catch (const SerialError& error) {
                throw SerialError(std::string(entry.info->Name()) + "." + std::string(field->Name()) + ": " +
                                  error.what());
            }
        }
        return values;
    }

    const Registry& registry_;
    std::vector<Entry> objects_;
    std::unordered_map<const Saved*, std::size_t> numbers_;
    Json classes_ = Json::array();
    std::unordered_map<const ClassInfo*, std::size_t> classIndices_;
    OwnershipGraph ownership_;
    std::size_t current_ = 0;
};

}  // namespace

std::vector<std::uint8_t> Write(const Registry& registry, const Saved& root) {
    return Cbor::Encode(GraphWriter(registry).WriteGraph(root));
}

}  // namespace engine::serial
