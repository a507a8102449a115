#pragma once

#include <QString>

namespace korvel {

// The files the program keeps in its folder, named once for the run.
struct ProgramPaths {
    QString workFile;      // workfile.dat: the loan being worked on
    QString backup;        // workfile.bak: the working file before the last New Loan Calculation
    QString updateBackup;  // workfile.bk1: the working file before the last Update
    QString updateTemp;    // workfile.tmp: an Update's new schedule until it is renamed in
    QString loanList;      // korvel.lst: the loan file name last used
    QString recentList;    // korvel.recent: the loan files last opened or saved, latest first
    QString lockFile;      // korvel.lock: names the program that holds the folder

    static ProgramPaths in(const QString& folder) {
        auto file = [&folder](const char* name) { return folder + u'/' + QLatin1String(name); };
        return {file("workfile.dat"), file("workfile.bak"), file("workfile.bk1"),
                file("workfile.tmp"), file("korvel.lst"),   file("korvel.recent"),
                file("korvel.lock")};
    }
};

}  // namespace korvel
