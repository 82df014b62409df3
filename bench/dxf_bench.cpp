// DXF export of a generated floor of 10,000 and 100,000 objects (walls, openings' masks, lines, texts,
// dimensions, fixtures, arcs, circles): the paint walk onto the DXF canvas, the cuts at the masks, the text
// dxflib writes, and the file written atomically. The aim: 100,000 objects in under a second.
//
//   build/bench/velmora_bench --benchmark_filter=Dxf
//
// The floor is the other output benchmarks': every generated object moved onto the ground floor.
#include "drawing_generator.h"

#include "model/drawing_file.h"
#include "model/drawing_objects.h"
#include "model/object_list.h"
#include "output/dxf_export.h"
#include "output/dxf_writer.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>
#include <unistd.h>

namespace velmora::bench {
namespace {

namespace fs = std::filesystem;

// The generated houses each on a sheet of their own, side by side on the ground floor: a large drawing as a
// user has it, no house over another.
TFlist& SpreadFloorOf(int objects) {
    static std::map<int, std::unique_ptr<TFlist>> floors;
    auto& floor = floors[objects];
    if (floor) return *floor;
    GeneratedDrawing d = GenerateDrawing(objects);
    floor = std::make_unique<TFlist>();
    TFlist house;
    int houses = 0;
    const auto place = [&] {
        const int column = houses % 64, row = houses / 64;
        MoveToShift(house, {0, 0},
                    {column * SheetWidth * UnitsPerLogical, row * SheetHeight * UnitsPerLogical});
        floor->AppendAll(std::move(house));
        house = TFlist();
        ++houses;
    };
    for (const auto& obj : d.Objects) {
        if (obj->Kind >= 32000 && obj->Kind <= 32005) continue;
        const auto* wall = dynamic_cast<const TExtwallobj*>(obj.get());
        if (wall && wall->Angle == 0 && house.ObjectCount() > 0) place(); // side 0 begins the next house
        auto copy = obj->Clone();
        copy->View = ViewGround;
        house.Append(std::move(copy));
    }
    place();
    return *floor;
}

TFlist& FloorOf(int objects) {
    static std::map<int, std::unique_ptr<TFlist>> floors;
    auto& floor = floors[objects];
    if (!floor) {
        GeneratedDrawing d = GenerateDrawing(objects);
        for (const auto& obj : d.Objects)
            if (obj->Kind < 32000 || obj->Kind > 32005) obj->View = ViewGround;
        floor = std::make_unique<TFlist>(std::move(d.Objects));
    }
    return *floor;
}

DxfOptions Options() {
    DxfOptions o;
    o.View = ViewGround;
    const CoordShift shift = SheetShift();
    o.OriginX = shift.OX;
    o.OriginY = shift.OY;
    return o;
}

// The whole export, as velmora-cli dxf and the menu run it after reading the drawing: the houses side by
// side, and (Stacked) the other output benchmarks' floor, every house piled on one sheet, where each mask
// lies over some 1,700 lines of other houses and cuts them.
void Export(benchmark::State& state, const TFlist& floor) {
    const fs::path out =
        fs::temp_directory_path() / ("velmora-dxf-bench-" + std::to_string(::getpid()) + ".dxf");
    std::string error;
    for (auto _ : state)
        if (!WriteDxfFile(out, floor, Options(), error)) state.SkipWithError(error.c_str());
    state.counters["bytes"] = static_cast<double>(fs::file_size(out));
    fs::remove(out);
}
void BM_DxfExport(benchmark::State& state) {
    Export(state, SpreadFloorOf(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_DxfExport)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
void BM_DxfExportStacked(benchmark::State& state) {
    Export(state, FloorOf(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_DxfExportStacked)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The plan alone (walk, canvas, cuts) and the text alone, to see where the time goes.
void BM_DxfPlan(benchmark::State& state) {
    const TFlist& floor = SpreadFloorOf(static_cast<int>(state.range(0)));
    std::size_t lines = 0;
    for (auto _ : state) {
        const auto plan = MakeDxfPlan(floor, Options());
        lines = plan ? plan->Lines.size() : 0;
    }
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_DxfPlan)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_DxfText(benchmark::State& state) {
    const auto plan = MakeDxfPlan(SpreadFloorOf(static_cast<int>(state.range(0))), Options());
    for (auto _ : state)
        benchmark::DoNotOptimize(DxfFileText(*plan));
}
BENCHMARK(BM_DxfText)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora::bench
