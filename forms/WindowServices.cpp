/*
 * Finds a loaded window by name and turns failed file work into message boxes, through the virtual
 * functions the running program supplies. Both kinds of failure go through showMessage, so they
 * share its title and button.
 */
#include "forms/WindowServices.h"

#include "forms/Form.h"

#include <QCoreApplication>
#include <QDir>

namespace korvel {

Form* WindowServices::loadedForm(const QString& name) const {
    for (Form* form : loadedForms()) {
        if (form->name() == name) return form;
    }
    return nullptr;
}

bool WindowServices::reportFailure(const FileResult& result) {
    if (!result.failed()) return false;
    // An empty text sends the failure on to the write message below.
    if (const QString refused = refusedReadMessage(result.path, result.error); !refused.isEmpty()) {
        showMessage(refused);
        return true;
    }
    showMessage(QCoreApplication::translate("WindowServices", "Korvel could not write '%1': %2")
                    .arg(QDir::toNativeSeparators(result.path),
                         QString::fromStdString(result.error.message())));
    return true;
}

void WindowServices::showMessage(const QString& text) {
    dialogs().messageBox(kTitle, text, MessageButtons::OK, MessageIcon::None);
}

}  // namespace korvel
