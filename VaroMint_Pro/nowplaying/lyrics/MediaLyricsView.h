#pragma once

#include "VaroMint_Pro/ui/ColorScheme.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QString>
#include <QWidget>

#include <memory>

namespace varomint {

class LyricsService;
class MediaServiceProtocol;

// The synced lyrics of the playing track in the now-playing popover: a drawer card showing the
// service's lookup, its absence of lyrics, or the sung line in a box above the coming lines.
// It follows the service's signals and never calls it.
class MediaLyricsView : public QWidget {
    Q_OBJECT

public:
    enum class Content { loading, noLyrics, lyrics };

    // `maxHeight`: the height of the card's content in points.
    MediaLyricsView(MediaServiceProtocol* mediaService, LyricsService* lyricsService, double maxHeight,
                    QWidget* parent = nullptr);
    ~MediaLyricsView() override;

    double maxHeight() const { return maxHeight_; }
    // The popover's scheme; the system's until set.
    void setColorScheme(ColorScheme scheme);
    Content content() const;
    // The state shown: a lookup wins over lyrics still held; lyrics need at least one line.
    static Content contentFor(bool isLoading, bool hasLines);

    // What the lyrics layout shows now: the box's text and the rows' texts and opacities
    // ("(End)" as the one row at the end).
    QString shownCurrentLine() const;
    QStringList shownRows() const;
    QList<double> shownRowOpacities() const;

    QSize sizeHint() const override;

private:
    struct Parts;
    void render();
    void applyColors();

    QPointer<MediaServiceProtocol> mediaService_;
    QPointer<LyricsService> lyricsService_;
    double maxHeight_;
    std::unique_ptr<Parts> parts_;
};

}  // namespace varomint
