/*
 * Reads a model's recipe from content and builds it into one mesh with named bones. BuildModel
 * splits the name into a recipe, colour swaps and a theme, then RecipeReader walks the tree of
 * bones, carrying a Frame down and keeping a stack of paints for the bones that are open. Each
 * part gets its colour from that stack and its triangles from a ShapeBuilder, which appends to the
 * shared mesh. A recipe may pull in others, which go through the same walk. A few plain shapes are
 * made in code instead.
 */
#include "engine/render/models/Recipe.h"

#include "engine/assets/Content.h"
#include "engine/core/Text.h"
#include "engine/render/Palette.h"
#include "engine/render/models/ShapeBuilder.h"

namespace engine {
namespace {

// Limits sides, rings and the copies of a ring alike.
constexpr int MAX_DIVISIONS = 128;
constexpr int MAX_DEPTH = 32;
// A vertex keeps its bone in one byte, so the highest index is 255.
constexpr std::size_t MAX_BONES = 256;

using Paint = OrderedMap<std::string, std::string>;

std::string FileOf(std::string_view recipe) { return fmt::format("models/{}.yaml", recipe); }

// Infinity and NaN stop here. NaN would otherwise slip through checks such as the one in SizeOf,
// as comparing it with 0 is false.
float Number(const DataNode& data) {
  if (!std::isfinite(data.Float())) data.Fail("expected a finite number");
  return data.Float();
}

/// One number fills every axis.
template <class Vector>
Vector VectorOr(const DataNode& data, Vector fallback) {
  if (!data) return fallback;
  if (data.IsScalar()) return Vector(Number(data));
  // A list must fill the vector exactly; it is neither cut short nor padded.
  if (std::ssize(data.Items()) != Vector::length())
    data.Fail(fmt::format("expected {} numbers", Vector::length()));
  Vector vector;
  for (int axis = 0; axis < Vector::length(); axis++) vector[axis] = Number(data.Items()[axis]);
  return vector;
}

Vec3 SizeOf(const DataNode& data) {
  const Vec3 size = VectorOr(data, ZERO);
  if (size.x < 0 || size.y < 0 || size.z < 0) data.Fail("a size cannot be negative");
  return size;
}

std::vector<Vec2> PointsOf(const DataNode& data, std::size_t atLeast) {
  if (data.Items().size() < atLeast) data.Fail(fmt::format("expected at least {} points", atLeast));
  std::vector<Vec2> points;
  for (const DataNode& point : data.Items()) points.push_back(VectorOr(point, Vec2()));
  return points;
}

// Whole numbers from `least` to MAX_DIVISIONS pass, which also keeps later divisions by the count
// away from zero.
int CountOr(const DataNode& data, int fallback, int least) {
  const int count = data ? data.Int() : fallback;
  if (count < least || count > MAX_DIVISIONS)
    data.Fail(fmt::format("expected {} to {}", least, MAX_DIVISIONS));
  return count;
}

bool IsSet(const DataNode& flag) { return flag && flag.Bool(); }

// AddPart has made sure that the part names one shape, so whatever reaches the last branch is a
// prism.
void AddShape(const DataNode& part, ShapeBuilder& shapes) {
  const int sides = CountOr(part["sides"], 8, 3);
  const bool isSmooth = IsSet(part["smooth"]);
  if (part.Has("box")) {
    shapes.Box(SizeOf(part["box"]), part["bevel"] ? Number(part["bevel"]) : 0,
               VectorOr(part["taper"], Vec2(1)));
  } else if (part.Has("cylinder")) {
    // The numbers are bottom radius, top radius and height. A zero radius is allowed and makes a
    // cone.
    const Vec3 size = SizeOf(part["cylinder"]);
    shapes.Cylinder(size.x, size.y, size.z, sides, isSmooth);
  } else if (part.Has("sphere")) {
    // This sphere has radius 1, as its size is already in the pose that AddPart made: `sphere:
    // 0.5` scales it to a radius of 0.5.
    shapes.Sphere(sides, CountOr(part["rings"], 4, 1), IsSet(part["half"]), isSmooth);
  } else if (part.Has("lathe")) {
    shapes.Lathe(PointsOf(part["lathe"], 2), sides, isSmooth);
  } else {
    shapes.Prism(PointsOf(part["prism"], 3), Number(part.Required("height")));
  }
}

/// Turns a tree of bones into one mesh. A bone without a name, like the root, melts into the one above it.
class RecipeReader {
 public:
  RecipeReader(Paint outerPaint, std::optional<int> theme) : paints{std::move(outerPaint)}, theme(theme) {}

  // Uses the reader up, as the mesh is moved out. The name at the top of the recipe is taken off,
  // so that its parts belong to the root and not to a bone of their own.
  MeshData Read(const DataNode& recipe) && {
    AddBone(recipe.Without("name"), {});
    return std::move(mesh);
  }

