#pragma once
// Keyed save files: typed values by string key in a named file of the user's data folder
// ("settings.txt", "saveslot1.txt" ...). Every write replaces the file atomically (temp
// file, fsync, rename, fsync of the folder), so a crash mid-save leaves the previous file
// whole. A truncated or corrupted file is reported as unreadable, never a crash, and is
// never overwritten by a read or a single-key change. File names are data, never paths.
//
// File layout (text, one entry per line so a file can be read and diffed by hand):
//   hexodus-keyed-save 1                      format name and version
//   [                                         JSON array of [key, type, value] entries
//   ["turnCounter","int",12],
//   ["tile0","string","3;0;1;..."]
//   ]
//   end <body bytes> <crc32 of the body, 8 lowercase hex digits>
// Types: "bool" "int" "float" "string" "int[]" "float[]" "string[]" "bool[]". A string that
// is not valid UTF-8 is stored as {"hex":"..."} so any bytes round-trip; a non-finite float
// as "nan", "inf" or "-inf".
//
// Not thread-safe: one store is used from the main thread.

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

using SaveValue = std::variant<bool, int, float, std::string, std::vector<int>, std::vector<float>,
                               std::vector<std::string>, std::vector<bool>>;

enum class SaveFileStatus {
    ok,
    missing,        // no such file
    unreadable,     // exists but is truncated, corrupted, of an unknown format or cannot be read
    badName,        // the file name is not a plain file name
    ioError,        // the folder or the file could not be written
};

// The keys and values of one file, in memory.
class SaveFileData {
public:
    bool HasKey(std::string_view key) const;
    // Adds the key or replaces its value (and type).
    void Set(std::string_view key, SaveValue value);
    // Sets a run of keys given in ascending order (as the file lists them): each lands next
    // to the one before, so thousands of them cost no search. Out of order still works,
    // only slower.
    class OrderedSetter {
    public:
        explicit OrderedSetter(SaveFileData& data) : values(data.values), next(data.values.begin()) {}
        void Set(std::string key, SaveValue value);

    private:
        std::map<std::string, SaveValue, std::less<>>& values;
        std::map<std::string, SaveValue, std::less<>>::iterator next;
    };
    // Adds the key when it is new; false (nothing changed) when it is already there. Cheapest
    // when keys come in order, as a file lists them.
    bool AddNew(std::string key, SaveValue value);
    // Removes the key; true when it was there.
    bool Erase(std::string_view key);
    // The stored value, or nullptr.
    const SaveValue* Find(std::string_view key) const;
    // The value when the key exists and holds a T (an int is also read as a float, an int
    // list as a float list); otherwise nothing.
    template <typename T> std::optional<T> Get(std::string_view key) const;
    const std::map<std::string, SaveValue, std::less<>>& Values() const { return values; }
    std::size_t Size() const { return values.size(); }
    void Clear() { values.clear(); }

private:
    std::map<std::string, SaveValue, std::less<>> values;
};

class SaveFileStore {
public:
    // Files live directly in `folder`, which is created on the first write. Temp files left
    // there by a save that was killed before it finished are removed.
    explicit SaveFileStore(std::filesystem::path folder);
    // $XDG_DATA_HOME/hexodus (when set and absolute), else ~/.local/share/hexodus, else
    // ./hexodus-data.
    static std::filesystem::path DefaultFolder();
    // A plain file name: [A-Za-z0-9_.-], 1-64 characters, not starting with '.', no "..".
    static bool IsValidFileName(std::string_view file);

    const std::filesystem::path& Folder() const { return folder; }

    // Every call below that meets a bad name, an unreadable file or a failed write logs
    // exactly one line; a missing file or key is a normal state and is silent.

    // True when the file exists as a regular file (readable or not).
    bool FileExists(std::string_view file) const;
    // Removes the file; true when it is gone afterwards (also when it never existed).
    bool DeleteFile(std::string_view file);

