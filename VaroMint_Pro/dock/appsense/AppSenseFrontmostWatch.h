#pragma once

#include <QObject>

#include <optional>

namespace quellarix {
class Quellarix;
}

namespace varomint {

class AppSenseController;

// Hands each change of the frontmost process to the AppSense controller while AppSense is on.
// Another process of the same application counts as a change; window changes inside the
// frontmost process do not. Nothing is handed over for the process frontmost at the start.
// [main]
class AppSenseFrontmostWatch : public QObject {
    Q_OBJECT

public:
    AppSenseFrontmostWatch(quellarix::Quellarix& facade, AppSenseController& controller);

    bool isEnabled() const { return isEnabled_; }
    // The AppSense switch as the dock windows' settings copies hold it.
    void setEnabled(bool enabled) { isEnabled_ = enabled; }

private:
    void frontmostChanged();

    quellarix::Quellarix& facade_;
    AppSenseController& controller_;
    std::optional<qint32> frontmostPID_;
    bool isEnabled_ = false;
};

}  // namespace varomint
