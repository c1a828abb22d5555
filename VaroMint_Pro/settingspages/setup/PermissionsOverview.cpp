#include "VaroMint_Pro/settingspages/setup/PermissionsOverview.h"

#include "VaroMint_Pro/settingspages/setup/PermissionOverviewRow.h"
#include "VaroMint_Pro/settingspages/setup/SemiboldFont.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"
#include "VaroMint_Pro/ui/WidgetRetirement.h"

#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/controls/SettingsFont.h"
#include "Corvalle/controls/SettingsGlyphButton.h"
#include "Corvalle/controls/SettingsSection.h"
#include "Corvalle/controls/SettingsStyle.h"
#include "Corvalle/controls/SettingsTintedLabel.h"
#include "Quellarix/system/SystemPermissions.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace varomint {

namespace {

// Puts a fresh symbol into `holder` in place of the one it had.
void replaceSymbol(QWidget* holder, const QString& name, double points, const QColor& tint) {
    QLayout* layout = holder->layout();
    retireLayoutItems(*layout);
    layout->addWidget(corvalle::settingsSymbol(name, points, tint, holder));
}

QWidget* symbolHolder(QWidget* parent) {
    auto* holder = new QWidget(parent);
    holder->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    return holder;
}

}  // namespace

PermissionsOverview::PermissionsOverview(quellarix::SystemPermissions& permissions, QWidget* parent)
    : QWidget(parent), permissions_(permissions) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* section = new corvalle::SettingsSection(localizedText(u"Permissions", u"Settings section title"), this);
    outer->addWidget(section);

    auto* header = new corvalle::SettingsStyledCard({}, section);
    header->setCursor(Qt::PointingHandCursor);
    header->installEventFilter(this);
    header_ = header;
    auto* row = new QHBoxLayout(header);
    row->setSpacing(12);
    auto* text = new QVBoxLayout;
    text->setSpacing(2);
    auto* title = new corvalle::SettingsTintedLabel(localizedText(u"Permissions Overview", u"Permission overview header title"),
                                                    corvalle::settingsFont(corvalle::SettingsFont::headline, font()), 1, header);
    title->setTextFormat(Qt::PlainText);
    auto* subtitle = new corvalle::SettingsTintedLabel(
        localizedText(u"Review what VaroMint Pro can use on this desktop.", u"Permission overview header subtitle"),
        corvalle::settingsFont(corvalle::SettingsFont::body, font()), corvalle::kSecondaryTextOpacity, header);
    subtitle->setTextFormat(Qt::PlainText);
    subtitle->setWordWrap(true);
    text->addWidget(title);
    text->addWidget(subtitle);
    row->addLayout(text, 1);
    auto* summary = new QHBoxLayout;
    summary->setSpacing(5);
    summaryIconHolder_ = symbolHolder(header);
    summary->addWidget(summaryIconHolder_);
    summary_ = new corvalle::SettingsTintedLabel(QString(), semiboldFont(font(), 12), corvalle::kSecondaryTextOpacity, header);
    summary_->setTextFormat(Qt::PlainText);
    summary->addWidget(summary_);
    row->addLayout(summary);
    chevronHolder_ = symbolHolder(header);
    row->addWidget(chevronHolder_);
    section->addRow(header);

    list_ = new QWidget(section);
    listLayout_ = new QVBoxLayout(list_);
    listLayout_->setContentsMargins(0, 0, 0, 0);
    listLayout_->setSpacing(8);
    section->addRow(list_);

    connect(&permissions_, &quellarix::SystemPermissions::currentStateChanged, this, [this] { rebuild(); });
    // Coming back from the system settings is when a grant is most likely to have changed.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive && isVisible()) permissions_.refresh();
    });
    rebuild();
}

void PermissionsOverview::toggle() {
    expanded_ = !expanded_;
    if (expanded_) {
        rebuild();
        applyOpening();
        curveTo(openingAnimation_, seconds(0.2), TimingCurve::easeInOut(), opening_, 1, [this] { applyOpening(); });
        return;
    }
    // The rows stay while they close; rows() already reports them gone.
    curveTo(openingAnimation_, seconds(0.2), TimingCurve::easeInOut(), opening_, 0, [this] { applyOpening(); },
            [this] { rebuild(); });
}

void PermissionsOverview::applyOpening() {
    if (opening_ >= 1) {
        list_->setMaximumHeight(QWIDGETSIZE_MAX);
        return;
    }
    list_->setMaximumHeight(qRound(opening_ * list_->sizeHint().height()));
}

QString PermissionsOverview::chevronSymbol() const {
    return expanded_ ? QStringLiteral("chevron.up") : QStringLiteral("chevron.down");
}

QString PermissionsOverview::summarySymbol() const { return summarySymbol_; }

QList<PermissionOverviewRow*> PermissionsOverview::rows() const {
    QList<PermissionOverviewRow*> rows;
    if (!expanded_) return rows;
    for (int i = 0; i < listLayout_->count(); ++i)
        if (auto* row = qobject_cast<PermissionOverviewRow*>(listLayout_->itemAt(i)->widget())) rows.append(row);
    return rows;
}

void PermissionsOverview::rebuild() {
    const quellarix::PermissionState state = permissions_.currentState();
    const std::vector<PermissionOverviewEntry> system = permissionSystemEntries(permissions_);
    const std::vector<PermissionOverviewEntry> contextual = permissionContextualEntries(state);
    const int granted = grantedCount(system);
    const int total = static_cast<int>(system.size());
    const corvalle::SettingsColors colors = corvalle::SettingsColors::of(*this);
    const bool all = granted == total;
    summarySymbol_ = all ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("exclamationmark.circle.fill");
    replaceSymbol(summaryIconHolder_, summarySymbol_, 12, all ? QColor(52, 199, 89) : QColor(255, 149, 0));
    // Where nothing is granted per program, the prerequisites are ready or not.
    summary_->setText(safeLocalizedFormat(grantsPerProgram(state) ? QStringLiteral("%lld of %lld granted")
                                                                  : QStringLiteral("%lld of %lld ready"),
                                          {qint64(granted), qint64(total)}));
    replaceSymbol(chevronHolder_, chevronSymbol(), 12, colors.primaryAt(corvalle::kIconOpacity));

    retireLayoutItems(*listLayout_);
    contextLabel_ = nullptr;
    list_->setVisible(expanded_);
    if (!expanded_) return;
    for (const PermissionOverviewEntry& entry : system) listLayout_->addWidget(new PermissionOverviewRow(entry, list_));
    if (!contextual.empty()) {
        contextLabel_ = new corvalle::SettingsTintedLabel(
            localizedText(u"Requested in context", u"Permission overview subsection label"),
            corvalle::settingsFont(corvalle::SettingsFont::caption, font()), corvalle::kIconOpacity, list_);
        contextLabel_->setTextFormat(Qt::PlainText);
        contextLabel_->setContentsMargins(4, 2, 4, 0);
        listLayout_->addWidget(contextLabel_);
    }
    for (const PermissionOverviewEntry& entry : contextual) listLayout_->addWidget(new PermissionOverviewRow(entry, list_));
    // A layout shows late-added children only on a later turn of the event loop.
    for (QWidget* child : list_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) child->show();
}

void PermissionsOverview::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    permissions_.refresh();
}

bool PermissionsOverview::eventFilter(QObject* watched, QEvent* event) {
    if (watched == header_ && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && header_->rect().contains(mouse->position().toPoint())) {
            toggle();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace varomint
