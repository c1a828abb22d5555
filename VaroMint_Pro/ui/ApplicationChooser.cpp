#include "VaroMint_Pro/ui/ApplicationChooser.h"

#include "VaroMint_Pro/ui/ApplicationsFolder.h"
#include "VaroMint_Pro/ui/ModalPresentation.h"

#include "Platform/bundle/Bundles.h"
#include "Platform/core/Platform.h"
#include "Platform/ui/Constants.h"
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
    platform::Platform& platform = platform::Platform::current();
    const platform::OpenPanelResult result = presentPanelModally(platform, options);
    QList<QString> identifiers;
    if (result.response != platform::kModalResponseOK) return chosen(identifiers);
    for (const QString& path : result.paths)
        if (const auto bundle = platform.bundles().bundleAt(path))
            if (const auto id = bundle->bundleIdentifier(); id && !id->isEmpty()) identifiers.append(*id);
    chosen(identifiers);
}

}  // namespace varomint
