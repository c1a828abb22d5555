#pragma once

#include "VaroMint_Pro/dockmodel/WidgetStackConfig.h"
#include "VaroMint_Pro/ui/Binding.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <optional>

class QAbstractButton;
class QLabel;
class QToolButton;
class QVBoxLayout;

namespace corvalle {
class SettingsGlyphButton;
}

namespace varomint {

class DockProfileManager;
class WeatherClient;
class WidgetMarketplace;
class ReorderableList;
class SettingsRelatedLink;
class WidgetStackInlineEditor;

// The "Stacks" tab: the library of widget stacks (create, select, edit inline, reorder, delete,
// place in a profile), the Trash settings and the stacks' auto-return delay. Everything it shows lives in
// the dock profile store and the settings; it keeps only which stack is selected and edited.
// [main]
class WidgetsSettingsSection : public QWidget {
    Q_OBJECT

public:
    // The stacks' editor offers the marketplace's plug-ins beside the built-in widgets; its
    // weather widgets' options use `weather`, and without it have none.
    WidgetsSettingsSection(DockProfileManager& profiles, WidgetMarketplace& marketplace,
                           WeatherClient* weather = nullptr, QWidget* parent = nullptr);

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
    // Deletes the listed stacks at `offsets` of the list as it is now (each once, in ascending
    // order; offsets outside it are ignored), closing the editor and clearing the selection
    // when they name a deleted stack.
    void deleteStacks(const QList<qsizetype>& offsets);

    const std::optional<QString>& selection() const { return selection_; }
    const std::optional<QString>& editingStackId() const { return editingStackId_; }
    // Null while no stack is listed.
    ReorderableList* stackList() const;
    QStringList listedStackIds() const;
    // Null while no editor is open.
    WidgetStackInlineEditor* editor() const { return editor_; }
    // The card of the open editor; a closed editor's card while it leaves.
    QWidget* editorCard() const { return editorCard_ ? editorCard_ : leavingCard_.data(); }
    // How far the editor card shows, 0 to 1.
    double editorCardReveal() const;
    QToolButton* addToDockMenu() const { return addToDock_; }
    // The symbol the open editor's header shows; empty while no editor is open.
    QString editorSymbolName() const;
    SettingsRelatedLink* showTrashLink() const { return trashLink_; }

private:
    void refresh();
    void rebuildList();
    void rebuildEditor();
    QWidget* stackRow(const QString& id);
    // The editor card fades in from the top edge as an editor opens and goes back the same way
    // as it closes, on the section's spring at the global animation speed; at once off screen.
    void moveEditorCard(QWidget* card, bool in);
    // The list's dragged order, written to the store as the one row move it is.
    void reorder(const QStringList& ids);

    DockProfileManager& profiles_;
    WidgetMarketplace& marketplace_;
    WeatherClient* const weather_;
    std::optional<QString> selection_;
    std::optional<QString> editingStackId_;
    ReorderableList* list_ = nullptr;
    QWidget* emptyState_ = nullptr;
    // Each listed stack's row content, by stack id; rows outlive changes of their stack.
    QHash<QString, QPointer<QWidget>> rowContents_;
    QVBoxLayout* editorSlot_ = nullptr;
    QWidget* editorCard_ = nullptr;
    QPointer<QWidget> leavingCard_;
    QLabel* editorTitle_ = nullptr;
    corvalle::SettingsGlyphButton* editorSymbol_ = nullptr;
    WidgetStackInlineEditor* editor_ = nullptr;
    QToolButton* addToDock_ = nullptr;
    SettingsRelatedLink* trashLink_ = nullptr;
};

}  // namespace varomint
