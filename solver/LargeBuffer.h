#pragma once

#include <cstddef>
#include <memory>

namespace motrane::detail {

// Memory for large data that is written once and then read a great deal. Blocks of a megabyte
// or more are aligned to 2 MiB and, where the system offers it, backed by large pages: filling
// them costs far fewer page faults, and reading them far fewer address-translation misses.
class LargeBuffer {
public:
    LargeBuffer() = default;

    // Replaces the contents with `size` bytes of unspecified value; false when the memory cannot
    // be had (the buffer is then empty).
    bool allocate(std::size_t size);

    char* data() { return data_.get(); }
    const char* data() const { return data_.get(); }
    std::size_t size() const { return size_; }

private:
    struct Free {
        void operator()(char* p) const;
    };
    std::unique_ptr<char, Free> data_;
    std::size_t size_ = 0;
};

}  // namespace motrane::detail
