// The DXF export: masks turned into cuts of the line work beneath them, each object on the layer of what it
// is, the stored coordinates kept exactly, and the file's header, units and numbers.
#include "model/drawing_file.h"
#include "model/drawing_objects.h"
#include "output/dxf_cut.h"
#include "output/dxf_export.h"
#include "output/dxf_layers.h"
#include "output/dxf_writer.h"
#include "output/print_drawing.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace velmora {
namespace {

namespace fs = std::filesystem;

const std::vector<DxfPoint> Square{{0, 0}, {100, 0}, {100, 50}, {0, 50}};

TEST(DxfCut, SpansOfASegmentOutsideAMask) {
    using Spans = std::vector<std::pair<double, double>>;
    const struct {
        const char* What;
        DxfPoint A, B;
        Spans Expected;
    } cases[] = {
        {"across", {-100, 25}, {200, 25}, {{0, 1.0 / 3}, {2.0 / 3, 1}}},
        {"along an edge: the edge covers it", {-100, 0}, {200, 0}, {{0, 1.0 / 3}, {2.0 / 3, 1}}},
        {"just outside an edge, under the outline's pen",
         {-100, 50.5},
         {200, 50.5},
         {{0, 1.0 / 3}, {2.0 / 3, 1}}},
        {"clear of the mask", {-100, 52}, {200, 52}, {{0, 1}}},
        {"wholly inside", {10, 10}, {90, 10}, {}},
        {"ending inside", {-100, 25}, {50, 25}, {{0, 2.0 / 3}}},
        {"slanting through a corner", {-50, -50}, {150, 150}, {{0, 0.25}, {0.5, 1}}},
    };
    // A mask turned with an angled wall, the same line through two of its corners.
    const std::vector<DxfPoint> diamond{{50, -50}, {100, 0}, {50, 50}, {0, 0}};
    const Spans got = UncoveredSpans({-100, 0}, {200, 0}, diamond);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_NEAR(got[0].second, 1.0 / 3, 1e-9);
    EXPECT_NEAR(got[1].first, 2.0 / 3, 1e-9);
    for (const auto& c : cases) {
        const Spans got = UncoveredSpans(c.A, c.B, Square);
        ASSERT_EQ(got.size(), c.Expected.size()) << c.What;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].first, c.Expected[i].first, 1e-9) << c.What;
            EXPECT_NEAR(got[i].second, c.Expected[i].second, 1e-9) << c.What;
        }
    }
}

TEST(DxfCut, AMaskCutsOnlyWhatWasPaintedBeforeItAndCutsLandOnWholeUnits) {
    DxfPlan plan;
    const DxfStyle wall{DxfLayer::ExternalWalls, 0, PenStyle::Solid};
    plan.Lines.push_back({{0, 0}, {4500, 0}, wall, 1});        // under the mask
    plan.Lines.push_back({{0, 250}, {4500, 250}, wall, 2});    // the other face, along the mask's edge
    plan.Lines.push_back({{1200, 0}, {1200, 250}, wall, 9});   // a jamb painted after the mask stays
    plan.Lines.push_back({{1300, 100}, {1500, 100}, wall, 3}); // wholly covered
    plan.Masks.push_back({{{1000, 0}, {1900, 0}, {1900, 250}, {1000, 250}}, 5});
    CutLinesAtMasks(plan);

    std::vector<std::pair<DxfPoint, DxfPoint>> kept;
    for (const DxfLine& l : plan.Lines)
        if (!l.Gone) kept.emplace_back(l.A, l.B);
    const std::vector<std::pair<DxfPoint, DxfPoint>> expected{
        {{0, 0}, {1000, 0}},    {{0, 250}, {1000, 250}},    {{1200, 0}, {1200, 250}},
        {{1900, 0}, {4500, 0}}, {{1900, 250}, {4500, 250}},
    };
    ASSERT_EQ(kept.size(), expected.size());
    for (const auto& e : expected)
        EXPECT_NE(std::find(kept.begin(), kept.end(), e), kept.end())
            << e.first.X << "," << e.first.Y << " - " << e.second.X << "," << e.second.Y;
}

// A small plan in memory: one 4500 external wall with a window (an outlined mask, its glass, a label) and an
// internal wall with a door (a mask in the background colour, jambs, leaf and swing), a free line, a dotted
// red line, a filled fixture, a manual dimension, the hidden records, and a design room on the layout.
class DxfPlanTest : public ::testing::Test {
protected:
    static constexpr Colorref White = Rgb(255, 255, 255);
    static constexpr int Opening = 100007, Door = 100008, Fixture = 12, Dimension = 10009;
    TFlist List;

