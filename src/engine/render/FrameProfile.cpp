/*
 * Gathers what drawing costs into one set of figures that the whole program shares. BeginPass and
 * BeginSubpass open a named pass, and the counters add to whichever pass is open, or do nothing
 * when none is. For one draw, StartDraw starts the clock and CountCover stops it, so they must
 * come in that order around the draw call. EndFrame closes the last pass and counts the frame;
 * Table then divides the sums by the number of frames. Timing relies on glFinish, since draw calls
 * may return long before their work is done.
 */
#include "engine/render/FrameProfile.h"

#include <fmt/core.h>

#include <chrono>
#include <map>

#include "engine/render/Screen.h"
#include "engine/render/gl/GlCalls.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

/// In clip space, this near the eye a corner counts as behind it.
constexpr float kNearestW = 1e-4f;

struct Figures {
    // In the order in which the names were first opened, which is also the order of the table's
    // rows.
    std::vector<FrameProfile::Pass> passes;
    std::map<std::string, std::size_t, std::less<>> places;  ///< in passes, by name
    std::map<std::string, FrameProfile::Pass, std::less<>> materials, models;
    // Points into `passes`, and is null between passes. The counters test it instead of `isOn`, so
    // a draw outside a pass is not counted.
    FrameProfile::Pass* current = nullptr;
    std::string view;  ///< the camera whose subpasses are being drawn, if any
    // The last draw's program and texture, compared by address only. They carry over from pass to
    // pass and frame to frame, so a pass that starts with the same ones counts no change.
    const void* program = nullptr;
    const void* texture = nullptr;
    SteadyClock::time_point passStart, drawStart;
    int frames = 0;
    /// This frame's longest pass and longest draw, and what the last frame's were.
    std::pair<std::string, double> slowestPass, slowestDraw;
    std::string lastSlowest;
} figures;

// The name is copied only when it wins. On a tie the earlier entry stays, and a time of 0 never
// replaces an empty entry.
void KeepIfSlower(std::pair<std::string, double>& slowest, std::string_view name, double milliseconds) {
    if (milliseconds > slowest.second) slowest = {std::string(name), milliseconds};
}

/// Waits for the drawing so far, so that the time of a pass is its own.
void ClosePass() {
    // With no pass open there is nothing to close, so a second call in a row does no harm to the
    // sums.
    if (!figures.current) return;
    glFinish();
    const double milliseconds = std::chrono::duration<double, std::milli>(SteadyClock::now() - figures.passStart).count();
    figures.current->milliseconds += milliseconds;
    KeepIfSlower(figures.slowestPass, figures.current->name, milliseconds);
    figures.current = nullptr;
}

/// Cuts a polygon in clip space to the side of a plane where `distance` is positive.
std::vector<Vec4> CutBy(const std::vector<Vec4>& polygon, const std::function<float(const Vec4&)>& distance) {
    std::vector<Vec4> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec4& from = polygon[i];
        const Vec4& to = polygon[(i + 1) % polygon.size()];
        const float a = distance(from), b = distance(to);
        // A corner exactly on the plane counts as inside.
        if (a >= 0) kept.push_back(from);
        if ((a >= 0) != (b >= 0)) {
            // How far along the edge the plane lies: distances 3 and -1 give 3 / 4. One of the two
            // is negative and the other is not, so the divisor is never 0.
            const float share = a / (a - b);
            kept.push_back({from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share,
                            from.z + (to.z - from.z) * share, from.w + (to.w - from.w) * share});
        }
    }
    return kept;
}

/// The area on screen, in the units of normalised device coordinates, anticlockwise positive.
float ScreenArea(std::vector<Vec4> polygon) {
    // This cut must stay in place before the division by w below: it leaves only corners with w of
    // about kNearestW or more. The four after it keep x and y between -w and w, the edges of the
    // screen.
    polygon = CutBy(polygon, [](const Vec4& p) { return p.w - kNearestW; });
    polygon = CutBy(polygon, [](const Vec4& p) { return p.w - p.x; });
    polygon = CutBy(polygon, [](const Vec4& p) { return p.w + p.x; });
    polygon = CutBy(polygon, [](const Vec4& p) { return p.w - p.y; });
    polygon = CutBy(polygon, [](const Vec4& p) { return p.w + p.y; });
    // The shoelace formula. The full screen, with corners at -1 and 1, adds 2 for each of its four
    // edges: 8, halved to an area of 4. A polygon that was cut away entirely gives 0.
    float twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec4& a = polygon[i];
        const Vec4& b = polygon[(i + 1) % polygon.size()];
        twice += a.x / a.w * (b.y / b.w) - b.x / b.w * (a.y / a.w);
    }
    return twice / 2;
}

