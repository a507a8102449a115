#include "desktop/FormView.h"

#include "desktop/AccessibleControls.h"
#include "desktop/SelectOnFocus.h"
#include "desktop/StyleFit.h"
#include "desktop/ViewRegistry.h"
#include "program/Program.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTextDocument>

namespace korvel::desktop {

namespace {

Qt::Alignment alignmentOf(Align align) {
    switch (align) {
        case Align::Center:
            return Qt::AlignHCenter | Qt::AlignVCenter;
        case Align::Right:
            return Qt::AlignRight | Qt::AlignVCenter;
        case Align::Left:
            break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

void setColours(QWidget& widget, const ControlLayout& row, QPalette::ColorRole foreRole,
                QPalette::ColorRole backRole) {
    QPalette palette = widget.palette();
    // Styles differ in the roles they draw a caption or an indicator with (an option button's
    // text with the window's or the button's): a fixed colour holds for all of them.
    if (row.fore.isValid()) {
        for (QPalette::ColorRole role :
             {foreRole, QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
            palette.setColor(role, row.fore);
        }
    }
    if (row.back.isValid()) {
        for (QPalette::ColorRole role : {backRole, widget.backgroundRole(), QPalette::Window,
                                         QPalette::Button, QPalette::Base}) {
            palette.setColor(role, row.back);
        }
        widget.setAutoFillBackground(true);
    }
    widget.setPalette(palette);
}

bool isMenuShortcut(Form& form, const QKeyEvent& event) {
    const QKeySequence pressed(event.keyCombination());
    return form.isMenuShortcut(pressed.toString(QKeySequence::PortableText));
}

}  // namespace

QFont layoutFont(const QString& face, double points, bool bold) {
    const bool old = face == QLatin1String("MS Sans Serif") || face == QLatin1String("Arial");
    QFont font(old ? QStringLiteral("Liberation Sans") : face);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

FormView::FormView(ViewRegistry& registry, Form& form, WindowLayout window,
                   std::vector<ControlLayout> layout, QWidget* parent)
    : QWidget(parent),
      registry_(registry),
      form_(&form),
      window_(window),
      layout_(std::move(layout)) {
    installAccessibleControls();
    setObjectName(form.name());
    if (window_.back.isValid()) {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, window_.back);
        setPalette(palette);
        setAutoFillBackground(true);
    }
    setFixedSize(window_.client.width / 15, window_.client.height / 15);
    for (const ControlLayout& row : layout_) {
        const QString rowName =
            row.index < 0 ? row.name : QStringLiteral("%1(%2)").arg(row.name).arg(row.index);
        Control* control = form.find(row.name, row.index);
        if (!control) {
            qWarning("%s has no control %s", qPrintable(form.name()), qPrintable(rowName));
            unboundRows_ << rowName;
            continue;
        }
        QWidget* parentWidget = row.parent.isEmpty() ? this : widget(row.parent);
        if (!parentWidget) unboundRows_ << QStringLiteral("%1 in %2").arg(rowName, row.parent);
        QWidget* w = createWidget(row, *control, parentWidget ? parentWidget : this);
        w->setObjectName(control->qualifiedName());
        w->setGeometry(row.geometry.pixels());
        w->installEventFilter(this);
        if (selectsOnFocus(*control)) selectOnFocus(*w);
        if (row.decorative) hideFromScreenReaders(*w);
        bound_.push_back({control, w, &row});
        bindSignals(*control, w);
    }
    // A box's label is its buddy, which is how some platforms tell a screen reader its name.
    for (const Bound& b : bound_) {
        auto* label =
            b.row->label.isEmpty() ? nullptr : qobject_cast<QLabel*>(widget(b.row->label));
        if (label && b.control->takesFocus()) label->setBuddy(b.widget);
    }
    // The tab order of the logic, as far as it has widgets.
    QWidget* previous = nullptr;
    for (Control* c : form.tabOrder()) {
        QWidget* w = widget(*c);
        if (!w) continue;
        if (previous) setTabOrder(previous, w);
        previous = w;
    }
    sync();
}

FormView::~FormView() = default;

Program& FormView::program() const {
    return registry_.program();
}

QWidget* FormView::widget(const Control& control) const {
    for (const Bound& b : bound_) {
        if (b.control == &control) return b.widget;
    }
    return nullptr;
}

QWidget* FormView::widget(const QString& name, int index) const {
    for (const Bound& b : bound_) {
        if (b.control->name() == name && b.control->index() == index) return b.widget;
    }
    return nullptr;
}

Control* FormView::control(const QObject* widget) const {
    for (const Bound& b : bound_) {
        if (b.widget == widget) return b.control;
        // An editable combo box types into a line edit of its own.
        if (auto* combo = qobject_cast<QComboBox*>(b.widget)) {
            if (combo->lineEdit() && combo->lineEdit() == widget) return b.control;
        }
    }
    return nullptr;
}

QWidget* FormView::createWidget(const ControlLayout& row, Control& control, QWidget* parent) {
    const QFont font = layoutFont(row.font, row.size, row.bold);
    QWidget* w = nullptr;
    switch (control.kind()) {
        case ControlKind::Label: {
            auto* label = new QLabel(parent);
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(alignmentOf(row.align));
            label->setWordWrap(row.multiLine);
            if (row.border) {
                label->setFrameShape(QFrame::Box);
                label->setFrameShadow(QFrame::Plain);
                label->setLineWidth(1);
            }
            setColours(*label, row, QPalette::WindowText, QPalette::Window);
            w = label;
            break;
        }
        case ControlKind::TextBox:
            if (row.multiLine) {
                auto* box = new QPlainTextEdit(parent);
                setColours(*box, row, QPalette::Text, QPalette::Base);
                box->setTabChangesFocus(true);
                // Its lines are counted: they fit without a scroll bar.
                box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                box->document()->setDocumentMargin(1);
                w = box;
            } else {
                auto* box = new QLineEdit(parent);
                box->setAlignment(alignmentOf(row.align));
                setColours(*box, row, QPalette::Text, QPalette::Base);
                w = box;
            }
            break;
        case ControlKind::ComboBox: {
            auto* combo = new QComboBox(parent);
            combo->setEditable(row.editable && !control.listOnly);
            if (combo->lineEdit()) combo->lineEdit()->installEventFilter(this);
            setColours(*combo, row, QPalette::Text, QPalette::Base);
            w = combo;
            break;
        }
        case ControlKind::CommandButton: {
            auto* button = new QPushButton(parent);
            button->setAutoDefault(false);
            setColours(*button, row, QPalette::ButtonText, QPalette::Button);
            w = button;
            break;
        }
        case ControlKind::OptionButton: {
            auto* option = new QRadioButton(parent);
            // The logic decides which option is selected.
            option->setAutoExclusive(false);
            setColours(*option, row, QPalette::WindowText, QPalette::Window);
            w = option;
            break;
        }
        case ControlKind::Frame: {
            auto* frame = new QGroupBox(parent);
            setColours(*frame, row, QPalette::WindowText, QPalette::Window);
            w = frame;
            break;
        }
        case ControlKind::PictureBox:
        case ControlKind::Menu:
        case ControlKind::MenuItem:
        case ControlKind::Component: {
            w = new QWidget(parent);
            setColours(*w, row, QPalette::WindowText, QPalette::Window);
            break;
        }
    }
    w->setFont(font);
    fitStyle(*w);
    return w;
}

void FormView::bindSignals(Control& control, QWidget* widget) {
    ViewRegistry& registry = registry_;
    Control* c = &control;
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        connect(button, &QAbstractButton::clicked, this, [this, &registry, c] {
            if (form_) registry.forward([&registry, c] { registry.events().click(*c); });
        });
    } else if (auto* box = qobject_cast<QLineEdit*>(widget)) {
        connect(box, &QLineEdit::textEdited, this,
                [this, c](const QString& text) { typed(*c, text); });
    } else if (auto* box = qobject_cast<QPlainTextEdit*>(widget)) {
        connect(box, &QPlainTextEdit::textChanged, this, [this, c, box] {
            if (!syncing_) typed(*c, box->toPlainText());
        });
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        if (combo->lineEdit()) {
            connect(combo->lineEdit(), &QLineEdit::textEdited, this,
                    [this, c](const QString& text) { typed(*c, text); });
        }
        connect(combo, &QComboBox::activated, this, [this, &registry, c, combo](int index) {
            if (!form_) return;
            const QString text = combo->itemText(index);
            registry.forward([&registry, c, text] {
                c->text = text;
                registry.events().click(*c);
            });
        });
    }
}

void FormView::typed(Control& control, const QString& text) {
    if (!form_ || syncing_) return;
    registry_.forward([&control, text] {
        control.form().setFocus(&control);
        control.text = text;
    });
}

void FormView::sync() {
    if (!form_) return;
    syncing_ = true;
    for (const Bound& b : bound_)
        syncControl(b);
    // Working out the tips parses the boxes' texts, so they are set once, and again only when a
    // list's choice (a scenario's kind) may have changed which boxes are read.
    if (QStringList choices = listChoices(); !tipsSet_ || choices != tipChoices_) {
        syncToolTips();
        tipChoices_ = std::move(choices);
        tipsSet_ = true;
    }
    syncing_ = false;
    // The title of the window that frames the view (the main window sets its own).
    QWidget* frame =
        isWindow() ? static_cast<QWidget*>(this) : qobject_cast<QMdiSubWindow*>(parentWidget());
    if (frame && frame->windowTitle() != form_->Caption) frame->setWindowTitle(form_->Caption);
    // The focus follows the logic only where the logic moved it, so that it never fights the
    // user, nor another view in the same window. The logic moves it as the keyboard does (Tab, a
    // window opening, a refused box), so the style draws it as a keyboard focus; a move by Tab
    // is made as Tab makes it (a box's text then is selected).
    const Control* focus = form_->focus();
    if (focus != mirroredFocus_) {
        mirroredFocus_ = focus;
        if (QWidget* w = focus ? widget(*focus) : nullptr) {
            w->window()->setAttribute(Qt::WA_KeyboardFocusChange);
            if (!w->hasFocus()) {
                w->setFocus(form_->focusMovedByTab() ? Qt::TabFocusReason : Qt::OtherFocusReason);
            }
            w->update();
        }
    }
    for (Bound& b : bound_) {
        if (b.selectAllSeen == b.control->selectAllRequests) continue;
        b.selectAllSeen = b.control->selectAllRequests;
        if (auto* box = qobject_cast<QLineEdit*>(b.widget)) {
            box->window()->setAttribute(Qt::WA_KeyboardFocusChange);
            box->setFocus(Qt::OtherFocusReason);
            box->selectAll();
        }
    }
}

namespace {

// A caption as it is read out: without an access key's marker.
QString spoken(QString text) {
    static const QRegularExpression accessKey(QStringLiteral("&(.)"));
    // Every view's sync names every control: most captions have no marker to take out.
    if (!text.contains(u'&')) return text.simplified();
    return text.replace(accessKey, QStringLiteral("\\1")).simplified();
}

}  // namespace

QString FormView::captionOf(const QString& reference) const {
    // "Label6", or an element: "RowLabel(2)".
    static const QRegularExpression element(QStringLiteral("^(.+)\\((\\d+)\\)$"));
    // Every view's sync names every control: most references are plain names, read as they are.
    const QRegularExpressionMatch match =
        reference.endsWith(u')') ? element.match(reference) : QRegularExpressionMatch();
    const Control* c = match.hasMatch() ? form_->find(match.captured(1), match.captured(2).toInt())
                                        : form_->find(reference);
    if (!c) return QString();
    QString caption = spoken(c->text);
    if (!caption.isEmpty()) return caption;
    for (const Bound& b : bound_) {
        if (b.control == c) return accessibleOf(*b.row);
    }
    return QString();
}

// A layout's own name for a control, marked in the layout in the context of its window.
QString FormView::accessibleOf(const ControlLayout& row) const {
    if (row.accessible.isEmpty()) return row.accessible;
    return QCoreApplication::translate(form_->name().toUtf8().constData(),
                                       row.accessible.toUtf8().constData());
}

QString FormView::accessibleName(const Bound& bound) const {
    const ControlLayout& row = *bound.row;
    const Control& c = *bound.control;
    QString base;
    if (!row.label.isEmpty()) {
        base = captionOf(row.label);
        if (c.index() >= 0 && !row.label.endsWith(u')')) {
            base += QCoreApplication::translate("FormView", ", row %1").arg(c.index() + 1);
        }
        for (const QString& more :
             {row.column.isEmpty() ? QString() : captionOf(row.column), accessibleOf(row)}) {
            if (!more.isEmpty()) base += QStringLiteral(", ") + more;
        }
    }
    if (base.isEmpty()) base = accessibleOf(row);
    QString own = spoken(c.text);
    if (base.isEmpty()) return own;
    // A label that shows a figure says what the figure is, and the figure; one that shows what
    // it is called says it once.
    if (c.kind() == ControlKind::Label && !own.isEmpty() && own != base) {
        return base + QStringLiteral(": ") + own;
    }
    return base;
}

void FormView::syncControl(const Bound& bound) {
    const Control& c = *bound.control;
    QWidget* widget = bound.widget;
    if (widget->isEnabled() != c.enabled) widget->setEnabled(c.enabled);
    const QString name = accessibleName(bound);
    if (widget->accessibleName() != name) widget->setAccessibleName(name);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (label->text() != c.text) label->setText(c.text);
    } else if (auto* box = qobject_cast<QLineEdit*>(widget)) {
        if (box->text() != c.text) box->setText(c.text);
    } else if (auto* box = qobject_cast<QPlainTextEdit*>(widget)) {
        // The box keeps line breaks as LF; the logic's two-line results are joined by CR LF.
        const QString shown = QString(c.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (box->toPlainText() != shown) box->setPlainText(shown);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        if (items != c.list) {
            combo->clear();
            combo->addItems(c.list);
        }
        if (combo->isEditable()) {
            if (combo->currentText() != c.text) combo->setEditText(c.text);
        } else if (combo->currentText() != c.text) {
            combo->setCurrentIndex(combo->findText(c.text));
        }
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        if (button->text() != c.text) button->setText(c.text);
        if (c.kind() == ControlKind::OptionButton && button->isChecked() != c.selected) {
            button->setChecked(c.selected);
        }
    } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
        if (frame->title() != c.text) frame->setTitle(c.text);
    }
}

QStringList FormView::listChoices() const {
    QStringList choices;
    for (const Bound& b : bound_) {
        if (b.control->kind() == ControlKind::ComboBox) choices << b.control->text;
    }
    return choices;
}

void FormView::syncToolTips() {
    const std::vector<Form::ToolTip> tips = form_->toolTips();
    for (const Bound& b : bound_) {
        QString tip;
        for (const Form::ToolTip& t : tips) {
            if (t.box == b.control) tip = t.text;
        }
        if (b.widget->toolTip() != tip) b.widget->setToolTip(tip);
    }
}

void FormView::detach() {
    form_ = nullptr;
    bound_.clear();
    mirroredFocus_ = nullptr;
}

QPoint FormView::freePoint() const {
    // Within what can be seen: a child window may reach beyond its area.
    const QRect seen = visibleRegion().isEmpty() ? rect() : visibleRegion().boundingRect();
    for (int y = seen.bottom() - 1; y > seen.top(); y -= 4) {
        for (int x = seen.left() + 2; x < seen.right(); x += 4) {
            if (!childAt(x, y)) return QPoint(x, y);
        }
    }
    return seen.topLeft() + QPoint(1, 1);
}

bool FormView::forwardKey(const QKeyEvent& key, Control* control) {
    const bool plain = (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    QString name;
    if (plain && (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)) {
        name = QStringLiteral("Enter");
    } else if (plain && key.key() == Qt::Key_Tab) {
        name = QStringLiteral("Tab");
    } else if (plain && key.key() == Qt::Key_Escape) {
        name = QStringLiteral("Escape");
    }
    if (name.isEmpty()) return false;
    Form* form = form_;
    registry_.forward(
        [this, form, control, name] { registry_.events().key(*form, control, name); });
    return true;
}

void FormView::keyPressEvent(QKeyEvent* event) {
    // Escape that no control took (the focus on none of them) still closes the window; other
    // keys reach the logic only from the control they were pressed in.
    if (form_ && event->key() == Qt::Key_Escape && forwardKey(*event, nullptr)) return;
    QWidget::keyPressEvent(event);
}

void FormView::mouseReleaseEvent(QMouseEvent* event) {
    if (form_ && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint())) {
        // Taken here: it must not go on to the window behind, such as the main window's client
        // area under a child window.
        event->accept();
        Form* form = form_;
        registry_.forward([this, form] { registry_.events().clickForm(*form); });
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void FormView::closeEvent(QCloseEvent* event) {
    // Only the logic closes a window: it may refuse, and unloading destroys the view.
    event->ignore();
    if (!form_ || !form_->hasTitleBar()) return;
    Form* form = form_;
    registry_.forward([this, form] { registry_.events().close(*form); });
}

bool FormView::eventFilter(QObject* watched, QEvent* event) {
    if (!form_) return QWidget::eventFilter(watched, event);
    Control* c = control(watched);
    if (!c) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::FocusIn:
            form_->setFocus(c);
            mirroredFocus_ = form_->focus();
            break;
        case QEvent::ShortcutOverride: {
            // A text box would take Ctrl+A as select-all: the menu's keys go to the menu.
            auto* key = static_cast<QKeyEvent*>(event);
            if (menuShortcutsReach_ && isMenuShortcut(*form_, *key)) {
                key->ignore();
                return true;
            }
            break;
        }
        case QEvent::KeyPress:
            if (forwardKey(*static_cast<QKeyEvent*>(event), c)) return true;
            break;
        case QEvent::MouseButtonDblClick:
            registry_.forward([this, c] { registry_.events().dblclick(*c); });
            // A box that the double click fills keeps the text it was given, with nothing
            // selected: the box's own double click would select a word of it.
            if (c->onDblClick) return true;
            break;
        case QEvent::MouseButtonRelease: {
            // Labels, frames and picture boxes have no click signal of their own.
            auto* mouse = static_cast<QMouseEvent*>(event);
            const bool passive = c->kind() == ControlKind::Label ||
                                 c->kind() == ControlKind::Frame ||
                                 c->kind() == ControlKind::PictureBox;
            if (passive && mouse->button() == Qt::LeftButton && c->enabled) {
                registry_.forward([this, c] { registry_.events().click(*c); });
                return true;
            }
            break;
        }
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace korvel::desktop
