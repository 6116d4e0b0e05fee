// Save-slot speed: a large map's slot holds about 10,000 record strings. Writing it must fit
// in the frame of an autosave, and loading it must not stall the start of a loaded game.

#include "platform/KeyedSaveFile.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr int kRecordCount = 10000;

// A temporary folder for one benchmark, removed afterwards.
class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "hexodus-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path = pattern;
    }
    ~TempFolder()
    {
        std::error_code ec;
        if (!path.empty()) fs::remove_all(path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    fs::path path;
};

// Record strings shaped like the game's: numbers and flags joined by ';', lists by '-' and
// ',', a localized name with non-ASCII letters; about 300 bytes each.
std::string RecordString(int i)
{
    std::string s = std::to_string(i) + ";" + std::to_string(i % 7) + ";True;False;";
    for (int k = 0; k < 24; ++k) s += std::to_string((i * 31 + k * 17) % 1000) + (k % 3 == 2 ? "-" : ",");
    s += "Jos\xC3\xA9 M\xC3\xBCller;";
    while (s.size() < 300) s += "0;";
    return s;
}

SaveFileData SaveSlot()
{
    SaveFileData data;
    for (int i = 0; i < kRecordCount; ++i) data.Set("tile" + std::to_string(i), RecordString(i));
    data.Set("turnCounter", 120);
    data.Set("cameraPosX", 12.5f);
    data.Set("willRain", true);
    return data;
}

void BM_WriteSaveSlot(benchmark::State& state)
{
    TempFolder folder;
    SaveFileStore store(folder.path);
    const SaveFileData slot = SaveSlot();
    for (auto _ : state) benchmark::DoNotOptimize(store.Write("saveslot1.txt", slot));
    state.SetItemsProcessed(state.iterations() * kRecordCount);
}
BENCHMARK(BM_WriteSaveSlot)->Unit(benchmark::kMillisecond);

// A new store each time: nothing cached, the file is read and checked in full.
void BM_ReadSaveSlot(benchmark::State& state)
{
    TempFolder folder;
    SaveFileStore(folder.path).Write("saveslot1.txt", SaveSlot());
    for (auto _ : state) {
        SaveFileStore store(folder.path);
        SaveFileData data;
        benchmark::DoNotOptimize(store.Read("saveslot1.txt", data));
    }
    state.SetItemsProcessed(state.iterations() * kRecordCount);
}
BENCHMARK(BM_ReadSaveSlot)->Unit(benchmark::kMillisecond);

// The loader's way: "tile0", "tile1", ... one Load each until the first missing number.
void BM_LoadEveryRecordOneByOne(benchmark::State& state)
{
    TempFolder folder;
    SaveFileStore(folder.path).Write("saveslot1.txt", SaveSlot());
    for (auto _ : state) {
        SaveFileStore store(folder.path);
        int i = 0;
        while (std::optional<std::string> record = store.Load<std::string>("tile" + std::to_string(i), "saveslot1.txt")) {
            benchmark::DoNotOptimize(record->data());
            ++i;
        }
    }
    state.SetItemsProcessed(state.iterations() * kRecordCount);
}
BENCHMARK(BM_LoadEveryRecordOneByOne)->Unit(benchmark::kMillisecond);

// One weather key written after the records: a read-modify-write of the whole slot.
void BM_SaveOneKeyIntoFullSlot(benchmark::State& state)
{
    TempFolder folder;
    SaveFileStore store(folder.path);
    store.Write("saveslot1.txt", SaveSlot());
    int turn = 0;
    for (auto _ : state) benchmark::DoNotOptimize(store.Save("turnsUntilRain", ++turn, "saveslot1.txt"));
}
BENCHMARK(BM_SaveOneKeyIntoFullSlot)->Unit(benchmark::kMillisecond);

}   // namespace
