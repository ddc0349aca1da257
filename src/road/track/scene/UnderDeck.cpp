#include "road/track/scene/UnderDeck.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Occlusion.h"
#include "engine/scene/Scenes.h"
#include "road/track/scene/TrackChunkBehavior.h"

namespace lumenar {
namespace {

const Register<UnderDeck> kRegistered;

std::vector<UnderDeck*> listed;

using engine::Dot, engine::Mat4;

constexpr float kTolerance = 1e-3f;
/// How far ahead of the eye the road is followed.
constexpr float kReach = 160;
/// The least upward part of a row's up, a slope of some 18 degrees. On a slope a point of the section lies along the
/// road from where it would lie on the level, by its height times the up's forward part (at most a third).
constexpr float kSteepest = 0.95f;

/// A row of the road in the world. Its across is level, so that a point of its section lies across the road where
/// the section has it, whatever its height.
struct Row {
    Vec3 middle;
    Vec3 across, up;
    const std::vector<Vec2>* section = nullptr;

    Vec2 Edge(float across) const {
        const Vec3 edge = middle + this->across * across;
        return {edge.x, edge.z};
    }
    Vec2 LeftEdge() const { return Edge(section->front().x); }
    Vec2 RightEdge() const { return Edge(section->back().x); }
};

bool IsAlike(const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
    return a.size() == b.size() &&
           std::ranges::equal(a, b, [](Vec2 p, Vec2 q) { return Distance(p, q) < kTolerance; });
}

Vec2 Ground(Vec3 point) { return {point.x, point.z}; }

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// Counter-clockwise, without the points on its edges.
std::vector<Vec2> Hull(std::vector<Vec2> points) {
    std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<Vec2> hull(points.size() * 2);
    std::size_t size = 0;
    for (int pass = 0; pass < 2; ++pass) {
        const std::size_t floor = size;
        for (const Vec2 point : points) {
            while (size >= floor + 2 && Cross(hull[size - 1] - hull[size - 2], point - hull[size - 2]) <= 0) --size;
            hull[size++] = point;
        }
        --size;
        std::ranges::reverse(points);
    }
    hull.resize(size);
    return hull;
}

/// Whether the two segments meet, ends included.
bool Meet(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const float abC = Cross(b - a, c - a), abD = Cross(b - a, d - a);
    const float cdA = Cross(d - c, a - c), cdB = Cross(d - c, b - c);
    return abC * abD <= 0 && cdA * cdB <= 0;
}

/// The section as the surface that an eye above sees: its highest point at each place across, between its two ends.
/// It must run from its left end to its right one, no point beyond them, with no upright piece but at its ends, so
/// that this highest point moves without a jump from end to end.
struct Envelope {
    float lowest = 0;
    float highest = 0;

    static std::optional<Envelope> Of(const std::vector<Vec2>& section) {
        if (section.size() < 2 || section.front().x >= section.back().x) return std::nullopt;
        for (std::size_t i = 0; i < section.size(); ++i) {
            const Vec2 point = section[i];
            if (point.x < section.front().x - kTolerance || point.x > section.back().x + kTolerance) return std::nullopt;
            const bool isEnd = i == 0 || i + 2 == section.size();
            if (i + 1 < section.size() && !isEnd && std::abs(section[i + 1].x - point.x) < kTolerance) {
                return std::nullopt;
            }
        }
        Envelope envelope{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
        // Between two places where a point lies, the highest piece is straight, so it is lowest at one of them.
        for (const Vec2 place : section) {
            float top = std::numeric_limits<float>::lowest();
            for (std::size_t i = 0; i + 1 < section.size(); ++i) {
                Vec2 a = section[i], b = section[i + 1];
                if (a.x > b.x) std::swap(a, b);
                if (place.x < a.x - kTolerance || place.x > b.x + kTolerance) continue;
                if (b.x - a.x < kTolerance) {
                    top = std::max({top, a.y, b.y});
                } else {
                    top = std::max(top, a.y + (b.y - a.y) * std::clamp((place.x - a.x) / (b.x - a.x), 0.0f, 1.0f));
                }
            }
            envelope.lowest = std::min(envelope.lowest, top);
            envelope.highest = std::max(envelope.highest, place.y);
        }
        return envelope;
    }
};

/// Rows of solid road, one after the other, from the one behind the eye on, and what their surface reaches.
struct Corridor {
    std::vector<Row> rows;
    Envelope envelope;

