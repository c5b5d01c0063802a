/*
 * Turns saved bytes into live objects in two passes over one cursor. ScanCbor bounds the bytes
 * first, then the format, version and class layouts are checked, because object entries hold only
 * a class index and bare values. The first pass makes a blank object per entry and notes where its
 * values start; the second seeks back there and fills the fields, so a link can resolve to an
 * object that comes later in the data. Link codecs call back into Resolve during the second pass,
 * and current_ tells it which object is being filled. A check-only read makes no objects and stops
 * after the first pass.
 */
#include "engine/serial/Reader.h"

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/serial/CborIn.h"
#include "engine/serial/CborScan.h"
#include "engine/serial/GraphFormat.h"
#include "engine/serial/MemoryBudget.h"
#include "engine/serial/OwnershipGraph.h"
#include "engine/serial/SerialError.h"

namespace engine::serial {
namespace {

// Where each entry of the graph's top record starts.
class TopRecord {
public:
    // Skips over each value without reading it, so the entries may come in any order and unknown
    // ones are ignored. When a key is repeated, emplace keeps the first place.
    explicit TopRecord(CborIn& in) : in_(in) {
        if (in.Peek() != CborIn::Kind::Record) throw SerialError("the data is not a saved graph");
        const std::uint64_t count = in.Record();
        for (std::uint64_t i = 0; i < count; ++i) {
            const std::string_view key = in.Text();
            places_.emplace(key, in.Position());
            in.Skip();
        }
    }

    // Moves the cursor to the entry's value.
    CborIn& At(const char* key) {
        // All entries are read through the same cursor, so each call also moves the reference
        // returned by an earlier one. Finish with one entry before asking for the next.
        const auto found = places_.find(key);
        if (found == places_.end()) throw SerialError(std::string("the data has no '") + key + "'");
        in_.Seek(found->second);
        return in_;
    }

private:
    CborIn& in_;
    std::unordered_map<std::string_view, std::size_t> places_;
};

// Returns the number of elements and leaves the cursor on the first one.
std::uint64_t ExpectList(CborIn& in, std::string_view what) {
    if (in.Peek() != CborIn::Kind::List)
        throw SerialError(std::string(what) + ": expected a list, found " + std::string(in.KindName()));
    return in.List();
}

std::string FieldContext(const ClassInfo& info, const FieldBinding& field) {
    return std::string(info.Name()) + "." + std::string(field.Name()) + ": ";
}

class GraphReader final : public ReadContext {
public:
    GraphReader(const Registry& registry, const ReadOptions& options, bool checkOnly = false)
        : registry_(registry), options_(options), budget_(options.limits.maxMemory), checkOnly_(checkOnly) {}
    GraphReader(const GraphReader&) = delete;
    GraphReader& operator=(const GraphReader&) = delete;

