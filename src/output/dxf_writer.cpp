#include "output/dxf_writer.h"

#include <dl_dxf.h>
#include <dl_writer_ascii.h>

#include <array>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string_view>

namespace velmora {

namespace {

// dxflib's writer, into memory: the file is written whole and atomically by the caller. Numbers are
// written in their shortest exact form, so a stored 4500 reads back as exactly 4500.
class MemoryWriter : public DL_WriterA {
public:
    // An empty name opens no file.
    explicit MemoryWriter(DL_Codes::version version) : DL_WriterA("", version) { Out.reserve(1 << 20); }

    std::string Text() const { return Out; }

    void dxfReal(int gc, double value) const override {
        std::array<char, 64> buf{};
        char* end = buf.data();
        if (!std::isfinite(value)) value = 0;
        if (value == std::trunc(value) && std::abs(value) < 1e15) {
            end = std::to_chars(buf.data(), buf.data() + buf.size(), static_cast<long long>(value)).ptr;
            *end++ = '.';
            *end++ = '0';
        } else {
            end = std::to_chars(buf.data(), buf.data() + buf.size(), value).ptr;
        }
        Line(gc, std::string_view(buf.data(), static_cast<std::size_t>(end - buf.data())));
    }
    void dxfInt(int gc, int value) const override {
        std::array<char, 16> buf{};
        const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), value);
        Line(gc, std::string_view(buf.data(), static_cast<std::size_t>(r.ptr - buf.data())));
    }
    void dxfHex(int gc, int value) const override {
        std::array<char, 16> buf{};
        char* end = std::to_chars(buf.data(), buf.data() + buf.size(), static_cast<unsigned>(value), 16).ptr;
        for (char* c = buf.data(); c != end; ++c)
            if (*c >= 'a' && *c <= 'f') *c = static_cast<char>(*c - 'a' + 'A');
        Line(gc, std::string_view(buf.data(), static_cast<std::size_t>(end - buf.data())));
    }
    void dxfString(int gc, const char* value) const override { Line(gc, value ? value : ""); }
    void dxfString(int gc, const std::string& value) const override { Line(gc, value); }

private:
    mutable std::string Out;

    void Line(int gc, std::string_view value) const {
        // Group codes right-aligned in three places, as DXF writers usually lay them out.
        if (gc < 10)
            Out += "  ";
        else if (gc < 100)
            Out += ' ';
        std::array<char, 16> buf{};
        const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), gc);
        Out.append(buf.data(), r.ptr);
        Out += '\n';
        Out += value;
        Out += '\n';
    }
};

// World units to drawing units: millimetres as they are, twenty-fourths of an inch to inches; points as the
// drawing file stores them.
struct Units {
    double Divisor = 1;
    DxfPoint Origin;
    double operator()(double length) const { return Divisor == 1 ? length : length / Divisor; }
    double X(double x) const { return (*this)(x - Origin.X); }
    double Y(double y) const { return (*this)(y - Origin.Y); }
};

// DXF line types for the dashed and dotted pens, their patterns in drawing units on paper (millimetres or
// inches); the header's line type scale is the drawing's usual plot scale, so dashes on paper look as
// the print's do.
struct LineType {
    const char* Name;
    const char* Description;
    std::vector<double> Metric; // millimetres on paper
};

const std::array<LineType, 4>& LineTypes() {
    static const std::array<LineType, 4> types{{
        {"DASHED", "Dashed __ __ __", {6.0, -3.0}},
        {"DOT", "Dot . . . .", {0.0, -1.5}},
        {"DASHDOT", "Dash dot __ . __ .", {6.0, -1.5, 0.0, -1.5}},
        {"DIVIDE", "Divide __ . . __", {6.0, -1.5, 0.0, -1.5, 0.0, -1.5}},
    }};
    return types;
}

const char* LineTypeName(PenStyle style) {
    switch (style) {
    case PenStyle::Dash:
        return "DASHED";
    case PenStyle::Dot:
        return "DOT";
    case PenStyle::DashDot:
        return "DASHDOT";
    case PenStyle::DashDotDot:
        return "DIVIDE";
    default:
        return "CONTINUOUS";
    }
}

constexpr int AciWhite = 7; // black on paper, white on a dark screen

