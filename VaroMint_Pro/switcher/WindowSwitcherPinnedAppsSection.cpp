#include "VaroMint_Pro/switcher/WindowSwitcherPinnedAppsSection.h"

#include "Platform/bundle/Bundles.h"
#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"
#include "Platform/symbols/Symbols.h"
#include "Platform/ui/Constants.h"
#include "Platform/ui/ModalUI.h"
#include "Platform/ui/OpenPanelOptions.h"
#include "VaroMint_Pro/settings/AppDisplayNameForBundleID.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/SwitcherKeys.h"
#include "VaroMint_Pro/ui/ApplicationChooser.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/SettingBinding.h"
#include "VaroMint_Pro/ui/SystemFont.h"

#include <QAbstractItemModel>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace varomint {

namespace {

constexpr int kCardPadding = 14;
constexpr double kCardRadius = 10;
constexpr int kButtonPadding = 8;

QString localized(const char* english, const char* comment) {
    return platform::Platform::current().localizer().localized(QString::fromUtf8(english), QString::fromUtf8(comment));
}

QLabel* label(const QString& text, QFont font, const QColor& color, QWidget* parent) {
    auto* out = new QLabel(text, parent);
    out->setFont(font);
    QPalette palette = out->palette();
    palette.setColor(QPalette::WindowText, color);
    out->setPalette(palette);
    return out;
}

QIcon symbolIcon(const QString& name, const QColor& color, double size) {
    return QIcon(QPixmap::fromImage(
        platform::Platform::current().symbols().image(name, {.pointSize = size, .color = color, .scale = 2})));
}

}  // namespace

WindowSwitcherPinnedAppsSection::WindowSwitcherPinnedAppsSection(QWidget* parent, AppPicker pickApplications)
    : QWidget(parent), pinned_(Defaults::standard()), pickApplications_(std::move(pickApplications)) {
    const ColorScheme scheme = systemColorScheme();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(label(localized("Pinned Apps", "Settings section title"), systemFont(SystemTextStyle::headline),
                            primaryColor(scheme), this));

    card_ = new QWidget(this);
    auto* cardColumn = new QVBoxLayout(card_);
    cardColumn->setContentsMargins(kCardPadding, kCardPadding, kCardPadding, kCardPadding);
    cardColumn->setSpacing(10);

    // The row: title and description beside the "Clear All" button.
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(label(localized("Always First", "Settings control title"),
                           systemFont(SystemTextStyle::body, QFont::Medium), primaryColor(scheme), card_));
    QLabel* description = label(
        localized("Windows from these apps lead the switcher in this order. Drag to reorder.", "Settings control description"),
        systemFont(SystemTextStyle::subheadline), secondaryColor(scheme), card_);
    description->setWordWrap(true);
    texts->addWidget(description);
    row->addLayout(texts, 1);
    clearAll_ = new QPushButton(localized("Clear All", "Settings control title"), card_);
    connect(clearAll_, &QPushButton::clicked, this, &WindowSwitcherPinnedAppsSection::clearPinnedApps);
    row->addWidget(clearAll_, 0, Qt::AlignVCenter);
    cardColumn->addLayout(row);

    auto* stack = new QVBoxLayout;
    stack->setSpacing(0);
    list_ = new QListWidget(card_);
    list_->setFixedHeight(kListHeight);
    list_->setIconSize(QSize(kIconSize, kIconSize));
    list_->setFont(systemFont(SystemTextStyle::body));
    list_->setDragDropMode(QAbstractItemView::InternalMove);
    list_->setDefaultDropAction(Qt::MoveAction);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setTextElideMode(Qt::ElideRight);
    list_->setWordWrap(false);
    list_->setUniformItemSizes(true);
    list_->installEventFilter(this);
    connect(list_->model(), &QAbstractItemModel::rowsMoved, this, [this] { writeRowOrder(); });
    connect(list_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (reloading_) return;
        selectedBundleId_ = item ? std::optional(item->data(Qt::UserRole).toString()) : std::nullopt;
    });
    stack->addWidget(list_);

    pinApp_ = new QPushButton(symbolIcon(QStringLiteral("plus"), primaryColor(scheme), 12),
                              localized("Pin App", ""), card_);
    pinApp_->setFlat(true);
    pinApp_->setStyleSheet(QStringLiteral("QPushButton { padding: %1px; border: none; text-align: left; }").arg(kButtonPadding));
    connect(pinApp_, &QPushButton::clicked, this, &WindowSwitcherPinnedAppsSection::pickApps);
    stack->addWidget(pinApp_, 0, Qt::AlignLeft);
    cardColumn->addLayout(stack);
    column->addWidget(card_);

    QPointer<WindowSwitcherPinnedAppsSection> self(this);
    binding_ = new SettingBinding<QList<QString>>(this, SettingsKeys::windowSwitcherPinnedBundleIds(),
                                                  [self](const QList<QString>& ids) {
                                                      if (self) self->reload(ids);
                                                  });
    reload(pinned_.bundleIds());
}