    float Lowest(const Row& row) const { return row.middle.y + row.up.y * envelope.lowest; }
    float Highest(const Row& row) const { return row.middle.y + row.up.y * envelope.highest; }
    /// The ground outline, left edges forward then right edges back. It ends a unit short of the last row, so that
    /// the surface reaches past it also where the road climbs or falls.
    std::vector<Vec2> Outline() const {
        const Row& last = rows.back();
        const Row& before = rows[rows.size() - 2];
        const float share = std::max(0.0f, 1 - 1 / Distance(Ground(last.middle), Ground(before.middle)));
        std::vector<Vec2> outline;
        for (std::size_t i = 0; i + 1 < rows.size(); ++i) outline.push_back(rows[i].LeftEdge());
        outline.push_back(engine::Lerp(before.LeftEdge(), last.LeftEdge(), share));
        outline.push_back(engine::Lerp(before.RightEdge(), last.RightEdge(), share));
        for (std::size_t i = rows.size() - 1; i-- > 0;) outline.push_back(rows[i].RightEdge());
        return outline;
    }
    /// Below which the surface lies nowhere within `reach` of a point on the ground.
    float LowestNear(Vec2 ground, float reach) const {
        float lowest = std::numeric_limits<float>::max();
        for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
            const Row& from = rows[i];
            const Row& to = rows[i + 1];
            // Each point of the surface between two rows lies between their heights.
            const float span = Distance(Ground(from.middle), Ground(to.middle)) + from.section->back().x -
                               from.section->front().x;
            if (Distance(Ground(from.middle), ground) < reach + span) {
                lowest = std::min({lowest, Lowest(from), Lowest(to)});
            }
        }
        return lowest;
    }
};

/// The drawn road's rows, chunk by chunk, in the world.
std::vector<std::vector<Row>> RowsSeenBy(const engine::Camera& camera) {
    std::vector<std::vector<Row>> chunks;
    for (const Ref<TrackChunkBehavior>& chunk : engine::FindAllInScene<TrackChunkBehavior>()) {
        if (chunk->deckRows.size() < 2 || !chunk->IsDrawnFor(camera.mask)) continue;
        const Mat4& matrix = chunk->node->WorldMatrix();
        std::vector<Row>& rows = chunks.emplace_back();
        for (const TrackChunkBehavior::DeckRow& row : chunk->deckRows) {
            const Vec3 across = matrix.TransformVector(row.across), up = matrix.TransformVector(row.up);
            // Not rolled, not steep, and not scaled.
            const bool isUpright = std::abs(across.y) < kTolerance && up.y > kSteepest &&
                                   std::abs(across.Length() - 1) < kTolerance && std::abs(up.Length() - 1) < kTolerance;
            if (!isUpright) {
                rows.clear();
                break;
            }
            rows.push_back({matrix.TransformPoint(row.middle), across, up, &row.section});
        }
        if (rows.empty()) chunks.pop_back();
    }
    return chunks;
}

bool IsInQuad(Vec2 point, const Row& from, const Row& to) {
    const std::array<Vec2, 4> corners{from.LeftEdge(), to.LeftEdge(), to.RightEdge(), from.RightEdge()};
    float sign = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const float side = Cross(corners[(i + 1) % 4] - corners[i], point - corners[i]);
        if (std::abs(side) < kTolerance || (sign != 0 && side * sign < 0)) return false;
        sign = side;
    }
    return true;
}

/// From the rows on either side of the eye on, as long as they go on alike and turn no row over the one before.
std::optional<Corridor> CorridorFrom(Vec3 eye, const engine::Camera& camera) {
    const std::vector<std::vector<Row>> chunks = RowsSeenBy(camera);
    const Vec2 ground = Ground(eye);
    std::size_t chunk = 0, row = 0;
    for (; chunk < chunks.size(); ++chunk) {
        const std::vector<Row>& rows = chunks[chunk];
        for (row = 0; row + 1 < rows.size() && !IsInQuad(ground, rows[row], rows[row + 1]); ++row) {}
        if (row + 1 < rows.size()) break;
    }
    if (chunk == chunks.size()) return std::nullopt;

    // A row further back, where there is one, keeps the eye clear of the outline's end.
    if (row > 0 && IsAlike(*chunks[chunk][row - 1].section, *chunks[chunk][row].section)) --row;
    const std::vector<Vec2>& section = *chunks[chunk][row].section;
    const std::optional<Envelope> envelope = Envelope::Of(section);
    if (!envelope) return std::nullopt;
    Corridor corridor{{chunks[chunk][row]}, *envelope};
    // Each row lies ahead of the one before, whole, on the same hand as the second of the first.
    float hand = 0;
    const auto fits = [&](const Row& next) {
        const Row& last = corridor.rows.back();
        const Vec2 across = last.RightEdge() - last.LeftEdge(), nextAcross = next.RightEdge() - next.LeftEdge();
        if (hand == 0) hand = Cross(across, Ground(next.middle) - Ground(last.middle)) > 0 ? 1.0f : -1.0f;
        return IsAlike(*next.section, section) && Cross(across, next.LeftEdge() - last.LeftEdge()) * hand > 0 &&
               Cross(across, next.RightEdge() - last.LeftEdge()) * hand > 0 &&
               Cross(nextAcross, last.LeftEdge() - next.LeftEdge()) * hand < 0 &&
               Cross(nextAcross, last.RightEdge() - next.LeftEdge()) * hand < 0;
    };
    float length = 0;
    for (std::size_t at = row + 1;; ++at) {
        if (at == chunks[chunk].size()) {
            // The chunk that begins where this one ends.
            const Vec3 end = chunks[chunk].back().middle;
            const auto next = std::ranges::find_if(chunks, [&](const std::vector<Row>& rows) {
                return Distance(rows.front().middle, end) < kTolerance * 10;
            });
            // Its first row is the last one here, but it may have another look.
            if (next == chunks.end() || !IsAlike(*next->front().section, section)) break;
            chunk = next - chunks.begin();
            at = 0;
            continue;
        }
        const Row& next = chunks[chunk][at];
        if (!fits(next)) break;
        length += Distance(next.middle, corridor.rows.back().middle);
        corridor.rows.push_back(next);
        if (length > kReach) break;
    }
    if (corridor.rows.size() < 3) return std::nullopt;
    return corridor;
}

bool IsInside(Vec2 point, const std::vector<Vec2>& outline) {
    bool isInside = false;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Vec2 a = outline[i], b = outline[j];
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) {
            isInside = !isInside;
        }
    }
    return isInside;
}

