// The developer view of the physics world: the outline of one shape in the
// current colour. The game board's DrawShape hands each shape here.
#pragma once

namespace vantor {
class Graphics;
}

namespace zorvik {

class PhysicsObject;

// Segments as lines, circles as 15-sided outlines with a spoke at the body's
// angle, polygons as closed outlines; every shape of the object.
void DrawPhysicsShapes(const PhysicsObject& object, vantor::Graphics* g);

}  // namespace zorvik
