#pragma once

#include "Platform/dynamic/SymbolResolver.h"

namespace platform {

// Looks symbols up in the running process. There is no Swift runtime on this system, so no type
// is known by a mangled name and no getter can be called; a symbol resolves only if some loaded
// image really exports it.
class ProcessSymbolResolver : public SymbolResolver {
public:
    bool resolves(std::string_view symbol) const override;
    std::optional<TypeLayout> typeByMangledName(std::string_view mangledName) const override;
    bool callIndirectGetter(std::string_view symbol, std::span<std::byte> out) const override;
};

}  // namespace platform
