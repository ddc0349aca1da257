#pragma once
#include <initializer_list>
#include <string>

#include "core/Callbacks.h"
#include "ui/bridge/UIInterface.h"

/// Steps that several of the run's panels share.
namespace lumenar {

class UIAnimatorControl;

/// The game behind the facade. Do not keep it.
UIInterface& Game();

/// Hides and destroys the pooled panels, but for those of the given names, which have no edition's folder.
void DestroyPanelsExcept(std::initializer_list<std::string_view> spared);
/// These do nothing when there is no backdrop.
void ShowMenuBackdrop(bool isShown);
void DestroyMenuBackdrop();

/// Replaces what stands under `stand` by a hero with his weapon. None if he has no model.
Ref<UIAnimatorControl> StandHero(Ref<Node> stand, int roleId);
/// Puts a count and its measure word in place of a goal's "x".
std::string WithCount(const std::string& goal, int count);

/// Through the service of the edition.
void PlayAdvert(int position, CallBack_Void_B callback);
void TellChannelOfPause();

}  // namespace lumenar
