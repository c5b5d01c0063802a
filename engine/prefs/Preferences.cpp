/*
 * Keeps the preferences in one in-memory store and writes them out whole. Setters go through
 * Put(), which marks the store changed only when a value really differs; getters read memory and
 * never touch the disk. A write goes out either directly through Write() or as part of a batch, by
 * Stage() and then Published(), and both ways end in Wrote(), which alone clears the dirty flag
 * and logs failures. The change counter links the two batch steps, so a value set between them is
 * not taken for written.
 */
#include "engine/prefs/Preferences.h"

#include <exception>
#include <optional>
#include <system_error>

#include "engine/log/Log.h"
#include "engine/platform/Utf.h"
#include "engine/prefs/PreferenceFile.h"
#include "engine/prefs/PreferencesInBatch.h"

namespace engine {
namespace {

// All the state there is, so that Close() can reset everything by assigning a fresh Store.
struct Store {
    PreferenceMap values;
    // Empty while the store is memory only; code that dereferences it must check first.
    std::optional<PreferenceFile> file;
    bool dirty = false;
    // Counts the changes, so that a write tells whether it holds the latest values.
    std::uint64_t changes = 0;
    // The value of `changes` at the latest successful Stage(). Only one is kept, so Published()
    // always compares with the most recent staging.
    std::uint64_t changesStaged = 0;
    bool writeFailing = false;  // logged once per run of failed writes
};

Store& TheStore() {
    static Store store;
    return store;
}

// The file holds text: a key or string that is not UTF-8 could not come back as it went in, so it is refused.
// The value itself is not logged; it may be private.
bool Refused(std::string_view key, const PreferenceValue& value) {
    // Null when the value is an int or a float, in which case only the key has to be checked.
    const std::string* text = std::get_if<std::string>(&value);
    if (Utf::IsValidUtf8(key) && (!text || Utf::IsValidUtf8(*text))) return false;
    Log::Warning("Preferences: the " + std::string(Utf::IsValidUtf8(key) ? "value" : "key") + " of \"" +
                 Utf::Sanitize(key) + "\" is not UTF-8 text; it is not stored");
    return true;
}

void MarkChanged(Store& store) {
    store.dirty = true;
    ++store.changes;
}

// Setting a key to the value it already holds returns before MarkChanged(), so code that sets the
// same preference every frame causes no writes. A value of another type differs and replaces the
// old one, type included.
void Put(std::string_view key, PreferenceValue value) {
    if (Refused(key, value)) return;
    Store& store = TheStore();
    const auto found = store.values.find(key);
    if (found == store.values.end()) {
        store.values.emplace(std::string(key), std::move(value));
    } else if (found->second != value) {
        found->second = std::move(value);
    } else {
        return;
    }
    MarkChanged(store);
}

template <typename T>
T Get(std::string_view key, T defaultValue) {
    const Store& store = TheStore();
    const auto found = store.values.find(key);
    if (found == store.values.end()) return defaultValue;
    // get_if gives null when the key holds another type, so GetFloat() on a key set by SetInt()
    // returns the default; nothing is converted.
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : defaultValue;
}

// A failed write is logged once per run of failures.
bool Wrote(Store& store, const std::exception_ptr& failure, std::uint64_t changesWritten) {
    // A null `failure` means the write succeeded. On failure `dirty` is left as it was, which is
    // what makes the next FlushIfDirty() try again.
    if (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& e) {
            if (!store.writeFailing)
                Log::Error("Preferences: cannot write " + store.file->MainPath().string() + ": " + e.what());
        }
        store.writeFailing = true;
        return false;
    }
    if (store.writeFailing) Log::Info("Preferences: writing works again");
    store.writeFailing = false;
    // Suppose the values were staged at change 5 and a setter then made it 6: the file holds state
    // 5, the counts differ and the store stays dirty, so the next flush writes the newer value.
    if (store.changes == changesWritten) store.dirty = false;
    return true;
}

// Needs an open file; Save() and FlushIfDirty() check that before calling.
bool Write() {
    Store& store = TheStore();
    std::exception_ptr failure;
    try {
        store.file->Store(store.values);
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    return Wrote(store, failure, store.changes);
}

}  // namespace

void Preferences::Open(const std::filesystem::path& folder) {
    // Values set while the store was memory only are not carried over: with no file there is
    // nothing to flush, and Close() then forgets them.
    Close();
    Store& store = TheStore();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) Log::Error("Preferences: cannot create " + folder.string() + ": " + error.message());
    store.file.emplace(folder);
    // Assigned directly rather than through Put(), so freshly loaded values leave the store clean
    // and opening causes no write.
    store.values = store.file->Load();
}

void Preferences::Close() {
    // The flush must come first, because the next line drops both the values and the file they
    // would go to.
    FlushIfDirty();
    TheStore() = Store{};
}

bool Preferences::IsOpen() { return TheStore().file.has_value(); }

void Preferences::SetInt(std::string_view key, std::int32_t value) { Put(key, value); }

std::int32_t Preferences::GetInt(std::string_view key, std::int32_t defaultValue) { return Get(key, defaultValue); }

void Preferences::SetFloat(std::string_view key, float value) { Put(key, value); }

float Preferences::GetFloat(std::string_view key, float defaultValue) { return Get(key, defaultValue); }

void Preferences::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    return Get(key, std::string(defaultValue));
}

bool Preferences::HasKey(std::string_view key) { return TheStore().values.contains(key); }

void Preferences::DeleteKey(std::string_view key) {
    Store& store = TheStore();
    const auto found = store.values.find(key);
    if (found == store.values.end()) return;
    store.values.erase(found);
    MarkChanged(store);
}

void Preferences::DeleteAll() {
    Store& store = TheStore();
    if (store.values.empty()) return;
    store.values.clear();
    MarkChanged(store);
}

bool Preferences::Save() { return IsOpen() && Write(); }

void Preferences::FlushIfDirty() {
    // A memory-only store becomes dirty as well, so being dirty is not enough to call Write().
    if (IsOpen() && IsDirty()) Write();
}

bool Preferences::IsDirty() { return TheStore().dirty; }

std::optional<std::size_t> PreferencesInBatch::Stage(AtomicBatch& batch) {
    Store& store = TheStore();
    if (!store.file) return std::nullopt;
    try {
        const std::size_t write = store.file->Stage(batch, store.values);
        // Noted only once staging has succeeded, and from the same values that were staged, as
        // nothing can change them in between on the one main thread.
        store.changesStaged = store.changes;
        return write;
    } catch (const std::exception&) {
        // Goes through Wrote() so that a staging failure joins the same run of failures as a
        // direct write and is not logged twice.
        Wrote(store, std::current_exception(), store.changes);
        return std::nullopt;
    }
}

bool PreferencesInBatch::Published(const AtomicBatch& batch, std::size_t write) {
    Store& store = TheStore();
    // Also false when the store was closed after staging, as there is then no store left to mark
    // clean.
    return store.file && Wrote(store, batch.Error(write), store.changesStaged);
}

}  // namespace engine
