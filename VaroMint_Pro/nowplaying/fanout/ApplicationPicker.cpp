#include "VaroMint_Pro/nowplaying/fanout/ApplicationPicker.h"

#include "Platform/app/Application.h"
#include "Platform/core/Platform.h"
#include "Platform/ui/Constants.h"
#include "Platform/ui/ModalUI.h"
#include "Platform/ui/OpenPanelOptions.h"
#include "VaroMint_Pro/dock/interaction/DraggedDockItems.h"
#include "VaroMint_Pro/core/LocalizedText.h"

#include <QUrl>

namespace varomint {

void presentApplicationPicker(const std::optional<QString>& startDirectory,
                              std::function<void(std::optional<DockItem>)> completion) {
    platform::Platform& platform = platform::Platform::current();
    platform::OpenPanelOptions options;
    options.allowedContentTypes = {QString(platform::kUTTypeApplicationBundle)};
    options.allowsMultipleSelection = false;
    options.canChooseFiles = true;
    options.canChooseDirectories = false;
    options.message = localizedText(u"Select an application", u"Open panel message");
    options.prompt = localizedText(u"Add App", u"Open panel button");
    if (startDirectory) options.directory = *startDirectory;
    platform.application().activate(true);
    platform.modalUI().beginOpenPanel(
        options, [completion = std::move(completion)](const platform::OpenPanelResult& result) {
            if (result.response != platform::kModalResponseOK || result.paths.isEmpty()) return completion(std::nullopt);
            completion(DraggedDockItems::fromFileUrl(QUrl::fromLocalFile(result.paths.first())));
        });
}

}  // namespace varomint
