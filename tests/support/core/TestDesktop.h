#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <optional>
#include <utility>
#include <vector>

// A desktop's folders of applications and their settings in a temporary folder, where the XDG variables point
// while it lives: "home/config", "home/data", "etc" (the config folders) and "share" (the data folders). With
// keepHome, the home folders stay where they were and only the system's move.
class TestDesktop
{
public:
    explicit TestDesktop(bool keepHome = false)
    {
        point("XDG_CONFIG_DIRS", QStringLiteral("etc"));
        point("XDG_DATA_DIRS", QStringLiteral("share"));
        point("XDG_CURRENT_DESKTOP", std::nullopt);
        if (!keepHome) {
            point("XDG_CONFIG_HOME", QStringLiteral("home/config"));
            point("XDG_DATA_HOME", QStringLiteral("home/data"));
        }
    }
    ~TestDesktop()
    {
        for (const auto &[name, value] : m_saved) {
            if (value)
                qputenv(name, *value);
            else
                qunsetenv(name);
        }
    }
    TestDesktop(const TestDesktop &) = delete;
    TestDesktop &operator=(const TestDesktop &) = delete;

    // Writes text to a file under the folder ("share/applications/dialler.desktop").
    void write(const QString &relative, const QByteArray &text) const
    {
        const QString path = m_dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(text);
    }

    // An application's desktop entry with these extra lines.
    void application(const QString &relative, const QByteArray &lines) const
    {
        write(relative, "[Desktop Entry]\nType=Application\nName=Test\nExec=true %u\n" + lines);
    }

private:
    void point(const char *name, const std::optional<QString> &relative)
    {
        m_saved.emplace_back(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
        if (relative) {
            QDir().mkpath(m_dir.filePath(*relative));
            qputenv(name, m_dir.filePath(*relative).toUtf8());
        } else {
            qunsetenv(name);
        }
    }

    QTemporaryDir m_dir;
    std::vector<std::pair<const char *, std::optional<QByteArray>>> m_saved;
};
