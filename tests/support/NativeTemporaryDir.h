#pragma once

#include <QTemporaryDir>

namespace varomint::test {

// A temporary folder that goes with everything in it, also entries whose names are bytes that
// are not UTF-8: QTemporaryDir reaches them through QString and cannot remove them.
class NativeTemporaryDir : public QTemporaryDir {
public:
    using QTemporaryDir::QTemporaryDir;
    ~NativeTemporaryDir();
    NativeTemporaryDir(const NativeTemporaryDir&) = delete;
    NativeTemporaryDir& operator=(const NativeTemporaryDir&) = delete;
};

}  // namespace varomint::test
