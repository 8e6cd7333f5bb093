/*
 * Turns a `Shape` into Box2D fixtures and helps with contacts on them. One point becomes a circle,
 * an open path a chain of two-sided edges, and a filled path one polygon or, failing that, a ring
 * of one-sided edges. `Outline` gives both filled cases their anticlockwise corners. `IsAtSeam`
 * later reads the neighbouring points that the chain stores in its edges.
 */
#include "engine/physics/Fixtures.h"

namespace Engine {
namespace {

/// The corners of a polygon, anticlockwise whichever way it was drawn, and repeating for ever.
class Outline {
public:
    explicit Outline(std::span<const Vec2> points) : _points(points) {
        float area = 0.0f;
        // Sums twice the signed area, negative when drawn clockwise. `_reversed` is still false
        // here, so the corners are read as drawn.
        for (std::size_t i = 0; i < points.size(); ++i) area += Cross((*this)[i], (*this)[i + 1]);
        _reversed = area < 0.0f;
    }

    // Needs at least one point. With four points reversed, index 5 wraps to 1 and reads point 2.
    Vec2 operator[](std::size_t index) const {
        index %= _points.size();
        return _points[_reversed ? _points.size() - 1 - index : index];
    }

    /// Whether Box2D's own polygon can hold it: few corners, and each clearly inside every side that it is not on.
    bool IsSmallAndConvex() const {
        const std::size_t count = _points.size();
        if (count > b2_maxPolygonVertices) return false;
        for (std::size_t i = 0; i < count; ++i) {
            const Vec2 side = Normalized((*this)[i + 1] - (*this)[i]);
            for (std::size_t k = 2; k < count; ++k) {
                // `side` has length one, so this is a distance from its line. Testing all the
                // other corners also rejects a star, which turns the same way at each corner.
                if (Cross(side, (*this)[i + k] - (*this)[i]) < b2_linearSlop) return false;
            }
        }
        return true;
    }

private:
    std::span<const Vec2> _points;
    bool _reversed = false;
};

}

void CreateFixtures(b2Body& body, const Shape& shape, b2FixtureDef surface, std::vector<b2Fixture*>& fixtures) {
    const auto add = [&](const b2Shape& piece) {
        // Box2D clones the shape in `CreateFixture`, so `piece` may be a local that dies right
        // after.
        surface.shape = &piece;
        fixtures.push_back(body.CreateFixture(&surface));
    };
    const std::size_t count = shape.points.size();

    if (count == 1) {
        b2CircleShape circle;
        circle.m_p = ToBox2D(shape.points.front());
        circle.m_radius = shape.radius;
        add(circle);
    } else if (!shape.filled) {
        for (std::size_t i = 1; i < count; ++i) {
            b2EdgeShape edge;
            edge.SetTwoSided(ToBox2D(shape.points[i - 1]), ToBox2D(shape.points[i]));
            // At a free end the neighbour is the edge's own end, which makes the product in
            // `IsAtSeam` zero: no seam.
            edge.m_vertex0 = ToBox2D(shape.points[i > 1 ? i - 2 : 0]);
            edge.m_vertex3 = ToBox2D(shape.points[std::min(i + 1, count - 1)]);
            edge.m_radius = std::max(edge.m_radius, shape.radius);
            add(edge);
        }
    } else if (const Outline outline(shape.points); outline.IsSmallAndConvex()) {
        b2Vec2 corners[b2_maxPolygonVertices];
        for (std::size_t i = 0; i < count; ++i) corners[i] = ToBox2D(outline[i]);
        b2PolygonShape polygon;
        polygon.Set(corners, static_cast<int32>(count));
        add(polygon);
    } else {
        // Sides that face outwards have no inner seams to catch on, and let out a body that they closed around.
        for (std::size_t i = 0; i < count; ++i) {
            b2EdgeShape side;
            // The side runs between the middle two corners and faces right of its direction, which
            // is outwards on an anticlockwise outline. The outer two are its neighbours.
            side.SetOneSided(ToBox2D(outline[i]), ToBox2D(outline[i + 1]), ToBox2D(outline[i + 2]),
                             ToBox2D(outline[i + 3]));
            add(side);
        }
    }
}

bool IsAtSeam(const b2Contact& contact) {
    const b2Manifold& manifold = *contact.GetManifold();
    const b2Fixture& line = *contact.GetFixtureA();
    if (line.GetType() != b2Shape::e_edge || manifold.type != b2Manifold::e_circles) return false;

    const auto& edge = static_cast<const b2EdgeShape&>(*line.GetShape());
    const b2Vec2 joint = manifold.localPoint;
    // Box2D copies the touched end into the manifold unchanged, so exact comparison works.
    const b2Vec2 beyond = joint == edge.m_vertex1 ? edge.m_vertex0 : edge.m_vertex3;
    const b2Vec2 centre = contact.GetFixtureB()->GetBody()->GetWorldPoint(manifold.points[0].localPoint);
    // With the joint at (1, 0), the next point at (2, 0) and the centre at (1.2, 0.5), the product
    // is 0.2: the circle is already over the next segment.
    return b2Dot(beyond - joint, line.GetBody()->GetLocalPoint(centre) - joint) > 0.0f;
}

void WakeNeighbours(b2Body& body) {
    for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
}

}