/// Every line from the eye to the box then runs, seen from above, over the road's outline, from above its surface
/// to below it, and so meets that surface from above: the floor, or a shoulder's inner face or top.
bool IsCovered(const engine::MeshRenderer& renderer, Vec3 eye, const Corridor& corridor,
               const std::vector<Vec2>& outline) {
    if (!renderer.IsActiveAndEnabled() || !renderer.mesh) return false;
    for (int section = 0; section < renderer.SectionCount(); ++section) {
        if (!renderer.MaterialInUse(section).testsDepth) return false;
    }
    const engine::Bounds local = renderer.mesh->GetBounds();
    const Mat4& matrix = renderer.node->WorldMatrix();
    const Vec3 middle = matrix.TransformPoint(local.center);
    std::vector<Vec2> points{Ground(eye)};
    float top = std::numeric_limits<float>::lowest(), reach = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 sign{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f};
        const Vec3 point = matrix.TransformPoint(local.center + engine::Scale(sign, local.extents));
        top = std::max(top, point.y);
        reach = std::max(reach, Distance(Ground(point), Ground(middle)));
        points.push_back(Ground(point));
    }
    if (top > corridor.LowestNear(Ground(middle), reach) - kTolerance) return false;
    // Seen from above, the lines from the eye to the box lie within the outline of these points.
    const std::vector<Vec2> hull = Hull(points);
    if (!std::ranges::all_of(hull, [&](Vec2 point) { return IsInside(point, outline); })) return false;
    for (std::size_t i = 0, j = hull.size() - 1; i < hull.size(); j = i++) {
        for (std::size_t k = 0, l = outline.size() - 1; k < outline.size(); l = k++) {
            if (Meet(hull[j], hull[i], outline[l], outline[k])) return false;
        }
    }
    return true;
}

std::vector<const engine::Renderer*> HiddenUnderDecks(const engine::Camera& camera) {
    std::vector<const engine::Renderer*> hidden;
    if (listed.empty() || camera.orthographic) return hidden;
    const Vec3 eye = camera.node->Position();
    const std::optional<Corridor> corridor = CorridorFrom(eye, camera);
    if (!corridor) return hidden;
    // Above the surface where it stands, and clear of it by more than the near plane, which would otherwise cut the
    // road away in front of it; and past the first row by more than a point of the section lies along the road from
    // it on a slope.
    const std::vector<Row>& rows = corridor->rows;
    float highest = std::numeric_limits<float>::lowest();
    for (std::size_t i = 0; i < std::min<std::size_t>(rows.size(), 4); ++i) {
        highest = std::max(highest, corridor->Highest(rows[i]));
    }
    const Vec2 forward = (Ground(rows[1].middle) - Ground(rows[0].middle)).Normalized();
    if (eye.y < highest + camera.nearClip * 2 || Dot(Ground(eye) - Ground(rows[0].middle), forward) < 1) return hidden;
    const std::vector<Vec2> outline = corridor->Outline();
    for (const UnderDeck* under : listed) {
        for (const Ref<engine::MeshRenderer>& mesh : under->Meshes()) {
            if (mesh && IsCovered(*mesh, eye, *corridor, outline)) hidden.push_back(mesh.Pointer());
        }
    }
    return hidden;
}

const bool kFinderSet = (engine::Occlusion::SetFinder(HiddenUnderDecks), true);

}  // namespace

const std::vector<UnderDeck*>& UnderDeck::All() { return listed; }

UnderDeck::~UnderDeck() { Leave(); }

void UnderDeck::OnEnabled() {
    if (meshes.empty()) meshes = node->GetAllInChildren<engine::MeshRenderer>(Inactive::Include);
    if (!isListed) listed.push_back(this);
    isListed = true;
}

void UnderDeck::OnDisabled() { Leave(); }

void UnderDeck::Leave() {
    if (isListed) std::erase(listed, this);
    isListed = false;
}

}  // namespace lumenar
