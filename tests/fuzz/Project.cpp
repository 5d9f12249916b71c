/*
 * Fuzzes whole projects by editing them as JSON documents instead of loose bytes, so that inputs
 * stay close to something playable, and then plays each one in a runtime of its own.
 */
#include <cstring>

#include "support/TestRuntime.h"
#include "support/engine/HostilePlay.h"
#include "support/engine/ProjectMutator.h"

using namespace zelto;

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

ProjectMutator& Mutator() {
    static ProjectMutator mutator = [] {
        // This runtime lasts only while the mutator is built, so it is gone before a test input
        // creates another.
        const TestRuntime runtime;
        return ProjectMutator();
    }();
    return mutator;
}

}  // namespace

/// Projects are longer than the fuzzer's default limit, and the errors they log would drown its own output.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static char roomForProjects[] = "-max_len=60000", noLog[] = "-close_fd_mask=2";
    // Static, because the caller goes on using the array through argv after this function returns.
    static std::vector<char*> arguments(*argv, *argv + *argc);
    arguments.insert(arguments.begin() + 1, {roomForProjects, noLog});
    *argc = static_cast<int>(arguments.size());
    // The closing null is not counted in argc, and data() is taken after it because growth may
    // move the array.
    arguments.push_back(nullptr);
    *argv = arguments.data();
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    // One seed in twenty gets plain byte changes, which can break the JSON itself.
    if (size > 0 && seed % 20 == 0) return LLVMFuzzerMutate(data, size, maxSize);

    Json document = Json::Parse({reinterpret_cast<const char*>(data), size});
    if (document["Scenes"].IsEmpty()) document = ProjectMutator::StartingPoint();
    // Makes one to seven edits: seed 10 gives four, with seeds 10 to 13.
    for (unsigned step = 0; step <= seed % 7; ++step) Mutator().Mutate(document, seed + step);
    const std::string text = document.Dump();
    // Nothing has been written yet, so the old input stands.
    if (text.size() > maxSize) return size;
    std::memcpy(data, text.data(), text.size());
    return text.size();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TestRuntime runtime;
    PlayHostileProject(runtime, std::string(data, data + size));
    return 0;
}
