// The report catalogue and the KPI dictionary: which sections and reports show, where a report
// lives, one or two columns, the areas in their order, a failed first load with its retry, and a
// language switch that keeps the list until the new one arrives.
#include "app_language.h"
#include "beside_navigation.h"
#include "control_fixture.h"
#include "i18n/control/control_texts.h"
#include "i18n/tabro_language.h"
#include "kit_test_theme.h"
#include "test_main.h"
#include "test_waits.h"
#include "ui/control/reports_tab.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include <memory>

namespace {
// Builds one report entry as the server would send it. A null code or an empty screen leaves the
// key out altogether rather than sending null, so the parser meets a truly absent member.
// report(nullptr, "Без кода", ...) therefore has a title but no "code", and its row is later
// looked up by that title.
QJsonObject report(const char* code, const char* title, std::optional<QString> screen, bool allowed = true) {
    QJsonObject entry{{"title", title}, {"allowed", allowed}};
    if (code)
        entry.insert("code", code);
    if (screen)
        entry.insert("screen", *screen);
    return entry;
}

// The title is made from the code, so "A" becomes "Раздел A". The texts in missing name things the
// section has no report entry for; sectionsOf() adds them to withoutScreen.
QJsonObject section(const char* code, QJsonArray reports, QJsonArray missing = {}) {
    return QJsonObject{{"code", code}, {"title", u"Раздел %1"_s.arg(code)}, {"reports", reports}, {"missing", missing}};
}

// The separator carries a space on both sides, as in "Отчёты › Продажи"; where_data() also covers
// paths spaced unevenly.
const QString sep = u" › "_s;

// Each section stands for one case. A mixes two reports that show, one not allowed and one without
// a screen; B holds nothing but a report that is not allowed; C has no reports but one missing
// text; D has a path of three parts. Several tests share this list, so a changed entry moves the
// counts in sections() and the places checked in catalogueShown().
QJsonObject catalogue() {
    return QJsonObject{{"items", QJsonArray{
        section("A", {report("A1", "Выручка", u"Отчёты"_s + sep + u"Продажи"_s), report(nullptr, "Без кода", u"Обзор"_s),
                      report("A3", "Скрытый", u"Отчёты"_s, false), report("A4", "Без экрана", std::nullopt)},
                {"Отток"}),
        section("B", {report("B1", "Закрытый", u"Склад"_s, false)}),
        section("C", {}, {"Спящие гости"}),
        section("D", {report("D1", "ОПиУ", u"Деньги"_s + sep + u"ОПиУ"_s + sep + u"Месяц"_s)})}}};
}

// One dictionary entry. The group picks the area it is listed under and the period picks the
// ending of its title. The levels include ZONE, and the filters name the channel but no zone,
// which is what the "Где смотреть" line in dictionary() is checked against.
QJsonObject kpi(const char* code, const char* group, const char* period, bool red) {
    QJsonObject entry{{"code", code}, {"name", u"Показатель %1"_s.arg(code)}, {"group", group}, {"period", period},
                      {"formula", "Сумма / число"}, {"source", "Заказы"},
                      {"levels", QJsonArray{"NETWORK", "RESTAURANT", "ZONE"}},
                      {"filters", QJsonObject{{"channel", true}}}, {"drillDown", "Заказы › Оплаты"}};
    // Without the flag the key is absent, not blank, and detailLines() then gives four lines
    // instead of five.
    if (red)
        entry.insert("red", "ниже 85 %");
    return entry;
}
} // namespace

