#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

// One stretch of memory that holds every column of a long bar series, mapped at once and advised into 2 MiB pages.
// A first build of a long history writes megabytes that no one touched before; in one block of 2 MiB pages that
// takes a page fault per 2 MiB for all the columns together, instead of one per 4 KiB of every column that is
// too short for pages of its own. Columns are carved from it one after the other. When the last column carved
// from it lets go of its piece, its memory is kept for the next long series (as the heap keeps what is freed, so a
// chart that opens again touches no new pages), in place of the one kept before.
class ColumnBlock
{
public:
    // A block of at least `bytes`; none for a series too short to fill a 2 MiB page, or when the system gives no
    // memory (the columns then come from the heap).
    static std::shared_ptr<ColumnBlock> map(std::size_t bytes);
    // Gives the kept memory back to the system.
    static void releaseKept();
    ~ColumnBlock();
    ColumnBlock(const ColumnBlock &) = delete;
    ColumnBlock &operator=(const ColumnBlock &) = delete;

    // Each piece starts on a cache line.
    static constexpr std::size_t kAlignment = 64;
    static std::size_t pieceSize(std::size_t bytes) { return (bytes + kAlignment - 1) / kAlignment * kAlignment; }

    // The next piece of `bytes`; nullptr when the rest of the block is too small, or once sealed.
    void *carve(std::size_t bytes);
    // No more pieces: a column that outgrows its piece moves to the heap, so that the block can go once its
    // columns have moved or gone.
    void seal() { m_used = m_size; }
    bool holds(const void *p) const;
    // A piece carved from the block is no longer used.
    void giveBack();

private:
    ColumnBlock(char *base, std::size_t size);
    void unmap();

    char *m_base;
    std::size_t m_size;
    std::size_t m_used = 0;
    std::size_t m_pieces = 0;
};

// Heap memory for a column that no block holds: in 2 MiB pages when it is long enough to fill one.
namespace ColumnHeap {
void *allocate(std::size_t bytes);
void deallocate(void *p, std::size_t bytes);
} // namespace ColumnHeap

// The allocator of a series' columns: pieces of the series' block while it has room, else the heap (a column that
// outgrows its piece, a copy of a series).
template <class T> class ColumnAllocator
{
public:
    using value_type = T;
    // A column moved or swapped takes its block along; a copy gets its own memory.
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;
    using propagate_on_container_copy_assignment = std::false_type;

    ColumnAllocator() = default;
    explicit ColumnAllocator(std::shared_ptr<ColumnBlock> block)
        : m_block(std::move(block))
    {}
    template <class U>
    ColumnAllocator(const ColumnAllocator<U> &other)
        : m_block(other.block())
    {}
    ColumnAllocator select_on_container_copy_construction() const { return {}; }

    T *allocate(std::size_t n)
    {
        if (m_block && n > 0) {
            if (void *p = m_block->carve(n * sizeof(T)))
                return static_cast<T *>(p);
        }
        return static_cast<T *>(ColumnHeap::allocate(n * sizeof(T)));
    }
    void deallocate(T *p, std::size_t n)
    {
        if (m_block && m_block->holds(p))
            m_block->giveBack();
        else
            ColumnHeap::deallocate(p, n * sizeof(T));
    }

    const std::shared_ptr<ColumnBlock> &block() const { return m_block; }
    template <class U> bool operator==(const ColumnAllocator<U> &other) const { return m_block == other.block(); }

private:
    std::shared_ptr<ColumnBlock> m_block;
};
