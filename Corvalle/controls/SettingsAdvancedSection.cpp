#include "Corvalle/controls/SettingsAdvancedSection.h"

#include "Corvalle/controls/SettingsFoldBody.h"
#include "Corvalle/controls/SettingsFoldState.h"
#include "Corvalle/controls/SettingsRow.h"
#include "Corvalle/controls/SettingsSecondaryButton.h"
#include "Corvalle/controls/SettingsSubsetting.h"
#include "Corvalle/shell/SettingsNewBadgeDot.h"

#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"

#include <QVBoxLayout>

#include <utility>

namespace corvalle {

namespace {
// The "Show" and "Hide" button opens and folds a little quicker than a disclosure.
constexpr SettingsSpring kAdvancedSpring{0.18, 0.85};

QString buttonTitle(bool expanded) {
    return platform::Platform::current().localizer().localized(expanded ? QStringLiteral("Hide") : QStringLiteral("Show"),
                                                               QStringLiteral("Settings disclosure button title"));
}

QWidget* indented(QWidget* content, double indent) {
    auto* set = new SettingsSubsetting(indent);
    set->addWidget(content);
    return set;
}

}  // namespace

SettingsAdvancedSection::SettingsAdvancedSection(const QString& title, std::optional<QString> description,
                                                 bool indentsContent, bool indentsHeader, double indent,
                                                 QWidget* content, QWidget* parent)
    : QWidget(parent), state_(new SettingsFoldState(localValue(false), this)),
      button_(new SettingsSecondaryButton(buttonTitle(false), std::nullopt, false, false,
                                          [this] {
                                              animateFold_ = true;
                                              state_->setExpanded(!state_->isExpanded());
                                          })),
      header_(new SettingsRow(title, std::move(description), button_)),
      body_(new SettingsFoldBody(indentsContent && content ? indented(content, indent) : content)),
      dot_(new SettingsNewBadgeDot(header_)) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new SettingsSubsetting(indentsHeader ? indent : 0, this);
    outer->addWidget(frame);
    auto* stack = new QWidget;
    auto* layout = new QVBoxLayout(stack);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(header_);
    layout->addWidget(body_);
    frame->addWidget(stack);
    body_->follow(*state_, [this] { refresh(); });
}

bool SettingsAdvancedSection::showsHeaderDot() const { return state_->showsHeaderDot(); }

void SettingsAdvancedSection::refresh() {
    const bool expanded = state_->isExpanded();
    button_->setTitle(buttonTitle(expanded));
    // The content's top padding is there only while it shows; set first, so an opening body
    // grows to its full height.
    body_->setContentsMargins(0, expanded ? 8 : 0, 0, 0);
    body_->setFolded(!expanded, std::exchange(animateFold_, false) ? std::optional(kAdvancedSpring) : std::nullopt);
    dot_->setVisible(state_->showsHeaderDot());
}

}  // namespace corvalle
