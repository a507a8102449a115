#include "desktop/StyleFit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QVariant>

#include <algorithm>
#include <memory>

namespace korvel::desktop {

namespace {

// Widens [low, high] to `need` pixels, on both sides alike where it can, within [from, to].
void growSpan(int& low, int& high, int from, int to, int need) {
    const int extra = need - (high - low + 1);
    if (extra <= 0) return;
    low -= extra / 2;
    high += extra - extra / 2;
    if (low < from) {
        high += from - low;
        low = from;
    }
    if (high > to) {
        low -= high - to;
        high = to;
    }
    low = std::max(low, from);
}

// `contents` grown to hold `need`, within `bounds`.
QRect grown(QRect contents, const QRect& bounds, QSize need) {
    int left = contents.left(), right = contents.right();
    int top = contents.top(), bottom = contents.bottom();
    growSpan(left, right, bounds.left(), bounds.right(), need.width());
    growSpan(top, bottom, bounds.top(), bounds.bottom(), need.height());
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The colour a widget is drawn on: its own where it fills its background, else its parent's.
QColor backgroundOf(const QWidget& widget) {
    for (const QWidget* w = &widget; w; w = w->parentWidget()) {
        if (w->autoFillBackground() || w->isWindow())
            return w->palette().color(w->backgroundRole());
    }
    return {};
}

bool nearlyEqual(const QColor& a, const QColor& b) {
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) < 96;
}

// Two pixels of a line edit lie between its contents' edges and its text.
constexpr int kLineEditMargins = 4;

// Between an option's indicator and its caption, where the style's spacing is too wide.
constexpr int kIndicatorSpacing = 3;

// An option's indicator, smaller where its caption would not fit beside it, down to 10 pixels.
QRect indicatorRect(const QRect& indicator, const QRect& bounds, QSize caption) {
    const int room = bounds.right() - indicator.right() - kIndicatorSpacing;
    if (room >= caption.width() || indicator.isEmpty()) return indicator;
    const int side =
        std::clamp(indicator.width() - (caption.width() - room), 10, indicator.width());
    QRect smaller(0, 0, side, side * indicator.height() / indicator.width());
    smaller.moveCenter(indicator.center());
    smaller.moveLeft(indicator.left());
    return smaller;
}

// The room a text takes as a line is laid out, with the font's leading: a descender or accent
// that reaches beyond the font's nominal height still shows. An empty text needs the room of a
// typed one.
QSize textSize(const QFontMetrics& metrics, const QString& text, int flags = 0) {
    const QString shown = text.isEmpty() ? QStringLiteral("Hy") : text;
    return metrics
        .boundingRect(QRect(0, 0, 1 << 20, 1 << 20), Qt::AlignLeft | Qt::AlignTop | flags, shown)
        .size();
}

class FittingStyle final : public QProxyStyle {
public:
    explicit FittingStyle(QStyle* base) : QProxyStyle(base) {}

    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override {
        QRect r = QProxyStyle::subElementRect(element, option, widget);
        // Inside the frame's line.
        const QRect frame = option->rect.adjusted(1, 1, -1, -1);
        const QFontMetrics& metrics = option->fontMetrics;
        switch (element) {
            case SE_LineEditContents: {
                const auto* box = qobject_cast<const QLineEdit*>(widget);
                const QString text = box ? box->text() : QString();
                const QSize need = textSize(metrics, text) + QSize(kLineEditMargins, 0);
                return grown(r.marginsRemoved(paddingOf(widget)), frame, need);
            }
            case SE_PushButtonContents:
                if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option))
                    return grown(r, frame, textSize(metrics, button->text, Qt::TextShowMnemonic));
                break;
            case SE_RadioButtonIndicator:
            case SE_CheckBoxIndicator:
            case SE_RadioButtonContents:
            case SE_CheckBoxContents:
                if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
                    const bool radio =
                        element == SE_RadioButtonIndicator || element == SE_RadioButtonContents;
                    const QRect indicator = indicatorRect(
                        QProxyStyle::subElementRect(
                            radio ? SE_RadioButtonIndicator : SE_CheckBoxIndicator, option, widget),
                        option->rect, textSize(metrics, button->text, Qt::TextShowMnemonic));
                    if (element == SE_RadioButtonIndicator || element == SE_CheckBoxIndicator)
                        return indicator;
                    QRect bounds = option->rect;
                    bounds.setLeft(indicator.right() + kIndicatorSpacing + 1);
                    return grown(r, bounds, textSize(metrics, button->text, Qt::TextShowMnemonic));
                }
                break;
            default:
                break;
        }
        return r;
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override {
        QRect r = QProxyStyle::subControlRect(control, option, sub, widget);
        if (control != CC_ComboBox || (sub != SC_ComboBoxEditField && sub != SC_ComboBoxArrow)) {
            return r;
        }
        // The widest entry fits, so that the field does not change as the choice does; the
        // arrow's button gives up room first, down to two thirds of the box's height.
        const QFontMetrics& metrics = option->fontMetrics;
        QSize widest = textSize(metrics, QString());
        if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                widest = widest.expandedTo(textSize(metrics, combo->itemText(i)));
            widest = widest.expandedTo(textSize(metrics, combo->currentText()));
        }
        const QSize need = widest + QSize(kLineEditMargins, 0);
        const QRect frame = option->rect.adjusted(2, 1, -1, -1);
        QRect arrow = QProxyStyle::subControlRect(control, option, SC_ComboBoxArrow, widget);
        if (arrow.isValid() && arrow.left() > frame.left()) {
            const int room = arrow.left() - frame.left();
            const int narrowest =
                std::min(arrow.width(), std::max(12, option->rect.height() * 2 / 3));
            arrow.setLeft(arrow.left() +
                          std::clamp(need.width() - room, 0, arrow.width() - narrowest));
        }
        if (sub == SC_ComboBoxArrow) return arrow;
        QRect bounds = frame;
        if (arrow.isValid() && arrow.left() > bounds.left()) bounds.setRight(arrow.left() - 1);
        return grown(r, bounds, need);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        // A style draws its indicators for its own windows' colour; where the layout puts an
        // option on another colour (a dark style's empty circle on white reads as a filled dot),
        // it is drawn in the layout's colours by a style that follows the palette.
        if ((element == PE_IndicatorRadioButton || element == PE_IndicatorCheckBox) && widget &&
            !nearlyEqual(backgroundOf(*widget), QApplication::palette().color(QPalette::Window))) {
            plain_->drawPrimitive(element, option, painter, widget);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    // Where an option's parts had to move, they are drawn where they now lie, as a style
    // without a look of its own for the whole option draws them.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (!button || (element != CE_RadioButton && element != CE_CheckBox)) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        const bool radio = element == CE_RadioButton;
        const QRect indicator =
            subElementRect(radio ? SE_RadioButtonIndicator : SE_CheckBoxIndicator, option, widget);
        const QRect contents =
            subElementRect(radio ? SE_RadioButtonContents : SE_CheckBoxContents, option, widget);
        if (indicator ==
                QProxyStyle::subElementRect(radio ? SE_RadioButtonIndicator : SE_CheckBoxIndicator,
                                            option, widget) &&
            contents == QProxyStyle::subElementRect(
                            radio ? SE_RadioButtonContents : SE_CheckBoxContents, option, widget)) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        QStyleOptionButton part = *button;
        part.rect = indicator;
        drawPrimitive(radio ? PE_IndicatorRadioButton : PE_IndicatorCheckBox, &part, painter,
                      widget);
        part.rect = contents;
        drawControl(radio ? CE_RadioButtonLabel : CE_CheckBoxLabel, &part, painter, widget);
        if (button->state & State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(*button);
            focus.rect = contents.intersected(
                metricsRect(button->fontMetrics, contents, button->text).adjusted(-1, 0, 1, 0));
            drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
        }
    }

