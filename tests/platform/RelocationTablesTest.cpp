/*
 * Checks which pages of a loaded object's relocation tables may be given back once relocation is
 * over, and that giving them back does no harm. The first test feeds hand-made program headers and
 * dynamic entries to finished() and compares page ranges, touching no real memory. The second asks
 * finished() about each object really loaded, then calls release() and looks in the kernel's page
 * map to see that those ranges are gone. It must gather the ranges before the release, and it ends
 * by using Qt and a freshly loaded library to show that the process still works.
 */
#include "platform/RelocationTables.h"

#include <QLibrary>
#include <QString>
#include <QStringList>

#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Far above every offset used in the cases, so an entry holding an offset (0x1800) and one already
// turned into an address (0x40001800) can be told apart.
constexpr std::uintptr_t Base = 0x40000000;
constexpr std::size_t Page = 0x1000;

// A loaded object as the loader describes it: a read-only segment at 0 (file 0x8000 of 0x10000 bytes), a writable
// one at 0x20000 whose first page is made read-only after relocation, and the dynamic entries of a case.
struct Object
{
    explicit Object(std::vector<ElfW(Dyn)> entries)
        : dynamic(std::move(entries))
    {
        // The dynamic section has no count, so readers stop at DT_NULL. It must be added before
        // data() is taken below, as push_back may move the vector's storage.
        dynamic.push_back({DT_NULL, {0}});
        // The initializers follow the 64-bit header layout, with the flags second. PT_DYNAMIC gets
        // the vector's real address less Base, so that adding dlpi_addr leads back to it; the
        // arithmetic is unsigned, so this holds even if the vector lies below Base.
        headers = {
            {PT_LOAD, PF_R | PF_X, 0, 0, 0, 0x8000, 0x10000, Page},
            {PT_LOAD, PF_R | PF_W, 0, 0x20000, 0x20000, 0x2000, 0x2000, Page},
            {PT_GNU_RELRO, PF_R, 0, 0x20000, 0x20000, 0x1000, 0x1000, 1},
            {PT_DYNAMIC, PF_R | PF_W, 0, reinterpret_cast<std::uintptr_t>(dynamic.data()) - Base, 0, 0, 0, 8},
        };
        info.dlpi_addr = Base;
        info.dlpi_name = "";
        // Points into this object's own vector, so an Object is to be used where it was built: a
        // copy would still refer to the headers of the first.
        info.dlpi_phdr = headers.data();
        info.dlpi_phnum = ElfW(Half)(headers.size());
    }

    std::vector<ElfW(Dyn)> dynamic;
    std::vector<ElfW(Phdr)> headers;
    dl_phdr_info info{};
};

ElfW(Dyn) entry(ElfW(Sxword) tag, std::uintptr_t value)
{
    ElfW(Dyn) d{};
    d.d_tag = tag;
    // d_val and d_ptr share a union, so this one helper serves for sizes, flags and addresses.
    d.d_un.d_val = value;
    return d;
}

struct Case
{
    const char *label;
    std::vector<ElfW(Dyn)> entries;
    std::uintptr_t begin; // offsets from Base; 0, 0: nothing may go
    std::uintptr_t end;
};

