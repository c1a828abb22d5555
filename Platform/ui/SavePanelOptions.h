#pragma once

#include <QString>
#include <QStringList>

namespace platform {

struct SavePanelOptions {
    QString nameFieldStringValue;  // the proposed file name
    // Content type identifiers ("public.plain-text"); empty allows any.
    QStringList allowedContentTypes;

    bool operator==(const SavePanelOptions&) const = default;
};

}  // namespace platform
