#include "VaroMint_Pro/dock/appsense/AppSenseLinkedAppsSheet.h"

#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/controls/SettingsGlyphButton.h"
#include "Corvalle/controls/SettingsPrimaryButton.h"
#include "Corvalle/controls/SettingsReorderableList.h"
#include "Corvalle/controls/SettingsSecondaryButton.h"
#include "Corvalle/controls/ValueBinding.h"
#include "VaroMint_Pro/dock/appsense/LinkedAppInfo.h"
#include "VaroMint_Pro/dock/appsense/LinkedAppRow.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QVBoxLayout>

namespace varomint {

namespace {

QString localized(const char* english, const char* comment) {
    return QCoreApplication::translate("AppSenseLinkedAppsSheet", english, comment);
}

// A hairline below a row, inset from the leading edge past the icons; blank under the last row,
// which keeps its height so that rows never change size as others come and go.
class InsetDivider : public QWidget {
public:
    InsetDivider() { setFixedHeight(1); }
    void setBlank(bool blank) {
        if (blank == blank_) return;
        blank_ = blank;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (blank_) return;
        QPainter painter(this);
        painter.fillRect(QRectF(AppSenseLinkedAppsSheet::kDividerInset, 0, width() - AppSenseLinkedAppsSheet::kDividerInset,
                                1),
                         corvalle::SettingsColors::of(*this).stroke());
    }

private:
    bool blank_ = false;
};

// A linked app's row over its hairline: the rows the list holds, all made by makeRow.
class DividedRow : public QWidget {
public:
    explicit DividedRow(LinkedAppRow* row) : row_(row), divider_(new InsetDivider) {
        auto* stack = new QVBoxLayout(this);
        stack->setContentsMargins(0, 0, 0, 0);
        stack->setSpacing(0);
        stack->addWidget(row_);
        stack->addWidget(divider_);
    }
    LinkedAppRow* row() const { return row_; }
    InsetDivider* divider() const { return divider_; }

private:
    LinkedAppRow* row_;
    InsetDivider* divider_;
};

// Rows are kept by bundle identifier, so a repeat would share its first row: shown once.
QStringList shownOnce(QStringList bundleIds) {
    bundleIds.removeDuplicates();
    return bundleIds;
}

}  // namespace

AppSenseLinkedAppsSheet::AppSenseLinkedAppsSheet(Fields fields, QWidget* parent)
    : QWidget(parent), fields_(std::move(fields)) {
    setFixedWidth(kWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);

    list_ = new QWidget;
    list_->setFixedHeight(kListHeight);
    auto* listLayout = new QVBoxLayout(list_);
    listLayout->setContentsMargins(0, 0, 0, 0);

    empty_ = new QWidget;
    auto* empty = new QVBoxLayout(empty_);
    empty->setSpacing(8);
    empty->addStretch();
    const corvalle::SettingsColors colors = corvalle::SettingsColors::of(*this);
    empty->addWidget(corvalle::settingsSymbol(QStringLiteral("link"), 22, colors.primaryAt(0.28), empty_), 0,
                     Qt::AlignHCenter);
    auto* label = new QLabel(localized("No Linked Apps", "AppSense linked apps empty state"));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colors.tertiaryText());
    label->setPalette(palette);
    empty->addWidget(label, 0, Qt::AlignHCenter);
    empty->addStretch();
    shownIds_ = corvalle::localValue(shownOnce(fields_.linkedAppBundleIds));
    rows_ = new corvalle::SettingsReorderableList(shownIds_, false, true, empty_,
                                                  [this](const QString& id) { return makeRow(id); }, nullptr, list_);
    listLayout->addWidget(rows_);
    column->addWidget(list_);

    auto* footer = new QHBoxLayout;
    footer->setSpacing(8);
    const QPointer<AppSenseLinkedAppsSheet> self(this);
    clearAll_ = new corvalle::SettingsSecondaryButton(localized("Clear All", "Settings control title"), std::nullopt,
                                                      false, false, [self] {
                                                          if (self && self->fields_.onClearAll) self->fields_.onClearAll();
                                                      });
    footer->addWidget(clearAll_);
    footer->addStretch();
    footer->addWidget(new corvalle::SettingsPrimaryButton(
        localized("Done", "Settings control title"), std::nullopt, false, false, false,
        corvalle::SettingsPrimaryButton::ButtonStyle::filled, [self] {
            if (self && self->fields_.onDone) self->fields_.onDone();
        }));
    column->addLayout(footer);
    refresh();
}

void AppSenseLinkedAppsSheet::setLinkedAppBundleIds(const QStringList& bundleIds) {
    if (bundleIds == fields_.linkedAppBundleIds) return;
    fields_.linkedAppBundleIds = bundleIds;
    shownIds_->setValue(shownOnce(bundleIds));
    refresh();
}

QList<LinkedAppRow*> AppSenseLinkedAppsSheet::rows() const {
    QList<LinkedAppRow*> shown;
    for (const QString& id : shownIds_->value())
        if (QWidget* row = rows_->rowFor(id)) shown << static_cast<DividedRow*>(row)->row();
    return shown;
}

QWidget* AppSenseLinkedAppsSheet::makeRow(const QString& bundleId) {
    const QPointer<AppSenseLinkedAppsSheet> self(this);
    return new DividedRow(new LinkedAppRow(LinkedAppInfo::of(bundleId), [self, bundleId] {
        if (self && self->fields_.onRemove) self->fields_.onRemove(bundleId);
    }));
}

void AppSenseLinkedAppsSheet::refresh() {
    const QStringList ids = shownIds_->value();
    clearAll_->setVisible(!ids.isEmpty());
    for (const QString& id : ids)
        if (QWidget* row = rows_->rowFor(id)) static_cast<DividedRow*>(row)->divider()->setBlank(id == ids.last());
}

void AppSenseLinkedAppsSheet::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const corvalle::SettingsColors colors = corvalle::SettingsColors::of(*this);
    const QRectF area = QRectF(list_->geometry()).adjusted(0.375, 0.375, -0.375, -0.375);
    QPainterPath shape;
    shape.addRoundedRect(area, 10, 10);
    painter.fillPath(shape, colors.primaryAt(0.06));
    painter.setPen(QPen(colors.primaryAt(0.18), 0.75));
    painter.drawPath(shape);
}

}  // namespace varomint
