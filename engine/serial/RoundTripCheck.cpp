/*
 * Tests that each creatable registered class survives writing and reading, and collects the
 * problems as text instead of stopping at the first. Each class is tried twice, once blank and
 * once with sample values, by writing it, reading it back and comparing the bytes of a second
 * write. Samples supplies the targets for link fields, and the object being filled serves as the
 * root that back links point at.
 */
#include "engine/serial/RoundTripCheck.h"

#include "engine/serial/Reader.h"
#include "engine/serial/SerialError.h"
#include "engine/serial/Writer.h"

namespace engine::serial {
namespace {

// Sample links point at a blank object of the first creatable class of the declared kind. A link that no
// registered class can fill is an error: left blank, it would pass untested and fail the first save that fills it.
class Samples final : public SampleContext {
public:
    Samples(const Registry& registry, std::shared_ptr<Saved> root) : registry_(registry), root_(std::move(root)) {}

    std::shared_ptr<Saved> SampleObject(std::type_index declared, std::string_view name) override {
        const ClassInfo* kind = KindOf(declared, name);
        // Takes the first match in registration order, where bases come first, so a link to a
        // creatable base gets the base itself. A null kind accepts any creatable class.
        for (const ClassInfo* info : registry_.Classes())
            if (info->CanCreate() && (!kind || info->IsKindOf(*kind))) return info->CreateBlank();
        throw SerialError("links to " + std::string(name) + ", of which no registered class can be created");
    }

    std::shared_ptr<Saved> Root(std::type_index declared, std::string_view name) override {
        // Called only for its exception on an unregistered class. The root may still be of another
        // class; the back link codec then casts it to null and the link stays blank.
        KindOf(declared, name);
        return root_;
    }

private:
    // Null for links to any saved object.
    const ClassInfo* KindOf(std::type_index declared, std::string_view name) const {
        if (declared == typeid(Saved)) return nullptr;
        const ClassInfo* kind = registry_.Find(declared);
        if (!kind) throw SerialError("links to " + std::string(name) + ", which is not registered");
        return kind;
    }

    const Registry& registry_;
    std::shared_ptr<Saved> root_;
};

class ClassCheck {
public:
    ClassCheck(const Registry& registry, const ClassInfo& info, std::vector<std::string>& problems)
        : registry_(registry), info_(info), problems_(problems) {}

    // An exception becomes one more problem of this class, so the remaining classes are still
    // checked. If CheckBlank throws, CheckValues is skipped.
    void Run() {
        try {
            CheckBlank();
            CheckValues();
        } catch (const std::exception& error) {
            Report(error.what());
        }
    }

private:
    void CheckBlank() {
        const auto blank = info_.CreateBlank();
        for (const FieldBinding* field : info_.Fields())
            if (!field->IsBlank(*blank))
                Report(std::string(field->Name()) + " is not blank on a blank object; creation values belong to the "
                                                    "create path");
        const auto bytes = Write(registry_, *blank);
        if (Write(registry_, *Read(registry_, bytes, AsStored())) != bytes)
            Report("a blank object does not read back to the same data");
        // Reads once more with hooks on, so a hook that throws on a blank object is reported
        // through Run.
        Read(registry_, bytes);
    }

    void CheckValues() {
        const auto filled = info_.CreateBlank();
        Samples samples(registry_, filled);
        std::vector<const FieldBinding*> sampled;
        for (const FieldBinding* field : info_.Fields()) {
            // Caught per field, so one link without a possible target does not keep the other
            // fields from being sampled.
            try {
                if (field->FillSample(*filled, samples)) sampled.push_back(field);
            } catch (const SerialError& error) {
                ReportField(*field, error.what());
            }
        }
        const auto bytes = Write(registry_, *filled);
        const auto back = Read(registry_, bytes, AsStored());
        // Comparing bytes alone would miss a field that is never written, because both writes
        // would leave it out alike. The comparison below catches values that change without
        // becoming blank.
        for (const FieldBinding* field : sampled)
            if (field->IsBlank(*back)) Report(std::string(field->Name()) + " is lost between writing and reading");
        if (Write(registry_, *back) != bytes) Report("sample values do not read back to the same data");
    }

    // Hooks may change fields after reading, which would make the second write differ even when
    // the stored data was read correctly.
    static ReadOptions AsStored() {
        ReadOptions options;
        options.runHooks = false;
        return options;
    }

    void Report(const std::string& problem) { problems_.push_back(std::string(info_.Name()) + ": " + problem); }
    void ReportField(const FieldBinding& field, const std::string& problem) {
        problems_.push_back(std::string(info_.Name()) + "." + std::string(field.Name()) + ": " + problem);
    }

    const Registry& registry_;
    const ClassInfo& info_;
    std::vector<std::string>& problems_;
};

}  // namespace

std::vector<std::string> CheckRoundTrips(const Registry& registry) {
    std::vector<std::string> problems;
    for (const ClassInfo* info : registry.Classes())
        if (info->CanCreate()) ClassCheck(registry, *info, problems).Run();
    return problems;
}

}  // namespace engine::serial
