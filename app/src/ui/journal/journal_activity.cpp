#include "ui/journal/journal_activity.h"

#include "i18n/journal_texts.h"
#include "i18n/reports.h"
#include "i18n/strings.h"
#include "state/journal_api.h"
#include "state/report_filter.h"
#include "ui/journal/journal_common.h"
#include "ui/journal/journal_screen.h"
#include "ui/reports/report_export.h"
#include "ui/reports/report_filter_bar.h"
#include "ui/reports/report_loader.h"
#include "ui/reports/report_page.h"
#include "widgets/charts.h"
#include "widgets/card_column.h"
#include "widgets/components.h"
#include "widgets/table.h"

#include <QHBoxLayout>
#include <QJsonArray>
#include <QLocale>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

QString actorKey(const QJsonObject& actor) {
    const QString id = journalKey(actor.value(u"id"));
    return id.isEmpty() ? u"system"_s : id;
}

QList<QJsonObject> objects(const QJsonValue& value) {
    QList<QJsonObject> out;
    for (const QJsonValue& item : value.toArray())
        out << item.toObject();
    return out;
}

// A count as the server sent it; a missing one is 0.
QString sentCount(const QJsonValue& value) {
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    return u"0"_s;
}

} // namespace

Activity::Activity(BusinessController& controller, JournalMetricAction onMetric, QWidget* parent)
    : AppScreen(controller, parent), _onMetric(std::move(onMetric)) {
    setObjectName(u"journalActivityScreen"_s);
    BusinessController* c = &controller;
    _loader = new ReportLoader(this, controller, [c](ReportFilter filter) {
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
    connect(_loader, &ReportLoader::changed, this, [this] { _redraw(); });
    _redraw();
}

void Activity::restyle() {
    _redraw();
}
void Activity::retranslate() {
    _redraw();
}

void Activity::resizeEvent(QResizeEvent* event) {
    AppScreen::resizeEvent(event);
    if (_loader->data() && reportWide(this) != _shownWide)
        _redraw();
}

void Activity::_redraw() {
    const JournalTexts& t = Strings::of(this).journal();
    tabroEmptyLayout(_barBox);
    const bool loaded = _loader->data().has_value();
    ReportFilterBarParams bar{.controller = &controller(), .note = t.activityNote()};
    if (loaded)
        bar.onExcel = [this] { _excel(); };
    _barBox->addWidget(new ReportFilterBar(std::move(bar)));
    tabroEmptyLayout(_body);
    if (!loaded)
        return;
    const QJsonObject& data = *_loader->data();
    _shownWide = reportWide(this);
    if (objects(data.value(u"rows")).isEmpty()) {
        _body->addWidget(
            tabroPlainLabel(t.activityEmpty(), 14, 400, theme().neutrals.muted, u"activityEmpty"_s));
        return;
    }
    _body->addWidget(_shownWide ? _wide(data) : _narrow(data));
}

QWidget* Activity::_wide(const QJsonObject& data) {
    const JournalTexts& t = Strings::of(this).journal();
    const TabroTheme& th = theme();
    const QList<QJsonObject> metrics = objects(data.value(u"metrics"));
    // The kit's table, painted: a number of a person is a link of its own key that opens its
    // events; 0 is plain.
    std::vector<TabroTableColumn> columns{{.caption = t.colEmployee(), .share = 1.6}};
    for (const QJsonObject& metric : metrics)
        columns.push_back({.caption = journalText(metric, u"name")});
    // Rows are made when first painted or read: a page of hundreds makes only those in view.
    struct Made {
        QList<QJsonObject> people;
        QList<QJsonObject> metrics;
        QJsonObject totals;
    };
    auto made = std::make_shared<const Made>(Made{objects(data.value(u"rows")), metrics, data.value(u"totals").toObject()});
    const QColor text = th.neutrals.text;
    const QColor muted = th.neutrals.muted;
    const QString totalLabel = t.activityTotal();
    const auto makeRow = [this, made, text, muted, totalLabel](int index) {
        if (index == int(made->people.size())) {
            TabroTableRow total{.cells = {totalLabel}, .highlighted = true, .key = u"activityTotal"_s};
            for (const QJsonObject& metric : made->metrics)
                total.cells << QString::number(
                    qint64(std::trunc(made->totals.value(journalText(metric, u"code")).toDouble())));
            total.styles.assign(size_t(total.cells.size()), TabroTableCellStyle{.weight = 700});
            return total;
        }
        const QJsonObject& row = made->people.at(index);
        const QJsonObject actor = row.value(u"actor").toObject();
        const QJsonObject counts = row.value(u"counts").toObject();
        const QString who = actorKey(actor);
        TabroTableRow line{.cells = {journalText(actor, u"name")}, .key = u"activityRow-"_s + who};
        line.styles.push_back({.weight = 600});
        for (const QJsonObject& metric : made->metrics) {
            const QString code = journalText(metric, u"code");
            const QString name = journalText(metric, u"name");
            const double whole = std::trunc(counts.value(code).toDouble());
            if (whole == 0) {
                line.cells << u"0"_s;
                line.styles.push_back({.color = muted});
                continue;
            }
            line.cells << QString();
            line.styles.push_back(
                {.parts = {{.key = u"activity-"_s + who + u"-"_s + code,
                            .kind = TabroPartKind::link,
                            .text = QString::number(qint64(whole)),
                            .onPress = [this, code, name, actor] { _onMetric(code, name, actor); },
                            .color = whole >= 1 ? text : muted,
                            .weight = whole >= 1 ? 600 : 400}}});
        }
        return line;
    };
    const int count = int(made->people.size()) + 1;
    auto* table = new TabroTable(
        {.columns = std::move(columns), .fitRows = true, .rowCount = count, .makeRow = makeRow});
    table->setObjectName(u"activityTable"_s);
    return new TabroPanel({.child = table});
}

QWidget* Activity::_narrow(const QJsonObject& data) {
    // A painted card per person: the name, then a row per count above 0 that opens its events.
    const QList<QJsonObject> metrics = objects(data.value(u"metrics"));
    std::vector<TabroCardValues> cards;
    for (const QJsonObject& row : objects(data.value(u"rows"))) {
        const QJsonObject actor = row.value(u"actor").toObject();
        const QJsonObject counts = row.value(u"counts").toObject();
        const QString who = actorKey(actor);
        TabroCardValues card{.key = u"activityRow-"_s + who};
        card.lines.push_back(
            {.texts = {{.text = journalText(actor, u"name"), .size = 15, .weight = 600, .ink = TabroCardInk::text}}});
        for (const QJsonObject& metric : metrics) {
            const QJsonValue count = counts.value(journalText(metric, u"code"));
            if (count.toDouble() <= 0)
                continue;
            const QString code = journalText(metric, u"code");
            const QString name = journalText(metric, u"name");
            card.lines.push_back({.texts = {{.text = name, .size = 16, .weight = 600, .ink = TabroCardInk::text}},
                                  .parts = {{.key = u"activity-"_s + who + u"-"_s + code,
                                             .kind = TabroPartKind::link,
                                             .text = sentCount(count),
                                             .accessibleName = name + u' ' + sentCount(count),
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

QStringList Activity::excelHeader() const {
    QStringList header{Strings::of(this).journal().colEmployee()};
    if (_loader->data())
        for (const QJsonObject& metric : objects(_loader->data()->value(u"metrics")))
            header << journalText(metric, u"name");
    return header;
}

QList<QVariantList> Activity::excelRows() const {
    QList<QVariantList> rows;
    if (!_loader->data())
        return rows;
    const QList<QJsonObject> metrics = objects(_loader->data()->value(u"metrics"));
    for (const QJsonObject& row : objects(_loader->data()->value(u"rows"))) {
        const QJsonObject counts = row.value(u"counts").toObject();
        // Texts, not numbers: the writer marks nothing here as a number.
        QVariantList cells{journalText(row.value(u"actor").toObject(), u"name")};
        for (const QJsonObject& metric : metrics)
            cells << sentCount(counts.value(journalText(metric, u"code")));
        rows << cells;
    }
    return rows;
}

void Activity::_excel() {
    calls().run(u"excel"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto saveCall = exportExcel(this, controller(), Strings::of(this).journal().tabActivity(),
                                    excelHeader(), excelRows());
        co_await ticket.step(saveCall);
    });
}
