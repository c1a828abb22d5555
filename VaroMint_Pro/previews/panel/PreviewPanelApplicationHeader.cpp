#include "VaroMint_Pro/previews/panel/PreviewPanelApplicationHeader.h"

#include "VaroMint_Pro/settings/AnimationSpeed.h"

#include "VaroMint_Pro/previews/panel/WindowPreviewPanelContent.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/SystemFont.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

namespace varomint {

namespace {

constexpr int kSpacing = 6;
constexpr int kBottomPadding = 4;
constexpr double kHoveredOpacity = 0.7;
constexpr SpringCurve kHoverSpring{0.15, 1};

// A one-line name that gives way first: it shrinks and elides before the figures do.
class ElidedName : public QLabel {
public:
    explicit ElidedName(QString text, QWidget* parent) : QLabel(parent), full_(std::move(text)) {
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        setMinimumWidth(0);
        setText(full_);
    }
    QSize sizeHint() const override { return QSize(fontMetrics().horizontalAdvance(full_) + 1, QLabel::sizeHint().height()); }
    QSize minimumSizeHint() const override { return QSize(0, QLabel::minimumSizeHint().height()); }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QLabel::resizeEvent(event);
        setText(fontMetrics().elidedText(full_, Qt::ElideRight, width()));
    }

private:
    QString full_;
};

}  // namespace

PreviewPanelApplicationHeader::PreviewPanelApplicationHeader(WindowPreviewPanelContent& panel,
                                                             const WindowPreviewPanelViewParts& parts, QWidget* parent)
    : QWidget(parent), panel_(panel) {
    setFont(systemFont(SystemTextStyle::subheadline, QFont::DemiBold));
    setCursor(Qt::PointingHandCursor);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, kBottomPadding);
    row->setSpacing(kSpacing);
    const WindowPreviewPanelInputs& inputs = panel.inputs();
    if (inputs.appIcon && !inputs.appIcon->isNull()) {
        const double side = panel.headerIconSize();
        const qreal ratio = devicePixelRatioF();
        QPixmap pixmap = QPixmap::fromImage(inputs.appIcon->scaled(QSize(int(side * ratio), int(side * ratio)),
                                                                   Qt::KeepAspectRatio, Qt::SmoothTransformation));
        pixmap.setDevicePixelRatio(ratio);
        auto* icon = new QLabel(this);
        icon->setObjectName(QStringLiteral("appIcon"));
        icon->setFixedSize(int(side), int(side));
        icon->setAlignment(Qt::AlignCenter);
        icon->setPixmap(pixmap);
        row->addWidget(icon, 0, Qt::AlignVCenter);
    }
    QWidget* gradient = !inputs.highlightColors.isEmpty() && parts.gradientName ? parts.gradientName(panel, this) : nullptr;
    if (gradient) {
        gradient->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        row->addWidget(gradient, 1, Qt::AlignVCenter);
    } else {
        name_ = new ElidedName(inputs.appName, this);
        name_->setObjectName(QStringLiteral("appName"));
        QPalette palette = name_->palette();
        palette.setColor(QPalette::WindowText, primaryColor(systemColorScheme()));
        name_->setPalette(palette);
        row->addWidget(name_, 1, Qt::AlignVCenter);
    }
    if (parts.processStats) {
        if (QWidget* stats = parts.processStats(panel, this)) {
            // The figures keep their width; the name is truncated first.
            stats->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            row->addWidget(stats, 0, Qt::AlignVCenter);
        }
    }
    row->addStretch(0);

    opacity_ = new QGraphicsOpacityEffect(this);
    opacity_->setOpacity(panel.state().isHeaderHovered ? kHoveredOpacity : 1);
    shownHovered_ = panel.state().isHeaderHovered;
    setGraphicsEffect(opacity_);
    connect(&panel, &WindowPreviewPanelContent::changed, this, &PreviewPanelApplicationHeader::followHover);
}

double PreviewPanelApplicationHeader::drawnOpacity() const { return opacity_->opacity(); }

void PreviewPanelApplicationHeader::followHover() {
    const bool hovered = panel_.state().isHeaderHovered;
    if (hovered == shownHovered_) return;
    shownHovered_ = hovered;
    const double from = opacity_->opacity();
    const double to = hovered ? kHoveredOpacity : 1;
    if (skipsAnimation(currentAnimationSpeed())) {
        fade_.stop();
        opacity_->setOpacity(to);
        return;
    }
    QPointer<QGraphicsOpacityEffect> effect(opacity_);
    fade_.start(kHoverSpring, [effect, from, to](double progress) {
        if (effect) effect->setOpacity(from + (to - from) * progress);
    });
}

void PreviewPanelApplicationHeader::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    panel_.setHeaderHovered(true);
}

void PreviewPanelApplicationHeader::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    panel_.setHeaderHovered(false);
}

void PreviewPanelApplicationHeader::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) panel_.clickHeader();
    QWidget::mouseReleaseEvent(event);
}

}  // namespace varomint
