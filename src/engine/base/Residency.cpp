#include "engine/base/Residency.h"

#include <link.h>
#include <malloc.h>
#include <sys/auxv.h>
#include <sys/mman.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>

namespace engine {

namespace {

/// Whether the object's loader writes into its read-only segments; those pages are its own, not the file's.
bool HasTextRelocations(const dl_phdr_info& info) {
    for (int i = 0; i < info.dlpi_phnum; ++i) {
        const ElfW(Phdr)& header = info.dlpi_phdr[i];
        if (header.p_type != PT_DYNAMIC) continue;
        for (auto* entry = reinterpret_cast<const ElfW(Dyn)*>(info.dlpi_addr + header.p_vaddr); entry->d_tag != DT_NULL;
             ++entry) {
            if (entry->d_tag == DT_TEXTREL) return true;
            if (entry->d_tag == DT_FLAGS && (entry->d_un.d_val & DF_TEXTREL) != 0) return true;
        }
    }
    return false;
}

int ReleaseReadOnlySegments(dl_phdr_info* info, std::size_t, void*) {
    // The kernel's own page of system calls is no file.
    if (info->dlpi_addr == getauxval(AT_SYSINFO_EHDR) || HasTextRelocations(*info)) return 0;
    const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& header = info->dlpi_phdr[i];
        if (header.p_type != PT_LOAD || (header.p_flags & PF_W) != 0) continue;
        // Only whole pages of the segment: a page it shares with a writable neighbour holds that one's data.
        const std::uintptr_t start = (info->dlpi_addr + header.p_vaddr + pageSize - 1) & ~(pageSize - 1);
        const std::uintptr_t end = (info->dlpi_addr + header.p_vaddr + header.p_filesz) & ~(pageSize - 1);
        if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED);
    }
    return 0;
}

}  // namespace

void Residency::Release() {
    malloc_trim(0);
    dl_iterate_phdr(ReleaseReadOnlySegments, nullptr);
}

void Residency::Tend() {
    using SteadyClock = std::chrono::steady_clock;
    // Some 3 ms each time, while the drawing thread works through a frame.
    constexpr auto kEvery = std::chrono::seconds(5);
    static SteadyClock::time_point last = SteadyClock::now();
    if (const SteadyClock::time_point now = SteadyClock::now(); now - last >= kEvery) {
        last = now;
        Release();
    }
}

}  // namespace engine
