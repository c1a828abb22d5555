#pragma once

#include "Platform/files/Locations.h"

namespace platform::sim {

// The simulated desktop's folders, laid out as on a Mac under a sandbox folder:
// Users/me (home), its Library/Application Support, Caches and Preferences, its .config and
// .Trash, and a
// private temporary folder. The files themselves are real.
class SimLocations final : public Locations {
public:
    // With `removeOnDestruction` the sandbox is this object's, and goes with it.
    explicit SimLocations(QString sandboxRoot, bool removeOnDestruction = false);
    ~SimLocations() override;
    SimLocations(const SimLocations&) = delete;
    SimLocations& operator=(const SimLocations&) = delete;

    QString home() const override;
    [[nodiscard]] Result<QString> temporary() const override;
    QString applicationSupport() const override;
    QString caches() const override;
    QString preferences() const override;
    QString configuration() const override;
    QString trash() const override;
    QStringList applicationDirectories() const override;

    QString sandboxRoot() const { return root_; }
    QString applicationsFolder() const;
    // Creates the folders a Mac always has (home, Library/..., Applications).
    [[nodiscard]] Result<void> createStandardFolders() const;

private:
    QString root_;
    bool removeOnDestruction_;
};

}  // namespace platform::sim
