#include "VaroMint_Pro/settingspages/filetray/FileTrayPinnedFoldersSettingsSection.h"

#include "VaroMint_Pro/settingspages/SettingsListAddButton.h"

#include "Corvalle/controls/SettingsDivider.h"
#include "Corvalle/controls/SettingsFont.h"
#include "Corvalle/controls/SettingsListDetailPanel.h"
#include "Corvalle/controls/SettingsNote.h"
#include "Corvalle/controls/SettingsPicker.h"
#include "Corvalle/controls/SettingsPlainButton.h"
#include "Corvalle/controls/SettingsRow.h"
#include "Corvalle/controls/SettingsSecondaryButton.h"
#include "Corvalle/controls/SettingsSection.h"
#include "Corvalle/controls/ValueBinding.h"
#include "Platform/core/Platform.h"
#include "Platform/files/FileBookmark.h"
#include "Platform/ui/Constants.h"
#include "Platform/ui/ModalUI.h"
#include "Platform/ui/OpenPanelOptions.h"
#include "Platform/workspace/Workspace.h"
#include "VaroMint_Pro/folders/FolderSort.h"
#include "VaroMint_Pro/folders/PreferredFileManagerRoutes.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settingsvalues/PreferredFileManager.h"
#include "VaroMint_Pro/filetray/FileTrayKeys.h"
#include "VaroMint_Pro/folders/FolderKeys.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "VaroMint_Pro/settingspages/ReorderableList.h"
#include "VaroMint_Pro/ui/ModalPresentation.h"
#include "VaroMint_Pro/settingspages/SettingsEnumPickerOptions.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/settingspages/filetray/PinnedFolderList.h"
#include "VaroMint_Pro/settingspages/general/ComputedValue.h"
#include "VaroMint_Pro/ui/SettingBinding.h"

#include <QDir>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QUuid>
#include <QVBoxLayout>

namespace varomint {

namespace K = SettingsKeys;

namespace {

constexpr double kListWidth = 220;
constexpr double kMinimumHeight = 220;
constexpr double kDisabledOpacity = 0.4;
constexpr int kIconSize = 20;

using settingsrows::localized;

QList<FileTrayPinnedFolder> storedFolders() { return settingsrows::stored(K::fileTrayPinnedFolders()); }
void storeFolders(const QList<FileTrayPinnedFolder>& folders) {
    Defaults::standard().set(K::fileTrayPinnedFolders(), folders);
}

std::optional<FileTrayPinnedFolder> folderWithId(const QString& id) {
    for (const FileTrayPinnedFolder& folder : storedFolders())
        if (folder.id == id) return folder;
    return std::nullopt;
}

QString abbreviatedPath(const QString& path) {
    const QString home = QDir::homePath();
    if (path == home) return QStringLiteral("~");
    if (path.startsWith(home + QLatin1Char('/'))) return QLatin1Char('~') + path.mid(home.size());
    return path;
}

}  // namespace

FileTrayPinnedFoldersSettingsSection::FileTrayPinnedFoldersSettingsSection(PinnedFolderBookmarkCache* bookmarks,
                                                                           QWidget* parent)
    : QWidget(parent), bookmarks_(bookmarks) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* section = new corvalle::SettingsSection(localized("Pinned Folders", "Settings section title"));
    layout->addWidget(section);

    auto* note = new corvalle::SettingsNote(
        localized("Pin up to three folders as labeled sections beside the file tray. Each shows the folder's contents "
                  "and accepts dropped files.",
                  "Pinned folders settings note"),
        QStringLiteral("folder.badge.plus"), corvalle::SettingsNote::NoteStyle::info);
    settingsrows::markSearchable(*note, QString::fromLatin1(kRowId));
    section->addRow(note);

