#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace corvalle {

class SettingsNewBadgeSlot;

// What the root settings view hands everything inside it: the setting to reveal, the jump to
// another tab and setting, and the new-setting slot the dots read. Views find it on their
// nearest ancestor that carries one. [main]
class SettingsEnvironment : public QObject {
    Q_OBJECT

public:
    using Navigate = std::function<void(int tab, const std::optional<QString>& target)>;

    explicit SettingsEnvironment(SettingsNewBadgeSlot* badgeSlot = nullptr, QObject* parent = nullptr);

    // Makes `view` and everything inside it see this environment.
    void install(QWidget& view);
    static SettingsEnvironment* of(const QWidget* view);

    const std::optional<QString>& scrollTarget() const { return scrollTarget_; }
    void setScrollTarget(const std::optional<QString>& target);
    void navigate(int tab, const std::optional<QString>& target) const;
    void setNavigate(Navigate navigate) { navigate_ = std::move(navigate); }
    SettingsNewBadgeSlot* badgeSlot() const { return badgeSlot_; }

signals:
    void scrollTargetChanged();

private:
    SettingsNewBadgeSlot* badgeSlot_;
    std::optional<QString> scrollTarget_;
    Navigate navigate_;
};

}  // namespace corvalle