    std::shared_ptr<Saved> ReadGraph(std::span<const std::uint8_t> bytes, const LinkTarget& root) {
        if (bytes.size() > options_.limits.maxBytes)
            throw SerialError("the data is " + std::to_string(bytes.size()) + " bytes, more than the limit of " +
                              std::to_string(options_.limits.maxBytes));
        // Must come before any decoding: the scan charges the decoded tree to budget_, and
        // CreateObjects can then spend only what is left.
        const std::vector<std::string_view> strings = ScanCbor(bytes, options_.limits, budget_);
        CborIn in(bytes, strings);
        TopRecord document(in);
        CheckFormat(document);
        ReadClasses(document.At(GraphFormat::ClassesKey));
        CborIn& objects = document.At(GraphFormat::ObjectsKey);
        // A check-only read fills objects_ with null pointers, so it has to return before the
        // fill, the root check and ResetAll, all of which dereference them.
        if (checkOnly_) {
            CreateObjects(objects);
            return nullptr;
        }
        try {
            CreateObjects(objects);
            FillObjects(objects);
            // CreateObjects rejects an empty list, so front() exists. The static_pointer_cast in
            // Read relies on this check, and hooks run only once both it and the cycle search have
            // passed.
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
        // Kept in the order of the data's field names: fields[i] takes element i + 1 of an object
        // entry, after the class index.
        std::vector<const FieldBinding*> fields;
    };

    // Called by the link codecs while FillObjects runs, when every object already exists. The
    // number is compared at its full 64 bits before being narrowed to an index. An owning link is
    // recorded from current_ to its target, so an object that owns itself is also found as a
    // cycle.
    std::shared_ptr<Saved> Resolve(std::uint64_t number, const LinkTarget& target) override {
        if (number >= objects_.size())
            throw SerialError("a link to object " + std::to_string(number) + ", but the data has " +
                              std::to_string(objects_.size()) + " objects");
        const auto index = static_cast<std::size_t>(number);
        if (!target.accepts(*objects_[index]))
            throw SerialError("a link to a " + ClassName(index) + " where " + std::string(target.name) +
                              " is expected");
        if (target.owning) ownership_.AddLink(current_, index);
        return objects_[index];
    }

    static void CheckFormat(TopRecord& document) {
        CborIn& format = document.At(GraphFormat::FormatKey);
        if (format.Peek() != CborIn::Kind::Text || format.Text() != GraphFormat::Name)
            throw SerialError("the data is not a saved graph");
        CborIn& version = document.At(GraphFormat::VersionKey);
        if (version.Peek() != CborIn::Kind::Unsigned) throw SerialError("the saved graph has no version number");
        const std::uint64_t number = version.Unsigned();
        if (number < GraphFormat::OldestVersion || number > GraphFormat::Version)
            throw SerialError("the saved graph has version " + std::to_string(number) + "; this build reads versions " +
                              std::to_string(GraphFormat::OldestVersion) + " to " +
                              std::to_string(GraphFormat::Version));
    }

    void ReadClasses(CborIn& in) {
        const std::uint64_t count = ExpectList(in, "classes");
        std::unordered_set<const ClassInfo*> listed;
        for (std::uint64_t c = 0; c < count; ++c) {
            // An entry of a class name and two field names has length 3, which leaves 2 names for
            // ReadLayout. Anything other than a list counts as length 0 and fails like an empty
            // list. The entry's position becomes the index that object entries refer to.
            const std::uint64_t length = in.Peek() == CborIn::Kind::List ? in.List() : 0;
            if (length == 0 || in.Peek() != CborIn::Kind::Text)
                throw SerialError("a class entry is not a name followed by field names");
            const std::string name(in.Text());
            const ClassInfo* info = registry_.Find(name);
            if (!info) throw SerialError("unknown class '" + name + "'");
            if (!info->CanCreate()) throw SerialError("class " + name + " is abstract and cannot be read");
            if (!listed.insert(info).second) throw SerialError("class " + name + " is listed twice");
            classes_.push_back(ReadLayout(*info, in, length - 1));
        }
    }

    static StoredClass ReadLayout(const ClassInfo& info, CborIn& in, std::uint64_t count) {
        StoredClass stored{&info, {}};
        std::unordered_set<const FieldBinding*> listed;
        for (std::uint64_t i = 0; i < count; ++i) {
            if (in.Peek() != CborIn::Kind::Text)
                throw SerialError("class " + std::string(info.Name()) + ": a field name is not a string");
            const FieldBinding* field = info.FindField(in.Text());
            // A name the class does not know is still pushed, as null, so that later values stay
            // lined up with their fields. Repeated unknown names pass, since their values are
            // skipped; a repeated known one would fill the same field twice.
            if (field && !listed.insert(field).second)
                throw SerialError("class " + std::string(info.Name()) + ": field '" + std::string(field->Name()) +
                                  "' is listed twice");
            stored.fields.push_back(field);
        }
        return stored;
    }

    // The first pass: each object made blank by its class, and where its values start.
    void CreateObjects(CborIn& in) {
        const std::uint64_t count = ExpectList(in, "objects");
        if (count == 0) throw SerialError("the data holds no root object");
        // Tested before the reserves, so a huge count in the data cannot make them allocate.
        if (count > options_.limits.maxObjects) throw SerialError("the data holds more objects than the limit");
        // With room reserved, the push_back calls below cannot fail halfway through an entry.
        // ResetAll depends on this, as it looks up objectClasses_ by positions in objects_.
        objects_.reserve(static_cast<std::size_t>(count));
        objectClasses_.reserve(static_cast<std::size_t>(count));
        valuesAt_.reserve(static_cast<std::size_t>(count));
        for (std::uint64_t o = 0; o < count; ++o) {
            const std::uint64_t length = in.Peek() == CborIn::Kind::List ? in.List() : 0;
            if (length == 0 || in.Peek() != CborIn::Kind::Unsigned) FailAtNextObject("does not start with the index of a listed class");
            const std::uint64_t classIndex = in.Unsigned();
            if (classIndex >= classes_.size()) FailAtNextObject("does not start with the index of a listed class");
            const StoredClass& stored = classes_[static_cast<std::size_t>(classIndex)];
            // The class index is an element too: a class with 3 stored fields needs length 4, and
            // the loop below then skips 3 values.
            if (length != stored.fields.size() + 1)
                FailAtNextObject(std::string("(").append(stored.info->Name()) + ") has " + std::to_string(length - 1) +
                                 " values for " + std::to_string(stored.fields.size()) + " fields");
            // Charged before CreateBlank, so an object that would exceed the limit is never made.
            // A check-only read charges the same amount and fails at the same object.
            budget_.Spend(BlankObjectBytes(*stored.info), "blank objects");
            objects_.push_back(checkOnly_ ? nullptr : stored.info->CreateBlank());
            // Points into classes_, which must not grow from here on; ReadClasses has finished by
            // now.
            objectClasses_.push_back(&stored);
            valuesAt_.push_back(in.Position());
            for (std::uint64_t v = 1; v < length; ++v) in.Skip();
        }
    }

    // One heap block with the object and its shared owner's counts (a table pointer and two counters), and its
    // places in objects_ and objectClasses_.
    static std::size_t BlankObjectBytes(const ClassInfo& info) {
        // With 8-byte pointers, 4-byte ints and a 16-byte shared_ptr, an object of 100 bytes is
        // charged 100 + 16 + 16 + 16 + 8 = 156.
        constexpr std::size_t ControlBytes = sizeof(void*) + 2 * sizeof(int);
        constexpr std::size_t AllocatorBytes = 16;
        return info.Size() + ControlBytes + AllocatorBytes + sizeof(std::shared_ptr<Saved>) +
               sizeof(const StoredClass*);
    }

    // Takes the entry's number from objects_.size(), so it must be called before the entry is
    // pushed.
    [[noreturn]] void FailAtNextObject(const std::string& problem) const {
        throw SerialError("object " + std::to_string(objects_.size()) + " " + problem);
    }

    void FillObjects(CborIn& in) {
        // The loop counter is a member because field->Read can reach Resolve, which records
        // current_ as the owner of the link.
        for (current_ = 0; current_ < objects_.size(); ++current_) {
            const StoredClass& stored = *objectClasses_[current_];
            in.Seek(valuesAt_[current_]);
            for (const FieldBinding* field : stored.fields) {
                if (!field) {
                    // The value must still be passed over, or the next field would read it.
                    in.Skip();
                    continue;
                }
                try {
                    field->Read(*objects_[current_], in, *this);
                } catch (const std::exception& error) {
                    throw SerialError(FieldContext(*stored.info, *field) + error.what());
                }
            }
        }
    }

    // Deepest first: objects are numbered as the walk from the root reaches them, so the root runs last.
    void RunHooks() {
        // Tests before decrementing, so the unsigned index never wraps: three objects run as 2, 1,
        // 0.
        for (std::size_t i = objects_.size(); i-- > 0;) {
            try {
                objects_[i]->OnDeserialized();
            } catch (const std::exception& error) {
                throw SerialError(ClassName(i) + ".OnDeserialized: " + error.what());
            }
        }
    }

    void ResetAll() {
        // Covers the fields of the class rather than those stored in the data, so links that a
        // hook put into other fields are cleared too.
        for (std::size_t i = 0; i < objects_.size(); ++i)
            for (const FieldBinding* field : objectClasses_[i]->info->Fields()) field->Reset(*objects_[i]);
    }

    std::string ClassName(std::size_t index) const { return std::string(objectClasses_[index]->info->Name()); }

    const Registry& registry_;
    const ReadOptions& options_;
    MemoryBudget budget_;
    bool checkOnly_;
    std::vector<StoredClass> classes_;
    std::vector<std::shared_ptr<Saved>> objects_;
    std::vector<const StoredClass*> objectClasses_;
    std::vector<std::size_t> valuesAt_;
    OwnershipGraph ownership_;
    std::size_t current_ = 0;
};

}  // namespace

void CheckGraph(const Registry& registry, std::span<const std::uint8_t> bytes, const ReadLimits& limits) {
    ReadOptions options;
    options.limits = limits;
    options.runHooks = false;
    // The root target is not consulted here, since a check-only read returns before the root test.
    GraphReader(registry, options, true).ReadGraph(bytes, LinkTo<Saved>(true));
}

std::shared_ptr<Saved> ReadGraph(const Registry& registry, std::span<const std::uint8_t> bytes,
                                 const ReadOptions& options, const LinkTarget& root) {
    try {
        // The reader and its list of objects end with this statement. From then on the returned
        // root keeps the graph alive through owning links, and an object reached only by back
        // links is freed unless something else holds it.
        return GraphReader(registry, options).ReadGraph(bytes, root);
    } catch (const std::out_of_range& error) {
        // Every value is checked before use; this keeps the promise of SerialError should a check be missing.
        throw SerialError(std::string("corrupt data: ") + error.what());
    }
}

}  // namespace engine::serial
