#include "VaroMint_Pro/dock/appsense/AppSenseLinkedAppsSheet.h"

#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/controls/SettingsGlyphButton.h"
#include "Corvalle/controls/SettingsPrimaryButton.h"
#include "Corvalle/controls/SettingsSecondaryButton.h"
#include "VaroMint_Pro/dock/appsense/LinkedAppRow.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace varomint {

namespace {

QString localized(const char* english, const char* comment) {
    return QCoreApplication::translate("AppSenseLinkedAppsSheet", english, comment);
}

// A hairline between rows, inset from the leading edge past the icons.
class InsetDivider : public QWidget {
public:
    InsetDivider() { setFixedHeight(1); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(QRectF(AppSenseLinkedAppsSheet::kDividerInset, 0, width() - AppSenseLinkedAppsSheet::kDividerInset,
                                1),
                         corvalle::SettingsColors::of(*this).stroke());
    }
};

}  // namespace

QList<LinkedAppInfo> AppSenseLinkedAppsSheet::linkedAppInfos(const QStringList& bundleIds) {
    QList<LinkedAppInfo> infos;
    for (const QString& id : bundleIds) infos << LinkedAppInfo::of(id);
    return infos;
}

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
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setAttribute(Qt::WA_TranslucentBackground);
    rowsHost_ = new QWidget;
    rowsHost_->setAutoFillBackground(false);
    auto* rows = new QVBoxLayout(rowsHost_);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    scroll->setWidget(rowsHost_);
    rowsHost_->setAutoFillBackground(false);  // the list's frame shows through
    listLayout->addWidget(scroll);

    empty_ = new QWidget(list_);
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
    listLayout->addWidget(empty_);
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
    rebuild();
}

void AppSenseLinkedAppsSheet::setLinkedAppBundleIds(const QStringList& bundleIds) {
    if (bundleIds == fields_.linkedAppBundleIds) return;
    fields_.linkedAppBundleIds = bundleIds;
    rebuild();
}

void AppSenseLinkedAppsSheet::rebuild() {
    rows_.clear();
    QLayout* layout = rowsHost_->layout();
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const QList<LinkedAppInfo> infos = linkedAppInfos(fields_.linkedAppBundleIds);
    const bool hasApps = !infos.isEmpty();
    rowsHost_->parentWidget()->parentWidget()->setVisible(hasApps);  // the scroll area
    empty_->setVisible(!hasApps);
    clearAll_->setVisible(hasApps);
    const QPointer<AppSenseLinkedAppsSheet> self(this);
    for (const LinkedAppInfo& info : infos) {
        auto* row = new LinkedAppRow(info, [self, id = info.bundleId] {
            if (self && self->fields_.onRemove) self->fields_.onRemove(id);
        });
        layout->addWidget(row);
        rows_ << row;
        if (info.bundleId != infos.last().bundleId) layout->addWidget(new InsetDivider);
    }
    static_cast<QVBoxLayout*>(layout)->addStretch();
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
