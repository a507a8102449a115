#pragma once

// A program run as a child of the test, its standard descriptors on files: what it exits with
// and its peak memory, from the kernel's own account of it.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace korvel::testing {

struct ChildFiles {
    QString in;               // standard input
    QString out;              // standard output, truncated first
    QString err;              // standard error; empty: into standard output, in order
    std::vector<int> closed;  // standard descriptors closed before the program starts
};

struct ChildRun {
    int status = -1;  // the exit status, or 128 + the signal that ended it
    long peakMegabytes = 0;
};

inline ChildRun runChild(std::vector<std::string> argv, const ChildFiles& files) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int out =
            ::open(QFile::encodeName(files.out).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int opened[3] = {::open(QFile::encodeName(files.in).constData(), O_RDONLY), out,
                               files.err.isEmpty()
                                   ? ::dup(out)
                                   : ::open(QFile::encodeName(files.err).constData(),
                                            O_WRONLY | O_CREAT | O_TRUNC, 0644)};
        // Moved out of the way first, so that no file lands on a number it is then moved to.
        int moved[3];
        for (int fd = 0; fd < 3; ++fd) {
            if (opened[fd] < 0) ::_exit(127);
            moved[fd] = ::fcntl(opened[fd], F_DUPFD, 10);
            ::close(opened[fd]);
        }
        for (int fd = 0; fd < 3; ++fd) {
            ::dup2(moved[fd], fd);
            ::close(moved[fd]);
        }
        for (const int fd : files.closed)
            ::close(fd);
        std::vector<char*> args;
        args.reserve(argv.size() + 1);
        for (std::string& a : argv)
            args.push_back(a.data());
        args.push_back(nullptr);
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    ChildRun ran;
    int status = 0;
    struct rusage usage {};
    if (pid < 0 || ::wait4(pid, &status, 0, &usage) != pid) return ran;
    ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    ran.peakMegabytes = usage.ru_maxrss / 1024;
    return ran;
}

}  // namespace korvel::testing
