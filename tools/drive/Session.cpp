/*
 * Runs the game frame by frame with a fixed time step, and collects timings, notes and a checksum
 * for the report. Waiting, touching, dragging and taking a picture all lead to Step. It calls the
 * watchers first, because WatchRun decides whether the frame belongs to a run, and then RunFrame,
 * which advances the clock, steps the world, presents and measures. Report turns what has gathered
 * into one line of JSON.
 */
#include "drive/Session.h"

#include <fmt/core.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <bit>
#include <chrono>
#include <numeric>

#include "drive/RemoteWatch.h"
#include "drive/RunWatch.h"
#include "engine/base/DateTime.h"
#include "engine/base/MemoryTally.h"
#include "engine/base/Faults.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/render/Display.h"
#include "engine/render/FrameProfile.h"
#include "engine/render/Screen.h"
#include "engine/resources/BuildPaths.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace lumenar::drive {
namespace {

using engine::InputEvent;
using SteadyClock = std::chrono::steady_clock;

/// An ordinary Monday, outside every seasonal activity.
constexpr std::string_view kStartDate = "2025-03-03 10:00:00";
constexpr int kSecondsBetweenShots = 2;

// Set when the draw phase begins, so that RunFrame can tell the time of the step from that of the
// drawing.
SteadyClock::time_point drawStart;
const engine::FrameSystem kMarkDrawStart(
    engine::Phase::Draw, [] { drawStart = SteadyClock::now(); }, -1000);

float Milliseconds(SteadyClock::duration span) { return std::chrono::duration<float, std::milli>(span).count(); }

float Percentile(std::vector<float> times, float share) {
    const auto place = times.begin() + static_cast<std::ptrdiff_t>(share * static_cast<float>(times.size() - 1));
    std::ranges::nth_element(times, place);
    return *place;
}

long PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

long ResidentMegabytes() {
    long pages = 0, resident = 0;
    if (std::FILE* file = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(file, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(file);
    }
    // The second number in statm is a count of pages: 51200 pages of 4096 bytes are 200 MB. If the
    // file cannot be read, the result is 0.
    return resident * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

std::string ToJson(const Session::Figure& figure) {
    if (const auto* text = std::get_if<std::string>(&figure)) return '"' + *text + '"';
    if (const auto* json = std::get_if<Session::Json>(&figure)) return json->text;
    if (const auto* flag = std::get_if<bool>(&figure)) return fmt::format("{}", *flag);
    return fmt::format("{}", std::get<int>(figure));
}

}  // namespace

Session::Session(const Options& options) : options(options) {
    const std::optional<engine::DateTime> start = engine::DateTime::Parse(options.startDate.empty() ? kStartDate : options.startDate);
    if (!start) throw std::invalid_argument(fmt::format("\"{}\" is no date", options.startDate));
    // Clock, seed and screen size are set before the application is made, so that they already
    // hold while it is constructed.
    engine::WallClock::Set(*start);
    engine::Random::Seed(options.seed);
    if (options.launch.width > 0) {
        const engine::Rect picture = engine::Display::FitPicture(options.launch.width, options.launch.height);
        engine::Screen::Resize(static_cast<int>(picture.width), static_cast<int>(picture.height));
    }
    application = std::make_unique<engine::Application>(options.launch);
}

// Defined here because the header only declares Display, and unique_ptr needs the whole type to
// delete it. The application is destroyed before the display, in reverse order of declaration.
Session::~Session() = default;

void Session::Frame() { Step({}); }

void Session::Step(const std::filesystem::path& picture) {
    WatchRun(*this);
    WatchRemote();
    const int interval = kSecondsBetweenShots * options.framesPerSecond;
    // At 60 frames per second the interval is 120, so pictures fall on the run's frames 0, 120 and
    // 240 and are named run-0000, run-0002 and run-0004. A picture that was asked for takes the
    // place of one that is due.
    const bool isShotDue = isInRun && runFrames++ % interval == 0 && !options.shotsFolder.empty();
    if (!picture.empty() || !isShotDue) return RunFrame(picture);
    RunFrame(ShotPath(fmt::format("run-{:04}", runFrames / options.framesPerSecond)));
}

void Session::RunFrame(const std::filesystem::path& picture) {
    const bool draw = !options.noDraw || !picture.empty();
    // The display is made at the first drawn frame, so a session with noDraw and no pictures never
    // has one.
    if (draw && !display) {
        display = std::make_unique<engine::Display>(
            engine::DisplayOptions{.width = options.launch.width, .height = options.launch.height, .offscreen = true});
        display->SyncSize();
    }
    // Goes through a copy, so that an action may remove itself or others from beforeFrame; one
    // removed by another still acts in this frame.
    for (const auto& [name, action] : std::map(beforeFrame)) action();

    const float seconds = 1.0f / static_cast<float>(options.framesPerSecond);
    engine::WallClock::Advance(engine::TimeSpan::FromSeconds(seconds));
    const bool isProfiled = options.profile && isInRun && draw;
    engine::FrameProfile::SetOn(isProfiled);
    const auto start = SteadyClock::now();
    engine::World::Step(seconds, draw);
    if (draw) display->Present();
    const auto end = SteadyClock::now();
    // A frame lasts from one present to the next, since its drawing goes on while the next one is stepped.
    const auto frameStart = draw && lastPresent ? *lastPresent : start;
    // Saving a picture would otherwise count towards the next frame's time. After one, or after an
    // undrawn frame, the next is timed from its own start.
    lastPresent = draw && picture.empty() ? std::optional(end) : std::nullopt;

    ++frames;
    peakNodes = std::max(peakNodes, engine::Scenes::NodeCount());
    if (isInRun) stepTimes.push_back(Milliseconds((draw ? drawStart : end) - start));
    // The option noDraw stays the same for the whole session, so frameTimes is either empty or as
    // long as stepTimes, and ProfileReport can use one index for both.
    if (isInRun && !options.noDraw) {
        frameTimes.push_back(Milliseconds(end - frameStart));
        frameSlowest.push_back(isProfiled ? engine::FrameProfile::LastFrameSlowest() : "");
    }
    if (isProfiled) {
        memoryAccount = engine::MemoryTally::Totals();
        const auto heap = mallinfo2();
        memoryAccount.emplace_back("heap in use", heap.uordblks + heap.hblkhd);
        memoryAccount.emplace_back("heap held", heap.arena + heap.hblkhd);
        residentMegabytes = ResidentMegabytes();
    }

    if (picture.empty()) return;
    if (picture.has_parent_path()) std::filesystem::create_directories(picture.parent_path());
    if (!display->Screenshot().SavePng(picture)) throw Failure(fmt::format("{} cannot be written", picture.string()));
}

void Session::Wait(float seconds) {
    WaitUntil([] { return false; }, seconds);
}

bool Session::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before each frame and once after the last: 0.5 s at 60 frames per
    // second is 30 frames and 31 tests. One that holds already costs no frame.
    for (int left = engine::RoundToInt(seconds * static_cast<float>(options.framesPerSecond)); !condition(); --left) {
        if (left <= 0) return false;
        Frame();
    }
    return true;
}

// A picture's frame is watched as any other, so that a run with pictures counts and sums the same frames.
void Session::Shot(const std::filesystem::path& file) { Step(file); }

std::filesystem::path Session::ShotPath(std::string_view name) const {
    const std::filesystem::path folder =
        options.shotsFolder.empty() ? std::string(engine::kBuildFolder) + "/shots" : options.shotsFolder;
    return folder / fmt::format("{}.png", name);
}

void Session::Touch(engine::Vec2 point) {
    for (InputEvent event : {InputEvent::TouchDown(point), InputEvent::TouchUp(point)}) {
        engine::Input::Push(std::move(event));
        Frame();
        Frame();
    }
}

void Session::Drag(engine::Vec2 from, engine::Vec2 to) {
    constexpr int kMoves = 8;
    engine::Input::Push(InputEvent::TouchDown(from));
    Frame();
    // The eighth move lands on the end point, so the finger is lifted where it already is. The
    // whole drag takes ten frames.
    for (int move = 1; move <= kMoves; ++move) {
        engine::Input::Push(InputEvent::TouchMove(Lerp(from, to, static_cast<float>(move) / kMoves)));
        Frame();
    }
    engine::Input::Push(InputEvent::TouchUp(to));
    Frame();
}

void Session::Digest(float value) {
    constexpr std::uint64_t kPrime = 0x100000001B3;
    // The bits are mixed, not the number, so 0 and -0 differ, and the order of the calls matters.
    // Adding 1 makes a first value of 0 count: it gives 1, while Report leaves out a checksum of
    // 0.
    checksum = (checksum ^ std::bit_cast<std::uint32_t>(value)) * kPrime + 1;
}

std::size_t Session::RecordBytes() const {
    std::size_t bytes = (stepTimes.capacity() + frameTimes.capacity()) * sizeof(float);
    bytes += frameSlowest.capacity() * sizeof(std::string);
    // Only a line with more capacity than an empty string has memory of its own, with one more
    // byte for the terminator.
    for (const std::string& line : frameSlowest) bytes += line.capacity() > std::string().capacity() ? line.capacity() + 1 : 0;
    return bytes;
}

std::string Session::Report(bool reachedGoal) const {
    const int faults = engine::Faults::Count();
    std::string json = fmt::format(R"({{"ok": {}, "faults": {})", reachedGoal && faults == 0, faults);
    for (const auto& [key, figure] : notes) json += fmt::format(R"(, "{}": {})", key, ToJson(figure));
    json += fmt::format(R"(, "frames": {})", frames);
    if (checksum != 0) json += fmt::format(R"(, "checksum": "{:016x}")", checksum);
    if (!stepTimes.empty()) {
        const double mean =
            std::accumulate(stepTimes.begin(), stepTimes.end(), 0.0) / static_cast<double>(stepTimes.size());
        json += fmt::format(R"(, "step_ms": {{"mean": {:.2f}, "p99": {:.2f}, "max": {:.1f}}})", mean,
                            Percentile(stepTimes, 0.99f), Percentile(stepTimes, 1));
    }
    if (!frameTimes.empty()) {
        // Leaves out the run's first second, which is 60 frames at 60 per second. In a shorter run
        // the list is empty and the maximum is given as 0.
        const std::vector<float> late(frameTimes.begin() + std::min<std::size_t>(options.framesPerSecond, frameTimes.size()),
                                      frameTimes.end());
        json += fmt::format(R"(, "frame_ms": {{"median": {:.1f}, "p99": {:.1f}, "max_after_1s": {:.1f}}})",
                            Percentile(frameTimes, 0.5f), Percentile(frameTimes, 0.99f),
                            late.empty() ? 0.0f : Percentile(late, 1));
    }
    if (options.profile) json += ProfileReport();
    return json + fmt::format(R"(, "nodes_peak": {}, "rss_mb": {}}})", peakNodes, PeakResidentMegabytes());
}

std::string Session::ProfileReport() const {
    constexpr double kMegabyte = 1024 * 1024;
    fmt::print("{}", engine::FrameProfile::Table());
    const float median = frameTimes.empty() ? 0 : Percentile(frameTimes, 0.5f);
    for (std::size_t frame = options.framesPerSecond; frame < frameTimes.size(); ++frame) {
        // With a median of 8 ms, a frame of 16 ms is not listed and one of 17 ms is.
        if (frameTimes[frame] <= 2 * median) continue;
        fmt::print("frame {} of the run took {:.1f} ms, {:.1f} ms of it in the step; {}\n", frame, frameTimes[frame],
                   stepTimes[frame], frameSlowest[frame]);
    }
    fmt::print("\nmemory at the run's last drawn frame: {} MB resident\n", residentMegabytes);
    std::string json = fmt::format(R"(, "profile": {{"frames": {}, "resident_mb": {})",
                                   engine::FrameProfile::Frames(), residentMegabytes);
    for (const auto& [kind, bytes] : memoryAccount) {
        fmt::print("  {:<44} {:>8.1f} MB\n", kind, static_cast<double>(bytes) / kMegabyte);
        json += fmt::format(R"(, "{} MB": {:.1f})", kind, static_cast<double>(bytes) / kMegabyte);
    }
    return json + "}";
}

}  // namespace lumenar::drive