 private:
  /// The space that parts are written in, seen from the named bone that they will belong to.
  struct Frame {
    int bone = 0;
    Mat4 matrix;
    Quat rotation;
    Vec3 scale = ONE;
  };

  // Adds one bone with all that hangs from it. The frame is passed by value, so changes made here
  // don't reach the siblings.
  void AddBone(const DataNode& bone, Frame frame) {
    bone.AllowOnly({"name", "at", "turn", "scale", "parts", "bones", "use", "paint", "attach"});

    const Quat rotation = FromEuler(VectorOr(bone["turn"], ZERO));
    const Vec3 scale = VectorOr(bone["scale"], ONE);
    frame.matrix *= ComposeMatrix(VectorOr(bone["at"], ZERO), rotation, scale);
    // Rotation and scale are also gathered apart from the matrix, because a named bone stores them
    // separately.
    frame.rotation *= rotation;
    frame.scale *= scale;
    if (bone["name"]) frame = StartBone(bone["name"], frame);

    // This reference must not be used after the next line: nested bones grow `paints`, which can
    // move its entries.
    Paint& paint = paints.emplace_back();
    for (const auto& [from, to] : bone["paint"].Entries()) paint[from] = to.Text();
    if (bone["use"]) AddRecipe(bone["use"], frame);
    for (const DataNode& part : bone["parts"].Items()) AddPart(part, frame);
    for (const DataNode& child : bone["bones"].Items()) AddBone(child, frame);
    // Comes last, so that hosts from the used recipe and the child bones exist by now. The frame
    // is a fresh one at the host, so this bone's own transform has no part in it, though its paint
    // still applies.
    for (const auto& [host, recipe] : bone["attach"].Entries()) AddRecipe(recipe, {FindBone(host, recipe)});
    paints.pop_back();
  }

  void AddRecipe(const DataNode& name, const Frame& frame) {
    if (!Content::FindFile(FileOf(name.Text())))
      name.Fail(fmt::format("there is no model '{}'", name.Text()));
    // Every open bone holds an entry in `paints`, so its size tells the depth of nesting. A recipe
    // that leads back to itself ends here instead of using up the call stack.
    if (paints.size() > MAX_DEPTH) name.Fail("this recipe uses itself");
    AddBone(Content::Data(FileOf(name.Text())), frame);
  }

  /// The latest of that name.
  int FindBone(std::string_view name, const DataNode& where) const {
    // Stops short of index 0, so the root cannot be a host.
    for (int index = static_cast<int>(mesh.bones.size()) - 1; index > 0; index--) {
      if (mesh.bones[index].name == name) return index;
    }
    where.Fail(fmt::format("there is no bone '{}' to attach it to", name));
  }

  Frame StartBone(const DataNode& name, const Frame& frame) {
    if (mesh.bones.size() == MAX_BONES) name.Fail("a model has too many named bones");
    // ModelKey.cpp turns siblings into entries of one map by name, so names may repeat only under
    // different parents.
    for (const MeshBone& other : mesh.bones) {
      if (other.parent == frame.bone && other.name == name.Text()) name.Fail("a sibling bone has this name");
    }
    mesh.bones.push_back({name.Text(), frame.bone, Vec3(frame.matrix[3]), frame.rotation, frame.scale});
    // The bone now carries the transform, so its contents start again from a frame without one.
    // Keeping the old frame would apply it twice.
    return {static_cast<int>(mesh.bones.size()) - 1};
  }

  void AddPart(const DataNode& part, const Frame& frame) {
    part.AllowOnly({"box", "cylinder", "sphere", "lathe", "prism", "bevel", "taper", "rings", "half",
                    "height", "sides", "colour", "at", "turn", "mirror", "ring", "smooth", "glow"});
    // Each Has counts as 0 or 1, so the sum is the number of shapes named.
    if (part.Has("box") + part.Has("cylinder") + part.Has("sphere") + part.Has("lathe") + part.Has("prism") !=
        1) {
      part.Fail("a part is one box, cylinder, sphere, lathe or prism");
    }
    if (part["mirror"] && part["mirror"].Text() != "x") part["mirror"].Fail("a part mirrors only in x");

    const MeshVertex style = StyleOf(part, frame.bone);
    const Mat4 pose = ComposeMatrix(VectorOr(part["at"], ZERO), FromEuler(VectorOr(part["turn"], ZERO)),
                                    part["sphere"] ? SizeOf(part["sphere"]) : ONE);
    const int copies = CountOr(part["ring"], 1, 1);
    for (int copy = 0; copy < copies; copy++) {
      const Quat around = AngleAxis(360 * static_cast<float>(copy) / static_cast<float>(copies), UP);
      for (int side = 0; side < (part["mirror"] ? 2 : 1); side++) {
        // Read from right to left: the part is posed, mirrored, turned about the y axis, then
        // moved into its bone's space. `ring: 4` turns by 0, 90, 180 and 270 degrees, and with
        // `mirror` it makes 8 shapes.
        ShapeBuilder shapes(mesh, frame.matrix * ComposeMatrix(ZERO, around, {side ? -1 : 1, 1, 1}) * pose,
                            style);
        AddShape(part, shapes);
      }
    }
  }

