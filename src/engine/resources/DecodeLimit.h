#pragma once
#include <cstddef>

namespace engine {

/// While one lives on a thread, SDL and the decoders that allocate through it refuse any single block larger than
/// `bytes`, so that a picture or sound whose header claims a huge size fails to decode instead of exhausting memory.
/// Limits nest; the innermost holds.
class DecodeLimit {
public:
    /// Enough for the longest piece of music an artist may lay over the content.
    static constexpr std::size_t kSoundBytes = std::size_t{256} << 20;

    explicit DecodeLimit(std::size_t bytes);
    DecodeLimit(const DecodeLimit&) = delete;
    DecodeLimit& operator=(const DecodeLimit&) = delete;
    ~DecodeLimit();

private:
    std::size_t outer;
};

}  // namespace engine
