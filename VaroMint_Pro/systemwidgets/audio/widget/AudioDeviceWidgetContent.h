#pragma once

#include "VaroMint_Pro/systemwidgets/audio/AudioDevice.h"
#include "VaroMint_Pro/systemwidgets/audio/widget/AudioDeviceTileLayout.h"

#include <QLabel>
#include <QSizeF>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

namespace varomint {

class AudioDeviceChangeObserver;
class AudioDeviceServiceProtocol;
class MarqueeText;

// The audio device widget's tile: the default output device's symbol and, on an elongated tile,
// its name over "Output". While shown it follows every change of the default output device.
// It takes no pointer input; the stack opens the panel. [main]
class AudioDeviceWidgetContent : public QWidget {
    Q_OBJECT

public:
    static constexpr double kLabelStartDelay = 2;  // seconds

    AudioDeviceWidgetContent(QSizeF size, bool isVertical, std::shared_ptr<AudioDeviceServiceProtocol> audioService,
                             QWidget* parent = nullptr);
    ~AudioDeviceWidgetContent() override;

    const AudioDeviceTileLayout& layout() const { return layout_; }
    const std::optional<AudioDevice>& currentDevice() const { return currentDevice_; }
    bool isObserving() const { return observer_ != nullptr; }
    QString symbolName() const;
    // The device's name, or "Audio" without one.
    QString label() const;
    // Null on a compact tile.
    MarqueeText* labelView() const { return label_; }
    QLabel* sublabelView() const { return sublabel_; }
    // Where the symbol is drawn.
    QRectF symbolRect() const { return symbolRect_; }

    // Reads the default output device again.
    void refreshDevice();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void placeContent();
    void applyColors();

    const QSizeF size_;
    const AudioDeviceTileLayout layout_;
    const std::shared_ptr<AudioDeviceServiceProtocol> audioService_;
    std::optional<AudioDevice> currentDevice_;
    std::unique_ptr<AudioDeviceChangeObserver> observer_;
    MarqueeText* label_ = nullptr;
    QLabel* sublabel_ = nullptr;
    QRectF symbolRect_;
};

}  // namespace varomint
