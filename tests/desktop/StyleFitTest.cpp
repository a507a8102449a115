// Every window legible in whatever style and scale it is shown: each control's text lies inside
// the rectangle its style draws the text in, is not covered by a neighbour nor drawn on a
// neighbour's background, and an option button's indicator shows its own state. The windows keep
// the places and sizes of their layouts, so it is the style's padding that has to fit.
//
// tests/desktop/CMakeLists.txt runs these again under each style and QT_SCALE_FACTOR.

#include "tests/desktop/DesktopFixture.h"

#include "compare/frmCompare.h"

#include "desktop/FormView.h"
#include "mainwindow/MDIForm1.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTextBlock>

#include <optional>
#include <string>
#include <vector>

namespace korvel::testing {
namespace {

// The protected style options and geometry of Qt's widgets, read as the widgets read them.
struct LineEditAccess : QLineEdit {
    static constexpr auto option = &LineEditAccess::initStyleOption;
};
struct PushButtonAccess : QPushButton {
    static constexpr auto option = &PushButtonAccess::initStyleOption;
};
struct RadioAccess : QRadioButton {
    static constexpr auto option = &RadioAccess::initStyleOption;
};
struct ComboAccess : QComboBox {
    static constexpr auto option = &ComboAccess::initStyleOption;
};
struct GroupAccess : QGroupBox {
    static constexpr auto option = &GroupAccess::initStyleOption;
};
struct PlainTextAccess : QPlainTextEdit {
    static constexpr auto blockGeometry = &PlainTextAccess::blockBoundingGeometry;
    static constexpr auto offset = &PlainTextAccess::contentOffset;
};

// Where a widget draws its text, and the rectangle its style gives that text, in the widget's
// coordinates.
struct TextPlace {
    QRect contents;
    QRect text;
};

QRect lineEditText(const QLineEdit& box, const QString& text, QRect* contents) {
    QStyleOptionFrame option;
    (box.*LineEditAccess::option)(&option);
    *contents = box.style()
                    ->subElementRect(QStyle::SE_LineEditContents, &option, &box)
                    .marginsRemoved(box.textMargins());
    // A line edit keeps two pixels between its contents' edges and the text.
    return box.fontMetrics().boundingRect(contents->adjusted(2, 0, -2, 0), int(box.alignment()),
                                          text);
}

std::optional<TextPlace> placeOf(QWidget& w) {
    const QFontMetrics metrics = w.fontMetrics();
    TextPlace place;
    if (auto* label = qobject_cast<QLabel*>(&w)) {
        if (label->text().isEmpty()) return std::nullopt;
        // As QLabel lays out its text: inside its frame and margin, and half an x from a frame.
        QRect r = label->contentsRect().marginsRemoved(
            QMargins(label->margin(), label->margin(), label->margin(), label->margin()));
        int indent = label->indent();
        if (indent < 0 && label->frameWidth())
            indent = metrics.horizontalAdvance(QLatin1Char('x')) / 2 - label->margin();
        if (indent > 0) {
            const Qt::Alignment a = label->alignment();
            if (a & Qt::AlignLeft) r.setLeft(r.left() + indent);
            if (a & Qt::AlignRight) r.setRight(r.right() - indent);
            if (a & Qt::AlignTop) r.setTop(r.top() + indent);
            if (a & Qt::AlignBottom) r.setBottom(r.bottom() - indent);
        }
        place.contents = r;
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        place.text = metrics.boundingRect(r, flags, label->text());
        return place;
    }
    if (auto* box = qobject_cast<QLineEdit*>(&w)) {
        // An empty box must still fit what is typed into it.
        const QString text = box->text().isEmpty() ? QStringLiteral("Hy") : box->text();
        place.text = lineEditText(*box, text, &place.contents);
        return place;
    }
    if (auto* button = qobject_cast<QPushButton*>(&w)) {
        if (button->text().isEmpty()) return std::nullopt;
        QStyleOptionButton option;
        (button->*PushButtonAccess::option)(&option);
        place.contents =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        place.text = metrics.boundingRect(place.contents, Qt::AlignCenter | Qt::TextShowMnemonic,
                                          button->text());
        return place;
    }
    if (auto* option = qobject_cast<QRadioButton*>(&w)) {
        if (option->text().isEmpty()) return std::nullopt;
        QStyleOptionButton o;
        (option->*RadioAccess::option)(&o);
        place.contents =
            option->style()->subElementRect(QStyle::SE_RadioButtonContents, &o, option);
        place.text = metrics.boundingRect(place.contents,
                                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                                          option->text());
        return place;
    }
    if (auto* combo = qobject_cast<QComboBox*>(&w)) {
        QString text = combo->currentText().isEmpty() ? QStringLiteral("Hy") : combo->currentText();
        // A list box must show whichever of its entries is chosen: the widest stands for them.
        if (!combo->lineEdit()) {
            for (int i = 0; i < combo->count(); ++i) {
                if (metrics.horizontalAdvance(combo->itemText(i)) > metrics.horizontalAdvance(text))
                    text = combo->itemText(i);
            }
        }
        if (QLineEdit* edit = combo->lineEdit()) {
            QRect contents;
            const QRect text = lineEditText(
                *edit, combo->currentText().isEmpty() ? QStringLiteral("Hy") : combo->currentText(),
                &contents);
            place.contents = contents.translated(edit->pos());
            place.text = text.translated(edit->pos());
            return place;
        }
        QStyleOptionComboBox o;
        (combo->*ComboAccess::option)(&o);
        // The label is drawn a pixel inside the edit field on either side.
        place.contents =
            combo->style()
                ->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, combo)
                .adjusted(1, 0, -1, 0);
        place.text = metrics.boundingRect(place.contents, Qt::AlignLeft | Qt::AlignVCenter, text);
        return place;
    }
    if (auto* frame = qobject_cast<QGroupBox*>(&w)) {
        if (frame->title().isEmpty()) return std::nullopt;
        QStyleOptionGroupBox o;
        (frame->*GroupAccess::option)(&o);
        place.contents =
            frame->style()
                ->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, frame)
                .intersected(frame->rect());
        place.text = metrics.boundingRect(place.contents,
                                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                                          frame->title());
        return place;
    }
    if (auto* box = qobject_cast<QPlainTextEdit*>(&w)) {
        if (box->toPlainText().isEmpty()) return std::nullopt;
        QWidget* viewport = box->viewport();
        place.contents = viewport->geometry();
        const QPointF offset = (box->*PlainTextAccess::offset)();
        QRectF lines;
        for (QTextBlock b = box->document()->firstBlock(); b.isValid(); b = b.next())
            lines |= (box->*PlainTextAccess::blockGeometry)(b).translated(offset);
        place.text = lines.toAlignedRect().translated(viewport->pos());
        return place;
    }
    return std::nullopt;
}

