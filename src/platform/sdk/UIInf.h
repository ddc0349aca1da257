#pragma once
#include <string>

#include "core/Vocabulary.h"

namespace lumenar {

enum class NOTE_FROM { OPEN_RANK = 1, GET_RANK_DATA = 2, OPEN_GAME_CENTER = 3 };
enum class NOTE_REASON { NO_NET = 0 };

/// How the SDK layer reaches the game's panels and tips.
class UIInf {
public:
    virtual ~UIInf() = default;

    virtual void ShowAlertTip(const std::string& message) = 0;
    virtual void ShowPanel(const std::string& panelName, int depth) = 0;
    virtual Ref<Node> getPanel(const std::string& panelName) = 0;
    /// Asks for a note about a failed request.
    virtual void showNotePanel(NOTE_FROM from, NOTE_REASON reason, const std::string& data) = 0;
};

/// Answers until the game registers its own interface.
class EmptyGameDataInf : public UIInf {
public:
    void ShowAlertTip(const std::string&) override {}
    void ShowPanel(const std::string&, int) override {}
    Ref<Node> getPanel(const std::string&) override { return nullptr; }
    void showNotePanel(NOTE_FROM, NOTE_REASON, const std::string&) override {
        engine::Log::Error("这里需要显示提示框");
    }
};

}  // namespace lumenar
