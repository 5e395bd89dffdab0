// Around the pivot table: saved views as the user opens, saves and deletes them, the presets,
// a preset handed over by another screen, the silent auto-refresh, the export menu and table,
// a change of language in place, and the page closed while its calls are out.
#include "pivot_report_fixture.h"
#include "app_language.h"
#include "i18n/reports/reports_texts.h"
#include "test_main.h"

#include "../reports/export_fixture.h"
#include "ui/common/message_area.h"
#include "ui/reports/report_page.h"
#include "widgets/charts.h"
#include "widgets/workspace.h"

#include <QLineEdit>
#include <QTest>
#include <QToolButton>

using namespace pr;

namespace {

// Reads the value shown on a select button. Empty when there is no such button, so a comparison
// with a text also proves that the button exists.
QString selectText(Host& h, const QString& name) {
    auto* b = h.find<TabroSelectButton>(name);
    return b ? b->params().value : QString();
}
// The same for the plain bar buttons, which are another widget type and keep their text as a
// label.
QString barText(Host& h, const QString& name) {
    auto* b = h.find<ReportBarButton>(name);
    return b ? b->label() : QString();
}
// Empty when no message is up, so the tests can poll for a text and can also check that nothing
// was said.
QString shownMessage(QWidget* w) {
    const auto& m = MessageArea::of(w)->shown();
    return m ? m->text : QString();
}
// The entries of the open views menu, top to bottom, by object name.
QStringList viewsMenu() {
    // Looked up anew on each call, since the menu exists only while it is open; a closed menu
    // gives an empty list.
    QWidget* menu = visibleNamed(u"pivotViewsMenu"_s);
    if (!menu)
        return {};
    QList<QWidget*> parts;
    // The prefix "view" takes in both the headings (viewsShared, viewsMine) and the entries
    // (view-s1). The delete buttons begin with another word and need their own test. Hidden and
    // unnamed widgets are passed over.
    for (QWidget* w : menu->findChildren<QWidget*>())
        if (w->isVisible() && !w->objectName().isEmpty() && w->parentWidget() &&
            (w->objectName().startsWith(u"view"_s) || w->objectName().startsWith(u"deleteView-"_s)))
            parts << w;
    // findChildren follows the object tree, not the screen. Sorting by global position, first down
    // and then across, gives the order a user reads, whatever order the widgets were created in.
    std::sort(parts.begin(), parts.end(), [](QWidget* a, QWidget* b) {
        const QPoint pa = a->mapToGlobal(QPoint()), pb = b->mapToGlobal(QPoint());
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    QStringList out;
    for (QWidget* w : parts)
        out << w->objectName();
    return out;
}
// The divider has no object name, so it is recognised as an unnamed direct child widget 16 high. A
// change of that height has to be made here too. The cast skips children that are not widgets,
// such as layouts.
bool hasDivider() {
    QWidget* menu = visibleNamed(u"pivotViewsMenu"_s);
    return menu && std::any_of(menu->children().begin(), menu->children().end(), [](QObject* o) {
               auto* w = qobject_cast<QWidget*>(o);
               return w && w->height() == 16 && w->objectName().isEmpty();
           });
}
// The name field appears some time after the press, so the lookup is repeated inside the wait and
// the assignment keeps the found field. The function returns void because the QTRY macros leave it
// with a plain return.
void answerViewName(const QString& name) {
    QLineEdit* field = nullptr;
    QTRY_VERIFY((field = qobject_cast<QLineEdit*>(visibleNamed(u"viewName"_s))) != nullptr);
    field->setText(name);
}

} // namespace

// The list in h.views is what the fake server answers for saved views. The report sees a change to
// it after _loadViews, so the tests edit the list, reload and then wait for the new count.
class PivotViewsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Button texts and messages are compared with Russian literals, so the language is set once
    // before the tests.
    void initTestCase() { setAppStrings(stringsFor(u"ru"_qs)); }

    // One user's way through the views, step by step.
    void viewsSequence() {
        // The steps build on one another: the view saved first is later saved over, reopened and
        // deleted, so their order cannot be changed freely.
        Host h;
        PivotReport* r = h.open();
        QVERIFY(h.loaded());
        // No views: no views button, the save button reads "Сохранить вид".
        QVERIFY(!h.find(u"pivotViews"_s));
        QCOMPARE(barText(h, u"saveView"_s), u"Сохранить вид"_s);
        QVERIFY(!h.find(u"saveViewAs"_s));
        QCOMPARE(selectText(h, u"pivotAuto"_s), u"Автообновление"_s);

        // Saving under a name: the message, the view as the current one, both save buttons.
        h.press(u"saveView"_s);
        answerViewName(u"Итоги недели"_s);
        h.pressVisible(u"saveViewOk"_s);
        // The current view is set when the server's answer comes, not at the press, so this wait
        // has to precede the checks on the request and the buttons.
        QTRY_VERIFY(r->view().has_value());
        QTRY_COMPARE(shownMessage(r), u"Вид сохранён: Итоги недели"_s);
        const QList<FakeRequest> posts = requestlog::writes(h.server(), u"/pivot-views"_s);
        QCOMPARE(posts.size(), 1);
        const QJsonObject body = posts.first().json().toObject();
        QCOMPARE(body.value(u"name"_s).toString(), u"Итоги недели"_s);
        // A view of one's own is sent without the flag rather than with a false one.
        QVERIFY(!body.contains(u"shared"_s));
        // Nothing was changed since opening, so the saved definition must equal the standard
        // setup.
        QCOMPARE(body.value(u"definition"_s).toObject(), PivotSetup::standard()->definition());
        QTRY_COMPARE(selectText(h, u"pivotViews"_s), u"Вид: Итоги недели"_s);
        // With an editable view open, "Сохранить" writes into that view and the second button
        // makes a new one.
        QCOMPARE(barText(h, u"saveView"_s), u"Сохранить"_s);
        QCOMPARE(barText(h, u"saveViewAs"_s), u"Сохранить как"_s);
        // Saving into it posts the same name again, no id; the answer is the current view.
        h.press(u"saveView"_s);
        // The log has not been cleared since opening, so two writes mean one for each save.
        QTRY_COMPARE(requestlog::writes(h.server(), u"/pivot-views"_s).size(), 2);
        const QJsonObject again = requestlog::writes(h.server(), u"/pivot-views"_s).last().json().toObject();
        QCOMPARE(again.value(u"name"_s).toString(), u"Итоги недели"_s);
        QVERIFY(!again.contains(u"id"_s));
        // The second answer carries a new id. Seeing it here proves that the report took over the
        // answered view instead of keeping the one from the first save.
        QTRY_COMPARE(r->view()->id, u"v-new2"_s);
        // The fake keeps both saves as separate entries, so the older one is dropped by hand to
        // leave a single view under that name.
        h.views.removeFirst();
        r->_loadViews();
        QTRY_COMPARE(r->views().size(), 1);

        // Own and shared views: headings and the divider; a shared one that may not be edited
        // has no delete button.
        h.views.prepend(view(u"s1"_s, u"Сеть по неделям"_s, true,
                             definition({u"branch"_s}, {u"week"_s}, {u"avgCheck"_s}, u"AGGREGATOR"_s),
                             false));
        r->_loadViews();
        QTRY_COMPARE(r->views().size(), 2);
        h.press(u"pivotViews"_s);
        QTRY_VERIFY(visibleNamed(u"pivotViewsMenu"_s));
        // The shared group stands above the user's own. The absence of deleteView-s1 is the check
        // that a view which may not be edited offers no delete.
        QCOMPARE(viewsMenu(), (QStringList{u"viewsShared"_s, u"view-s1"_s, u"viewsMine"_s, u"view-v-new2"_s,
                                           u"deleteView-v-new2"_s}));
        QVERIFY(hasDivider());

        // A view of another channel: the definition, then the filter's channel, one load.
        h.server().clearLog();
        // Assignments are counted because the value alone would not show that the filter was set
        // twice.
        const quint64 assigned = h.filter().assignments();
        h.pressVisible(u"view-s1"_s);
        QTRY_COMPARE(h.filter().value().channel, std::optional<QString>(u"AGGREGATOR"_s));
        QCOMPARE(h.filter().assignments(), assigned + 1);
        QVERIFY(h.loaded());
        // Opening the view changes both the definition and the channel, and each change alone
        // could start a load. One request carrying both new values proves that they were joined.
        QCOMPARE(h.pivotRequests().size(), 1);
        QCOMPARE(h.pivotRequests().first().query.queryItemValue(u"columns"_s), u"week"_s);
        QCOMPARE(h.pivotRequests().first().query.queryItemValue(u"channel"_s), u"AGGREGATOR"_s);
        // Not editable: "Сохранить как" only.
        QTRY_COMPARE(selectText(h, u"pivotViews"_s), u"Вид: Сеть по неделям"_s);
        QCOMPARE(barText(h, u"saveViewAs"_s), u"Сохранить как"_s);
        QVERIFY(!h.find(u"saveView"_s));
        // Opened again: the filter is left alone.
        h.press(u"pivotViews"_s);
        h.pressVisible(u"view-s1"_s);
        QVERIFY(h.loaded());
        QCOMPARE(h.filter().assignments(), assigned + 1);
        // The second opening does load again, so there are two requests since the log was cleared,
        // while the number of filter assignments stays where it was.
        QCOMPARE(h.pivotRequests().size(), 2);

        // A failed delete keeps the current view; the views reload.
        h.press(u"pivotViews"_s);
        QTRY_VERIFY(visibleNamed(u"pivotViewsMenu"_s));
        QCOMPARE(viewsMenu(), (QStringList{u"viewsShared"_s, u"view-s1"_s, u"viewsMine"_s, u"view-v-new2"_s,
                                           u"deleteView-v-new2"_s}));
        // The user's own view is made current first, so that the failed delete below concerns the
        // view in use.
        h.pressVisible(u"view-v-new2"_s);
        QTRY_COMPARE(selectText(h, u"pivotViews"_s), u"Вид: Итоги недели"_s);
        // A queued answer serves one request. The second delete further down therefore gets the
        // fake's ordinary answer and succeeds without any reset.
        h.server().queue("DELETE", kViews + u"/v-new2"_s,
                         FakeResponse::error(500, u"FAIL"_s, u"Не удалось"_s));
        h.press(u"pivotViews"_s);
        h.pressVisible(u"deleteView-v-new2"_s);
        QTRY_VERIFY(!shownMessage(r).isEmpty() && shownMessage(r).contains(u"Не удалось"_s));
        // The list is reloaded after the failure, so that call has to finish before the view is
        // checked; a reload that dropped the current view would otherwise go unnoticed.
        QVERIFY(allAnswered(*h.c().api().client()));
        QCOMPARE(r->view()->id, u"v-new2"_s);
        QCOMPARE(selectText(h, u"pivotViews"_s), u"Вид: Итоги недели"_s);
        // Deleted for real: the name goes, the count shows.
        h.press(u"pivotViews"_s);
        h.pressVisible(u"deleteView-v-new2"_s);
        QTRY_VERIFY(!r->view());
        // The shared view is the one left. With no current view the button shows the number of
        // views in place of a name.
        QTRY_COMPARE(selectText(h, u"pivotViews"_s), u"Виды: 1"_s);
        QCOMPARE(barText(h, u"saveView"_s), u"Сохранить вид"_s);
        // The last view gone: no views button.
        h.views.clear();
        r->_loadViews();
        QTRY_VERIFY(!h.find(u"pivotViews"_s));
    }

    void viewsListFailureIsSilent() {
        Host h;
        // Put in before the report opens, so its first list request already returns one view.
        h.views << view(u"a"_s, u"A"_s, false, definition({u"branch"_s}, {}, {u"revenue"_s}));
        PivotReport* r = h.open();
        QVERIFY(h.loaded());
        QTRY_COMPARE(r->views().size(), 1);
        h.server().queue("GET", kViews, FakeResponse::error(500, u"FAIL"_s));
        r->_loadViews();
        // A failure shows nothing to wait for, so the test waits until no call is out and then
        // checks that the earlier list is still in place.
        QVERIFY(allAnswered(*h.c().api().client()));
        QCOMPARE(r->views().size(), 1);
        QCOMPARE(selectText(h, u"pivotViews"_s), u"Виды: 1"_s);
        QVERIFY(shownMessage(r).isEmpty());
        // A view whose definition cannot be read changes nothing.
        const PivotSetupPtr before = r->setup();
        // The rows here are a number instead of a list, so no setup can be built. Both the setup
        // and the current view must stay as they were, not just one of them.
        r->_openView(PivotView::fromJson(view(u"bad"_s, u"Bad"_s, false, QJsonObject{{u"rows"_s, 5}})));
        QCOMPARE(r->setup(), before);
        QVERIFY(!r->view());
    }

    // A saved view is opened first so that the test can tell whether choosing a preset clears the
    // current view.
    void presets() {
        Host h;
        PivotReport* r = h.open();
        QVERIFY(h.loaded());
        r->_openView(PivotView::fromJson(view(u"v1"_s, u"Мой"_s, false, definition({u"branch"_s}, {}, {u"revenue"_s}))));
        QVERIFY(h.loaded());
        h.press(u"pivotPresets"_s);
        QTRY_COMPARE(h.menuKeys(), (QStringList{u"preset-months"_s, u"preset-days"_s, u"preset-categories"_s,
                                                u"preset-avgCheck"_s, u"preset-shiftDishes"_s,
                                                u"preset-paymentSets"_s, u"preset-discounts"_s}));
        h.server().clearLog();
        h.pressVisible(u"preset-categories"_s);
        // Waiting for the request first ties the following loaded() to the preset's table instead
        // of the one already on screen.
        QVERIFY(tabroWaitFor([&] { return h.pivotRequests().size() == 1; }, kTabroTestWaitMs));
        QVERIFY(h.loaded());
        const QUrlQuery& q = h.pivotRequests().first().query;
        QCOMPARE(q.queryItemValue(u"rows"_s), u"category"_s);
        // The standard setup has weekday columns, so this shows that the preset replaces the whole
        // definition and does not merge into it.
        QVERIFY(!q.hasQueryItem(u"columns"_s));
        QCOMPARE(q.queryItemValue(u"measures"_s, QUrl::FullyDecoded), u"quantity,revenue,share"_s);
        QCOMPARE(q.queryItemValue(u"sort"_s), u"revenue"_s);
        QCOMPARE(q.queryItemValue(u"sortDirection"_s), u"desc"_s);
        // The view stays the current one.
        QCOMPARE(r->view()->id, u"v1"_s);
        QCOMPARE(r->grid()->model().measureLabels.size(), 3);
    }

    void pendingPresetGoesIntoTheFirstRequest() {
        Host h;
        // Stored before the report exists, as another screen would do it. The report has to pick
        // it up while opening; a single request afterwards proves that the standard table was not
        // loaded first.
        requestReport(h.c(), {.report = u"pivot"_s,
                              .from = QDate(2025, 3, 1),
                              .to = QDate(2025, 3, 2),
                              .rows = QStringList{u"item"_s},
                              .measures = QStringList{u"quantity"_s, u"revenue"_s, u"refunds"_s},
                              .filters = QMap<QString, QList<ReportFilterEntry>>{
                                  {u"tillShift"_s, {{.key = u"s-101"_s, .label = u"Смена 101"_s}}}}});
        // The tab is taken on its own, and the preset must still be there when the report opens.
        QCOMPARE(takeReportTab(h.c()), std::optional<QString>(u"pivot"_s));
        PivotReport* r = h.open();
        QVERIFY(h.loaded());
        QCOMPARE(h.pivotRequests().size(), 1);
        const QUrlQuery& q = h.pivotRequests().first().query;
        QCOMPARE(q.queryItemValue(u"rows"_s), u"item"_s);
        QVERIFY(!q.hasQueryItem(u"columns"_s));
        QCOMPARE(q.queryItemValue(u"measures"_s, QUrl::FullyDecoded), u"quantity,revenue,refunds"_s);
        // The request carries the filter values' keys alone. The label stays in the setup for
        // display, which the comparison after this one checks.
        QCOMPARE(
            QJsonDocument::fromJson(q.queryItemValue(u"filters"_s, QUrl::FullyDecoded).toUtf8()).object(),
            (QJsonObject{{u"tillShift"_s, QJsonArray{u"s-101"_s}}}));
        QCOMPARE(r->setup()->filters().first().values.first().label, u"Смена 101"_s);
    }

    // h.hand stands in for the clock: it records the interval asked for and ticks on fire(), so no
    // real minutes pass.
    void autoRefresh() {
        Host h;
        FakeHold first;
        // Queued for the opening load alone, so the retry further down gets the ordinary table.
        h.server().queue("GET", kPivot, FakeResponse::error(500, u"FAIL"_s, u"Упал"_s));
        PivotReport* r = h.open();
        QTRY_VERIFY(r->loader()->error().has_value());
        h.press(u"pivotAuto"_s);
        QTRY_COMPARE(h.menuKeys(), (QStringList{u"auto-0"_s, u"auto-5"_s, u"auto-15"_s, u"auto-30"_s}));
        h.pressVisible(u"auto-5"_s);
        // Five minutes in milliseconds, 300000.
        QTRY_COMPARE(h.hand.interval, 5 * 60 * 1000);
        QTRY_COMPARE(selectText(h, u"pivotAuto"_s), u"Каждые 5 мин"_s);
        // Failed: ticks send nothing.
        h.server().clearLog();
        h.hand.fire();
        // Without this wait the zero below might only mean that a request had not reached the log
        // yet.
        QVERIFY(allAnswered(*h.c().api().client()));
        QCOMPARE(h.pivotRequests().size(), 0);
        h.press(u"reportRetry"_s);
        QVERIFY(h.loaded());
        // Shown: a silent refresh, no spinner at any time, the table kept while it runs.
        bool spinner = false;
        // The flag is sticky: it is tested at each change of the loader and stays true once a
        // placeholder was seen, so a spinner that comes and goes between two checks is still
        // caught.
        connect(r->loader(), &ReportLoader::changed, this,
                [&] { spinner = spinner || !r->loader()->placeholder()->isHidden(); });
        // Differs from the table on screen in its totals, so the grand total's text tells which of
        // the two answers is shown.
        QJsonObject fresh = sampleTable(u"branch-by-weekday"_s);
        fresh.insert(u"total"_s,
                     QJsonObject{{u"revenue"_s, u"999.00"_s}, {u"orders"_s, 1}, {u"avgCheck"_s, u"999"_s}});
        FakeHold silent;
        h.server().queue("GET", kPivot, FakeResponse::json(fresh).held(silent));
        h.server().clearLog();
        h.hand.fire();
        // The held answer freezes the refresh halfway, which makes the state during it observable:
        // refreshing is true, the placeholder hidden and the old grid still there.
        QVERIFY(silent.waitForRequest());
        QVERIFY(r->refreshing());
        QVERIFY(r->loader()->placeholder()->isHidden());
        QVERIFY(r->grid());
        // Ticks during it send nothing.
        h.hand.fire();
        h.hand.fire();
        silent.release();
        QTRY_VERIFY(!r->refreshing());
        QVERIFY(allAnswered(*h.c().api().client()));
        // Three ticks, one request: the two that came during the refresh were dropped, not saved
        // up for later.
        QCOMPARE(h.pivotRequests().size(), 1);
        QVERIFY(!spinner);
        QCOMPARE(r->grid()->find(u"pivotColTotal--1-revenue"_s)->cell->text, u"999\u00A0₸"_s);
        // A failed silent refresh leaves the table as it was.
        h.server().queue("GET", kPivot, FakeResponse::error(500, u"FAIL"_s));
        // The data and the text are checked after the failure because an error must neither
        // replace the table nor bring back the figures from before the last good refresh.
        h.hand.fire();
        QTRY_VERIFY(!r->refreshing());
        QVERIFY(allAnswered(*h.c().api().client()));
        QVERIFY(r->loader()->data());
        QVERIFY(r->loader()->placeholder()->isHidden());
        QCOMPARE(r->grid()->find(u"pivotColTotal--1-revenue"_s)->cell->text, u"999\u00A0₸"_s);
        // The definition changes during one: the silent answer is dropped.
        FakeHold late;
        // The tick's request takes this held answer; the request sent by _apply afterwards finds
        // the queue empty and is answered at once.
        h.server().queue("GET", kPivot, FakeResponse::json(fresh).held(late));
        h.hand.fire();
        QVERIFY(late.waitForRequest());
        // Counted before the setup changes, so a larger number proves that the new definition sent
        // its own request.
        const qsizetype sent = h.pivotRequests().size();
        // The held refresh still counts as one call in flight. Once there is a newer request and
        // at most one call is out, the new definition has its answer and the old one is still
        // waiting.
        r->_apply(PivotSetup::make({.rows = {u"branch"_s}, .measures = {u"revenue"_s, u"orders"_s}}));
        // The new definition's answer comes while the silent one is still held.
        QTRY_VERIFY(h.pivotRequests().size() > sent && h.c().api().client()->inFlight() <= 1);
        QTRY_VERIFY(r->loader()->data().has_value());
        // Released last on purpose, so the outdated answer is the latest to arrive and would
        // overwrite the table if it were not dropped.
        late.release();
        QTRY_VERIFY(!r->refreshing());
        QVERIFY(allAnswered(*h.c().api().client()));
        // The late answer has weekday blocks, so a single "Итого" block shows that it was not
        // used.
        QCOMPARE(r->grid()->blockTitles(), QStringList{u"Итого"_s});
        QCOMPARE(r->loader()->data()->columns.size(), 1);
        // Off: the clock stops.
        h.press(u"pivotAuto"_s);
        h.pressVisible(u"auto-0"_s);
        // An interval of 0 stands for a stopped clock.
        QTRY_COMPARE(h.hand.interval, 0);
        QCOMPARE(r->autoMinutes(), 0);
    }

    void exportTable() {
        Host h;
        // Set before opening so the channel belongs to the report from its first load; it returns
        // below among the table's details as "Касса".
        h.filter().setValue(h.filter().value().copyWith(std::nullopt, std::nullopt, ChannelChange{u"POS"_s}));
        PivotReport* r = h.open();
        QVERIFY(h.loaded());
        const PivotFilters branches{
            {.field = u"branch"_s,
             .values = {PivotFilterValue{.key = u"r-abay"_s, .label = u"Абая 52"_s},
                        PivotFilterValue{.key = u"r-dostyk"_s, .label = u"Достык 91"_s}}}};
        // Rows by branch and item, no column fields.
        QJsonObject two = sampleTable(u"tillShift_item"_s);
        // Rows of this sample have two key fields, the shape that a setup with branch and item
        // needs.
        h.server().on("GET", kPivot + u"?rows=branch,item"_s, FakeResponse::json(two));
        r->_apply(
            PivotSetup::make({.rows = {u"branch"_s, u"item"_s}, .measures = {u"quantity"_s, u"revenue"_s}}));
        QVERIFY(h.loaded());
        PivotTable t = r->_table();
        QCOMPARE(t.title, u"Сводная"_s);
        QCOMPARE(t.header, (QStringList{u"Филиал"_s, u"Блюдо"_s, u"Количество"_s, u"Чистая сумма"_s}));
        // One line per row of the answer and one for the totals.
        QCOMPARE(t.rows.size(), two.value(u"rows"_s).toArray().size() + 1);
        // The totals line fills the second row field with an empty string, which keeps its two
        // figures under their own headers: two fields and two measures make four columns.
        QCOMPARE(t.rows.last().mid(0, 2), (QVariantList{u"Итого"_s, QString()}));
        QCOMPARE(t.rows.last().size(), 4);
        // With column fields and a value filter.
        r->_apply(PivotSetup::make({.rows = {u"branch"_s},
                                    .columns = {u"weekday"_s},
                                    .measures = {u"revenue"_s, u"orders"_s},
                                    .filters = branches,
                                    .sort = u"revenue"_s}));
        QVERIFY(h.loaded());
        t = r->_table();
        QCOMPARE(t.header.mid(0, 3), (QStringList{u"Филиал"_s, u"Пн · Чистая сумма"_s, u"Пн · Заказы"_s}));
        // One row field, seven weekdays with two measures each and two totals make 17. The totals
        // therefore start at index 15, where the next check cuts the list.
        QCOMPARE(t.header.size(), 1 + 7 * 2 + 2);
        QCOMPARE(t.header.mid(15), (QStringList{u"Итого · Чистая сумма"_s, u"Итого · Заказы"_s}));
        // A pair without a cell still has to take its place in the line, or the figures after it
        // would slide under the wrong weekday.
        QCOMPARE(t.rows.first().size(), t.header.size());
        QCOMPARE(t.rows.last().size(), t.header.size());
        QStringList labels;
        for (const auto& [label, value] : t.meta)
            labels << label;
        // The checks below read the details by index and rely on this order.
        QCOMPARE(labels, (QStringList{u"Период"_s, u"Где"_s, u"Канал"_s, u"Филиал"_s, u"Сортировка"_s}));
        QCOMPARE(t.meta[2].second, u"Касса"_s);
        // The labels are written, not the keys, with a comma between the values.
        QCOMPARE(t.meta[3].second, u"Абая 52, Достык 91"_s);
        // The setup names no direction, so this is also the default one: the largest first.
        QCOMPARE(t.meta[4].second, u"Чистая сумма, сначала больше"_s);
        // The value filter on two branches does not change this line; it has a line of its own
        // above.
        QCOMPARE(t.meta[1].second, u"Вся сеть"_s);
    }

    // Each menu entry reaches its writer; the printed page writes numbers as the screen does.
    void exportMenu_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("excel") << u"export-excel"_s << u".xlsx"_s;
        QTest::newRow("csv") << u"export-csv"_s << u".csv"_s;
        QTest::newRow("print") << u"export-print"_s << u".html"_s;
    }
    // The savers are replaced by one that keeps the file in memory, so each entry runs its real
    // writer up to the point of saving and the result can be examined.
    void exportMenu() {
        QFETCH(QString, entry);
        QFETCH(QString, suffix);
        HooksBack back;
        QList<SaveFile> saved;
        // The file is taken by value, so it belongs to the coroutine itself. The list is captured
        // by reference and has to outlive the export.
        const FileSaver keep = [&saved](SaveFile file) -> QCoro::Task<std::optional<QString>> {
            saved << file;
            co_return file.name;
        };
        excelSaver() = keep;
        csvSaver() = keep;
        pageSaver() = keep;
        // Reports that nothing was printed. The page then goes to the page saver, which is why the
        // print entry also ends in a saved file.
        pagePrinter() = [](PrintJob) -> QCoro::Task<bool> { co_return false; };
        Host h;
        QJsonObject table = sampleTable(u"branch-by-weekday"_s);
        // Known totals replace the sample's, with one large enough to need grouping and an average
        // that is missing.
        table.insert(u"total"_s, QJsonObject{{u"revenue"_s, u"1234567.40"_s},
                                             {u"orders"_s, 12345},
                                             {u"avgCheck"_s, QJsonValue()}});
        h.server().on("GET", kPivot, FakeResponse::json(table));
        h.open();
        QVERIFY(h.loaded());
        h.press(u"pivotExport"_s);
        QTRY_COMPARE(h.menuKeys(), (QStringList{u"export-excel"_s, u"export-csv"_s, u"export-print"_s}));
        h.pressVisible(entry);
        QTRY_COMPARE(saved.size(), 1);
        QVERIFY(saved.first().name.startsWith(u"Сводная "_s));
        QVERIFY(saved.first().name.endsWith(suffix));
        // The page may hold a non-breaking space as the character itself or as an entity, so both
        // spellings are accepted.
        if (entry == u"export-print") {
            const QString page = QString::fromUtf8(saved.first().bytes);
            QVERIFY(page.contains(u"1\u00A0234\u00A0567\u00A0₸"_s) ||
                    page.contains(u"1&nbsp;234&nbsp;567&nbsp;₸"_s));
            QVERIFY(page.contains(u"12\u00A0345"_s) || page.contains(u"12&nbsp;345"_s));
        }
    }

