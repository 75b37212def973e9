/*
 * Hashes 32-byte blocks through four independent lanes, each multiplying in one 8-byte word per
 * block. The lanes are then folded into one value together with the total length, the remaining
 * 8-byte words and single bytes are mixed in one at a time, and a final shift-and-multiply pass
 * spreads every bit over the result.
 */
#include "lexicon/Checksum.h"

#include <cstring>

namespace motrane {

namespace {

constexpr std::uint64_t kPrime1 = 0x9E3779B185EBCA87ull;
constexpr std::uint64_t kPrime2 = 0xC2B2AE3D27D4EB4Full;
constexpr std::uint64_t kPrime3 = 0x165667B19E3779F9ull;

// Copies eight bytes in the host's byte order: any alignment works, but the checksum differs
// between little- and big-endian machines.
std::uint64_t load64(const char* p)
{
    std::uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Every call here passes r between 1 and 31; r of 0 would shift by 64, which is undefined.
std::uint64_t rotl(std::uint64_t v, int r) { return (v << r) | (v >> (64 - r)); }

std::uint64_t stepLane(std::uint64_t acc, std::uint64_t input)
{
    acc += input * kPrime2;
    return rotl(acc, 31) * kPrime1;
}

std::uint64_t mix(std::uint64_t h)
{
    h ^= h >> 33;
    h *= kPrime2;
    h ^= h >> 29;
    h *= kPrime3;
    h ^= h >> 32;
    return h;
}

}  // namespace

std::uint64_t checksum64(std::string_view bytes, std::uint64_t seed)
{
    const char* p = bytes.data();
    std::size_t n = bytes.size();
    // Four independent lanes keep the multiplier busy: large files are read at memory speed.
    std::uint64_t lanes[4] = {seed + kPrime1 + kPrime2, seed + kPrime2, seed, seed - kPrime1};
    while (n >= 32) {
        for (int i = 0; i < 4; ++i)
            lanes[i] = stepLane(lanes[i], load64(p + 8 * i));
        p += 32;
        n -= 32;
    }
    std::uint64_t h = rotl(lanes[0], 1) + rotl(lanes[1], 7) + rotl(lanes[2], 12) + rotl(lanes[3], 18);
    h += static_cast<std::uint64_t>(bytes.size());
    while (n >= 8) {
        h = rotl(h ^ stepLane(0, load64(p)), 27) * kPrime1 + kPrime3;
        p += 8;
        n -= 8;
    }
    while (n > 0) {
        h = rotl(h ^ (static_cast<std::uint64_t>(static_cast<unsigned char>(*p)) * kPrime3), 11) * kPrime1;
        ++p;
        --n;
    }
    return mix(h);
}

}  // namespace motrane
