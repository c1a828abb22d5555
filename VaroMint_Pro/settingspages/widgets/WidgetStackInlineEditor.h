#pragma once

#include "VaroMint_Pro/dockmodel/WidgetStackConfig.h"
#include "VaroMint_Pro/settingspages/widgets/WidgetStackWidgetRow.h"
#include "VaroMint_Pro/ui/SpringCurve.h"
#include "VaroMint_Pro/widgets/catalogue/WidgetDefinition.h"

#include <QList>
#include <QSet>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QAbstractButton;
class QLabel;
class QVBoxLayout;

namespace corvalle {
class SettingsReorderableList;
class SettingsTextField;
template <typename T>
class ValueBinding;
}  // namespace corvalle

namespace varomint {

class SettingsListAddButton;
class SlotSizeSelector;
class WeatherClient;
class WidgetMarketplace;

// Edits one widget stack it does not own: every change goes out through `onUpdate` as the whole
// new stack, and the host shows the stored stack again with showConfig(). Warns when widgets
// cannot be shown at the stack's size. Each widget keeps its row while it stays in the stack, so
// moves, removals, additions and opened options carry the rows to their new places on a spring.
// [main]
class WidgetStackInlineEditor : public QWidget {
    Q_OBJECT

public:
    struct Catalogue {
        // The largest span of a widget type; 3 for built-in types.
        std::function<qint64(const QString& typeId)> span;
        // Built-in definitions, then the loaded plug-ins'.
        std::function<QList<WidgetDefinition>()> definitions;
        // The type ids of loaded plug-ins.
        std::function<bool(const QString& typeId)> isPlugin;
    };

    // An empty `onDelete` shows no "Delete Stack". Without a catalogue `marketplace` answers.
    // A weather widget's options use `weather`; without it they are left out.
    WidgetStackInlineEditor(WidgetStackConfig config, std::function<void(const WidgetStackConfig&)> onUpdate,
                            WidgetMarketplace& marketplace, std::function<void()> onDelete = {},
                            std::optional<Catalogue> catalogue = {}, WeatherClient* weather = nullptr,
                            QWidget* parent = nullptr);
    ~WidgetStackInlineEditor() override;

    const WidgetStackConfig& config() const { return config_; }
    // The host's stored stack, shown with the view state kept.
    void showConfig(const WidgetStackConfig& config);

    void setName(const QString& text);
    void setSlotSize(WidgetStackSlotSize size);
    void moveWidget(qsizetype from, qsizetype to);
    void togglePrimaryWidget(qsizetype position, bool isMain);
    void removeWidget(qsizetype position, const WidgetInstance& instance);
    void updateWidget(const WidgetInstance& instance);
    void addWidget(const WidgetDefinition& definition);
    void toggleExpanded(const WidgetInstance& instance, bool isExpanded);
    void toggleAddWidget();

    // The display names of the widgets hidden at the stack's size, in stack order.
    QStringList hiddenNames() const;
    bool allHidden() const;

    corvalle::SettingsTextField* nameField() const { return name_; }
    SlotSizeSelector* slotSizeSelector() const { return slotSize_; }
    // Null while no widget is hidden.
    QLabel* sizeWarning() const { return warning_; }
    // In stack order.
    QList<WidgetStackWidgetRow*> rows() const;
    // The list the rows move in; a row's key there is its widget's instance id.
    corvalle::SettingsReorderableList* widgetList() const { return list_; }
    // Null while the stack holds widgets.
    QWidget* emptyState() const;
    SettingsListAddButton* addWidgetButton() const { return addWidget_; }
    QWidget* addWidgetList() const { return addList_; }
    // Null without `onDelete`.
    QAbstractButton* deleteButton() const { return delete_; }
    const QSet<QString>& expandedWidgetIds() const { return expandedWidgetIds_; }
    bool isAddingWidget() const { return isAddingWidget_; }

private:
    void update(const WidgetStackConfig& config);
    bool isHidden(const WidgetInstance& instance) const;
    std::optional<WidgetDefinition> definition(const QString& typeId) const;
    QString displayName(const WidgetInstance& instance) const;
    void rebuild();
    QWidget* optionsFor(const WidgetInstance& instance);
    WidgetStackWidgetRow* makeRow(const QString& key);
    // The row's fields for the widget at `position` of the shown stack.
    WidgetStackWidgetRow::Fields rowFields(qsizetype position) const;
    // Shows the widgets' rows for the current stack; rows that stay are kept and moved.
    void refreshRows();
    // Runs `change` with the rows moving on `spring` at the global animation speed.
    void onSpring(SpringCurve spring, const std::function<void()>& change);

    WidgetStackConfig config_;
    std::function<void(const WidgetStackConfig&)> onUpdate_;
    std::function<void()> onDelete_;
    WidgetMarketplace& marketplace_;  // loaded anew before widgets are added; the add list's plug-ins
    Catalogue catalogue_;
    WeatherClient* const weather_;
    QSet<QString> expandedWidgetIds_;
    bool isAddingWidget_ = false;

    corvalle::SettingsTextField* name_ = nullptr;
    SlotSizeSelector* slotSize_ = nullptr;
    QVBoxLayout* sizeSection_ = nullptr;
    QWidget* warningBox_ = nullptr;
    QLabel* warning_ = nullptr;
    std::shared_ptr<corvalle::ValueBinding<QStringList>> rowIds_;
    corvalle::SettingsReorderableList* list_ = nullptr;
    QWidget* empty_ = nullptr;
    // True while one of the editor's own animated changes runs: its spring, not the one for
    // changes from elsewhere, moves the rows.
    bool ownChange_ = false;
    // Set while a widget's options open or close: the spring they come and go on.
    std::optional<SpringCurve> optionsTransition_;
    // Set while a new size is shown: the spring the rows' dimming and badges follow.
    std::optional<SpringCurve> sizeTransition_;
    SettingsListAddButton* addWidget_ = nullptr;
    QVBoxLayout* addListSlot_ = nullptr;
    QWidget* addList_ = nullptr;
    QAbstractButton* delete_ = nullptr;
};

}  // namespace varomint
