#pragma once
// What the files of clips, animators and graphs have in common.
#include <initializer_list>

#include "engine/reflect/Xml.h"

namespace engine {

/// Fails on any other attribute, which would be a slip of the author's.
void ExpectAttributes(const XmlElement& element, std::initializer_list<std::string_view> known);

/// A chart's root, laid over the file that it `extends`. Attributes replace the base's, except that those among
/// `lists` are appended with a comma. A child with the `name` of one of the base's is laid over that one, or takes its
/// place if it has replace="true"; other children come before the base's, and so take precedence.
XmlElement WithBase(const XmlElement& root, std::string_view extension, std::initializer_list<std::string_view> lists);

}  // namespace engine
