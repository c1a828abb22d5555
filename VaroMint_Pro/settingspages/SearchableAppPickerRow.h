#pragma once

#include "VaroMint_Pro/settingspages/SearchableAppPickerView.h"
#include "VaroMint_Pro/systemwidgets/appsearch/AppLauncherResult.h"

#include <QWidget>

#include <functional>

class QLabel;

namespace corvalle {
class SettingsTextButton;
}

namespace varomint {

// One found application in the picker: its icon, its name with where it already sits, and at
// the end "Added", "Move here" or the tick mark. A tap anywhere on the row is handed to `onTap`;
// the picker decides whether it counts. [main]
class SearchableAppPickerRow : public QWidget {
    Q_OBJECT

public:
    SearchableAppPickerRow(AppLauncherResult result, std::function<void()> onTap, std::function<void()> onMoveHere,
                           QWidget* parent = nullptr);

    void setState(const SearchableAppPickerView::RowState& state);

    const AppLauncherResult& result() const { return result_; }
    const SearchableAppPickerView::RowState& state() const { return state_; }
    QLabel* nameLabel() const { return name_; }
    QLabel* badgeLabel() const { return badge_; }
    corvalle::SettingsTextButton* moveHereButton() const { return moveHere_; }
    QWidget* addedMark() const { return added_; }
    QWidget* tickMark() const { return ticked_; }
    QWidget* untickedMark() const { return unticked_; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    AppLauncherResult result_;
    std::function<void()> onTap_;
    SearchableAppPickerView::RowState state_;
    QLabel* name_ = nullptr;
    QLabel* badge_ = nullptr;
    QWidget* added_ = nullptr;
    corvalle::SettingsTextButton* moveHere_ = nullptr;
    QWidget* ticked_ = nullptr;
    QWidget* unticked_ = nullptr;
};

}  // namespace varomint
