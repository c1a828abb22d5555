#include "VaroMint_Pro/settingspages/interactions/LastWindowQuitAppListSettings.h"

#include "Corvalle/controls/SettingsRow.h"
#include "Platform/core/Platform.h"
#include "Platform/workspace/Workspace.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"
#include "VaroMint_Pro/settingspages/SettingsAppListRows.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/settingspages/interactions/InteractionBindings.h"

#include <QCoreApplication>
#include <QPointer>
#include <QVBoxLayout>

namespace varomint {

namespace {

constexpr double kIndent = 24;

using settingsrows::localized;

// The rule spares the desktop's file manager whatever the lists say, so the picker leaves it out.
QSet<QString> spared() {
    const std::optional<QString> fileManager = platform::Platform::current().workspace().fileManagerBundleIdentifier();
    if (!fileManager || fileManager->isEmpty()) return {};
    return {*fileManager};
}

}  // namespace

QString LastWindowQuitAppListSettings::summary(qsizetype count, Mode mode) {
    const bool selected = mode == Mode::selected;
    if (count == 0)
        return selected ? localizedText(u"No apps selected", u"Last window quit app list summary")
                        : localizedText(u"No apps excluded", u"Last window quit app list summary");
    if (count == 1)
        return selected ? localizedText(u"1 app selected", u"Last window quit app list summary")
                        : localizedText(u"1 app excluded", u"Last window quit app list summary");
    return safeLocalizedFormat(selected ? QStringLiteral("%lld apps selected") : QStringLiteral("%lld apps excluded"),
                               {FormatArgument(qint64(count))});
}

LastWindowQuitAppListSettings::LastWindowQuitAppListSettings(
    std::shared_ptr<corvalle::ValueBinding<QSet<QString>>> bundleIds, Mode mode, DockItemIconMemo* iconMemo,
    QWidget* parent)
    : QWidget(parent), mode_(mode) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    const qsizetype count = bundleIds->value().size();
    const QPointer<LastWindowQuitAppListSettings> self(this);
    auto following = std::make_shared<ObservedBinding<QSet<QString>>>(
        std::move(bundleIds), [self, mode](const QSet<QString>& set) {
            if (self) self->rows_->headerRow()->setDescription(summary(set.size(), mode));
        });
    rows_ = new SettingsAppListRows({.title = localized("Applications", "Settings control title"),
                                     .description = summary(count, mode),
                                     .bundleIds = std::move(following),
                                     .rowId = QString::fromLatin1(kRowId),
                                     .pickerTitle = localized("Choose Apps", "App picker title"),
                                     .indent = kIndent,
                                     .showsBundleIdentifier = true,
                                     .excludedBundleIds = spared(),
                                     .iconMemo = iconMemo});
    layout->addWidget(rows_);
}

}  // namespace varomint
