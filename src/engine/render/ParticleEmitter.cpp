/*
 * Plays particle effects without stepping the particles. LateStep only moves the emitter's age on;
 * Paint calls CatchUp, which drops the dead and emits what has come due since the last paint, then
 * works out each particle's place, size and colour directly from its age. An emitter that is not
 * painted thus spends nothing on particles and catches up when it is seen again. Each particle's
 * random values come from its number and the seed set by Play, so they do not depend on the frame
 * rate. WorldBounds estimates the reach without looking at the particles.
 */
#include "engine/render/ParticleEmitter.h"

#include "engine/clocks/Clock.h"
#include "engine/clocks/Time.h"
#include "engine/math/Random.h"
#include "engine/render/Mesh.h"
#include "engine/render/Painter.h"
#include "engine/render/StockMaterials.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr double kForever = std::numeric_limits<double>::infinity();
// Keeps a looping burst's cycle above zero, and is how long a lone burst has to get out.
constexpr float kShortestCycle = 0.01f;
// Shares of a particle's life.
constexpr float kFadeInEnd = 0.08f, kFadeOutStart = 0.45f;
/// Keeps the numbers of burst particles apart from those of the steady flow.
constexpr std::uint64_t kFirstBurstNumber = 1ull << 40;
constexpr std::uint64_t kSeedSpread = 0xd1342543de82ef95;

/// Gives each playing its own look, and the same one in every replay.
std::uint64_t playCount = 0;
const FrameSystem kRestartSeeds(Phase::Reset, [] { playCount = 0; });
const Register<ParticleEmitter> kRegistered;

struct Launch {
    Vec3 offset, heading;
};

/// In a frame whose y is the shape's axis.
Launch PickLaunch(const ParticleEmitter& emitter, RandomStream& random) {
    using Shape = ParticleEmitter::Shape;
    const float turn = random.Float(0, 2 * kPi);
    const Vec3 outward{std::cos(turn), 0, std::sin(turn)};
    // The root spreads particles evenly over a disc: a draw of 0.25 gives half the radius, which
    // encloses a quarter of the area.
    const float share = emitter.fromEdge ? 1 : std::sqrt(random.Float());
    switch (emitter.shape) {
        case Shape::Cone: {
            // The tilt grows from the axis to the rim: with an angle of 30, a particle halfway out
            // leaves at 15 degrees.
            const float tilt = emitter.angle * kDegToRad * share;
            return {outward * emitter.radius * share, outward * std::sin(tilt) + Vec3::Up() * std::cos(tilt)};
        }
        case Shape::Circle: return {outward * emitter.radius * share, outward};
        // Emit picks the place in the box afterwards.
        case Shape::Box: return {{}, Vec3::Up()};
        case Shape::Sphere:
        case Shape::Hemisphere: break;
    }
    Vec3 heading = random.OnUnitSphere();
    // Folds the lower half of the sphere onto the upper one.
    if (emitter.shape == Shape::Hemisphere) heading.y = std::abs(heading.y);
    return {heading * emitter.radius * share, heading};
}

// `right` and `up` are half the quad's width and height; the corners run in the ring that
// DrawQuads expects.
void AddQuad(std::vector<Vertex>& corners, Vec3 center, Vec3 right, Vec3 up, Color32 color) {
    corners.insert(corners.end(), {{center - right - up, {0, 0}, color},
                                   {center - right + up, {0, 1}, color},
                                   {center + right + up, {1, 1}, color},
                                   {center + right - up, {1, 0}, color}});
}

void PaintCopy(Painter& painter, const Mesh& mesh, const Mat4& matrix, Color color, const Material& material) {
    // The copies are moved to the world here, so that many small meshes with one material can join
    // one batch instead of costing a draw each.
    std::vector<Vertex> vertices(mesh.VertexCount());
    for (int i = 0; i < mesh.VertexCount(); ++i) {
        const Vertex vertex = mesh.VertexAt(i);
        vertices[i] = {matrix.TransformPoint(vertex.position), vertex.uv, Color32::From(vertex.color.ToColor() * color),
                       matrix.TransformVector(vertex.normal)};
    }
    painter.DrawTriangles(vertices, mesh.Triangles(), material);
}

}  // namespace

