#include "Platform/plugins/DynamicPluginLibraries.h"

#include <QFile>

#include <dlfcn.h>

#include <string>

namespace platform {

namespace {

class DynamicPluginLibrary : public PluginLibrary {
public:
    explicit DynamicPluginLibrary(void* handle) : handle_(handle) {}
    // No dlclose: see PluginLibrary.

    void* symbol(std::string_view name) const override { return ::dlsym(handle_, std::string(name).c_str()); }
    void unload() override { unloadRequested_ = true; }
    bool unloadRequested() const override { return unloadRequested_; }

private:
    void* handle_;
    bool unloadRequested_ = false;
};

}  // namespace

std::expected<std::shared_ptr<PluginLibrary>, QString> DynamicPluginLibraries::load(const QString& path) {
    ::dlerror();
    // RTLD_LOCAL: two plug-ins exporting the same names must not bind to each other.
    void* handle = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* error = ::dlerror();
        return std::unexpected(error ? QString::fromLocal8Bit(error) : QStringLiteral("unknown loader error"));
    }
    return std::make_shared<DynamicPluginLibrary>(handle);
}

const void* DynamicPluginLibraries::globalSymbol(std::string_view name) const {
    // The program's own handle, opened with immediate binding, searches it and every library
    // loaded with global scope.
    static void* const self = ::dlopen(nullptr, RTLD_NOW);
    if (!self) return nullptr;
    return ::dlsym(self, std::string(name).c_str());
}

}  // namespace platform
