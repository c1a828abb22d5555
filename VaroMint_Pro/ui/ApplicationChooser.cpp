#include "VaroMint_Pro/ui/ApplicationChooser.h"

#include "VaroMint_Pro/ui/ApplicationsFolder.h"

#include "Platform/bundle/Bundles.h"
#include "Platform/core/Platform.h"
#include "Platform/ui/Constants.h"
#include "Platform/ui/ModalUI.h"
#include "Platform/ui/OpenPanelOptions.h"

namespace varomint {

void chooseApplicationBundleIdentifiers(const QString& message, const QString& prompt,
                                        std::function<void(const QList<QString>&)> chosen) {
    platform::OpenPanelOptions options;
    options.allowedContentTypes = {QString(platform::kUTTypeApplicationBundle)};
    options.allowsMultipleSelection = true;
    options.canChooseFiles = true;
    options.canChooseDirectories = false;
    options.message = message;
    options.prompt = prompt;
    options.directory = applicationsStartDirectory(platform::Platform::current()).value_or(QString());
    platform::Platform::current().modalUI().beginOpenPanel(
        options, [chosen = std::move(chosen)](const platform::OpenPanelResult& result) {
            QList<QString> identifiers;
            if (result.response != platform::kModalResponseOK) return chosen(identifiers);
            const platform::Bundles& bundles = platform::Platform::current().bundles();
            for (const QString& path : result.paths)
                if (const auto bundle = bundles.bundleAt(path))
                    if (const auto id = bundle->bundleIdentifier(); id && !id->isEmpty()) identifiers.append(*id);
            chosen(identifiers);
        });
}

}  // namespace varomint