    void SetUp() override {
        auto wall = std::make_unique<TExtwallobj>();
        wall->View = ViewGround;
        wall->X1 = 1000, wall->Y1 = 5000, wall->X2 = 5500, wall->Y2 = 5000;
        wall->Face1X1 = 1000, wall->Face1Y1 = 4730, wall->Face1X2 = 5500, wall->Face1Y2 = 4730;
        wall->Leaf1 = 270, wall->Aux = 4500;
        List.Append(std::move(wall));
        auto in = std::make_unique<TInwallobj>();
        in->View = ViewGround, in->Kind = 150;
        in->X1 = 1000, in->Y1 = 3000, in->X2 = 4000, in->Y2 = 3000;
        in->SecondX1 = 1000, in->SecondY1 = 2900, in->SecondX2 = 4000, in->SecondY2 = 2900;
        in->Thickness = 100;
        List.Append(std::move(in));
        // The window: outlined in black, its glass and label with the opening number.
        List.Append(std::make_unique<TPolyobj>(
            2000, ViewGround, 1, Opening,
            std::vector<Point>{{2000, 5000}, {3800, 5000}, {3800, 4730}, {2000, 4730}}, White, 0));
        List.Append(std::make_unique<TLineobj>(11, ViewGround, 1, Opening, 2000, 4865, 3800, 4865, 0));
        List.Append(std::make_unique<TTextobj>(35, ViewGround, 1, Opening, 2900, 5075, "1800 w x 1200 h",
                                               "Arial", 6, 0, 6, 400, 0));
        // The door in the internal wall: a mask in the background colour reaching past both faces.
        List.Append(std::make_unique<TPolyobj>(
            2000, ViewGround, 2, Door,
            std::vector<Point>{{1500, 3025}, {2300, 3025}, {2300, 2875}, {1500, 2875}}, White, White));
        List.Append(std::make_unique<TLineobj>(1, ViewGround, 2, Door, 1500, 3000, 1500, 2900, 0));
        List.Append(std::make_unique<TLineobj>(11, ViewGround, 2, Door, 1500, 3000, 1500, 3800, 0));
        List.Append(std::make_unique<TArcobj>(ViewGround, 700, 3800, 2300, 2200, 2300, 3000, 1500, 3800, 0));
        // Drafting, a fixture with its rib line, a manual dimension with its text.
        List.Append(std::make_unique<TLineobj>(1, ViewGround, 0, 0, 0, 0, 1000, 1000, Rgb(255, 0, 0), 1, 2));
        List.Append(std::make_unique<TPolyobj>(6100, ViewGround, Fixture, 0,
                                               std::vector<Point>{{6000, 1000}, {7000, 1000}, {7000, 1600}},
                                               Rgb(0, 0, 255), 0));
        List.Append(std::make_unique<TLineobj>(11, ViewGround, Fixture, 0, 6100, 1100, 6600, 1100, 0));
        auto dim =
            std::make_unique<TDimensobj>(261, ViewGround, 1000, 500, 1200, 500, 5500, 500, 5300, 500, 900, 0);
        dim->Aux = Dimension;
        List.Append(std::move(dim));
        List.Append(std::make_unique<TTextobj>(35, ViewGround, Dimension, Dimension, 3250, 500, "4500",
                                               "Arial", 8, 0, 6, 400, 0));
        // Records that paint nothing, and a room on the layout.
        List.Append(std::make_unique<TInfoobj>(32000, ViewGround, 0));
        auto room = std::make_unique<TRoomobj>();
        room->Kind = 29000, room->View = 40;
        room->X1 = 0, room->Y1 = 4000, room->X2 = 4000, room->Y2 = 0;
        room->RoomWidth = 4000, room->RoomLength = 4000, room->TextSize = 30;
        room->RoomFill = White, room->Colour = 0; // no colour: an outline only
        List.Append(std::move(room));
    }

    DxfPlan Plan(int view = ViewGround, int metric = 1) {
        DxfOptions o;
        o.View = view;
        o.MetricFlag = metric;
        o.UnitsPerLogical = metric == 1 ? 5 : 6;
        o.TextFactor = 6;
        auto plan = MakeDxfPlan(List, o);
        EXPECT_TRUE(plan);
        return plan ? *plan : DxfPlan{};
    }

