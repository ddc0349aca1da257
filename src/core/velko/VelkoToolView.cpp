/*
 * Draws a debug console in immediate mode: each call lays out and handles the page that `type`
 * selects. Controls take their place from a cursor that starts at the top left and moves right by
 * cells and down by rows, so the order of the calls is the layout. Log lines arrive separately
 * through `LogSelf` and gather in one string, which the log page shows.
 */
#include "core/velko/VelkoToolView.h"

#include "core/log/VelkoLog.h"
#include "core/velko/VelkoFPS.h"
#include "engine/app/Platform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Immediate.h"

namespace lumenar {
namespace {

using engine::Immediate;
using engine::Screen;

const Register<VelkoToolView> kRegistered;

constexpr int kEditorFontSize = 16;
constexpr float kTimeScales[] = {0.2f, 0.6f, 1.5f, 2, 3};
constexpr float kViewMargin = 10;
constexpr float kTextMargin = 30;

}  // namespace

void VelkoToolView::Show() {
    if (!instance) Node::Create("VelkoLogView")->Add<VelkoToolView>();
}

void VelkoToolView::OnCreated() {
    instance = this;
    // A landscape screen of 1600 by 800 gives cells of 100 by 100, and so does a portrait one of
    // 800 by 1600. The size is taken once, so turning the screen later does not change it.
    const bool isLandscape = Screen::Height() < Screen::Width();
    btnW = Screen::Width() / (isLandscape ? 16 : 8);
    btnH = Screen::Height() / (isLandscape ? 8 : 16);
    if (engine::Platform::IsEditor()) fontSize = kEditorFontSize;
}

void VelkoToolView::LogSelf(std::string_view str) {
    // The filter works on arrival: a line it rejects is neither stored nor numbered, and changing
    // the filter does not alter the lines already kept.
    if (!str.empty() && !engine::Contains(str, logFindStr)) return;
    // Counted and cut in decoded characters, so that a multi-byte one is never split. With the
    // limit at 8192, a text of 9000 loses its first 4096 and keeps 4904. The check comes before
    // the new line is added, so the text can exceed the limit by that line.
    if (const std::u32string characters = engine::DecodeUtf8(logStr); std::ssize(characters) > logLenght) {
        logStr = engine::EncodeUtf8(characters.substr(logLenght / 2));
    }
    logStr += fmt::format("\n[{}]{}", logCount++, str);
}

void VelkoToolView::DrawImmediate() {
    cursor = {};
    switch (type) {
        case ToolViewType::TOOL:
            return DrawTool();
        case ToolViewType::LOG:
            return DrawLog();
        case ToolViewType::TIME_SCALE:
            return DrawTime();
        case ToolViewType::FPS:
            return DrawFPS();
    }
}

Rect VelkoToolView::NextCell(int columns) {
    const Rect cell{cursor.x, cursor.y, static_cast<float>(columns * btnW), static_cast<float>(btnH)};
    // The next cell starts where this one ends, so a cell of two columns pushes its neighbour two
    // button widths along.
    cursor.x = cell.XMax();
    return cell;
}

void VelkoToolView::NextRow() { cursor = {0, cursor.y + btnH}; }

bool VelkoToolView::CheckBtn(std::string_view text) {
    return Immediate::Button(NextCell(), text, {.fontSize = static_cast<float>(fontSize)});
}

void VelkoToolView::DrawToolBtn() {
    if (CheckBtn("返回")) type = ToolViewType::TOOL;
}

void VelkoToolView::DrawTool() {
    if (isToolMini) {
        if (Immediate::Button({0, 0, btnW / 2.0f, btnH / 2.0f}, "+")) isToolMini = false;
        return;
    }
    // All four buttons are drawn even when one is pressed. The page was already chosen in
    // `DrawImmediate`, so a press shows from the next call on.
    if (CheckBtn("收起")) isToolMini = true;
    if (CheckBtn("LOG")) type = ToolViewType::LOG;
    if (CheckBtn("Time")) type = ToolViewType::TIME_SCALE;
    if (CheckBtn("FPS")) type = ToolViewType::FPS;
}

void VelkoToolView::DrawLog() {
    DrawToolBtn();
    if (!VelkoLog::IsOpen()) {
        if (CheckBtn("开")) VelkoLog::Open();
    } else if (CheckBtn("关")) {
        logCount = 0;
        logStr.clear();
        VelkoLog::Close();
    }
    logFindStr = Immediate::TextField(NextCell(2), logFindStr, {.fontSize = static_cast<float>(fontSize)});
    NextRow();
    DrawLogText();
}

void VelkoToolView::DrawLogText() {
    const engine::ImmediateStyle style{.fontSize = static_cast<float>(fontSize), .textColor = Color::Red()};
    // Starts below the button row and ends half a button above the bottom: with a height of 800
    // and buttons of 100, it spans 100 to 750.
    const Rect view{0, cursor.y, Screen::Size().x - kViewMargin, Screen::Size().y - 1.5f * btnH};
    // Twenty pixels narrower than the view, so the wrapped text needs no sideways scrolling. The
    // height must be measured with this same width and style, or the end of the log could be cut
    // off.
    const float width = Screen::Size().x - kTextMargin;
    const Rect text{0, 0, width, Immediate::TextHeight(logStr, width, style)};
    scrollVec = Immediate::BeginScrollView(view, scrollVec, text.Size());
    Immediate::Label(text, logStr, style);
    Immediate::EndScrollView();
}

void VelkoToolView::DrawTime() {
    DrawToolBtn();
    if (CheckBtn("恢复")) Time::SetScale(1);
    // The label shows the current scale, so this button also serves as the readout for the others.
    if (CheckBtn("暂停 " + engine::ToText(Time::Scale()))) Time::SetScale(0);
    NextRow();
    for (const float scale : kTimeScales) {
        if (CheckBtn(engine::ToText(scale) + "X")) Time::SetScale(scale);
    }
}

void VelkoToolView::DrawFPS() {
    DrawToolBtn();
    if (!fpsObj) {
        if (CheckBtn("ADD")) fpsObj = node->Add<VelkoFPS>();
    } else if (CheckBtn("Remove")) {
        engine::Platform::IsEditor() ? fpsObj->DestroyComponentNow() : fpsObj->DestroyComponent();
    }
}

}  // namespace lumenar
