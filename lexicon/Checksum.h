#pragma once

#include <cstdint>
#include <string_view>

namespace motrane {

// A fast 64-bit checksum of `bytes`, continuing from `seed`: it tells contents apart (a changed
// word list, a damaged file), it is not meant to resist someone forging a collision.
std::uint64_t checksum64(std::string_view bytes, std::uint64_t seed = 0);

}  // namespace motrane
