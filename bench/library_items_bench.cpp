// Copy and paste on a drawing of 100,000 objects: writing a clipboard of 1,000 of its objects (formatted and
// written atomically, flushed to the disk), and pasting it back: reading the clipboard into the drawing with
// fresh element numbers and writing the extent for the move tool, alone and followed by the save of the
// drawing that the paste command makes. Files go to $VELMORA_BENCH_DIR, else a folder under the system's
// temporary one.
//
//   build/bench/velmora_bench --benchmark_filter='Clipboard|Paste'
#include "drawing_generator.h"

#include "editing/library_items.h"
#include "platform/scripted_ui.h"
#include "state/app_state.h"
#include "state/drawing_store.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace velmora::bench {
namespace {

constexpr int DrawingSize = 100000;
constexpr int CopySize = 1000;

std::filesystem::path PasteBenchHome() {
    const char* dir = std::getenv("VELMORA_BENCH_DIR");
    std::filesystem::path home =
        (dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path() / "velmora-bench") /
        "items";
    for (const char* sub : {"LIBS", "CFG", "DWGS"})
        std::filesystem::create_directories(home / sub);
    return home;
}

// A program state holding the generated drawing, saved once, and a selection of 1,000 of its objects spread
// over the whole list.
struct PasteSession {
    AppState S;
    std::ostringstream Transcript;
    ScriptedUi Ui{Transcript};
    ItemSelection Selection;

    PasteSession() {
        GeneratedDrawing d = GenerateDrawing(DrawingSize);
        S.DrawingObjects = std::move(d.Objects);
        S.TakeHeader(d.Header);
        S.HomePath = PasteBenchHome();
        S.DrawingName = "BENCH PASTE";
        S.SheetWidth = SheetWidth, S.SheetHeight = SheetHeight;
        S.SetUnitsFromMetricFlag();
        S.CurrentView = ViewGround;
        const int step = (DrawingSize - FloorRecordCount) / CopySize;
        for (int i = 0; i < CopySize; ++i)
            Selection.Indices.push_back(FloorRecordCount + i * step);
        Selection.Ref = {20000, 14000};
        Check(SaveDrawing(S, ModeWorking).Ok(), "the drawing cannot be saved");
    }
    static void Check(bool ok, const char* what) {
        if (ok) return;
        std::fprintf(stderr, "%s\n", what);
        std::abort();
    }
};

void BM_WriteClipboard(benchmark::State& state) {
    PasteSession p;
    for (auto _ : state)
        PasteSession::Check(WriteClipboard(p.S, p.Ui, p.Selection), "the clipboard cannot be written");
    state.counters["objects"] = CopySize;
}
BENCHMARK(BM_WriteClipboard)->Unit(benchmark::kMillisecond);

// Paste: the clipboard read into the drawing and the extent written; with save, the drawing written too.
void PasteLoop(benchmark::State& state, bool save) {
    PasteSession p;
    PasteSession::Check(WriteClipboard(p.S, p.Ui, p.Selection), "the clipboard cannot be written");
    for (auto _ : state) {
        const int first = p.S.DrawingObjects.ObjectCount();
        const int added = ReadLibraryItem(p.S, p.Ui, std::string(ClipboardFileName), PasteOffset(p.S));
        WriteObjectsExtent(p.S, first, &p.Ui);
        if (save) PasteSession::Check(SaveDrawing(p.S, ModeWorking).Ok(), "the drawing cannot be saved");
        state.PauseTiming();
        PasteSession::Check(added > 0, "nothing was pasted");
        p.S.DrawingObjects.RemoveFrom(first, [](const TObj&) { return true; });
        if (save) PasteSession::Check(SaveDrawing(p.S, ModeWorking).Ok(), "the drawing cannot be saved");
        state.ResumeTiming();
    }
    state.counters["objects"] = CopySize;
}

void BM_PasteClipboard(benchmark::State& state) {
    PasteLoop(state, false);
}
BENCHMARK(BM_PasteClipboard)->Unit(benchmark::kMillisecond);

void BM_PasteClipboardAndSave(benchmark::State& state) {
    PasteLoop(state, true);
}
BENCHMARK(BM_PasteClipboardAndSave)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora::bench
