#include "VaroMint_Pro/switcher/SharedPanelSwitcherHost.h"

#include "Platform/core/Platform.h"
#include "Platform/windows/OwnWindows.h"
#include "VaroMint_Pro/panels/ChildPanelWindow.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/switcher/SwitcherSessionContent.h"

#include <QEvent>
#include <QVBoxLayout>
#include <QWidget>

namespace varomint {

// The kept content inside one presentation, at the content's own size. The panel owns the loan
// and deletes it when the presentation is over, at once or on a later turn; the content goes
// back to the host first.
class SharedPanelSwitcherHost::Loan final : public QWidget {
public:
    Loan(SharedPanelSwitcherHost& host, std::unique_ptr<SwitcherSessionContent> content)
        : host_(&host), content_(content.get()) {
        setAttribute(Qt::WA_TranslucentBackground);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        layout->addWidget(content.release());
        content_->show();
    }
    ~Loan() override {
        if (host_ && content_) host_->keep(giveBack());
    }
    Loan(const Loan&) = delete;
    Loan& operator=(const Loan&) = delete;

    std::unique_ptr<SwitcherSessionContent> giveBack() {
        if (!content_) return nullptr;
        layout()->removeWidget(content_);
        content_->hide();
        std::unique_ptr<SwitcherSessionContent> content(content_.data());
        content_.clear();
        return content;
    }

private:
    QPointer<SharedPanelSwitcherHost> host_;
    QPointer<SwitcherSessionContent> content_;
};

SharedPanelSwitcherHost::SharedPanelSwitcherHost(PanelCoordinator& coordinator, ContentFactory content)
    : coordinator_(coordinator), content_(std::move(content)), shelf_(std::make_unique<QWidget>()) {
    coordinator_.window().installEventFilter(this);
}

SharedPanelSwitcherHost::~SharedPanelSwitcherHost() = default;

std::optional<QString> SharedPanelSwitcherHost::currentlyDisplayedID() const { return coordinator_.currentlyDisplayedID(); }

void SharedPanelSwitcherHost::show(SwitcherPanelRequest request) {
    // A second show of what is up leaves the panel alone: its content follows the panel state,
    // so no new content is built for it.
    if (coordinator_.currentlyDisplayedID() == request.id && coordinator_.isUp()) return;

    PanelCoordinator::Show s;
    s.id = request.id;
    s.screen = request.screen;
    s.usesBackgroundWindow = request.showsBackground;
    s.animated = request.animated;
    if (request.freePositioner)
        s.freePositioner = [place = request.freePositioner](QSizeF size, const platform::Screen& screen) {
            return QRectF(place(screen, size), size);
        };
    s.onDismiss = request.onDismissed;
    std::unique_ptr<QWidget> content;
    if (std::unique_ptr<SwitcherSessionContent> session = contentFor(request)) {
        auto loan = std::make_unique<Loan>(*this, std::move(session));
        loan_ = loan.get();
        content = std::move(loan);
    }
    coordinator_.show(std::move(s), std::move(content));
}

std::unique_ptr<SwitcherSessionContent> SharedPanelSwitcherHost::contentFor(const SwitcherPanelRequest& request) {
    if (loan_) keep(loan_->giveBack());
    if (kept_ && keptState_ == request.state) {
        kept_->beginSession(request);
        return std::move(kept_);
    }
    kept_.reset();
    keptState_ = request.state;
    return content_ ? content_(request) : nullptr;
}

void SharedPanelSwitcherHost::keep(std::unique_ptr<SwitcherSessionContent> content) {
    if (!content) return;
    content->setParent(shelf_.get());
    kept_ = std::move(content);
}

void SharedPanelSwitcherHost::hide(bool animated, bool skipDismissal) { coordinator_.hide(animated, skipDismissal); }

std::optional<QRectF> SharedPanelSwitcherHost::panelFrame() const {
    if (!coordinator_.currentlyDisplayedID() || !coordinator_.window().isOrderedIn()) return std::nullopt;
    return coordinator_.frame();
}

std::optional<QRectF> SharedPanelSwitcherHost::visibleChildPanelsFrame() const {
    const std::optional<QList<QWidget*>> windows = coordinator_.visibleChildPanelWindows();
    if (!windows) return std::nullopt;
    platform::OwnWindows& own = platform::Platform::current().ownWindows();
    std::optional<QRectF> united;
    for (const QWidget* window : *windows) {
        const QRectF f = own.frame(window);
        united = united ? united->united(f) : f;
    }
    return united;
}

platform::Subscription SharedPanelSwitcherHost::observeFrameChanges(std::function<void()> changed) {
    return frameChanged_.add(std::move(changed));
}

bool SharedPanelSwitcherHost::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &coordinator_.window() && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        frameChanged_.notify();
    return QObject::eventFilter(watched, event);
}

}  // namespace varomint
