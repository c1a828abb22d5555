#include "VaroMint_Pro/settingspages/dock/ProfileDetailView.h"

#include "Corvalle/controls/SettingsNote.h"
#include "Corvalle/controls/SettingsRow.h"
#include "Corvalle/controls/SettingsSecondaryButton.h"
#include "Corvalle/controls/SettingsStyle.h"
#include "Corvalle/controls/SettingsSwitch.h"
#include "Corvalle/controls/SettingsTitleBlock.h"
#include "Corvalle/controls/ValueBinding.h"
#include "VaroMint_Pro/dock/appsense/AppSenseLinkedAppPicker.h"
#include "VaroMint_Pro/dock/appsense/AppSenseLinkedAppsSheet.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"
#include "VaroMint_Pro/settings/keys/ShortcutAndControlKeys.h"
#include "VaroMint_Pro/settingspages/LabelElision.h"
#include "VaroMint_Pro/settingspages/ListChangeSpring.h"
#include "VaroMint_Pro/settingspages/SettingsInlineActionLabel.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/settingspages/SymbolPickerButton.h"
#include "VaroMint_Pro/settingspages/dock/DockSettingsPage.h"
#include "VaroMint_Pro/settingspages/dock/PinnedItemEdits.h"
#include "VaroMint_Pro/settingspages/dock/PinnedItemsEditor.h"
#include "VaroMint_Pro/settingspages/dock/SettingsEditorCard.h"
#include "VaroMint_Pro/settingspages/widgets/CustomIconPickerRow.h"
#include "VaroMint_Pro/ui/SettingBinding.h"
#include "VaroMint_Pro/ui/SystemFont.h"
#include "VaroMint_Pro/ui/WidgetRetirement.h"
#include "VaroMint_Pro/ui/background/BackgroundImageSettingsRows.h"

#include <QAbstractButton>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace varomint {

namespace keys = SettingsKeys;
using settingsrows::localized;

namespace {

constexpr double kSecondaryOpacity = 0.76;

// Turns the effects of the views inside `card` off or on again.
void setInnerEffectsEnabled(QWidget& card, bool enabled) {
    for (QWidget* inner : card.findChildren<QWidget*>())
        if (QGraphicsEffect* effect = inner->graphicsEffect()) effect->setEnabled(enabled);
}

// A plain button that shows its label widget and nothing else.
class InlineActionButton final : public QAbstractButton {
public:
    explicit InlineActionButton(QWidget* parent) : QAbstractButton(parent) {
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    void setLabel(SettingsInlineActionLabel* label) {
        retireLayoutItems(*layout());
        label->setParent(this);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        layout()->addWidget(label);
        setAccessibleName(label->title());
        updateGeometry();
    }
    QSize sizeHint() const override { return layout()->sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override {}
};

}  // namespace

// One field of the shown profile as a control's binding: read from the store each time, written
// through the store, and told of every store change by the detail.
template <typename T>
class ProfileDetailView::ProfileField final : public corvalle::ValueBinding<T> {
public:
    using Read = std::function<T(const DockProfile&)>;
    using Write = std::function<void(const T&)>;

    ProfileField(DockProfileManager& profiles, QString profileId, Read read, Write write)
        : profiles_(profiles), profileId_(std::move(profileId)), read_(std::move(read)), write_(std::move(write)) {}

