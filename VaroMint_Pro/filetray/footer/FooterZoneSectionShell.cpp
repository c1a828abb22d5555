#include "VaroMint_Pro/filetray/footer/FooterZoneSectionShell.h"

#include "VaroMint_Pro/filetray/footer/DockCardShape.h"
#include "VaroMint_Pro/panels/RoundedClipEffect.h"
#include "VaroMint_Pro/ui/ColorMixing.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/ResolvedAccentColor.h"
#include "VaroMint_Pro/ui/background/DockZoneBackground.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>

namespace varomint {

namespace {

// Holds the content and follows its size requests.
class ShellClipHost : public QWidget {
public:
    ShellClipHost(QWidget* parent, std::function<void()> changed) : QWidget(parent), changed_(std::move(changed)) {}

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::LayoutRequest && changed_) changed_();
        return QWidget::event(event);
    }

private:
    std::function<void()> changed_;
};

}  // namespace

FooterZoneSectionShell::FooterZoneSectionShell(bool isTargeted, DockPosition dockPosition, bool confirmationActive,
                                               bool showsBackground, QWidget* content, QWidget* parent)
    : QWidget(parent),
      flags_{.isTargeted = isTargeted, .confirmationActive = confirmationActive, .showsBackground = showsBackground},
      dockPosition_(dockPosition),
      content_(content),
      clipHost_(new ShellClipHost(this, [this] { place(); updateGeometry(); })),
      clip_(new RoundedClipEffect(dockCardRadius(), clipHost_)) {
    clipHost_->setGraphicsEffect(clip_);
    if (content_) {
        content_->setParent(clipHost_);
        content_->show();
    }
    place();
}

void FooterZoneSectionShell::setFlags(Flags flags) { setFlags(flags, std::nullopt); }

void FooterZoneSectionShell::setFlags(Flags flags, std::optional<SpringCurve> spring) {
    if (flags == flags_) return;
    const std::optional<ZoneBackground> drawn = drawnBackground();
    flags_ = flags;
    move_.stop();
    movingFrom_.reset();
    moveProgress_ = 1;
    if (spring && drawn != zoneBackground()) {
        movingFrom_ = drawn;
        moveProgress_ = 0;
        move_.start(*spring, [this](double progress) {
            moveProgress_ = progress;
            update();
        });
    }
    update();
}

std::optional<FooterZoneSectionShell::ZoneBackground> FooterZoneSectionShell::mixedBackground(
    const std::optional<ZoneBackground>& from, const std::optional<ZoneBackground>& to, double t) {
    if (!from && !to) return std::nullopt;
    if (t >= 1) return to;
    const auto transparent = [](ZoneBackground card) {
        card.fill = withAlpha(card.fill, 0);
        card.stroke = withAlpha(card.stroke, 0);
        return card;
    };
    const ZoneBackground a = from ? *from : transparent(*to);
    const ZoneBackground b = to ? *to : transparent(*from);
    StrokeStyle stroke = t < 0.5 ? a.strokeStyle : b.strokeStyle;
    stroke.lineWidth = mix(a.strokeStyle.lineWidth, b.strokeStyle.lineWidth, t);
    return ZoneBackground{.fill = mixed(a.fill, b.fill, t), .stroke = mixed(a.stroke, b.stroke, t), .strokeStyle = stroke};
}

std::optional<FooterZoneSectionShell::ZoneBackground> FooterZoneSectionShell::drawnBackground() const {
    return mixedBackground(movingFrom_, zoneBackground(), moveProgress_);
}

QColor FooterZoneSectionShell::stateColor(Flags flags, double confirmationOpacity, double targetedOpacity,
                                          double plainOpacity) {
    const ColorScheme scheme = systemColorScheme();
    if (flags.confirmationActive) return withOpacity(systemGreenColor(scheme), confirmationOpacity);
    if (flags.isTargeted) return withOpacity(resolvedAccentColor(), targetedOpacity);
    return withOpacity(primaryColor(scheme), plainOpacity);
}

std::optional<FooterZoneSectionShell::ZoneBackground> FooterZoneSectionShell::zoneBackground(Flags flags) {
    if (!flags.isTargeted && !flags.confirmationActive && !flags.showsBackground) return std::nullopt;
    StrokeStyle stroke;
    if (flags.isTargeted || flags.confirmationActive) {
        // The width follows the drag alone; the colour gives the confirmation precedence.
        stroke.lineWidth = flags.isTargeted ? 2 : 1;
    } else {
        stroke.lineWidth = 1;
        stroke.dash = {6, 4};
    }
    return ZoneBackground{.fill = stateColor(flags, 0.18, 0.16, 0.07),
                          .stroke = stateColor(flags, 0.7, 0.7, 0.3),
                          .strokeStyle = stroke};
}

QRectF FooterZoneSectionShell::contentRect(DockPosition position, QSizeF size, double contentHeight) {
    if (isVertical(position)) return QRectF(QPointF(0, 0), size);
    // Across the full width at its own height, centred in the height.
    const double h = std::clamp(contentHeight, 0.0, size.height());
    return QRectF(0, (size.height() - h) / 2, size.width(), h);
}

QSize FooterZoneSectionShell::sizeHint() const { return content_ ? content_->sizeHint() : QSize(); }

QSize FooterZoneSectionShell::minimumSizeHint() const { return content_ ? content_->minimumSizeHint() : QSize(); }

void FooterZoneSectionShell::place() {
    const QRectF area = contentRect(dockPosition_, QSizeF(size()), content_ ? content_->sizeHint().height() : 0);
    clipHost_->setGeometry(area.toRect());
    if (content_) content_->setGeometry(clipHost_->rect());
}

void FooterZoneSectionShell::paintEvent(QPaintEvent*) {
    // The card radius is read at each redraw.
    clip_->setRadius(dockCardRadius());
    const std::optional<ZoneBackground> background = drawnBackground();
    if (!background) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    DockZoneBackground::paint(p, QRectF(rect()), [](const QRectF& r) { return dockCardShape(r); }, background->fill,
                              background->stroke, background->strokeStyle);
}

void FooterZoneSectionShell::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place();
}

}  // namespace varomint
