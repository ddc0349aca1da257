#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

class VelkoFPS;

enum class ToolViewType { TOOL, LOG, TIME_SCALE, FPS };

/// The on-screen debug console: the lines of `VelkoLog`, time-scale buttons and a frame-rate meter.
/// It exists only after `Show`, and goes with its scene.
class VelkoToolView : public Component {
public:
    static inline Ref<VelkoToolView> instance;

    static void Show();
    /// Dropped while there is no console.
    static void Log(std::string_view text) {
        if (instance) instance->LogSelf(text);
    }

    void LogSelf(std::string_view str);

    int btnW = 0;  ///< pixels
    int btnH = 0;
    ToolViewType type = ToolViewType::TOOL;
    int fontSize = 28;
    bool isToolMini = false;
    std::string logStr;
    int logCount = 0;
    int logLenght = 8192;  ///< characters; beyond it the older half goes
    Vec2 scrollVec;
    std::string logFindStr;
    Ref<VelkoFPS> fpsObj;

private:
    void OnCreated() override;
    void DrawImmediate() override;

    /// Draws the next button of the row and tells whether it was pressed.
    bool CheckBtn(std::string_view text);
    Rect NextCell(int columns = 1);
    void NextRow();
    void DrawLogText();
    void DrawToolBtn();
    void DrawTool();
    void DrawLog();
    void DrawTime();
    void DrawFPS();

    Vec2 cursor;  ///< where the next control goes
};

}  // namespace lumenar
