#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <future>
#include <mutex>
#include <stop_token>
#include <thread>

#include "platform/graphics/Texture.h"

namespace zelto {

/// Makes thumbnails of picture files, one after another on a thread of its own, so that the image picker neither waits
/// for a photograph to decode nor for one that it no longer needs: `Service<ThumbnailMaker>()`. It ends with the
/// runtime: what is still waiting is dropped (its future holds a broken promise), and the one being made is waited
/// for, so that no decoding outlives the app.
class ThumbnailMaker {
public:
    ThumbnailMaker();
    ~ThumbnailMaker();

    /// The middle square of the picture at `edge` pixels a side, or null when the file holds none.
    std::future<TexturePtr> Make(std::filesystem::path file, int edge);

private:
    void Work(std::stop_token stop);

    std::mutex mutex;
    std::condition_variable_any waiting;
    std::deque<std::packaged_task<TexturePtr()>> queue;
    std::jthread worker;  // Last, so that it is stopped and joined before the rest goes.
};

}  // namespace zelto
