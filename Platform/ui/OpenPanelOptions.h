#pragma once

#include <QString>
#include <QStringList>

namespace platform {

struct OpenPanelOptions {
    // Content type identifiers ("public.image", "public.png"); empty allows any file.
    QStringList allowedContentTypes;
    bool allowsMultipleSelection = false;
    bool canChooseFiles = true;
    bool canChooseDirectories = false;
    QString message;
    QString prompt;  // the title of the default button
    QString directory;

    bool operator==(const OpenPanelOptions&) const = default;
};

}  // namespace platform
