#pragma once

#include "Platform/exec/TaskHandle.h"
#include "VaroMint_Pro/nowplaying/lyrics/LyricLine.h"
#include "VaroMint_Pro/nowplaying/lyrics/SyncedLyricsProvider.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace varomint {

// The lines of one track and the key they were loaded under.
struct SyncedLyrics {
    QList<LyricLine> lines;  // ascending, never empty once published or cached
    QString trackId;

    // One track's lyrics are the same lyrics whatever lines a later lookup brings.
    bool operator==(const SyncedLyrics& other) const { return trackId == other.trackId; }
};

// The key of a track's lyrics: lower-case artist, "|", lower-case title. The album is not part.
QString lyricsTrackKey(const QString& artist, const QString& title);

// The synced lyrics of the playing track and the line being sung, for the now-playing popover,
// which drives it: it loads on a track change, clears when the track goes, and reports the
// playback position. Lookups that succeed are cached for the life of the service. [main]
class LyricsService : public QObject {
    Q_OBJECT

public:
    static constexpr qsizetype maxCacheSize = 100;
    static constexpr double anticipationOffset = 0.3;  // a line becomes current this much earlier

    explicit LyricsService(QObject* parent = nullptr);
    explicit LyricsService(std::unique_ptr<SyncedLyricsProvider> provider, QObject* parent = nullptr);
    ~LyricsService() override;

    const std::optional<SyncedLyrics>& currentLyrics() const { return currentLyrics_; }
    int currentLineIndex() const { return currentLineIndex_; }
    bool isLoading() const { return isLoading_; }

    // Shows the track's lyrics: at once from the cache, else after a lookup. A running lookup is
    // abandoned; an empty artist or title shows none.
    void loadLyrics(const QString& artist, const QString& title, const std::optional<QString>& album);
    // Forgets the current lyrics and abandons a running lookup; the cache stays.
    void clearLyrics();
    // Makes the line sung at `playbackTime` (seconds) current, a little ahead of its time stamp.
    void updateCurrentLine(double playbackTime);

    // Stores under `key`; when full, one arbitrary entry gives way first.
    void cacheLyrics(const QString& key, const SyncedLyrics& lyrics);
    qsizetype cachedCount() const { return cache_.size(); }
    bool isCached(const QString& key) const { return cache_.contains(key); }

signals:
    void currentLyricsChanged();
    void currentLineIndexChanged();
    void isLoadingChanged();

private:
    platform::Task<void> lookUp(QString artist, QString title, std::optional<QString> album, QString key,
                                std::uint64_t generation);
    void setCurrentLyrics(std::optional<SyncedLyrics> lyrics);
    void setCurrentLineIndex(int index);
    void setLoading(bool loading);
    void cancelLookup();

    std::optional<SyncedLyrics> currentLyrics_;
    int currentLineIndex_ = 0;
    bool isLoading_ = false;
    std::unique_ptr<SyncedLyricsProvider> provider_;
    QHash<QString, SyncedLyrics> cache_;
    platform::TaskHandle<void> currentFetchTask_;
    // Bumped by every load and clear: an answer for an older generation changes nothing.
    std::uint64_t generation_ = 0;
};

}  // namespace varomint