// A name seen before goes on adding to its old entry, which is how a pass sums over many frames,
// or over several openings in one frame.
void OpenPass(std::string_view name) {
    ClosePass();
    auto place = figures.places.find(name);
    if (place == figures.places.end()) {
        place = figures.places.emplace(std::string(name), figures.passes.size()).first;
        figures.passes.push_back({.name = std::string(name)});
    }
    // Taken only after the push_back, which may move the entries. ClosePass has already cleared
    // the old pointer, so none is left pointing at the former place.
    figures.current = &figures.passes[place->second];
    figures.passStart = SteadyClock::now();
}

}  // namespace

bool FrameProfile::isOn = false;

// Switching off closes the open pass, which also silences the counters, as they look at `current`.
// The figures are kept, so switching on again adds to them.
void FrameProfile::SetOn(bool on) {
    if (!on) ClosePass();
    isOn = on;
}

// This is the live list: a pass with a new name may move its entries, so don't hold on to
// references into it while profiling goes on.
const std::vector<FrameProfile::Pass>& FrameProfile::Passes() { return figures.passes; }

int FrameProfile::Frames() { return figures.frames; }

std::string FrameProfile::Table() {
    // At least 1, so that a table asked for before the first frame has ended doesn't divide by
    // zero.
    const double frames = std::max(figures.frames, 1);
    const double screen = std::max(Screen::Size().x * Screen::Size().y, 1.0f);
    const auto row = [&](const Pass& pass) {
        return fmt::format("{:<44} {:>6.1f} {:>9.0f} {:>6.1f} {:>7.2f} {:>7.2f} {:>7.2f}\n", pass.name,
                           pass.drawCalls / frames, pass.triangles / frames, pass.stateChanges / frames,
                           pass.pixels / screen / frames, pass.blendedPixels / screen / frames,
                           pass.milliseconds / frames);
    };
    std::string table = fmt::format("{} frames profiled, means per frame; pixels in screens\n", figures.frames);
    table += fmt::format("{:<44} {:>6} {:>9} {:>6} {:>7} {:>7} {:>7}\n", "pass", "draws", "triangles", "states",
                         "pixels", "blended", "ms");
    // Passes follow one another without overlapping, so their sum counts nothing twice.
    Pass sum{.name = "frame"};
    for (const Pass& pass : figures.passes) {
        table += row(pass);
        sum.drawCalls += pass.drawCalls;
        sum.triangles += pass.triangles;
        sum.stateChanges += pass.stateChanges;
        sum.pixels += pass.pixels;
        sum.blendedPixels += pass.blendedPixels;
        sum.milliseconds += pass.milliseconds;
    }
    table += row(sum);

    constexpr std::size_t kRowsShown = 16;
    // Copies the rows out of a map sorted by name, so that they can be sorted by pixels, largest
    // first. State changes are not gathered for materials and models, hence the empty heading over
    // that column.
    const auto ranked = [&](const auto& kept, std::string_view heading) {
        std::vector<Pass> rows;
        for (const auto& entry : kept) rows.push_back(entry.second);
        std::ranges::sort(rows, std::greater{}, &Pass::pixels);
        // Only ever shortens: 40 rows become 16, while 5 stay 5.
        rows.resize(std::min(rows.size(), kRowsShown));
        table += fmt::format("\n{:<44} {:>6} {:>9} {:>6} {:>7} {:>7} {:>7}\n", heading, "draws", "triangles", "",
                             "pixels", "blended", "ms");
        for (const Pass& pass : rows) table += row(pass);
    };
    ranked(figures.materials, "material, by pixels");
    ranked(figures.models, "model, by pixels");
    return table;
}

void FrameProfile::BeginPass(std::string_view name, bool isView) {
    if (!isOn) return;
    // Any pass that is not a camera's view empties this, and BeginSubpass then does nothing until
    // the next view begins.
    figures.view = isView ? name : "";
    OpenPass(name);
}

