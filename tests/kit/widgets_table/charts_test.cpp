// The axis maximum and bar widths are rules screens depend on for readable charts; the metric
// card's tone and icon placement are what users see first on a dashboard.
#include "test_main.h"

#include "theme/tabro_pressable.h"
#include "theme/tabro_theme.h"
#include "theme/tabro_theme_data.h"
#include "widgets/charts.h"
#include "widgets/kit_widget.h"
#include "widgets/painted_text.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTest>

#include <cmath>
#include <optional>

// Most checks ask the widgets for their computed geometry and colours. The metric card's value and
// the panel are judged by what they really paint, as a correct layout could still draw wrongly.
class ChartsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Where the card's icons go and how far its value shrinks follow from text widths, so the
    // fonts must be in place first.
    void initTestCase() { tabroRegisterFonts(); }

    // The top is the smallest of 1, 2, 2.5, 5 or 10 times a power of ten that is not below x. For
    // 230, which is 2.3 × 100, that is 250; 260 is already past 2.5 and goes to 500.
    void niceMax_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("top");
        // Zero and negative maxima give 1, so bar heights have a positive number to be divided by.
        QTest::newRow("zero") << 0.0 << 1.0;
        QTest::newRow("negative") << -5.0 << 1.0;
        QTest::newRow("7") << 7.0 << 10.0;
        // A value that is already a step stays where it is; the comparison includes equality.
        QTest::newRow("10") << 10.0 << 10.0;
        QTest::newRow("11") << 11.0 << 20.0;
        QTest::newRow("230") << 230.0 << 250.0;
        QTest::newRow("260") << 260.0 << 500.0;
        // Below 1 the power of ten is negative: 0.034 is 3.4 × 0.01, so the step 5 gives 0.05.
        QTest::newRow("0.034") << 0.034 << 0.05;
    }
    void niceMax() {
        QFETCH(double, x);
        QFETCH(double, top);
        // Steps times a power of ten are not exact in binary, hence a tolerance instead of
        // equality.
        QVERIFY2(std::abs(TabroBarChart::niceMax(x) - top) < 1e-12, qPrintable(QString::number(TabroBarChart::niceMax(x))));
    }

    void zeroChartAndBarWidths() {
        TabroBarChart zero({{{QStringLiteral("Пн"), 0, std::nullopt, nullptr, {}, {}}}, nullptr, QStringLiteral("Выручка"), 200});
        QCOMPARE(zero.top(), 1.0);
        // The ticks divide the axis into quarters of its top, so a chart of zeros still shows a
        // scale.
        QCOMPARE(zero.ticks(), (std::vector<double>{0, 0.25, 0.5, 0.75, 1}));
        // The share depends on the number of groups, and the counts sit on both sides of each
        // change: 15 against 14, and 8 against 7.
        QCOMPARE(TabroBarChart::barShares(15).first, 0.5);
        QCOMPARE(TabroBarChart::barShares(14).first, 0.34);
        QCOMPARE(TabroBarChart::barShares(8).first, 0.34);
        QCOMPARE(TabroBarChart::barShares(7), (std::pair<double, double>{0.3, 0.18}));
    }

    void barsStandOnTheBaseLineCentred() {
        int taps = 0;
        // One group has two bars, one has a single bar and a callback, and one is below zero, so
        // each case has its own slot.
        std::vector<TabroBarGroup> groups{{QStringLiteral("Пн"), 50, 100.0, nullptr, QStringLiteral("bar-1"), {}},
                                          {QStringLiteral("Вт"), 80, std::nullopt, [&] { ++taps; }, QStringLiteral("bar-2"), {}},
                                          {QStringLiteral("Ср"), -5, std::nullopt, nullptr, QStringLiteral("bar-3"), {}}};
        TabroBarChart chart({groups, [](double v) { return QString::number(v); }, QStringLiteral("Выручка"), 200});
        chart.resize(400, 200);
        chart.show();
        QCOMPARE(chart.top(), 100.0);
        const auto [main1, second1] = chart.barRects(0);
        QCOMPARE(main1.bottom(), second1.bottom());
        // Both bars share one scale: 100 stands twice as high as 50.
        QVERIFY(std::abs(second1.height() - 2 * main1.height()) < 1e-9);
        // For a QRectF right() is the true edge, left plus width, so the gap is exactly 2 with no
        // extra pixel to allow for.
        QVERIFY(std::abs(second1.left() - main1.right() - 2) < 1e-9);
        const auto [main2, second2] = chart.barRects(1);
        QVERIFY(second2.isNull());
        // Alone in its slot, the bar is centred.
        auto* slot = chart.findChild<QWidget*>(QStringLiteral("bar-2"));
        QVERIFY(slot);
        // The slot's geometry is in whole pixels and its centre is rounded, while the bar's is
        // not, so they may differ by up to a pixel.
        QVERIFY(std::abs(main2.center().x() - slot->geometry().center().x()) <= 1.0);
        QCOMPARE(chart.barRects(2).first.height(), 0.0);  // a negative value draws nothing
        QTest::mouseClick(slot, Qt::LeftButton);
        // This group has no callback, so the click must leave the count at the one tap from bar-2.
        QTest::mouseClick(chart.findChild<QWidget*>(QStringLiteral("bar-1")), Qt::LeftButton);
        QCOMPARE(taps, 1);
        QVERIFY(!chart.findChild<QWidget*>(QStringLiteral("bar-1"))->isEnabled());
    }

    // New params over as many groups keep the slots (and a focused one) with the new names and
    // taps; another number of groups makes the slots again, shown and placed.
    void barChartTakesNewParams() {
        int taps = 0;
        // The keys bar-0, bar-1 and so on do not depend on the day, so the same lookup works
        // before and after setParams(); the label shows which set is in place.
        const auto groups = [&](const QString& day, int count) {
            std::vector<TabroBarGroup> out;
            for (int i = 0; i < count; ++i)
                out.push_back({day + QString::number(i), 10.0 * (i + 1), std::nullopt, [&] { ++taps; },
                               QStringLiteral("bar-%1").arg(i), {}});
            return out;
        };
        TabroBarChart chart({groups(QStringLiteral("Пн "), 3), nullptr, QStringLiteral("Выручка"), 200});
        chart.resize(400, 200);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        // A QPointer turns null when its widget is deleted, so a slot that was made again fails
        // the check below instead of being read through a dangling pointer.
        const QPointer<QWidget> slot = chart.findChild<QWidget*>(QStringLiteral("bar-1"));
        slot->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(slot->hasFocus());

        chart.setParams({groups(QStringLiteral("Дс "), 3), nullptr, QStringLiteral("Түсім"), 200});
        QVERIFY(slot && slot->hasFocus());
        QCOMPARE(chart.findChild<QWidget*>(QStringLiteral("bar-1")), slot.data());
        QCOMPARE(slot->accessibleName(), QStringLiteral("Дс 1"));
        QCOMPARE(chart.accessibleName(), QStringLiteral("Түсім"));
        QTest::mouseClick(slot, Qt::LeftButton);
        QCOMPARE(taps, 1);

        chart.setParams({groups(QStringLiteral("Дс "), 5), nullptr, QStringLiteral("Түсім"), 200});
        // Old slots have to be gone at once: findChildren() would still count ones that merely
        // wait for deletion, giving eight instead of five.
        QCOMPARE(chart.findChildren<TabroPressable*>().size(), 5);
        auto* last = chart.findChild<QWidget*>(QStringLiteral("bar-4"));
        // A child added to a parent that is already shown stays hidden until show() is called on
        // it.
        QVERIFY(last && last->isVisible());
        // The chart keeps its size here, so no resize event comes to place the new slots;
        // setParams() has to see to it.
        QVERIFY(last->geometry().right() <= chart.width() && last->geometry().width() > 0);
        QVERIFY(chart.findChild<QWidget*>(QStringLiteral("bar-0"))->geometry().left() <
                last->geometry().left());
    }

    void shareIsClamped() {
        // The fill comes from the number, not from the text: "40 %" with a share of 1.7 fills the
        // whole bar.
        QCOMPARE(TabroShareBar({QStringLiteral("Кухня"), {}, QStringLiteral("40 %"), 1.7, nullptr}).filled(), 1.0);
        QCOMPARE(TabroShareBar({QStringLiteral("Кухня"), {}, QStringLiteral("0 %"), -0.2, nullptr}).filled(), 0.0);
    }

    void metricCardToneAndIcons() {
        const auto& t = TabroTheme::of();
        TabroMetricCard problem({QStringLiteral("Списания"), QStringLiteral("12 000 ₸"), {}, {}, TabroStatus::problem,
                                 nullptr, {}, {}, QStringLiteral("value"), nullptr});
        // A problem colours both the border and the value, while success colours the border and
        // leaves the value in the plain text colour. Without a tone the border is 1 wide.
        QCOMPARE(problem.borderWidth(), 2);
        QCOMPARE(problem.borderColor(), t.problem.foreground);
        QCOMPARE(problem.valueColor(), t.problem.foreground);
        TabroMetricCard success({QStringLiteral("Выручка"), QStringLiteral("1 ₸"), {}, {}, TabroStatus::success, nullptr,
                                 {}, {}, {}, nullptr});
        QCOMPARE(success.borderColor(), t.success.foreground);
        QCOMPARE(success.valueColor(), t.neutrals.text);
        TabroMetricCard plain({QStringLiteral("Чеки"), QStringLiteral("5"), {}, {}, std::nullopt, nullptr, {}, {}, {}, nullptr});
        QCOMPARE(plain.borderWidth(), 1);

        // A long single word with two icons pushes the icons under the note.
        int opens = 0;
        auto* hint = new QWidget;
        hint->setFixedSize(24, 24);
        TabroMetricCard card({QStringLiteral("Себестоимостьпродаж"), QStringLiteral("48 %"), QStringLiteral("выше плана"),
                              TabroStatus::attention, std::nullopt, [&] { ++opens; }, {}, QStringLiteral("open"),
                              QStringLiteral("value"), hint});
        card.show();
        card.resize(190, 140);
        // The label is one word and cannot wrap, so beside two icons it would run out of room at
        // 190. The wider resize below checks that the icons come back up.
        QVERIFY(!card.iconsBesideLabel());
        card.resize(600, 140);
        QVERIFY(card.iconsBesideLabel());
        auto* open = card.findChild<QWidget*>(QStringLiteral("open"));
        // The params give no hint for the tap, so the button shows the built-in one.
        QCOMPARE(open->toolTip(), QStringLiteral("Раскрыть до операций"));
        QTest::mouseClick(open, Qt::LeftButton);
        QCOMPARE(opens, 1);
    }

    // A figure wider than its card is shrunk until it fits, never below the smallest text; only
    // past that is it cut. Widths do not follow the size exactly, so every width is tried.
    void metricCardShrinksItsValueWhole() {
        const QString figure = QStringLiteral("4 820 000 ₸");
        TabroMetricCard card(
            {.label = QStringLiteral("Выручка"), .value = figure, .valueKey = QStringLiteral("value")});
        QWidget* value = card.findChild<QWidget*>(QStringLiteral("value"));
        // Lays the card out for the given value width, paints it off screen and returns how the
        // figure was drawn, or nothing if it was not drawn at all.
        const auto drawnAt = [&](int width) {
            card.resize(width + 32, 140); // 16 of padding either side
            // Applies the new size to the children now, so the value has its width before it is
            // painted.
            card.layout()->activate();
            std::optional<TabroDrawnText> drawn;
            // Setting a watcher returns the one before it. That one must be put back before the
            // lambda returns, because this watcher refers to the local drawn.
            const TabroTextWatcher was = tabroWatchDrawnText([&](const TabroDrawnText& t) {
                if (t.text == figure)
                    drawn = t;
            });
            (void)card.grab();
            tabroWatchDrawnText(was);
            return drawn;
        };
        // A size worked out by ratio can come out a pixel too wide at just a few widths, which a
        // handful of samples could miss.
        for (int width = 80; width <= 220; ++width) {
            const std::optional<TabroDrawnText> drawn = drawnAt(width);
            QVERIFY(drawn);
            // Confirms that 32 is the whole padding; otherwise the checks below would compare with
            // the wrong width.
            QCOMPARE(value->width(), width);
            QVERIFY2(drawn->whole && drawn->width <= width,
                     qPrintable(QStringLiteral("%1 px: %2 px wide at %3")
                                    .arg(width)
                                    .arg(drawn->width)
                                    .arg(drawn->pixelSize)));
            QVERIFY(drawn->pixelSize >= kTabroSmallestText && drawn->pixelSize <= 24);
        }
        // Too narrow even for the smallest text: cut with an ellipsis at that size.
        const std::optional<TabroDrawnText> narrow = drawnAt(40);
        // The watcher matched on the full figure, so a cut text is still reported under what was
        // asked for, with elided telling it apart.
        QVERIFY(narrow && narrow->elided);
        QCOMPARE(narrow->pixelSize, kTabroSmallestText);
    }

    // A new language reaches the card in place: a note may come and go, and a longer label can
    // move the icons; the card and its tap stay.
    void metricCardTakesNewTextsInPlace() {
        int opens = 0;
        auto* hint = new QWidget;
        hint->setFixedSize(24, 24);
        TabroMetricCard card({.label = QStringLiteral("Чеки"), .value = QStringLiteral("нет данных"),
                              .onTap = [&] { ++opens; }, .openKey = QStringLiteral("open"),
                              .valueKey = QStringLiteral("value"), .hint = hint});
        card.resize(190, 140);
        card.show();
        // The natural height without a note, kept to show that the card grows with one and returns
        // to exactly this height when it goes.
        const int bare = card.sizeHint().height();
        QVERIFY(card.iconsBesideLabel());
        // A label that is kept but hidden counts as not shown, so the card may reuse its labels.
        const auto shown = [&](const QString& text) {
            for (const QLabel* label : card.findChildren<QLabel*>())
                if (label->text() == text)
                    return label->isVisible();
            return false;
        };
        // The new label is one long word, so besides the note this also has to move the icons at
        // the same width of 190.
        card.setTexts({.label = QStringLiteral("Өзіндіккұнысатылым"), .value = QStringLiteral("дерек жоқ"),
                       .note = QStringLiteral("жоспардан жоғары"), .tapHint = QStringLiteral("Ашу")});
        QVERIFY(shown(QStringLiteral("Өзіндіккұнысатылым")));
        QVERIFY(shown(QStringLiteral("жоспардан жоғары")));
        QVERIFY(!shown(QStringLiteral("Чеки")));
        QCOMPARE(card.findChild<QWidget*>(QStringLiteral("value"))->accessibleName(), QStringLiteral("дерек жоқ"));
        QVERIFY(card.sizeHint().height() > bare);
        QVERIFY(!card.iconsBesideLabel());
        auto* open = card.findChild<QWidget*>(QStringLiteral("open"));
        QCOMPARE(open->toolTip(), QStringLiteral("Ашу"));

        // Texts left out are cleared, not kept: the note disappears and the tap hint returns to
        // the built-in one.
        card.setTexts({.label = QStringLiteral("Чеки"), .value = QStringLiteral("5")});
        QCOMPARE(card.sizeHint().height(), bare);
        QVERIFY(card.iconsBesideLabel());
        QCOMPARE(open->toolTip(), QStringLiteral("Раскрыть до операций"));
        // The button found under the earlier texts is pressed, and setTexts() was given no
        // callback, so both the button and its tap must have survived two changes.
        QTest::mouseClick(open, Qt::LeftButton);
        QCOMPARE(opens, 1);
    }

    // However much of a panel a frame exposes, and in whatever bands, it paints the pixels of
    // its whole antialiased outline: the corners, the edges and the surface between them.
    void panelPaintsItsOutlineInAnyBand_data() {
        // Heights 50 and 51 sit on both sides of the change from drawing whole to drawing in
        // bands. Bands need not divide the height: 400 in steps of 13 makes 30 full bands and one
        // of 10.
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("band");
        QTest::newRow("short, drawn whole") << 20 << 3;
        QTest::newRow("the tallest drawn whole") << 50 << 5;
        QTest::newRow("the shortest in bands") << 51 << 4;
        QTest::newRow("low") << 60 << 7;
        QTest::newRow("tall, whole") << 400 << 400;
        QTest::newRow("tall, in bands") << 400 << 13;
    }
    void panelPaintsItsOutlineInAnyBand() {
        QFETCH(int, height);
        QFETCH(int, band);
        // Without padding nothing in it holds the panel taller than asked.
        TabroPanel panel({.padding = QMargins()});
        // Polishing and layout come before the resize, so a minimum size settled later cannot
        // change the height. The check after it catches a panel held taller than asked.
        panel.ensurePolished();
        panel.layout()->activate();
        panel.resize(180, height);
        QCOMPARE(panel.height(), height);
        const TabroTheme& theme = TabroTheme::of(&panel);
        // Antialiased corner pixels blend with what lies under them, so both images start from the
        // same colour, one unlike the panel's own.
        const QColor under(0x33, 0x66, 0x99);
        QImage expected(panel.size(), QImage::Format_RGB32);
        expected.fill(under);
        {
            // The block ends the painter before the image is compared.
            QPainter p(&expected);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(theme.neutrals.border, 1));
            p.setBrush(theme.neutrals.surface);
            // Moving the outline in by half a pixel centres the 1 px pen on the outermost pixels,
            // so the straight edges are sharp instead of spread over two.
            p.drawRoundedRect(QRectF(panel.rect()).adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);
        }
        QImage painted(panel.size(), QImage::Format_RGB32);
        painted.fill(under);
        // render() puts the top left of the region at the target offset, so each band needs its
        // own top there or all would land at the start. The empty flags leave out the window
        // background and children, which are drawn by default.
        for (int top = 0; top < height; top += band)
            panel.render(&painted, QPoint(0, top), QRegion(0, top, panel.width(), band), {});
        // Equality is exact, so a seam between bands or an edge blended twice fails the test.
        QCOMPARE(painted, expected);
    }
};

TABRO_TEST(ChartsTest)
#include "charts_test.moc"
