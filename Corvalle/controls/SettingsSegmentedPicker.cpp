#include "Corvalle/controls/SettingsSegmentedPicker.h"

#include "Corvalle/controls/SettingsFont.h"
#include "Corvalle/controls/SettingsSegmentedControl.h"
#include "Corvalle/controls/SettingsTitleBlock.h"
#include <QLabel>
#include <QVBoxLayout>

namespace corvalle {

SettingsSegmentedPicker::SettingsSegmentedPicker(const QString& title, const QStringList& segments,
                                                 std::shared_ptr<ValueBinding<int>> selection, QWidget* parent)
    : SettingsStyledCard({}, parent) {
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(8);
    stack->addWidget(settingsLabel(title, settingsFont(SettingsFont::headline, font()), std::nullopt, this));
    control_ = new SettingsSegmentedControl(segments, std::move(selection), this);
    stack->addWidget(control_);
}

int SettingsSegmentedPicker::selectedSegment() const { return control_->selectedSegment(); }

void SettingsSegmentedPicker::chooseSegment(int position) { control_->chooseSegment(position); }

}  // namespace corvalle
