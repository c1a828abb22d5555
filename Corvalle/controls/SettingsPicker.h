#pragma once

#include "Corvalle/controls/SettingsStyle.h"
#include "Corvalle/controls/ValueBinding.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QAbstractButton;
class QComboBox;
class QLabel;

namespace corvalle {

class SettingsTitleBlock;

// A setting chosen from a pop-up menu at the trailing edge of its card, with an optional
// description under the title and a footnote under the row. The selection is a position in
// `choices` (see ChoiceBinding for values of any type). [main]
class SettingsPicker : public SettingsStyledCard {
    Q_OBJECT

public:
    SettingsPicker(const QString& title, const QString& description, std::optional<QString> footnote,
                   const QStringList& choices, std::shared_ptr<ValueBinding<int>> selection, QWidget* parent = nullptr);

    QComboBox* menu() const { return menu_; }
    // Names the choice at `position` anew (a title that follows another setting); the menu's
    // width follows.
    void setChoiceTitle(int position, const QString& title);
    SettingsTitleBlock* titleBlock() const { return titles_; }
    // Null without a footnote.
    QLabel* footnote() const { return footnote_; }

private:
    std::shared_ptr<ValueBinding<int>> selection_;
    SettingsTitleBlock* titles_;
    QComboBox* menu_;
    QLabel* footnote_ = nullptr;
};

}  // namespace corvalle
