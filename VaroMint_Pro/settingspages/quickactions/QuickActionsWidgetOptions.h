#pragma once

#include "VaroMint_Pro/dockmodel/ActionButtonConfiguration.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

class QAbstractButton;
class QLabel;
class QVBoxLayout;

namespace varomint {

class ReorderableList;

// The options of the quick actions widget: its compact form, its button backgrounds, whether
// hovering it opens the control panel drawer (only while hovering a stack opens anything), the
// space between its buttons, and which actions it shows in which order, at most four. Every
// change is written to the settings at once; it keeps no copy of them. [main]
class QuickActionsWidgetOptions : public QWidget {
    Q_OBJECT

public:
    static constexpr qsizetype maxPinnedQuickActions = 4;
    static constexpr int kPinnedRowHeight = 30;
    static constexpr int kPinnedListPadding = 12;

    explicit QuickActionsWidgetOptions(QWidget* parent = nullptr);

    // The options of a widget instance of `typeId`: only the quick actions widget has these.
    static QuickActionsWidgetOptions* forWidgetType(const QString& typeId, QWidget* parent = nullptr);

    // The configuration as stored now, and the two lists drawn from it.
    static ActionButtonConfiguration config();
    static QList<ActionButtonItem> pinned();
    static QList<ActionButtonItem> availableActions();

    // Pins `id` at the end of the pinned list unless four are pinned.
    void pin(const QString& id);
    // The pinned list's new order, as a drag leaves it.
    void reorderPinned(const QStringList& ids);
    // Unpins the pinned buttons at `offsets` and numbers the rest from 0 without gaps.
    void unpinAtOffsets(const QList<qsizetype>& offsets);

    const std::optional<QString>& selectedPinnedId() const { return selectedPinnedId_; }

    QWidget* compactToggle() const { return compact_; }
    QWidget* backgroundsToggle() const { return backgrounds_; }
    QWidget* hoverToggle() const { return hover_; }
    QWidget* spacingSlider() const { return spacing_; }
    QLabel* pinnedHeader() const { return pinnedHeader_; }
    // Null while nothing is pinned.
    ReorderableList* pinnedList() const;
    QLabel* emptyPinnedText() const { return emptyPinned_; }
    // Null while every action is pinned.
    QWidget* availableSection() const { return available_; }
    // The available rows' pin buttons, in order.
    QList<QAbstractButton*> pinButtons() const;

private:
    void configurationChanged();
    void rebuildAvailable();
    QWidget* actionLabel(const ActionButtonItem& button) const;
    QWidget* availableRow(const ActionButtonItem& button, bool full);

    std::optional<QString> selectedPinnedId_;
    QWidget* compact_ = nullptr;
    QWidget* backgrounds_ = nullptr;
    QWidget* hover_ = nullptr;
    QWidget* spacing_ = nullptr;
    QWidget* pinnedSection_ = nullptr;
    QVBoxLayout* pinnedLayout_ = nullptr;
    QLabel* pinnedHeader_ = nullptr;
    QPointer<ReorderableList> list_;
    QLabel* emptyPinned_ = nullptr;
    QVBoxLayout* layout_ = nullptr;
    QPointer<QWidget> available_;
    QList<QPointer<QAbstractButton>> pinButtons_;
};

}  // namespace varomint
