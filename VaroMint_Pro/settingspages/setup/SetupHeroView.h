#pragma once

#include <QWidget>

#include <functional>

class QLabel;

namespace corvalle {
class SettingsSecondaryButton;
}

namespace varomint {

// The head of the set-up page: the application's icon and name, what the page is for, and the
// button that opens the permission explanation again. [main]
class SetupHeroView : public QWidget {
    Q_OBJECT

public:
    explicit SetupHeroView(std::function<void()> reviewPermissions, QWidget* parent = nullptr);

    // Null while the application has no icon image.
    QLabel* iconLabel() const { return icon_; }
    corvalle::SettingsSecondaryButton* reviewButton() const { return review_; }

private:
    QLabel* icon_ = nullptr;
    corvalle::SettingsSecondaryButton* review_ = nullptr;
};

}  // namespace varomint
