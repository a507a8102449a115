/*
 * Runs the windows of one program: builds the main window, creates the others by name from
 * windowTypes(), and takes them down again. start() must come before any use of main(). After
 * end(), loadedForms() is empty and lookups by name find nothing, though the main window object
 * stays until the next start() or destruction. The onForm callbacks let a binding follow along,
 * and a change of the working file reaches the windows through files_.onChanged.
 */
#include "forms/Program.h"

#include "mainwindow/MDIForm1.h"

#include <QDir>

#include <algorithm>

namespace korvel {

Program::Program(Services services, QString folder)
    : services_(std::move(services)),
      folder_(std::move(folder)),
      paths_(ProgramPaths::in(folder_)),
      files_(services_.fileSystem) {
    files_.onChanged = [this](const QString& path) { fileChanged(path); };
}

// Defined here because destroying main_ needs the complete MDIForm1, which the header only
// declares.
Program::~Program() = default;

void Program::start() {
    windows_.clear();
    state_ = LoanState();
    ended_ = false;
    main_ = std::make_unique<MDIForm1>(*this);
    if (onFormLoaded) onFormLoaded(*main_);
    main_->load();
}

void Program::end() {
    // Set first, so loadedForms() is already empty while the callbacks below run.
    ended_ = true;
    state_.channel1.reset();
    // No handler runs any more: the windows simply go.
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
        if (onFormUnloaded) onFormUnloaded(**it);
    }
    windows_.clear();
    if (main_ && onFormUnloaded) onFormUnloaded(*main_);
    if (onEnded) onEnded();
}

QString Program::programFile(const QString& name) const {
    return folder_ + u'/' + name;
}

void Program::fileChanged(const QString& path) {
    if (path != programFile(QStringLiteral("workfile.dat"))) return;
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

Form* Program::loadedForm(const QString& name) const {
    for (Form* form : loadedForms()) {
        if (form->name() == name) return form;
    }
    return nullptr;
}

bool Program::isKnownForm(const QString& name) {
    if (name == QLatin1String("MDIForm1")) return true;
    const auto& types = windowTypes();
    return std::any_of(types.begin(), types.end(),
                       [&name](const WindowType& t) { return t.name == name; });
}

Form* Program::show(const QString& name) {
    if (Form* loaded = loadedForm(name)) {
        if (onFormRaised) onFormRaised(*loaded);
        return loaded;
    }
    for (const WindowType& type : windowTypes()) {
        if (type.name != name) continue;
        windows_.push_back(type.create(*this));
        Form& form = *windows_.back();
        if (onFormLoaded) onFormLoaded(form);
        // The focus is placed before load(), so a load() that moves it has the last word.
        form.focusFirst();
        form.load();
        return &form;
    }
    return nullptr;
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
    // Taken out of the list before the callback, so the window is no longer found by name but is
    // still alive for the binding; it is destroyed on return.
    std::unique_ptr<Form> gone = std::move(*it);
    windows_.erase(it);
    if (onFormUnloaded) onFormUnloaded(*gone);
}

bool Program::close(Form& form) {
    // The main window is only asked: it is not in windows_, so unload() would not find it.
    if (&form == main_.get()) return form.closeRequested();
    if (!form.closeRequested()) return false;
    // This destroys the window, so the caller must not use form after a true result.
    unload(form.name());
    return true;
}

bool Program::reportFailure(const FileResult& result) {
    if (!result.failed()) return false;
    // Both values go into one arg() call, so a "%2" inside the path is not replaced by the reason.
    showMessage(QStringLiteral("Korvel could not write '%1': %2")
                    .arg(QDir::toNativeSeparators(result.path),
                         QString::fromStdString(result.error.message())));
    return true;
}

void Program::showMessage(const QString& text) {
    services_.dialogs.messageBox(kTitle, text, MessageButtons::OK, MessageIcon::None);
}

}  // namespace korvel
