#pragma once

#include <QFile>

// The most memory the process held at once while it lived, from the kernel's high-water mark of resident pages: the
// mark is set back to what is resident when it is made, so a copy that came and went since still shows.
class PeakMemory
{
public:
    PeakMemory()
    {
        QFile reset(QStringLiteral("/proc/self/clear_refs"));
        m_measures = reset.open(QIODevice::WriteOnly) && reset.write("5") == 1;
        reset.close();
        m_startKb = field("VmRSS:");
    }

    // False where the kernel lets nobody set the mark back (then growth says nothing).
    bool measures() const { return m_measures && m_startKb >= 0; }

    // How far the peak rose above what was resident at the start, in megabytes.
    double growthMb() const { return double(field("VmHWM:") - m_startKb) / 1024; }

private:
    static qint64 field(const char *name)
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith(name))
                return line.mid(qsizetype(qstrlen(name))).trimmed().split(' ').value(0).toLongLong();
        }
        return -1;
    }

    bool m_measures = false;
    qint64 m_startKb = -1;
};
