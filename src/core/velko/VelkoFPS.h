#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

/// A frame-rate label in the top left corner. Four quick taps near it show or hide a row of time-scale buttons.
class VelkoFPS : public Component {
public:
    Rect labRec{10, 10, 100, 32};
    Color fontColor = Color::Red();
    float fpsNum = 0;
    std::vector<float> speedArr{0.2f, 0.5f, 1, 2, 3};
    bool speedBln = false;

    /// A tap, in pixels from the bottom left.
    void UpdateTouch(Vec2 position);
    std::string GetSpeedLab() const;

private:
    void OnCreated() override;
    void Step() override;
    void DrawImmediate() override;

    void InitFps();
    void InitSpeed();
    void UpdateSpeed();
    void UpdateTouch();
    void GUIFPS();
    void GUISpeed();

    int count = 0;   ///< frames in the current half second
    float time = 0;  ///< seconds of it so far
    float fontSize = 0;
    int touchNum = 0;
    Rect speedRect;
    float speedTime = 0;  ///< real time of the last tap
};

}  // namespace lumenar
