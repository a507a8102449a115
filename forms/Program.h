#pragma once

#include "engine/LoanState.h"
#include "engine/ProgramPaths.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Printer.h"

#include <QLocale>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace korvel {

class Form;
class MDIForm1;
class Program;

// What a running program talks to outside its windows.
struct Services {
    FileSystem& fileSystem;
    Dialogs& dialogs;
    Clock& clock;
    QLocale locale = QLocale::system();
    // Where print jobs go; none: rendered as text and thrown away.
    PrintService* printing = nullptr;
};

// A kind of window the program can show besides the main window.
struct WindowType {
    QString name;
    std::function<std::unique_ptr<Form>(Program&)> create;
};
// Every window the program knows, registered in one table.
const std::vector<WindowType>& windowTypes();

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
    PrintService& printing() {
        return services_.printing ? *services_.printing : discardPrinting();
    }
    const QLocale& locale() const { return services_.locale; }
    const QString& folder() const { return folder_; }
    const ProgramPaths& paths() const { return paths_; }
    // The full path of a file in the program folder.
    QString programFile(const QString& name) const;

    // The loaded windows, main window first, then in the order they were loaded.
    std::vector<Form*> loadedForms() const;
    Form* loadedForm(const QString& name) const;
    template <typename T>
    T* window() const {
        return dynamic_cast<T*>(loadedForm(T::kName));
    }
    // Whether a window of that name exists in the program at all (loaded or not).
    static bool isKnownForm(const QString& name);

    // Shows a window: loads it (running its load) when it is not loaded, else brings it to the
    // front. Returns nullptr for a window the program does not have.
    Form* show(const QString& name);
    // Unloads a window if it is loaded (its unload runs first).
    void unload(const QString& name);
    void unloadYearItem() { unload(QStringLiteral("YearItem")); }
    // The title-bar close of a window; false when it refused.
    bool close(Form& form);

    // Shows "Korvel could not write 'PATH': REASON" when `result` failed; returns whether it did.
    bool reportFailure(const FileResult& result);
    // An OK-only message box titled "Korvel" with no icon.
    void showMessage(const QString& text);

    // Lets a desktop binding follow the windows.
    std::function<void(Form&)> onFormLoaded;
    std::function<void(Form&)> onFormRaised;
    std::function<void(Form&)> onFormUnloaded;
    std::function<void()> onEnded;

    static inline const QString kTitle = QStringLiteral("Korvel");

private:
    // Every change of a file goes through files_: the loaded windows are told of the working
    // file's.
    void fileChanged(const QString& path);

    Services services_;
    QString folder_;
    ProgramPaths paths_;
    Files files_;
    LoanState state_;
    std::unique_ptr<MDIForm1> main_;
    std::vector<std::unique_ptr<Form>> windows_;
    bool ended_ = false;
};

}  // namespace korvel
