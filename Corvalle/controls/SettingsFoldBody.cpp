#include "Corvalle/controls/SettingsFoldBody.h"

#include "Corvalle/controls/SettingsFoldState.h"
#include "Corvalle/shell/SettingsSearchMarks.h"

#include <QEvent>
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
    motion_.setDuration(250);
    motion_.setEasingCurve(QEasingCurve::OutCubic);
    connect(&motion_, &QVariantAnimation::valueChanged, this, [this](const QVariant& h) { setMaximumHeight(h.toInt()); });
    connect(&motion_, &QVariantAnimation::finished, this, [this] {
        if (!folded_) setMaximumHeight(QWIDGETSIZE_MAX);
    });
    setFolded(true);
}

void SettingsFoldBody::setFolded(bool folded, bool animated) {
    const bool changed = folded_ != folded;
    folded_ = folded;
    motion_.stop();
    if (animated && changed && isVisible()) {
        motion_.setStartValue(height());
        motion_.setEndValue(folded ? 0 : sizeHint().height());
        motion_.start();
    } else {
        setMaximumHeight(folded ? 0 : QWIDGETSIZE_MAX);
    }
    setAttribute(Qt::WA_TransparentForMouseEvents, folded);
    settings_search::markNewBadgesSuppressed(*this, folded);
    updateGeometry();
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
