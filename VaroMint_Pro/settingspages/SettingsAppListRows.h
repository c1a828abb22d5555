#pragma once

#include "Corvalle/controls/ValueBinding.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QWidget>

#include <memory>

class QVBoxLayout;

namespace corvalle {
class SettingsRow;
class SettingsSecondaryButton;
}

namespace varomint {

class DockItemIconMemo;

// Rows of a settings section that edit a set of applications by bundle identifier: a header
// row with "Add Apps..." (and "Clear All" while the set holds any), then one row per
// application, sorted by name, with "Remove". Every change is written through the binding at
// once, and the rows follow the binding whoever writes it. [main]
class SettingsAppListRows : public QWidget {
    Q_OBJECT

public:
    static constexpr double kAppRowIndent = 24;

    struct Fields {
        QString title;
        QString description;
        std::shared_ptr<corvalle::ValueBinding<QSet<QString>>> bundleIds;
        QString rowId;  // the header row's search target and new-badge id
        QString pickerTitle;
        double indent = 0;
        bool showsBundleIdentifier = false;
        QSet<QString> excludedBundleIds{};
        // Where the picker keeps the icons it draws; none draws them anew each time.
        DockItemIconMemo* iconMemo = nullptr;
    };

    explicit SettingsAppListRows(Fields fields, QWidget* parent = nullptr);

    // The members by display name, case ignored, in the locale's order.
    static QList<QString> sorted(const QSet<QString>& bundleIds);
    // `set` with the non-empty, non-excluded `added`; the same set when none qualifies.
    static QSet<QString> adding(const QSet<QString>& set, const QList<QString>& added, const QSet<QString>& excluded);

    void addApps(const QList<QString>& bundleIds);
    void remove(const QString& bundleId);
    void clearAll();
    // Opens the application chooser; what is chosen is added.
    void pickApps();
    bool showingAppPicker() const { return showingAppPicker_; }

    corvalle::SettingsRow* headerRow() const { return header_; }
    corvalle::SettingsSecondaryButton* clearAllButton() const { return clearAll_; }
    // The application rows in the order shown.
    const QList<corvalle::SettingsRow*>& appRows() const { return appRows_; }

private:
    void rebuild(const QSet<QString>& bundleIds);

    Fields fields_;
    corvalle::SettingsRow* header_ = nullptr;
    corvalle::SettingsSecondaryButton* clearAll_ = nullptr;
    QVBoxLayout* rows_ = nullptr;
    QList<corvalle::SettingsRow*> appRows_;
    bool showingAppPicker_ = false;
};

}  // namespace varomint
