#include "VaroMint_Pro/scripting/AutomationCommandError.h"

namespace varomint {

int AutomationCommandError::scriptErrorNumber() const {
    switch (kind) {
    case Kind::invalidParameter: return -1700;
    case Kind::notFound: return -1728;
    case Kind::ambiguous:
    case Kind::commandFailed: return -10000;
    }
    return -10000;
}

}  // namespace varomint