    const QPointer<FileTrayPinnedFoldersSettingsSection> self(this);
    list_ = new ReorderableList({
        .items = {[] {
                      QStringList ids;
                      for (const FileTrayPinnedFolder& folder : storedFolders()) ids.append(folder.id);
                      return ids;
                  },
                  [](const QStringList& ids) { storeFolders(pinnedfolderlist::reordered(storedFolders(), ids)); }},
        .selection = {[self] { return self ? self->selected_ : std::nullopt; },
                      [self](const std::optional<QString>& id) {
                          if (self) self->select(id);
                      }},
        .onDelete =
            [](const QList<qsizetype>& offsets) {
                QList<FileTrayPinnedFolder> folders = storedFolders();
                QList<qsizetype> sorted = offsets;
                std::ranges::sort(sorted, std::greater<>());
                for (const qsizetype at : sorted)
                    if (at >= 0 && at < folders.size()) folders.removeAt(at);
                storeFolders(folders);
            },
        .showChevron = true,
        .rowContent = [self](const QString& id) { return self ? self->listRow(id) : new QWidget; },
    });

    auto* add = new SettingsListAddButton(QStringLiteral("Add Folder"));
    QObject::connect(add, &QPushButton::clicked, this, [self] {
        if (self) self->addFolder();
    });
    addButton_ = add;
    auto* listColumn = new QWidget;
    auto* listLayout = new QVBoxLayout(listColumn);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->setSpacing(0);
    listLayout->addWidget(list_);
    auto* addHolder = new QWidget;
    auto* addLayout = new QVBoxLayout(addHolder);
    addLayout->setContentsMargins(8, 8, 8, 8);
    addLayout->addWidget(add);
    listLayout->addWidget(addHolder);
    listLayout->addStretch(1);

    detail_ = new QWidget;
    auto* detailLayout = new QVBoxLayout(detail_);
    detailLayout->setContentsMargins(0, 0, 0, 0);
    placeholder_ = new QLabel;
    placeholder_->setTextFormat(Qt::PlainText);
    placeholder_->setAlignment(Qt::AlignCenter);
    placeholder_->setWordWrap(true);
    placeholder_->setFont(corvalle::settingsFont(corvalle::SettingsFont::body, placeholder_->font()));
    auto* faded = new QGraphicsOpacityEffect(placeholder_);
    faded->setOpacity(0.76);
    placeholder_->setGraphicsEffect(faded);
    detailLayout->addWidget(placeholder_);

    section->addRow(new corvalle::SettingsListDetailPanel(kListWidth, kMinimumHeight,
                                                          corvalle::SettingsListDetailPanel::Height::minimum, listColumn,
                                                          detail_));

    new SettingBinding<QList<FileTrayPinnedFolder>>(this, K::fileTrayPinnedFolders(),
                                                    [this](const QList<FileTrayPinnedFolder>&) { foldersChanged(); });
    new SettingBinding<PreferredFileManager>(this, K::preferredFileManager(), [this](const PreferredFileManager&) {
        detailFor_.reset();
        buildDetail();
    });
    selected_ = pinnedfolderlist::selectionIn(storedFolders(), std::nullopt);
    refreshAddButton();
    buildDetail();
}

void FileTrayPinnedFoldersSettingsSection::showEvent(QShowEvent* event) {
    if (!selected_) select(pinnedfolderlist::selectionIn(storedFolders(), std::nullopt));
    QWidget::showEvent(event);
}

void FileTrayPinnedFoldersSettingsSection::foldersChanged() {
    selected_ = pinnedfolderlist::selectionIn(storedFolders(), selected_);
    list_->refresh();
    refreshAddButton();
    buildDetail();
}

void FileTrayPinnedFoldersSettingsSection::select(const std::optional<QString>& id) {
    selected_ = id;
    list_->refresh();
    buildDetail();
}

void FileTrayPinnedFoldersSettingsSection::refreshAddButton() {
    const bool full = pinnedfolderlist::isFull(storedFolders());
    addButton_->setEnabled(!full);
    // The label is a child: only an effect on the button fades it with the button.
    auto* effect = new QGraphicsOpacityEffect(addButton_);
    effect->setOpacity(full ? kDisabledOpacity : 1.0);
    addButton_->setGraphicsEffect(effect);
    addButton_->setToolTip(full ? localized("Maximum of 3 pinned folders", "Pinned folders add button tooltip")
                                : localized("Pin a folder to the file tray", "Pinned folders add button tooltip"));
    addButton_->update();
}

