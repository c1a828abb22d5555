#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace varomint {

class DockProfile;

// Automatic switching of dock profiles by the frontmost application. For now the rule that
// picks where a return goes.
class AppSenseController {
public:
    // The chosen return profile when it is enabled, else the profile in force before the switch
    // when it is enabled, else the first enabled profile; nothing when none is enabled.
    static std::optional<QString> validProfileID(const std::optional<QString>& returnProfileId,
                                                 const std::optional<QString>& previousProfileId,
                                                 const QList<DockProfile>& profiles);
};

}  // namespace varomint