    // A style that pads a box's text with text margins pads it here instead, where the padding
    // can give way to the text.
    void polish(QWidget* widget) override {
        QProxyStyle::polish(widget);
        auto* box = qobject_cast<QLineEdit*>(widget);
        if (!box || box->textMargins().isNull()) return;
        const QMargins m = box->textMargins();
        box->setProperty(kPadding, QVariantList{m.left(), m.top(), m.right(), m.bottom()});
        box->setTextMargins(QMargins());
    }
    void unpolish(QWidget* widget) override {
        if (auto* box = qobject_cast<QLineEdit*>(widget)) {
            const QMargins m = paddingOf(box);
            box->setProperty(kPadding, QVariant());
            if (!m.isNull()) box->setTextMargins(m);
        }
        QProxyStyle::unpolish(widget);
    }
    using QProxyStyle::polish;
    using QProxyStyle::unpolish;

private:
    static QRect metricsRect(const QFontMetrics& metrics, const QRect& contents,
                             const QString& text) {
        return metrics.boundingRect(contents,
                                    Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, text);
    }

    std::unique_ptr<QStyle> plain_{QStyleFactory::create(QStringLiteral("Fusion"))};

    static constexpr const char* kPadding = "korvelTextPadding";

    static QMargins paddingOf(const QWidget* widget) {
        const QVariantList m = widget ? widget->property(kPadding).toList() : QVariantList();
        if (m.size() != 4) return {};
        return QMargins(m[0].toInt(), m[1].toInt(), m[2].toInt(), m[3].toInt());
    }
};

// One fitting style for each style the program runs under, made on first use.
QStyle* fittingStyle() {
    static QHash<QString, QPointer<QStyle>> styles;
    QStyle* current = QApplication::style();
    const QString name = current->name();
    QPointer<QStyle>& fitting = styles[name];
    if (!fitting) {
        QStyle* base = name.isEmpty() ? nullptr : QStyleFactory::create(name);
        fitting = base ? new FittingStyle(base) : new FittingStyle(nullptr);
        fitting->setParent(qApp);
    }
    return fitting;
}

}  // namespace

void fitStyle(QWidget& widget) {
    const bool drawsText = qobject_cast<QLineEdit*>(&widget) ||
                           qobject_cast<QAbstractButton*>(&widget) ||
                           qobject_cast<QComboBox*>(&widget) || qobject_cast<QGroupBox*>(&widget) ||
                           qobject_cast<QPlainTextEdit*>(&widget);
    if (!drawsText) return;
    QStyle* style = fittingStyle();
    widget.setStyle(style);
    if (auto* combo = qobject_cast<QComboBox*>(&widget)) {
        if (QLineEdit* edit = combo->lineEdit()) edit->setStyle(style);
    }
}

}  // namespace korvel::desktop
