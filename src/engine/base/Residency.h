#pragma once

namespace engine {

/// What the process holds resident and no longer uses, given back to the system between scenes and before a run.
class Residency {
public:
    /// Returns the heap's free pages, and the pages of the program's and libraries' read-only parts that loading
    /// touched and play may not need again (relocation tables, start-up code, the pages the kernel maps around each
    /// one touched: most of the software renderer's compiler). Those parts stay mapped from their files, so a page
    /// used again comes back from the file cache.
    static void Release();
    /// For the frame loop, between frames: every few seconds, releases what the renderer's compiler has touched since.
    /// The renderer compiles code for each draw state as it first meets it, most in a run's first seconds and then
    /// now and again, and each compile brings pages of its compiler back, which stay until they are given back.
    static void Tend();
};

}  // namespace engine
