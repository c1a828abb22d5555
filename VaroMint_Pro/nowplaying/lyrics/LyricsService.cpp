#include "VaroMint_Pro/nowplaying/lyrics/LyricsService.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Await.h"
#include "Platform/exec/Executor.h"

namespace varomint {

QString lyricsTrackKey(const QString& artist, const QString& title) {
    return artist.toLower() + u'|' + title.toLower();
}

LyricsService::LyricsService(QObject* parent) : LyricsService(std::make_unique<SyncedLyricsProvider>(), parent) {}

LyricsService::LyricsService(std::unique_ptr<SyncedLyricsProvider> provider, QObject* parent)
    : QObject(parent), provider_(std::move(provider)) {}

LyricsService::~LyricsService() { cancelLookup(); }

void LyricsService::cancelLookup() {
    ++generation_;
    currentFetchTask_.cancel();
}

void LyricsService::loadLyrics(const QString& artist, const QString& title, const std::optional<QString>& album) {
    cancelLookup();
    setCurrentLyrics(std::nullopt);
    setCurrentLineIndex(0);
    if (artist.isEmpty() || title.isEmpty()) {
        setLoading(false);
        return;
    }
    const QString key = lyricsTrackKey(artist, title);
    const auto cached = cache_.constFind(key);
    if (cached != cache_.constEnd()) {
        setCurrentLyrics(*cached);
        setLoading(false);
        return;
    }
    setLoading(true);
    currentFetchTask_ = platform::spawn(platform::Platform::current().executor().main(),
                                        lookUp(artist, title, album, key, generation_));
}

platform::Task<void> LyricsService::lookUp(QString artist, QString title, std::optional<QString> album, QString key,
                                           std::uint64_t generation) {
    // A cancelled lookup may outlive the service: test before touching it.
    const bool cancelledEarly = co_await platform::isCancelled();
    if (cancelledEarly) co_return;
    auto answer = co_await provider_->fetchLyrics(std::move(artist), std::move(title), std::move(album));
    const bool cancelled = co_await platform::isCancelled();
    if (cancelled || generation != generation_) co_return;
    if (answer && answer->syncedLyrics && !answer->syncedLyrics->isEmpty()) {
        QList<LyricLine> lines = parseLRC(*answer->syncedLyrics);
        if (!lines.isEmpty()) {
            SyncedLyrics lyrics{std::move(lines), key};
            cacheLyrics(key, lyrics);
            setCurrentLyrics(std::move(lyrics));
        }
    }
    // Failures end quietly: the view shows that there are no lyrics.
    setLoading(false);
}

void LyricsService::clearLyrics() {
    cancelLookup();
    setCurrentLyrics(std::nullopt);
    setCurrentLineIndex(0);
    setLoading(false);
}

void LyricsService::cacheLyrics(const QString& key, const SyncedLyrics& lyrics) {
    // Any one entry gives way; the cache keeps no order of use. Replacing a key needs no room.
    if (cache_.size() >= maxCacheSize && !cache_.contains(key)) cache_.erase(cache_.begin());
    cache_.insert(key, lyrics);
}

void LyricsService::updateCurrentLine(double playbackTime) {
    if (!currentLyrics_ || currentLyrics_->lines.isEmpty()) return;
    const double t = playbackTime + anticipationOffset;
    int index = 0;
    const QList<LyricLine>& lines = currentLyrics_->lines;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!(lines[i].timestamp <= t)) break;  // also stops at a time that does not compare
        index = int(i);
    }
    setCurrentLineIndex(index);
}

void LyricsService::setCurrentLyrics(std::optional<SyncedLyrics> lyrics) {
    if (lyrics == currentLyrics_) return;
    currentLyrics_ = std::move(lyrics);
    emit currentLyricsChanged();
}

void LyricsService::setCurrentLineIndex(int index) {
    if (index == currentLineIndex_) return;
    currentLineIndex_ = index;
    emit currentLineIndexChanged();
}

void LyricsService::setLoading(bool loading) {
    if (loading == isLoading_) return;
    isLoading_ = loading;
    emit isLoadingChanged();
}

}  // namespace varomint
