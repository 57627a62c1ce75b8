#include "ColumnAllocator.h"

#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {
constexpr std::size_t kPage = std::size_t(2) << 20;

std::size_t roundedUp(std::size_t bytes)
{
    return (bytes + kPage - 1) / kPage * kPage;
}

// The memory of the last block let go, for the next one.
struct Kept
{
    char *base = nullptr;
    std::size_t size = 0;
};
std::mutex keptLock;
Kept kept;

void unmapMemory(char *base, std::size_t size)
{
#if defined(__linux__)
    if (base)
        munmap(base, size);
#else
    (void)base;
    (void)size;
#endif
}
} // namespace

void ColumnBlock::releaseKept()
{
    Kept old;
    {
        const std::lock_guard<std::mutex> guard(keptLock);
        std::swap(old, kept);
    }
    unmapMemory(old.base, old.size);
}

std::shared_ptr<ColumnBlock> ColumnBlock::map(std::size_t bytes)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (bytes < kPage)
        return nullptr;
    const std::size_t size = roundedUp(bytes);
    {
        // The kept memory serves when it is large enough and not more than twice the size.
        const std::lock_guard<std::mutex> guard(keptLock);
        if (kept.base && kept.size >= size && kept.size <= 2 * size) {
            auto *block = new ColumnBlock(kept.base, kept.size);
            kept = Kept{};
            return std::shared_ptr<ColumnBlock>(block);
        }
    }
    // One page more than needed, so that a whole number of 2 MiB pages starts on a page boundary inside it.
    void *raw = mmap(nullptr, size + kPage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (start + kPage - 1) / kPage * kPage;
    if (aligned > start)
        munmap(raw, aligned - start);
    if (const std::size_t tail = start + size + kPage - (aligned + size); tail > 0)
        munmap(reinterpret_cast<void *>(aligned + size), tail);
    auto *base = reinterpret_cast<char *>(aligned);
    // Only advice: where the system has no huge pages to give, the memory stays ordinary.
    madvise(base, size, MADV_HUGEPAGE);
    return std::shared_ptr<ColumnBlock>(new ColumnBlock(base, size));
#else
    (void)bytes;
    return nullptr;
#endif
}

ColumnBlock::ColumnBlock(char *base, std::size_t size)
    : m_base(base)
    , m_size(size)
{}

ColumnBlock::~ColumnBlock()
{
    unmap();
}

void ColumnBlock::unmap()
{
    if (m_base) {
        Kept old{m_base, m_size};
        {
            const std::lock_guard<std::mutex> guard(keptLock);
            std::swap(old, kept);
        }
        unmapMemory(old.base, old.size);
    }
    m_base = nullptr;
    m_size = 0;
    m_used = 0;
}

void *ColumnBlock::carve(std::size_t bytes)
{
    const std::size_t piece = pieceSize(bytes);
    if (!m_base || piece > m_size - m_used)
        return nullptr;
    void *p = m_base + m_used;
    m_used += piece;
    ++m_pieces;
    return p;
}

bool ColumnBlock::holds(const void *p) const
{
    const auto *c = static_cast<const char *>(p);
    return m_base && c >= m_base && c < m_base + m_size;
}

void ColumnBlock::giveBack()
{
    // Once every piece has been let go (the columns outgrew them or were rebuilt elsewhere), nothing can use the
    // block again: its memory goes back at once.
    if (m_pieces > 0 && --m_pieces == 0)
        unmap();
}

namespace ColumnHeap {

void *allocate(std::size_t bytes)
{
    if (bytes < kPage)
        return ::operator new(bytes);
    void *p = std::aligned_alloc(kPage, roundedUp(bytes));
    if (!p)
        throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    madvise(p, roundedUp(bytes), MADV_HUGEPAGE);
#endif
    return p;
}

void deallocate(void *p, std::size_t bytes)
{
    if (bytes < kPage)
        ::operator delete(p);
    else
        std::free(p);
}

} // namespace ColumnHeap
