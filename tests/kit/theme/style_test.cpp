// The kit's style: Qt's controls painted and sized from the theme, and a theme change that only
// re-applies palettes and fonts.
#include "kit_test_theme.h"
#include "theme/tabro_style.h"
#include "widgets/kit_control.h"
#include "widgets/kit_widget.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyleOption>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
QColor at(QWidget* widget, QPoint point) { return widget->grab().toImage().pixelColor(point); }

QColor hex(const char* text) { return QColor(QString::fromLatin1(text)); }
QString s(const char* text) { return QString::fromLatin1(text); }

// One notch of a mouse wheel turned down over the middle of a widget, handed on as the
// application hands on a wheel from the window system: from the widget under the pointer up
// through its parents until one takes it (an event a test sends is not handed on by Qt).
void wheelDown(QWidget* widget) {
    const QPoint centre = widget->rect().center();
    QWidget* target = widget->childAt(centre) ? widget->childAt(centre) : widget;
    const QPoint global = widget->mapToGlobal(centre);
    for (QWidget* w = target; w; w = w->parentWidget()) {
        const QPoint at = w->mapFromGlobal(global);
        QWheelEvent wheel(QPointF(at), QPointF(global), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        const bool taken = QApplication::sendEvent(w, &wheel);
        if ((taken && wheel.isAccepted()) || w->isWindow())
            return;
    }
}
// Counts the re-polishes a widget goes through.
class StyleChanges : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::StyleChange || event->type() == QEvent::Polish)
            ++count;
        return false;
    }
};
// A scroll bar whose style option a test can read, as its paint event builds it.
class OptionBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;
    QStyleOptionSlider option() const {
        QStyleOptionSlider o;
        initStyleOption(&o);
        o.subControls = QStyle::SC_All; // as the paint event sets it
        return o;
    }
};

// The bar's option painted by a style into an image of the bar's size over the window colour.
QImage paintedBar(const QStyle* style, const QStyleOptionSlider& option, const QWidget* bar, double ratio) {
    QImage image(option.rect.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(option.palette.color(QPalette::Window));
    QPainter painter(&image);
    style->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, bar);
    painter.end();
    return image;
}
} // namespace

class KitStyleTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void buttonKinds_data() {
        QTest::addColumn<QString>("brand");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("touch");
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<int>("height");
        const TabroTheme green = TabroTheme::light(BrandPalette::tabro());
        QTest::newRow("filled") << s("#15803D") << s("") << false << false << green.action() << 44;
        QTest::newRow("filled, touch") << s("#15803D") << s("") << false << true << green.action() << 52;
        // A brand too light to carry white text fills buttons with its readable dark form.
        QTest::newRow("filled, pale brand") << s("#FFD400") << s("") << false << false << hex("#5C4C00") << 44;
        QTest::newRow("secondary") << s("#15803D") << s("secondary") << false << false
                                   << green.neutrals.surface << 46;
        QTest::newRow("danger") << s("#15803D") << s("danger") << false << false << hex("#B42318") << 44;
        QTest::newRow("segment") << s("#15803D") << s("segment") << false << false << green.neutrals.surface
                                 << 34;
        QTest::newRow("segment, chosen") << s("#15803D") << s("segment") << true << true
                                         << green.palette.soft << 44;
        QTest::newRow("text") << s("#15803D") << s("text") << false << false << green.neutrals.background
                              << 36;
    }

    void buttonKinds() {
        QFETCH(QString, brand);
        QFETCH(QString, kind);
        QFETCH(bool, checked);
        QFETCH(bool, touch);
        QFETCH(QColor, fill);
        QFETCH(int, height);
        KitScope scope({.theme = tabroTheme(BrandPalette::compute(QColor(brand)), TabroBrightness::light,
                                            touch ? TabroDensity::touch : TabroDensity::mouse)});
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* button = new QPushButton(QStringLiteral("Сохранить"), &window);
        button->setProperty("kind", kind);
        button->setCheckable(checked);
        button->setChecked(checked);
        button->setFocusPolicy(Qt::NoFocus);  // focus has a fill of its own
        layout->addWidget(button);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(button->sizeHint().height(), height);
        QCOMPARE(at(button, QPoint(6, button->height() / 2)), fill);
    }

    // The theme switch of the whole application: one style for the program's life, no widget
    // re-polished, and what a control set on its label (font, colour) stays until it sets it again.
    void themeChangeKeepsWhatControlsSet() {
        KitScope scope({.theme = kitTheme()});
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        QLabel* label = tabroMakeLabel(&window, QStringLiteral("Подпись"));
        tabroStyleLabel(label, 13, 600, TabroTheme::of().neutrals.muted);
        layout->addWidget(label);
        auto* field = new QLineEdit(&window);
        layout->addWidget(field);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QStyle* style = QApplication::style();
        StyleChanges changes;
        label->installEventFilter(&changes);
        field->installEventFilter(&changes);

        scope.apply({.theme = kitTheme(TabroBrightness::dark)});
        const TabroTheme& dark = TabroTheme::of();
        QCOMPARE(QApplication::style(), style);
        QCOMPARE(changes.count, 0);
        QVERIFY(qApp->styleSheet().isEmpty());
        QCOMPARE(label->font().pixelSize(), 13);
        QCOMPARE(label->font().weight(), QFont::DemiBold);
        QCOMPARE(field->palette().color(QPalette::Base), dark.neutrals.surface);
        tabroStyleLabel(label, 13, 600, dark.neutrals.muted);
        QCOMPARE(label->palette().color(QPalette::WindowText), dark.neutrals.muted);
        // Only the text roles are the label's own: the rest follows the theme.
        QCOMPARE(label->palette().color(QPalette::Window), dark.neutrals.background);
    }

    // The wide bars are the base style's, copied from kept pictures of their groove, slider and
    // arrows: every pixel as the base style paints it, for any place of the slider after another.
    void keptScrollBarsPaintAsTheBaseStyle_data() {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("active");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<bool>("dark");
        const int sunken = int(QStyle::State_Sunken);
        const int hover = int(QStyle::State_MouseOver);
        for (const int o : {int(Qt::Vertical), int(Qt::Horizontal)}) {
            const QString way = o == Qt::Vertical ? u"vertical"_s : u"horizontal"_s;
            QTest::newRow(qPrintable(way)) << o << 0 << 0 << 1.0 << false;
            QTest::newRow(qPrintable(way + u", dark, ratio 2"_s)) << o << 0 << 0 << 2.0 << true;
            QTest::newRow(qPrintable(way + u", slider hovered"_s)) << o << hover << int(QStyle::SC_ScrollBarSlider) << 1.0 << false;
            QTest::newRow(qPrintable(way + u", slider pressed"_s)) << o << sunken << int(QStyle::SC_ScrollBarSlider) << 1.0 << true;
            QTest::newRow(qPrintable(way + u", page pressed"_s)) << o << sunken << int(QStyle::SC_ScrollBarAddPage) << 1.0 << false;
            QTest::newRow(qPrintable(way + u", arrow pressed"_s)) << o << sunken << int(QStyle::SC_ScrollBarAddLine) << 1.0 << false;
            QTest::newRow(qPrintable(way + u", ratio 1.5"_s)) << o << sunken << int(QStyle::SC_ScrollBarAddLine) << 1.5 << false;
            QTest::newRow(qPrintable(way + u", disabled"_s)) << o << -1 << 0 << 1.0 << false;
        }
    }

    void keptScrollBarsPaintAsTheBaseStyle() {
        QFETCH(int, orientation);
        QFETCH(int, state);
        QFETCH(int, active);
        QFETCH(double, ratio);
        QFETCH(bool, dark);
        KitScope scope({.theme = kitTheme(dark ? TabroBrightness::dark : TabroBrightness::light)});
        QVERIFY(!tabroThinScrollBars());
        const auto* style = qobject_cast<const QProxyStyle*>(QApplication::style());
        QVERIFY(style && style->baseStyle());
        OptionBar bar{Qt::Orientation(orientation)};
        bar.resize(orientation == Qt::Vertical ? QSize(15, 640) : QSize(640, 15));
        bar.setRange(0, 4000);
        bar.setPageStep(600);
        bar.setEnabled(state >= 0);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        for (const int value : {0, 1700, 4000, 333}) {
            bar.setValue(value);
            QStyleOptionSlider option = bar.option();
            if (state > 0)
                option.state |= QStyle::State(state);
            option.activeSubControls = QStyle::SubControls(active);
            const QImage kept = paintedBar(QApplication::style(), option, &bar, ratio);
            const QImage base = paintedBar(style->baseStyle(), option, &bar, ratio);
            QVERIFY2(kept == base, qPrintable(u"at %1"_s.arg(value)));
        }
    }

    // A box sits its contents inside the border and the padding, and paints both.
    void boxAndFieldFrames() {
        KitScope scope({.theme = kitTheme()});
        const TabroTheme& t = TabroTheme::of();
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* frame = new QFrame(&window);
        frame->setFixedSize(80, 40);
        tabroSetBox(frame, {.fill = t.info.background, .border = t.info.foreground, .borderWidth = 2, .radius = 8,
                            .padding = QMargins(4, 3, 4, 3)});
        layout->addWidget(frame);
        auto* field = new QLineEdit(QStringLiteral("12"), &window);
        field->setProperty("error", true);
        field->setFocusPolicy(Qt::ClickFocus);  // focus has a border of its own
        layout->addWidget(field);
        auto* own = new QLineEdit(&window);
        own->setFocusPolicy(Qt::ClickFocus);
        tabroSetFieldLook(own, {.border = t.neutrals.border, .radius = 8, .padding = QMargins(8, 2, 8, 2)});
        layout->addWidget(own);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QCOMPARE(frame->contentsRect(), QRect(6, 5, 68, 30));
        QCOMPARE(at(frame, QPoint(40, 20)), t.info.background);
        QCOMPARE(at(frame, QPoint(40, 0)), t.info.foreground);
        QCOMPARE(at(field, QPoint(field->width() / 2, 0)), t.problem.foreground);
        QCOMPARE(at(field, QPoint(field->width() / 2, field->height() - 1)), t.problem.foreground);
        // The own padding (2 + 2 less than the kit field's 8 + 8) makes the field lower.
        QCOMPARE(field->sizeHint().height() - own->sizeHint().height(), 12);
        QCOMPARE(at(own, QPoint(own->width() / 2, 0)), t.neutrals.border);
    }

    // A form scrolled with the wheel past its drop-down, spin box and date field leaves their
    // values alone and scrolls on; once the user clicks into one, the wheel turns it.
    void wheelTurnsOnlyAFocusedField() {
        const KitScope scope({.theme = kitTheme()});
        QScrollArea form;
        form.resize(320, 200);
        auto* column = new QWidget;
        auto* layout = new QVBoxLayout(column);
        auto* outside = new QPushButton(s("elsewhere"));
        layout->addWidget(outside);
        layout->addSpacing(150);
        auto* where = new QComboBox;
        where->addItems({s("Kitchen"), s("Bar"), s("Grill")});
        auto* count = new QSpinBox;
        count->setValue(5);
        auto* day = new QDateEdit(QDate(2026, 3, 10));
        for (QWidget* field : std::initializer_list<QWidget*>{where, count, day})
            layout->addWidget(field);
        layout->addSpacing(600);
        form.setWidget(column);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        outside->setFocus();
        QTRY_VERIFY(outside->hasFocus());

        for (QWidget* field : std::initializer_list<QWidget*>{where, count, day}) {
            const int scrolled = form.verticalScrollBar()->value();
            wheelDown(field);
            QVERIFY2(form.verticalScrollBar()->value() > scrolled, field->metaObject()->className());
            form.verticalScrollBar()->setValue(0);
        }
        QCOMPARE(where->currentIndex(), 0);
        QCOMPARE(count->value(), 5);
        QCOMPARE(day->date(), QDate(2026, 3, 10));

        where->setFocus();
        count->setFocus();
        QTRY_VERIFY(count->hasFocus());
        wheelDown(count);
        QCOMPARE(count->value(), 4);
        QCOMPARE(where->currentIndex(), 0);
        QCOMPARE(where->focusPolicy(), Qt::StrongFocus);  // the wheel alone never takes focus
    }
};

TABRO_TEST(KitStyleTest)
#include "style_test.moc"
