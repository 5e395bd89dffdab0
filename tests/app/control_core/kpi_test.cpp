// The period words of the control requests, KPI values and hints, and the KPI tile, as tables in
// both languages.
#include "control_fixture.h"
#include "i18n/control/control_texts.h"
#include "kit_test_theme.h"
#include "screen_harness.h"
#include "state/common/view_settings.h"
#include "test_main.h"
#include "ui/control/control_common.h"
#include "widgets/charts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {
// Expected strings name these two characters because the no-break space and the minus sign U+2212
// are hard to tell from a plain space and a hyphen in source, while QCOMPARE does tell them apart.
const QString nb = QString(QChar(0x00A0));
const QString minus = QString(QChar(0x2212));

// Picks the texts by language code without touching the application strings, so rows in both
// languages run in one pass and in any order.
const ControlTexts& texts(const QString& language) {
    return stringsFor(language).control();
}
} // namespace

// QTest columns and QFETCH pass values through the meta-type system, so these types are declared
// to it, at global scope and ahead of their first use in a table.
Q_DECLARE_METATYPE(ControlPeriodWords)
Q_DECLARE_METATYPE(ViewPeriod)
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(std::optional<TabroStatus>)

class KpiTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once before the tests. The widget tests expect Russian from the application strings, so
    // a test that switches the language has to switch it back.
    void initTestCase() { setAppStrings(stringsFor(u"ru"_qs)); }

    void periods_data() {
        QTest::addColumn<ViewPeriod>("period");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<ControlPeriodWords>("words");
        // Both ends count: 2 to 31 March is 30 days, so the start is today minus 29 days.
        QTest::newRow("30 days to the end of March") << ViewPeriod::of("DAYS_30") << QDate(2024, 3, 31)
                                                     << ControlPeriodWords{"custom", "2024-03-02", "2024-03-31"};
        // The whole previous calendar month, whatever day today is; 2024 is a leap year, hence the
        // 29th.
        QTest::newRow("last month, a leap February") << ViewPeriod::of("LAST_MONTH") << QDate(2024, 3, 15)
                                                     << ControlPeriodWords{"custom", "2024-02-01", "2024-02-29"};
        // The chosen dates pass through as they are, and today plays no part in them.
        QTest::newRow("a chosen range") << ViewPeriod::custom(QDate(2024, 1, 5), QDate(2024, 1, 9))
                                        << QDate(2024, 3, 15) << ControlPeriodWords{"custom", "2024-01-05", "2024-01-09"};
        // From this row on the period has a word of its own. The from and to members are left at
        // their defaults, and the test compares them too, so dates sent along with such a word
        // would fail.
        QTest::newRow("7 days") << ViewPeriod::of("DAYS_7") << QDate(2024, 3, 15) << ControlPeriodWords{"week"};
        QTest::newRow("today") << ViewPeriod::of("TODAY") << QDate(2024, 3, 15) << ControlPeriodWords{"today"};
        QTest::newRow("yesterday") << ViewPeriod::of("YESTERDAY") << QDate(2024, 3, 15)
                                   << ControlPeriodWords{"yesterday"};
        QTest::newRow("this month") << ViewPeriod::of("THIS_MONTH") << QDate(2024, 3, 15)
                                    << ControlPeriodWords{"month"};
    }
    void periods() {
        QFETCH(ViewPeriod, period);
        QFETCH(QDate, today);
        QFETCH(ControlPeriodWords, words);
        // The clock stands at 23:30, five hours east of UTC. If the day were taken in a zone more
        // than half an hour further east, it would already be the next date, and the 30-day row
        // would give 3 March to 1 April.
        const ControlPeriodWords got = controlPeriod(period, QDateTime(today, QTime(23, 30), QTimeZone(5 * 3600)));
        QCOMPARE(got.period, words.period);
        QCOMPARE(got.from, words.from);
        QCOMPARE(got.to, words.to);
    }

    void values_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<std::optional<QString>>("value");
        QTest::addColumn<QString>("text");
        // An empty optional stands for a missing value, which is shown as words with no unit after
        // them.
        const std::optional<QString> none;
        QTest::newRow("no value, money") << u"ru"_s << u"MONEY"_s << none << u"нет данных"_s;
        QTest::newRow("no value, kk") << u"kk"_s << u"PERCENT"_s << none << u"деректер жоқ"_s;
        // Money is shown in whole units with the half rounded up and thousands set apart: 1234.5
        // becomes 1235, then 1 235.
        QTest::newRow("money rounds up") << u"ru"_s << u"MONEY"_s << std::optional<QString>("1234.5")
                                         << u"1"_s + nb + u"235"_s + nb + u"₸"_s;
        // -0.4 rounds to zero, and the sign must go with the fraction, or the tile would show a
        // negative zero.
        QTest::newRow("money, a small minus goes") << u"ru"_s << u"MONEY"_s << std::optional<QString>("-0.4")
                                                   << u"0"_s + nb + u"₸"_s;
        // Text that does not parse as a number comes back unchanged, without the currency sign.
        QTest::newRow("money, not a number stays") << u"ru"_s << u"MONEY"_s << std::optional<QString>("1.x")
                                                   << u"1.x"_s;
        // Trailing zeros are dropped and the decimal point becomes a comma: 12.50 gives 12,5.
        QTest::newRow("percent") << u"ru"_s << u"PERCENT"_s << std::optional<QString>("12.50") << u"12,5 %"_s;
        QTest::newRow("percent, minus") << u"kk"_s << u"PERCENT"_s << std::optional<QString>("-3.0")
                                        << minus + u"3 %"_s;
        QTest::newRow("hours") << u"ru"_s << u"HOURS"_s << std::optional<QString>("7.5") << u"7,5 ч"_s;
        QTest::newRow("hours, kk") << u"kk"_s << u"HOURS"_s << std::optional<QString>("7.5") << u"7,5 сағ"_s;
        // From an hour up, minutes are split: 90 is 1 hour and 30 minutes. Below an hour, as in
        // the 4.5 row, they stay minutes and keep their fraction.
        QTest::newRow("minutes, an hour and a half") << u"ru"_s << u"MINUTES"_s << std::optional<QString>("90")
                                                     << u"1"_s + nb + u"ч 30"_s + nb + u"мин"_s;
        QTest::newRow("minutes, kk") << u"kk"_s << u"MINUTES"_s << std::optional<QString>("90")
                                     << u"1"_s + nb + u"сағ 30"_s + nb + u"мин"_s;
        QTest::newRow("minutes, under an hour") << u"ru"_s << u"MINUTES"_s << std::optional<QString>("4.5")
                                                << u"4,5"_s + nb + u"мин"_s;
        // A unit outside the handled ones leaves the value as it came, decimal point included.
        QTest::newRow("another unit") << u"ru"_s << u"PIECES"_s << std::optional<QString>("3.5") << u"3.5"_s;
    }
    void values() {
        QFETCH(QString, language);
        QFETCH(QString, unit);
        QFETCH(std::optional<QString>, value);
        QFETCH(QString, text);
        QCOMPARE(kpiValue(texts(language), unit, value), text);
    }

    void hints_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QJsonObject>("kpi");
        QTest::addColumn<QString>("hint");
        // The record has no description, so the text is found by its code. The parts go in the
        // order description, formula, note, with a blank line between them, and only the formula
        // gets a lead-in.
        QTest::newRow("built-in description, plain formula, note")
            << u"ru"_s
            << QJsonObject{{"code", "AVG_CHECK"}, {"formula", "выручка / заказы"}, {"note", "Без отмен"}}
            << u"Сколько в среднем стоит один заказ.\n\nКак считается: выручка / заказы\n\nБез отмен"_s;
        // The record's own description wins over the built-in one for the same code. A formula
        // written in upper-case codes is dropped together with its lead-in, so no empty heading is
        // left.
        QTest::newRow("a formula in codes is left out")
            << u"ru"_s
            << QJsonObject{{"code", "AVG_CHECK"}, {"description", "Свой текст"}, {"formula", "NET_REVENUE / ORDERS"}}
            << u"Свой текст"_s;
        // No built-in text exists for this code, so the hint starts straight with the formula and
        // has no blank line in front. Small Latin letters do not count as codes.
        QTest::newRow("kk formula")
            << u"kk"_s << QJsonObject{{"code", "X"}, {"formula", "a / b"}} << u"Қалай есептеледі: a / b"_s;
        // With no part to show, the hint falls back to a general sentence and is never empty. The
        // next row shows that a note of spaces alone counts as no note.
        QTest::newRow("nothing at all") << u"ru"_s << QJsonObject{{"code", "X"}}
                                        << u"Показатель считается из первичных операций за выбранный период."_s;
        QTest::newRow("nothing at all, kk")
            << u"kk"_s << QJsonObject{{"code", "X"}, {"note", "  "}}
            << u"Көрсеткіш таңдалған кезеңдегі бастапқы операциялардан есептеледі."_s;
    }
    void hints() {
        QFETCH(QString, language);
        QFETCH(QJsonObject, kpi);
        QFETCH(QString, hint);
        QCOMPARE(kpiHint(texts(language), DashboardKpi::fromJson(kpi)), hint);
    }

    void tiles_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QJsonObject>("kpi");
        QTest::addColumn<bool>("compact");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<std::optional<TabroStatus>>("captionTone");
        QTest::addColumn<std::optional<TabroStatus>>("tone");
        // The base record; the rows below copy it and change single keys. The copies are
        // independent, so changing one leaves this one as it is for later rows.
        const QJsonObject percent{{"code", "FOOD_COST_PCT"}, {"name", "Фудкост"}, {"unit", "PERCENT"},
                                  {"status", "RED"},         {"value", "31.5"},   {"period", "PERIOD"},
                                  {"previous", "36.5"},      {"delta", "-5"},     {"deltaPct", "-2.5"},
                                  {"trend", "BETTER"},       {"note", "Цель 30 %"}};
        const std::optional<TabroStatus> none;
        // The caption tone follows the trend and not the sign of the change: a fall marked BETTER
        // is a success. The tile's tone comes from the status alone, so RED still makes it a
        // problem. The change is written with U+2212, while the percentage in brackets has a plain
        // hyphen.
        QTest::newRow("a fall, better, red")
            << u"ru"_s << percent << false << u"31,5 %"_s
            << u"было 36,5 % · "_s + minus + u"5 % (-2,5 %)\nЦель 30 %"_s
            << std::optional(TabroStatus::success) << std::optional(TabroStatus::problem);
        // A zero change is still shown, as +0, and without deltaPct the brackets go as well.
        QJsonObject zero = percent;
        zero.insert("delta", "0");
        zero.remove("deltaPct");
        zero.insert("trend", "WORSE");
        zero.insert("status", "WARN");
        QTest::newRow("no change has a plus, kk")
            << u"kk"_s << zero << false << u"31,5 %"_s << u"бұрын 36,5 % · +0 %\nЦель 30 %"_s
            << std::optional(TabroStatus::problem) << std::optional(TabroStatus::attention);
        QTest::newRow("compact: no previous line, no note, no caption tone")
            << u"ru"_s << percent << true << u"31,5 %"_s << QString() << none << std::optional(TabroStatus::problem);
        // The status outranks the value: the record still holds 31.5, yet the tile says there is
        // no data, and the record's note and trend leave no trace in the caption or the tones.
        QJsonObject noData = percent;
        noData.insert("status", "NO_DATA");
        noData.remove("previous");
        QTest::newRow("no data: its note, not the server's") << u"ru"_s << noData << false << u"нет данных"_s
                                                             << QString() << none << none;
        QTest::newRow("no data, kk") << u"kk"_s << noData << false << u"деректер жоқ"_s << QString() << none << none;
        // The previous value, change and trend are all still in the record, but a NOW period drops
        // the comparison line and its tone. The note stays, and an OK status gives the tile no
        // tone.
        QJsonObject now = percent;
        now.insert("period", "NOW");
        now.insert("status", "OK");
        QTest::newRow("a value of now has no previous line")
            << u"ru"_s << now << false << u"31,5 %"_s << u"Цель 30 %"_s << none << none;
        // A JSON null for the previous value counts as absent, and a change alone makes no
        // caption. The value rounds half up to 1 234 568.
        const QJsonObject money{{"code", "NET_REVENUE"}, {"name", "Выручка"}, {"unit", "MONEY"}, {"status", "OK"},
                                {"value", "1234567.5"},  {"period", "PERIOD"}, {"previous", QJsonValue()},
                                {"delta", "12000.4"}};
        QTest::newRow("money without previous value")
            << u"ru"_s << money << false << u"1"_s + nb + u"234"_s + nb + u"568"_s + nb + u"₸"_s << QString() << none
            << none;
    }
    void tiles() {
        QFETCH(QString, language);
        QFETCH(QJsonObject, kpi);
        QFETCH(bool, compact);
        QFETCH(QString, value);
        QFETCH(QString, caption);
        QFETCH(std::optional<TabroStatus>, captionTone);
        QFETCH(std::optional<TabroStatus>, tone);
        // The parts are worked out without building a widget, so texts and tones can be checked as
        // plain data; the widget tests further down cover what is on screen.
        const KpiTile::Parts parts = KpiTile::partsOf(texts(language), DashboardKpi::fromJson(kpi), compact);
        QCOMPARE(parts.value, value);
        QCOMPARE(parts.caption, caption);
        QCOMPARE(parts.captionTone, captionTone);
        QCOMPARE(parts.tone, tone);
        QCOMPARE(parts.label, kpi.value("name").toString());
        QCOMPARE(parts.hint, kpiHint(texts(language), DashboardKpi::fromJson(kpi)));
    }

    // The tile on screen: its keys, its hint on hover, its widths, and no tap without a drill-down.
    void tileWidget() {
        KitScope kit({.theme = kitTheme()});
        // The tiles hold a bare pointer to this fixture's controller. The window is declared
        // later, so it is destroyed first and takes its tiles with it while the controller is
        // still alive.
        auto f = controlFixture();
        QWidget window;
        window.resize(1000, 400);
        auto* row = new QHBoxLayout(&window);
        const QJsonObject plain{{"code", "ORDERS"}, {"name", "Заказы"}, {"unit", "COUNT"}, {"status", "OK"},
                                {"value", "961"}};
        QJsonObject opens = plain;
        opens.insert("code", "NET_REVENUE");
        opens.insert("drillDown", QJsonObject{{"path", "/control/drill?kpi=NET_REVENUE"}});
        auto* first = new KpiTile({.kpi = DashboardKpi::fromJson(plain), .controller = f->controller.get()});
        auto* second = new KpiTile({.kpi = DashboardKpi::fromJson(opens), .controller = f->controller.get(), .compact = true});
        auto* third = new KpiTile({.kpi = DashboardKpi::fromJson(opens), .controller = f->controller.get(), .width = 300.0});
        // The tiles are created without a parent; adding them to the layout makes them children of
        // the window, which then owns them.
        row->addWidget(first);
        row->addWidget(second);
        row->addWidget(third);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(first->objectName(), u"kpi-ORDERS"_s);
        auto* value = window.findChild<QWidget*>(u"kpiValue-ORDERS"_s);
        QVERIFY(value);
        // The record carries no description, so this text is the built-in one for the code ORDERS.
        QCOMPARE(first->toolTip(), u"Сколько заказов выдано и доставлено; отменённые не считаются."_s);
        QVERIFY(first->findChild<QWidget*>(u"hint-ORDERS"_s));
        QVERIFY(!first->card()->hasTap());
        QVERIFY(!first->findChild<QWidget*>(u"kpiOpen-ORDERS"_s));
        // Without a drill-down the tile shows no press, yet its hint icon opens the hint.
        QCOMPARE(first->card()->cursor().shape(), Qt::ArrowCursor);
        auto* hint = first->findChild<QWidget*>(u"hint-ORDERS"_s);
        QVERIFY(hint->isEnabled());
        QTest::mouseClick(hint, Qt::LeftButton);
        // The hint may open only after events are processed, so the check is retried. The label is
        // looked up again each time, as no pointer to it may outlive the closing.
        QTRY_VERIFY(window.findChild<QLabel*>(u"hintText"_s));
        QCOMPARE(window.findChild<QLabel*>(u"hintText"_s)->text(), first->toolTip());
        QWidget* understood = window.findChild<QWidget*>(u"hintUnderstood"_s);
        QVERIFY(understood);
        pressControl(understood);
        // findChild also finds hidden widgets, so this passes only when the label has left the
        // window's tree, not when it is merely hidden.
        QTRY_VERIFY(!window.findChild<QLabel*>(u"hintText"_s));
        QVERIFY(second->card()->hasTap());
        // At 1000 pixels there is room for each tile's own width: 220 as a rule, 170 when compact,
        // or the width given explicitly.
        QCOMPARE(first->width(), 220);
        QCOMPARE(second->width(), 170);
        QCOMPARE(third->width(), 300);
        // Narrow windows fit two tiles to a row.
        delete second;
        delete third;
        // The layout is recalculated at once, so the window's minimum width no longer counts the
        // deleted tiles and cannot hold back the resize to 480.
        window.layout()->activate();
        window.resize(480, 400);
        // Two tiles of 212 take 424 of the 480 pixels, which leaves 56 for margins and gaps. The
        // new width arrives through events, hence the retry.
        QTRY_COMPARE(first->width(), 212);
    }

    // A language change re-texts the tile in place: the card and its hint icon stay, and the
    // focus on the icon with them.
    void tileFollowsTheLanguageInPlace() {
        KitScope kit({.theme = kitTheme()});
        auto f = controlFixture();
        QWidget window;
        auto* row = new QHBoxLayout(&window);
        const QJsonObject kpi{{"code", "FOOD_COST"}, {"name", "Фудкост"}, {"unit", "PERCENT"}, {"status", "OK"},
                              {"period", "PERIOD"}, {"previous", "31.5"}, {"delta", "-1.5"},
                              {"drillDown", QJsonObject{{"path", "/control/drill?kpi=FOOD_COST"}}}};
        auto* tile = new KpiTile({.kpi = DashboardKpi::fromJson(kpi), .controller = f->controller.get()});
        row->addWidget(tile);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A widget reports focus only in an active window, so activation is awaited before the
        // focus is set.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // These guarded pointers turn null if the tile deletes its card or icon, which is how a
        // rebuild in place of a re-text is noticed.
        const QPointer<TabroMetricCard> card = tile->card();
        const QPointer<QWidget> hint = tile->findChild<QWidget*>(u"hint-FOOD_COST"_s);
        QVERIFY(hint);
        hint->setFocus(Qt::TabFocusReason);
        QVERIFY(hint->hasFocus());
        // Collects what the user sees in the order of expected(): visible labels in child order
        // (name, then caption), the value from its accessible name, and the tooltip.
        const auto shown = [&] {
            QStringList out;
            for (const QLabel* label : card->findChildren<QLabel*>())
                if (label->isVisible())
                    out << label->text();
            out << card->findChild<QWidget*>(u"kpiValue-FOOD_COST"_s)->accessibleName() << tile->toolTip();
            return out;
        };
        // Built from the texts of the named language, not from the application strings, so it
        // gives the same answer whichever language is switched on.
        const auto expected = [&](const QString& language) {
            const KpiTile::Parts parts = KpiTile::partsOf(texts(language), DashboardKpi::fromJson(kpi), false);
            return QStringList{parts.label, parts.caption, parts.value, parts.hint};
        };
        QCOMPARE(shown(), expected(u"ru"_s));

        // The new strings go in before the announcement, because the tile reads them when it is
        // told of the change.
        setAppStrings(stringsFor(u"kk"_s));
        tabroAnnounceLanguage();
        // Results are stored first and compared only after Russian is back. A failed QCOMPARE or
        // QVERIFY returns from the function at once and would leave Kazakh on for the tests that
        // follow.
        const QStringList after = shown();
        // The null check on the icon comes before its focus is asked for, so a deleted icon gives
        // false and not a crash.
        const bool kept = card == tile->card() && hint && hint->hasFocus();
        setAppStrings(stringsFor(u"ru"_s));
        tabroAnnounceLanguage();

        QCOMPARE(after, expected(u"kk"_s));
        // Guards the check above: if both languages gave the same texts, a tile that ignored the
        // change would pass it.
        QVERIFY(after != expected(u"ru"_s));
        QVERIFY(kept);

        // The record read again in the other language renames the tile: its hint mark keeps
        // its name by the code and tells the new name.
        QJsonObject renamed = kpi;
        renamed[u"name"_s] = u"Тағам өзіндік құны"_s;
        tile->setKpi(DashboardKpi::fromJson(renamed));
        // Comparing with the pointer taken at the start proves it is the same icon, not a new one
        // under the same object name.
        QCOMPARE(tile->findChild<QWidget*>(u"hint-FOOD_COST"_s), hint.data());
        QCOMPARE(hint->accessibleName(), u"Тағам өзіндік құны"_s);
    }
};

// The Q_OBJECT class lives in a .cpp file, so its moc code is included at the end, after the full
// class definition; without it the test's meta-object would be undefined at link time.
TABRO_TEST(KpiTest)
#include "kpi_test.moc"
