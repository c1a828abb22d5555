#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

namespace corvalle {
class SettingsReorderableList;
class SettingsSecondaryButton;
template <typename T>
class ValueBinding;
}  // namespace corvalle

namespace varomint {

class LinkedAppRow;

// The content of the AppSense "Linked Apps" sheet: the linked applications in a framed list
// (or "No Linked Apps"), with "Clear All" while there are any and "Done". Rows are kept by
// bundle identifier, so a change can move the ones that stay. [main]
class AppSenseLinkedAppsSheet : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 380;
    static constexpr int kListHeight = 260;
    static constexpr int kDividerInset = 48;

    struct Fields {
        QStringList linkedAppBundleIds;
        std::function<void(const QString& bundleId)> onRemove;
        std::function<void()> onClearAll;
        std::function<void()> onDone;
    };

    explicit AppSenseLinkedAppsSheet(Fields fields, QWidget* parent = nullptr);

    // The profile's links changed while the sheet shows.
    void setLinkedAppBundleIds(const QStringList& bundleIds);

    // In the order shown.
    QList<LinkedAppRow*> rows() const;
    corvalle::SettingsReorderableList& list() const { return *rows_; }
    QWidget* emptyState() const { return empty_; }
    corvalle::SettingsSecondaryButton* clearAllButton() const { return clearAll_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* makeRow(const QString& bundleId);
    void refresh();

    Fields fields_;
    std::shared_ptr<corvalle::ValueBinding<QStringList>> shownIds_;
    QWidget* list_ = nullptr;  // the framed area
    corvalle::SettingsReorderableList* rows_ = nullptr;
    QWidget* empty_ = nullptr;
    corvalle::SettingsSecondaryButton* clearAll_ = nullptr;
};

}  // namespace varomint
