/*
 * Shows the journal's event counts per person, as a table on a wide page and as cards on a narrow
 * one. The loader's changed signal drives it: the answer is copied into _data, then the bar and
 * the body are brought in line with it, and the spreadsheet export reads the same copy. Pressing a
 * count goes out through _onMetric with the metric and the person.
 */
#include "ui/journal/journal_activity.h"

#include "i18n/common/strings.h"
#include "i18n/control/journal_texts.h"
#include "i18n/reports/reports_texts.h"
#include "state/control/journal_api.h"
#include "state/reports/report_filter.h"
#include "ui/common/bound_texts.h"
#include "ui/common/report_export.h"
#include "ui/common/theme_inks.h"
#include "ui/journal/journal_common.h"
#include "ui/journal/journal_screen.h"
#include "ui/reports/report_filter_bar.h"
#include "ui/reports/report_loader.h"
#include "ui/reports/report_page.h"
#include "widgets/card_column.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/table.h"

#include <QHBoxLayout>
#include <QLocale>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// An actor with a missing or empty id gets a fixed word, so the row and link keys built from it
// stay readable. Two such actors in one answer would share their keys.
QString actorKey(const JournalActor& actor) {
    const QString id = actor.id.value_or(QString());
    return id.isEmpty() ? u"system"_s : id;
}

} // namespace

Activity::Activity(BusinessController& controller, JournalMetricAction onMetric, QWidget* parent)
    : AppScreen(controller, parent), _onMetric(std::move(onMetric)) {
    setObjectName(u"journalActivityScreen"_s);
    BusinessController* c = &controller;
    _loader = new ReportLoaderOf<JournalActivity>(this, controller, [c](ReportFilter filter) {
        // Only the period and the place: the feed's own filters never narrow the counts.
        return JournalApi(*c).journalActivity(journalDefaultFilters().query(filter));
    });
    auto* bar = new QWidget;
    _barBox = new QVBoxLayout(bar);
    _barBox->setContentsMargins(0, 0, 0, 0);
    auto* body = new QWidget;
    _body = new QVBoxLayout(body);
    _body->setContentsMargins(0, 0, 0, 0);
    _body->setSpacing(12);
    auto* page = new ReportPage({.children = {bar, _loader->placeholder(), body},
                                 .onRefresh = [this] { _loader->reload(); },
                                 .listKey = u"journalActivity"_s});
    page->setObjectName(u"journalActivity"_s);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(page);
    // _data is set before the two calls because both read it: _placeBar to decide on the
    // spreadsheet button, _fillBody for the rows.
    connect(_loader, &ReportLoader::changed, this, [this] {
        _data = _loader->data();
        _placeBar();
        _fillBody();
    });
    // Gives the page its bar before the first answer; the body stays empty until the loader
    // reports a change.
    _placeBar();
}

// A new width class matters only when there is an answer and the page passes from table to cards
// or back; otherwise the body stays as it is.
void Activity::widthChanged(WidthClass) {
    if (_data && reportWide(this) != _shownWide)
        _fillBody();
}

// The bar is made again only to gain or lose its spreadsheet button; its note is bound.
void Activity::_placeBar() {
    const bool loaded = _data.has_value();
    // _barLoaded starts empty and so differs from both true and false: the first call makes a bar
    // in any case. After that a reload that ends in another answer leaves the bar and its focus
    // alone.
    if (_barLoaded == loaded)
        return;
    _barLoaded = loaded;
    tabroEmptyLayout(_barBox);
    ReportFilterBarParams params{.controller = &controller(),
                                 .note = Strings::of(this).journal().activityNote()};
    if (loaded)
        params.onExcel = [this] { _excel(); };
    auto* bar = new ReportFilterBar(std::move(params));
    boundTexts(this).bind(bar, [bar](const Strings& s) { bar->setNote(s.journal().activityNote()); });
    _barBox->addWidget(bar);
}

