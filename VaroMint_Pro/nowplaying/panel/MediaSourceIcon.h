#pragma once

#include <QAbstractButton>
#include <QImage>
#include <QPointer>

#include <functional>

namespace varomint {

class MediaButtonStyle;
class MediaServiceProtocol;

// The icon of the application that plays the current media, at the leading end of the card's
// controls. Hovered it turns into a close mark and a click clears the media source; otherwise
// a click runs `openSource`. Without an icon it is empty and takes no clicks. [main]
class MediaSourceIcon : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr double kSide = 40;
    static constexpr double kIconSide = 22;

    MediaSourceIcon(MediaServiceProtocol* mediaService, std::function<void()> openSource, QWidget* parent = nullptr);
    ~MediaSourceIcon() override;

    bool isHovering() const { return isHovering_; }
    bool isPressed() const { return isPressed_; }
    bool hasIcon() const { return !icon_.isNull(); }
    // Reads the source's icon again.
    void refresh();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void activate();

    QPointer<MediaServiceProtocol> mediaService_;
    std::function<void()> openSource_;
    MediaButtonStyle* style_ = nullptr;
    QImage icon_;
    bool isHovering_ = false;
    bool isPressed_ = false;
};

}  // namespace varomint