    T value() const override {
        for (const DockProfile& p : profiles_.profiles())
            if (p.id == profileId_) return read_(p);
        return T{};
    }
    void setValue(const T& value) override {
        write_(value);
        changed();
    }
    void follow(typename corvalle::ValueBinding<T>::Follower follower) override { follower_ = std::move(follower); }
    void changed() const {
        if (follower_) follower_(value());
    }

private:
    DockProfileManager& profiles_;
    QString profileId_;
    Read read_;
    Write write_;
    typename corvalle::ValueBinding<T>::Follower follower_;
};

ProfileDetailView::ProfileDetailView(DockSettingsPage& page, QWidget* parent)
    : QWidget(parent), page_(page), profiles_(page.profiles()) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    connect(&page_, &DockSettingsPage::selectedProfileChanged, this, &ProfileDetailView::rebuild);
    connect(&profiles_, &DockProfileManager::profilesChanged, this, [this] {
        // A profile that came or went changes what the detail is made of.
        if (page_.selectedProfile().has_value() != shownProfileId_.has_value()) return rebuild();
        refreshFromStore();
    });
    connect(&page_, &DockSettingsPage::managingItemsChanged, this, [this] { followManagingItems(true); });
    new SettingBinding<bool>(this, keys::enableAppSense(), [this](const bool&) { refreshAppSense(); });
    rebuild();
}

ProfileDetailView::~ProfileDetailView() = default;

QLabel* ProfileDetailView::placeholder() const { return placeholder_; }
QLabel* ProfileDetailView::nameLabel() const { return name_; }
corvalle::SettingsSwitch* ProfileDetailView::enabledSwitch() const { return switch_; }
QAbstractButton* ProfileDetailView::editButton() const { return editButton_; }
SettingsInlineActionLabel* ProfileDetailView::editLabel() const { return editLabel_; }
corvalle::SettingsRow* ProfileDetailView::pinnedItemsRow() const { return pinnedRow_; }
QWidget* ProfileDetailView::helpNote() const { return note_; }
SettingsEditorCard* ProfileDetailView::editorCard() const { return editorCard_; }
PinnedItemsEditor* ProfileDetailView::editor() const { return editor_; }
AppSenseLinkedAppPicker* ProfileDetailView::appSenseLinks() const { return appSense_; }
CustomIconPickerRow* ProfileDetailView::customIconRow() const { return customIcon_; }
BackgroundImageSettingsRows* ProfileDetailView::backgroundImageRows() const { return background_; }
QAbstractButton* ProfileDetailView::duplicateButton() const { return duplicateButton_; }

QString ProfileDetailView::shownName() const { return nameElision_ ? nameElision_->text() : QString(); }

ProfileDetailView* ProfileDetailView::fill(DockSettingsPage& page) {
    QWidget* pane = page.detailPane();
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* detail = new ProfileDetailView(page, pane);
    layout->addWidget(detail);
    return detail;
}

QString ProfileDetailView::itemCountText(qsizetype count) {
    if (count == 0) return localizedText(u"No items pinned", u"Pinned item count");
    if (count == 1) return localizedText(u"1 item", u"Pinned item count");
    return safeLocalizedFormat(QStringLiteral("%lld items"), {FormatArgument(qint64(count))});
}

void ProfileDetailView::setProfileEnabled(DockProfileManager& profiles, const QString& profileId, bool enabled) {
    const auto profile = std::ranges::find_if(profiles.profiles(), [&](const DockProfile& p) { return p.id == profileId; });
    if (profile == profiles.profiles().end() || profile->isEnabled == enabled) return;
    profiles.profileEdits().toggleProfileEnabled(profileId);
}

void ProfileDetailView::rebuild() {
    editorMotion_.stop();
    // "Duplicate" itself may be the caller: the old rows outlive this turn.
    retireWidget(body_);
    note_ = nullptr;
    placeholder_ = nullptr;
    name_ = nullptr;
    nameElision_ = nullptr;
    switch_ = nullptr;
    editButton_ = nullptr;
    editLabel_ = nullptr;
    pinnedRow_ = nullptr;
    editorCard_ = nullptr;
    editor_ = nullptr;
    appSense_ = nullptr;
    customIcon_ = nullptr;
    background_ = nullptr;
    duplicateButton_ = nullptr;
    body_ = new QWidget(this);
    layout()->addWidget(body_);
    symbol_.reset();
    enabled_.reset();
    const std::optional<DockProfile> profile = page_.selectedProfile();
    shownProfileId_ = profile ? std::optional(profile->id) : std::nullopt;
    auto* stack = new QVBoxLayout(body_);
    stack->setContentsMargins(0, 0, 0, 0);
    if (!profile) {
        placeholder_ = corvalle::settingsLabel(localizedText(u"Select a dock profile", u"Dock profile detail placeholder"),
                                               systemFont(SystemTextStyle::body), kSecondaryOpacity, body_);
        placeholder_->setAlignment(Qt::AlignCenter);
        stack->addWidget(placeholder_, 1);
        page_.refreshMountedTargets();
        return;
    }
    stack->setSpacing(12);
    const QString id = profile->id;

    stack->addWidget(settingsrows::marked(makeIdentityRow(*profile), QStringLiteral("dock.profile")));

    auto* edit = new InlineActionButton(body_);
    editButton_ = edit;
    connect(edit, &QAbstractButton::clicked, this, &ProfileDetailView::toggleManagingItems);
    pinnedRow_ = new corvalle::SettingsRow(localized("Pinned Items", "Settings control title"),
                                           itemCountText(PinnedItemEdits(page_).listedPinnedItems().size()), edit, body_);
    stack->addWidget(settingsrows::marked(pinnedRow_.data(), QStringLiteral("dock.pinnedItems")));
    refreshEditButton();

    // The editor's place: it moves in here when editing starts.
    note_ = settingsrows::marked(
        new corvalle::SettingsNote(
            localizedText(u"Drag apps, files, or folders onto the dock to pin them. To combine apps into one icon, use Edit ▸ Add Item ▸ App Group.",
                          u"Dock profile pinned items help"),
            QStringLiteral("hand.draw"), corvalle::SettingsNote::NoteStyle::info, body_),
        QStringLiteral("dock.appGroup"));
    stack->addWidget(note_);

    appSense_ = AppSenseLinkedAppPicker::forProfile(
        id, profiles_, [this, id] { page_.setPickerContext(AppPickerContext{AppPickerContext::AppSense{id}}); },
        [this](const std::function<void()>& write) { runListChange(page_.linkedAppsListChange(), kDefaultSpring, write); },
        body_);
    // The picker's answers link apps later: they move the links list through the page.
    page_.setLinkedAppsListChange(*appSense_, [picker = QPointer<AppSenseLinkedAppPicker>(appSense_)](
                                                  SpringCurve spring, const std::function<void()>& write) {
        springListChange(picker ? picker->linkedAppsList() : nullptr, spring, write);
    });
    stack->addWidget(appSense_);

    customIcon_ = new CustomIconPickerRow(
        localized("Custom Profile Icon", "Settings control title"),
        localized("Use a custom image instead of a built-in icon for this profile's icon", "Settings control description"),
        profile->customIconPath,
        CustomIconPickerRow::ScaleSlider{.description = localized("Adjust this custom image inside its dock icon slot",
                                                                  "Settings control description"),
                                         .searchTargetId = std::nullopt},
        [this, id](const QString& path) { profiles_.profileEdits().setProfileCustomIcon(id, path); },
        [this, id] { profiles_.profileEdits().setProfileCustomIcon(id, std::nullopt); }, body_);
    stack->addWidget(settingsrows::marked(customIcon_.data(), QStringLiteral("dock.profileCustomIcon")));

    const auto field = [this, id](auto read) {
        return [this, id, read] {
            const std::optional<DockProfile> p = page_.selectedProfile();
            return p && p->id == id ? read(*p) : read(DockProfile(id, {}, {}));
        };
    };
    background_ = new BackgroundImageSettingsRows(
        {.title = localized("Background Image", "Settings control title"),
         .emptyDescription = localized("Custom image overlay on the dock background", "Settings control description"),
         .panelMessage = localized("Select an image for the dock background", "Open panel message")},
        {.get = field([](const DockProfile& p) { return p.backgroundImagePath; }),
         .set = [this, id](const std::optional<QString>& path) { profiles_.profileEdits().setBackgroundImagePath(id, path); }},
        {.get = field([](const DockProfile& p) { return p.backgroundImageOpacity; }),
         .set = [this, id](const double& opacity) { profiles_.profileEdits().setBackgroundImageOpacity(id, opacity); }},
        {.get = field([](const DockProfile& p) { return p.backgroundImageScale; }),
         .set = [this, id](const double& scale) { profiles_.profileEdits().setBackgroundImageScale(id, scale); }},
        {}, body_);
    stack->addWidget(background_);

    auto* duplicateButton = new corvalle::SettingsSecondaryButton(localized("Duplicate", "Settings control title"),
                                                                 std::nullopt, false, false, [this] { duplicate(); });
    duplicateButton_ = duplicateButton;
    stack->addWidget(new corvalle::SettingsRow(localized("Duplicate Profile", "Settings control title"),
                                               localized("Create a copy of this dock profile", "Settings control description"),
                                               duplicateButton, body_));
    stack->addStretch(1);
    refreshAppSense();
    followManagingItems(false);
    page_.refreshMountedTargets();
}

QWidget* ProfileDetailView::makeIdentityRow(const DockProfile& profile) {
    const QString id = profile.id;
    auto* card = new corvalle::SettingsStyledCard(
        {.highlighted = false, .cornerRadius = 14, .horizontalPadding = 10, .verticalPadding = 8}, body_);
    auto* row = new QHBoxLayout(card);
    row->setSpacing(12);
    symbol_ = std::make_shared<ProfileField<QString>>(
        profiles_, id, [](const DockProfile& p) { return p.icon; },
        [this, id](const QString& symbol) { profiles_.profileEdits().setProfileIcon(id, symbol); });
    row->addWidget(new SymbolPickerButton(symbol_, card), 0, Qt::AlignVCenter);

    auto* names = new QVBoxLayout;
    names->setSpacing(1);
    name_ = corvalle::settingsLabel(profile.name, systemFontOfSize(15, QFont::DemiBold), std::nullopt, card);
    nameElision_ = new LabelElision(*name_, profile.name);
    names->addWidget(name_);
    names->addWidget(corvalle::settingsLabel(localizedText(u"Dock profile", u"Dock profile detail subtitle"),
                                             systemFontOfSize(11), kSecondaryOpacity, card));
    row->addLayout(names, 1);

    row->addWidget(new corvalle::SettingsSecondaryButton(localized("Rename", "Settings control title"), std::nullopt,
                                                         false, false, [this] { rename(); }, card));
    enabled_ = std::make_shared<ProfileField<bool>>(
        profiles_, id, [](const DockProfile& p) { return p.isEnabled; },
        [this, id](const bool& on) { setProfileEnabled(profiles_, id, on); });
    switch_ = new corvalle::SettingsSwitch(enabled_, card);
    switch_->setToolTip(localizedText(u"Show this profile in the dock switcher", u"Dock profile enabled switch tooltip"));
    switch_->setAccessibleName(QString());
    row->addWidget(switch_);
    return card;
}

void ProfileDetailView::refreshFromStore() {
    const std::optional<DockProfile> profile = page_.selectedProfile();
    if (!profile) return;
    if (nameElision_) nameElision_->setText(profile->name);
    if (symbol_) symbol_->changed();
    if (enabled_) enabled_->changed();
    if (pinnedRow_) pinnedRow_->setDescription(itemCountText(PinnedItemEdits(page_).listedPinnedItems().size()));
    if (customIcon_) customIcon_->setConfiguredIconPath(profile->customIconPath);
    if (background_) background_->refresh();
}

void ProfileDetailView::refreshEditButton() {
    if (!editButton_) return;
    const bool managing = page_.isManagingItems();
    auto* label = managing ? new SettingsInlineActionLabel(localizedText(u"Done", u"Pinned items edit button"),
                                                           QStringLiteral("checkmark"))
                           : new SettingsInlineActionLabel(localizedText(u"Edit", u"Pinned items edit button"),
                                                           QStringLiteral("pencil"));
    editLabel_ = label;
    static_cast<InlineActionButton*>(editButton_.data())->setLabel(label);
}

void ProfileDetailView::refreshAppSense() {
    if (appSense_) appSense_->setVisible(Defaults::standard().get(keys::enableAppSense()));
}

void ProfileDetailView::toggleManagingItems() { page_.setManagingItems(!page_.isManagingItems()); }

void ProfileDetailView::followManagingItems(bool animated) {
    if (!body_ || !shownProfileId_) return;
    refreshEditButton();
    const bool managing = page_.isManagingItems();
    auto* stack = static_cast<QVBoxLayout*>(body_->layout());
    if (note_) note_->setVisible(!managing);
    const std::optional<SpringCurve> spring = animated ? scaledSpring(kEditorSpring, currentAnimationSpeed()) : std::nullopt;
    const auto apply = [this] {
        if (!editorCard_) return;
        const double reveal = std::clamp(editorReveal_, 0.0, 1.0);
        editorCard_->setFixedHeight(int(std::lround(kEditorHeight * reveal)));
        if (auto* fade = qobject_cast<QGraphicsOpacityEffect*>(editorCard_->graphicsEffect())) fade->setOpacity(reveal);
    };
    if (managing && !editorCard_) {
        editorCard_ = new SettingsEditorCard(kEditorCornerRadius, body_);
        auto* row = new QHBoxLayout(editorCard_);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        editor_ = new PinnedItemsEditor(page_, editorCard_);
        row->addWidget(editor_);
        stack->insertWidget(stack->indexOf(note_), editorCard_);
        editorReveal_ = 0;
    }
    if (!editorCard_) return;
    const double target = managing ? 1 : 0;
    const auto done = [this, managing] {
        if (!editorCard_) return;
        editorCard_->setGraphicsEffect(nullptr);
        setInnerEffectsEnabled(*editorCard_, true);
        if (!managing) {
            retireWidget(editorCard_);
            editorCard_ = nullptr;
            editor_ = nullptr;
            page_.refreshMountedTargets();
        }
    };
    if (!spring) {
        editorMotion_.stop();
        editorReveal_ = target;
        apply();
        done();
        return;
    }
    // The editor fades while it slides; at rest it draws without the extra layer. Qt cannot
    // draw a picture-taking effect inside another, so the lists' own edge fades rest meanwhile.
    if (!editorCard_->graphicsEffect()) {
        setInnerEffectsEnabled(*editorCard_, false);
        editorCard_->setGraphicsEffect(new QGraphicsOpacityEffect(editorCard_));
    }
    springTo(editorMotion_, *spring, editorReveal_, target, apply, done, 1.0);
    apply();
}

void ProfileDetailView::rename() {
    const std::optional<DockProfile> profile = page_.selectedProfile();
    if (!profile) return;
    page_.setRenameText(profile->name);
    page_.setRenaming(true);
}

void ProfileDetailView::duplicate() {
    const std::optional<DockProfile> profile = page_.selectedProfile();
    if (!profile) return;
    const DockProfile copy = profiles_.profileEdits().duplicateProfile(*profile);
    page_.setSelectedProfileId(copy.id);
}

}  // namespace varomint
