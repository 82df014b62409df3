// Turning one object clockwise (as the plan is seen, y growing upward) about a centre. Quarter turns are
// exact integer turns; other angles round each point to the nearest world unit.
#pragma once

#include "model/drawing_objects.h"
#include "platform/canvas.h"

#include <optional>

namespace velmora {

class Turn {
public:
    explicit Turn(int degrees, Point centre);
    int Degrees() const { return Deg; }
    bool Quarter() const { return Deg % 90 == 0; }
    void Apply(std::int32_t& x, std::int32_t& y) const;

private:
    int Deg;
    Point C;
    double Cos = 1, Sin = 0;
};

// Kinds whose shape is drawn in an upright box or along the axes: they turn by quarter turns only.
bool TurnsByQuartersOnly(int kind);

// Turns the object; its directions (bearings, text angles, a dimension's orientation) turn with it, and a
// plan room's sizes and labels follow a quarter turn. The caller has checked TurnsByQuartersOnly.
void TurnObject(TObj& obj, const Turn& turn, int metricFlag);

// Adds tenths of a degree to a direction, kept in 0 .. 3599.
int TurnedDirection(int direction, int tenths);

} // namespace velmora
