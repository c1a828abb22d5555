#pragma once

#include "Corvalle/controls/ValueBinding.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>

namespace corvalle {

// Whether a folded container opens itself for the shell's scroll target: only while folded,
// and only for a target among the ids its content reports. It never folds.
bool revealsScrollTarget(const std::optional<QString>& scrollTarget, bool isExpanded,
                         const QSet<QString>& childTargetIds);

// Whether a folded container shows one new-setting dot on its header in place of the dots
// inside it. `newItemIds` is none while no badge registry is current.
bool showsFoldedNewDot(bool isExpanded, const std::optional<QSet<QString>>& newItemIds,
                       const QSet<QString>& childTargetIds);

// The state of a container that keeps its content built while folded (disclosure, advanced
// section): its expanded flag, the search-target ids inside, and what the settings shell tells
// it. The shell finds these under a page and hands them the scroll target and the registry's
// new ids. [main]
class SettingsFoldState : public QObject {
    Q_OBJECT

public:
    SettingsFoldState(std::shared_ptr<ValueBinding<bool>> isExpanded, QObject* parent = nullptr);

    bool isExpanded() const { return expanded_->value(); }
    void setExpanded(bool expanded) { expanded_->setValue(expanded); }
    const QSet<QString>& childTargetIds() const { return childIds_; }
    const std::optional<QString>& scrollTarget() const { return scrollTarget_; }
    bool showsHeaderDot() const { return showsFoldedNewDot(isExpanded(), newItemIds_, childIds_); }

    // The content reported its ids; opens for a target that was waiting for them.
    void setChildTargetIds(const QSet<QString>& ids);
    // The shell's scroll target changed.
    void setScrollTarget(const std::optional<QString>& target);
    // The current badge registry's new ids, or none without a registry.
    void setNewItemIds(const std::optional<QSet<QString>>& ids);

signals:
    void expandedChanged(bool expanded);
    void headerDotChanged(bool shown);

private:
    void reveal();
    void refreshDot();

    std::shared_ptr<ValueBinding<bool>> expanded_;
    QSet<QString> childIds_;
    std::optional<QString> scrollTarget_;
    std::optional<QSet<QString>> newItemIds_;
    bool dot_ = false;
};

}  // namespace corvalle
