#pragma once
#include <functional>
#include <string>

/// The callback types that pass between the parts of the game, named after their result and their arguments.
/// One that may outlive a component should capture a `Ref` to it, not `this`.
namespace lumenar {

using CallBack_Void = std::function<void()>;
using CallBack_Void_B = std::function<void(bool)>;
using CallBack_Void_BII = std::function<void(bool, int, int)>;
using CallBack_Void_S = std::function<void(const std::string&)>;
using CallBack_I_Void = std::function<int()>;

}  // namespace lumenar
