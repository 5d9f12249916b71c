#include "foundation/MathUtils.h"

#include <algorithm>

#include "platform/core/Digest.h"

namespace zelto::MathUtils {

std::string GetHash(std::string_view value) {
    auto bytes = Digest::Md5(value);
    // A GUID's first three fields are little-endian.
    std::reverse(bytes.begin(), bytes.begin() + 4);
    std::swap(bytes[4], bytes[5]);
    std::swap(bytes[6], bytes[7]);
    return Digest::UuidText(bytes);
}

}  // namespace zelto::MathUtils
