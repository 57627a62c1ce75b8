/*
 * Checks whether a URL scheme counts as having a handler, given the files a desktop keeps about
 * its applications. Each case lays out desktop entries and settings files in a desktop made for
 * the test, may name the current desktop in the environment, and then asks for tel and mailto. The
 * answers come from how these files combine: entries offer types, settings add or remove them, and
 * the user's folders take part along with the system's.
 */
#include "platform/SchemeHandlers.h"
#include "support/core/TestDesktop.h"

#include <gtest/gtest.h>

namespace {

struct File
{
    const char *path;
    const char *text;
    // Decides which TestDesktop call writes the file: application() for entries, write() for
    // settings, whose text is the whole file.
    bool entry = false; // an application's desktop entry: text is its extra lines
};

// The desktop's answer for a scheme: its registered handlers, wherever the XDG folders hold them, less those a
// settings file takes away or an entry hides.
TEST(SchemeHandlers, AnswerFromTheDesktopsRegisteredHandlers)
{
    struct Case
    {
        const char *label;
        std::vector<File> files;
        // May list several names with colons between them. With ubuntu:GNOME the file
        // gnome-mimeapps.list applies, so the name is matched in lower case; with KDE the same
        // file is passed over.
        const char *desktop; // XDG_CURRENT_DESKTOP, or none
        bool tel;
        bool mailto;
    };
    // An entry in a subfolder is named in settings with a dash for the slash: org/dialler.desktop
    // is org-dialler.desktop. A default or an added association is enough without a MimeType line,
    // but only if the application it names is installed. A user's entry replaces the system's one
    // of the same name, so Hidden=true there takes tel away although both files list it. A
    // MimeType line counts only in the entry's main group, not in a comment or under an action.
    const Case cases[] = {
        {"nothing installed", {}, nullptr, false, false},
        {"an application for other types only",
         {{"share/applications/viewer.desktop", "MimeType=image/png;text/html;x-scheme-handler/https;\n", true}},
         nullptr,
         false,
         false},
        {"a system dialler",
         {{"share/applications/dialler.desktop", "MimeType=x-scheme-handler/tel;\n", true}},
         nullptr,
         true,
         false},
        {"the user's own mail program",
         {{"home/data/applications/mail.desktop", "MimeType=text/calendar;x-scheme-handler/mailto\n", true}},
         nullptr,
         false,
         true},
        {"a dialler in a folder of its vendor",
         {{"share/applications/org/dialler.desktop", "MimeType=x-scheme-handler/tel;\n", true}},
         nullptr,
         true,
         false},
        {"a default naming an application that does not list the type",
         {{"share/applications/mail.desktop", "", true},
          {"home/config/mimeapps.list", "[Default Applications]\nx-scheme-handler/mailto=mail.desktop;\n"}},
         nullptr,
         false,
         true},
        {"a default naming an application not installed",
         {{"home/config/mimeapps.list",
           "[Default Applications]\nx-scheme-handler/tel=gone.desktop\n[Added Associations]\n"
           "x-scheme-handler/mailto=gone.desktop;\n"}},
         nullptr,
         false,
         false},
        {"an added association in the system's settings",
         {{"share/applications/org/dialler.desktop", "", true},
          {"etc/mimeapps.list", "[Added Associations]\nx-scheme-handler/tel=org-dialler.desktop;\n"}},
         nullptr,
         true,
         false},
        {"removed by the user",
         {{"share/applications/dialler.desktop", "MimeType=x-scheme-handler/tel;\n", true},
          {"home/config/mimeapps.list", "[Removed Associations]\nx-scheme-handler/tel=dialler.desktop;\n"}},
         nullptr,
         false,
         false},
        {"removed for one desktop, on that desktop",
         {{"share/applications/dialler.desktop", "MimeType=x-scheme-handler/tel;\n", true},
          {"etc/gnome-mimeapps.list", "[Removed Associations]\nx-scheme-handler/tel=dialler.desktop;\n"}},
         "ubuntu:GNOME",
         false,
         false},
        {"removed for one desktop, on another",
         {{"share/applications/dialler.desktop", "MimeType=x-scheme-handler/tel;\n", true},
          {"etc/gnome-mimeapps.list", "[Removed Associations]\nx-scheme-handler/tel=dialler.desktop;\n"}},
         "KDE",
         true,
         false},
        {"hidden by the user's entry of the same name",
         {{"share/applications/dialler.desktop", "MimeType=x-scheme-handler/tel;\n", true},
          {"home/data/applications/dialler.desktop", "Hidden=true\nMimeType=x-scheme-handler/tel;\n", true}},
         nullptr,
         false,
         false},
        {"a comment and a value of another group",
         {{"share/applications/dialler.desktop",
           "# MimeType=x-scheme-handler/tel;\n[Desktop Action call]\n"
           "MimeType=x-scheme-handler/tel;\n",
           true}},
         nullptr,
         false,
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // Built anew for each case and before its files, so that no entry or setting of an earlier
        // case can answer for this one.
        const TestDesktop desktop;
        if (c.desktop)
            qputenv("XDG_CURRENT_DESKTOP", c.desktop);
        for (const File &f : c.files) {
            if (f.entry)
                desktop.application(QLatin1String(f.path), f.text);
            else
                desktop.write(QLatin1String(f.path), f.text);
        }
        // Both schemes are asked every time, so a handler for one that was taken for the other
        // would show up.
        EXPECT_EQ(SchemeHandlers::hasHandler(QStringLiteral("tel")), c.tel);
        EXPECT_EQ(SchemeHandlers::hasHandler(QStringLiteral("mailto")), c.mailto);
    }
}

} // namespace