// The object's colour as a true colour (0xRRGGBB); black and white stay the colour number 7, which CAD
// programs show as the contrast of their background, so black lines stay visible on a dark screen.
DL_Attributes AttributesOf(const DxfStyle& s) {
    const int r = RedOf(s.Colour), g = GreenOf(s.Colour), b = BlueOf(s.Colour);
    const bool plain = (r == 0 && g == 0 && b == 0) || (r == 255 && g == 255 && b == 255);
    const int trueColour = plain ? -1 : (r << 16) | (g << 8) | b;
    DL_Attributes a(DxfLayerName(s.Layer), AciWhite, trueColour, -1, LineTypeName(s.Line));
    return a;
}

// dxflib remembers the handle of the style named "Standard" for the dimension style that refers to it.
constexpr const char* TextStyle = "Standard";

void WriteHeader(DL_Dxf& dxf, MemoryWriter& dw, const DxfPlan& plan) {
    dxf.writeHeader(dw);
    dw.dxfString(9, "$INSUNITS");
    dw.dxfInt(70, plan.Metric ? 4 : 1); // 4 millimetres, 1 inches
    dw.dxfString(9, "$MEASUREMENT");
    dw.dxfInt(70, plan.Metric ? 1 : 0);
    dw.dxfString(9, "$LUNITS");
    dw.dxfInt(70, 2); // decimal
    dw.dxfString(9, "$LTSCALE");
    dw.dxfReal(40, plan.Metric ? 100.0 : 96.0);
    dw.dxfString(9, "$CELTSCALE");
    dw.dxfReal(40, 1.0);
    dw.sectionEnd();
}

