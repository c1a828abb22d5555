#include "Corvalle/controls/SettingsLabeledContent.h"

#include "Corvalle/controls/SettingsTitleBlock.h"

#include <QVBoxLayout>

namespace corvalle {

SettingsLabeledContent::SettingsLabeledContent(const QString& title, std::optional<QString> description,
                                               QWidget* content, QWidget* parent)
    : SettingsStyledCard({}, parent) {
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(8);
    stack->addWidget(new SettingsTitleBlock(title, std::move(description), this));
    if (content) stack->addWidget(content);
}

}  // namespace corvalle
