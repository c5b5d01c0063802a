#pragma once
// A download on its way into its file. The body goes to "<target>.part" beside the target and is renamed over it
// only when the transfer is known complete, so a failed download leaves the previous file in place. The partial
// file is always created afresh and never through a link, so a link planted at its path cannot make the game write
// anywhere else.
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <string>

namespace engine {

class PartFile {
public:
    // Makes the target's folder when missing and the partial file, removing a leftover one first (a link there is
    // removed itself, never what it points to). Throws std::system_error when either cannot be made.
    explicit PartFile(std::filesystem::path target);
    // An uninstalled partial file is removed.
    ~PartFile();
    PartFile(const PartFile&) = delete;
    PartFile& operator=(const PartFile&) = delete;

    const std::filesystem::path& Target() const { return target_; }
    // False when this or an earlier write failed.
    bool Write(const char* data, std::size_t size);
    // Closes the partial file and renames it over the target. Empty on success, otherwise why not; the target is
    // then untouched.
    std::string Install();

private:
    std::filesystem::path target_;
    std::filesystem::path partial_;
    std::FILE* file_ = nullptr;
    bool failed_ = false;
    bool installed_ = false;
};

}  // namespace engine