void FileTrayPinnedFoldersSettingsSection::addFolder() {
    if (pinnedfolderlist::isFull(storedFolders())) return;
    platform::OpenPanelOptions options;
    options.canChooseFiles = false;
    options.canChooseDirectories = true;
    options.allowsMultipleSelection = false;
    options.message = localized("Choose a folder to pin to the file tray", "Pinned folders open panel message");
    options.prompt = localized("Add Folder", "Pinned folders open panel prompt");
    const QPointer<FileTrayPinnedFoldersSettingsSection> self(this);
    platform::Platform& platform = platform::Platform::current();
    const platform::OpenPanelResult result = presentPanelModally(platform, options);
    if (result.response != platform::kModalResponseOK || result.paths.isEmpty()) return;
    const QString path = result.paths.front();
    FileTrayPinnedFolder folder{.id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(),
                                .path = path,
                                .displayName = FileTrayPinnedFolder::displayNameAtPath(path)};
    if (const auto bookmark = platform::FileBookmark::make(platform.fileSystem(), path))
        folder.bookmarkData = bookmark->data();
    // Read again: the list may have changed while the panel was open.
    const auto folders = pinnedfolderlist::appended(storedFolders(), folder);
    if (!folders) return;
    storeFolders(*folders);
    if (self) self->select(folder.id);
}

QWidget* FileTrayPinnedFoldersSettingsSection::listRow(const QString& id) const {
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    const std::optional<FileTrayPinnedFolder> folder = folderWithId(id);
    auto* icon = new QLabel;
    icon->setFixedSize(kIconSize, kIconSize);
    if (folder) {
        const QImage image = platform::Platform::current().workspace().iconForFile(folder->resolvedURL(bookmarks_).toLocalFile());
        const qreal scale = content->devicePixelRatioF();
        QPixmap pixmap = QPixmap::fromImage(image.scaled(QSize(kIconSize, kIconSize) * scale, Qt::KeepAspectRatio,
                                                         Qt::SmoothTransformation));
        pixmap.setDevicePixelRatio(scale);
        icon->setPixmap(pixmap);
    }
    row->addWidget(icon);
    auto* name = new QLabel(folder ? folder->displayName : QString());
    name->setTextFormat(Qt::PlainText);
    name->setFont(corvalle::settingsFont(corvalle::SettingsFont::body, name->font()));
    name->setMinimumWidth(0);
    name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(name, 1);
    return content;
}

void FileTrayPinnedFoldersSettingsSection::buildDetail() {
    const std::optional<FileTrayPinnedFolder> folder = selected_ ? folderWithId(*selected_) : std::nullopt;
    const std::optional<QString> shownId = folder ? std::optional(folder->id) : std::nullopt;
    if (folderDetail_ && shownId == detailFor_) return;
    // Another folder gets a fresh column; controls in use go after their signal returns.
    if (folderDetail_) {
        folderDetail_->hide();
        folderDetail_->deleteLater();
    }
    folderRow_ = nullptr;
    zoneSize_ = sortOrder_ = direction_ = nullptr;
    detailFor_ = shownId;
    placeholder_->setVisible(!folder);
    placeholder_->setText(storedFolders().isEmpty()
                              ? localized("Add a folder to pin it beside the file tray", "Pinned folders placeholder")
                              : localized("Select a folder to edit", "Pinned folders placeholder"));
    if (!folder) return;
    folderDetail_ = folderDetail(*folder);
    static_cast<QVBoxLayout*>(detail_->layout())->addWidget(folderDetail_, 0, Qt::AlignTop);
}

