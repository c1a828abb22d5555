#pragma once

#include "VaroMint_Pro/dockmodel/WidgetStackConfig.h"
#include "VaroMint_Pro/ui/Binding.h"

#include <QList>
#include <QWidget>

#include <optional>

class QAbstractButton;
class QLabel;
class QToolButton;
class QVBoxLayout;

namespace varomint {

class DockProfileManager;
class SettingsRelatedLink;
class WidgetStackInlineEditor;

// The "Stacks" tab: the library of widget stacks (create, select, edit inline, delete, place in a
// profile), the Trash settings and the stacks' auto-return delay. Everything it shows lives in
// the dock profile store and the settings; it keeps only which stack is selected and edited.
// [main]
class WidgetsSettingsSection : public QWidget {
    Q_OBJECT

public:
    explicit WidgetsSettingsSection(DockProfileManager* profiles = nullptr, QWidget* parent = nullptr);

    // The library without the built-in Trash stack, in library order.
    QList<WidgetStackConfig> userStacks() const;
    // "Double · 2 widgets · 3 dock profiles": the stack's summary and its top-level placements.
    QString placementSummary(const WidgetStackConfig& stack) const;

    // The trash widget of the built-in Trash stack, read and written through the store; reading
    // a stack without one gives a new default trash widget, writing stores the whole stack.
    Binding<WidgetInstance> trashWidgetInstance() const;

    void select(const std::optional<QString>& stackId);
    void createStack();
    void closeEditor();
    void openStackForScrollTarget(const std::optional<QString>& target);
    void addStackToProfile(const QString& profileId, const QString& stackId);

    const std::optional<QString>& selection() const { return selection_; }
    const std::optional<QString>& editingStackId() const { return editingStackId_; }
    QList<QAbstractButton*> stackRows() const { return rows_; }
    // Null while no editor is open.
    WidgetStackInlineEditor* editor() const { return editor_; }
    QToolButton* addToDockMenu() const { return addToDock_; }
    SettingsRelatedLink* showTrashLink() const { return trashLink_; }

private:
    void refresh();
    void rebuildList();
    void rebuildEditor();

    DockProfileManager& profiles_;
    std::optional<QString> selection_;
    std::optional<QString> editingStackId_;
    QVBoxLayout* list_ = nullptr;
    QList<QAbstractButton*> rows_;
    QWidget* emptyState_ = nullptr;
    QVBoxLayout* editorSlot_ = nullptr;
    QWidget* editorCard_ = nullptr;
    QLabel* editorTitle_ = nullptr;
    WidgetStackInlineEditor* editor_ = nullptr;
    QToolButton* addToDock_ = nullptr;
    SettingsRelatedLink* trashLink_ = nullptr;
};

}  // namespace varomint
