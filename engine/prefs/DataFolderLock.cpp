#include "engine/prefs/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include "engine/platform/SafeFolder.h"

namespace engine {

std::optional<DataFolderLock> DataFolderLock::Take(const std::filesystem::path& folder) {
    // Through the open folder and never through a link, as every file the game makes there.
    FileDescriptor file = SafeFolder::OpenAsNamed(folder).OpenFile(FILE_NAME, O_RDWR | O_CREAT, 0600);
    while (::flock(file.Get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno == EWOULDBLOCK) return std::nullopt;
        throw std::system_error(errno, std::generic_category(), "cannot lock " + (folder / FILE_NAME).string());
    }
    return DataFolderLock(std::move(file));
}

std::string DataFolderLock::InUse(const std::filesystem::path& folder) {
    return "the data folder " + folder.string() + " is in use by another running copy of the game";
}

}  // namespace engine
