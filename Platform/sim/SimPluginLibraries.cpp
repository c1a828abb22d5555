#include "Platform/sim/SimPluginLibraries.h"

namespace platform::sim {

namespace {

class ScriptedLibrary : public PluginLibrary {
public:
    explicit ScriptedLibrary(SimPluginLibraries::Symbols symbols) : symbols_(std::move(symbols)) {}

    void* symbol(std::string_view name) const override {
        const auto found = symbols_.find(name);
        return found == symbols_.end() ? nullptr : found->second;
    }
    void unload() override { unloadRequested_ = true; }
    bool unloadRequested() const override { return unloadRequested_; }

private:
    SimPluginLibraries::Symbols symbols_;
    bool unloadRequested_ = false;
};

}  // namespace

std::expected<std::shared_ptr<PluginLibrary>, QString> SimPluginLibraries::load(const QString& path) {
    attempts_.append(path);
    const auto script = scripts_.constFind(path);
    if (script == scripts_.cend()) return system_.load(path);
    if (!script->symbols) return std::unexpected(script->error);
    return std::make_shared<ScriptedLibrary>(*script->symbols);
}

const void* SimPluginLibraries::globalSymbol(std::string_view name) const {
    const auto found = globals_.find(name);
    if (found != globals_.end()) return found->second;
    return system_.globalSymbol(name);
}

void SimPluginLibraries::scriptLibrary(const QString& path, Symbols symbols) {
    scripts_.insert(path, Script{std::move(symbols), {}});
}

void SimPluginLibraries::scriptLoadFailure(const QString& path, QString error) {
    scripts_.insert(path, Script{std::nullopt, std::move(error)});
}

void SimPluginLibraries::overrideGlobalSymbol(std::string name, const void* address) {
    globals_.insert_or_assign(std::move(name), address);
}

}  // namespace platform::sim
