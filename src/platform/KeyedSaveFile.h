#pragma once
// Keyed save files: typed values by string key in a named file of the user's data folder
// ("settings.txt", "saveslot1.txt" ...). Every write replaces the file atomically (temp
// file, fsync, rename), so a crash mid-save leaves the previous file whole. A truncated or
// corrupted file is reported as unreadable, never a crash, and is never overwritten by a
// read. File names are data, never paths.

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
    unreadable,     // exists but is truncated, corrupted or of an unknown format
    badName,        // the file name is not a plain file name
    ioError,        // the folder or the file could not be written
};

// The keys and values of one file, in memory.
class SaveFileData {
public:
    bool HasKey(std::string_view key) const;
    void Set(std::string_view key, SaveValue value);
    bool Erase(std::string_view key);
    const SaveValue* Find(std::string_view key) const;
    // The value when the key exists and holds a T (an int is also read as a float);
    // otherwise nothing.
    template <typename T> std::optional<T> Get(std::string_view key) const;
    const std::map<std::string, SaveValue, std::less<>>& Values() const { return values; }
    void Clear() { values.clear(); }

private:
    std::map<std::string, SaveValue, std::less<>> values;
};

class SaveFileStore {
public:
    // Files live directly in `folder`, which is created on the first write.
    explicit SaveFileStore(std::filesystem::path folder);
    // $XDG_DATA_HOME/hexodus, else ~/.local/share/hexodus, else ./hexodus-data.
    static std::filesystem::path DefaultFolder();
    // A plain file name: [A-Za-z0-9_.-], 1-64 characters, not starting with '.'.
    static bool IsValidFileName(std::string_view file);

    const std::filesystem::path& Folder() const { return folder; }

    bool FileExists(std::string_view file) const;
    // Removes the file; true when it is gone afterwards.
    bool DeleteFile(std::string_view file);

    // Reads a whole file into `out` (cleared first). Logs one line when not ok.
    SaveFileStatus Read(std::string_view file, SaveFileData& out) const;
    // Replaces the file with `data`, atomically.
    SaveFileStatus Write(std::string_view file, const SaveFileData& data);

    // Single-key conveniences over Read/Write. Save and DeleteKey keep the other keys; on
    // an unreadable file they refuse (return false) rather than overwrite it.
    bool KeyExists(std::string_view key, std::string_view file) const;
    template <typename T> std::optional<T> Load(std::string_view key, std::string_view file) const;
    template <typename T> T Load(std::string_view key, std::string_view file, T fallback) const
    {
        return Load<T>(key, file).value_or(std::move(fallback));
    }
    bool Save(std::string_view key, SaveValue value, std::string_view file);
    bool DeleteKey(std::string_view key, std::string_view file);

    // Writes many keys in one file replacement, keeping the keys it does not write.
    bool SaveMany(const SaveFileData& values, std::string_view file);

private:
    std::filesystem::path folder;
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