    // Closed while its table, a silent refresh or a save is out: the answers reach nothing.
    // A new language re-texts the report where it stands: the setup panel (and, narrow, its
    // focused setup button) and the result stay, their words in the new language, nothing is read;
    // a theme switch keeps them too.
    void aLanguageSwitchKeepsTheSetup_data() {
        // The two widths lie on either side of 1000, the limit the checks below use for the setup
        // button and the summary.
        QTest::addColumn<int>("width");
        QTest::newRow("wide") << 1200;
        QTest::newRow("narrow") << 700;
    }
    void aLanguageSwitchKeepsTheSetup() {
        QFETCH(int, width);
        Host h;
        h.open(width);
        QVERIFY(h.loaded());
        // A QPointer turns null when its widget is deleted. That makes a rebuilt panel detectable,
        // where a plain pointer could match a new widget that got the same address.
        const QPointer<TabroPanel> panel = h.find<TabroPanel>(u"pivotSetupPanel"_s);
        QVERIFY(panel);
        const QPointer<TabroButton> setup = h.find<TabroButton>(u"pivotSetup"_s);
        QCOMPARE(bool(setup), width < 1000);
        if (setup) {
            // Focus is lost when a widget is replaced, so keeping it is the sign a keyboard user
            // would notice.
            setup->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(setup->hasFocus());
        }
        const QString title = panel->findChild<QLabel*>()->text();
        const QPointer<QWidget> buttons = h.find(u"pivotViewButtons"_s);
        const QPointer<TabroSelectButton> presets = h.find<TabroSelectButton>(u"pivotPresets"_s);
        const QPointer<QLabel> summary = h.find<QLabel>(u"summaryRows"_s);
        QVERIFY(buttons && presets);
        QCOMPARE(bool(summary), width < 1000);
        // Grid and cards are unrelated types to the conditional operator, so both are cast to
        // QWidget. One pointer then serves both layouts.
        const QPointer<QWidget> result = h.report->grid() ? static_cast<QWidget*>(h.report->grid())
                                                          : static_cast<QWidget*>(h.report->cards());
        QVERIFY(result);
        const qsizetype sent = h.server().requests().size();

        const auto russianAgain = switchAppLanguage(u"kk"_qs);
        // The new texts may be applied through queued events, so those have to run before anything
        // is compared.
        QVERIFY(queuedWorkDone());
        QCOMPARE(h.find<TabroPanel>(u"pivotSetupPanel"_s), panel.data());
        QVERIFY(panel->findChild<QLabel*>()->text() != title);
        if (setup) {
            QVERIFY(setup && setup->hasFocus());
            QCOMPARE(setup->params().label, Strings::of(setup).reports().setupButton());
        }
        const ReportsTexts& kk = stringsFor(u"kk"_qs).reports();
        QVERIFY(buttons && presets);
        QCOMPARE(h.find(u"pivotViewButtons"_s), buttons.data());
        QCOMPARE(presets->params().value, kk.presetsButton());
        if (summary) {
            QCOMPARE(h.find<QLabel>(u"summaryRows"_s), summary.data());
            // The summary is rich text, so the label is escaped before it is searched for. On
            // failure the whole text is printed.
            QVERIFY2(summary->text().contains(kk.rowsLabel().toHtmlEscaped()), qPrintable(summary->text()));
        }
        QVERIFY(result);
        if (h.report->grid()) {
            QCOMPARE(h.report->grid(), result.data());
            // The model keeps its measure keys and changes their labels, so the expected word can
            // be looked up from the grid's own first measure.
            QCOMPARE(h.report->grid()->model().measureLabels.first(),
                     kk.pivotMeasure(h.report->grid()->model().measures.first()));
        } else {
            QCOMPARE(h.report->cards(), result.data());
            QCOMPARE(h.report->cards()->cards().back().title, kk.pivotTotal());
        }
        // Compared with the count taken before the switch: the words are rebuilt from the answer
        // already held.
        QCOMPARE(h.server().requests().size(), sent);

        const KitScope dark({.theme = kitTheme(TabroBrightness::dark)});
        QVERIFY(queuedWorkDone());
        QCOMPARE(h.find<TabroPanel>(u"pivotSetupPanel"_s), panel.data());
        QVERIFY(buttons && presets);
        QCOMPARE(h.find(u"pivotViewButtons"_s), buttons.data());
        if (summary) {
            QCOMPARE(h.find<QLabel>(u"summaryRows"_s), summary.data());
            // The summary's rich text has the muted colour written into it, so it must be
            // rewritten for the new theme even though the label stays the same widget.
            QVERIFY(summary->text().contains(TabroTheme::of(summary).neutrals.muted.name()));
        }
        QVERIFY(result);
        QCOMPARE(h.report->grid() ? static_cast<QWidget*>(h.report->grid()) : static_cast<QWidget*>(h.report->cards()),
                 result.data());
        QCOMPARE(h.server().requests().size(), sent);
    }