void WriteTables(DL_Dxf& dxf, MemoryWriter& dw, const DxfPlan& plan) {
    dw.sectionTables();
    dxf.writeVPort(dw);

    dw.tableLinetypes(3 + static_cast<int>(LineTypes().size()));
    dxf.writeLinetype(dw, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
    const double perPaperMm = plan.Metric ? 1.0 : 1.0 / 25.4;
    for (const LineType& t : LineTypes()) {
        std::vector<double> pattern;
        double length = 0;
        for (const double d : t.Metric) {
            pattern.push_back(d * perPaperMm);
            length += std::abs(d * perPaperMm);
        }
        dxf.writeLinetype(dw, DL_LinetypeData(t.Name, t.Description, 0, static_cast<int>(pattern.size()),
                                              length, pattern.data()));
    }
    dw.tableEnd();

    dw.tableLayers(1 + DxfLayerCount);
    dxf.writeLayer(dw, DL_LayerData("0", 0), DL_Attributes("", AciWhite, 0, "CONTINUOUS", 1.0));
    for (int i = 0; i < DxfLayerCount; ++i)
        dxf.writeLayer(dw, DL_LayerData(DxfLayerName(static_cast<DxfLayer>(i)), 0),
                       DL_Attributes("", AciWhite, 0, "CONTINUOUS", 1.0));
    dw.tableEnd();

    dw.tableStyle(1);
    DL_StyleData style(TextStyle, 0, 0.0, 1.0, 0.0, 0, 2.5, "arial.ttf", "");
    dxf.writeStyle(dw, style);
    dw.tableEnd();

    dxf.writeView(dw);
    dxf.writeUcs(dw);
    dw.tableAppid(1);
    dxf.writeAppid(dw, "ACAD");
    dw.tableEnd();
    dxf.writeDimStyle(dw, 1, 1, 1, 1, 1);
    dxf.writeBlockRecord(dw);
    dw.tableEnd();
    dw.sectionEnd();
}

void WriteBlocks(DL_Dxf& dxf, MemoryWriter& dw) {
    dw.sectionBlocks();
    for (const char* name : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
        dxf.writeBlock(dw, DL_BlockData(name, 0, 0.0, 0.0, 0.0));
        dxf.writeEndBlock(dw, name);
    }
    dw.sectionEnd();
}

void WritePolyline(DL_Dxf& dxf, MemoryWriter& dw, const DxfPolyline& p, Units u) {
    dxf.writePolyline(dw, DL_PolylineData(static_cast<int>(p.Points.size()), 0, 0, p.Closed ? 1 : 0),
                      AttributesOf(p.Style));
    for (std::size_t i = 0; i < p.Points.size(); ++i) {
        const double bulge = i < p.Bulges.size() ? p.Bulges[i] : 0.0;
        dxf.writeVertex(dw, DL_VertexData(u.X(p.Points[i].X), u.Y(p.Points[i].Y), 0.0, bulge));
    }
    dxf.writePolylineEnd(dw);
}

void WriteHatch(DL_Dxf& dxf, MemoryWriter& dw, const DxfHatch& h, Units u) {
    const DL_HatchData data(1, true, 1.0, 0.0, "SOLID");
    const DL_Attributes a = AttributesOf(h.Style);
    dxf.writeHatch1(dw, data, a);
    const DL_HatchLoopData loop(static_cast<int>(h.Boundary.size()));
    dxf.writeHatchLoop1(dw, loop);
    for (std::size_t i = 0; i < h.Boundary.size(); ++i) {
        const DxfPoint p = h.Boundary[i], q = h.Boundary[(i + 1) % h.Boundary.size()];
        dxf.writeHatchEdge(dw, DL_HatchEdgeData(u.X(p.X), u.Y(p.Y), u.X(q.X), u.Y(q.Y)));
    }
    dxf.writeHatchLoop2(dw, loop);
    dxf.writeHatch2(dw, data, a);
}

// dxflib takes a text's rotation in radians.
void WriteText(DL_Dxf& dxf, MemoryWriter& dw, const DxfText& t, Units u) {
    const double x = u.X(t.At.X), y = u.Y(t.At.Y);
    const DL_TextData data(x, y, 0.0, x, y, 0.0, u(t.Height), 1.0, 0, static_cast<int>(t.HAlign),
                           static_cast<int>(t.VAlign), t.Text, TextStyle,
                           t.Rotation * std::numbers::pi / 180.0);
    dxf.writeText(dw, data, AttributesOf(t.Style));
}

void WriteEntities(DL_Dxf& dxf, MemoryWriter& dw, const DxfPlan& plan) {
    const Units u{plan.Metric ? 1.0 : 24.0, plan.Origin};
    dw.sectionEntities();
    // Fills first, so that a reader drawing in file order shows the line work over them, as the plan does.
    for (const DxfHatch& h : plan.Hatches)
        WriteHatch(dxf, dw, h, u);
    for (const DxfPolyline& p : plan.Polylines)
        WritePolyline(dxf, dw, p, u);
    for (const DxfLine& l : plan.Lines)
        if (!l.Gone)
            dxf.writeLine(dw, DL_LineData(u.X(l.A.X), u.Y(l.A.Y), 0.0, u.X(l.B.X), u.Y(l.B.Y), 0.0),
                          AttributesOf(l.Style));
    for (const DxfCircle& c : plan.Circles)
        dxf.writeCircle(dw, DL_CircleData(u.X(c.Centre.X), u.Y(c.Centre.Y), 0.0, u(c.Radius)),
                        AttributesOf(c.Style));
    for (const DxfArc& a : plan.Arcs)
        dxf.writeArc(dw, DL_ArcData(u.X(a.Centre.X), u.Y(a.Centre.Y), 0.0, u(a.Radius), a.Start, a.End),
                     AttributesOf(a.Style));
    for (const DxfEllipse& e : plan.Ellipses)
        dxf.writeEllipse(dw,
                         DL_EllipseData(u.X(e.Centre.X), u.Y(e.Centre.Y), 0.0, u(e.Major.X), u(e.Major.Y),
                                        0.0, e.Ratio, e.Start, e.End),
                         AttributesOf(e.Style));
    for (const DxfText& t : plan.Texts)
        WriteText(dxf, dw, t, u);
    dw.sectionEnd();
}

} // namespace

std::string DxfFileText(const DxfPlan& plan) {
    DL_Dxf dxf;
    MemoryWriter dw(DL_Codes::AC1015);
    WriteHeader(dxf, dw, plan);
    WriteTables(dxf, dw, plan);
    WriteBlocks(dxf, dw);
    WriteEntities(dxf, dw, plan);
    dxf.writeObjects(dw);
    dxf.writeObjectsEnd(dw);
    dw.dxfEOF();
    return dw.Text();
}

} // namespace velmora
