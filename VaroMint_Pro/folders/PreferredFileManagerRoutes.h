#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace platform {
class Platform;
}

namespace varomint {

class DockItem;

// How the program opens folders, reveals items and opens the trash in the file manager the
// settings choose ("preferredFileManager", "customFileManagerBundleId", "openUnifiedTrash").
// Nothing is cached: every call reads the settings and resolves the application anew. Every
// call returns at once; what the file manager does is never reported back, and a refused open
// falls back to the system's own way. [main]

// The desktop entry of the chosen file manager; none stands for the system's own handling
// (the file manager's bus interface and the desktop's default handler).
std::optional<QUrl> preferredFileManagerURL(platform::Platform& platform);

// The file manager's name for labels: the chosen application's, else the system file
// manager's ("Finder" where that is the Finder, "File Manager" when the system names none).
QString fileManagerDisplayName(platform::Platform& platform);
// The name of the file manager the desktop itself runs, whatever the settings choose.
QString systemFileManagerDisplayName(platform::Platform& platform);
// "Show in Finder", or "Show in %@" with the file manager's name.
QString revealMenuTitle(platform::Platform& platform);

// Shows the item in the file manager: selected by the system's file manager or by a chosen one
// that takes requests to show items, else its folder opened in the chosen one (a URL whose path
// ends in "/" is that folder itself). When the system's way is refused, the user is told.
void revealInFileManager(platform::Platform& platform, const QUrl& url);
// Reveals where the installed copy of the application with that identifier lies; nothing
// happens when none is known.
void revealApplication(platform::Platform& platform, const QString& bundleIdentifier);
// Opens the folder in the file manager.
void openFolderInFileManager(platform::Platform& platform, const QUrl& url);
// Opens the user's trash: the desktop's trash location ("trash:///", every volume's trash with
// restoring) in a file manager that opens it, else the home trash's folder of items.
void openTrashInFileManager(platform::Platform& platform);

// Opens the URL with the desktop's default handler; when nothing opens it, the user is told.
void openURLWithWorkspace(platform::Platform& platform, const QUrl& url);
// The folder holding the home trash's items; none when it does not exist.
std::optional<QUrl> trashFolderURL(platform::Platform& platform);
// Opens the URLs with the application at `application`; when that fails, `fallback` runs on
// the main queue.
void openURLsWithApplication(platform::Platform& platform, const QList<QUrl>& urls, const QUrl& application,
                             std::function<void()> fallback);
// Opens the trash folder with the system's file manager, else with the default handler, else
// the desktop's trash location.
void openTrashInFinder(platform::Platform& platform, const QUrl& trashURL);

// Opens a dock item: a folder in the preferred file manager, anything else as the item opens;
// a folder or file that nothing opens is told.
void openDockItem(platform::Platform& platform, const DockItem& item);

// The desktop's own view of every trash folder together.
QUrl unifiedTrashURL();

}  // namespace varomint
