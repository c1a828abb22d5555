#pragma once

#include "Platform/plugins/DynamicPluginLibraries.h"

#include <QHash>
#include <QStringList>

#include <map>
#include <optional>
#include <string>

namespace platform::sim {

// Plug-in loading on the simulated desktop. The desktop's files are real, so a library file not
// scripted here loads through the system's loader; a test scripts a path to stand for a library
// of in-process symbols or to fail, and overrides symbols of the global namespace. Every load
// attempt is recorded. [main]
class SimPluginLibraries : public PluginLibraries {
public:
    using Symbols = std::map<std::string, void*, std::less<>>;

    [[nodiscard]] std::expected<std::shared_ptr<PluginLibrary>, QString> load(const QString& path) override;
    const void* globalSymbol(std::string_view name) const override;

    // `path` loads as a library exporting `symbols`.
    void scriptLibrary(const QString& path, Symbols symbols);
    // Loading `path` fails with `error`.
    void scriptLoadFailure(const QString& path, QString error);
    // The global namespace answers `address` (null: the symbol is missing) for `name`.
    void overrideGlobalSymbol(std::string name, const void* address);

    // Every path load() was asked for, in order.
    const QStringList& loadAttempts() const { return attempts_; }

private:
    struct Script {
        std::optional<Symbols> symbols;
        QString error;
    };
    DynamicPluginLibraries system_;
    QHash<QString, Script> scripts_;
    std::map<std::string, const void*, std::less<>> globals_;
    QStringList attempts_;
};

}  // namespace platform::sim
