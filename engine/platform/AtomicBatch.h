#pragma once
// Several whole-file writes made durable together, each as safe as AtomicFile::Write: every new content goes to a
// temporary file of its own first, all the temporaries are synced, and only then does any of them replace its
// target. The caller decides the order of the replacements and where the folders are synced between them, so that a
// copy that must not become durable before another waits for it. A disk's cost is in its syncs: the temporaries
// start towards the disk as they are staged and are waited for once, and each folder is synced once per round.
//
//     AtomicBatch batch;
//     const std::size_t main = batch.Stage(folder.Duplicate(), "save.dat", bytes);
//     batch.SyncStaged();
//     batch.Publish(main);
//     batch.SyncFolders();
//     if (batch.Error(main)) std::rethrow_exception(batch.Error(main));
#include <cstddef>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/FileDescriptor.h"
#include "engine/platform/SafeFolder.h"

namespace engine {

// One step that changes what a crash leaves, as a write makes it; for tests that stop a save at every step.
struct DurableStep {
    enum class Kind { TempSynced, Renamed, FolderSynced };
    Kind kind;
    std::filesystem::path folder;
    // TempSynced: the temporary; Renamed: from one name to the other; FolderSynced: neither.
    std::string from;
    std::string to;
};

class AtomicBatch {
public:
    using StepObserver = std::function<void(const DurableStep&)>;
    // Called after every step of every write, on the writing thread; none by default.
    static void ObserveSteps(StepObserver observer);

    AtomicBatch() = default;
    // The temporaries of writes not put in place are removed.
    ~AtomicBatch();
    AtomicBatch(const AtomicBatch&) = delete;
    AtomicBatch& operator=(const AtomicBatch&) = delete;

    // Writes `contents` to a new temporary file beside `name` and returns the write's number. `backup`, a name in the
    // same folder or empty, takes the previous target when the write is published. Throws std::system_error as
    // AtomicFile::Write does, leaving nothing of this write behind.
    std::size_t Stage(SafeFolder folder, std::string_view name, std::string_view contents,
                      std::string_view backup = {});
    // Syncs the data of every staged temporary. A write whose temporary fails is dropped with its error kept.
    void SyncStaged();
    // Puts the synced write in place of its target (the previous one becoming the backup when asked). A failure is
    // kept as the write's error; the previous contents then survive as the target, or as the backup if only the
    // last rename failed.
    void Publish(std::size_t write);
    // Syncs, once each, the folders of the writes published since the last call.
    void SyncFolders();
    // The write's failure so far, or none.
    std::exception_ptr Error(std::size_t write) const;

private:
    enum class State { Staged, Synced, Published, Failed };
    struct Write {
        SafeFolder folder;
        std::string name;
        std::string backup;
        std::string temp;
        FileDescriptor file;
        State state = State::Staged;
        bool folderSynced = false;
        std::exception_ptr error;
    };
    void Fail(Write& write);

    std::vector<Write> writes_;
};

}  // namespace engine
