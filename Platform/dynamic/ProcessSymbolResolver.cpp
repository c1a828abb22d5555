#include "Platform/dynamic/ProcessSymbolResolver.h"

#include <dlfcn.h>

#include <string>

namespace platform {

bool ProcessSymbolResolver::resolves(std::string_view symbol) const {
    if (symbol.empty()) return false;
    return dlsym(RTLD_DEFAULT, std::string(symbol).c_str()) != nullptr;
}

std::optional<TypeLayout> ProcessSymbolResolver::typeByMangledName(std::string_view) const {
    return std::nullopt;
}

bool ProcessSymbolResolver::callIndirectGetter(std::string_view, std::span<std::byte>) const {
    // An indirect return follows the Swift calling convention, which C++ cannot make.
    return false;
}

}  // namespace platform
