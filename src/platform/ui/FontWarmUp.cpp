#include "FontWarmUp.h"

#include <QFontDatabase>
#include <QFontMetricsF>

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

std::jthread listFonts(std::jthread configuration, const QFont &font, std::function<void()> afterwards)
{
    return std::jthread([configuration = std::move(configuration), font,
                         afterwards = std::move(afterwards)]() mutable {
        // Two threads building the configuration at once would each build it.
        if (configuration.joinable())
            configuration.join();
        // The font database is thread-safe; the main thread's first font lookup waits for the list if it is early.
        QFontDatabase::families();
        // Font engines belong to the thread that makes them, but the fallback families found for a family are
        // kept for all threads: measuring once here spares the main thread's first text that search.
        const QFontMetricsF metrics(font);
        metrics.height();                               // common characters (digits, signs)
        metrics.horizontalAdvance(QStringLiteral("A")); // Latin text
        if (afterwards)
            afterwards();
    });
}

} // namespace FontWarmUp
