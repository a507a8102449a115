#include "forms/Program.h"

#include "mainwindow/MDIForm1.h"

#include <QDir>

namespace korvel {

Program::Program(Services services, QString folder)
    : services_(std::move(services)), folder_(std::move(folder)), files_(services_.fileSystem) {}

Program::~Program() = default;

void Program::start() {
    state_ = LoanState();
    ended_ = false;
    main_ = std::make_unique<MDIForm1>(*this);
    if (onFormLoaded) onFormLoaded(*main_, true);
    main_->load();
}

void Program::end() {
    ended_ = true;
    state_.channel1.reset();
    if (main_ && onFormLoaded) onFormLoaded(*main_, false);
}

QString Program::programFile(const QString& name) const { return folder_ + u'/' + name; }

std::vector<Form*> Program::loadedForms() const {
    std::vector<Form*> forms;
    if (main_ && !ended_) forms.push_back(main_.get());
    return forms;
}

Form* Program::loadedForm(const QString& name) const {
    for (Form* form : loadedForms()) {
        if (form->name() == name) return form;
    }
    return nullptr;
}

bool Program::isKnownForm(const QString& name) { return name == QLatin1String("MDIForm1"); }

void Program::unloadYearItem() {}

bool Program::reportFailure(const FileResult& result) {
    if (!result.failed()) return false;
    showMessage(QStringLiteral("Korvel could not write '%1': %2")
                    .arg(QDir::toNativeSeparators(result.path),
                         QString::fromStdString(result.error.message())));
    return true;
}

void Program::showMessage(const QString& text) {
    services_.dialogs.messageBox(kTitle, text, MessageButtons::OK, MessageIcon::None);
}

}  // namespace korvel
