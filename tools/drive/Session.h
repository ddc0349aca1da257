#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "drive/Options.h"
#include "engine/math/Vector.h"

namespace engine {
class Display;
}

namespace lumenar::drive {

/// The command did not reach its goal.
class Failure : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One start of the game under the driver: it runs the frames, takes the pictures and keeps the figures.
class Session {
public:
    /// A figure that is already written as JSON, such as an object.
    struct Json {
        std::string text;
    };
    using Figure = std::variant<bool, int, std::string, Json>;

    explicit Session(const Options& options);
    ~Session();

    const Options& GetOptions() const { return options; }
    /// Opens the first scene.
    void Launch() { application->OpenFirstScene(); }

    void Frame();
    void Wait(float seconds);
    /// False if the condition did not hold within the time.
    bool WaitUntil(const std::function<bool()>& condition, float seconds);
    /// Runs one frame and saves its picture.
    void Shot(const std::filesystem::path& file);
    /// In the folder for pictures, which without --shots is "shots" in the build folder.
    std::filesystem::path ShotPath(std::string_view name) const;

    /// A finger goes down and up again, or along a line. Points are screen pixels.
    void Touch(engine::Vec2 point);
    void Drag(engine::Vec2 from, engine::Vec2 to);

    /// Adds a key to the report.
    void Note(const std::string& key, Figure value) { notes[key] = std::move(value); }
    /// Mixes a value of the game into the report's checksum.
    void Digest(float value);
    /// The report as one line of JSON.
    std::string Report(bool reachedGoal) const;
    /// The heap that the driver's own records of the frames hold, which grow with every frame timed.
    std::size_t RecordBytes() const;

    /// These act before each frame, by name, so that one can be taken away again.
    std::map<std::string, std::function<void()>> beforeFrame;
    /// While it is set, frames are timed and pictured as those of a run.
    bool isInRun = false;

private:
    /// Watches the frame as part of the run, then runs it; with a picture, it is drawn and saved.
    void Step(const std::filesystem::path& picture);
    void RunFrame(const std::filesystem::path& picture);
    /// Prints the tables of --profile and gives their figures for the report.
    std::string ProfileReport() const;

    Options options;
    std::unique_ptr<engine::Display> display;
    std::unique_ptr<engine::Application> application;
    std::map<std::string, Figure> notes;
    std::vector<float> stepTimes, frameTimes;  ///< milliseconds
    /// The end of the last present, while the drawing of that frame may still overlap the next.
    std::optional<std::chrono::steady_clock::time_point> lastPresent;
    std::vector<std::string> frameSlowest;     ///< with --profile: each frame's longest pass and draw
    std::uint64_t checksum = 0;
    int frames = 0;
    int runFrames = 0;
    int peakNodes = 0;
    /// At the run's last drawn frame, for --profile: bytes by kind, and the resident memory.
    std::vector<std::pair<std::string, std::size_t>> memoryAccount;
    long residentMegabytes = 0;
};

/// A command of the program. Define it as a constant in a .cpp file; `run` throws Failure when it misses its goal.
struct Command {
    using Run = void (*)(Session&, const std::vector<std::string>& arguments);

    /// `usage` is the command's name and a word for each argument: "show TEMPLATE OUT.png".
    Command(std::string_view usage, std::string_view help, Run run);
};

}  // namespace lumenar::drive
