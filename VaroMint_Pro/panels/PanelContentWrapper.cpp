#include "VaroMint_Pro/panels/PanelContentWrapper.h"

#include "VaroMint_Pro/panels/PanelContentSize.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"

#include "VaroMint_Pro/panels/PanelPresentationEffect.h"
#include "VaroMint_Pro/panels/PanelPresentationState.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/ui/DockBackgroundPainter.h"
#include "VaroMint_Pro/ui/Geometry.h"
#include "VaroMint_Pro/ui/SettingBinding.h"

#include <QEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

namespace varomint {

namespace {
constexpr double kSizeChangeSeconds = 0.35;
}

// The rounded area the content and the pointer live in.
class PanelContentWrapper::Frame : public QWidget {
public:
    explicit Frame(PanelContentWrapper& wrapper) : QWidget(&wrapper), wrapper_(wrapper) {
        setAttribute(Qt::WA_TranslucentBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QRectF r(rect());
        if (wrapper_.options_.showsBackground) {
            paintDockBackground(p, r, wrapper_.cornerRadius_, wrapper_.options_.backgroundConfiguration,
                                DockBackgroundSurface::panel, wrapper_.scheme_);
            return;
        }
        // Nothing visible, but the whole rounded area takes the pointer.
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(geometry::continuousRoundedRect(r, wrapper_.cornerRadius_), QColor(0, 0, 0, 1));
    }

private:
    PanelContentWrapper& wrapper_;
};

PanelContentWrapper::PanelContentWrapper(Options options, std::unique_ptr<QWidget> content, QWidget* parent)
    : QWidget(parent), options_(std::move(options)), scheme_(systemColorScheme()) {
    setObjectName(QStringLiteral("PanelContentWrapper"));
    setAttribute(Qt::WA_TranslucentBackground);
    auto* radius = new SettingBinding<double>(this, SettingsKeys::panelCornerRadius(), [this](double r) {
        cornerRadius_ = r;
        if (effect_) effect_->setClipRadius(r);
        frame_->update();
    });
    cornerRadius_ = radius->value();

    frame_ = new Frame(*this);
    scroll_ = new QScrollArea(frame_);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setWidgetResizable(false);
    scroll_->setAttribute(Qt::WA_TranslucentBackground);
    scroll_->viewport()->setAutoFillBackground(false);
    scroll_->viewport()->installEventFilter(this);
    if (content) {
        content_ = content.release();
        scroll_->setWidget(content_);
        content_->setAutoFillBackground(false);  // the scroll area turns it on; panels are clear
        content_->installEventFilter(this);
    }
    effect_ = new PanelPresentationEffect(options_.state,
                                          {.scaleAnchor = options_.scaleAnchor,
                                           .presentationSpeed = options_.presentationSpeed,
                                           .style = options_.presentationStyle,
                                           .animates = options_.animatesPresentation,
                                           .onPresented = [this] { markPresented(); },
                                           .clipRadius = cornerRadius_},
                                          this);
    frame_->setGraphicsEffect(effect_);
}

PanelContentWrapper::~PanelContentWrapper() = default;

PanelContentWrapper* PanelContentWrapper::enclosing(const QWidget* widget) {
    for (QObject* o = widget ? widget->parent() : nullptr; o; o = o->parent())
        if (auto* w = qobject_cast<PanelContentWrapper*>(o)) return w;
    return nullptr;
}

void PanelContentWrapper::scrollTo(QWidget* child) {
    if (child) scroll_->ensureWidgetVisible(child, 0, 0);
}

void PanelContentWrapper::setColorScheme(ColorScheme scheme) {
    scheme_ = scheme;
    frame_->update();
}

void PanelContentWrapper::measure() {
    if (!content_) return;
    // What the content wants, within the limits it set itself (a fixed size wins).
    const QSize hint = panelContentSize(*content_);
    const QSizeF size(hint);
    if (measured_ && *measured_ == size) return;
    measured_ = size;
    // The content keeps its own size inside the scroll area; the display size shows part of it.
    content_->resize(hint);
    handleSizeChange(size);
}

void PanelContentWrapper::handleSizeChange(QSizeF s) {
    const QSizeF limited = geometry::limited(s, options_.maxSize);
    if (options_.onSizeChange) options_.onSizeChange(limited);
    if (!appeared_) {
        sizeAnimation_.stop();
        setDisplaySize(limited);
        return;
    }
    // The speed setting is applied once to this animation.
    const auto d = scaledAnimationDuration(seconds(kSizeChangeSeconds), currentAnimationSpeed());
    const QSizeF from = displaySize_.value_or(limited);
    if (!d) {
        sizeAnimation_.stop();
        setDisplaySize(limited);
        return;
    }
    sizeAnimation_.start(*d, TimingCurve::panelFrame(), [this, from, limited](double p) {
        setDisplaySize(QSizeF(from.width() + (limited.width() - from.width()) * p,
                              from.height() + (limited.height() - from.height()) * p));
    });
}

void PanelContentWrapper::markPresented() {
    appeared_ = true;
    if (options_.state) options_.state->setAcceptsAnchorAnimations(true);
}

void PanelContentWrapper::setDisplaySize(QSizeF size) {
    displaySize_ = size;
    layoutFrame();
}

void PanelContentWrapper::layoutFrame() {
    const QSizeF d = displaySize_.value_or(QSizeF(width(), height()));
    const double w = std::min(d.width(), std::min(options_.maxSize.width(), double(width())));
    const double h = std::min(d.height(), std::min(options_.maxSize.height(), double(height())));
    // Centred across, aligned to the top.
    frame_->setGeometry(QRectF((width() - w) / 2, 0, w, h).toRect());
    scroll_->setGeometry(frame_->rect());
}

bool PanelContentWrapper::eventFilter(QObject* watched, QEvent* event) {
    // A content that changes its wanted size asks its parent, the scroll area's viewport.
    if ((watched == content_ || watched == scroll_->viewport()) && event->type() == QEvent::LayoutRequest) measure();
    if (watched == scroll_->viewport() && event->type() == QEvent::Wheel && !options_.allowsScrolling) return true;
    if (watched == scroll_->viewport() && event->type() == QEvent::Wheel && measured_ && displaySize_ &&
        measured_->height() <= displaySize_->height())
        return true;  // bounce only when the content is larger than the view
    return QWidget::eventFilter(watched, event);
}

void PanelContentWrapper::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutFrame();
}

void PanelContentWrapper::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (shown_) return;
    shown_ = true;
    effect_->appear();
    // Measured once the window is on screen, not in the middle of showing it: the window system
    // maps a window whose frame changes while it is being shown only by chance.
    QPointer<PanelContentWrapper> self(this);
    platform::Platform::current().executor().main().post([self] {
        if (self) self->measure();
    });
}

}  // namespace varomint
