#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

namespace corvalle {

class SettingsPrimaryButton;
class SettingsSecondaryButton;

// A secondary and a primary button side by side; the secondary one only when it has both a
// title and an action. [main]
class SettingsButtonRow : public QWidget {
    Q_OBJECT

public:
    SettingsButtonRow(const QString& primaryTitle, std::function<void()> primaryAction,
                      std::optional<QString> secondaryTitle, std::function<void()> secondaryAction,
                      bool isPrimaryLoading, QWidget* parent = nullptr);

    SettingsPrimaryButton* primary() const { return primary_; }
    // Null when the row shows the primary button alone.
    SettingsSecondaryButton* secondary() const { return secondary_; }
    void setPrimaryLoading(bool loading);

private:
    SettingsPrimaryButton* primary_;
    SettingsSecondaryButton* secondary_ = nullptr;
};

}  // namespace corvalle
