#pragma once

#include <QWidget>

namespace varomint {

// What stands in the place of one card while the panel has nothing to draw: the loading
// indicator with "Loading...", the window symbol with "No windows", or the magnifying glass with
// "No matches" for a search that found nothing. Centred in a frame as large as a card's image
// (cardWidth × 0.625 cardWidth). Its font is the text's: caption 1 while loading, else subheadline.
class PreviewPanelPlaceholder : public QWidget {
    Q_OBJECT

public:
    enum class Kind { loading, empty, noMatches };

    PreviewPanelPlaceholder(Kind kind, double cardWidth, QWidget* parent = nullptr);

    Kind kind() const { return kind_; }
    // The text drawn, localized.
    QString text() const { return text_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind kind_;
    QSizeF frame_;
    QString text_;
};

}  // namespace varomint
