#include "VaroMintWidgetSDK/VaroMintWidgetSDK.h"

#include <cstdint>

namespace {

// The leading fields of a protocol descriptor as the host reads them: the requirement count is
// the 32-bit field at byte offset 16.
struct ProtocolDescriptor {
    std::uint32_t flags;
    std::int32_t parent;
    std::int32_t name;
    std::uint32_t requirementSignatureCount;
    std::uint32_t requirementCount;
    std::int32_t requirements;
};
static_assert(offsetof(ProtocolDescriptor, requirementCount) == 16);

}  // namespace

// Exported under the protocol's descriptor symbol, which no C++ name can spell.
extern "C" VMP_EXPORT const ProtocolDescriptor vmpProviderProtocolDescriptor __asm__(
    "\"$s17VaroMintWidgetSDK0abC8ProviderMp\"");
extern "C" const ProtocolDescriptor vmpProviderProtocolDescriptor = {
    .flags = 0x3,
    .parent = 0,
    .name = 0,
    .requirementSignatureCount = 0,
    .requirementCount = VMP_PROVIDER_REQUIREMENT_COUNT,
    .requirements = 0,
};

extern "C" const char* vmp_provider_protocol_mangled_name(void) { return "17VaroMintWidgetSDK0abC8Provider_p"; }