WindowSwitcherPinnedAppsSection::~WindowSwitcherPinnedAppsSection() = default;

QList<QString> WindowSwitcherPinnedAppsSection::rowIdentifiers() const {
    QList<QString> out;
    for (int i = 0; i < list_->count(); ++i) out.append(list_->item(i)->data(Qt::UserRole).toString());
    return out;
}

void WindowSwitcherPinnedAppsSection::reload(const QList<QString>& bundleIds) {
    clearAll_->setVisible(!bundleIds.isEmpty());
    if (rowIdentifiers() == bundleIds) return;
    reloading_ = true;
    list_->clear();
    for (const QString& id : bundleIds) {
        const QImage icon = applicationIconForBundleID(id);
        auto* item = new QListWidgetItem(QIcon(QPixmap::fromImage(icon)), appDisplayNameForBundleID(id), list_);
        item->setData(Qt::UserRole, id);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled);
        if (selectedBundleId_ == id) list_->setCurrentItem(item);
    }
    reloading_ = false;
}

void WindowSwitcherPinnedAppsSection::writeRowOrder() {
    if (reloading_) return;
    pinned_.reorder(rowIdentifiers());
}

void WindowSwitcherPinnedAppsSection::appendPinnedApps(const QList<QString>& bundleIdentifiers) {
    pinned_.append(bundleIdentifiers);
    reload(pinned_.bundleIds());
}

void WindowSwitcherPinnedAppsSection::clearPinnedApps() {
    pinned_.clear();
    reload({});
}

void WindowSwitcherPinnedAppsSection::removePinnedApps(const QSet<qsizetype>& offsets) {
    pinned_.remove(offsets);
    reload(pinned_.bundleIds());
}

void WindowSwitcherPinnedAppsSection::pickApps() {
    if (showingAppPicker_) return;
    showingAppPicker_ = true;
    QPointer<WindowSwitcherPinnedAppsSection> self(this);
    auto chosen = [self](const QList<QString>& identifiers) {
        if (!self) return;
        self->showingAppPicker_ = false;
        self->appendPinnedApps(identifiers);
    };
    if (pickApplications_) pickApplications_(*this, std::move(chosen));
    else chooseApplicationBundleIdentifiers(localized("Select applications", ""), localized("Add Apps", ""), std::move(chosen));
}

bool WindowSwitcherPinnedAppsSection::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Delete || key == Qt::Key_Backspace) && list_->currentRow() >= 0) {
            removePinnedApps({qsizetype(list_->currentRow())});
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void WindowSwitcherPinnedAppsSection::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    card.addRoundedRect(QRectF(card_->geometry()), kCardRadius, kCardRadius);
    const ColorScheme scheme = systemColorScheme();
    QColor fill = primaryColor(scheme);
    fill.setAlphaF(0.05);
    p.fillPath(card, fill);
    QColor border = primaryColor(scheme);
    border.setAlphaF(0.1);
    p.setPen(QPen(border, 1));
    p.drawPath(card);
}

}  // namespace varomint
