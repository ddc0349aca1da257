#pragma once
#include <string>
#include <string_view>

namespace engine {

/// The save: texts, ints and floats by key, read from the `SaveFolder` at first use.
/// A key holds one kind of value; asking for another kind gives the fallback.
class Preferences {
public:
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static bool HasKey(std::string_view key);

    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Asks for one write at the end of this frame, so that all of a purchase is saved or none of it. The save as it
    /// stands then is written behind the game, on a thread of its own.
    static void Flush();
    /// Waits for the writes handed over so far, and takes in how they went.
    static void AwaitWrites();
    /// Writes now, after those handed over, if anything has changed: for pause and exit. A failure leaves the old save,
    /// is a fault once until a write succeeds again, and is tried again every `kRetrySeconds` of real time for as long
    /// as the game runs.
    static bool Commit();
    /// Whether the last write failed, so that the save lags behind the game; the player should be told.
    static bool IsBehind();
    static constexpr float kRetrySeconds = 2;
    /// Commits and forgets everything; the next use reads the file again, as after a restart.
    static void Unload();
    /// Forgets everything without writing it, once the writes handed over are done; the next use reads the file again.
    static void Forget();

    /// Made once and kept with the save, also through `DeleteAll`.
    static std::string DeviceId();

    /// For a purchase whose pay arrives some frames later, such as a prize at the end of a spin: while one lives,
    /// nothing is written, so that the purchase and what it pays are saved together, or neither is.
    class Together {
    public:
        Together();
        Together(const Together&) = delete;
        Together& operator=(const Together&) = delete;
        ~Together();
    };
    /// Whether a `Together` lives, so that what changed since the last write waits for its pay.
    static bool IsHeld();
};

}  // namespace engine
