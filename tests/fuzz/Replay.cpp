// Feeds a fuzz target the files it is given, and the files below the folders it is given, one at a time, in name
// order: what libFuzzer does with a corpus, without libFuzzer. A crash fails the run; so does an input that takes
// longer than the campaigns allow.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

int main(int argc, char** argv) {
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    namespace fs = std::filesystem;
    std::set<fs::path> inputs;
    for (int i = 1; i < argc; ++i) {
        if (!fs::is_directory(argv[i])) {
            inputs.insert(argv[i]);
            continue;
        }
        for (const auto& entry : fs::recursive_directory_iterator(argv[i])) {
            if (entry.is_regular_file()) inputs.insert(entry.path());
        }
    }
    if (inputs.empty()) {
        std::fprintf(stderr, "no inputs\n");
        return 1;
    }
    constexpr auto kLongest = std::chrono::seconds(10);
    for (const fs::path& input : inputs) {
        std::ifstream file(input, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file), {}};
        const auto start = std::chrono::steady_clock::now();
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        if (std::chrono::steady_clock::now() - start > kLongest) {
            std::fprintf(stderr, "%s: took longer than %lld s\n", input.c_str(),
                         static_cast<long long>(kLongest.count()));
            return 1;
        }
    }
    std::printf("%zu inputs\n", inputs.size());
    return 0;
}