TEST(RelocationTablesTest, LetsGoOnlyWholePagesOfTheEagerTableInNeverWrittenFilePages)
{
    // The start is rounded up and the end down to whole pages. In the first case the table spans
    // 0x1800 to 0x6800, which leaves 0x2000 to 0x6000. With 0x1100 to 0x1f00 the rounded ends
    // cross, and nothing is left. Where the PLT part starts at 0x5000 inside a table ending at
    // 0x7000, the range stops at 0x5000. A table from 0x7000 to 0x9000 runs over the 0x8000 bytes
    // the file supplies, though the segment is larger in memory.
    const std::vector<Case> cases = {
        {"offsets: the whole pages inside", {entry(DT_RELA, 0x1800), entry(DT_RELASZ, 0x5000)}, 0x2000, 0x6000},
        {"entries the loader made addresses",
         {entry(DT_RELA, Base + 0x1800), entry(DT_RELASZ, 0x5000)},
         0x2000,
         0x6000},
        {"PLT relocations at its end stay for lazy binding",
         {entry(DT_RELA, 0x1000), entry(DT_RELASZ, 0x6000), entry(DT_JMPREL, 0x5000), entry(DT_PLTRELSZ, 0x2000)},
         0x1000,
         0x5000},
        {"PLT relocations elsewhere change nothing",
         {entry(DT_RELA, 0x1000), entry(DT_RELASZ, 0x3000), entry(DT_JMPREL, 0x6000), entry(DT_PLTRELSZ, 0x1000)},
         0x1000,
         0x4000},
        {"PLT relocations first: nothing",
         {entry(DT_RELA, 0x1000), entry(DT_RELASZ, 0x4000), entry(DT_JMPREL, 0x1000), entry(DT_PLTRELSZ, 0x1000)},
         0,
         0},
        {"REL tables as RELA ones", {entry(DT_REL, 0x2000), entry(DT_RELSZ, 0x2000)}, 0x2000, 0x4000},
        {"less than a whole page: nothing", {entry(DT_RELA, 0x1100), entry(DT_RELASZ, 0xe00)}, 0, 0},
        {"in a writable segment: nothing", {entry(DT_RELA, 0x21000), entry(DT_RELASZ, 0x1000)}, 0, 0},
        {"in the part made read-only after relocation: nothing",
         {entry(DT_RELA, 0x20000), entry(DT_RELASZ, 0x1000)},
         0,
         0},
        {"past the file's bytes of its segment: nothing", {entry(DT_RELA, 0x7000), entry(DT_RELASZ, 0x2000)}, 0, 0},
        {"in no segment: nothing", {entry(DT_RELA, 0x30000), entry(DT_RELASZ, 0x2000)}, 0, 0},
        {"text relocations: nothing", {entry(DT_RELA, 0x1000), entry(DT_RELASZ, 0x2000), entry(DT_TEXTREL, 0)}, 0, 0},
        {"text relocations by flag: nothing",
         {entry(DT_FLAGS, DF_BIND_NOW | DF_TEXTREL), entry(DT_RELA, 0x1000), entry(DT_RELASZ, 0x2000)},
         0,
         0},
        {"no relocations: nothing", {entry(DT_RELASZ, 0x2000)}, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const Object object(c.entries);
        const RelocationTables::Pages pages = RelocationTables::finished(object.info, Page);
        if (c.end == 0) {
            // Any empty range will do, wherever it lies.
            EXPECT_EQ(pages.begin, pages.end);
        } else {
            EXPECT_EQ(pages.begin, Base + c.begin);
            EXPECT_EQ(pages.end, Base + c.end);
        }
    }
}

// Whether the page at address is mapped in this process (the present bit of /proc/self/pagemap).
bool resident(std::uintptr_t address)
{
    // The file holds one 64-bit entry for each virtual page, so with pages of 4096 bytes address
    // 0x5000 is page 5 and its entry is at byte 40. Bit 63 is the present bit.
    const int fd = ::open("/proc/self/pagemap", O_RDONLY);
    std::uint64_t entry = 0;
    const long page = ::sysconf(_SC_PAGESIZE);
    const bool read =
        fd >= 0 && ::pread(fd, &entry, sizeof entry, off_t(address / page * sizeof entry)) == ssize_t(sizeof entry);
    if (fd >= 0)
        ::close(fd);
    return read && (entry >> 63) != 0;
}

TEST(RelocationTablesTest, TheLoadedTablesLeaveTheProcessWhichGoesOnWorking)
{
    std::vector<RelocationTables::Pages> tables;
    ::dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *out) {
            // The callback is a C function pointer, so the lambda can't capture and gets the
            // vector through the void pointer.
            const auto pages = RelocationTables::finished(*info, std::size_t(::sysconf(_SC_PAGESIZE)));
            if (pages.end > pages.begin)
                static_cast<std::vector<RelocationTables::Pages> *>(out)->push_back(pages);
            // Zero asks for the next object; any other value would end the walk.
            return 0;
        },
        &tables);
    ASSERT_FALSE(tables.empty()) << "the Qt libraries have relocation tables";

    const std::size_t released = RelocationTables::release();
    std::size_t expected = 0;
    for (const auto &table : tables) {
        expected += table.end - table.begin;
        for (std::uintptr_t at = table.begin; at < table.end; at += std::uintptr_t(::sysconf(_SC_PAGESIZE)))
            ASSERT_FALSE(resident(at)) << std::hex << at;
    }
    EXPECT_EQ(released, expected);

    // Relocated data and lazily bound calls still work, and so do a library loaded afterwards and its tables.
    const QStringList words = QString::fromLatin1("a,b,c").split(QLatin1Char(','));
    EXPECT_EQ(words.join(QLatin1Char('+')), QStringLiteral("a+b+c"));
    QLibrary library(QStringLiteral("libcrypto.so.3"));
    ASSERT_TRUE(library.load()) << qPrintable(library.errorString());
    using Version = unsigned long (*)();
    const auto version = reinterpret_cast<Version>(library.resolve("OpenSSL_version_num"));
    ASSERT_NE(version, nullptr);
    EXPECT_GE(version(), 0x30000000UL);
    // The sum must grow, as the tables of the library just loaded now count too. Its function is
    // then called once more, after its own pages were released.
    EXPECT_GT(RelocationTables::release(), released);
    EXPECT_GE(version(), 0x30000000UL);
}

} // namespace
