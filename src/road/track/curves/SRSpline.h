#pragma once
#include <span>

#include "core/Vocabulary.h"

namespace lumenar {

enum class SRSplineType { BSpline, Hermit };

/// A curve through point nodes that is asked by distance.
class ISRSpline {
public:
    virtual ~ISRSpline() = default;

    virtual float TotalLength() const = 0;
    /// Reads the points' poses; call it again after they have moved.
    virtual void UpdatePoints(std::span<const Ref<Node>> points) = 0;
    /// Beyond either end it gives that end.
    virtual void GetPointAtDistance(float distance, Vec3& pos, Quat& rot) const = 0;
};

/// What both curve kinds keep: the poses of their points and the lengths of the segments between them.
class SRSampledSpline : public ISRSpline {
public:
    static constexpr int lengthStep = 20;

    float TotalLength() const override { return totalLength; }
    void UpdatePoints(std::span<const Ref<Node>> points) override;
    void GetPointAtDistance(float distance, Vec3& pos, Quat& rot) const override;

    virtual Vec3 GetPoint(int i, float t) const = 0;
    /// The identity on segment 0 and past the last segment.
    Quat GetPointRotation(int i, float t) const;
    virtual float CalculateSegmentLength(int index) = 0;
    float CalculateTotalLength();

protected:
    /// Appends the point's pose in the curve's space.
    virtual void AddPose(const Node& point) = 0;
    virtual int FirstSegment() const = 0;
    /// The segment whose end answers for distances past the curve's end.
    virtual int EndSegment() const = 0;

    int PointCount() const { return static_cast<int>(pointPoses.size()); }

    std::vector<Vec3> pointPoses;
    std::vector<Quat> pointRots;
    std::vector<float> segmentLens;
    float totalLength = 0;
};

/// A uniform cubic B-spline over the points' local poses. It needs four points and passes near them, not through them.
class SRCubicBSpline : public SRSampledSpline {
public:
    Vec3 GetPoint(int i, float t) const override;
    float CalculateSegmentLength(int index) override;

private:
    void AddPose(const Node& point) override;
    int FirstSegment() const override;
    int EndSegment() const override { return PointCount() - 2; }
};

/// A cubic Hermite curve that passes through each point in the direction the point faces.
class SRHermiteSpline : public SRSampledSpline {
public:
    /// The curve lies in the own space of `space`, or in the world's without one. A rail passes itself: its mesh and
    /// its riders take the curve in the rail's space, and world positions would move a rail that is not at the origin
    /// twice.
    explicit SRHermiteSpline(Ref<Node> space = {}) : space(space) {}

    Vec3 GetPoint(int i, float t) const override;
    float CalculateSegmentLength(int index) override;

private:
    void AddPose(const Node& point) override;
    int FirstSegment() const override { return 0; }
    int EndSegment() const override { return PointCount() - 1; }

    Ref<Node> space;
};

class SRSplineFactory {
public:
    static const SRSplineFactory& Instance();

    /// A new curve; see SRHermiteSpline for `space`.
    std::shared_ptr<ISRSpline> GetInstance(SRSplineType type, Ref<Node> space = {}) const;
};

}  // namespace lumenar
