#pragma once

#include "Platform/core/Error.h"
#include "Platform/update/UpdateItem.h"

#include <QSet>
#include <QString>

namespace platform {

// The program's side of the update framework. Calls may come on any thread.
class UpdaterDelegate {
public:
    virtual ~UpdaterDelegate() = default;
    // Channels besides the default one whose items may be offered.
    virtual QSet<QString> allowedChannels() = 0;
    virtual void didFindValidUpdate(const UpdateItem& item) = 0;
    // kUpdaterErrorDomain / kUpdaterNoUpdateErrorCode when nothing newer was found.
    virtual void didNotFindUpdate(const Error& error) = 0;
    virtual void didAbortWithError(const Error& error) = 0;
    virtual void didFailToDownloadUpdate(const UpdateItem& item, const Error& error) = 0;
};

}  // namespace platform