// Checks the two list tabs at two depths. The static helpers (sectionsOf, where, twoColumns,
// titleOf, subtitleOf, detailLines) are called with plain values and need no window. The other
// tests show a real tab over the fake server, which loads its list without being told to, and wait
// for the widgets by object name. A renamed object name therefore breaks these tests even when the
// screen looks the same.
class ReportsTabTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this before each test and each data row. Some tests switch the app to "kk", and
    // the Russian texts expected here would fail if that language carried over.
    void init() { setAppStrings(stringsFor(u"ru"_qs)); }

    void sections() {
        QList<CatalogueSection> list;
        for (const QJsonValue& s : catalogue().value("items").toArray())
            list.append(CatalogueSection::fromJson(s.toObject()));
        const QList<ReportsTab::Section> shown = ReportsTab::sectionsOf(list);
        // Four sections go in and three come out: B is dropped because its one report is not
        // allowed and it has no missing text to show.
        QCOMPARE(shown.size(), 3);
        QCOMPARE(shown[0].code, u"A"_s);
        // Of A's four reports, A1 and the one without a code remain. A3 is not allowed and A4 has
        // no screen to point to.
        QCOMPARE(shown[0].reports.size(), 2);
        // Allowed reports without a screen come first, then the section's own missing texts. A3 is
        // in neither list, so a report that is not allowed leaves no trace.
        QCOMPARE(shown[0].withoutScreen, (QStringList{"Без экрана", "Отток"}));
        QCOMPARE(shown[1].code, u"C"_s);
        // A section with no reports at all still shows as long as it has a missing text, here
        // "Спящие гости".
        QVERIFY(shown[1].reports.isEmpty());
        QCOMPARE(shown[2].code, u"D"_s);
    }

    void where_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("line");
        QTest::newRow("a section alone") << u"Отчёты"_s << u"Раздел «Отчёты»"_s;
        QTest::newRow("one tab") << u"Отчёты › Продажи"_s << u"Раздел «Отчёты», вкладка «Продажи»"_s;
        // Cut at each separator and trimmed, this gives "S", "T1", an empty part and "T2". The
        // empty part is dropped, the first one left is the section and the other two are tabs, so
        // the plural "вкладки" is used.
        QTest::newRow("two tabs, spaces and empty parts")
            << u"  S ›T1› › T2 "_s << u"Раздел «S», вкладки «T1», «T2»"_s;
        // When no part is left after trimming, the text comes back exactly as it was sent, spaces
        // included, instead of a sentence with empty quotes.
        QTest::newRow("only separators") << u" › ›  "_s << u" › ›  "_s;
    }
    void where() {
        QFETCH(QString, screen);
        QFETCH(QString, line);
        QCOMPARE(ReportsTab::where(stringsFor(u"ru"_s).control(), screen), line);
    }

    // Two columns need at least two panels and enough width for the text scale. The width that
    // counts is the real width divided by the scale, and the limit is 900.
    void columns_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("panels");
        QTest::addColumn<bool>("two");
        QTest::newRow("wide, three") << 1100.0 << 1.0 << 3 << true;
        // However wide the page is, a single panel stays in one column.
        QTest::newRow("wide, one") << 1600.0 << 1.0 << 1 << false;
        // The limit itself counts as wide: 900 gives two columns, 899 gives one.
        QTest::newRow("wide from the breakpoint") << 900.0 << 1.0 << 2 << true;
        QTest::newRow("narrow") << 899.0 << 1.0 << 2 << false;
        // 1124 / 1.25 = 899.2, just under 900, so one column. At this scale two columns would
        // begin at 1125.
        QTest::newRow("wide, larger text") << 1124.0 << 1.25 << 2 << false;
    }
    void columns() {
        QFETCH(double, width);
        QFETCH(double, scale);
        QFETCH(int, panels);
        QFETCH(bool, two);
        QCOMPARE(ReportsTab::twoColumns(width, scale, panels), two);
    }

    // On screen: panels at even places on the left, boxes, rows, and one centred column when narrow.
    void catalogueShown() {
        KitScope kit({.theme = kitTheme()});
        auto f = controlFixture();
        // The answer must be in place before the tab exists, because the tab sends its request by
        // itself.
        f->server.on("GET", "/api/v1/control/reports", FakeResponse::json(catalogue()));
        ReportsTab tab(*f->controller);
        tab.resize(1280, 800);
        tab.show();
        // The list is there only after the answer has come through the event loop, so this waits;
        // the lookups below would find nothing before that.
        QTRY_VERIFY(tab.list());
        QVERIFY(tab.shownInTwoColumns());
        auto* a = tab.findChild<QWidget*>(u"section-A"_s);
        auto* c = tab.findChild<QWidget*>(u"section-C"_s);
        auto* d = tab.findChild<QWidget*>(u"section-D"_s);
        QVERIFY(a && c && d);
        // B has nothing to show, so it gets no panel and takes no place in the columns; C moves up
        // to the second place.
        QVERIFY(!tab.findChild<QWidget*>(u"section-B"_s));
        QTRY_VERIFY(a->isVisible());
        // The shown sections A, C and D take places 0, 1 and 2. Places 0 and 2 share the left
        // column and place 1 goes to the right, so D lies below A. Positions are mapped to the tab
        // because x() and y() count from each panel's own parent.
        QCOMPARE(a->mapTo(&tab, QPoint()).x(), d->mapTo(&tab, QPoint()).x());
        QVERIFY(c->mapTo(&tab, QPoint()).x() > a->mapTo(&tab, QPoint()).x());
        QVERIFY(d->mapTo(&tab, QPoint()).y() > a->mapTo(&tab, QPoint()).y());
        QVERIFY(tab.findChild<QWidget*>(u"report-A1"_s));
        // A report without a code has its title in the object name, so it can still be found.
        QVERIFY(tab.findChild<QWidget*>(u"report-Без кода"_s));
        QVERIFY(!tab.findChild<QWidget*>(u"report-A3"_s));
        QCOMPARE(tab.findChild<QWidget*>(u"report-A1"_s)->findChild<QLabel*>(u"reportWhere"_s)->text(),
                 u"Раздел «Отчёты», вкладка «Продажи»"_s);
        auto* soon = tab.findChild<QWidget*>(u"soon-A"_s);
        QVERIFY(soon);
        // The texts follow the order of withoutScreen and are joined by a semicolon, after a lead
        // in bold.
        QCOMPARE(soon->findChild<QLabel*>()->text(), u"<b>Пока без экрана: </b>Без экрана; Отток"_s);
        QVERIFY(tab.findChild<QWidget*>(u"soon-C"_s));
        // 700 is below the limit of 900, so the shown page has to change its form without a new
        // load.
        tab.resize(700, 800);
        QTRY_VERIFY(!tab.shownInTwoColumns());
        QVERIFY(tab.findChild<QWidget*>(u"reportsColumn"_s));
        QVERIFY(tab.findChild<QWidget*>(u"reportsColumn"_s)->width() <= 880);
    }

    // The form follows the page's width class beside the navigation, not the window's width; a
    // resize within the class keeps the page that was made.
    void theFormFollowsThePagesWidthClass_data() {
        // The navigation takes 264 of the window's width. 1024 leaves 760, one column; 1164 leaves
        // exactly 900, two columns; 1600 leaves 1336, two columns. The widths in "within" stay in
        // the same class: 1100 leaves 836 and 1400 leaves 1136. The margin goes with the class, 12
        // when narrow and 24 when wide.
        QTest::addColumn<QSize>("window");
        QTest::addColumn<int>("within");
        QTest::addColumn<bool>("two");
        QTest::addColumn<int>("margin");
        QTest::newRow("1024x640") << QSize(1024, 640) << 1100 << false << 12;
        QTest::newRow("a page of 900") << QSize(1164, 800) << 1400 << true << 24;
        QTest::newRow("1600x1000") << QSize(1600, 1000) << 1400 << true << 24;
    }
    void theFormFollowsThePagesWidthClass() {
        QFETCH(QSize, window);
        QFETCH(int, within);
        QFETCH(bool, two);
        QFETCH(int, margin);
        KitScope kit({.theme = kitTheme()});
        auto f = controlFixture();
        f->server.on("GET", "/api/v1/control/reports", FakeResponse::json(catalogue()));
        auto* tab = new ReportsTab(*f->controller);
        const auto shown = windowBeside(tab, window);
        QTRY_VERIFY(tab->list());
        QCOMPARE(tab->shownInTwoColumns(), two);
        // The QPointer turns null when the widget is deleted, so the last comparison fails if the
        // page was made anew, even if the new one looks the same.
        const QPointer<QWidget> content = tab->findChild<QWidget*>(u"reportsContent"_s);
        QVERIFY(content);
        QCOMPARE(content->layout()->contentsMargins().left(), margin);
        shown->resize(within, window.height());
        QTRY_COMPARE(tab->width(), within - 264);
        // A check that nothing changed can pass too early. Queued work has to run first, or a
        // rebuild still waiting in the event loop would go unseen.
        QVERIFY(queuedWorkDone());
        QCOMPARE(tab->shownInTwoColumns(), two);
        QCOMPARE(tab->findChild<QWidget*>(u"reportsContent"_s), content.data());
    }

    // A language switch that reads the same list again, then a new theme, keep the rows of the
    // catalogue and the dictionary: their words follow the language, their colours the theme.
    void aSwitchKeepsTheRows_data() {
        QTest::addColumn<bool>("dictionary");
        QTest::newRow("reports") << false;
        QTest::newRow("dictionary") << true;
    }
    // Both tabs run through the same steps; the flag picks the tab, the address and the object
    // names. The answers on the server stay the same for the whole test, so a change of words can
    // come only from the app's own texts.
    void aSwitchKeepsTheRows() {
        QFETCH(bool, dictionary);
        KitScope kit({.theme = kitTheme()});
        auto f = controlFixture();
        f->server.on("GET", "/api/v1/control/reports", FakeResponse::json(catalogue()));
        f->server.on("GET", "/api/v1/control/kpis",
                     FakeResponse::json(QJsonObject{{"items", QJsonArray{kpi("NET_REVENUE", "EXECUTIVE", "NOW", false)}}}));
        std::unique_ptr<QWidget> tab;
        if (dictionary)
            tab = std::make_unique<KpiDictionaryTab>(*f->controller);
        else
            tab = std::make_unique<ReportsTab>(*f->controller);
        tab->resize(1280, 800);
        tab->show();
        const QString rowKey = dictionary ? u"dict-NET_REVENUE"_s : u"report-A1"_s;
        const QString labelKey = dictionary ? u"dictTitle"_s : u"reportTitle"_s;
        // The label whose words depend on the language. A report's title is the server's text and
        // stays the same, so the line saying where it lives is used. A dictionary title ends with
        // the app's word for the period, as in "· сейчас", so the title itself will do.
        const QString wordedKey = dictionary ? u"dictTitle"_s : u"reportWhere"_s;
        QTRY_VERIFY(tab->findChild<QWidget*>(rowKey));
        // These pointers turn null if a widget is deleted, which is how the checks below tell a
        // kept row from one made again under the same name.
        const QPointer<QWidget> row = tab->findChild<QWidget*>(rowKey);
        const QPointer<QLabel> title = row->findChild<QLabel*>(labelKey);
        const QPointer<QLabel> worded = row->findChild<QLabel*>(wordedKey);
        QVERIFY(title && worded);
        const QString russian = worded->text();

        const auto russianAgain = switchAppLanguage(u"kk"_s);
        // This call on the controller is what brings the second request; failedReload() makes it
        // alone and sees a reload too.
        awaitTask(f->controller->language().applyUser(u"kk"_s));
        const char* path = dictionary ? "/api/v1/control/kpis" : "/api/v1/control/reports";
        // One request from the first load and one from the switch. The count shows only that the
        // request arrived, so the next two lines wait for the answer and for the work it queues
        // before the rows are compared.
        QTRY_COMPARE(f->server.requests("GET", path).size(), 2);
        QVERIFY(allAnswered(*f->controller->api().client()));
        QVERIFY(queuedWorkDone());
        QVERIFY(row && title && worded);
        // The same object under the same name: the row was neither replaced nor doubled.
        QCOMPARE(tab->findChild<QWidget*>(rowKey), row.data());
        QVERIFY(worded->text() != russian);

        kit.apply({.theme = kitTheme(TabroBrightness::dark)});
        QVERIFY(queuedWorkDone());
        QVERIFY(row && title);
        QCOMPARE(tab->findChild<QWidget*>(rowKey), row.data());
        // The colour is compared with the theme in force now, not with a fixed value. rgb() leaves
        // the alpha out of the comparison.
        QCOMPARE(title->palette().color(QPalette::WindowText).rgb(), TabroTheme::of().neutrals.text.rgb());
    }

    // A failed first load shows the failure with a retry; the retry loads the list.
    void failedFirstLoad() {
        KitScope kit({.theme = kitTheme()});
        auto f = controlFixture();
        f->server.on("GET", "/api/v1/control/kpis", FakeResponse::error(503, "UNAVAILABLE", "Недоступно"));
        KpiDictionaryTab tab(*f->controller);
        tab.resize(900, 700);
        tab.show();
        // The button is looked up before its visibility is asked, and both are tried again
        // together, so an early pass with no button yet does not read through a null pointer.
        QTRY_VERIFY(tab.findChild<QWidget*>(u"loadRetry"_s) && tab.findChild<QWidget*>(u"loadRetry"_s)->isVisible());
        // A failed first load leaves no list at all, unlike a failed reload, which keeps the old
        // one.
        QVERIFY(!tab.list());
        // Setting the same route again replaces its answer. It has to happen before the press, or
        // the retry would meet the 503 once more.
        f->server.on("GET", "/api/v1/control/kpis",
                     FakeResponse::json(QJsonObject{{"items", QJsonArray{kpi("NET_REVENUE", "EXECUTIVE", "PERIOD", false)}}}));
        pressControl(tab.findChild<QWidget*>(u"loadRetry"_s));
        QTRY_VERIFY(tab.list());
        QTRY_VERIFY(tab.findChild<QWidget*>(u"dict-NET_REVENUE"_s));
        QVERIFY(tab.findChild<QWidget*>(u"kpiDictionary"_s)->isVisible());
    }

    // Areas in fixed order, headings even when empty, other areas left out; a language switch
    // keeps the list shown until the new one comes.
    void dictionary() {
        KitScope kit({.theme = kitTheme()});
        auto f = controlFixture();
        // The order sent is not the order shown: DELIVERY comes before EXECUTIVE here. LAB is an
        // area the tab does not list, and ELSE is a period it has no word for.
        f->server.on("GET", "/api/v1/control/kpis",
                     FakeResponse::json(QJsonObject{{"items", QJsonArray{kpi("DELIVERY_SLA_PCT", "DELIVERY", "PERIOD", true),
                                                                         kpi("NET_REVENUE", "EXECUTIVE", "NOW", false),
                                                                         kpi("ODD", "LAB", "PERIOD", false),
                                                                         kpi("X_ONE", "KITCHEN", "ELSE", false)}}}));
        KpiDictionaryTab tab(*f->controller);
        tab.resize(900, 700);
        tab.show();
        QTRY_VERIFY(tab.findChild<QWidget*>(u"dict-NET_REVENUE"_s));
        QStringList headings;
        for (QLabel* label : tab.findChildren<QLabel*>())
            if (label->objectName().startsWith(u"kpiGroup-"_s))
                headings << label->text();
        // Seven headings although just three of these areas have an entry in the answer. The empty
        // areas keep their place, and the order is the tab's own.
        QCOMPARE(headings, (QStringList{"Главное", "Кухня", "Доставка", "Склад", "Сотрудники", "Закуп", "Клиенты"}));
        // An entry of an area outside the fixed seven is left out altogether, not gathered under
        // some other heading.
        QVERIFY(!tab.findChild<QWidget*>(u"dict-ODD"_s));
        const ControlTexts& t = stringsFor(u"ru"_s).control();
        // An unknown period adds no word, but the separator stays, so the title ends in " · ".
        QCOMPARE(KpiDictionaryTab::titleOf(t, KpiEntry::fromJson(kpi("X_ONE", "KITCHEN", "ELSE", false))), u"Показатель X_ONE · "_s);
        QCOMPARE(KpiDictionaryTab::titleOf(t, KpiEntry::fromJson(kpi("N", "KITCHEN", "NOW", false))), u"Показатель N · сейчас"_s);
        // The line under the title comes from the app's texts by the entry's code, not from the
        // answer. A code without such a text, like X_ONE, gives none instead of an empty line.
        QCOMPARE(KpiDictionaryTab::subtitleOf(t, KpiEntry::fromJson(kpi("NET_REVENUE", "EXECUTIVE", "NOW", false))),
                 t.kpiAbout(u"NET_REVENUE"_s));
        QCOMPARE(KpiDictionaryTab::subtitleOf(t, KpiEntry::fromJson(kpi("X_ONE", "KITCHEN", "NOW", false))), std::nullopt);
        const auto plain = KpiDictionaryTab::detailLines(t, KpiEntry::fromJson(kpi("A", "KITCHEN", "NOW", false)));
        // The line about red is added only when the entry has it. It goes in at place 3 and pushes
        // the drill-down line to place 4.
        QCOMPARE(plain.size(), 4);
        const auto withRed = KpiDictionaryTab::detailLines(t, KpiEntry::fromJson(kpi("A", "KITCHEN", "NOW", true)));
        QCOMPARE(withRed.size(), 5);
        QCOMPARE(withRed[0], (QPair<QString, QString>{"Как считается", "Сумма / число"}));
        // NETWORK and RESTAURANT have words of their own, while ZONE as a level reads "другой
        // уровень". The channel filter is true in the entry, so "да"; the zone filter is absent
        // and counts as "нет".
        QCOMPARE(withRed[2], (QPair<QString, QString>{"Где смотреть",
                                                      "сеть, филиал, другой уровень · по каналу: да · по зоне: нет"}));
        QCOMPARE(withRed[3], (QPair<QString, QString>{"Красная, если", "ниже 85 %"}));
        // The path "Заказы › Оплаты" is split at the separator and listed with a comma.
        QCOMPARE(withRed[4], (QPair<QString, QString>{"Подробнее: из чего число", "Заказы, Оплаты"}));
        // Opens when pressed.
        auto* entry = tab.findChild<QWidget*>(u"dict-DELIVERY_SLA_PCT"_s);
        auto* details = entry->findChild<QWidget*>(u"dictDetails"_s);
        // The details exist from the start and are merely hidden, so a closed entry is told by
        // visibility, not by a missing widget.
        QVERIFY(!details->isVisible());
        pressControl(entry->findChild<QWidget*>(u"dictHead"_s));
        QTRY_VERIFY(details->isVisible());
        // The other theme re-colours the same entries: an opened entry stays open.
        const QPointer<QWidget> before(entry);
        kit.apply({.theme = kitTheme(TabroBrightness::dark)});
        QVERIFY(queuedWorkDone());
        QVERIFY(before);
        QCOMPARE(tab.findChild<QWidget*>(u"dict-DELIVERY_SLA_PCT"_s), before.data());
        QVERIFY(tab.findChild<QWidget*>(u"dict-DELIVERY_SLA_PCT"_s)->findChild<QWidget*>(u"dictDetails"_s)->isVisible());
        // The closed entry is checked too: the theme change must keep each entry's own state, not
        // open them all.
        QVERIFY(!tab.findChild<QWidget*>(u"dict-NET_REVENUE"_s)->findChild<QWidget*>(u"dictDetails"_s)->isVisible());

        // The gate holds the second answer back, so the tab can be looked at between the request
        // and the answer. The held route has to be set before the language changes, since that
        // change sends the request.
        FakeHold gate;
        f->server.on("GET", "/api/v1/control/kpis",
                     FakeResponse::json(QJsonObject{{"items", QJsonArray{kpi("STOCKOUTS", "WAREHOUSE", "NOW", false)}}})
                         .held(gate));
        setAppStrings(stringsFor(u"kk"_s));
        awaitTask(f->controller->language().applyUser(u"kk"_s));
        // Without this wait the two checks below could run before the reload had begun and would
        // prove nothing.
        QVERIFY(gate.waitForRequest());
        QVERIFY(tab.findChild<QWidget*>(u"dict-NET_REVENUE"_s));
        // With a list already on screen, the loading page stays hidden during the reload.
        QVERIFY(!tab.findChild<QWidget*>(u"pageLoading"_s)->isVisible());
        gate.release();
        QTRY_VERIFY(tab.findChild<QWidget*>(u"dict-STOCKOUTS"_s));
        // The new list replaces the old one and is not added to it.
        QTRY_VERIFY(!tab.findChild<QWidget*>(u"dict-NET_REVENUE"_s));
        // One load and one reload: changing the strings and the controller's language together
        // asks just once, and the change of theme asks not at all.
        QCOMPARE(f->server.requests("GET", "/api/v1/control/kpis").size(), 2);
    }

    // A failed reload keeps the list shown.
    void failedReload() {
        KitScope kit({.theme = kitTheme()});
        auto f = controlFixture();
        f->server.on("GET", "/api/v1/control/reports", FakeResponse::json(catalogue()));
        ReportsTab tab(*f->controller);
        tab.resize(900, 700);
        tab.show();
        QTRY_VERIFY(tab.findChild<QWidget*>(u"section-A"_s));
        // The error is set after the first list has shown, so it is the reload that meets it.
        f->server.on("GET", "/api/v1/control/reports", FakeResponse::error(500, "INTERNAL_ERROR", "Сбой"));
        awaitTask(f->controller->language().applyUser(u"kk"_s));
        // The order matters: the request has arrived, its answer is in, the queued work has run.
        // Only then does a section still on screen show that the failure left it alone.
        QTRY_COMPARE(f->server.requests("GET", "/api/v1/control/reports").size(), 2);
        QVERIFY(allAnswered(*f->controller->api().client()));
        QVERIFY(queuedWorkDone());
        QVERIFY(tab.findChild<QWidget*>(u"section-A"_s));
        QVERIFY(!tab.findChild<QWidget*>(u"pageLoading"_s)->isVisible());
    }
};

TABRO_TEST(ReportsTabTest)
#include "reports_tab_test.moc"
