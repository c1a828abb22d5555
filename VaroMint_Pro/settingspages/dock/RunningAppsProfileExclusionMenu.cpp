#include "VaroMint_Pro/settingspages/dock/RunningAppsProfileExclusionMenu.h"

#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/controls/SettingsFont.h"
#include "Corvalle/controls/SettingsGlyphButton.h"
#include "Corvalle/controls/SettingsRow.h"
#include "Corvalle/controls/SettingsSecondaryButton.h"
#include "Corvalle/controls/SettingsTitleBlock.h"
#include "VaroMint_Pro/dockmodel/CustomIconManager.h"
#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/settingspages/dock/ProfileIconPixmap.h"

#include <QCheckBox>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace varomint {

namespace {

using settingsrows::localized;

constexpr int kIconSize = 16;
constexpr double kIconCornerRadius = 3.5792;

}  // namespace

RunningAppsProfileExclusionMenu::RunningAppsProfileExclusionMenu(
    QList<DockProfile> profiles, std::shared_ptr<corvalle::ValueBinding<QSet<QString>>> excludedProfileIds,
    QWidget* parent)
    : QWidget(parent), profiles_(std::move(profiles)), excludedProfileIds_(std::move(excludedProfileIds)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    button_ = new corvalle::SettingsSecondaryButton(summaryText(), QStringLiteral("checklist"), false, false,
                                                    [this] { setPickerPresented(!isPickerPresented()); });
    layout->addWidget(new corvalle::SettingsRow(
        localized("Hide on Dock Profiles", "Settings control title"),
        localized("Hide unpinned running apps on selected dock profiles.", "Settings control description"), button_));
    settingsrows::markSearchable(*this, QString(kRowId));
    excludedProfileIds_->follow([this](const QSet<QString>&) { refresh(); });
}

RunningAppsProfileExclusionMenu::~RunningAppsProfileExclusionMenu() { delete popover_.data(); }

qsizetype RunningAppsProfileExclusionMenu::selectedCount(const QList<DockProfile>& profiles,
                                                         const QSet<QString>& excluded) {
    return std::ranges::count_if(profiles, [&](const DockProfile& p) { return excluded.contains(p.id); });
}

QString RunningAppsProfileExclusionMenu::summaryText(qsizetype count) {
    if (count == 0) return localized("None", "No dock profiles selected");
    if (count == 1) return localized("1 Profile", "One dock profile selected");
    return safeLocalizedFormat(QStringLiteral("%lld Profiles"), {qint64(count)});
}

double RunningAppsProfileExclusionMenu::listHeight(qsizetype profileCount) {
    return std::min(kMaxListHeight, kRowHeight * double(profileCount));
}

qsizetype RunningAppsProfileExclusionMenu::selectedCount() const {
    return selectedCount(profiles_, excludedProfileIds_->value());
}

void RunningAppsProfileExclusionMenu::setProfiles(QList<DockProfile> profiles) {
    if (profiles == profiles_) return;
    profiles_ = std::move(profiles);
    const bool open = isPickerPresented();
    if (open) setPickerPresented(false);
    refresh();
    if (open) setPickerPresented(true);
}

void RunningAppsProfileExclusionMenu::refresh() {
    button_->setTitle(summaryText());
    const QSet<QString> excluded = excludedProfileIds_->value();
    const QList<QCheckBox*> boxes = checkBoxes();
    for (qsizetype i = 0; i < boxes.size() && i < profiles_.size(); ++i) {
        const QSignalBlocker quiet(boxes[i]);
        boxes[i]->setChecked(excluded.contains(profiles_[i].id));
    }
}

void RunningAppsProfileExclusionMenu::setExcluded(const QString& profileId, bool excluded) {
    QSet<QString> ids = excludedProfileIds_->value();
    if (excluded) ids.insert(profileId);
    else ids.remove(profileId);
    excludedProfileIds_->setValue(ids);
    refresh();
}

