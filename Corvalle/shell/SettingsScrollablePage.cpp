#include "Corvalle/shell/SettingsScrollablePage.h"

#include "Corvalle/controls/SettingsFoldState.h"
#include "Corvalle/controls/SettingsScrollView.h"
#include "Corvalle/shell/SettingsEnvironment.h"
#include "Corvalle/shell/SettingsScrollArea.h"
#include "Corvalle/shell/SettingsNewBadgeRegistry.h"
#include "Corvalle/shell/SettingsNewBadgeSlot.h"
#include "Corvalle/shell/SettingsSearchMarks.h"
#include "Corvalle/shell/SettingsUnreachableTargetHint.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"

#include <QChildEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>

namespace corvalle {

namespace {

// Scrolling to a setting.
constexpr SettingsSpring kScrollSpring{0.3, 0.85};

// A row folded away in a container stays on the page (at no height); one hidden by its page
// does not.
bool isMounted(const QWidget& row, const QWidget& page) {
    for (const QWidget* w = &row; w && w != &page; w = w->parentWidget())
        if (w->isHidden()) return false;
    return true;
}

}  // namespace

SettingsScrollablePage::SettingsScrollablePage(double fadeLength, int spacing, QWidget* parent)
    : QWidget(parent),
      view_(new SettingsScrollView({.fadeLength = fadeLength, .spacing = double(spacing), .padding = kPadding}, this)),
      scroll_(view_->scrollArea()),
      content_(scroll_->widget()),
      rows_(view_->contentLayout()),
      hint_(new SettingsUnreachableTargetHint(this)),
      reveal_([this](const QString& id) { scrollTo(id); }) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    applySettingsScrollBarStyle(*scroll_);
    hint_->hide();
    connect(&reveal_, &SettingsRevealModel::showsUnreachableHintChanged, this, [this] {
        hint_->setVisible(reveal_.showsUnreachableHint());
        placeHint();
    });
    scrollAnimation_.setChanged([this] { scroll_->verticalScrollBar()->setValue(int(std::lround(scrollAnimation_.value()))); });
    watch(content_);
}

SettingsScrollablePage::~SettingsScrollablePage() = default;

void SettingsScrollablePage::addRow(QWidget* row) { view_->addWidget(row); }

QSet<QString> SettingsScrollablePage::mountedTargetIDs() const {
    QSet<QString> ids;
    for (const QWidget* row : content_->findChildren<QWidget*>()) {
        const QString id = settings_search::searchTargetId(*row);
        if (!id.isEmpty() && isMounted(*row, *content_)) ids.insert(id);
    }
    return ids;
}

void SettingsScrollablePage::refreshMountedTargets() {
    refreshQueued_ = false;
    linkFolds();
    const QSet<QString> ids = mountedTargetIDs();
    if (ids != reveal_.mountedTargetIDs()) reveal_.mountedChanged(ids);
}

int SettingsScrollablePage::scrollDestination() const {
    return scrollAnimation_.isMoving() ? int(std::lround(scrollAnimation_.target())) : scroll_->verticalScrollBar()->value();
}

void SettingsScrollablePage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    environment_ = SettingsEnvironment::of(this);
    disconnect(targetWatch_);
    if (environment_)
        targetWatch_ = connect(environment_, &SettingsEnvironment::scrollTargetChanged, this,
                               [this] { reveal_.targetChanged(environment_->scrollTarget()); });
    refreshMountedTargets();
    for (SettingsFoldState* fold : content_->findChildren<SettingsFoldState*>())
        fold->setScrollTarget(environment_ ? environment_->scrollTarget() : std::nullopt);
    reveal_.appear(environment_ ? environment_->scrollTarget() : std::nullopt);
}

void SettingsScrollablePage::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    disconnect(targetWatch_);
    reveal_.disappear();
}

void SettingsScrollablePage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeHint();
}

bool SettingsScrollablePage::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ChildAdded:
        watch(static_cast<QChildEvent*>(event)->child());
        [[fallthrough]];
    case QEvent::ChildRemoved:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        // Rows come and go in bursts; the page reads its targets once the burst is over.
        if (!refreshQueued_) {
            refreshQueued_ = true;
            platform::Platform::current().executor().main().post([page = QPointer(this)] {
                if (page) page->refreshMountedTargets();
            });
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void SettingsScrollablePage::watch(QObject* object) {
    if (!object->isWidgetType()) return;
    object->installEventFilter(this);
    for (QObject* child : object->children()) watch(child);
}

void SettingsScrollablePage::scrollTo(const QString& id) {
    for (QWidget* row : content_->findChildren<QWidget*>()) {
        if (settings_search::searchTargetId(*row) != id || !isMounted(*row, *content_)) continue;
        content_->layout()->activate();
        const int centre = row->mapTo(content_, QPoint(0, row->height() / 2)).y();
        QScrollBar* bar = scroll_->verticalScrollBar();
        const int destination = std::clamp(centre - scroll_->viewport()->height() / 2, bar->minimum(), bar->maximum());
        // Mid-way it turns on from where it is; else it starts from the bar.
        if (!scrollAnimation_.isMoving()) scrollAnimation_.restartFrom(bar->value());
        scrollAnimation_.animateTo(destination, kScrollSpring);
        return;
    }
}

// Folded containers on the page open for the scroll target, show one dot for the new settings
// inside, and count those as seen once they open.
void SettingsScrollablePage::linkFolds() {
    if (!environment_) return;
    SettingsNewBadgeSlot* slot = environment_->badgeSlot();
    const auto newIds = [slot]() -> std::optional<QSet<QString>> {
        if (!slot || !slot->current()) return std::nullopt;
        return slot->current()->newItemIDs();
    };
    for (SettingsFoldState* fold : content_->findChildren<SettingsFoldState*>()) {
        if (fold->property("corvalle.linkedToPage").toBool()) continue;
        fold->setProperty("corvalle.linkedToPage", true);
        fold->setScrollTarget(environment_->scrollTarget());
        fold->setNewItemIds(newIds());
        connect(environment_, &SettingsEnvironment::scrollTargetChanged, fold,
                [fold, environment = environment_] { fold->setScrollTarget(environment->scrollTarget()); });
        if (slot) connect(slot, &SettingsNewBadgeSlot::changed, fold, [fold, newIds] { fold->setNewItemIds(newIds()); });
        connect(fold, &SettingsFoldState::expandedChanged, this, [this, fold](bool expanded) {
            auto* container = qobject_cast<QWidget*>(fold->parent());
            SettingsNewBadgeSlot* badges = environment_ ? environment_->badgeSlot() : nullptr;
            if (!expanded || !container || !badges) return;
            for (const QWidget* row : container->findChildren<QWidget*>())
                if (const QString id = settings_search::newBadgeId(*row);
                    !id.isEmpty() && !settings_search::isNewBadgeSuppressed(*row))
                    badges->markSeen(id);
        });
    }
}

void SettingsScrollablePage::placeHint() {
    const QSize size = hint_->sizeHint().boundedTo(QSize(width(), hint_->sizeHint().height()));
    hint_->setGeometry((width() - size.width()) / 2, 10 - 8, size.width(), size.height());
    hint_->raise();
}

}  // namespace corvalle
