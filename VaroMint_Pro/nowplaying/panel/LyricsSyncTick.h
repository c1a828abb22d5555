#pragma once

#include "Platform/core/Types.h"
#include "Platform/exec/WorkItem.h"

#include <QObject>
#include <QPointer>

#include <chrono>

namespace platform {
class Platform;
}

namespace varomint {

class LyricsService;
class MediaServiceProtocol;

// The card's invisible lyrics clock: while active and the track plays, it moves the lyrics
// service's current line to the media's elapsed time four times a second. Every change of
// `isActive` or of the playback rate restarts it with one update at once (when active), so
// opening the pane or resuming starts on the right line and pausing stops after one last
// update. Runs on the platform's main queue. [main]
class LyricsSyncTick : public QObject {
    Q_OBJECT

public:
    static constexpr platform::Duration kInterval = std::chrono::milliseconds(250);

    LyricsSyncTick(MediaServiceProtocol* mediaService, LyricsService* lyricsService, bool isActive,
                   QObject* parent = nullptr, platform::Platform* platform = nullptr);
    ~LyricsSyncTick() override;

    bool isActive() const { return isActive_; }
    void setActive(bool active);
    // Whether periodic updates are scheduled.
    bool isTicking() const { return ticking_; }

private:
    void rebuild();
    void update();
    void scheduleNext();

    QPointer<MediaServiceProtocol> mediaService_;
    QPointer<LyricsService> lyricsService_;
    platform::Platform& platform_;
    bool isActive_;
    bool ticking_ = false;
    double lastRate_ = 0;
    platform::WorkItem next_;
};

}  // namespace varomint
