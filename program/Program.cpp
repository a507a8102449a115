#include "program/Program.h"

#include "mainwindow/MDIForm1.h"
#include "workfile/CompactRecords.h"
#include "workfile/LoanRowLimit.h"

#include <QtGlobal>

#include <algorithm>

namespace korvel {

Program::Program(Services services, QString folder)
    : services_(std::move(services)),
      folder_(std::move(folder)),
      paths_(ProgramPaths::in(folder_)),
      files_(services_.fileSystem) {
    files_.onChanged = [this](const QString& path) { fileChanged(path); };
    files_.onRefusedRead = [this](const QString& path, const std::error_code& why) {
        showMessage(refusedReadMessage(path, why));
    };
    // Every file the windows read is a working or loan file, but for the two lists of names.
    // A working or loan file padded past any the program writes is held as its records alone.
    files_.readLarge = [this](const QString& path, QIODevice& file, QByteArray& contents) {
        if (path == paths_.loanList || path == paths_.recentList) {
            contents = file.read(kReadLimit + 1);
            return std::error_code();
        }
        CompactRecords compact = compactRecords(file);
        if (compact.moreRowsThanALoan) return make_error_code(FileError::TooManyRows);
        contents = std::move(compact.bytes);
        return std::error_code();
    };
    // A reader that reads such a file again a part at a time needs only its rows counted.
    files_.checkLarge = [](const QString&, QIODevice& file) {
        return hasMoreRowsThanALoan(file) ? make_error_code(FileError::TooManyRows)
                                          : std::error_code();
    };
    files_.checkRead = [this](const QString& path, const QByteArray& contents) {
        if (path == paths_.loanList || path == paths_.recentList) return std::error_code();
        return hasMoreRowsThanALoan(contents) ? make_error_code(FileError::TooManyRows)
                                              : std::error_code();
    };
}

Program::~Program() = default;

MDIForm1& Program::main() {
    return *main_;
}

Form& Program::mainForm() {
    return *main_;
}

void Program::start() {
    windows_.clear();
    state_ = LoanState();
    ended_ = false;
    files_.removeStaleTemporaries(folder_);
    main_ = std::make_unique<MDIForm1>(*this);
    announcePointer(*main_);
    if (onFormLoaded) onFormLoaded(*main_);
    main_->load();
}

void Program::end() {
    ended_ = true;
    state_.channel1.reset();
    // No handler runs any more: the windows simply go.
    std::for_each(windows_.rbegin(), windows_.rend(), [this](const auto& window) {
        if (onFormUnloaded) onFormUnloaded(*window);
    });
    for (auto& window : windows_)
        unloaded_.push_back(std::move(window));
    windows_.clear();
    releaseUnloaded();
    if (main_ && onFormUnloaded) onFormUnloaded(*main_);
    if (onEnded) onEnded();
}

void Program::fileChanged(const QString& path) {
    if (path != paths_.workFile) return;
    for (Form* form : loadedForms())
        form->workFileChanged();
}

std::vector<Form*> Program::loadedForms() const {
    std::vector<Form*> forms;
    if (!main_ || ended_) return forms;
    forms.push_back(main_.get());
    for (const auto& w : windows_)
        forms.push_back(w.get());
    return forms;
}

namespace {

const WindowType* windowTypeNamed(const QString& name) {
    const auto& types = windowTypes();
    const auto type = std::find_if(types.begin(), types.end(),
                                   [&name](const WindowType& t) { return t.name == name; });
    return type == types.end() ? nullptr : &*type;
}

}  // namespace

bool Program::isKnownForm(const QString& name) {
    return name == MDIForm1::kName || windowTypeNamed(name) != nullptr;
}

Form* Program::show(const QString& name) {
    if (Form* loaded = loadedForm(name)) {
        if (onFormRaised) onFormRaised(*loaded);
        return loaded;
    }
    const WindowType* type = windowTypeNamed(name);
    if (!type) {
        // A name in the code that no window has: a menu item would do nothing, silently. A
        // debug build stops here; a release build says so through the message handler, which
        // keeps critical messages.
        qCritical("Korvel has no window named '%s'", qUtf8Printable(name));
        Q_ASSERT_X(false, "Program::show", "no window of that name");
        return nullptr;
    }
    windows_.push_back(type->create(*this));
    Form& form = *windows_.back();
    announcePointer(form);
    if (onFormLoaded) onFormLoaded(form);
    form.focusFirst();
    form.load();
    return &form;
}

void Program::announcePointer(Form& form) {
    form.onPointerChange = [this](Form& changed) {
        if (onPointerChange) onPointerChange(changed);
    };
}

void Program::unload(const QString& name) {
    auto it = std::find_if(windows_.begin(), windows_.end(),
                           [&name](const auto& w) { return w->name() == name; });
    if (it == windows_.end()) return;
    (*it)->unload();
    // The unload handler may itself have changed the list.
    it = std::find_if(windows_.begin(), windows_.end(),
                      [&name](const auto& w) { return w->name() == name; });
    if (it == windows_.end()) return;
    std::unique_ptr<Form> gone = std::move(*it);
    windows_.erase(it);
    if (onFormUnloaded) onFormUnloaded(*gone);
    // A handler of the window itself may still be running: the object outlives the act.
    unloaded_.push_back(std::move(gone));
    releaseUnloaded();
}

void Program::act(const std::function<void()>& handler) {
    ++actDepth_;
    struct Leave {
        Program& program;
        ~Leave() {
            --program.actDepth_;
            program.releaseUnloaded();
        }
    } leave{*this};
    handler();
}

void Program::releaseUnloaded() {
    if (actDepth_ == 0) unloaded_.clear();
}

bool Program::close(Form& form) {
    if (&form == main_.get()) return form.closeRequested();
    if (!form.closeRequested()) return false;
    unload(form.name());
    return true;
}

}  // namespace korvel
