#pragma once

#include "Platform/metadata/MetadataIndex.h"

namespace platform {

// A system without a metadata index: every search finishes at once and finds nothing.
class NoMetadataIndex final : public MetadataIndex {
public:
    std::shared_ptr<const MetadataCatalog> catalog(const QStringList&) override {
        return std::make_shared<const MetadataCatalog>(QList<MetadataItem>{});
    }
};

}  // namespace platform