void ParticleEmitter::Describe(Type<ParticleEmitter>& type) {
    using Self = ParticleEmitter;
    type.Field("rate", &Self::rate)
        .Field("burst", &Self::burst)
        .Field("duration", &Self::duration)
        .Field("delay", &Self::delay)
        .Field("loop", &Self::loop)
        .Field("prewarm", &Self::prewarm)
        .Field("playOnEnable", &Self::playOnEnable)
        .Field("maxParticles", &Self::maxParticles)
        .Field("shape", &Self::shape)
        .Field("radius", &Self::radius)
        .Field("fromEdge", &Self::fromEdge)
        .Field("angle", &Self::angle)
        .Field("box", &Self::box)
        .Field("direction", &Self::direction)
        .Field("startLifetime", &Self::startLifetime)
        .Field("startSpeed", &Self::startSpeed)
        .Field("startSize", &Self::startSize)
        .Field("startRotation", &Self::startRotation)
        .Field("startColor", &Self::startColor)
        .Field("otherColor", &Self::otherColor)
        .Field("lifetimeVariation", &Self::lifetimeVariation)
        .Field("speedVariation", &Self::speedVariation)
        .Field("sizeVariation", &Self::sizeVariation)
        .Field("rotationVariation", &Self::rotationVariation)
        .Field("gravity", &Self::gravity)
        .Field("drag", &Self::drag)
        .Field("spin", &Self::spin)
        .Field("orbit", &Self::orbit)
        .Field("sizeOverLife", &Self::sizeOverLife)
        .Field("alphaOverLife", &Self::alphaOverLife)
        .Field("colorOverLife", &Self::colorOverLife)
        .Field("worldSpace", &Self::worldSpace)
        .Field("followScale", &Self::followScale)
        .Field("unscaledTime", &Self::unscaledTime)
        .Field("facing", &Self::facing)
        .Field("stretch", &Self::stretch)
        .Field("mesh", &Self::mesh)
        .Method("Play", &Self::Play)
        .Method("Stop", &Self::Stop)
        .Method("Clear", &Self::Clear);
}

const Material& ParticleEmitter::UsualMaterial() const {
    return mesh ? StockMaterials::Get().lit : StockMaterials::Get().particle;
}

void ParticleEmitter::OnEnabled() {
    Renderer::OnEnabled();
    // An emitter switched off halfway does not resume by itself; it waits for Play.
    isRunning = false;
    if (playOnEnable) Play();
}

void ParticleEmitter::Play() {
    particles.clear();
    seed = ++playCount * kSeedSpread;
    // A prewarmed loop starts one lifetime in, so the first CatchUp fills it: with a lifetime of 3
    // it emits the births from 0 to 3. It skips the delay. Otherwise the age starts below zero,
    // and nothing is emitted until it passes zero.
    age = loop && prewarm ? startLifetime : -delay;
    emittedTo = 0;
    emittedFrom.reset();
    stoppedAt.reset();
    isRunning = isFresh = true;
}

void ParticleEmitter::Stop() {
    // The first stop counts; a second must not move the end later. Particles already out live on.
    if (!stoppedAt) stoppedAt = age;
}

void ParticleEmitter::Clear() {
    particles.clear();
    // Births due up to now are skipped, or the next CatchUp would bring them back. Emission goes
    // on from here unless it has ended.
    emittedTo = std::max(age, 0.0);
    if (age >= EmissionEnd()) isRunning = false;
}

bool ParticleEmitter::IsPlaying() const {
    // The last particle may be born just before the end and live for a full startLifetime.
    return isRunning && IsActiveAndEnabled() && age < EmissionEnd() + startLifetime;
}

