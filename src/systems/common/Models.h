#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

/// A copy of the template, at the origin of `parent` if there is one; none for none.
Ref<Node> PlaceModel(Ref<Template> model, Ref<Node> parent = {});
/// The same by path. A missing template is logged.
Ref<Node> PlaceModel(std::string_view path, Ref<Node> parent = {});

}  // namespace lumenar
