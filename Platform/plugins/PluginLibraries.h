#pragma once

#include <QString>

#include <expected>
#include <memory>
#include <string_view>

namespace platform {

// A loaded plug-in library. Its code stays mapped until the process ends, whatever unload()
// says: objects, views and callbacks it made may outlive every reference to it, and unmapping
// code under them crashes.
class PluginLibrary {
public:
    virtual ~PluginLibrary() = default;
    // The address of an exported symbol, or null.
    virtual void* symbol(std::string_view name) const = 0;
    // The owner is done with the library. Its code stays mapped (see above).
    virtual void unload() = 0;
    virtual bool unloadRequested() const = 0;
};

// Loads plug-in libraries and reads the process's own exported symbols. [main]
class PluginLibraries {
public:
    virtual ~PluginLibraries() = default;
    // Loads the library file at `path` with every symbol bound now; on failure the loader's
    // description of the error.
    [[nodiscard]] virtual std::expected<std::shared_ptr<PluginLibrary>, QString> load(const QString& path) = 0;
    // A symbol of the process's global namespace (the program and the libraries it loaded), or
    // null.
    virtual const void* globalSymbol(std::string_view name) const = 0;
};

}  // namespace platform
