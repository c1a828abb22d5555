#include "VaroMint_Pro/settingspages/SettingsAppListRows.h"
#include "VaroMint_Pro/core/LocalizedText.h"

#include "Corvalle/controls/SettingsRow.h"
#include "Corvalle/controls/SettingsSecondaryButton.h"
#include "Corvalle/controls/SettingsStyle.h"
#include "Corvalle/shell/SettingsNewBadge.h"
#include "Corvalle/shell/SettingsSearchTarget.h"
#include "VaroMint_Pro/settings/AppDisplayNameForBundleID.h"
#include "VaroMint_Pro/settingspages/SettingsAppPickerSheet.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"

#include <QCollator>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>

namespace varomint {

namespace {

using settingsrows::localized;

}  // namespace

QList<QString> SettingsAppListRows::sorted(const QSet<QString>& bundleIds) {
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    QList<std::pair<QString, QString>> named;
    for (const QString& id : bundleIds) named.append({appDisplayNameForBundleID(id), id});
    std::sort(named.begin(), named.end(), [&collator](const auto& a, const auto& b) {
        const int order = collator.compare(a.first, b.first);
        return order != 0 ? order < 0 : a.second < b.second;
    });
    QList<QString> ids;
    for (const auto& entry : named) ids.append(entry.second);
    return ids;
}

QSet<QString> SettingsAppListRows::adding(const QSet<QString>& set, const QList<QString>& added,
                                          const QSet<QString>& excluded) {
    QSet<QString> result = set;
    for (const QString& id : added)
        if (!id.isEmpty() && !excluded.contains(id)) result.insert(id);
    return result;
}

SettingsAppListRows::SettingsAppListRows(Fields fields, QWidget* parent) : QWidget(parent), fields_(std::move(fields)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    auto* buttons = new QWidget;
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    const QPointer<SettingsAppListRows> self(this);
    row->addWidget(new corvalle::SettingsSecondaryButton(localized("Add Apps...", "Settings control title"),
                                                         std::nullopt, false, false, [self] {
                                                             if (self) self->pickApps();
                                                         }));
    clearAll_ = new corvalle::SettingsSecondaryButton(localized("Clear All", "Settings control title"), std::nullopt,
                                                      false, false, [self] {
                                                          if (self) self->clearAll();
                                                      });
    row->addWidget(clearAll_);
    header_ = new corvalle::SettingsRow(fields_.title, fields_.description, buttons);
    corvalle::settingsSearchTarget(*header_, fields_.rowId);
    corvalle::settingsNewBadge(*header_, fields_.rowId);
    column->addWidget(fields_.indent > 0 ? corvalle::settingsIndented(header_, fields_.indent) : header_);

    auto* appRows = new QWidget;
    rows_ = new QVBoxLayout(appRows);
    rows_->setContentsMargins(0, 0, 0, 0);
    rows_->setSpacing(8);
    column->addWidget(corvalle::settingsIndented(appRows, fields_.indent + kAppRowIndent));

    fields_.bundleIds->follow([self](const QSet<QString>& ids) {
        if (self) self->rebuild(ids);
    });
    rebuild(fields_.bundleIds->value());
}

void SettingsAppListRows::rebuild(const QSet<QString>& bundleIds) {
    clearAll_->setVisible(!bundleIds.isEmpty());
    for (corvalle::SettingsRow* row : appRows_) delete row;
    appRows_.clear();
    rows_->parentWidget()->setVisible(!bundleIds.isEmpty());
    const QPointer<SettingsAppListRows> self(this);
    for (const QString& id : sorted(bundleIds)) {
        auto* remove = new corvalle::SettingsSecondaryButton(localized("Remove", "Settings control title"), std::nullopt,
                                                             false, false, [self, id] {
                                                                 if (self) self->remove(id);
                                                             });
        auto* row = new corvalle::SettingsRow(appDisplayNameForBundleID(id),
                                              fields_.showsBundleIdentifier ? std::optional<QString>(id) : std::nullopt,
                                              remove);
        rows_->addWidget(row);
        appRows_.append(row);
    }
}

void SettingsAppListRows::addApps(const QList<QString>& bundleIds) {
    const QSet<QString> current = fields_.bundleIds->value();
    const QSet<QString> next = adding(current, bundleIds, fields_.excludedBundleIds);
    if (next != current) fields_.bundleIds->setValue(next);
}

void SettingsAppListRows::remove(const QString& bundleId) {
    QSet<QString> ids = fields_.bundleIds->value();
    if (ids.remove(bundleId)) fields_.bundleIds->setValue(ids);
}

void SettingsAppListRows::clearAll() { fields_.bundleIds->setValue({}); }

void SettingsAppListRows::pickApps() {
    if (showingAppPicker_) return;
    showingAppPicker_ = true;
    const QPointer<SettingsAppListRows> self(this);
    SettingsAppPickerSheet::present(
        *this, fields_.pickerTitle,
        [self](const QList<QString>& ids) {
            if (!self) return;
            self->showingAppPicker_ = false;
            self->addApps(ids);
        },
        fields_.iconMemo);
}

}  // namespace varomint
