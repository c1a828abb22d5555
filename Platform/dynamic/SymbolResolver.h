#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace platform {

// The size and alignment of a type the language runtime knows, in bytes.
struct TypeLayout {
    std::size_t size = 0;
    std::size_t alignment = 0;
    bool operator==(const TypeLayout&) const = default;
};

// Finds entry points and types of the system's frameworks by mangled name at run time, so the
// program runs unchanged where they are missing. Every failure is an empty answer.
class SymbolResolver {
public:
    virtual ~SymbolResolver() = default;

    // Whether `symbol` is in the global symbol table of the running process (every image
    // already loaded).
    virtual bool resolves(std::string_view symbol) const = 0;
    // The layout of the type with that mangled name, when the language runtime finds it.
    virtual std::optional<TypeLayout> typeByMangledName(std::string_view mangledName) const = 0;
    // Calls the static getter `symbol`, which returns its value indirectly into `out`; false
    // (nothing written) when it does not resolve or its value does not fit.
    virtual bool callIndirectGetter(std::string_view symbol, std::span<std::byte> out) const = 0;
};

}  // namespace platform
