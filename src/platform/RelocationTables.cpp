/*
 * Gives the memory of relocation tables that the loader has finished with back to the system.
 * release() has dl_iterate_phdr call releaseObject() for each loaded object; finished() works out
 * which pages qualify and madvise drops them. To find them, finished() takes the object's address
 * range from its program headers, the table's place from the dynamic section, checks that place
 * against the segments and rounds inwards to whole pages. A check that does not hold gives an
 * empty span, and that object is left alone.
 */
#include "RelocationTables.h"

#include <elf.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>

namespace RelocationTables {
namespace {

using Address = ElfW(Addr);

struct Span
{
    Address begin = 0;
    Address end = 0;

    // The end is exclusive, so spans that only touch do not overlap: 0x1000-0x2000 and
    // 0x2000-0x3000 give false.
    bool overlaps(Address otherBegin, Address otherEnd) const { return begin < otherEnd && otherBegin < end; }
};

// The loader turns some dynamic entries into addresses where the dynamic section is writable and leaves them
// offsets where it is not: a value inside the object's own span is already an address.
Address address(const dl_phdr_info &info, const Span &object, Address value)
{
    // For an object loaded at 0x7f0000000000, the value 0x600 lies below its span and becomes
    // 0x7f0000000600, while 0x7f0000000600 itself is returned unchanged.
    return value >= object.begin && value < object.end ? value : info.dlpi_addr + value;
}

// Only collects values in the loop and combines them after it, because the dynamic section may
// list its entries in any order.
Span eagerTable(const dl_phdr_info &info, const Span &object, const ElfW(Dyn) * dynamic)
{
    Address table = 0;
    Address size = 0;
    Address plt = 0;
    Address pltSize = 0;
    for (const ElfW(Dyn) *entry = dynamic; entry->d_tag != DT_NULL; ++entry) {
        switch (entry->d_tag) {
        case DT_RELA:
        case DT_REL:
            table = entry->d_un.d_ptr;
            break;
        case DT_RELASZ:
        case DT_RELSZ:
            size = entry->d_un.d_val;
            break;
        case DT_JMPREL:
            plt = entry->d_un.d_ptr;
            break;
        case DT_PLTRELSZ:
            pltSize = entry->d_un.d_val;
            break;
        case DT_TEXTREL:
            // With text relocations the loader has written into segments marked read-only, so
            // their pages may differ from the file and dropping them would lose those changes.
            return {};
        case DT_FLAGS:
            if (entry->d_un.d_val & DF_TEXTREL)
                return {};
            break;
        default:
            break;
        }
    }
    if (table == 0 || size == 0)
        return {};
    Span span{address(info, object, table), address(info, object, table) + size};
    if (plt != 0 && pltSize != 0) {
        const Address pltAt = address(info, object, plt);
        // The table's size can count the PLT relocations as well. A table at 0x1000-0x1900 with
        // PLT entries at 0x1600-0x1900 is cut to 0x1000-0x1600.
        if (span.overlaps(pltAt, pltAt + pltSize))
            span.end = pltAt; // nothing when they come first
    }
    return span;
}

// The part of a writable segment made read-only after relocation is in a writable segment too.
bool neverWritten(const dl_phdr_info &info, const Span &span)
{
    bool inReadOnlyFile = false;
    for (int i = 0; i < info.dlpi_phnum; ++i) {
        const ElfW(Phdr) &header = info.dlpi_phdr[i];
        const Address begin = info.dlpi_addr + header.p_vaddr;
        if (header.p_type == PT_LOAD && span.overlaps(begin, begin + header.p_memsz)) {
            // The span must lie wholly inside the part of the segment that comes from the file:
            // memory past p_filesz is filled with zeros and has no file bytes to be read back
            // from.
            if ((header.p_flags & PF_W) || span.begin < begin || span.end > begin + header.p_filesz)
                return false;
            inReadOnlyFile = true;
        }
    }
    // Still false when no loaded segment overlaps the span at all.
    return inReadOnlyFile;
}

int releaseObject(dl_phdr_info *info, size_t, void *released)
{
    const std::size_t page = std::size_t(::sysconf(_SC_PAGESIZE));
    const Pages pages = finished(*info, page);
    if (pages.end > pages.begin &&
        ::madvise(reinterpret_cast<void *>(pages.begin), pages.end - pages.begin, MADV_DONTNEED) == 0)
        *static_cast<std::size_t *>(released) += pages.end - pages.begin;
    // Zero makes dl_iterate_phdr go on to the next object, also after a failed madvise, which
    // merely adds nothing to the total.
    return 0;
}

} // namespace

Pages finished(const dl_phdr_info &info, std::size_t pageSize)
{
    // Starts inside out, so the first loaded segment sets both ends.
    Span object{~Address(0), 0};
    const ElfW(Dyn) *dynamic = nullptr;
    for (int i = 0; i < info.dlpi_phnum; ++i) {
        const ElfW(Phdr) &header = info.dlpi_phdr[i];
        if (header.p_type == PT_LOAD) {
            object.begin = std::min(object.begin, info.dlpi_addr + header.p_vaddr);
            object.end = std::max(object.end, info.dlpi_addr + header.p_vaddr + header.p_memsz);
        } else if (header.p_type == PT_DYNAMIC) {
            dynamic = reinterpret_cast<const ElfW(Dyn) *>(info.dlpi_addr + header.p_vaddr);
        }
    }
    if (!dynamic || pageSize == 0)
        return {};
    const Span table = eagerTable(info, object, dynamic);
    if (table.end <= table.begin || !neverWritten(info, table))
        return {};
    // Whole pages only: the first and the last may hold other sections.
    const Address begin = (table.begin + pageSize - 1) / pageSize * pageSize;
    // With 4096-byte pages a table at 0x1234-0x5678 gives 0x2000-0x5000. One at 0x1234-0x1800
    // gives a begin of 0x2000 and an end of 0x1000, which the next line turns into an empty
    // result.
    const Address end = table.end / pageSize * pageSize;
    return end > begin ? Pages{begin, end} : Pages{};
}

std::size_t release()
{
    std::size_t released = 0;
    ::dl_iterate_phdr(releaseObject, &released);
    return released;
}

} // namespace RelocationTables
