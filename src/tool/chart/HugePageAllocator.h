#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

// An allocator for the long columns of a bar series. A column of a long history spans megabytes that are all
// written once when it is built; asked for in 2 MiB pages, it takes one page fault per 2 MiB instead of one per
// 4 KiB, which on first touch is most of the cost of a build. Columns under 1 MiB come from the ordinary heap, so
// that rounding up to whole pages never wastes more than the column holds.
template <class T> class HugePageAllocator
{
public:
    using value_type = T;

    HugePageAllocator() = default;
    template <class U> HugePageAllocator(const HugePageAllocator<U> &) {}

    T *allocate(std::size_t n)
    {
        const std::size_t bytes = n * sizeof(T);
        if (!isLarge(bytes))
            return std::allocator<T>().allocate(n);
        void *p = std::aligned_alloc(kPage, roundedUp(bytes));
        if (!p)
            throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
        // Only advice: where the system has no huge pages to give, the memory stays ordinary.
        madvise(p, roundedUp(bytes), MADV_HUGEPAGE);
#endif
        return static_cast<T *>(p);
    }

    void deallocate(T *p, std::size_t n)
    {
        if (!isLarge(n * sizeof(T)))
            std::allocator<T>().deallocate(p, n);
        else
            std::free(p);
    }

    template <class U> bool operator==(const HugePageAllocator<U> &) const
    {
        return true;
    }

private:
    static constexpr std::size_t kPage = std::size_t(2) << 20;
    static bool isLarge(std::size_t bytes)
    {
        return bytes >= kPage;
    }
    static std::size_t roundedUp(std::size_t bytes)
    {
        return (bytes + kPage - 1) / kPage * kPage;
    }
};