double ParticleEmitter::EmissionEnd() const {
    // A lone burst is over as soon as it is out.
    const double natural = loop ? kForever : rate > 0 ? duration : kShortestCycle;
    return std::min(natural, stoppedAt.value_or(kForever));
}

void ParticleEmitter::LateStep() {
    if (!IsPlaying()) return;
    // Not when enabled: a pooled effect is often placed and parented only afterwards.
    if (std::exchange(isFresh, false)) {
        timeline = GetInParents<Timeline>();
        recentPlace = olderPlace = node->Position();
        recentPlaceAge = age;
    }
    age += unscaledTime ? Time::UnscaledDelta() : Time::Delta() * (timeline ? timeline->Scale() : 1);
    // For the bounds in world space: the node's place is noted about once per lifetime and the
    // previous note is kept, since living particles may have been left behind there.
    if (worldSpace && age - recentPlaceAge >= startLifetime) {
        olderPlace = std::exchange(recentPlace, node->Position());
        recentPlaceAge = age;
    }
}

float ParticleEmitter::SizeScale() const { return followScale ? node->WorldMatrix().Column(0).Length() : 1; }

std::optional<Bounds> ParticleEmitter::WorldBounds() const {
    if (!IsPlaying() || age <= 0) return std::nullopt;
    // The farthest a particle can get, with drag left out: speed 4, lifetime 2 and gravity 1 give
    // 8 + 2 = 10.
    const float travel = std::abs(startSpeed) * startLifetime + std::abs(gravity) * startLifetime * startLifetime / 2;
    const Vec3 source = shape == Shape::Box ? box / 2 : Vec3::One() * radius;
    Bounds bounds = Bounds{{}, source + Vec3::One() * travel}.Transformed(node->WorldMatrix());

    float largest = sizeOverLife.keys.empty() ? 1 : 0;
    for (const Curve::Key& key : sizeOverLife.keys) largest = std::max(largest, key.value);
    // Added after the transform, because a particle's size does not turn with the node.
    bounds.extents += Vec3::One() * startSize * largest * SizeScale() * (facing == Facing::Velocity ? stretch : 1);
    // The noted places are set in the first LateStep; until then they may belong to an earlier
    // playing.
    if (worldSpace && !isFresh) bounds.Include(Bounds{olderPlace, bounds.extents});
    return bounds;
}

void ParticleEmitter::CatchUp() {
    std::erase_if(particles, [this](const Particle& particle) { return age - particle.birth >= particle.lifetime; });

    // Whatever was due more than a lifetime ago would be gone already.
    const double from = std::max(emittedTo, age - startLifetime), to = std::min(age, EmissionEnd());
    // After a gap longer than a lifetime the last known place is too old to spread from, so Emit
    // uses the present one.
    if (from > emittedTo) emittedFrom.reset();
    const auto hasRoom = [this] { return std::ssize(particles) < maxParticles; };
    if (burst > 0) {
        // Without a loop the cycle outlasts the emission, so only round 0 falls inside it. With a
        // loop of 2, the stretch from 3 to 4.5 starts at round 2 and fires once, at 4.
        const double cycle = loop ? std::max(duration, kShortestCycle) : duration + startLifetime + 1;
        for (double round = std::ceil(from / cycle); round * cycle < to; ++round) {
            // Each round takes its own run of numbers: with a burst of 10, round 2 uses 20 to 29
            // above the first number.
            const std::uint64_t first = kFirstBurstNumber + static_cast<std::uint64_t>(round) * burst;
            for (int i = 0; i < burst && hasRoom(); ++i) Emit(round * cycle, first + i);
        }
    }
    if (rate > 0) {
        // Takes births from `from` up to but not including `to`, so neighbouring calls neither
        // miss nor repeat one. At rate 10, from 0.25 to 0.5, numbers 3 and 4 are born at 0.3 and
        // 0.4; number 5 waits for the next call.
        for (double number = std::ceil(from * rate); number / rate < to && hasRoom(); ++number) {
            Emit(number / rate, static_cast<std::uint64_t>(number));
        }
    }
    // Moves on even if there was no room: births beyond maxParticles are lost, not put off. During
    // the delay it stays at 0.
    emittedTo = std::max(emittedTo, age);
    emittedFrom = node->Position();
}

