#pragma once

#include <cstddef>
#include <cstdint>

#include <link.h>

// The dynamic loader reads an object's relocation table once, while it loads the object, and never again; the
// pages it read stay in the process until the system runs short (about 3 MB for the program and the libraries it
// links). release() gives them back for every object loaded so far. They are pages of the file that nothing ever
// wrote, so a later read (a debugger, say) reads the same bytes from the file again.
namespace RelocationTables {

struct Pages
{
    std::uintptr_t begin = 0;
    std::uintptr_t end = 0;
};

// The whole pages of the object's relocation table that the loader is done with: its eager relocations, not the
// PLT ones that lazy binding reads at each first call. Empty unless they lie in file pages that were never
// writable (not in a writable segment, which holds the part made read-only after relocation too) and the object
// did not rewrite its own code (text relocations).
Pages finished(const dl_phdr_info &object, std::size_t pageSize);

// Lets the finished pages of every loaded object go; returns their bytes. Again after a library is loaded: what
// was let go stays so.
std::size_t release();

} // namespace RelocationTables
