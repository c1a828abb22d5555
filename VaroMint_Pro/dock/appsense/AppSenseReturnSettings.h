#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <optional>

namespace varomint {

class Defaults;
class DockProfile;

// The settings of the AppSense return, below the AppSense switch: whether to return, to which
// profile, whether to wait for the linked applications' windows, and after what delay. The
// last three show only while the return is on. [main]
class AppSenseReturnSettings : public QWidget {
    Q_OBJECT

public:
    AppSenseReturnSettings(QList<DockProfile> profiles, Defaults& defaults, QWidget* parent = nullptr);

    static QList<DockProfile> enabledProfiles(const QList<DockProfile>& profiles);
    // The stored return profile while it is one of the enabled profiles; none (the previous
    // profile) otherwise, the stored id staying as it is.
    static std::optional<QString> returnProfileSelection(const std::optional<QString>& stored,
                                                         const QList<DockProfile>& profiles);
    // Whether the controls show at all: AppSense on and at least two profiles enabled.
    static bool isShown(bool appSenseEnabled, const QList<DockProfile>& profiles);

    QWidget* returnOptions() const { return options_; }

private:
    QWidget* options_ = nullptr;
};

}  // namespace varomint
