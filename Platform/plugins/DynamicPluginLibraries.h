#pragma once

#include "Platform/plugins/PluginLibraries.h"

namespace platform {

// Plug-ins through the system's dynamic loader. Libraries are never closed.
class DynamicPluginLibraries : public PluginLibraries {
public:
    [[nodiscard]] std::expected<std::shared_ptr<PluginLibrary>, QString> load(const QString& path) override;
    const void* globalSymbol(std::string_view name) const override;
};

}  // namespace platform
