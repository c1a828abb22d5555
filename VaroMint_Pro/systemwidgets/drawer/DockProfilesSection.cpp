#include "VaroMint_Pro/systemwidgets/drawer/DockProfilesSection.h"

#include "VaroMint_Pro/dock/view/controls/DockProfileSelection.h"
#include "VaroMint_Pro/dockmodel/CustomIconManager.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/folders/SymbolAccessory.h"
#include "VaroMint_Pro/panels/DrawerActionRow.h"
#include "VaroMint_Pro/panels/PanelColorScheme.h"
#include "VaroMint_Pro/panels/PanelSection.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/systemwidgets/drawer/DrawerSymbolFrame.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/ShrinkingLabel.h"
#include "VaroMint_Pro/ui/SystemFont.h"

#include "Corvalle/controls/SettingsDisclosure.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace varomint {

namespace {

constexpr double kLinkMarkSize = 10;
constexpr int kSummarySpacing = 4;

std::optional<QImage> customIcon(const DockProfile& profile) {
    if (!profile.customIconPath || profile.customIconPath->isEmpty()) return std::nullopt;
    return CustomIconManager::loadImage(*profile.customIconPath);
}

std::unique_ptr<QWidget> linkMark() {
    return std::make_unique<SymbolAccessory>(QStringLiteral("link"), kLinkMarkSize,
                                             [] { return secondaryColor(panelColorScheme()); });
}

QColor textColor() {
    const PanelTextStyle style = DrawerActionRow::currentTextStyle();
    return style.color ? style.color->color() : primaryColor(panelColorScheme());
}

}  // namespace

std::unique_ptr<DockProfilesSection> DockProfilesSection::make(Inputs inputs, DockProfileManager& profiles,
                                                               Defaults& defaults, QWidget* parent) {
    DockProfile current = profiles.profileForDisplay(inputs.display, inputs.displayProfileMapping);
    QList<DockProfile> switchable = switchableProfiles(profiles.profiles(), current.id);
    if (switchable.isEmpty()) return nullptr;
    return std::unique_ptr<DockProfilesSection>(new DockProfilesSection(
        std::move(inputs), std::move(current), std::move(switchable), profiles, defaults, parent));
}

QList<DockProfile> DockProfilesSection::switchableProfiles(const QList<DockProfile>& profiles,
                                                           const QString& currentId) {
    QList<DockProfile> switchable;
    for (const DockProfile& profile : profiles)
        if (profile.isEnabled && profile.id != currentId) switchable.append(profile);
    return switchable;
}

bool DockProfilesSection::showsLinkMark(const DockProfile& profile, bool enableAppSense) {
    return enableAppSense && !profile.linkedAppBundleIds().isEmpty();
}

DockProfilesSection::DockProfilesSection(Inputs inputs, DockProfile current, QList<DockProfile> switchable,
                                         DockProfileManager& profiles, Defaults& defaults, QWidget* parent)
    : QWidget(parent), inputs_(std::move(inputs)), current_(std::move(current)), switchable_(std::move(switchable)),
      profiles_(profiles), defaults_(defaults) {
    if (!inputs_.isExpanded) inputs_.isExpanded = corvalle::localValue(false);
    auto* card = new corvalle::SettingsDisclosure(inputs_.isExpanded, kCardCornerRadius, summary().release(),
                                                  profileList().release());
    auto content = std::make_unique<QWidget>();
    auto* holder = new QVBoxLayout(content.get());
    holder->setContentsMargins(0, 0, 0, 0);
    holder->addWidget(card);
    const PanelSpacingMetrics spacing = DrawerActionRow::currentSpacingMetrics();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new PanelSection(localizedText(u"Dock Profiles", u"Dock profiles section header"), false, true,
                                       std::nullopt, spacing, std::move(content)));
}

std::unique_ptr<QWidget> DockProfilesSection::summary() const {
    auto view = std::make_unique<QWidget>();
    auto* row = new QHBoxLayout(view.get());
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(int(DrawerActionRow::kSpacing));
    if (const std::optional<QImage> image = customIcon(current_))
        row->addWidget(new DrawerSymbolFrame(*image, kIconSize, kCustomIconCornerRadius));
    else
        row->addWidget(new DrawerSymbolFrame(current_.icon, kIconSize, textColor));
    auto* name = new QHBoxLayout;
    name->setSpacing(kSummarySpacing);
    auto* label = new ShrinkingLabel(current_.name, systemFont(SystemTextStyle::body, QFont::Medium), 1, 1,
                                     Qt::AlignLeft | Qt::AlignVCenter);
    label->setColor(textColor());
    label->setObjectName(QStringLiteral("profileName"));
    name->addWidget(label, 1);
    if (showsLinkMark(current_, inputs_.enableAppSense)) name->addWidget(linkMark().release(), 0, Qt::AlignVCenter);
    row->addLayout(name, 1);
    return view;
}

std::unique_ptr<QWidget> DockProfilesSection::profileList() {
    auto list = std::make_unique<QWidget>();
    auto* column = new QVBoxLayout(list.get());
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const PanelTextStyle style = DrawerActionRow::currentTextStyle();
    const PanelSpacingMetrics spacing = DrawerActionRow::currentSpacingMetrics();
    QPointer<DockProfilesSection> self(this);
    for (const DockProfile& profile : switchable_) {
        const std::optional<QImage> image = customIcon(profile);
        auto* row = new DrawerActionRow(
            {.title = profile.name,
             .action = [self, profile] { if (self) self->selectProfile(profile); },
             .iconSize = kIconSize,
             .panelTextStyle = style,
             .spacingMetrics = spacing,
             .iconContent = image ? IconContent::image(*image) : IconContent::sfSymbol(profile.icon)},
            showsLinkMark(profile, inputs_.enableAppSense) ? linkMark() : nullptr);
        row->setObjectName(profile.id);
        rows_.append(row);
        column->addWidget(row);
    }
    return list;
}

void DockProfilesSection::selectProfile(const DockProfile& profile) {
    DockProfileSelection selection(profiles_, defaults_, inputs_.display, {});
    const QList<DockProfile> enabled = profiles_.enabledProfiles();
    for (qsizetype i = 0; i < enabled.size(); ++i) {
        if (enabled[i].id != profile.id) continue;
        selection.commitProfile(i);
        break;
    }
    // The card folds on its own spring, or at once where the animation speed allows none.
    inputs_.isExpanded->setValue(false);
}

}  // namespace varomint
