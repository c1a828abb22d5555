#include "VaroMint_Pro/settingspages/DockItemChoosers.h"

#include "Platform/core/Platform.h"
#include "Platform/ui/Constants.h"
#include "Platform/ui/ModalUI.h"
#include "Platform/ui/OpenPanelOptions.h"
#include "VaroMint_Pro/dock/interaction/DraggedDockItems.h"
#include "VaroMint_Pro/dockmodel/DockItemImage.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/ui/ModalPresentation.h"

#include <QUrl>

namespace varomint {

namespace {

std::optional<DockItem> itemAt(const QString& path) { return DraggedDockItems::fromFileUrl(QUrl::fromLocalFile(path)); }

std::optional<DockItem> chosenItem(const platform::OpenPanelResult& r) {
    if (r.response != platform::kModalResponseOK || r.paths.isEmpty()) return std::nullopt;
    return itemAt(r.paths.front());
}

// Waits for the panel, shown as a sheet on the settings window when there is one.
void chooseOne(platform::Platform& platform, const platform::OpenPanelOptions& options,
               const std::function<void(std::optional<DockItem>)>& completion) {
    completion(chosenItem(presentPanelModally(platform, options)));
}

}  // namespace

void chooseApplicationItem(platform::Platform& platform, const QString& startFolder,
                           std::function<void(std::optional<DockItem>)> completion) {
    platform::OpenPanelOptions options;
    options.allowedContentTypes = {QString(DockItemImage::kApplicationBundleType)};
    options.canChooseFiles = true;
    options.canChooseDirectories = false;
    options.message = localizedText(u"Select an application", u"Open panel message");
    options.prompt = localizedText(u"Add App", u"Open panel button");
    options.directory = startFolder;
    platform.modalUI().beginOpenPanel(options, [completion = std::move(completion)](const platform::OpenPanelResult& r) {
        completion(chosenItem(r));
    });
}

void chooseDockItem(platform::Platform& platform, const QString& startFolder,
                    std::function<void(std::optional<DockItem>)> completion) {
    platform::OpenPanelOptions options;
    options.canChooseFiles = true;
    options.canChooseDirectories = true;
    options.message = localizedText(u"Select an app, file, or folder", u"Open panel message");
    options.prompt = localizedText(u"Select", u"Open panel button");
    options.directory = startFolder;
    chooseOne(platform, options, completion);
}

void chooseApplicationItems(platform::Platform& platform, const QString& startFolder,
                            std::function<void(QList<DockItem>)> completion) {
    platform::OpenPanelOptions options;
    options.allowedContentTypes = {QString(DockItemImage::kApplicationBundleType)};
    options.allowsMultipleSelection = true;
    options.canChooseFiles = true;
    options.canChooseDirectories = false;
    options.message = localizedText(u"Select applications", u"Open panel message for multi-select");
    options.prompt = localizedText(u"Add Apps", u"Open panel button for multi-select");
    options.directory = startFolder;
    const platform::OpenPanelResult r = presentPanelModally(platform, options);
    QList<DockItem> items;
    if (r.response == platform::kModalResponseOK)
        for (const QString& path : r.paths)
            if (std::optional<DockItem> item = itemAt(path)) items.append(std::move(*item));
    completion(std::move(items));
}

void chooseFolderItem(platform::Platform& platform, std::function<void(std::optional<DockItem>)> completion) {
    platform::OpenPanelOptions options;
    options.canChooseFiles = false;
    options.canChooseDirectories = true;
    options.message = localizedText(u"Select a folder to add to your dock", u"Open panel message");
    options.prompt = localizedText(u"Add Folder", u"Open panel button");
    chooseOne(platform, options, completion);
}

void chooseFileItem(platform::Platform& platform, std::function<void(std::optional<DockItem>)> completion) {
    platform::OpenPanelOptions options;
    options.canChooseFiles = true;
    options.canChooseDirectories = false;
    options.message = localizedText(u"Select a file to add to your dock", u"Open panel message");
    options.prompt = localizedText(u"Add File", u"Open panel button");
    chooseOne(platform, options, completion);
}

}  // namespace varomint
