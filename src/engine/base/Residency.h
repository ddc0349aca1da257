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
};

}  // namespace engine
