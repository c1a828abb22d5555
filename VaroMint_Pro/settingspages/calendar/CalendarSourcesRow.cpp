#include "VaroMint_Pro/settingspages/calendar/CalendarSourcesRow.h"

#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"
#include "Platform/ui/Constants.h"
#include "Platform/ui/ModalUI.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/calendar/CalendarKeys.h"
#include "VaroMint_Pro/ui/PlainTooltip.h"

#include <QDir>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace varomint {
namespace {

constexpr int kControlWidth = 280;
constexpr int kListHeight = 72;

QString localized(const char* english, const char* comment) {
    return platform::Platform::current().localizer().localized(QString::fromUtf8(english), QString::fromUtf8(comment));
}

}  // namespace

CalendarSourcesRow::CalendarSourcesRow(platform::Platform& platform, QWidget* parent)
    : corvalle::SettingsRow(localized("Calendar Files", "Settings control title"),
                            localized("Calendar files and folders of them shown besides your calendars",
                                      "Settings control description"),
                            new QWidget, parent),
      platform_(platform) {
    setObjectName(QStringLiteral("calendarSourcesRow"));
    QWidget* box = control();
    box->setFixedWidth(kControlWidth);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    list_ = new QListWidget(box);
    list_->setFixedHeight(kListHeight);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setTextElideMode(Qt::ElideMiddle);
    column->addWidget(list_);
    auto* buttons = new QHBoxLayout;
    add_ = new QPushButton(localized("Add Files…", "Calendar files add button"), box);
    addFolder_ = new QPushButton(localized("Add Folder…", "Calendar files add folder button"), box);
    remove_ = new QPushButton(localized("Remove", "Calendar files remove button"), box);
    buttons->addWidget(add_);
    buttons->addWidget(addFolder_);
    buttons->addWidget(remove_);
    buttons->addStretch(1);
    column->addLayout(buttons);
    connect(add_, &QPushButton::clicked, this, [this] { addSources(false); });
    connect(addFolder_, &QPushButton::clicked, this, [this] { addSources(true); });
    connect(remove_, &QPushButton::clicked, this, &CalendarSourcesRow::removeSelected);
    connect(list_, &QListWidget::itemSelectionChanged, this,
            [this] { remove_->setEnabled(!list_->selectedItems().isEmpty()); });
    reload();
}

QStringList CalendarSourcesRow::stored() { return Defaults::standard().get(SettingsKeys::calendarSources()); }

void CalendarSourcesRow::store(const QStringList& sources) {
    Defaults::standard().set(SettingsKeys::calendarSources(), sources);
}

void CalendarSourcesRow::reload() {
    list_->clear();
    for (const QString& source : stored()) {
        // QListWidget items are plain text: a file name cannot turn into markup.
        auto* item = new QListWidgetItem(QDir::toNativeSeparators(source), list_);
        item->setData(Qt::UserRole, source);
        item->setToolTip(plainTooltip(source));
    }
    remove_->setEnabled(false);
}

void CalendarSourcesRow::addSources(bool folders) {
    platform::OpenPanelOptions options;
    // One kind per panel: the desktop's file dialog picks either files or a folder.
    options.allowsMultipleSelection = !folders;
    options.canChooseFiles = !folders;
    options.canChooseDirectories = folders;
    options.prompt = localized("Add", "Calendar files open panel button");
    platform_.modalUI().beginOpenPanel(options, [self = QPointer(this)](const platform::OpenPanelResult& result) {
        if (!self || result.response != platform::kModalResponseOK) return;
        QStringList sources = stored();
        for (const QString& path : result.paths) {
            const QString clean = QDir::cleanPath(path);
            if (!clean.isEmpty() && QDir::isAbsolutePath(clean) && !sources.contains(clean)) sources.append(clean);
        }
        store(sources);
        self->reload();
    });
}

void CalendarSourcesRow::removeSelected() {
    QStringList sources = stored();
    for (const QListWidgetItem* item : list_->selectedItems()) sources.removeAll(item->data(Qt::UserRole).toString());
    store(sources);
    reload();
}

}  // namespace varomint
