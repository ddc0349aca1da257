#pragma once
// The engine's everyday words, so that game code can use them without the prefix.

#include <fmt/core.h>

#include "engine/base/Faults.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/clocks/Time.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Random.h"
#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"

namespace lumenar {

using engine::Component, engine::Node, engine::Ref, engine::Register, engine::Template, engine::Type;
using engine::FindAllInScene, engine::FindInScene, engine::Instantiate, engine::SceneSingleton, engine::Templates;
using engine::Inactive, engine::KeepPose, engine::LayerMask, engine::Layers, engine::Space;

using engine::EndOfFrame, engine::NextFrame, engine::RealSeconds, engine::Seconds, engine::Until;
using engine::Routine, engine::RoutineHandle, engine::Time;

using engine::Clamp, engine::Clamp01, engine::Lerp, engine::MoveTowards;
using engine::Color, engine::Color32, engine::Curve, engine::Random;
using engine::Quat, engine::Rect, engine::Vec2, engine::Vec3;

}  // namespace lumenar
