// The segmented control chooses its arrangement from measured labels; the screen header and
// the master-detail layout switch at exact widths. Each switch point is checked on both sides.
#include "test_main.h"

#include "theme/tabro_theme_data.h"
#include "widgets/master_detail.h"
#include "widgets/screen_parts.h"

#include <QLabel>
#include <QPointer>
#include <QTest>

#include <cmath>
#include <limits>

namespace {
// "week" starts as the selected value. The third field of a segment is the object name by which
// the tests find its button. A null onChanged is allowed and disables the segments.
TabroSegmented::Params three(std::function<void(const QVariant&)> onChanged) {
    TabroSegmented::Params p;
    p.segments = {{QStringLiteral("day"), QStringLiteral("День"), QStringLiteral("seg.day")},
                  {QStringLiteral("week"), QStringLiteral("Неделя"), QStringLiteral("seg.week")},
                  {QStringLiteral("month"), QStringLiteral("Месяц"), QStringLiteral("seg.month")}};
    p.selected = QStringLiteral("week");
    p.onChanged = std::move(onChanged);
    p.height = 40;
    return p;
}

// The least width for one row: the inset on both sides, two gaps of 4 px, and each label with its
// padding. With an inset of 3, padding of 10 and labels of 30, 50 and 40, that is 6 + 8 + 50 + 70
// + 60 = 194. The two gaps are fixed, so it holds for three segments.
double needed(const TabroSegmented& s) {
    double total = 2 * s.params().inset + 4 * 2;
    for (double w : s.labelWidths())
        total += w + 2 * s.padding();
    return total;
}

// Shows the control before resizing it, because Qt holds back the resize event of a hidden widget
// until it is shown. The track is asked for again on each call, and its object name tells which
// arrangement is in use.
QString arrangement(TabroSegmented& s, int width) {
    s.show();
    s.resize(width, s.heightForWidth(width));
    return s.track()->objectName();
}
} // namespace

