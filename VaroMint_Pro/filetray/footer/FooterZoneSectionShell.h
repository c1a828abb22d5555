#pragma once

#include "VaroMint_Pro/dockmodel/DockPosition.h"
#include "VaroMint_Pro/ui/StrokeStyle.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace varomint {

class RoundedClipEffect;

// The card a pinned folder section draws its content in: the content stretched along the dock
// and clipped to the card shape, over a background that shows a hovering file drag (accent), a
// finished move into the folder (green) or, with backgrounds on, just the section (faint,
// dashed). Holds no state; the caller sets the flags and animates their changes. [main]
class FooterZoneSectionShell : public QWidget {
    Q_OBJECT

public:
    struct Flags {
        bool isTargeted = false;
        bool confirmationActive = false;
        bool showsBackground = false;
        bool operator==(const Flags&) const = default;
    };
    struct ZoneBackground {
        QColor fill;
        QColor stroke;
        StrokeStyle strokeStyle;
        bool operator==(const ZoneBackground&) const = default;
    };

    FooterZoneSectionShell(bool isTargeted, DockPosition dockPosition, bool confirmationActive, bool showsBackground,
                           QWidget* content, QWidget* parent = nullptr);

    Flags flags() const { return flags_; }
    void setFlags(Flags flags);
    DockPosition dockPosition() const { return dockPosition_; }
    QWidget* content() const { return content_; }

    // The base colour of the flags' state at that state's opacity (confirmation, targeted,
    // plain); the fill asks with 0.18, 0.16, 0.07, the stroke with 0.7, 0.7, 0.3.
    static QColor stateColor(Flags flags, double confirmationOpacity, double targetedOpacity, double plainOpacity);
    // The card behind the content; none when no flag is set.
    static std::optional<ZoneBackground> zoneBackground(Flags flags);
    std::optional<ZoneBackground> zoneBackground() const { return zoneBackground(flags_); }
    // Where the content lies in a shell of `size`; `contentHeight` is its own (horizontal docks).
    static QRectF contentRect(DockPosition position, QSizeF size, double contentHeight);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();

    Flags flags_;
    DockPosition dockPosition_;
    QPointer<QWidget> content_;
    QWidget* clipHost_;          // child: holds the content, clipped to the card
    RoundedClipEffect* clip_;    // owned by clipHost_
};

}  // namespace varomint
