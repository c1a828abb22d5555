#pragma once

#include "VaroMint_Pro/ui/MarqueeScroller.h"

#include <QStaticText>
#include <QWidget>

#include <memory>
#include <optional>

class QPainter;
class QTimer;

namespace varomint {

// A one-line label that scrolls its text sideways, with soft edges, when the text is wider
// than `maxWidth`; otherwise (or without a maximum width) a plain one-line label. The text is
// shown as given, in the widget's font and palette. [main]
class MarqueeText : public QWidget {
    Q_OBJECT

public:
    static constexpr double kSpeed = 15;      // points per second
    static constexpr double kSpacing = 8;     // between the text and its repeat
    static constexpr double kFadeLength = 4;  // of each soft edge

    MarqueeText(QString text, double startDelay, std::optional<double> maxWidth, QWidget* parent = nullptr,
                platform::Platform* platform = nullptr);
    ~MarqueeText() override;

    void setText(const QString& text);
    QString text() const { return text_; }
    // Whether the text scrolls, as measured now.
    bool isMarquee() const;
    const MarqueeScroller& scroller() const { return scroller_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void refresh();
    void measure();
    double textWidth() const { return textWidth_; }
    // Draws the text with its box's left edge at `x`, centred in the height.
    void drawLine(QPainter& painter, double x) const;

    QString text_;
    // Laid out once per text and font: shaping it again on every frame is most of a title's cost.
    QStaticText layout_;
    double textWidth_ = 0;
    double lineHeight_ = 0;
    const double startDelay_;
    const std::optional<double> maxWidth_;
    MarqueeScroller scroller_;
    QTimer* repaint_ = nullptr;  // redraws while a pass runs
};

}  // namespace varomint
