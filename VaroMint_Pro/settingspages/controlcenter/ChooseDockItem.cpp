#include "VaroMint_Pro/settingspages/controlcenter/ChooseDockItem.h"

#include "Platform/core/Platform.h"
#include "Platform/ui/ModalUI.h"
#include "VaroMint_Pro/dock/interaction/DraggedDockItems.h"
#include "VaroMint_Pro/settings/LocalizedText.h"

#include <QUrl>

namespace varomint {

void chooseDockItem(platform::Platform& platform, const QString& startFolder,
                    std::function<void(std::optional<DockItem>)> completion) {
    platform::OpenPanelOptions options;
    options.canChooseFiles = true;
    options.canChooseDirectories = true;
    options.message = localizedText(u"Select an app, file, or folder", u"Open panel message");
    options.prompt = localizedText(u"Select", u"Open panel button");
    options.directory = startFolder;
    platform.modalUI().beginOpenPanel(options, [completion = std::move(completion)](platform::OpenPanelResult result) {
        if (result.response != platform::kModalResponseOK || result.paths.isEmpty()) {
            completion(std::nullopt);
            return;
        }
        completion(DraggedDockItems::fromFileUrl(QUrl::fromLocalFile(result.paths.front())));
    });
}

}  // namespace varomint