  MeshVertex StyleOf(const DataNode& part, int bone) const {
    std::string name = part.Required("colour").Text();
    // Goes from the innermost paint to the outermost, each renaming what the last one gave: `a: b`
    // inside and `b: c` outside turn `a` into `c`.
    for (auto paint = paints.rbegin(); paint != paints.rend(); ++paint) name = paint->ValueOr(name, name);

    const std::optional<int> slot = Palette::FindSlot(name);
    const std::optional<Color> color =
        slot ? Palette::ColorOf(*slot, theme.value_or(0)) : Content::FindColor(name);
    if (!color) part.Fail(fmt::format("there is no colour '{}'", name));
    return {.color = gl::ToBytes(*color),
            .bone = static_cast<std::uint8_t>(bone),
            .glow = IsSet(part["glow"]),
            .paletteSlot = static_cast<std::uint16_t>(theme ? 0 : slot.value_or(0))};
  }

  MeshData mesh;
  /// Outermost first.
  std::vector<Paint> paints;
  std::optional<int> theme;
};

// A square of side 1 about the origin, as two triangles that share the corners 0 and 2.
MeshData Square(Vec3 up, Vec3 normal) {
  MeshData square;
  for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    square.vertices.push_back({RIGHT * (uv.x - 0.5f) + up * (uv.y - 0.5f), normal, uv});
  }
  square.indices = {0, 1, 2, 0, 2, 3};
  return square;
}

/// A band along the rim of a disc, and a wedge from each of its ends to the middle. The sector shader puts
/// the corners in place by their uv: how far round from -1 to 1, and 0 for the middle, 1 inside, 2 outside.
MeshData SectorOutline() {
  constexpr int STEPS = 32;
  MeshData outline;
  for (int step = 0; step <= STEPS; step++) {
    // Runs from -1 to 1, with step 16 at 0, which lies straight ahead on +z.
    const float round = 2 * static_cast<float>(step) / STEPS - 1;
    const Vec3 onRim = Vec3(std::sin(round * PI), 0, std::cos(round * PI)) / 2.0f;
    for (const float ring : {1.0f, 2.0f}) outline.vertices.push_back({onRim, UP, {round, ring}});
    // Each step adds two vertices, the inner one at the even index `at`. From the second step on,
    // a quad joins them to the pair before.
    if (const std::uint32_t at = 2 * step; step > 0) {
      outline.indices.insert(outline.indices.end(), {at - 2, at - 1, at + 1, at - 2, at + 1, at});
    }
  }
  const auto middle = static_cast<std::uint32_t>(outline.vertices.size());
  outline.vertices.push_back({ZERO});
  // Inner vertices are even, so these are the first two and the last two stretches of the rim: 0,
  // 2, 60 and 62.
  for (const std::uint32_t at : {0, 2, 2 * STEPS - 4, 2 * STEPS - 2}) {
    outline.indices.insert(outline.indices.end(), {middle, at, at + 2});
  }
  return outline;
}

}  // namespace

// The built-in names are matched first, so a recipe file with one of them is not reached.
std::optional<MeshData> BuildModel(std::string_view name) {
  if (name == "quad") return Square(UP, -FORWARD);
  if (name == "plane") return Square(FORWARD, UP);
  if (name == "sector") return SectorOutline();

  const std::vector<std::string_view> words = Split(name, ' ');
  if (words.empty() || !Content::FindFile(FileOf(words[0]))) return std::nullopt;

  Paint paint;
  std::optional<int> theme;
  for (const std::string_view word : std::span(words).subspan(1)) {
    const std::vector<std::string_view> sides = Split(word, '=');
    const bool isTheme = sides.size() == 2 && sides[0] == "theme";
    if (isTheme) theme = Palette::FindTheme(sides[1] == "default" ? "" : sides[1]);
    // A theme must exist, and any other word must be `slot=colour` with a known slot. The colour
    // itself is looked up later, in StyleOf, when a part ends up with it.
    if (isTheme ? !theme : sides.size() != 2 || !Palette::FindSlot(sides[0])) {
      throw ContentError(fmt::format("model '{}': the palette knows nothing of '{}'", words[0], word));
    }
    if (!isTheme) paint[std::string(sides[0])] = sides[1];
  }
  return RecipeReader(std::move(paint), theme).Read(Content::Data(FileOf(words[0])));
}

}  // namespace engine