void ParticleEmitter::Emit(double birth, std::uint64_t number) {
    // The draws below are made in a fixed order; one added or removed in between changes the look
    // of everything drawn after it.
    RandomStream random((seed + number) * kSeedSpread);
    // Variation only takes away: 2 with a variation of 0.5 gives 1 to 2. IsPlaying, CatchUp and
    // WorldBounds rely on the start values being the upper limits.
    const auto vary = [&](float value, float variation) { return value * (1 - random.Float(0, variation)); };

    const Quat frame = Quat::FromTo(Vec3::Up(), direction);
    const Launch launch = PickLaunch(*this, random);
    Particle particle{
        .birth = birth,
        .lifetime = vary(startLifetime, lifetimeVariation),
        .offset = frame * launch.offset,
        .velocity = frame * launch.heading * vary(startSpeed, speedVariation),
        .axis = direction,
        .tumbleAxis = random.OnUnitSphere(),
        .size = vary(startSize, sizeVariation),
        .rotation = startRotation + random.Float(-1, 1) * rotationVariation,
        .spin = random.Float(-1, 1) * spin,
        .color = Lerp(startColor, otherColor.value_or(startColor), random.Float()),
    };
    // Measured along the node's own axes: `direction` turns the heading but not the box.
    if (shape == Shape::Box) {
        for (int axis = 0; axis < 3; ++axis) particle.offset[axis] = box[axis] * random.Float(-0.5f, 0.5f);
    }
    if (worldSpace) {
        const Mat4& toWorld = node->WorldMatrix();
        // Spread along the way the node came, or a fast emitter would leave a clump for each frame.
        const auto progress = static_cast<float>((birth - emittedTo) / (age - emittedTo));
        particle.center = Lerp(emittedFrom.value_or(node->Position()), node->Position(), progress);
        // Fixed in the world at birth, so that later movement of the node does not drag the
        // particle along; otherwise Fly applies the node's pose at each paint.
        for (Vec3* vector : {&particle.offset, &particle.velocity, &particle.axis}) {
            *vector = toWorld.TransformVector(*vector);
        }
    }
    // With its lifetime shortened by variation, a late particle may be dead already.
    if (age - birth < particle.lifetime) particles.push_back(particle);
}

ParticleEmitter::Flight ParticleEmitter::Fly(const Particle& particle, float seconds, Vec3 down) const {
    const float slowdown = drag > 0 ? std::exp(-drag * seconds) : 1;
    // The integral of the decaying speed: with drag 1, after one second the speed is 0.37 of the
    // start and the way covered 0.63. Without drag it is the plain time, which also avoids a
    // division by zero.
    const float glide = drag > 0 ? (1 - slowdown) / drag : seconds;
    Flight flight{particle.offset + particle.velocity * glide, particle.velocity * slowdown};
    if (orbit != 0) {
        // Turns about the emission point, so it must come before the centre is added. The velocity
        // also gains the sideways speed of the turn, which streaks need for their direction.
        const Quat turn = Quat::AngleAxis(orbit * seconds, particle.axis);
        flight = {turn * flight.position, turn * flight.velocity};
        flight.velocity += Cross(particle.axis.Normalized(), flight.position) * (orbit * kDegToRad);
    }
    flight.position += particle.center;
    if (!worldSpace) flight = {node->TransformPoint(flight.position), node->WorldMatrix().TransformVector(flight.velocity)};
    // Gravity comes last, in world space, so neither the node's rotation nor the drag affects the
    // fall.
    return {flight.position + down * (seconds * seconds / 2), flight.velocity + down * seconds};
}

