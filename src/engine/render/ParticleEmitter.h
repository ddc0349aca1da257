#pragma once
#include "engine/math/Curve.h"
#include "engine/render/Renderer.h"

namespace engine {

class Mesh;
class Timeline;

/// Sparks, smoke and glints; it starts over each time it is activated. Undrawn, it only counts time: particles are
/// made when they are first drawn, from a random stream of their own, and their flight is a formula of their age.
class ParticleEmitter : public Renderer {
public:
    enum class Shape { Sphere, Hemisphere, Cone, Box, Circle };
    enum class Facing { Camera, Velocity, Flat };

    static void Describe(Type<ParticleEmitter>& type);

    float rate = 0;      ///< a second
    int burst = 0;       ///< at the start of each cycle
    float duration = 1;  ///< of a cycle
    float delay = 0;
    bool loop = false;
    bool prewarm = false;  ///< a loop starts as if it had long been running
    bool playOnEnable = true;
    bool unscaledTime = false;  ///< goes on at time scale 0
    int maxParticles = 200;

    Shape shape = Shape::Sphere;
    float radius = 0;
    bool fromEdge = false;
    float angle = 20;  ///< between a cone's side and `direction`
    Vec3 box = Vec3::One();
    Vec3 direction = Vec3::Up();  ///< the shape's axis

    float startLifetime = 1, startSpeed = 1, startSize = 1;
    float startRotation = 0;  ///< degrees
    Color startColor = Color::White();
    std::optional<Color> otherColor;  ///< each particle takes a mix of the two
    /// The share by which each particle's value may fall short.
    float lifetimeVariation = 0.3f, speedVariation = 0.3f, sizeVariation = 0.3f;
    float rotationVariation = 0;  ///< degrees either way

    float gravity = 0;  ///< downward acceleration
    float drag = 0;
    float spin = 0;   ///< up to this many degrees a second, either way
    float orbit = 0;  ///< degrees a second around the axis
    Curve sizeOverLife;
    Curve alphaOverLife;  ///< without keys: a quick rise and a slow fade
    std::vector<Color> colorOverLife;

    bool worldSpace = false;  ///< particles stay behind when the node moves
    bool followScale = true;  ///< sizes grow with the node's scale
    Facing facing = Facing::Camera;
    float stretch = 3;           ///< length to width, when facing along the velocity
    std::shared_ptr<Mesh> mesh;  ///< tumbling copies of it instead of quads

    /// Starts over.
    void Play();
    /// Emits no more; the living particles fly on.
    void Stop();
    /// Removes the living particles.
    void Clear();
    /// Whether it emits, or may have particles left.
    bool IsPlaying() const;

    std::optional<Bounds> WorldBounds() const override;
    void Paint(Painter& painter, int section, const Material& with) override;

private:
    /// Places and speeds are in the world when `worldSpace` is set, else in the node's frame.
    struct Particle {
        double birth;
        float lifetime;
        Vec3 center, offset, velocity, axis, tumbleAxis;
        float size, rotation, spin;
        Color color;
    };
    struct Flight {
        Vec3 position, velocity;
    };

    void OnEnabled() override;
    void LateStep() override;
    const Material& UsualMaterial() const override;

    double EmissionEnd() const;
    void CatchUp();
    void Emit(double birth, std::uint64_t number);
    Flight Fly(const Particle& particle, float seconds, Vec3 down) const;
    Color ColorAt(const Particle& particle, float life) const;
    float SizeScale() const;

    std::vector<Particle> particles;
    Ref<Timeline> timeline;
    std::uint64_t seed = 0;
    double age = 0;        ///< since the first emission
    double emittedTo = 0;  ///< the age up to which particles were made
    std::optional<double> stoppedAt;
    bool isRunning = false;
    bool isFresh = false;
    std::optional<Vec3> emittedFrom;
    /// Where the node was up to one and up to two lifetimes ago, which bounds what was left behind.
    Vec3 recentPlace, olderPlace;
    double recentPlaceAge = 0;
};

}  // namespace engine
