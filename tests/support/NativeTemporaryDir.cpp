#include "support/NativeTemporaryDir.h"

#include <QFile>

#include <filesystem>
#include <system_error>

namespace varomint::test {

NativeTemporaryDir::~NativeTemporaryDir() {
    if (!isValid() || !autoRemove()) return;
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::path(QFile::encodeName(path()).toStdString()), ignored);
}

}  // namespace varomint::test