    void closedMidway_data() {
        QTest::addColumn<QString>("what");
        QTest::newRow("load") << u"load"_s;
        QTest::newRow("refresh") << u"refresh"_s;
        QTest::newRow("save") << u"save"_s;
    }
    // The three cases differ in which call is held while the report is deleted: the opening load,
    // a silent refresh or the saving of a view.
    void closedMidway() {
        QFETCH(QString, what);
        Host h;
        FakeHold hold;
        // Queued before opening because opening sends this request. The other cases load normally
        // first and hold the call that comes after.
        if (what == u"load")
            h.server().queue("GET", kPivot, FakeResponse::json(sampleTable(u"branch"_s)).held(hold));
        PivotReport* r = h.open();
        if (what != u"load") {
            QVERIFY(h.loaded());
            if (what == u"refresh") {
                h.server().queue("GET", kPivot, FakeResponse::json(sampleTable(u"branch"_s)).held(hold));
                // The length of the interval does not matter here, since the tick comes from
                // fire().
                r->_setAuto(15);
                h.hand.fire();
            } else {
                h.server().on("POST", kViews, FakeResponse::json(view(u"x"_s, u"X"_s, false, {})).held(hold));
                r->_save(u"X"_s, false);
            }
        }
        // The call has to be at the server before the report is deleted; otherwise nothing would
        // be out and the case would prove nothing.
        QVERIFY(hold.waitForRequest());
        delete r;
        hold.release();
        // The released answer is delivered during this wait, with the report already gone. A reply
        // handler that still used the report would run here.
        QVERIFY(allAnswered(*h.c().api().client()));
        // The host's pointer follows the report's lifetime and must be null once it is deleted.
        QVERIFY(!h.report);
    }
};

TABRO_TEST(PivotViewsTest)
#include "pivot_views_test.moc"
