/*
 * Builds a Bullet shape from a geometry and answers overlaps, sweeps and rays on it, in closed
 * form for the simpler pairs and through Bullet for the rest. The constructor picks the form and
 * fixes its local measures. `Place` must then run before a query, since it derives the world
 * segment and extent that queries read. A sweep narrows its path to where the two extents can meet
 * and samples `Overlaps` along that stretch. A ray is narrowed by the same box crossing before the
 * exact test.
 */
#include "engine/physics/internal/Shape.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace engine {
namespace {

// Also bounds the inner radius from below, so that `FirstTouch` can divide by it.
constexpr float MIN_MEASURE = 0.001f;
constexpr float HULL_MARGIN = 0.01f;
constexpr int MAX_SWEEP_SAMPLES = 256;
constexpr int SWEEP_REFINEMENTS = 4;

float SmallestPart(Vec3 v) { return std::min({v.x, v.y, v.z}); }

/// The stretch of a line that lies inside a box, in multiples of the line's direction.
struct Crossing {
  float enter = 0, leave = 0;
  /// The axis of the face by which it enters; -1 when it starts inside.
  int enterAxis = -1;
};

// Cuts the line by each axis's pair of faces and keeps what is common to all three. From x = -3
// along +x, a box from -1 to 1 is entered at 2 and left at 4, with axis 0 as the entry.
std::optional<Crossing> CrossBox(const Extent& box, Vec3 origin, Vec3 direction, float limit) {
  Crossing crossing{.leave = limit};
  for (int axis = 0; axis < 3; axis++) {
    // A line parallel to these faces never crosses them, and dividing by its direction would blow
    // up, so it only has to start between them.
    if (std::abs(direction[axis]) < 1e-9f) {
      if (origin[axis] < box.min[axis] || origin[axis] > box.max[axis]) return std::nullopt;
      continue;
    }
    const float toMin = (box.min[axis] - origin[axis]) / direction[axis];
    const float toMax = (box.max[axis] - origin[axis]) / direction[axis];
    // The bound starts at 0, so faces behind the origin leave the axis at -1, while a start
    // exactly on a face still counts as entering.
    if (const float enter = std::min(toMin, toMax); enter >= crossing.enter) {
      crossing.enter = enter;
      crossing.enterAxis = axis;
    }
    crossing.leave = std::min(crossing.leave, std::max(toMin, toMax));
  }
  return crossing.enter <= crossing.leave ? std::optional(crossing) : std::nullopt;
}

/// Between the segments `apart ± a` and `±b`, either of which may be a point.
float SqrSegmentDistance(Vec3 apart, Vec3 a, Vec3 b) {
  const float aa = Dot(a, a), bb = Dot(b, b), ab = Dot(a, b);
  const auto within = [](float numerator, float denominator) {
    return denominator > 1e-12f ? Clamp(numerator / denominator, -1, 1) : 0;
  };
  const float guess = within(ab * Dot(b, apart) - bb * Dot(a, apart), aa * bb - ab * ab);
  const float alongB = within(Dot(b, apart) + ab * guess, bb);
  const float alongA = within(ab * alongB - Dot(a, apart), aa);
  return SqrLength(apart + a * alongA - b * alongB);
}

bool ConvexesOverlap(const btConvexShape& a, const btTransform& atA, const btConvexShape& b,
                     const btTransform& atB) {
  // The distance is between the cores, without the margins that round them off.
  btGjkEpaSolver2::sResults result;
  // Bullet returns false when the cores penetrate, and then the distance is no gap to compare, so
  // that case counts as overlap by itself.
  const bool areCoresApart = btGjkEpaSolver2::Distance(&a, atA, &b, atB, {1, 0, 0}, result);
  return !areCoresApart || result.distance <= a.getMargin() + b.getMargin();
}

/// Tests a convex shape, given in a surface's space, against the triangles near it.
class SurfaceOverlap : private btTriangleCallback {
 public:
  SurfaceOverlap(const btConvexShape& convex, const btTransform& at) : convex(convex), at(at) {}

  bool With(const btConcaveShape& surface) {
    btVector3 min, max;
    convex.getAabb(at, min, max);
    surface.processAllTriangles(this, min, max);
    return isFound;
  }

 private:
  void processTriangle(btVector3* corners, int, int) override {
    btTriangleShape triangle(corners[0], corners[1], corners[2]);
    triangle.setMargin(0);
    // Triangles keep arriving after a hit; the short circuit spares them the costly test and keeps
    // the result.
    isFound = isFound || ConvexesOverlap(convex, at, triangle, btTransform::getIdentity());
  }

  const btConvexShape& convex;
  btTransform at;
  bool isFound = false;
};

bool SolverShapesOverlap(const btCollisionShape& a, const btTransform& atA, const btCollisionShape& b,
                         const btTransform& atB) {
  // The swap happens only when the other shape is convex, so it recurses once at most. Two
  // surfaces never overlap.
  if (!a.isConvex()) return b.isConvex() && SolverShapesOverlap(b, atB, a, atA);
  const auto& convex = static_cast<const btConvexShape&>(a);
  if (b.isConvex()) return ConvexesOverlap(convex, atA, static_cast<const btConvexShape&>(b), atB);
  return SurfaceOverlap(convex, atB.inverseTimes(atA)).With(static_cast<const btConcaveShape&>(b));
}

}  // namespace

