/*
 * Allocates one block for large, read-mostly data. allocate first drops the old block, so the
 * buffer is empty if the new one cannot be had. The Free deleter pairs aligned_alloc with free.
 */
#include "solver/LargeBuffer.h"

#include <cstdlib>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace motrane::detail {

namespace {
constexpr std::size_t kLargePage = std::size_t{2} << 20;
constexpr std::size_t kLarge = std::size_t{1} << 20;
constexpr std::size_t kCacheLine = 64;

std::size_t roundUp(std::size_t n, std::size_t to) { return (n + to - 1) / to * to; }
}  // namespace

void LargeBuffer::Free::operator()(char* p) const { std::free(p); }

bool LargeBuffer::allocate(std::size_t size)
{
    data_.reset();
    size_ = 0;
    const std::size_t alignment = size >= kLarge ? kLargePage : kCacheLine;
    // aligned_alloc needs a size that is a multiple of the alignment. A 3 MiB request takes 4 MiB,
    // 100 bytes take 128, and 0 takes 64 while size_ stays 0.
    const std::size_t rounded = roundUp(size == 0 ? 1 : size, alignment);
    char* p = static_cast<char*>(std::aligned_alloc(alignment, rounded));
    if (!p)
        return false;
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    // Only a request: without large pages the memory works the same.
    if (alignment == kLargePage)
        ::madvise(p, rounded, MADV_HUGEPAGE);
#endif
    data_.reset(p);
    size_ = size;
    return true;
}

}  // namespace motrane::detail
