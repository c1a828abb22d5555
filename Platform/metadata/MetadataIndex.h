#pragma once

#include "Platform/metadata/MetadataCatalog.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace platform {

// The system's index of files by their metadata, as far as the program searches it: the
// installed applications. Thread-safe; catalog() may take a while and is called off the main
// thread.
class MetadataIndex {
public:
    virtual ~MetadataIndex() = default;
    // The indexed items that lie in `scopes` (folders); null while gathering cannot finish.
    virtual std::shared_ptr<const MetadataCatalog> catalog(const QStringList& scopes) = 0;
};

}  // namespace platform
