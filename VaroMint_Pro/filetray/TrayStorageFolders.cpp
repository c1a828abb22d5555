#include "VaroMint_Pro/filetray/TrayStorageFolders.h"

#include "VaroMint_Pro/filetray/FileItem.h"

#include "Platform/core/Platform.h"

namespace varomint {

TrayStorageFolders::TrayStorageFolders(platform::Platform& platform) : platform_(platform) {}

QUrl TrayStorageFolders::trayShelfDirectory() const { return {}; }
std::optional<QUrl> TrayStorageFolders::temporaryDropsDirectory() const { return std::nullopt; }
std::optional<QUrl> TrayStorageFolders::dropsDirectory() const { return std::nullopt; }
bool TrayStorageFolders::isInsideTrayStorage(const QUrl&) const { return false; }
bool TrayStorageFolders::isTrayStorageFolder(const QUrl&) const { return false; }
bool TrayStorageFolders::isSameOrInside(const QUrl&, const QUrl&) { return false; }
TrayCopyResult TrayStorageFolders::moveDroppedFileIntoTray(const QUrl&) const { return std::unexpected(TrayCopyError::failed); }
TrayCopyResult TrayStorageFolders::writeDroppedImage(const QByteArray&, const QString&) const { return std::unexpected(TrayCopyError::failed); }
QUrl TrayStorageFolders::uniqueShelfURL(const QString&) const { return {}; }
std::optional<QUrl> TrayStorageFolders::relocateIntoShelf(const QUrl&) const { return std::nullopt; }
void TrayStorageFolders::writeWebloc(const FileItem&) const {}
std::optional<QUrl> TrayStorageFolders::readWebloc(const QUrl&) const { return std::nullopt; }
std::optional<QUrl> TrayStorageFolders::resolveShelfEntry(const QUrl&, bool) const { return std::nullopt; }
QString TrayStorageFolders::shelfIdentityKey(const QUrl& url) { return url.toString(); }
void TrayStorageFolders::saveShelf(const QList<FileItem>&) const {}
QList<FileItem> TrayStorageFolders::loadShelf() const { return {}; }
void TrayStorageFolders::removeDropsFolderAtLaunch() const {}
void TrayStorageFolders::purgeTrayShelfAtLaunch() const {}
void TrayStorageFolders::removeStoredCopy(const QUrl&) const {}
bool TrayStorageFolders::persistItems() const { return false; }

}  // namespace varomint
