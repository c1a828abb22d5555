#include "VaroMint_Pro/nowplaying/panel/LyricsSyncTick.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "VaroMint_Pro/nowplaying/MediaServiceProtocol.h"
#include "VaroMint_Pro/nowplaying/lyrics/LyricsService.h"

namespace varomint {

LyricsSyncTick::LyricsSyncTick(MediaServiceProtocol* mediaService, LyricsService* lyricsService, bool isActive,
                               QObject* parent, platform::Platform* platform)
    : QObject(parent),
      mediaService_(mediaService),
      lyricsService_(lyricsService),
      platform_(platform ? *platform : platform::Platform::current()),
      isActive_(isActive) {
    if (mediaService_) {
        lastRate_ = mediaService_->currentMedia().playbackRate;
        connect(mediaService_, &MediaServiceProtocol::currentMediaChanged, this, [this] {
            const double rate = mediaService_->currentMedia().playbackRate;
            if (rate == lastRate_) return;
            lastRate_ = rate;
            rebuild();
        });
    }
    rebuild();
}

LyricsSyncTick::~LyricsSyncTick() { next_.cancel(); }

void LyricsSyncTick::setActive(bool active) {
    if (active == isActive_) return;
    isActive_ = active;
    rebuild();
}

void LyricsSyncTick::rebuild() {
    next_.cancel();
    ticking_ = isActive_ && mediaService_ && mediaService_->currentMedia().isPlaying();
    update();
    if (ticking_) scheduleNext();
}

void LyricsSyncTick::update() {
    if (!isActive_ || !mediaService_ || !lyricsService_) return;
    lyricsService_->updateCurrentLine(mediaService_->interpolatedElapsedTime());
}

void LyricsSyncTick::scheduleNext() {
    QPointer<LyricsSyncTick> self(this);
    next_ = platform_.executor().main().postAfter(kInterval, [self] {
        if (!self || !self->ticking_) return;
        self->update();
        self->scheduleNext();
    });
}

}  // namespace varomint
