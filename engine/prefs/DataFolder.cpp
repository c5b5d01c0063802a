#include "engine/prefs/DataFolder.h"

#include <SDL.h>

#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

namespace engine {
namespace {

std::filesystem::path& BoundFolder() {
    static std::filesystem::path folder;
    return folder;
}

// SDL picks the platform's place (XDG_DATA_HOME, else ~/.local/share, on Linux) and creates the folder.
std::filesystem::path UserDataFolder() {
    const std::string app(DataFolder::AppName);
    char* path = SDL_GetPrefPath("", app.c_str());
    if (!path) throw std::runtime_error(std::string("DataFolder: no user data folder: ") + SDL_GetError());
    std::filesystem::path folder(path);
    SDL_free(path);
    // SDL ends the path with a separator; drop it so the folder compares equal to one given by name.
    return folder.has_filename() ? folder : folder.parent_path();
}

}  // namespace

std::filesystem::path DataFolder::Path() {
    const std::filesystem::path& folder = BoundFolder();
    if (folder.empty()) return UserDataFolder();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw std::runtime_error("DataFolder: cannot create " + folder.string() + ": " + error.message());
    return folder;
}

DataFolder::Binding DataFolder::Use(std::filesystem::path folder) {
    Binding binding(std::exchange(BoundFolder(), std::move(folder)));
    return binding;
}

void DataFolder::Set(std::filesystem::path folder) { BoundFolder() = std::move(folder); }

}  // namespace engine
