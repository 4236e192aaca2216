/*
 * Draws the outline of every shape on a physics object in the graphics' current colour, for the
 * developer view. DrawPhysicsShapes walks the object's shapes by index and picks a drawing by
 * shape type. All lines go through Line, which cuts world coordinates down to whole pixels.
 */
#include "game/play/physics_debug_draw.h"

#include <cmath>

#include "engine/graphics/graphics.h"
#include "game/play/physics_object.h"

namespace zorvik {

namespace {

constexpr int kCircleSides = 15;
constexpr double kTwoPi = 6.283185307179586;

void Line(vantor::Graphics* g, cpVect a, cpVect b) {
  g->DrawLine(int(a.x), int(a.y), int(b.x), int(b.y));
}

void DrawCircle(const PhysicsObject& object, int index, vantor::Graphics* g) {
  const cpVect centre = object.GetCircleCentre(index);
  const double radius = object.GetCircleRadius(index);
  const double angle = object.GetAngle();
  // rim maps an angle to the point on the circle's edge. Starting the sides at the body's angle
  // makes the outline turn with the body; side 0 runs from angle to angle plus 2π/15, which is 24
  // degrees.
  auto rim = [&](double a) { return cpv(centre.x + std::cos(a) * radius, centre.y + std::sin(a) * radius); };
  for (int side = 0; side < kCircleSides; ++side) {
    Line(g, rim(angle + kTwoPi * side / kCircleSides), rim(angle + kTwoPi * (side + 1) / kCircleSides));
  }
  // A circle alone looks the same at any rotation, so this spoke from the centre to rim(angle)
  // shows the body's angle.
  Line(g, centre, rim(angle));
}

void DrawPolygon(const PhysicsObject& object, int index, vantor::Graphics* g) {
  const int count = object.GetPolygonVertexCount(index);
  for (int vertex = 0; vertex < count; ++vertex) {
    // (vertex + 1) % count wraps the last vertex back to the first, which closes the outline: 3
    // vertices give 0-1, 1-2 and 2-0. A count of 0 skips the loop, so the modulo never sees zero.
    Line(g, object.GetPolygonVertex(index, vertex), object.GetPolygonVertex(index, (vertex + 1) % count));
  }
}

}  // namespace

void DrawPhysicsShapes(const PhysicsObject& object, vantor::Graphics* g) {
  for (int index = 0; index < object.GetShapeCount(); ++index) {
    switch (object.GetShapeType(index)) {
      case PhysicsShapeType::Segment:
        Line(g, object.GetSegmentEnd(index, 0), object.GetSegmentEnd(index, 1));
        break;
      case PhysicsShapeType::Circle:
        DrawCircle(object, index, g);
        break;
      case PhysicsShapeType::Polygon:
        DrawPolygon(object, index, g);
        break;
    }
  }
}

}  // namespace zorvik
