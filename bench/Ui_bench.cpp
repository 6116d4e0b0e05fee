// The interface's frame: layout, hover refresh, updates and the draw list, with a full
// console (50 lines that wrap) and a row of 20 notifications. Goal: well under 1 ms.
#include "interface/ConsolePanel.h"
#include "interface/NotificationPool.h"
#include "platform/UiCanvas.h"
#include "platform/UiDrawList.h"
#include "platform/UiSystem.h"

#include <benchmark/benchmark.h>

#include <string>

static void BM_InterfaceFrame(benchmark::State& state)
{
    UiSystem ui;
    ui.SetScreenSize({1920, 1080});
    UiNode& root = ui.AddCanvas("hud").Root();
    ConsolePanel console(root);
    for (int i = 0; i < 60; ++i)
        console.Console().Append("<color=#ff0002>Survivor " + std::to_string(i) +
                                 " has died</color> while the group searched the gas station for loot");
    NotificationPool pool(root, {}, {});
    for (int i = 0; i < 20; ++i) pool.Post({1, "<color=#ffdb00>Loot found</color>"}, {0, 0});
    ui.PointerMoved({300, 900});
    UiDrawList list;
    for (auto _ : state) {
        ui.Update(1.0f / 60);
        list.Clear();
        ui.BuildDrawList(list);
        benchmark::DoNotOptimize(list.Size());
    }
}
BENCHMARK(BM_InterfaceFrame);