// The body is made from the answer and the width class; its words are bound, its colours follow
// the theme.
void Activity::_fillBody() {
    // Emptied before the check, so that when the answer is gone no old rows stay on the page.
    tabroEmptyLayout(_body);
    if (!_data)
        return;
    const JournalActivity& data = *_data;
    // Noted for widthChanged, which compares it with the present width to see whether the form on
    // show still fits.
    _shownWide = reportWide(this);
    if (data.rows.isEmpty()) {
        _body->addWidget(boundTexts(this).text(
            themedLabel(QString(), 14, 400, mutedInk, u"activityEmpty"_s),
            &JournalTexts::activityEmpty));
        return;
    }
    _body->addWidget(_shownWide ? _wide(data) : _narrow(data));
}

// Both callbacks below capture data by value, so the table can be made again from its own answer
// even after _data was replaced.
QWidget* Activity::_wide(const JournalActivity& data) {
    const JournalTexts& t = Strings::of(this).journal();
    auto* table = new TabroTable(_tableParams(data, t));
    table->setObjectName(u"activityTable"_s);
    // The captions and the total's label follow the language (set again only in another one);
    // the rows are made when painted.
    boundTexts(this).bind(table, [this, table, data](const Strings& s) {
        // The first caption stands for the language of the whole table. front() is there even
        // without metrics, since _tableParams puts the employee column first.
        if (table->params().columns.front().caption != s.journal().colEmployee())
            table->setParams(_tableParams(data, s.journal()));
    });
    // The rows take their inks when made: made again, in the same table, in the new theme's.
    restyleOnTheme(table, [this, table, data](const TabroTheme&) {
        table->setParams(_tableParams(data, Strings::of(this).journal()));
    });
    return new TabroPanel({.child = table});
}

// The columns are the person and then one per metric, in the answer's order. makeRow adds its
// cells in that same order, so the loops must change together.
TabroTable::Params Activity::_tableParams(const JournalActivity& data, const JournalTexts& t) {
    const TabroTheme& th = theme();
    const QList<JournalCode>& metrics = data.metrics;
    // The kit's table, painted: a number of a person is a link of its own key that opens its
    // events; 0 is plain.
    std::vector<TabroTableColumn> columns{{.caption = t.colEmployee(), .share = 1.6}};
    for (const JournalCode& metric : metrics)
        columns.push_back({.caption = metric.name});
    // Rows are made when first painted or read: a page of hundreds makes only those in view.
    struct Made {
        QList<JournalActivityRow> people;
        QList<JournalCode> metrics;
        QHash<QString, JournalCount> totals;
    };
    // Copies of makeRow share this one set of rows, which lives as long as one of them does; the
    // data argument may be gone when a row is painted.
    auto made = std::make_shared<const Made>(Made{data.rows, metrics, data.totals});
    const QColor text = th.neutrals.text;
    const QColor muted = th.neutrals.muted;
    // The two colours and this label are fixed now, not at painting. A new theme or language
    // therefore needs new params, which the callbacks in _wide set.
    const QString totalLabel = t.activityTotal();
    const auto makeRow = [this, made, text, muted, totalLabel](int index) {
        // The index after the last person is the total: with 3 people there are 4 rows, 0 to 2 for
        // the people and 3 for the total.
        if (index == int(made->people.size())) {
            TabroTableRow total{.cells = {totalLabel}, .highlighted = true, .key = u"activityTotal"_s};
            // A metric missing from the totals reads as a default JournalCount, so the row still
            // has a cell under each column.
            for (const JournalCode& metric : made->metrics)
                total.cells << QString::number(made->totals.value(metric.code).whole);
            // Sized after the cells are in, one style for each: a label and 5 metrics make 6.
            total.styles.assign(size_t(total.cells.size()), TabroTableCellStyle{.weight = 700});
            return total;
        }
        const JournalActivityRow& row = made->people.at(index);
        const JournalActor& actor = row.actor;
        const QString who = actorKey(actor);
        TabroTableRow line{.cells = {actor.name}, .key = u"activityRow-"_s + who};
        line.styles.push_back({.weight = 600});
        for (const JournalCode& metric : made->metrics) {
            const QString code = metric.code;
            const QString name = metric.name;
            const qint64 whole = row.count(code).whole;
            if (whole == 0) {
                line.cells << u"0"_s;
                line.styles.push_back({.color = muted});
                continue;
            }
            // The number is drawn by the link part below. The empty text keeps the column's place,
            // so that cells and styles stay in step.
            line.cells << QString();
            // whole is not 0 here, so the muted, lighter look is left for negative counts. For an
            // actor without an id and a metric with code X the link's key is activity-system-X.
            line.styles.push_back(
                {.parts = {{.key = u"activity-"_s + who + u"-"_s + code,
                            .kind = TabroPartKind::link,
                            .text = QString::number(whole),
                            .onPress = [this, code, name, actor] { _onMetric(code, name, actor); },
                            .color = whole >= 1 ? text : muted,
                            .weight = whole >= 1 ? 600 : 400}}});
        }
        return line;
    };
    const int count = int(made->people.size()) + 1;
    return {.columns = std::move(columns), .fitRows = true, .rowCount = count, .makeRow = makeRow};
}

