#pragma once

#include <QPushButton>
#include <QString>

#include <functional>
#include <optional>

namespace corvalle {

// The settings window's secondary button: a title, an optional symbol, and no clicks while
// loading or disabled. [main]
class SettingsSecondaryButton : public QPushButton {
    Q_OBJECT

public:
    SettingsSecondaryButton(const QString& title, std::optional<QString> symbolName, bool isLoading, bool isDisabled,
                            std::function<void()> action, QWidget* parent = nullptr);

    void setLoading(bool loading);
    bool isLoading() const { return loading_; }

private:
    void refreshEnabled();

    bool loading_;
    bool disabled_;
};

}  // namespace corvalle
