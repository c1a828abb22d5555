#include "VaroMint_Pro/ui/background/BackgroundImageCache.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "VaroMint_Pro/ui/background/BackgroundImageFile.h"

namespace varomint {

struct BackgroundImageCache::State {
    std::function<void()> changed;
    std::optional<QImage> image;
    std::optional<QString> path;
    std::uint64_t generation = 0;
};

BackgroundImageCache::BackgroundImageCache(std::function<void()> changed, platform::Platform& platform)
    : platform_(platform), state_(std::make_shared<State>()) {
    state_->changed = std::move(changed);
}

BackgroundImageCache::BackgroundImageCache(std::function<void()> changed)
    : BackgroundImageCache(std::move(changed), platform::Platform::current()) {}

BackgroundImageCache::~BackgroundImageCache() = default;

const std::optional<QImage>& BackgroundImageCache::cachedImage() const { return state_->image; }

const std::optional<QString>& BackgroundImageCache::cachedPath() const { return state_->path; }

void BackgroundImageCache::loadImage(const std::optional<QString>& path) {
    State& s = *state_;
    if (path == s.path) return;
    s.path = path;
    const std::uint64_t generation = ++s.generation;
    const bool hadImage = s.image.has_value();
    s.image.reset();
    if (hadImage && s.changed) s.changed();
    if (!path) return;

    std::weak_ptr<State> weak = state_;
    platform::Platform* platform = &platform_;
    platform_.executor().global().post([weak, generation, platform, file = *path] {
        std::optional<QImage> image = background_image_file::read(file, platform->fileSystem());
        platform->executor().main().post([weak, generation, image = std::move(image)]() mutable {
            const auto current = weak.lock();
            // Dropped when the overlay has gone or asked for another path meanwhile.
            if (!current || current->generation != generation || !image) return;
            current->image = std::move(image);
            if (current->changed) current->changed();
        });
    });
}

}  // namespace varomint
