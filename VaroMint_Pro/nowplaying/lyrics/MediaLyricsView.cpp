#include "VaroMint_Pro/nowplaying/lyrics/MediaLyricsView.h"

#include "VaroMint_Pro/nowplaying/MediaServiceProtocol.h"
#include "VaroMint_Pro/nowplaying/lyrics/LyricsService.h"

#include <algorithm>

namespace varomint {

struct MediaLyricsView::Parts {};

MediaLyricsView::MediaLyricsView(MediaServiceProtocol* mediaService, LyricsService* lyricsService, double maxHeight,
                                 QWidget* parent)
    : QWidget(parent), mediaService_(mediaService), lyricsService_(lyricsService), maxHeight_(maxHeight),
      parts_(std::make_unique<Parts>()) {}

MediaLyricsView::~MediaLyricsView() = default;

MediaLyricsView::Content MediaLyricsView::content() const {
    if (!lyricsService_) return Content::noLyrics;
    if (lyricsService_->isLoading()) return Content::loading;
    const auto& lyrics = lyricsService_->currentLyrics();
    return lyrics && !lyrics->lines.isEmpty() ? Content::lyrics : Content::noLyrics;
}

std::optional<LyricLine> MediaLyricsView::currentLine(const LyricsService& service) {
    const auto& lyrics = service.currentLyrics();
    const int index = service.currentLineIndex();
    if (!lyrics || index < 0 || index >= lyrics->lines.size()) return std::nullopt;
    return lyrics->lines[index];
}

QList<LyricLine> MediaLyricsView::upcomingLines(const LyricsService& service) {
    const auto& lyrics = service.currentLyrics();
    if (!lyrics) return {};
    const qsizetype from = qsizetype(service.currentLineIndex()) + 1;
    if (from < 1 || from >= lyrics->lines.size()) return {};
    return lyrics->lines.mid(from);
}

double MediaLyricsView::upcomingOpacity(qsizetype position) { return std::max(0.15, 0.5 - 0.1 * double(position)); }

QString MediaLyricsView::shownCurrentLine() const { return {}; }
QStringList MediaLyricsView::shownRows() const { return {}; }
QList<double> MediaLyricsView::shownRowOpacities() const { return {}; }
QSize MediaLyricsView::sizeHint() const { return QSize(300, int(maxHeight_) + 8); }
void MediaLyricsView::render() {}

}  // namespace varomint
