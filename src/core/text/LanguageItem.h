#pragma once
#include "core/Vocabulary.h"

namespace engine {
class Label;
}

namespace lumenar {

/// Gives a label the text of a language key, once, when it starts.
class LanguageItem : public Component {
public:
    static void Describe(Type<LanguageItem>& type);

    std::string key;
    Ref<engine::Label> component;  ///< when not set, the first label on this node or below it

private:
    void OnStarted() override;
};

}  // namespace lumenar