    static std::vector<const DxfLine*> LinesOn(const DxfPlan& plan, DxfLayer layer) {
        std::vector<const DxfLine*> out;
        for (const DxfLine& l : plan.Lines)
            if (!l.Gone && l.Style.Layer == layer) out.push_back(&l);
        return out;
    }
};

TEST_F(DxfPlanTest, WallLinesStopAtTheOpeningsWithTheirStoredCoordinates) {
    const DxfPlan plan = Plan();
    std::vector<std::pair<double, double>> outer, inner;
    for (const DxfLine* l : LinesOn(plan, DxfLayer::ExternalWalls))
        (l->A.Y == 5000 ? outer : inner).emplace_back(std::min(l->A.X, l->B.X), std::max(l->A.X, l->B.X));
    std::sort(outer.begin(), outer.end());
    std::sort(inner.begin(), inner.end());
    const std::vector<std::pair<double, double>> cut{{1000, 2000}, {3800, 5500}};
    EXPECT_EQ(outer, cut);
    EXPECT_EQ(inner, cut);
    // The internal wall's faces stop at the door's jambs (the mask reaches past both faces).
    std::vector<std::pair<double, double>> in;
    for (const DxfLine* l : LinesOn(plan, DxfLayer::InternalWalls))
        in.emplace_back(std::min(l->A.X, l->B.X), std::max(l->A.X, l->B.X));
    std::sort(in.begin(), in.end());
    EXPECT_EQ(
        in, (std::vector<std::pair<double, double>>{{1000, 1500}, {1000, 1500}, {2300, 4000}, {2300, 4000}}));
}

TEST_F(DxfPlanTest, MasksLeaveOnlyTheOutlineThePlanDraws) {
    const DxfPlan plan = Plan();
    // The window's black outline is the frame across the opening; the door's mask has no visible outline.
    std::vector<const DxfPolyline*> frames;
    for (const DxfPolyline& p : plan.Polylines)
        if (p.Style.Layer == DxfLayer::Openings) frames.push_back(&p);
    ASSERT_EQ(frames.size(), 1u);
    const DxfPolyline& frame = *frames[0];
    EXPECT_TRUE(frame.Closed);
    EXPECT_EQ(frame.Points, (std::vector<DxfPoint>{{2000, 5000}, {3800, 5000}, {3800, 4730}, {2000, 4730}}));
    for (const DxfHatch& h : plan.Hatches)
        EXPECT_NE(h.Style.Colour, White) << "a background fill is no fill";
}

TEST_F(DxfPlanTest, EachObjectGoesOnTheLayerOfWhatItIs) {
    const DxfLayerSorter sorter(List, ViewGround);
    std::vector<DxfLayer> got;
    for (const auto& obj : List)
        if (obj->View == ViewGround && obj->Kind < 29500) got.push_back(sorter.Of(*obj));
    const std::vector<DxfLayer> expected{
        DxfLayer::ExternalWalls, DxfLayer::InternalWalls, DxfLayer::Openings, DxfLayer::Openings,
        DxfLayer::Texts,         DxfLayer::Openings,      DxfLayer::Openings, DxfLayer::Openings,
        DxfLayer::Openings,      DxfLayer::Drafting,      DxfLayer::Fixtures, DxfLayer::Fixtures,
        DxfLayer::Dimensions,    DxfLayer::Dimensions,
    };
    EXPECT_EQ(got, expected);

    // An opening's pieces without a number are known by touching its mask; a line elsewhere is drafting.
    TLineobj leaf(11, ViewGround, 0, 0, 2300, 3000, 2300, 3800, 0);
    TLineobj apart(11, ViewGround, 0, 0, 2400, 3100, 2400, 3800, 0);
    EXPECT_EQ(sorter.Of(leaf), DxfLayer::Openings);
    EXPECT_EQ(sorter.Of(apart), DxfLayer::Drafting);
}

