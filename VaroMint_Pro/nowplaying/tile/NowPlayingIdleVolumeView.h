#pragma once

#include <QPointer>
#include <QSizeF>
#include <QString>
#include <QWidget>

class QLabel;

namespace varomint {

class InlineSlider;
class VolumeController;

// An idle wide or tall now-playing tile's volume control: the speaker symbol, the percentage
// and a slider, following every change of the output volume. [main]
class NowPlayingIdleVolumeView : public QWidget {
    Q_OBJECT

public:
    // `volume` is the shared controller when none is given.
    NowPlayingIdleVolumeView(QSizeF size, bool isVertical, QWidget* parent = nullptr,
                             VolumeController* volume = nullptr);

    // "42 %": the volume in percent, halves rounded away from zero.
    static QString volumePercentText(double volume);

    QString symbolName() const;
    QString percentText() const;
    InlineSlider* slider() const { return slider_; }
    // The speaker icon's box: as wide as the widest speaker symbol, whichever shows.
    QRectF speakerRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();
    void layOut();

    const QSizeF size_;
    const bool isVertical_;
    QPointer<VolumeController> volume_;
    QLabel* percent_ = nullptr;
    InlineSlider* slider_ = nullptr;
    QRectF speaker_;
};

}  // namespace varomint