// What of a widget can be seen in its window: its rectangle within every parent's, in the
// widget's coordinates.
QRect seenPart(const QWidget& w) {
    QRect seen = w.rect();
    QPoint at;  // w's origin in the current ancestor's coordinates
    for (const QWidget* child = &w; child->parentWidget() && !child->isWindow();
         child = child->parentWidget()) {
        at += child->pos();
        seen &= child->parentWidget()->rect().translated(-at);
    }
    return seen;
}

QRegion shape(const QWidget& w) {
    return w.mask().isEmpty() ? QRegion(w.geometry()) : w.mask().translated(w.pos());
}

bool paintsBackground(const QWidget& w) {
    return w.autoFillBackground() || qobject_cast<const QLineEdit*>(&w) ||
           qobject_cast<const QAbstractButton*>(&w) || qobject_cast<const QComboBox*>(&w) ||
           qobject_cast<const QAbstractScrollArea*>(&w);
}

QColor backgroundOf(const QWidget& w) {
    for (const QWidget* p = &w; p; p = p->parentWidget()) {
        if (p->autoFillBackground() || p->isWindow())
            return p->palette().color(p->backgroundRole());
    }
    return {};
}

// The controls of the windows that hold text: every window the view table draws, and the main
// window.
std::vector<std::string> windowNames() {
    std::vector<std::string> names = {MDIForm1::kName.toStdString()};
    for (const desktop::ViewType& type : desktop::viewTypes())
        names.push_back(type.name.toStdString());
    return names;
}

class StyleFit : public DesktopFixture, public ::testing::WithParamInterface<std::string> {
protected:
    // Opens the window on a loan whose texts have descenders and a thousands separator.
    desktop::FormView* open(const QString& name) {
        start();
        newLoan();
        MDIForm1& m = main();
        views_->forward([&m] { m.LoanName.text = "House 30y"; });
        if (name != MDIForm1::kName) views_->forward([this, &name] { program_->show(name); });
        if (name == frmCompare::kName) {
            // The longest rule the window shows: a refinance's.
            views_->forward([this] {
                frmCompare& compare = *program_->window<frmCompare>();
                compare.Combo1(0).text = scenarioKindTitle(Scenario::Kind::Refinance);
                compare.Combo1(0).onClick();
            });
        }
        desktop::FormView* view = views_->view(name);
        // At the layout's size, which a window that grows with its frame may not open at on a
        // small screen.
        if (view && view->isWindow()) {
            const desktop::Twips& client = view->windowLayout().client;
            view->resize(client.width / 15, client.height / 15);
        }
        if (view) QApplication::processEvents();
        return view;
    }

    static std::string where() {
        return QStringLiteral("%1 at scale %2")
            .arg(QApplication::style()->name(), qEnvironmentVariable("QT_SCALE_FACTOR", "1"))
            .toStdString();
    }
};

