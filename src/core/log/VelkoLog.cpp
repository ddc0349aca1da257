#include "core/log/VelkoLog.h"

#include "core/text/StringUtil.h"
#include "core/velko/VelkoToolView.h"
#include "engine/base/DateTime.h"

namespace lumenar {

void VelkoLog::AddObject(const engine::Object* object) {
    if (const auto* node = dynamic_cast<const Node*>(object)) {
        strBuild += node->Name();
    } else if (const auto* component = dynamic_cast<const Component*>(object); component && component->node) {
        strBuild += StringUtil::ToString(*component);
    } else {
        strBuild += "Null";
    }
}

void VelkoLog::AddVector(Vec2 vector) {
    strBuild += fmt::format("({}, {})", engine::ToText(vector.x), engine::ToText(vector.y));
}

void VelkoLog::AddVector(Vec3 vector) { strBuild += StringUtil::ToString(vector); }
void VelkoLog::AddVector(Quat rotation) { strBuild += StringUtil::ToString(rotation); }

void VelkoLog::FinishLine(engine::LogLevel type) {
    // A copy, because a listener of the engine's log may write a line of its own.
    const std::string line = fmt::format("{}[时间: {}]", strBuild, engine::DateTime::Now().ToString("mm:ss.ffff"));
    VelkoToolView::Log(line);
    engine::Log::Write(type, line);
}

}  // namespace lumenar