Color ParticleEmitter::ColorAt(const Particle& particle, float life) const {
    Color color = particle.color;
    if (!colorOverLife.empty()) {
        // The colours are spaced evenly over the life: with three, a life of 0.75 gives step 1.5,
        // halfway between the second and the third. At the very end `high` is held at the last
        // one.
        const float step = life * (colorOverLife.size() - 1);
        const std::size_t low = FloorToInt(step), high = std::min(low + 1, colorOverLife.size() - 1);
        color = color * Lerp(colorOverLife[low], colorOverLife[high], step - low);
    }
    // A lit mesh reads its alpha as "not glowing", so it shrinks away instead.
    if (mesh && alphaOverLife.keys.empty()) return color;
    // Without a curve, it fades in over the first 0.08 of the life and out from 0.45 to the end.
    color.a *= alphaOverLife.keys.empty() ? InverseLerp(0, kFadeInEnd, life) * InverseLerp(1, kFadeOutStart, life)
                                          : alphaOverLife.Evaluate(life);
    return color;
}

void ParticleEmitter::Paint(Painter& painter, int, const Material& with) {
    if (!IsPlaying()) return;
    // Must run before the loop: it adds what is due and removes particles past their lifetime.
    CatchUp();

    const Mat4& toWorld = node->WorldMatrix();
    // Scaled with the node's height, so that a larger effect keeps the same arc.
    const Vec3 down = Vec3::Down() * gravity * toWorld.Column(1).Length();
    const float sizeScale = SizeScale();
    // Takes up to `direction`, so a flat quad's right and forward lie in the plane across it.
    const Quat flat = node->Rotation() * Quat::FromTo(Vec3::Up(), direction);
    const Vec3 right = facing == Facing::Flat ? flat * Vec3::Right() : painter.Eye().Column(0);
    const Vec3 up = facing == Facing::Flat ? flat * Vec3::Forward() : painter.Eye().Column(1);

    std::vector<Vertex> corners;
    corners.reserve(particles.size() * 4);
    for (const Particle& particle : particles) {
        const auto seconds = static_cast<float>(age - particle.birth);
        const float life = Clamp01(seconds / particle.lifetime);
        // Meshes do not fade by default, so from 0.45 of the life on they shrink instead.
        const float usualGrowth = mesh ? InverseLerp(1, kFadeOutStart, life) : 1;
        const float size =
            particle.size * sizeScale * (sizeOverLife.keys.empty() ? usualGrowth : sizeOverLife.Evaluate(life));
        const float turn = particle.rotation + particle.spin * seconds;
        const Color color = ColorAt(particle, life);
        const auto [position, velocity] = Fly(particle, seconds, down);

        if (mesh) {
            const Quat tumble = Quat::AngleAxis(turn, particle.tumbleAxis);
            PaintCopy(painter, *mesh, Mat4::Compose(position, tumble, Vec3::One() * size), color, with);
        } else if (facing == Facing::Velocity) {
            // At right angles to both the flight and the line of sight, so the streak turns its
            // broad side to the viewer.
            const Vec3 across = Cross(velocity, painter.ToViewer(position)).Normalized();
            AddQuad(corners, position, across * (size / 2), velocity.Normalized() * (size * stretch / 2),
                    Color32::From(color));
        } else {
            const float cosine = std::cos(turn * kDegToRad) * size / 2, sine = std::sin(turn * kDegToRad) * size / 2;
            // Turns both half axes together: at 90 degrees right becomes down and up becomes
            // right, which is clockwise on the screen.
            AddQuad(corners, position, right * cosine - up * sine, up * cosine + right * sine, Color32::From(color));
        }
    }
    // For meshes `corners` is empty, and the call returns at once.
    painter.DrawQuads(corners, with);
}

}  // namespace engine
