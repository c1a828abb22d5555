#include "Corvalle/controls/SettingsSegmentedPicker.h"

#include "Corvalle/controls/SettingsFont.h"
#include "Corvalle/controls/SettingsTitleBlock.h"
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvalle {

SettingsSegmentedPicker::SettingsSegmentedPicker(const QString& title, const QStringList& segments,
                                                 std::shared_ptr<ValueBinding<int>> selection, QWidget* parent)
    : SettingsStyledCard({}, parent), selection_(std::move(selection)) {
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(8);
    stack->addWidget(settingsLabel(title, settingsFont(SettingsFont::headline, font()), std::nullopt, this));
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    for (int i = 0; i < segments.size(); ++i) {
        auto* segment = new QToolButton(this);
        segment->setText(segments[i]);
        segment->setCheckable(true);
        segment->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        group->addButton(segment, i);
        segments_.append(segment);
        row->addWidget(segment);
    }
    stack->addLayout(row);
    connect(group, &QButtonGroup::idClicked, this, [this](int position) { selection_->setValue(position); });
    show(selection_->value());
    selection_->follow([this](const int& position) { show(position); });
}

int SettingsSegmentedPicker::selectedSegment() const {
    for (int i = 0; i < segments_.size(); ++i)
        if (segments_[i]->isChecked()) return i;
    return -1;
}

void SettingsSegmentedPicker::chooseSegment(int position) {
    if (position >= 0 && position < segments_.size()) segments_[position]->click();
}

void SettingsSegmentedPicker::show(int position) {
    for (int i = 0; i < segments_.size(); ++i) {
        const QSignalBlocker quiet(segments_[i]);
        segments_[i]->setChecked(i == position);
    }
}

}  // namespace corvalle