    // Reads a whole file into `out` (cleared first; left empty when not ok). Anything but a
    // regular file at the path (a folder, a named pipe) is unreadable, at once.
    SaveFileStatus Read(std::string_view file, SaveFileData& out) const;
    // Replaces the file with exactly `data`, atomically; an unreadable old file is replaced
    // too. On ioError the old file is left as it was. `data` is not copied: the next
    // single-key call on the file reads it back.
    SaveFileStatus Write(std::string_view file, const SaveFileData& data);

    // Single-key conveniences. Reads go through an in-memory copy of the last file used,
    // refreshed whenever the file on disk changed, so reading many keys one by one does not
    // parse the file each time.
    // True when the file is readable and holds the key.
    bool KeyExists(std::string_view key, std::string_view file) const;
    // The value when the file is readable and holds the key as a T (see SaveFileData::Get).
    template <typename T> std::optional<T> Load(std::string_view key, std::string_view file) const;
    template <typename T> T Load(std::string_view key, std::string_view file, T fallback) const
    {
        return Load<T>(key, file).value_or(std::move(fallback));
    }
    // Sets one key, keeping the others (creates the file when missing). False when the
    // name is bad, the file is unreadable (left untouched) or the write failed.
    bool Save(std::string_view key, SaveValue value, std::string_view file);
    // Removes one key, keeping the others; true when the file does not hold it afterwards
    // (a missing file is not created). False on a bad name, an unreadable file or a failed
    // write.
    bool DeleteKey(std::string_view key, std::string_view file);

    // Writes many keys in one file replacement, keeping the keys it does not write. False
    // as Save.
    bool SaveMany(const SaveFileData& values, std::string_view file);

private:
    // The last file read or written, as it is on disk. `stamp` identifies the disk version
    // (device, inode, size, change times); a rename or rewrite changes it.
    struct CachedFile {
        std::string file;
        std::array<std::int64_t, 7> stamp{};
        bool valid = false;
        SaveFileData data;
    };

    // Brings `cache` to the file's disk version; on missing the cache holds no keys.
    SaveFileStatus Refresh(std::string_view file, std::string& why) const;
    // Writes `data` as the file and makes it the cache; on failure the cache is dropped.
    SaveFileStatus Commit(std::string_view file, const SaveFileData& data, std::string& why);
    // Read-modify-write of the cached copy shared by Save, DeleteKey and SaveMany.
    template <typename Change> bool ChangeKeys(std::string_view file, std::string_view what, Change change);

    std::filesystem::path folder;
    mutable CachedFile cache;
};

extern template std::optional<bool> SaveFileData::Get<bool>(std::string_view) const;
extern template std::optional<int> SaveFileData::Get<int>(std::string_view) const;
extern template std::optional<float> SaveFileData::Get<float>(std::string_view) const;
extern template std::optional<std::string> SaveFileData::Get<std::string>(std::string_view) const;
extern template std::optional<std::vector<int>> SaveFileData::Get<std::vector<int>>(std::string_view) const;
extern template std::optional<std::vector<float>> SaveFileData::Get<std::vector<float>>(std::string_view) const;
extern template std::optional<std::vector<std::string>> SaveFileData::Get<std::vector<std::string>>(std::string_view) const;
extern template std::optional<std::vector<bool>> SaveFileData::Get<std::vector<bool>>(std::string_view) const;
extern template std::optional<bool> SaveFileStore::Load<bool>(std::string_view, std::string_view) const;
extern template std::optional<int> SaveFileStore::Load<int>(std::string_view, std::string_view) const;
extern template std::optional<float> SaveFileStore::Load<float>(std::string_view, std::string_view) const;
extern template std::optional<std::string> SaveFileStore::Load<std::string>(std::string_view, std::string_view) const;
extern template std::optional<std::vector<int>> SaveFileStore::Load<std::vector<int>>(std::string_view, std::string_view) const;
extern template std::optional<std::vector<float>> SaveFileStore::Load<std::vector<float>>(std::string_view, std::string_view) const;
extern template std::optional<std::vector<std::string>> SaveFileStore::Load<std::vector<std::string>>(std::string_view, std::string_view) const;
extern template std::optional<std::vector<bool>> SaveFileStore::Load<std::vector<bool>>(std::string_view, std::string_view) const;
