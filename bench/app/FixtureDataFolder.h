#pragma once
// A scratch data folder holding a copy of the furnished workshop's save, so that a benchmark plays the fixture
// without changing it. The fixture folder is JOINERY_FIXTURE_DIR when set, else the one the build's factory suite
// writes. The scratch folder goes with the object.
#include <filesystem>
#include <optional>
#include <string>

namespace joinery::bench {

class FixtureDataFolder {
public:
    // The copy; nothing, with `error` saying how to make the fixture, when there is no save to copy.
    static std::optional<FixtureDataFolder> Copy(std::string& error);

    FixtureDataFolder(FixtureDataFolder&& other) noexcept;
    FixtureDataFolder& operator=(FixtureDataFolder&&) = delete;
    ~FixtureDataFolder();

    const std::filesystem::path& Path() const { return path_; }

private:
    explicit FixtureDataFolder(std::filesystem::path path) : path_(std::move(path)) {}

    std::filesystem::path path_;
};

}  // namespace joinery::bench
