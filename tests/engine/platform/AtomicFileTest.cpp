/*
 * Checks replacing a single file as a whole: Write puts the new text into a temporary beside the
 * target and renames it into place, keeping the previous file as a backup when a backup path is
 * given. The tests look at the folder's full listing as well as the contents, so a leftover
 * temporary shows up too. They cover failing disks, links, entries that are not regular files,
 * writers running at the same time, and which leftovers Remove takes.
 */
#include "engine/platform/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/platform/FullDisk.h"
#include "engine/platform/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
protected:
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder_.Path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Writes in place with a plain stream, and Contents reads the same way, so the setup and
    // checks around links and foreign files do not depend on AtomicFile itself.
    static void Plant(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
    static std::string Contents(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    TempFolder folder_;
    // A second folder for files that links point to, which keeps them out of the listing made by
    // Names.
    TempFolder outside_;
    const fs::path target_ = folder_.Path() / "data.json";
    const fs::path backup_ = folder_.Path() / "data.json.bak";
};

TEST_F(AtomicFileTest, ReplacesTheTargetAndKeepsThePreviousAsBackup) {
    AtomicFile::Write(target_, "first", backup_);
    EXPECT_EQ(AtomicFile::Read(target_), "first");
    // The first write had no previous file to keep, so asking for a backup makes none.
    EXPECT_FALSE(fs::exists(backup_));

    AtomicFile::Write(target_, "second", backup_);
    AtomicFile::Write(target_, "third", backup_);
    EXPECT_EQ(AtomicFile::Read(target_), "third");
    // The backup holds one generation: the third write replaces "first" with "second".
    EXPECT_EQ(AtomicFile::Read(backup_), "second");
    EXPECT_EQ(Names(), (std::vector<std::string>{"data.json", "data.json.bak"}));
}

TEST_F(AtomicFileTest, KeepsNoBackupUnlessAsked) {
    AtomicFile::Write(target_, "first");
    // The length is given because the text has a NUL inside: 4 + 1 + 3 = 8 bytes. Without it the
    // string would end after "with".
    AtomicFile::Write(target_, std::string("with\0nul", 8));
    EXPECT_EQ(AtomicFile::Read(target_), std::string("with\0nul", 8));
    EXPECT_EQ(Names(), std::vector<std::string>{"data.json"});
}

TEST_F(AtomicFileTest, LeavesBothFilesAloneWhenTheWriteFails) {
    AtomicFile::Write(target_, "first", backup_);
    AtomicFile::Write(target_, "second", backup_);
    {
        // Writes fail for as long as this object lives. The block ends before the checks, so they
        // run on a working disk again.
        const FullDisk full;
        EXPECT_THROW(AtomicFile::Write(target_, "third", backup_), std::system_error);
    }
    EXPECT_EQ(AtomicFile::Read(target_), "second");
    // The backup still being "first" shows that a failed write does not move the current file to
    // the backup either.
    EXPECT_EQ(AtomicFile::Read(backup_), "first");
    // The temporary file goes with the failure.
    EXPECT_EQ(Names(), (std::vector<std::string>{"data.json", "data.json.bak"}));
}

TEST_F(AtomicFileTest, ReadsNothingForAMissingFile) {
    // A missing file gives nullopt, which callers can tell apart from an empty file.
    EXPECT_EQ(AtomicFile::Read(target_), std::nullopt);
    // Write does not create the target's folder; a missing one is an error.
    EXPECT_THROW(AtomicFile::Write(folder_.Path() / "missing" / "data.json", "x"), std::system_error);
}

// Entries beside the target that a writer could once have mistaken for its temporary file: another copy's
// temporary files, in the old fixed name and in the present one, and links to a file elsewhere.
TEST_F(AtomicFileTest, WritesNothingThroughOrOverEntriesBesideTheTarget) {
    const fs::path elsewhere = outside_.Path() / "elsewhere.txt";
    Plant(elsewhere, "not the game's");
    const fs::path fixedName = fs::path(target_) += ".tmp";
    // This name has the form Write uses for its own temporaries, so Write must pick a different
    // one or it would overwrite the planted file.
    const fs::path otherCopy = AtomicFile::TempPathFor(target_);
    Plant(otherCopy, "another copy, half written");

    for (const bool linked : {true, false}) {
        // Removes the entry itself, so a link from the first pass goes while the file it points to
        // stays. On the first pass there is nothing to remove, which is no error.
        fs::remove(fixedName);
        if (linked)
            fs::create_symlink(elsewhere, fixedName);
        else
            Plant(fixedName, "another copy, half written");

        AtomicFile::Write(target_, "mine", backup_);

        EXPECT_EQ(AtomicFile::Read(target_), "mine") << linked;
        // Opening the fixed name for writing would follow the link and change this file.
        EXPECT_EQ(Contents(elsewhere), "not the game's") << linked;
        EXPECT_EQ(fs::is_symlink(fixedName), linked);
        if (!linked) {
            EXPECT_EQ(Contents(fixedName), "another copy, half written");
        }
        EXPECT_EQ(Contents(otherCopy), "another copy, half written");
    }
}

TEST_F(AtomicFileTest, ALinkInTheTargetsPlaceIsReplacedAndItsTargetKept) {
    const fs::path elsewhere = outside_.Path() / "elsewhere.txt";
    Plant(elsewhere, "not the game's");
    fs::create_symlink(elsewhere, target_);

    AtomicFile::Write(target_, "mine", backup_);

    // The rename replaces the link as a folder entry and does not follow it, so the new text lands
    // in a regular file at the target.
    EXPECT_FALSE(fs::is_symlink(target_));
    EXPECT_EQ(AtomicFile::Read(target_), "mine");
    // A link is not kept as a backup. symlink_status looks at the entry itself, so even a dangling
    // link left there would be noticed.
    EXPECT_FALSE(fs::exists(fs::symlink_status(backup_)));
    EXPECT_EQ(Contents(elsewhere), "not the game's");
}

// What the system keeps in a file's place (a pipe and a socket stand for devices here, and a folder) is
// never renamed over, as target or as backup, and no temporary file is left.
TEST_F(AtomicFileTest, RefusesToReplaceAnythingButARegularFile) {
    const fs::path pipe = folder_.Path() / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const fs::path socketPath = folder_.Path() / "socket";
    const int socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(socketFd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socketPath.c_str());
    // Binding is what creates the socket's entry in the folder; the descriptor stays open until
    // the end of the test.
    ASSERT_EQ(::bind(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const fs::path folder = folder_.Path() / "folder";
    fs::create_directory(folder);
    Plant(target_, "kept");

    for (const fs::path& special : {pipe, socketPath, folder}) {
        const std::vector<std::string> before = Names();
        // A plain try is used instead of EXPECT_THROW because the message is checked too: it must
        // name the path that was refused.
        try {
            AtomicFile::Write(special, "mine");
            ADD_FAILURE() << special << " was replaced";
        } catch (const std::system_error& error) {
            EXPECT_NE(std::string(error.what()).find(special.string()), std::string::npos) << error.what();
        }
        // The special entry is now the backup. The refusal must come before the target is touched,
        // which the check after the loop confirms by finding "kept".
        EXPECT_THROW(AtomicFile::Write(target_, "mine", special), std::system_error) << special;
        EXPECT_EQ(Names(), before) << special;
        // The type is read without opening the entry; reading from the pipe would block with no
        // writer at the other end.
        EXPECT_EQ(fs::status(special).type(), special == pipe ? fs::file_type::fifo
                                              : special == folder ? fs::file_type::directory
                                                                  : fs::file_type::socket);
    }
    EXPECT_EQ(Contents(target_), "kept");
    ::close(socketFd);
}

TEST_F(AtomicFileTest, WritersAtTheSameTimeEachLeaveAWholeFile) {
    constexpr int Writers = 4;
    constexpr int Rounds = 40;
    std::vector<std::string> texts;
    // Each writer has its own letter, repeated 4096 times, so a file mixed from two writers or cut
    // short would equal none of the texts.
    for (int writer = 0; writer < Writers; ++writer) texts.push_back(std::string(4096, static_cast<char>('a' + writer)));
    // One slot per writer lets the threads report without a lock. They are read only after the
    // joins.
    std::vector<std::string> failures(Writers);
    std::vector<std::thread> threads;
    for (int writer = 0; writer < Writers; ++writer)
        threads.emplace_back([&, writer] {
            // An exception that left the thread's function would end the whole program, so it is
            // turned into text for the main thread to check.
            try {
                for (int round = 0; round < Rounds; ++round) AtomicFile::Write(target_, texts[writer]);
            } catch (const std::exception& error) {
                failures[writer] = error.what();
            }
        });
    for (std::thread& thread : threads) thread.join();

    for (const std::string& failure : failures) EXPECT_EQ(failure, "");
    // Which writer comes last is open, so any one of the texts is accepted as long as it is whole.
    // A missing file becomes an empty string and matches none.
    EXPECT_NE(std::find(texts.begin(), texts.end(), AtomicFile::Read(target_).value_or("")), texts.end());
    // After 160 writes only the target is left, so no writer abandoned a temporary.
    EXPECT_EQ(Names(), std::vector<std::string>{"data.json"});
}

TEST_F(AtomicFileTest, RemoveTakesTheFileAndItsLeftoversOnly) {
    AtomicFile::Write(target_, "mine");
    // Both names come from TempPathFor, as if earlier writes of this target had stopped before
    // their rename.
    const std::vector<fs::path> leftovers = {AtomicFile::TempPathFor(target_), AtomicFile::TempPathFor(target_)};
    for (const fs::path& leftover : leftovers) Plant(leftover, "unfinished");
    // Near misses that must stay: names that start with "data.json" and end in ".tmp" but are not
    // of the form TempPathFor gives, a real temporary of another target, and the backup. Matching
    // by prefix and suffix alone would delete the first two.
    const fs::path otherFiles[] = {folder_.Path() / "data.json.notes.tmp", folder_.Path() / "data.json.1.2.tmp",
                                   AtomicFile::TempPathFor(folder_.Path() / "other.json"), backup_};
    for (const fs::path& other : otherFiles) Plant(other, "kept");

    AtomicFile::Remove(SafeFolder::OpenAsNamed(folder_.Path()), "data.json");

    EXPECT_FALSE(fs::exists(target_));
    for (const fs::path& leftover : leftovers) EXPECT_FALSE(fs::exists(leftover)) << leftover;
    for (const fs::path& other : otherFiles) EXPECT_EQ(Contents(other), "kept") << other;
}

}  // namespace
}  // namespace engine
