#pragma once

#include "Platform/dynamic/SymbolResolver.h"

#include <cstddef>
#include <map>
#include <string>

namespace platform::test {

// A system whose symbols and types are a table a test fills. A resolved getter writes its value
// as its position in the table, repeated, so a caller can tell which one it read.
class TableSymbolResolver : public SymbolResolver {
public:
    void addSymbol(std::string symbol);
    void addType(std::string mangledName, TypeLayout layout);

    bool resolves(std::string_view symbol) const override;
    std::optional<TypeLayout> typeByMangledName(std::string_view mangledName) const override;
    bool callIndirectGetter(std::string_view symbol, std::span<std::byte> out) const override;

    // How many look-ups and calls were made, to tell what is cached.
    int resolveCount() const { return resolves_; }
    int getterCallCount() const { return calls_; }

private:
    std::map<std::string, std::byte, std::less<>> symbols_;
    std::map<std::string, TypeLayout, std::less<>> types_;
    mutable int resolves_ = 0;
    mutable int calls_ = 0;
};

}  // namespace platform::test
