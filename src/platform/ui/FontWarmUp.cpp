#include "FontWarmUp.h"

#include <QFontDatabase>

#include <dlfcn.h>

namespace FontWarmUp {

std::jthread loadConfiguration()
{
    return std::jthread([] {
        // Looked up at run time: the GUI library has already loaded fontconfig, and a program on another font
        // system simply skips this.
        using Init = int (*)();
        if (auto init = reinterpret_cast<Init>(::dlsym(RTLD_DEFAULT, "FcInit")))
            init();
    });
}

std::jthread listFonts(std::jthread configuration)
{
    return std::jthread([configuration = std::move(configuration)]() mutable {
        // Two threads building the configuration at once would each build it.
        if (configuration.joinable())
            configuration.join();
        // The font database is thread-safe; the main thread's first font lookup waits for the list if it is early.
        QFontDatabase::families();
    });
}

} // namespace FontWarmUp