// The parameter has been moved from, so the body must read the member. A mesh without points falls
// through to a round shape, which rewrites its kind.
Shape::Shape(Geometry geometry) : geometry(std::move(geometry)) {
  if (this->geometry.kind == Geometry::Kind::Box) {
    MakeBox();
  } else if (!this->geometry.points.empty()) {
    MakeMesh();
  } else {
    MakeRound();
  }
}

void Shape::MakeRound() {
  geometry.kind = Geometry::Kind::Round;
  geometry.radius = innerRadius = std::max(MIN_MEASURE, geometry.radius);
  const Vec3 length = geometry.halfSize * 2.0f;
  // Bullet's capsule length runs between the centres of the caps: a half segment of 0.5 with
  // radius 0.3 gives length 1 and 1.6 from tip to tip. The first positive axis wins.
  if (length.x > 0) {
    solverShape = &storage.emplace<btCapsuleShapeX>(innerRadius, length.x);
  } else if (length.y > 0) {
    solverShape = &storage.emplace<btCapsuleShape>(innerRadius, length.y);
  } else if (length.z > 0) {
    solverShape = &storage.emplace<btCapsuleShapeZ>(innerRadius, length.z);
  } else {
    solverShape = &storage.emplace<btSphereShape>(innerRadius);
  }
}

void Shape::MakeBox() {
  geometry.halfSize = localHalfSize = glm::max(Vec3(MIN_MEASURE), glm::abs(geometry.halfSize));
  innerRadius = SmallestPart(localHalfSize);
  solverShape = &storage.emplace<btBoxShape>(ToBullet(localHalfSize));
}

void Shape::MakeMesh() {
  const auto corner = [this](std::size_t i) { return ToBullet(geometry.points[geometry.triangles[i]]); };
  if (geometry.triangles.empty()) {
    auto& hull = storage.emplace<btConvexHullShape>();
    // Passing false puts off the bounds until all points are in, so `recalcLocalAabb` must follow,
    // after the margin is set, before the box is read below.
    for (const Vec3& point : geometry.points) hull.addPoint(ToBullet(point), false);
    hull.setMargin(HULL_MARGIN);
    hull.recalcLocalAabb();
    solverShape = &hull;
  } else {
    surface = std::make_unique<btTriangleMesh>();
    // Indices left over after the last full triple are ignored: seven make two triangles. The
    // Bullet shape refers to `surface` rather than copying it, so `surface` has to outlive it.
    for (std::size_t i = 0; i + 2 < geometry.triangles.size(); i += 3) {
      surface->addTriangle(corner(i), corner(i + 1), corner(i + 2));
    }
    solverShape = &storage.emplace<btBvhTriangleMeshShape>(surface.get(), true);
  }
  btVector3 min, max;
  solverShape->getAabb(btTransform::getIdentity(), min, max);
  localCentre = FromBullet(min + max) * 0.5f;
  localHalfSize = FromBullet(max - min) * 0.5f;
  // A mesh need not fill its box, so only half the smallest half size is taken: 0.4, 1 and 0.6
  // give 0.2.
  innerRadius = std::max(MIN_MEASURE, SmallestPart(localHalfSize) / 2);
}

void Shape::Place(const Pose& newPose) {
  pose = newPose;
  Vec3 centre = pose.position, reach;
  if (geometry.kind == Geometry::Kind::Round) {
    halfSegment = pose.rotation * geometry.halfSize;
    reach = glm::abs(halfSegment) + geometry.radius;
  } else {
    const glm::mat3 axes = glm::mat3_cast(pose.rotation);
    centre += axes * localCentre;
    // Each turned axis adds its absolute share to the reach. A box of half size 1 turned 45
    // degrees about y reaches about 1.41 along x and z.
    for (int axis = 0; axis < 3; axis++) reach += glm::abs(axes[axis]) * localHalfSize[axis];
  }
  extent = {centre - reach, centre + reach};
}

// Measures how far the point lies beyond the faces, zero on axes where it is within. With half
// sizes of 1, a local point (1.3, 0, 1.4) is 0.5 away. It takes the box to be centred on its pose.
bool Shape::BoxHolds(Vec3 worldPoint, float reach) const {
  const Vec3 outside = glm::max(glm::abs(pose.ToLocal(worldPoint)) - localHalfSize, ZERO);
  return SqrLength(outside) <= reach * reach;
}

