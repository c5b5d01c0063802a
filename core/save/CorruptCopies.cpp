/*
 * Keeps a copy of a file beside it under a time-stamped name and limits how many such copies stay.
 * KeepAside reads the file and lists its folder; PlanFor then decides from the names alone,
 * without touching the disk, what to call the copy, which kept one is newest and which must go.
 * KeepAside carries the plan out, and leaves the source file in place.
 */
#include "core/save/CorruptCopies.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <exception>
#include <system_error>
#include <tuple>
#include <unordered_set>

#include "core/save/SaveFile.h"
#include "core/utils/DebugQuor.h"
#include "engine/time/DateTimeFormat.h"

namespace fs = std::filesystem;

namespace {

// Fixed width with the year first, so comparing stamps as text orders them by time. Parse also
// relies on a stamp being as long as this pattern, 15 characters.
constexpr std::string_view STAMP_PATTERN = "yyyyMMdd-HHmmss";

struct Generation {
    std::string name;
    // "" for the one kept before generations had names: older than any other.
    std::string stamp;
    int counter = 1;
};

// An empty stamp sorts before any other, and counters compare as numbers, so 10 comes after 9.
bool Older(const Generation& a, const Generation& b) {
    return std::tie(a.stamp, a.counter) < std::tie(b.stamp, b.counter);
}

std::optional<Generation> Parse(std::string_view fileName, std::string_view name) {
    const std::string_view suffix = CorruptCopies::SUFFIX;
    // The length check keeps the file name and the suffix from overlapping in a short name, which
    // would make the subtraction below wrap round.
    if (name.size() < fileName.size() + suffix.size() || !name.starts_with(fileName) || !name.ends_with(suffix))
        return std::nullopt;
    std::string_view middle = name.substr(fileName.size(), name.size() - fileName.size() - suffix.size());
    if (middle.empty()) return Generation{std::string(name), {}, 1};
    if (!middle.starts_with('.')) return std::nullopt;
    middle.remove_prefix(1);
    const std::string_view stamp = middle.substr(0, STAMP_PATTERN.size());
    if (!engine::DateTimeFormat::TryParseExact(stamp, STAMP_PATTERN)) return std::nullopt;
    std::string_view rest = middle.substr(stamp.size());
    int counter = 1;
    if (!rest.empty()) {
        if (!rest.starts_with('-')) return std::nullopt;
        rest.remove_prefix(1);
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), counter);
        // The whole rest must be a number that fits an int. PlanFor counts from 2, so a name
        // ending in "-1" is not one of its own and is left alone.
        if (error != std::errc() || end != rest.data() + rest.size() || counter < 2) return std::nullopt;
    }
    return Generation{std::string(name), std::string(stamp), counter};
}

// A kept copy that cannot be read is taken as different, so the new one is kept.
bool SameBytes(const fs::path& kept, const engine::Bytes& bytes) {
    // With nothing kept the plan's newest is "", and the joined path has no file name: nothing to
    // compare, so the copy is made.
    if (!kept.has_filename()) return false;
    try {
        return SaveFile::ReadAll(kept) == bytes;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

CorruptCopies::Plan CorruptCopies::PlanFor(std::string_view fileName, engine::DateTime now,
                                           const std::vector<std::string>& folderNames) {
    std::vector<Generation> kept;
    // Holds views into folderNames, and every name counts, not only the parsed ones, so the new
    // copy cannot take the name of some other entry.
    std::unordered_set<std::string_view> taken;
    for (const std::string& name : folderNames) {
        taken.insert(name);
        if (std::optional<Generation> generation = Parse(fileName, name)) kept.push_back(std::move(*generation));
    }
    std::sort(kept.begin(), kept.end(), Older);

    Plan plan;
    const std::string stamp = engine::DateTimeFormat::Format(now, STAMP_PATTERN);
    plan.name = fmt::format("{0}.{1}{2}", fileName, stamp, SUFFIX);
    // A second copy within the same second gets "-2" after the stamp, a third "-3".
    for (int counter = 2; taken.contains(plan.name); ++counter)
        plan.name = fmt::format("{0}.{1}-{2}{3}", fileName, stamp, counter, SUFFIX);
    if (!kept.empty()) plan.newest = kept.back().name;
    // Room for the new one among MAX_KEPT.
    const std::size_t stay = MAX_KEPT - 1;
    // Oldest first. Were MAX_KEPT 3 with 4 kept, stay is 2 and entries 0 and 1 go, leaving two and
    // the new one. Adding to i, rather than subtracting from the size, avoids unsigned wrap-round
    // when few are kept.
    for (std::size_t i = 0; i + stay < kept.size(); ++i) plan.remove.push_back(kept[i].name);
    return plan;
}

std::optional<fs::path> CorruptCopies::KeepAside(const fs::path& file, engine::DateTime now) {
    // Read first: SaveFile refuses a path through a link before the folder is listed.
    const engine::Bytes bytes = SaveFile::ReadAll(file);
    const fs::path folder = file.parent_path();
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    const Plan plan = PlanFor(file.filename().string(), now, names);

    // Only the newest copy is compared; if it is equal, nothing is written or removed.
    if (SameBytes(folder / plan.newest, bytes)) return std::nullopt;
    const fs::path kept = folder / plan.name;
    // Written before the old ones are removed: if this throws, no earlier copy has been lost.
    SaveFile::WriteAll(kept, bytes);
    for (const std::string& name : plan.remove) {
        try {
            SaveFile::Remove(folder / name);
        } catch (const std::exception& error) {
            DebugQuor::LogWarning(fmt::format("CorruptCopies.KeepAside() cannot remove the old {0}: {1}",
                                              (folder / name).string(), error.what()));
        }
    }
    return kept;
}
