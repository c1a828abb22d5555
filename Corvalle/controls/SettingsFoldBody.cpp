#include "Corvalle/controls/SettingsFoldBody.h"

#include "Corvalle/controls/SettingsFoldState.h"
#include "Corvalle/shell/SettingsSearchMarks.h"

#include <QEvent>

#include <algorithm>
#include <cmath>
#include <QVBoxLayout>

namespace corvalle {

SettingsFoldBody::SettingsFoldBody(QWidget* content, QWidget* parent) : QWidget(parent), content_(content) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (content_) {
        layout->addWidget(content_);
        content_->installEventFilter(this);
    }
    reported_ = targetIds();
    motion_.setChanged([this] { applyHeight(); });
    setFolded(true);
}

void SettingsFoldBody::setFolded(bool folded, std::optional<SettingsSpring> spring) {
    const bool changed = folded_ != folded;
    folded_ = folded;
    // Folded content takes no keyboard focus either: Tab never lands in a field nobody sees.
    if (content_ && !folded) {
        content_->setEnabled(true);
        content_->show();
    }
    if (spring && changed && isVisible()) {
        // Mid-way it turns back from where it is; at rest it starts from its full or zero height.
        const double natural = sizeHint().height();
        if (!motion_.isMoving()) motion_.restartFrom(folded ? natural : 0);
        motion_.animateTo(folded ? 0 : natural, *spring);
    } else {
        motion_.jumpTo(folded ? 0 : sizeHint().height());
    }
    applyHeight();
    setAttribute(Qt::WA_TransparentForMouseEvents, folded);
    settings_search::markNewBadgesSuppressed(*this, folded);
    updateGeometry();
}

void SettingsFoldBody::applyHeight() {
    if (motion_.isMoving()) {
        setMaximumHeight(int(std::lround(std::max(0.0, motion_.value()))));
        return;
    }
    setMaximumHeight(folded_ ? 0 : QWIDGETSIZE_MAX);
    // At rest folded, the content is hidden, which also takes it out of the accessibility tree;
    // it stays built, so its search targets are still found.
    if (content_ && folded_) {
        content_->setEnabled(false);
        content_->hide();
    }
}

void SettingsFoldBody::follow(SettingsFoldState& state, std::function<void()> refresh) {
    connect(&state, &SettingsFoldState::expandedChanged, this, [refresh] { refresh(); });
    connect(&state, &SettingsFoldState::headerDotChanged, this, [refresh] { refresh(); });
    connect(this, &SettingsFoldBody::targetIdsChanged, &state, &SettingsFoldState::setChildTargetIds);
    state.setChildTargetIds(targetIds());
    refresh();
}

QSet<QString> SettingsFoldBody::targetIds() const {
    return content_ ? settings_search::searchTargetIds(*content_) : QSet<QString>{};
}

void SettingsFoldBody::showEvent(QShowEvent* event) {
    refreshTargetIds();
    QWidget::showEvent(event);
}

bool SettingsFoldBody::eventFilter(QObject* watched, QEvent* event) {
    if (watched == content_ && (event->type() == QEvent::LayoutRequest || event->type() == QEvent::ChildAdded ||
                                event->type() == QEvent::ChildRemoved || event->type() == QEvent::DynamicPropertyChange))
        refreshTargetIds();
    return QWidget::eventFilter(watched, event);
}

void SettingsFoldBody::refreshTargetIds() {
    const QSet<QString> ids = targetIds();
    if (ids == reported_) return;
    reported_ = ids;
    emit targetIdsChanged(ids);
}

}  // namespace corvalle
