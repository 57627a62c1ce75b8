#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QString>

// One test of this program run in a child process, for what a process does only once (its end, a switch read as it
// starts), with flag set in the child's environment.
struct ChildRun
{
    bool finished = false; // within the time given
    bool passed = false;   // ended normally with 0, its one test passed
    QString output;        // its standard and error output together
};

inline ChildRun runChildTest(const QString &test, const char *flag,
                             QProcessEnvironment environment = QProcessEnvironment::systemEnvironment(),
                             int timeoutMs = 60'000)
{
    environment.insert(QString::fromLatin1(flag), QStringLiteral("1"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + test});
    ChildRun run;
    run.finished = child.waitForFinished(timeoutMs);
    run.output = QString::fromLocal8Bit(child.readAll());
    run.passed = run.finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 &&
                 run.output.contains(QStringLiteral("[  PASSED  ] 1 test"));
    return run;
}
