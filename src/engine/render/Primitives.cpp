#include "engine/render/Primitives.h"

#include "engine/math/Random.h"
#include "engine/render/Mesh.h"

namespace engine {
namespace {

constexpr int kSides = 24;

/// A sheet whose front is the side from which u runs right and v up.
template <class Surface>
Mesh Sheet(int columns, int rows, Surface surface) {
    std::vector<Vec3> positions, normals;
    std::vector<Vec2> uvs;
    std::vector<int> triangles;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vertex vertex = surface(Vec2{float(column) / columns, float(row) / rows});
            positions.push_back(vertex.position);
            normals.push_back(vertex.normal);
            uvs.push_back(vertex.uv);
            if (row == rows || column == columns) continue;
            const int low = row * (columns + 1) + column, high = low + columns + 1;
            triangles.insert(triangles.end(), {low, high, high + 1, low, high + 1, low + 1});
        }
    }
    Mesh mesh;
    mesh.SetVertices(std::move(positions));
    mesh.SetNormals(std::move(normals));
    mesh.SetUvs(std::move(uvs));
    mesh.SetTriangles(std::move(triangles));
    return mesh;
}

Vec3 Around(float turns) { return {std::cos(turns * 2 * kPi), 0, std::sin(turns * 2 * kPi)}; }

Vec3 OnSphere(float turns, float elevation) {
    return Around(turns) * std::cos(elevation * kDegToRad) + Vec3::Up() * std::sin(elevation * kDegToRad);
}

/// Adds a copy that is moved by `offset` and then turned about the origin.
void AppendTurned(Mesh& mesh, const Mesh& part, Vec3 offset, Vec3 degrees) {
    const Quat turn = Quat::Euler(degrees);
    mesh.Append(part, Mat4::Compose(turn * offset, turn, Vec3::One()));
}

Mesh Quad() {
    return Sheet(1, 1, [](Vec2 uv) {
        return Vertex{.position{uv.x - .5f, uv.y - .5f, 0}, .uv = uv, .normal{0, 0, -1}};
    });
}

Mesh Plane() {
    // Finely cut, because light and fog are worked out at the vertices.
    return Sheet(kSides, kSides, [](Vec2 uv) { return Vertex{{uv.x - .5f, 0, uv.y - .5f}, uv}; });
}

Mesh Cube() {
    Mesh cube;
    for (Vec3 turn : {Vec3{0, 0, 0}, {0, 90, 0}, {0, 180, 0}, {0, 270, 0}, {90, 0, 0}, {270, 0, 0}}) {
        AppendTurned(cube, Quad(), Vec3::Back() / 2, turn);
    }
    return cube;
}

Mesh Sphere() {
    return Sheet(kSides, kSides / 2, [](Vec2 uv) {
        const Vec3 normal = OnSphere(uv.x, uv.y * 180 - 90);
        return Vertex{.position = normal / 2, .uv = uv, .normal = normal};
    });
}

Mesh Disc() {
    return Sheet(kSides, 1, [](Vec2 uv) {
        const Vec3 position = Around(uv.x) * (1 - uv.y) / 2;
        return Vertex{position, {position.x + .5f, position.z + .5f}};
    });
}

Mesh Ring() {
    return Sheet(kSides * 2, 1, [](Vec2 uv) { return Vertex{Around(uv.x) * Lerp(.5f, .38f, uv.y), uv}; });
}

Mesh Cylinder() {
    Mesh cylinder = Sheet(kSides, 1, [](Vec2 uv) {
        return Vertex{.position = (Around(uv.x) / 2).WithY(uv.y - .5f), .uv = uv, .normal = Around(uv.x)};
    });
    for (float pitch : {0.0f, 180.0f}) AppendTurned(cylinder, Disc(), Vec3::Up() / 2, {pitch, 0, 0});
    return cylinder;
}

/// What a vertex of the sky belongs to. It travels in u, with a shade in v; see Shaders/Sky.shader.
enum class SkyPart { Dome, Star, Halo, Sun, Cloud };