bool Shape::Overlaps(const Shape& other, Vec3 offset) const {
  using Kind = Geometry::Kind;
  const Vec3 position = pose.position + offset;
  if (geometry.kind == Kind::Round && other.geometry.kind == Kind::Round) {
    const float reach = geometry.radius + other.geometry.radius;
    return SqrSegmentDistance(position - other.pose.position, halfSegment, other.halfSegment) <=
           reach * reach;
  }
  // Only the relative position matters, so moving the other shape by the opposite offset asks the
  // same question.
  if (geometry.kind == Kind::Box && other.geometry.kind == Kind::Round) return other.Overlaps(*this, -offset);
  if (geometry.kind != Kind::Mesh && other.geometry.kind == Kind::Box) {
    // A ball of the inner radius fits inside this shape, so its touching the box proves an
    // overlap. For a sphere the ball is the whole shape and a miss is final; capsules and boxes go
    // on to Bullet. Meshes are kept out, as their position need not be their centre.
    if (other.BoxHolds(position, innerRadius)) return true;
    if (geometry.kind == Kind::Round && geometry.halfSize == ZERO) return false;
  }
  return SolverShapesOverlap(*solverShape, ToBullet(Pose{position, pose.rotation}), *other.solverShape,
                             ToBullet(other.pose));
}

std::optional<float> Shape::FirstTouch(const Shape& other, Vec3 offset, Vec3 path) const {
  // The offsets at which the extents meet form a box themselves, so the sweep becomes a line
  // through it. On x, extents -0.5 to 0.5 and 4 to 6 meet at offsets 3.5 to 6.5; a path of 10 from
  // 0 enters at 0.35 and leaves at 0.65.
  const Extent touchingOffsets{other.extent.min - extent.max, other.extent.max - extent.min};
  const auto crossing = CrossBox(touchingOffsets, offset, path, 1);
  if (!crossing) return std::nullopt;

  const auto overlapsAt = [&](float fraction) { return Overlaps(other, offset + path * fraction); };
  const float length = Length(path) * (crossing->leave - crossing->enter);
  // Steps are no longer than the inner radius until the cap is reached: a stretch of 3 with radius
  // 0.5 takes 6. A path of no length still gets one step, so a resting overlap is found.
  const int samples = Clamp(CeilToInt(length / innerRadius), 1, MAX_SWEEP_SAMPLES);
  float outside = crossing->enter;
  for (int i = 0; i <= samples; i++) {
    float inside =
        Lerp(crossing->enter, crossing->leave, static_cast<float>(i) / static_cast<float>(samples));
    if (!overlapsAt(inside)) {
      outside = inside;
      continue;
    }
    // Four halvings narrow the last step to a sixteenth. `inside` always overlaps and `outside`
    // does not, so the result is a touching position. An overlap at the first sample has nothing
    // before it to refine against.
    for (int refinement = 0; i > 0 && refinement < SWEEP_REFINEMENTS; refinement++) {
      const float middle = (outside + inside) / 2;
      (overlapsAt(middle) ? inside : outside) = middle;
    }
    return inside;
  }
  return std::nullopt;
}

std::optional<RayHit> Shape::RaycastBox(Vec3 origin, Vec3 direction, float maxDistance) const {
  const Vec3 localDirection = Inverse(pose.rotation) * direction;
  const auto crossing =
      CrossBox({-localHalfSize, localHalfSize}, pose.ToLocal(origin), localDirection, maxDistance);
  // A ray that starts inside the box has no entry face and reports no hit.
  if (!crossing || crossing->enterAxis < 0) return std::nullopt;
  Vec3 normal;
  // The normal faces against the ray. Rotation keeps lengths, so the local distance serves in the
  // world unchanged.
  normal[crossing->enterAxis] = localDirection[crossing->enterAxis] > 0 ? -1 : 1;
  return RayHit{nullptr, origin + direction * crossing->enter, pose.rotation * normal, crossing->enter};
}

std::optional<RayHit> Shape::Raycast(Vec3 origin, Vec3 direction, float maxDistance) const {
  const auto crossing =
      CrossBox(extent.Swept(-HULL_MARGIN * ONE, HULL_MARGIN * ONE), origin, direction, maxDistance);
  if (!crossing) return std::nullopt;
  if (geometry.kind == Geometry::Kind::Box) return RaycastBox(origin, direction, maxDistance);

  // Only the stretch near the shape is cast, which keeps a long or endless ray precise.
  const btTransform from = ToBullet(Pose{origin + direction * crossing->enter});
  const btTransform to = ToBullet(Pose{origin + direction * crossing->leave});
  // Bullet needs an object to name in its result; the shape and pose tested are those passed
  // beside it.
  btCollisionObject holder;
  btCollisionWorld::ClosestRayResultCallback hit(from.getOrigin(), to.getOrigin());
  btCollisionWorld::rayTestSingle(from, to, &holder, solverShape, ToBullet(pose), hit);
  if (!hit.hasHit()) return std::nullopt;
  const Vec3 normal = Normalized(FromBullet(hit.m_hitNormalWorld));
  return RayHit{nullptr, FromBullet(hit.m_hitPointWorld), normal,
                Lerp(crossing->enter, crossing->leave, hit.m_closestHitFraction)};
}

}  // namespace engine
