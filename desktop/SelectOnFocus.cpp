#include "desktop/SelectOnFocus.h"

#include "forms/Control.h"
#include "forms/Form.h"
#include "forms/WindowNames.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>

namespace korvel::desktop {

namespace {

// By window and control name; every element of a control array alike.
struct Box {
    const QString& form;
    const char* control;
};
const Box kSelectingBoxes[] = {
    {kMDIForm1, "p"},        {kMDIForm1, "r"},       {kMDIForm1, "YM"},      {kMDIForm1, "d"},
    {kYearItem, "IRate"},    {kYearItem, "MPay"},    {kYearItem, "e1"},      {kFrmLoan, "P"},
    {kFrmLoan, "R"},         {kFrmLoan, "Y"},        {kFrmLoan, "M"},        {kFrmExtra, "XPay"},
    {kFrmExtra, "FirstPay"}, {kFrmExtra, "LastPay"}, {kFrmCompare, "Text1"}, {kFrmCompare, "Text2"},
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
        if (form == box.form && control.name() == QLatin1String(box.control)) {
            return true;
        }
    }
    return false;
}

void selectOnFocus(QWidget& box) {
    new Selector(box);
}

}  // namespace korvel::desktop
