#pragma once

#include "VaroMint_Pro/ui/AnimatedValue.h"

#include <QPointer>
#include <QSizeF>
#include <QString>
#include <QWidget>

namespace varomint {

class InlineSlider;
class VolumeController;

// An idle wide or tall now-playing tile's volume control: the speaker symbol, the percentage
// and a slider, following every change of the output volume. [main]
class NowPlayingIdleVolumeView : public QWidget {
    Q_OBJECT

public:
    NowPlayingIdleVolumeView(QSizeF size, bool isVertical, QWidget* parent = nullptr,
                             VolumeController* volume = nullptr);

    // "42 %": the volume in percent, halves rounded away from zero.
    static QString volumePercentText(double volume);

    QString symbolName() const;
    QString percentText() const;
    InlineSlider* slider() const { return slider_; }
    // The speaker icon's box: as wide as the widest speaker symbol, whichever shows.
    QRectF speakerRect() const { return speaker_; }
    // Where the percentage is drawn, and its font's size after shrinking to fit.
    QRectF percentRect() const { return percent_; }
    double percentFontSize() const { return percentFontSize_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();
    void layOut();

    const QSizeF size_;
    const bool isVertical_;
    QPointer<VolumeController> volume_;
    InlineSlider* slider_ = nullptr;
    // Where the slider's thumb shows the volume: it springs to a volume set by scrolling.
    AnimatedValue thumb_;
    QRectF speaker_;
    QRectF percent_;
    double percentFontSize_ = 0;
};

}  // namespace varomint
