#pragma once

#include "VaroMint_Pro/nowplaying/MediaInfo.h"
#include "VaroMint_Pro/ui/AnimatedValue.h"

#include <QFont>
#include <QString>
#include <QWidget>

namespace varomint {

class MarqueeText;

// One line of the card's text column: a marquee of fixed height at an opacity, leading or
// centred. A new text fades in. [main]
class NowPlayingTextLine : public QWidget {
    Q_OBJECT

public:
    NowPlayingTextLine(double height, double maxWidth, QFont font, Qt::Alignment alignment, QWidget* parent = nullptr);
    ~NowPlayingTextLine() override;

    void setText(const QString& text, double opacity);
    QString text() const;
    // The opacity the line settles at, and the one drawn now.
    double targetOpacity() const { return targetOpacity_; }
    double opacity() const { return opacity_.value(); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void place();
    void applyOpacity();

    MarqueeText* marquee_;
    Qt::Alignment alignment_;
    double targetOpacity_ = 1;
    AnimatedValue opacity_;
};

// What a line shows: the text and its opacity.
struct NowPlayingLineText {
    QString text;
    double opacity = 1;
    bool operator==(const NowPlayingLineText&) const = default;
};

// The three lines' texts for `media`: the title or the localized "Not Playing" at half
// opacity; the artist and album, or a blank that keeps the line's height.
NowPlayingLineText nowPlayingTitleLine(const MediaInfo& media);
NowPlayingLineText nowPlayingArtistLine(const MediaInfo& media);
NowPlayingLineText nowPlayingAlbumLine(const MediaInfo& media);

// Title, artist and album, spacing 2; compact lines are leading aligned, full ones centred.
class NowPlayingTextColumn : public QWidget {
    Q_OBJECT

public:
    NowPlayingTextColumn(bool full, double width, QWidget* parent = nullptr);

    void display(const MediaInfo& media);
    const NowPlayingTextLine& title() const { return *title_; }
    const NowPlayingTextLine& artist() const { return *artist_; }
    const NowPlayingTextLine& album() const { return *album_; }

private:
    NowPlayingTextLine* title_;
    NowPlayingTextLine* artist_;
    NowPlayingTextLine* album_;
};

}  // namespace varomint
