#include "desktop/SelectOnFocus.h"

#include "forms/Control.h"
#include "forms/Form.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>

namespace korvel::desktop {

namespace {

// By window and control name; every element of a control array alike.
struct Box {
    const char* form;
    const char* control;
};
constexpr Box kSelectingBoxes[] = {
    {"MDIForm1", "p"},        {"MDIForm1", "r"},       {"MDIForm1", "YM"},
    {"MDIForm1", "d"},        {"YearItem", "IRate"},   {"YearItem", "MPay"},
    {"YearItem", "e1"},       {"frmLoan", "P"},        {"frmLoan", "R"},
    {"frmLoan", "Y"},         {"frmLoan", "M"},        {"frmExtra", "XPay"},
    {"frmExtra", "FirstPay"}, {"frmExtra", "LastPay"}, {"frmCompare", "Text1"},
    {"frmCompare", "Text2"},
};

// Watches one box. A focus that came with a mouse press waits for the release: the press places
// the caret and a drag selects, so only a click that selected nothing selects everything.
class Selector final : public QObject {
public:
    explicit Selector(QWidget& box) : QObject(&box), box_(box) {
        box.installEventFilter(this);
        // A plain text edit takes the mouse in its viewport.
        if (auto* edit = qobject_cast<QPlainTextEdit*>(&box))
            edit->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::FocusIn:
                if (watched == &box_) focusIn(static_cast<QFocusEvent*>(event)->reason());
                break;
            case QEvent::FocusOut:
            case QEvent::KeyPress:
                awaitingRelease_ = false;
                break;
            case QEvent::MouseButtonRelease:
                if (awaitingRelease_ &&
                    static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                    awaitingRelease_ = false;
                    if (!hasSelection()) selectAll();
                }
                break;
            default:
                break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void focusIn(Qt::FocusReason reason) {
        switch (reason) {
            case Qt::MouseFocusReason:
                awaitingRelease_ = true;
                break;
            // Back from a menu or a popup of its own: the user goes on where they were.
            case Qt::PopupFocusReason:
            case Qt::MenuBarFocusReason:
                break;
            case Qt::ActiveWindowFocusReason:
                // The click that activates the window may also be the one that lands in the box.
                awaitingRelease_ = true;
                selectAll();
                break;
            default:
                selectAll();
                break;
        }
    }

    bool hasSelection() const {
        if (auto* line = qobject_cast<QLineEdit*>(&box_)) return line->hasSelectedText();
        if (auto* edit = qobject_cast<QPlainTextEdit*>(&box_))
            return edit->textCursor().hasSelection();
        return true;
    }

    void selectAll() {
        if (auto* line = qobject_cast<QLineEdit*>(&box_)) line->selectAll();
        if (auto* edit = qobject_cast<QPlainTextEdit*>(&box_)) edit->selectAll();
    }

    QWidget& box_;
    bool awaitingRelease_ = false;
};

}  // namespace

bool selectsOnFocus(const Control& control) {
    const QString& form = control.form().name();
    for (const Box& box : kSelectingBoxes) {
        if (form == QLatin1String(box.form) && control.name() == QLatin1String(box.control)) {
            return true;
        }
    }
    return false;
}

void selectOnFocus(QWidget& box) {
    new Selector(box);
}

}  // namespace korvel::desktop