// A person without a positive count still gets a card, with the name alone. The totals have no
// card.
QWidget* Activity::_narrow(const JournalActivity& data) {
    // A painted card per person: the name, then a row per count above 0 that opens its events.
    std::vector<TabroCardValues> cards;
    for (const JournalActivityRow& row : data.rows) {
        const JournalActor& actor = row.actor;
        const QString who = actorKey(actor);
        TabroCardValues card{.key = u"activityRow-"_s + who};
        card.lines.push_back(
            {.texts = {{.text = actor.name, .size = 15, .weight = 600, .ink = TabroCardInk::text}}});
        for (const JournalCode& metric : data.metrics) {
            const JournalCount count = row.count(metric.code);
            if (!count.positive)
                continue;
            // Copied, along with the name and the actor, because the press comes long after this
            // loop and its references have ended.
            const QString code = metric.code;
            const QString name = metric.name;
            card.lines.push_back({.texts = {{.text = name, .size = 16, .weight = 600, .ink = TabroCardInk::text}},
                                  .parts = {{.key = u"activity-"_s + who + u"-"_s + code,
                                             .kind = TabroPartKind::link,
                                             .text = count.sent,
                                             .accessibleName = name + u' ' + count.sent,
                                             .onPress = [this, code, name, actor] { _onMetric(code, name, actor); }}},
                                  .listRow = true});
        }
        cards.push_back(std::move(card));
    }
    auto* column = new TabroCardColumn;
    column->setObjectName(u"activityCards"_s);
    column->setLook({.padding = {16, 16, 16, 16}, .gap = 12, .radius = 20});
    column->setCards(std::move(cards));
    return column;
}

// Without an answer the header is the employee column alone. With one it walks the metrics in the
// same order as excelRows, which keeps each count under its caption.
QStringList Activity::excelHeader() const {
    QStringList header{Strings::of(this).journal().colEmployee()};
    if (_data)
        for (const JournalCode& metric : _data->metrics)
            header << metric.name;
    return header;
}

// One row per person; the totals stay out of the spreadsheet.
QList<QVariantList> Activity::excelRows() const {
    QList<QVariantList> rows;
    if (!_data)
        return rows;
    for (const JournalActivityRow& row : _data->rows) {
        // Texts, not numbers: the writer marks nothing here as a number.
        QVariantList cells{row.actor.name};
        for (const JournalCode& metric : _data->metrics)
            cells << row.count(metric.code).sent;
        rows << cells;
    }
    return rows;
}

void Activity::_excel() {
    calls().run(u"excel"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // The header and the rows are built before the wait, so an answer that arrives during the
        // saving does not mix with them.
        auto saveCall = exportExcel(this, controller(), Strings::of(this).journal().tabActivity(),
                                    excelHeader(), excelRows());
        co_await ticket.step(saveCall);
    });
}

#include "moc_journal_activity.cpp"
