#pragma once

#include <QObject>

#include <optional>

namespace varomint {

// The page the latest request to open the settings window named; the settings root follows it.
// Nothing clears it. [main]
class SettingsNavigationState : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    const std::optional<int>& requestedPage() const { return requestedPage_; }
    // Tells only when the page differs from the stored one.
    void setRequestedPage(int page);

signals:
    void requestedPageChanged();

private:
    std::optional<int> requestedPage_;
};

}  // namespace varomint