QWidget* FileTrayPinnedFoldersSettingsSection::folderDetail(const FileTrayPinnedFolder& folder) {
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // As tall as its rows: the column grows with the list, not with spare room on the page.
    area->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* content = new QWidget;
    auto* stack = new QVBoxLayout(content);
    stack->setContentsMargins(0, 2, 0, 0);
    stack->setSpacing(12);

    const QUrl url = folder.resolvedURL(bookmarks_);
    const QString key = folder.resolvedPath(bookmarks_);
    auto* reveal = new corvalle::SettingsSecondaryButton(revealMenuTitle(platform::Platform::current()),
                                                         QStringLiteral("folder"), false, false, [url] {
                                                             revealInFileManager(platform::Platform::current(), url);
                                                         });
    folderRow_ = new corvalle::SettingsRow(folder.displayName, abbreviatedPath(url.toLocalFile()), reveal);
    stack->addWidget(folderRow_);
    auto* divider = new QWidget;
    auto* dividerLayout = new QVBoxLayout(divider);
    dividerLayout->setContentsMargins(0, 4, 0, 4);
    dividerLayout->addWidget(new corvalle::SettingsDivider);
    stack->addWidget(divider);

    const QString id = folder.id;
    auto zoneValue = std::make_shared<ComputedValue<qint64>>(
        [id] { return pinnedfolderlist::zoneSize(storedFolders(), id); },
        [id](const qint64& slotCount) {
            if (const auto folders = pinnedfolderlist::withZoneSize(storedFolders(), id, slotCount)) storeFolders(*folders);
        });
    std::vector<PickerOption<qint64>> zoneOptions{{0, localized("Unlimited", "Zone size limit option")}};
    for (qint64 n = 1; n <= pinnedfolderlist::kMaximumZoneSlots; ++n) zoneOptions.push_back({n, QString::number(n)});
    zoneSize_ = settingsEnumPicker<qint64>(
        settingsrows::named("Zone Size Limit"),
        settingsrows::description("Cap how wide this folder's zone gets on a bottom/top dock, or how tall on a side "
                                  "dock. Unlimited fills its share of the row and scrolls."),
        zoneOptions, zoneValue);
    settingsrows::markSearchable(*zoneSize_, QStringLiteral("fileTray.pinnedFolderZoneSize"));
    stack->addWidget(zoneSize_);

    Defaults& defaults = Defaults::standard();
    auto orderValue = std::make_shared<ComputedValue<FolderSortOrder>>(
        [key, &defaults] { return FolderSort::read(defaults, key).order; },
        [key, &defaults](const FolderSortOrder& order) { FolderSort::chooseOrder(defaults, key, order); });
    sortOrder_ = settingsEnumPicker<FolderSortOrder>(
        settingsrows::named("Sort By"), settingsrows::description("How this folder's files are ordered in its section"),
        pickerOptions<FolderSortOrder>([](FolderSortOrder order) { return displayName(order); }), orderValue);
    stack->addWidget(sortOrder_);

    auto directionValue = std::make_shared<ComputedValue<FolderSortDirection>>(
        [key, &defaults] { return FolderSort::read(defaults, key).direction; },
        [key, &defaults](const FolderSortDirection& direction) { FolderSort::storeDirection(defaults, key, direction); });
    direction_ = settingsEnumPicker<FolderSortDirection>(
        settingsrows::named("Direction"), settingsrows::description("None keeps the folder's natural order"),
        {{FolderSortDirection::descending, localized("Descending", "Folder sort direction option")},
         {FolderSortDirection::ascending, localized("Ascending", "Folder sort direction option")},
         {FolderSortDirection::none, localized("None", "Folder sort direction option")}},
        directionValue);
    stack->addWidget(direction_);

    // Values stored elsewhere show at once.
    new SettingBinding<QList<FileTrayPinnedFolder>>(content, K::fileTrayPinnedFolders(),
                                                    [zoneValue](const auto&) { zoneValue->refresh(); });
    const auto sortChanged = [orderValue, directionValue](const auto&) {
        orderValue->refresh();
        directionValue->refresh();
    };
    new SettingBinding<K::FolderSortOrderMap>(content, K::folderSortOrders(), sortChanged);
    new SettingBinding<K::FolderFlagMap>(content, K::folderSortReversed(), sortChanged);
    new SettingBinding<K::FolderFlagMap>(content, K::folderSortDisabled(), sortChanged);

    area->setWidget(content);
    // The card shows through; the rows fit without scrolling while the column is this tall.
    area->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    area->setMinimumHeight(content->sizeHint().height() + 2 * area->frameWidth());
    return area;
}

}  // namespace varomint
