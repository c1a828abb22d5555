#pragma once

#include "Corvalle/controls/SettingsStyle.h"
#include "Corvalle/controls/ValueBinding.h"
#include <QString>
#include <QStringList>
#include <memory>

namespace corvalle {

class SettingsSegmentedControl;

// A title above a segmented control.
class SettingsSegmentedPicker : public SettingsStyledCard {
    Q_OBJECT

public:
    SettingsSegmentedPicker(const QString& title, const QStringList& segments, std::shared_ptr<ValueBinding<int>> selection,
                            QWidget* parent = nullptr);

    int selectedSegment() const;
    void chooseSegment(int position);

private:
    SettingsSegmentedControl* control_;
};

}  // namespace corvalle