void FrameProfile::BeginSubpass(std::string_view name) {
    if (!isOn || figures.view.empty()) return;
    // In a view called "Main", the subpass "Sky" is kept as "Main / Sky". An empty name reopens
    // "Main" and adds to its earlier figures.
    OpenPass(name.empty() ? figures.view : figures.view + " / " + std::string(name));
}

void FrameProfile::EndFrame() {
    if (!isOn) return;
    // Comes before the text is made, so that the frame's last pass can still turn out to be the
    // longest.
    ClosePass();
    ++figures.frames;
    figures.lastSlowest = fmt::format("longest pass {} {:.1f} ms, longest draw {} {:.1f} ms", figures.slowestPass.first,
                                      figures.slowestPass.second, figures.slowestDraw.first, figures.slowestDraw.second);
    // The longest times start afresh for each frame, unlike the sums in the passes.
    figures.slowestPass = figures.slowestDraw = {};
}

const std::string& FrameProfile::LastFrameSlowest() { return figures.lastSlowest; }

void FrameProfile::StartDraw() {
    if (!figures.current) return;
    glFinish();
    figures.drawStart = SteadyClock::now();
}

// Adds to the pass only. CountCover counts the same draw for its material and model, so a draw
// needs both calls to appear in each part of the table.
void FrameProfile::CountDraw(int triangles) {
    if (!figures.current) return;
    figures.current->drawCalls += 1;
    figures.current->triangles += triangles;
}

void FrameProfile::CountStateChange() {
    if (figures.current) figures.current->stateChanges += 1;
}

void FrameProfile::CountBindings(const void* program, const void* texture) {
    if (!figures.current) return;
    // Adds 0, 1 or 2: program and texture count separately. The exchange stores the new pair while
    // comparing it with the old.
    figures.current->stateChanges += (std::exchange(figures.program, program) != program) +
                                     (std::exchange(figures.texture, texture) != texture);
}

void FrameProfile::CountCover(std::string_view label, std::string_view model, const Mat4& toClip,
                              const std::function<Vec3(int)>& position,
                              std::span<const int> indices, CullMode cull, bool isMirrored, bool isBlended,
                              Vec2 viewportSize) {
    if (!figures.current) return;
    glFinish();
    // Read before the triangles are looked at, so that this work doesn't count as the draw's time.
    const double milliseconds = std::chrono::duration<double, std::milli>(SteadyClock::now() - figures.drawStart).count();
    // Front faces turn clockwise on the screen, unless a mirror turns them.
    const float front = isMirrored ? 1.0f : -1.0f;
    double area = 0;
    // Indices left over after the last whole triangle are ignored.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        std::vector<Vec4> corners;
        for (std::size_t corner = i; corner < i + 3; ++corner) {
            const Vec3 p = position(indices[corner]);
            corners.push_back(toClip * Vec4{p.x, p.y, p.z, 1});
        }
        const float signedArea = ScreenArea(std::move(corners));
        // Without a mirror, a signed area of -0.5 times a front of -1 is positive: a front face,
        // shown under CullMode::Back and left out when front faces are culled. With culling off,
        // both sides count.
        const bool isShown = cull == CullMode::Off || (cull == CullMode::Back) == (signedArea * front > 0);
        if (isShown) area += std::abs(signedArea);
    }
    // Normalised device coordinates span 2 by 2.
    const double pixels = area / 4 * viewportSize.x * viewportSize.y;
    // Finds the entry or starts an empty one. Entries of a std::map don't move, so the references
    // taken below stay good when others are added.
    const auto row = [](auto& rows, std::string_view name) -> Pass& {
        auto found = rows.find(name);
        if (found == rows.end()) found = rows.emplace(std::string(name), Pass{.name = std::string(name)}).first;
        return found->second;
    };
    Pass& material = row(figures.materials, label);
    Pass& mesh = row(figures.models, model.empty() ? std::string_view("(batched)") : model);
    for (Pass* pass : {figures.current, &material, &mesh}) {
        pass->pixels += pixels;
        if (isBlended) pass->blendedPixels += pixels;
    }
    // The open pass is left out here: CountDraw gives it its draws and triangles, and ClosePass
    // its time.
    for (Pass* pass : {&material, &mesh}) {
        pass->drawCalls += 1;
        pass->milliseconds += milliseconds;
        pass->triangles += static_cast<double>(indices.size() / 3);
    }
    KeepIfSlower(figures.slowestDraw, label, milliseconds);
}

}  // namespace engine
