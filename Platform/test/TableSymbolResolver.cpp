#include "Platform/test/TableSymbolResolver.h"

#include <algorithm>

namespace platform::test {

void TableSymbolResolver::addSymbol(std::string symbol) {
    const auto marker = static_cast<std::byte>(symbols_.size() + 1);
    symbols_.try_emplace(std::move(symbol), marker);
}

void TableSymbolResolver::addType(std::string mangledName, TypeLayout layout) {
    types_.insert_or_assign(std::move(mangledName), layout);
}

bool TableSymbolResolver::resolves(std::string_view symbol) const {
    ++resolves_;
    return symbols_.contains(symbol);
}

std::optional<TypeLayout> TableSymbolResolver::typeByMangledName(std::string_view mangledName) const {
    const auto it = types_.find(mangledName);
    if (it == types_.end()) return std::nullopt;
    return it->second;
}

bool TableSymbolResolver::callIndirectGetter(std::string_view symbol, std::span<std::byte> out) const {
    const auto it = symbols_.find(symbol);
    if (it == symbols_.end()) return false;
    ++calls_;
    std::ranges::fill(out, it->second);
    return true;
}

}  // namespace platform::test
