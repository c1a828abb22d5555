#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/ui/Animation.h"
#include "VaroMint_Pro/ui/SpringCurve.h"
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
// dashed). The caller sets the flags and says whether the card moves to them on a spring. [main]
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
    // At once.
    void setFlags(Flags flags);
    // The card moves from what it draws now to the new flags' card along `spring` (none: at once).
    void setFlags(Flags flags, std::optional<SpringCurve> spring);
    DockPosition dockPosition() const { return dockPosition_; }
    QWidget* content() const { return content_; }

    // The base colour of the flags' state at that state's opacity (confirmation, targeted,
    // plain); the fill asks with 0.18, 0.16, 0.07, the stroke with 0.7, 0.7, 0.3.
    static QColor stateColor(Flags flags, double confirmationOpacity, double targetedOpacity, double plainOpacity);
    // The card behind the content; none when no flag is set.
    static std::optional<ZoneBackground> zoneBackground(Flags flags);
    std::optional<ZoneBackground> zoneBackground() const { return zoneBackground(flags_); }
    // The card `t` of the way from one card to another: colours and line width mixed, the dash
    // the nearer card's; a missing card counts as the other one fully transparent.
    static std::optional<ZoneBackground> mixedBackground(const std::optional<ZoneBackground>& from,
                                                         const std::optional<ZoneBackground>& to, double t);
    // The card drawn now, partway while it moves.
    std::optional<ZoneBackground> drawnBackground() const;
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
    std::optional<ZoneBackground> movingFrom_;  // the card a move started from
    double moveProgress_ = 1;
    Animation move_;
    DockPosition dockPosition_;
    QPointer<QWidget> content_;
    QWidget* clipHost_;          // child: holds the content, clipped to the card
    RoundedClipEffect* clip_;    // owned by clipHost_
};

}  // namespace varomint
