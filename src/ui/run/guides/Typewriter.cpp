#include "ui/run/guides/Typewriter.h"

#include "engine/ui/Label.h"

namespace lumenar {

Routine Typewriter::Type(Ref<engine::Label> label, std::string tip) {
    const std::u32string characters = engine::DecodeUtf8(tip.substr(0, tip.find('_')));
    for (std::size_t count = 1; count <= characters.size() && !std::exchange(isBreak, false); ++count) {
        label->text = engine::EncodeUtf8(characters.substr(0, count));
        // A scaled wait would never end if time stopped during it.
        co_await RealSeconds(Time::Scale() > 0 ? wordAppearTime : 0);
    }
    label->text = engine::EncodeUtf8(characters);
}

}  // namespace lumenar