TEST_F(DxfPlanTest, TextsCarryThePrintedHeightRotationAndAnchor) {
    auto title = std::make_unique<TTextobj>(37, ViewGround, 0, 0, 3000, -500, "GROUND FLOOR PLAN", "Arial",
                                            10, 2700, 6, 700, Rgb(0, 128, 0));
    List.Append(std::move(title));
    const DxfPlan plan = Plan();
    const auto it = std::find_if(plan.Texts.begin(), plan.Texts.end(),
                                 [](const DxfText& t) { return t.Text == "GROUND FLOOR PLAN"; });
    ASSERT_NE(it, plan.Texts.end());
    // Height 10 x text factor 6 logical units x 5 mm: a 300 mm cell, printed at 100 : 1 a 3 mm cell; the
    // DXF height is its capitals'.
    EXPECT_NEAR(it->Height, 300 * 0.64, 1e-9);
    EXPECT_EQ(it->At, (DxfPoint{3000, -500}));
    // 2700 turns clockwise on the plan: 90 degrees counter-clockwise, reading upward.
    EXPECT_NEAR(it->Rotation, 90, 1e-9);
    EXPECT_EQ(it->HAlign, DxfHAlign::Centre);
    EXPECT_EQ(it->VAlign, DxfVAlign::Baseline);
    EXPECT_EQ(it->Style.Layer, DxfLayer::Texts);
    EXPECT_EQ(it->Style.Colour, Rgb(0, 128, 0));
}

TEST_F(DxfPlanTest, TheLayoutViewShowsItsRoomsAndAnEmptyViewNothing) {
    const DxfPlan layout = Plan(40);
    ASSERT_EQ(layout.Polylines.size(), 1u);
    EXPECT_EQ(layout.Polylines[0].Style.Layer, DxfLayer::Rooms);
    EXPECT_EQ(layout.Polylines[0].Points,
              (std::vector<DxfPoint>{{0, 0}, {4000, 0}, {4000, 4000}, {0, 4000}})); // no pixel added
    DxfOptions o;
    o.View = 122;
    EXPECT_FALSE(MakeDxfPlan(List, o));
}

TEST_F(DxfPlanTest, TheFileHasTheUnitsLayersAndRoundNumbers) {
    const std::string metric = DxfFileText(Plan());
    EXPECT_NE(metric.find("AC1015"), std::string::npos);
    EXPECT_NE(metric.find("$INSUNITS\n 70\n4\n"), std::string::npos);
    for (const char* layer : {"EXTERNAL_WALLS", "INTERNAL_WALLS", "OPENINGS", "DIMENSIONS", "TEXTS", "ROOMS",
                              "FIXTURES", "DRAFTING"})
        EXPECT_NE(metric.find(std::string("\n") + layer + "\n"), std::string::npos) << layer;
    // The wall's end as stored, written as a whole number; the red dotted line in its true colour.
    EXPECT_NE(metric.find(" 11\n5500.0\n 21\n5000.0\n"), std::string::npos);
    EXPECT_NE(metric.find("420\n16711680\n"), std::string::npos);
    EXPECT_NE(metric.find("\nDOT\n"), std::string::npos);

    // Feet and inches: inches, the world units divided by 24 (5500 / 24 is 229.1666...).
    const std::string imperial = DxfFileText(Plan(ViewGround, 0));
    EXPECT_NE(imperial.find("$INSUNITS\n 70\n1\n"), std::string::npos);
    EXPECT_NE(imperial.find(" 11\n229.16666666666666\n"), std::string::npos);
}

TEST_F(DxfPlanTest, CoordinatesAreTheDrawingFilesAndTheFileIsWrittenWhole) {
    test::TempDir dir;
    DxfOptions o;
    o.OriginX = 1000, o.OriginY = 5000;
    const fs::path out = dir.Path / "plan.dxf";
    std::string error;
    ASSERT_TRUE(WriteDxfFile(out, List, o, error)) << error;
    const std::string text = test::ReadFile(out);
    // The wall from (1000, 5000) starts at the file's origin.
    EXPECT_NE(text.find("LINE\n"), std::string::npos);
    EXPECT_NE(text.find(" 10\n0.0\n 20\n0.0\n"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 4), "EOF\n");

    // A folder in the target's place is refused and left as it was; an empty view writes nothing.
    fs::create_directory(dir.Path / "taken.dxf");
    EXPECT_FALSE(WriteDxfFile(dir.Path / "taken.dxf", List, o, error));
    EXPECT_TRUE(fs::is_directory(dir.Path / "taken.dxf"));
    o.View = 123;
    EXPECT_FALSE(WriteDxfFile(dir.Path / "empty.dxf", List, o, error));
    EXPECT_EQ(error, "the view has nothing to export");
    EXPECT_FALSE(fs::exists(dir.Path / "empty.dxf"));
}

} // namespace
} // namespace velmora
