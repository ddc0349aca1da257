#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

/// Sums of small steps fall short of 1 and 0; this close they count as there.
inline constexpr float kRunEnd = 0.99f;
inline constexpr float kRunStart = 0.01f;

/// One step of a parameter that rises to 1 and stays there.
inline float StepTowardsEnd(float t, float step) { return t + step >= kRunEnd ? 1 : t + step; }

/// Maps a texture along the road: forward over its rectangle, then mirrored back. Each generator class keeps one, so
/// that a chunk can go on where the one before it stopped.
struct TextureRun {
    float lastUVoffset = 0;  ///< the place in the rectangle, from 0 to 1
    float lastUVsign = 1;

    void Reset() { *this = {}; }

    /// Moves on by one row, `step` being the share of the rectangle that a row covers.
    void Advance(float step) {
        lastUVoffset += lastUVsign * step;
        if (lastUVoffset < kRunEnd && lastUVoffset > kRunStart) return;
        lastUVoffset = lastUVoffset >= kRunEnd ? 1 : 0;
        lastUVsign = -lastUVsign;
    }
};

/// The place of one row in both texture channels, each from 0 to 1.
struct RowPlace {
    float run = 0;    ///< in the texture run
    float chunk = 0;  ///< in the chunk; the first row takes `run` instead
};

/// Walks a run over the rows of one chunk.
class RowWalk {
public:
    RowWalk(TextureRun& run, float step, std::size_t pointCount)
        : run(run), step(step), chunkStep(1 / static_cast<float>(pointCount - 1)) {}

    RowPlace First() const { return {run.lastUVoffset, run.lastUVoffset}; }
    RowPlace Next() {
        run.Advance(step);
        inChunk = StepTowardsEnd(inChunk, chunkStep);
        return {run.lastUVoffset, inChunk};
    }

private:
    TextureRun& run;
    float step;
    float chunkStep;
    float inChunk = 0;
};

/// A rectangle of an atlas in texture coordinates.
struct AtlasRegion {
    float uMin = 0, uMax = 1, vTop = 0, vBottom = 1;

    float U(float t) const { return Lerp(uMin, uMax, t); }
    float V(float t) const { return Lerp(vTop, vBottom, t); }
};

}  // namespace lumenar
