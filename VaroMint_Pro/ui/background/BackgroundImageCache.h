#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace platform {
class Platform;
}

namespace varomint {

// The image of one background image overlay and the path it came from. A path equal to the
// cached one (both none, or the same text) is not read again; any other replaces the cache,
// empty until the file has been read and decoded on a global queue. A file changed on disk
// under the same path is read again only by a new cache. [main]
class BackgroundImageCache {
public:
    BackgroundImageCache(std::function<void()> changed, platform::Platform& platform);
    explicit BackgroundImageCache(std::function<void()> changed);
    ~BackgroundImageCache();
    BackgroundImageCache(const BackgroundImageCache&) = delete;
    BackgroundImageCache& operator=(const BackgroundImageCache&) = delete;

    void loadImage(const std::optional<QString>& path);

    const std::optional<QImage>& cachedImage() const;
    const std::optional<QString>& cachedPath() const;

private:
    struct State;
    platform::Platform& platform_;
    std::shared_ptr<State> state_;
};

}  // namespace varomint