/// A flat polygon, `size` across, around the direction `center`. Its corners' normals hold that direction.
Mesh SkyPatch(SkyPart part, Vec3 center, Vec2 size, int sides, std::function<float(Vec2)> shade) {
    const Quat facing = Quat::LookRotation(center);
    const int rings = part == SkyPart::Halo ? 6 : 1;
    return Sheet(sides, rings, [&](Vec2 uv) {
        const Vec3 spoke = Around(uv.x + .25f) * (1 - uv.y);
        const Vec2 point{spoke.x, spoke.z};
        return Vertex{.position = center + facing * Vec3(Scale(point, size / 2)),
                      .uv{static_cast<float>(part), shade(point)},
                      .normal = center};
    });
}

void AddStars(Mesh& sky, RandomStream& random) {
    constexpr int kStars = 420;
    for (int i = 0; i < kStars; ++i) {
        const float turns = random.Float(), height = random.Float(.1f, .6f), brightness = random.Float(.3f, 1);
        sky.Append(SkyPatch(SkyPart::Star, OnSphere(turns, std::asin(height) * kRadToDeg),
                            Vec2::One() * (.003f + .004f * brightness * brightness), 4,
                            [=](Vec2) { return brightness; }));
    }
}

void AddClouds(Mesh& sky, RandomStream& random) {
    constexpr int kClouds = 26, kPuffs = 5;
    for (int cloud = 0; cloud < kClouds; ++cloud) {
        const float turns = (cloud + random.Float(0, .7f)) / kClouds;
        const float elevation = 3 + (cloud % 3) * 6.5f + random.Float(0, 5);
        const float width = random.Float(.07f, .12f);
        for (int puff = 0; puff < kPuffs; ++puff) {
            const float side = (puff - (kPuffs - 1) / 2.0f) / kPuffs;
            const float height = width * (.75f - std::abs(side)) * random.Float(.7f, 1.1f);
            // The puffs rest on one line, which gives the cloud a flat, shaded underside.
            const Vec3 center = OnSphere(turns + side * width * .3f, elevation + height * .4f * kRadToDeg);
            sky.Append(SkyPatch(SkyPart::Cloud, center, {width, height}, 7,
                                [=](Vec2 point) { return (point.y + 1) * height / width; }));
        }
    }
}

/// Directions rather than places, in painting order. The shader turns the sun from +z to where it should stand.
Mesh Sky() {
    Mesh sky = Sheet(kSides, kSides * 2, [](Vec2 uv) {
        const float height = uv.y * 2 - 1;  // squared below, so that the rows crowd at the horizon
        return Vertex{OnSphere(uv.x, 90 * height * std::abs(height))};
    });
    // The lower half of the rows, each of kSides quads.
    std::vector<int> sectionStarts{kSides * kSides * 6};
    const auto startSection = [&] { sectionStarts.push_back(static_cast<int>(sky.Triangles().size())); };
    RandomStream random(7);
    startSection();
    AddStars(sky, random);
    startSection();
    sky.Append(SkyPatch(SkyPart::Halo, Vec3::Forward(), {6, 6}, kSides, [](Vec2 point) { return 1 - point.Length(); }));
    sky.Append(SkyPatch(SkyPart::Sun, Vec3::Forward(), {1, 1}, kSides, [](Vec2) { return 1.0f; }));
    startSection();
    AddClouds(sky, random);
    sky.SetTriangles(sky.Triangles(), std::move(sectionStarts));
    sky.SetBounds({Vec3::Zero(), Vec3::One() * 1e6f});
    return sky;
}

constexpr std::pair<std::string_view, Mesh (*)()> kPrimitives[] = {
    {"Quad", Quad}, {"Plane", Plane}, {"Cube", Cube},         {"Sphere", Sphere},
    {"Disc", Disc}, {"Ring", Ring},   {"Cylinder", Cylinder}, {"Sky", Sky},
};

}  // namespace

std::shared_ptr<Mesh> MakePrimitive(std::string_view name) {
    for (const auto& [primitiveName, make] : kPrimitives) {
        if (primitiveName != name) continue;
        auto mesh = std::make_shared<Mesh>(make());
        mesh->name = name;
        return mesh;
    }
    return nullptr;
}

}  // namespace engine