void RunningAppsProfileExclusionMenu::setPickerPresented(bool presented) {
    if (presented == isPickerPresented()) return;
    if (!presented) {
        popover_->deleteLater();
        popover_->hide();
        popover_ = nullptr;
        return;
    }
    popover_ = makePopover();
    // Below the button, its arrow edge at the bottom of the button's bounds.
    const QPoint below = button_->mapToGlobal(QPoint(button_->width() / 2, button_->height()));
    popover_->adjustSize();
    popover_->move(below.x() - popover_->width() / 2, below.y() + 4);
    popover_->show();
}

QList<QCheckBox*> RunningAppsProfileExclusionMenu::checkBoxes() const {
    if (!popover_) return {};
    return popover_->findChildren<QCheckBox*>();
}

QWidget* RunningAppsProfileExclusionMenu::profileLabel(const DockProfile& profile) const {
    auto* label = new QWidget;
    auto* row = new QHBoxLayout(label);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    const corvalle::SettingsColors colors = corvalle::SettingsColors::of(*this);
    const std::optional<QImage> custom =
        profile.customIconPath ? CustomIconManager::loadImage(*profile.customIconPath) : std::nullopt;
    if (custom) {
        auto* icon = new QLabel(label);
        icon->setPixmap(profileIconPixmap(*custom, kIconSize, kIconCornerRadius, true, devicePixelRatioF()));
        icon->setFixedSize(kIconSize, kIconSize);
        row->addWidget(icon);
    } else {
        QWidget* symbol = corvalle::settingsSymbol(profile.icon, kIconSize - 2, colors.primaryAt(1), label);
        symbol->setFixedWidth(kIconSize);
        row->addWidget(symbol);
    }
    QLabel* name = corvalle::settingsLabel(profile.name, corvalle::settingsFont(corvalle::SettingsFont::callout, font()),
                                           std::nullopt, label);
    name->setTextFormat(Qt::PlainText);
    name->setWordWrap(false);
    row->addWidget(name, 1);
    if (!profile.isEnabled) {
        auto* dim = new QGraphicsOpacityEffect(label);
        dim->setOpacity(0.5);
        label->setGraphicsEffect(dim);
    }
    return label;
}

QFrame* RunningAppsProfileExclusionMenu::makePopover() {
    auto* popover = new QFrame(this, Qt::Popup);
    popover->setAttribute(Qt::WA_DeleteOnClose);
    popover->setFrameShape(QFrame::StyledPanel);
    auto* column = new QVBoxLayout(popover);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(12);
    auto* heading = new QVBoxLayout;
    heading->setSpacing(2);
    heading->addWidget(corvalle::settingsLabel(localized("Dock Profiles", "Running app profile picker title"),
                                               corvalle::settingsFont(corvalle::SettingsFont::headline, font()),
                                               std::nullopt, popover));
    heading->addWidget(corvalle::settingsLabel(
        localized("Select profiles where unpinned running apps should be hidden.",
                  "Running app profile picker instructions"),
        corvalle::settingsFont(corvalle::SettingsFont::caption, font()), 0.76, popover));
    column->addLayout(heading);

    auto* scroll = new QScrollArea(popover);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFixedSize(int(kListWidth), int(listHeight(profiles_.size())));
    auto* list = new QWidget;
    auto* rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(4);
    rows->setAlignment(Qt::AlignTop);
    const QSet<QString> excluded = excludedProfileIds_->value();
    for (const DockProfile& profile : profiles_) {
        auto* line = new QWidget(list);
        auto* h = new QHBoxLayout(line);
        h->setContentsMargins(6, 4, 6, 4);
        auto* box = new QCheckBox(line);
        box->setChecked(excluded.contains(profile.id));
        box->setAccessibleName(profile.name);
        connect(box, &QCheckBox::toggled, this, [this, id = profile.id](bool on) { setExcluded(id, on); });
        h->addWidget(box);
        h->addWidget(profileLabel(profile), 1);
        rows->addWidget(line);
    }
    scroll->setWidget(list);
    column->addWidget(scroll);
    // Clicking elsewhere closes it.
    connect(popover, &QObject::destroyed, this, [this, popover] {
        if (popover_ == popover) popover_ = nullptr;
    });
    return popover;
}

}  // namespace varomint
