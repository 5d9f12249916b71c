#pragma once

#include <string>

namespace zelto {

class TestRuntime;

/// Loads a project that may be anything and, if that works, plays it for some frames with a drag, stops it and plays it
/// again. Throws `std::logic_error` if the engine's own bookkeeping is wrong afterwards.
void PlayHostileProject(TestRuntime& runtime, const std::string& projectText);

}  // namespace zelto
