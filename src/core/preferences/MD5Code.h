#pragma once
#include <string>
#include <string_view>

namespace lumenar {

/// Makes text unreadable at a glance, reversibly. Despite its name it is no digest, and it keeps no secret.
/// Saves and enciphered tables depend on its exact output.
class MD5Code {
public:
    static std::string Encode(std::string_view source);
    /// Accepts any text; bytes that make no UTF-8 become replacement characters.
    static std::string Decode(std::string_view source);
};

}  // namespace lumenar