TEST_P(StyleFit, EveryTextLiesWholeInsideItsControlAndOnItsOwnBackground) {
    const QString name = QString::fromStdString(GetParam());
    desktop::FormView* view = open(name);
    ASSERT_NE(view, nullptr);
    SCOPED_TRACE(where());
    for (const Control* c : view->form()->controls()) {
        // Placed below the panel's edge, out of sight, to hold the term unit.
        if (c->name() == QLatin1String("YearOrMonth")) continue;
        QWidget* w = view->widget(*c);
        if (!w || !w->isVisibleTo(view)) continue;
        const std::optional<TextPlace> place = placeOf(*w);
        if (!place) continue;
        SCOPED_TRACE(c->qualifiedName().toStdString());
        const auto show = [](const QRect& r) {
            return QStringLiteral("(%1,%2 %3x%4)")
                .arg(r.x())
                .arg(r.y())
                .arg(r.width())
                .arg(r.height())
                .toStdString();
        };
        const std::string control = c->qualifiedName().toStdString() + ": ";
        EXPECT_TRUE(place->contents.contains(place->text))
            << control << "text " << show(place->text) << " outside its contents "
            << show(place->contents);
        EXPECT_TRUE(seenPart(*w).contains(place->text))
            << control << "text " << show(place->text) << " cut by the window's or a frame's edge "
            << show(seenPart(*w));

        // The neighbours in the same parent: none painted over the text, and none whose
        // background the text is drawn on, unless it is the text's own colour of background.
        QWidget* parent = w->parentWidget();
        const QRect text = place->text.translated(w->pos());
        const QList<QWidget*> siblings = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        const qsizetype own = siblings.indexOf(w);
        for (qsizetype k = 0; k < siblings.size(); ++k) {
            const QWidget* other = siblings[k];
            if (other == w || !other->isVisibleTo(view) || !paintsBackground(*other)) continue;
            if (!shape(*other).intersects(text)) continue;
            const Control* oc = view->control(other);
            const std::string otherName =
                oc ? oc->qualifiedName().toStdString() : other->objectName().toStdString();
            if (k > own) {
                ADD_FAILURE() << control << "text " << show(text) << " covered by " << otherName;
            } else if (!paintsBackground(*w) && backgroundOf(*other) != backgroundOf(*w)) {
                ADD_FAILURE() << control << "text " << show(text) << " drawn on the background of "
                              << otherName;
            }
        }
    }
}

// An option button draws its state on the colour it stands on: an unselected one is an empty
// circle, its middle of that colour, and a selected one is marked in its middle.
TEST_P(StyleFit, OptionButtonIndicatorShowsItsState) {
    const QString name = QString::fromStdString(GetParam());
    desktop::FormView* view = open(name);
    ASSERT_NE(view, nullptr);
    SCOPED_TRACE(where());
    for (const Control* c : view->form()->controls()) {
        auto* option = qobject_cast<QRadioButton*>(view->widget(*c));
        if (!option || !option->isVisibleTo(view)) continue;
        SCOPED_TRACE(c->qualifiedName().toStdString());
        QStyleOptionButton o;
        (option->*RadioAccess::option)(&o);
        const QRect indicator =
            option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &o, option);
        ASSERT_FALSE(indicator.isEmpty());
        // The middle half of the indicator, at the widget's size in pixels.
        const QRect middle = indicator.adjusted(indicator.width() / 4, indicator.height() / 4,
                                                -indicator.width() / 4, -indicator.height() / 4);
        const QImage shown = option->grab(middle).toImage().convertToFormat(QImage::Format_RGB32);
        const QColor ground = backgroundOf(*option);
        qint64 sum = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb p = shown.pixel(x, y);
                sum += qAbs(qRed(p) - ground.red()) + qAbs(qGreen(p) - ground.green()) +
                       qAbs(qBlue(p) - ground.blue());
            }
        }
        // The mean difference over the three channels, 0 to 765.
        const qint64 difference = sum / (qint64(shown.width()) * shown.height());
        if (option->isChecked()) {
            EXPECT_GT(difference, 120) << "a selected option looks unselected";
        } else {
            EXPECT_LT(difference, 90) << "an unselected option looks selected";
        }
    }
}

// A run asked for a style that is not installed would check Qt's default style instead.
TEST(StyleFitSetup, RunsUnderTheStyleAsked) {
    const QString asked = qEnvironmentVariable("QT_STYLE_OVERRIDE");
    if (asked.isEmpty()) GTEST_SKIP() << "no style asked for";
    EXPECT_EQ(QApplication::style()->name().toLower(), asked.toLower());
}

INSTANTIATE_TEST_SUITE_P(Windows, StyleFit, ::testing::ValuesIn(windowNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

}  // namespace
}  // namespace korvel::testing
