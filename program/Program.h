#pragma once

#include "forms/WindowServices.h"
#include "platform/SystemLocale.h"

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
    QLocale locale = systemLocale();
    // Where print jobs go; none: rendered as text and thrown away.
    PrintService* printing = nullptr;
};

// A kind of window the program can show besides the main window.
struct WindowType {
    QString name;
    std::function<std::unique_ptr<Form>(WindowServices&)> create;
};
// Every window the program knows, registered in one table.
const std::vector<WindowType>& windowTypes();

// One run of the program: the program folder, the shared loan variables, and the windows that
// are loaded. Both programs and the tests drive it the same way.
class Program final : public WindowServices {
public:
    Program(Services services, QString folder);
    ~Program() override;

    // Creates the main window and runs its start-up sequence.
    void start();
    bool running() const { return main_ != nullptr && !ended_; }
    bool ended() const override { return ended_; }
    void end() override;

    MDIForm1& main();
    Form& mainForm() override;
    LoanState& state() override { return state_; }
    Files& files() override { return files_; }
    Dialogs& dialogs() override { return services_.dialogs; }
    const Clock& clock() const override { return services_.clock; }
    PrintService& printing() override {
        return services_.printing ? *services_.printing : discardPrinting();
    }
    const QLocale& locale() const override { return services_.locale; }
    const QString& folder() const { return folder_; }
    const ProgramPaths& paths() const override { return paths_; }

    std::vector<Form*> loadedForms() const override;
    template <typename T>
    T* window() const {
        return dynamic_cast<T*>(loadedForm(T::kName));
    }
    // Whether a window of that name exists in the program at all (loaded or not): how a name read
    // from a script is checked before it is used.
    static bool isKnownForm(const QString& name);

    Form* show(const QString& name) override;
    void unload(const QString& name) override;
    bool close(Form& form) override;

    // Runs one act of the user's (a click, a key, typing, a close) on the windows. Windows that
    // its handlers unloaded are deleted once the outermost act has returned.
    void act(const std::function<void()>& handler);

    // Lets a desktop binding follow the windows.
    std::function<void(Form&)> onFormLoaded;
    std::function<void(Form&)> onFormRaised;
    std::function<void(Form&)> onFormUnloaded;
    std::function<void()> onEnded;
    // Every change of a window's mouse pointer, so that a desktop binding can show the busy pointer
    // while a command runs, not only after it.
    std::function<void(Form&)> onPointerChange;

private:
    // Every change of a file goes through files_: the loaded windows are told of the working
    // file's.
    void fileChanged(const QString& path);
    // Passes the window's pointer changes on to onPointerChange.
    void announcePointer(Form& form);
    // Deletes the unloaded windows when no act is running any more.
    void releaseUnloaded();

    Services services_;
    QString folder_;
    ProgramPaths paths_;
    Files files_;
    LoanState state_;
    std::unique_ptr<MDIForm1> main_;
    std::vector<std::unique_ptr<Form>> windows_;
    // Unloaded while an act was running; deleted when it has returned.
    std::vector<std::unique_ptr<Form>> unloaded_;
    int actDepth_ = 0;
    bool ended_ = false;
};

}  // namespace korvel
