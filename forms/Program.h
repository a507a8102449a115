#pragma once

#include "engine/LoanState.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"

#include <QLocale>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace korvel {

class Form;
class MDIForm1;

// What a running program talks to outside its windows.
struct Services {
    FileSystem& fileSystem;
    Dialogs& dialogs;
    Clock& clock;
    QLocale locale = QLocale::system();
};

// One run of the program: the program folder, the shared loan variables, and the windows that
// are loaded. Both programs and the tests drive it the same way.
class Program {
public:
    Program(Services services, QString folder);
    ~Program();

    // Creates the main window and runs its start-up sequence.
    void start();
    bool running() const { return main_ != nullptr && !ended_; }
    bool ended() const { return ended_; }
    // The closing sequence completed: every window goes without any further handler running.
    void end();

    MDIForm1& main() { return *main_; }
    LoanState& state() { return state_; }
    Files& files() { return files_; }
    Dialogs& dialogs() { return services_.dialogs; }
    const Clock& clock() const { return services_.clock; }
    const QLocale& locale() const { return services_.locale; }
    const QString& folder() const { return folder_; }
    // The full path of a file in the program folder.
    QString programFile(const QString& name) const;

    // The loaded windows, main window first.
    std::vector<Form*> loadedForms() const;
    Form* loadedForm(const QString& name) const;
    // Whether a window of that name exists in the program at all (loaded or not).
    static bool isKnownForm(const QString& name);

    // Unloads the yearly details window if it is loaded.
    void unloadYearItem();

    // Shows "Korvel could not write 'PATH': REASON" when `result` failed; returns whether it did.
    bool reportFailure(const FileResult& result);
    void showMessage(const QString& text);

    // Called whenever a window is loaded or unloaded, so a desktop binding can follow.
    std::function<void(Form&, bool loaded)> onFormLoaded;

    static inline const QString kTitle = QStringLiteral("Korvel");

private:
    Services services_;
    QString folder_;
    Files files_;
    LoanState state_;
    std::unique_ptr<MDIForm1> main_;
    bool ended_ = false;
};

}  // namespace korvel
