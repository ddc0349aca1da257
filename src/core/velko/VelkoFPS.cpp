/*
 * Measures the frame rate over half-second periods and offers buttons for the time scale. Step
 * counts frames and watches for taps, and DrawImmediate shows the outcome of both. The tap count
 * flips speedBln, which decides whether the buttons are drawn and can be pressed.
 */
#include "core/velko/VelkoFPS.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Immediate.h"

namespace lumenar {
namespace {

using engine::Immediate;
using engine::Input;
using engine::Screen;

const Register<VelkoFPS> kRegistered;

constexpr float kSamplePeriod = 0.5f;
constexpr float kMaxTapGap = 0.5f;
// Counts taps that closely follow another one. Of taps at 0, 0.3, 0.6 and 0.9 seconds the first
// just sets the time, and the others count 1, 2, 3.
constexpr int kTapsToToggle = 3;
constexpr int kSpareColumns = 3;

bool IsLandscape() { return Screen::Height() < Screen::Width(); }

}  // namespace

void VelkoFPS::OnCreated() {
    node->KeepAcrossScenes();
    InitFps();
    InitSpeed();
}

void VelkoFPS::InitFps() {
    // In landscape, a width of 1000 gives a label of 180 by 45, a margin of 11.25 and a font size
    // of 43.
    const float width = Screen::Size().x * (IsLandscape() ? 0.18f : 0.21f);
    const float height = width / 4;
    labRec = {height / 4, height / 4, width, height};
    fontSize = engine::RoundToInt(width * 12 / 50);
}

void VelkoFPS::InitSpeed() {
    // Five speeds and three spare columns make eighths of the screen. The row starts at column 2
    // and its last button ends at 2 + 4 * 1.1 + 1 = 7.4, so it fits.
    const float width = Screen::Width() / (std::ssize(speedArr) + kSpareColumns);
    const float height = Screen::Height() / (IsLandscape() ? 10 : 20);
    speedRect = {width, height / 3, width, height};
}

void VelkoFPS::Step() {
    UpdateSpeed();
    UpdateTouch();
}

void VelkoFPS::UpdateSpeed() {
    ++count;
    time += Time::Delta();
    if (time < kSamplePeriod) return;
    // 30 frames in the period give 60.
    fpsNum = std::exchange(count, 0) / kSamplePeriod;
    // The surplus is carried into the next period instead of being lost.
    time -= kSamplePeriod;
}

void VelkoFPS::UpdateTouch() {
    if (Input::TouchCount() != 1) return;
    // Began alone counts, so a finger held down is one tap.
    if (const auto touch = Input::GetTouch(0); touch.phase == engine::TouchPhase::Began) UpdateTouch(touch.position);
}

void VelkoFPS::UpdateTouch(Vec2 position) {
    // The time is stored before the test, so a tap that comes too late still opens the next gap.
    const float gap = Time::RealNow() - std::exchange(speedTime, Time::RealNow());
    if (gap > kMaxTapGap) return;
    // Touches count y from the bottom but labRec from the top, hence the subtraction. On 1000 by
    // 500 the zone is x below 382.5 and y above 387.5, twice the label's reach.
    const bool isNearLabel = position.x < 2 * labRec.XMax() && position.y > Screen::Size().y - 2 * labRec.YMax();
    // A quick tap elsewhere starts the count over.
    touchNum = isNearLabel ? touchNum + 1 : 0;
    if (touchNum < kTapsToToggle) return;
    touchNum = 0;
    speedBln = !speedBln;
}

std::string VelkoFPS::GetSpeedLab() const { return speedBln ? "\nTS:" + engine::ToText(Time::Scale()) : ""; }

void VelkoFPS::DrawImmediate() {
    GUIFPS();
    GUISpeed();
}

void VelkoFPS::GUIFPS() {
    Immediate::Box(labRec);
    Immediate::Label(labRec, fmt::format("FPS:{:.0f}", fpsNum), {fontSize, fontColor, false});
}

void VelkoFPS::GUISpeed() {
    // Hiding the row leaves the chosen time scale in force.
    if (!speedBln) return;
    Rect button = speedRect;
    button.x = 2 * speedRect.width;
    for (const float speed : speedArr) {
        if (Immediate::Button(button, engine::ToText(speed), {fontSize, fontColor})) Time::SetScale(speed);
        button.x += 1.1f * button.width;
    }
}

}  // namespace lumenar
