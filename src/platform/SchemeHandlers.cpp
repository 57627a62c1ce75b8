/*
 * Finds out whether an installed desktop application opens a given address scheme by reading the
 * desktop's own files. hasHandler() builds the folder lists from the environment, loads the
 * desktop entries with installedEntries(), goes through the mimeapps.list files from most to least
 * important and last falls back to the types the entries claim themselves. readGroups() parses
 * both kinds of file and listOf() splits their semicolon lists. Nothing is kept between calls, so
 * each call reads the disk again and sees what was installed since.
 */
#include "SchemeHandlers.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QStringList>

namespace SchemeHandlers {

namespace {

// The folders a colon-separated XDG variable lists, or its default when it lists none. Relative paths are not
// allowed there and are left out.
QStringList foldersOf(const char *variable, const QString &fallback)
{
    // "/opt/share:share" gives only "/opt/share". A variable holding nothing but relative paths
    // counts as unset and gives the fallback.
    QStringList folders;
    for (const QString &folder : qEnvironmentVariable(variable).split(u':', Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(folder))
            folders.append(folder);
    }
    return folders.isEmpty() ? fallback.split(u':') : folders;
}

QString homeFolderOf(const char *variable, const QString &underHome)
{
    // An unset variable reads as an empty text, which is not an absolute path, so it takes the
    // home folder's default too.
    const QString folder = qEnvironmentVariable(variable);
    return QDir::isAbsolutePath(folder) ? folder : QDir::homePath() + u'/' + underHome;
}

// key -> value of the groups named, from a desktop-style file; the same key again in a group keeps the first.
using Groups = QHash<QString, QHash<QString, QString>>;

Groups readGroups(const QString &path, const QStringList &wanted)
{
    Groups groups;
    QFile file(path);
    // A file that cannot be opened gives no groups, so callers can try every possible name without
    // checking first that it exists.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return groups;
    QString group;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            // Set for groups that are not wanted as well; otherwise their keys would be counted to
            // the wanted group before them.
            group = line.mid(1, line.size() - 2);
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // Drops lines without "=" and lines with nothing before it. The first "=" splits, so
        // "Exec=app --x=1" keeps "app --x=1" as its value.
        if (equals <= 0 || !wanted.contains(group))
            continue;
        QHash<QString, QString> &keys = groups[group];
        const QString key = line.left(equals).trimmed();
        if (!keys.contains(key))
            keys.insert(key, line.mid(equals + 1).trimmed());
    }
    return groups;
}

QStringList listOf(const QString &value)
{
    // The trailing semicolon usual in these files adds no empty item: "a.desktop; b.desktop;"
    // gives two ids.
    QStringList items;
    for (const QString &item : value.split(u';', Qt::SkipEmptyParts)) {
        if (!item.trimmed().isEmpty())
            items.append(item.trimmed());
    }
    return items;
}

struct Entry
{
    bool hidden = false;
    QStringList types;
};

// The installed applications by desktop id ("org-app.desktop" for applications/org/app.desktop); where two folders
// hold the same id, the earlier folder's entry is the one, a hidden one included (it deletes the later).
QHash<QString, Entry> installedEntries(const QStringList &folders)
{
    const QString desktopGroup = QStringLiteral("Desktop Entry");
    QHash<QString, Entry> entries;
    for (const QString &folder : folders) {
        const QDir root(folder);
        QDirIterator it(folder, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString id = root.relativeFilePath(path).replace(u'/', u'-');
            // Tested before the file is read, so a shadowed entry costs no parsing. This relies on
            // the folders coming in order of importance.
            if (entries.contains(id))
                continue;
            const QHash<QString, QString> keys = readGroups(path, {desktopGroup}).value(desktopGroup);
            entries.insert(id, Entry{keys.value(QStringLiteral("Hidden")) == QLatin1String("true"),
                                     listOf(keys.value(QStringLiteral("MimeType")))});
        }
    }
    return entries;
}

} // namespace

bool hasHandler(const QString &scheme)
{
    // Schemes are case-insensitive, but the lookups below compare exact text: "MailTo" is looked
    // up as "x-scheme-handler/mailto".
    const QString type = QStringLiteral("x-scheme-handler/") + scheme.toLower();
    // The user's own folder has to stay first, since installedEntries() lets the earlier folder
    // win.
    QStringList applications{homeFolderOf("XDG_DATA_HOME", QStringLiteral(".local/share")) +
                             QStringLiteral("/applications")};
    for (const QString &folder : foldersOf("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share")))
        applications.append(folder + QStringLiteral("/applications"));
    QStringList listFolders{homeFolderOf("XDG_CONFIG_HOME", QStringLiteral(".config"))};
    listFolders += foldersOf("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg"));
    // The application folders may hold a mimeapps.list too; they come after the configuration
    // folders and so matter less.
    listFolders += applications;
    QStringList desktops;
    for (const QString &desktop : qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':', Qt::SkipEmptyParts))
        desktops.append(desktop.toLower());

    const QHash<QString, Entry> installed = installedEntries(applications);
    // An association can outlive its application, so an id counts only while a visible entry for
    // it is installed.
    const auto usable = [&](const QString &id) { return installed.contains(id) && !installed.value(id).hidden; };
    const QString defaults = QStringLiteral("Default Applications");
    const QString added = QStringLiteral("Added Associations");
    const QString removedGroup = QStringLiteral("Removed Associations");
    // Most important first; a removed association holds for its own file and those after it.
    QSet<QString> removed;
    for (const QString &folder : std::as_const(listFolders)) {
        QStringList names;
        for (const QString &desktop : std::as_const(desktops))
            names.append(desktop + QStringLiteral("-mimeapps.list"));
        // The desktop's own files go before the general one in each folder. For "ubuntu:GNOME" the
        // order is ubuntu-mimeapps.list, gnome-mimeapps.list, mimeapps.list.
        names.append(QStringLiteral("mimeapps.list"));
        for (const QString &name : std::as_const(names)) {
            const Groups groups = readGroups(folder + u'/' + name, {defaults, added, removedGroup});
            // Removals are taken in before the file's own associations are tried, so an id both
            // added and removed in one file does not count.
            for (const QString &id : listOf(groups.value(removedGroup).value(type)))
                removed.insert(id);
            const QStringList named =
                listOf(groups.value(defaults).value(type)) + listOf(groups.value(added).value(type));
            for (const QString &id : named) {
                if (!removed.contains(id) && usable(id))
                    return true;
            }
        }
    }
    // Reached only when no association named a usable application. By now removed holds the
    // removals of all the files, so one from any of them rules an entry out here.
    for (auto it = installed.begin(); it != installed.end(); ++it) {
        if (!it->hidden && it->types.contains(type) && !removed.contains(it.key()))
            return true;
    }
    return false;
}

} // namespace SchemeHandlers
