/*
 * Passes decoding jobs to a single worker thread through a queue guarded by a mutex. `Make` queues
 * a job and returns its future, and `Work` takes jobs from the front, in the order they came.
 */
#include "app/accounts/avatars/ThumbnailMaker.h"

#include "foundation/Texture2DExtensions.h"
#include "platform/core/Files.h"
#include "platform/graphics/ImageCodecs.h"

namespace zelto {

ThumbnailMaker::ThumbnailMaker() : worker([this](std::stop_token stop) { Work(std::move(stop)); }) {}

ThumbnailMaker::~ThumbnailMaker() {
    worker.request_stop();
    const std::lock_guard lock(mutex);
    // The stop request alone does not end `Work`, because its wait returns true as long as a job
    // is queued. With three jobs waiting, clearing drops all three, and the wait then returns
    // false.
    queue.clear();
}

std::future<TexturePtr> ThumbnailMaker::Make(std::filesystem::path file, int edge) {
    std::packaged_task<TexturePtr()> task([file = std::move(file), edge] {
        const TexturePtr picture = Texture::Decode(Files::ReadText(file).value_or(""));
        return picture ? Texture2DExtensions::Thumbnail(*picture, edge) : nullptr;
    });
    std::future<TexturePtr> thumbnail = task.get_future();
    {
        const std::lock_guard lock(mutex);
        queue.push_back(std::move(task));
    }
    waiting.notify_one();
    return thumbnail;
}

void ThumbnailMaker::Work(std::stop_token stop) {
    for (;;) {
        std::packaged_task<TexturePtr()> task;
        {
            std::unique_lock lock(mutex);
            if (!waiting.wait(lock, stop, [this] { return !queue.empty(); })) break;
            task = std::move(queue.front());
            queue.pop_front();
        }
        // Runs outside the lock, so `Make` can queue more jobs while a picture decodes.
        task();
    }
    // Called on the worker thread itself, after its last job.
    ImageCodecs::EndThread();
}

}  // namespace zelto