// Besides the segmented control, this class holds the tests of the header, the callout, the round
// button, the nav row and the choice tile.
class SegmentedTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The arrangement follows from measured label widths, so the fonts must be registered before
    // the first control is built.
    void initTestCase() { tabroRegisterFonts(); }

    void rowUntilTheLabelsDoNotFit() {
        TabroSegmented s(three([](const QVariant&) {}));
        const double need = needed(s);
        const auto widths = s.labelWidths();
        // The exact width counts as fitting. The failing side is tested 2 px lower, clear of
        // rounding.
        QVERIFY(TabroSegmented::fits(widths, s.padding(), s.params().inset, false, need));
        QVERIFY(!TabroSegmented::fits(widths, s.padding(), s.params().inset, false, need - 2));
        // With unlimited width even equal shares fit, so the answer must come out right for
        // infinity too.
        QVERIFY(TabroSegmented::fits(widths, s.padding(), s.params().inset, true, std::numeric_limits<double>::infinity()));
        // Widget widths are whole pixels while the need may be a fraction: a need of 194.4 is
        // tested as a row at 195 and as a column at 192.
        QCOMPARE(arrangement(s, int(std::ceil(need))), QStringLiteral("tabroSegmented.row"));
        QCOMPARE(arrangement(s, int(std::floor(need)) - 2), QStringLiteral("tabroSegmented.column"));
        // In a column every segment is as wide as the control, 4 px apart.
        auto* day = s.findChild<QWidget*>(QStringLiteral("seg.day"));
        auto* week = s.findChild<QWidget*>(QStringLiteral("seg.week"));
        QCOMPARE(day->width(), s.width() - 2 * int(s.params().inset));
        // geometry().bottom() is the last pixel inside the widget, so one more is taken off. If
        // "day" covers 0 to 39 and "week" starts at 44, the gap is 44 - 39 - 1 = 4.
        QCOMPARE(week->y() - day->geometry().bottom() - 1, 4);
        auto p = three([](const QVariant&) {});
        p.wrap = true;
        TabroSegmented w(p);
        // With wrap set, labels that do not fit go to the wrapping arrangement and not to a
        // column.
        QCOMPARE(arrangement(w, int(std::floor(needed(w))) - 2), QStringLiteral("tabroSegmented.wrap"));
        // A larger text scale turns the row into a column on the same width.
        tabroSetTextScale(&s, 1.3);
        // need was measured before the scale changed, so this is the same width that held a row
        // above; only the labels have grown.
        QCOMPARE(arrangement(s, int(std::ceil(need))), QStringLiteral("tabroSegmented.column"));
    }

    void expandNeedsEveryLabelInAnEqualShare() {
        auto p = three([](const QVariant&) {});
        p.segments[1].label = QStringLiteral("Последние тридцать дней");
        p.expand = true;
        TabroSegmented s(p);
        const double need = needed(s);
        // The total would fit, but the long label does not fit a third of the row.
        const auto widths = s.labelWidths();
        // The last-but-one argument is the expand flag. Say the padded labels take 50, 180 and 60,
        // with 14 for insets and gaps: the need is 304. At 314 the sum fits, but an equal share is
        // (314 - 14) / 3 = 100, too little for 180.
        QVERIFY(TabroSegmented::fits(widths, s.padding(), s.params().inset, false, need + 10));
        QVERIFY(!TabroSegmented::fits(widths, s.padding(), s.params().inset, true, need + 10));
        QCOMPARE(arrangement(s, int(need) + 10), QStringLiteral("tabroSegmented.column"));
        // Three times the need is enough for any labels: a share then is the need less a third of
        // the insets and gaps, which is still more than the widest padded label.
        QCOMPARE(arrangement(s, int(need) * 3), QStringLiteral("tabroSegmented.row"));
        auto* a = s.findChild<QWidget*>(QStringLiteral("seg.day"));
        auto* b = s.findChild<QWidget*>(QStringLiteral("seg.week"));
        // The width may not divide by three, so shares may differ by the odd pixel.
        QVERIFY(std::abs(a->width() - b->width()) <= 1);
    }

    void tapsReportValuesOnlyWithCallback() {
        QVariantList got;
        TabroSegmented s(three([&](const QVariant& v) { got << v; }));
        arrangement(s, 400);
        QTest::mouseClick(s.findChild<QWidget*>(QStringLiteral("seg.month")), Qt::LeftButton);
        QTest::mouseClick(s.findChild<QWidget*>(QStringLiteral("seg.week")), Qt::LeftButton);  // already selected
        // A click on the selected segment is reported like any other, so a caller that wants
        // changes alone has to compare the value itself.
        QCOMPARE(got, (QVariantList{QStringLiteral("month"), QStringLiteral("week")}));
        QVERIFY(s.findChild<QWidget*>(QStringLiteral("seg.week"))->property("selected").toBool());
        // Without a callback a tap could do nothing, so each segment is disabled instead of
        // looking usable.
        TabroSegmented off(three(nullptr));
        arrangement(off, 400);
        for (const char* key : {"seg.day", "seg.week", "seg.month"})
            QVERIFY(!off.findChild<QWidget*>(QString::fromLatin1(key))->isEnabled());
    }

    void headerTitleSize() {
        const double scale = 1.0;
        // A short title gets the full 26. A long sentence can wrap, so it stops shrinking at 20.
        QCOMPARE(TabroScreenHeader::titleSize(QStringLiteral("Склад"), 300, scale), 26.0);
        const QString sentence = QStringLiteral("Остатки по складам всех филиалов сети за выбранный период");
        QCOMPARE(TabroScreenHeader::titleSize(sentence, 300, scale), 20.0);
        // One long word has no place to break, so it is the case that may go below 20 to fit the
        // width.
        const double word = TabroScreenHeader::titleSize(QStringLiteral("Инвентаризационныеведомости"), 200, scale);
        QVERIFY(word < 20);
        // Slightly too wide: shrinks to one line, in whole pixels.
        const double s = TabroScreenHeader::titleSize(QStringLiteral("Закупки и поставщики"), 230, scale);
        QVERIFY(s >= 20 && s < 26 && s == std::floor(s));
    }

    // A new title in place is sized to its own words, as a new header's would be.
    void headerTakesANewTitle() {
        TabroScreenHeader header({.caption = {}, .title = QStringLiteral("Склад")});
        header.resize(300, 120);
        header.show();
        // The title size depends on the label's real width, which is settled once the window has
        // been laid out.
        QVERIFY(QTest::qWaitForWindowExposed(&header));
        auto* title = header.findChild<QLabel*>(QStringLiteral("tabroScreenHeader.title"));
        QCOMPARE(header.currentTitleSize(), 26.0);
        const QString sentence = QStringLiteral("Остатки по складам всех филиалов сети за выбранный период");
        header.setTitle(sentence);
        QCOMPARE(title->text(), sentence);
        // The expected size uses the label's own width, since the header may give its title less
        // than the full 300.
        QCOMPARE(header.currentTitleSize(), TabroScreenHeader::titleSize(sentence, title->width(), 1.0));
        // Guards the comparison above: both sides could agree on 26 if the sentence had not been
        // measured at all.
        QVERIFY(header.currentTitleSize() < 26);
    }

    void restylesWhenTheThemeChanges() {
        const BrandPalette brand = BrandPalette::tabro();
        // The current theme is shared by the whole program, so the test sets a known start and
        // puts light back at the end.
        TabroTheme::setCurrent(TabroTheme::light(brand));
        TabroCallout callout({TabroStatus::problem, QStringLiteral("Внимание"), nullptr, {TabroCallout::textLine(QStringLiteral("Текст"))}});
        auto* caption = callout.findChild<QLabel*>();
        QCOMPARE(caption->palette().color(QPalette::WindowText), TabroTheme::light(brand).problem.foreground);
        TabroTheme::setCurrent(TabroTheme::dark(brand));
        // Reads the same label as before the switch, so the callout has to recolour it in place
        // and not replace it.
        QCOMPARE(caption->palette().color(QPalette::WindowText), TabroTheme::dark(brand).problem.foreground);
        TabroTheme::setCurrent(TabroTheme::light(brand));
    }

    void roundButtonAndRows() {
        int taps = 0;
        TabroRoundButton b(TabroRoundButton::Glyph::close, QStringLiteral("Закрыть"), [&] { ++taps; });
        QCOMPARE(b.accessibleName(), QStringLiteral("Закрыть"));
        QTest::keyClick(&b, Qt::Key_Return);
        TabroNavRow none(QStringLiteral("Выйти"), nullptr, true);
        QVERIFY(!none.isEnabled());
        TabroChoiceTile tile(QStringLiteral("Тёмная"), true, [&] { ++taps; });
        // The tile stands in no layout, so it gets a size here; mouseClick aims at the centre of
        // the widget.
        tile.resize(200, 52);
        QTest::mouseClick(&tile, Qt::LeftButton);
        // One tap came from the Return key on the round button and one from the click on the tile.
        QCOMPARE(taps, 2);
    }
};

class MasterDetailTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { tabroRegisterFonts(); }

    void breakpointFollowsTheTextScale() {
        QWidget ctx;
        QVERIFY(!TabroMasterDetail::sideBySide(&ctx, 999));
        // The breakpoint itself belongs to the wide side. At a text scale of 1.3 it moves to 1000
        // * 1.3 = 1300, again inclusive.
        QVERIFY(TabroMasterDetail::sideBySide(&ctx, 1000));
        tabroSetTextScale(&ctx, 1.3);
        QVERIFY(!TabroMasterDetail::sideBySide(&ctx, 1299));
        QVERIFY(TabroMasterDetail::sideBySide(&ctx, 1300));
    }

    void bothWidthsAndTheBackKey() {
        int closes = 0;
        auto* list = new QLabel(QStringLiteral("list"));
        auto* placeholder = new QLabel(QStringLiteral("choose"));
        // The numbers are the list width of 320, the breakpoint of 1000 and the gap of 16, which
        // the checks below use. The panes are looked up once and their pointers are used to the
        // end, so the frame must show and hide them, not rebuild them.
        TabroMasterDetail md({list, nullptr, [&] { ++closes; }, QStringLiteral("Назад"), placeholder, {}, 320, 1000, 16, {}});
        md.resize(1200, 600);
        md.show();
        QVERIFY(QTest::qWaitForWindowExposed(&md));
        auto* listPane = md.findChild<QWidget*>(QStringLiteral("masterList"));
        auto* detailPane = md.findChild<QWidget*>(QStringLiteral("masterDetail"));
        // Wide, nothing chosen: the placeholder stands in the detail pane.
        QVERIFY(listPane->isVisible() && detailPane->isVisible());
        QCOMPARE(listPane->width(), 320);
        // The detail pane starts after the list and the gap, at 336, measured from the frame
        // because the pane may be nested.
        QCOMPARE(detailPane->mapTo(&md, QPoint(0, 0)).x(), 320 + 16);
        QVERIFY(placeholder->isVisible() && placeholder->parentWidget() == detailPane);
        // Narrow, nothing chosen: only the list, never the placeholder.
        md.resize(700, 600);
        QVERIFY(listPane->isVisible());
        QVERIFY(!detailPane->isVisible());
        QVERIFY(!placeholder->isVisible());
        // Narrow with a detail: the page with the back button.
        auto* detail = new QLabel(QStringLiteral("detail"));
        md.setDetail(detail, QStringLiteral("Меню · Блюда"));
        QVERIFY(md.findChild<QWidget*>(QStringLiteral("masterDetailPage"))->isVisible());
        QVERIFY(!listPane->isVisible());
        auto* back = md.findChild<QWidget*>(QStringLiteral("masterBack"));
        QVERIFY(back->isVisible());
        QCOMPARE(back->toolTip(), QStringLiteral("Назад"));
        // The texts again after a change of language, the page as it stands.
        md.setBackLabel(QStringLiteral("Артқа"));
        md.setDetailCaption(QStringLiteral("Мәзір · Тағамдар"));
        QCOMPARE(back->toolTip(), QStringLiteral("Артқа"));
        QCOMPARE(back->accessibleName(), QStringLiteral("Артқа"));
        // The caption label is found by its text, and it must also be visible, since a hidden one
        // would not show that the page took the new words.
        bool captionShown = false;
        for (QLabel* label : md.findChildren<QLabel*>())
            captionShown = captionShown || (label->text() == QStringLiteral("Мәзір · Тағамдар") && label->isVisible());
        QVERIFY(captionShown);
        QVERIFY(md.findChild<QWidget*>(QStringLiteral("masterDetailPage"))->isVisible());
        QTest::mouseClick(back, Qt::LeftButton);
        // Going back only calls the callback. The frame keeps the detail until the screen calls
        // setDetail(nullptr), which is why the page is still there for the Escape key to close a
        // second time.
        QCOMPARE(closes, 1);
        // The system back returns to the list instead of leaving.
        QTest::keyClick(&md, Qt::Key_Escape);
        QCOMPARE(closes, 2);
        // Widening shows both; narrowing again shows the detail page.
        md.resize(1100, 600);
        QVERIFY(listPane->isVisible() && detail->isVisible());
        QVERIFY(!back->isVisible());
        md.resize(800, 600);
        QVERIFY(back->isVisible() && detail->isVisible() && !listPane->isVisible());
        // Once the screen cleared the choice, the back key is not taken.
        md.setDetail(nullptr);
        delete detail;
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // A new key event starts out accepted. Ignoring it first means that it ends up accepted
        // only if the frame took the key.
        esc.ignore();
        QCoreApplication::sendEvent(&md, &esc);
        QVERIFY(!esc.isAccepted());
        QCOMPARE(closes, 2);
        QVERIFY(listPane->isVisible());
        // Wide with a back key: not intercepted.
        md.resize(1200, 600);
        QTest::keyClick(&md, Qt::Key_Escape);
        QCOMPARE(closes, 2);
    }

    // The frame takes the placeholder out of the tree while narrow or while a detail shows; it
    // still goes with the frame, and one its screen deleted first is not deleted again.
    void thePlaceholderGoesWithTheFrame_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("withDetail");
        QTest::addColumn<bool>("deletedFirst");
        QTest::newRow("wide, in the pane") << 1200 << false << false;
        QTest::newRow("narrow, out of the tree") << 700 << false << false;
        QTest::newRow("wide, a detail in its place") << 1200 << true << false;
        QTest::newRow("deleted by its screen first") << 700 << false << true;
    }
    void thePlaceholderGoesWithTheFrame() {
        QFETCH(int, width);
        QFETCH(bool, withDetail);
        QFETCH(bool, deletedFirst);
        QPointer<QLabel> placeholder = new QLabel(QStringLiteral("choose"));
        // Created on the heap so that the test decides when the frame goes and can look at the
        // placeholder afterwards.
        auto* md =
            new TabroMasterDetail({.master = new QLabel(QStringLiteral("list")), .placeholder = placeholder});
        md->resize(width, 600);
        md->show();
        if (withDetail)
            md->setDetail(new QLabel(QStringLiteral("detail"), md));
        // The placeholder has a parent only in a wide frame without a detail. The breakpoint is
        // not passed in, so the 1000 here relies on the frame's default.
        QCOMPARE(placeholder->parentWidget() == nullptr, width < 1000 || withDetail);
        // Deleting it clears the QPointer. The frame must notice as well, or its own delete would
        // free the label a second time.
        if (deletedFirst)
            delete placeholder.data();
        delete md;
        // Out of the tree the label has no parent to delete it, so a null pointer here shows that
        // the frame itself let go of it properly.
        QVERIFY(placeholder.isNull());
    }

    void rowsAndTheSelectedMark() {
        TabroMasterRow plain({QStringLiteral("Касса 1"), {}, nullptr, false, [] {}});
        TabroMasterRow sub({QStringLiteral("Касса 1"), QStringLiteral("Открыта"), nullptr, true, [] {}});
        // A row without a second line has exactly the minimum height of 52; with one it may grow
        // but not shrink.
        QCOMPARE(plain.heightForWidth(300), 52);
        QVERIFY(sub.heightForWidth(300) >= 52);
        QVERIFY(!plain.findChild<QWidget*>(QStringLiteral("tabroSelectedMark")));
        auto* mark = sub.findChild<QWidget*>(QStringLiteral("tabroSelectedMark"));
        QVERIFY(mark);
        sub.show();
        sub.resize(300, 60);
        // The mark is 4 px wide at the left edge and keeps 6 px clear above and below: 60 - 6 - 6
        // = 48.
        QCOMPARE(mark->geometry(), QRect(0, 6, 4, 48));
        TabroMasterSection section({QStringLiteral("Залы"), QStringLiteral("3"), nullptr, nullptr, false});
        // Like the other parts, a section heading without a callback is disabled.
        QVERIFY(!section.isEnabled());
    }
};

TABRO_TEST(SegmentedTest)
TABRO_TEST(MasterDetailTest)
#include "screen_parts_test.moc"
