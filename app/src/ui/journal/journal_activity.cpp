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
#include "widgets/components.h"

#include <QHBoxLayout>
#include <QJsonArray>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <cmath>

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

void clearBox(QVBoxLayout* box) {
    tabroEmptyLayout(box);
}

// A row of the wide table: the first cell at share 1.6, the others at 1.
QWidget* tableLine(const QList<QWidget*>& cells, const QString& key, std::optional<QColor> fill) {
    auto* line = new QWidget;
    line->setObjectName(key);
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(12, 8, 12, 8);
    row->setSpacing(10);
    for (int i = 0; i < cells.size(); ++i) {
        cells[i]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        row->addWidget(cells[i], i == 0 ? 16 : 10);
    }
    if (fill) {
        line->setAutoFillBackground(true);
        QPalette palette = line->palette();
        palette.setColor(QPalette::Window, *fill);
        line->setPalette(palette);
    }
    return line;
}

} // namespace

_ActivityNumber::_ActivityNumber(const QString& text, std::function<void()> onTap, QWidget* parent)
    : QLabel(text, parent), _onTap(std::move(onTap)) {
    if (_onTap) {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
    }
}

void _ActivityNumber::tap() {
    if (_onTap) {
        const auto onTap = _onTap;
        onTap(); // may rebuild the table
    }
}

void _ActivityNumber::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        tap();
    else
        QLabel::mouseReleaseEvent(event);
}

void _ActivityNumber::keyPressEvent(QKeyEvent* event) {
    if (_onTap &&
        (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space))
        tap();
    else
        QLabel::keyPressEvent(event);
}

_Activity::_Activity(BusinessController& controller, JournalMetricAction onMetric, QWidget* parent)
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

void _Activity::restyle() {
    _redraw();
}
void _Activity::retranslate() {
    _redraw();
}

void _Activity::resizeEvent(QResizeEvent* event) {
    AppScreen::resizeEvent(event);
    if (_loader->data() && reportWide(this) != _shownWide)
        _redraw();
}

void _Activity::_redraw() {
    const JournalTexts& t = Strings::of(this).journal();
    clearBox(_barBox);
    const bool loaded = _loader->data().has_value();
    ReportFilterBarParams bar{.controller = &controller(), .note = t.activityNote()};
    if (loaded)
        bar.onExcel = [this] { _excel(); };
    _barBox->addWidget(new ReportFilterBar(std::move(bar)));
    clearBox(_body);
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

QWidget* _Activity::_wide(const QJsonObject& data) {
    const JournalTexts& t = Strings::of(this).journal();
    const TabroTheme& th = theme();
    const QList<QJsonObject> metrics = objects(data.value(u"metrics"));
    auto* table = new QWidget;
    table->setObjectName(u"activityTable"_s);
    auto* lines = new QVBoxLayout(table);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(0);

    QList<QWidget*> head{tabroPlainLabel(t.colEmployee(), 12, 600, th.neutrals.muted)};
    for (const QJsonObject& metric : metrics)
        head << tabroPlainLabel(journalText(metric, u"name"), 12, 600, th.neutrals.muted);
    lines->addWidget(tableLine(head, QString(), std::nullopt));

    for (const QJsonObject& row : objects(data.value(u"rows"))) {
        const QJsonObject actor = row.value(u"actor").toObject();
        const QJsonObject counts = row.value(u"counts").toObject();
        const QString who = actorKey(actor);
        QList<QWidget*> cells{tabroPlainLabel(journalText(actor, u"name"), 14, 600, th.neutrals.text)};
        for (const QJsonObject& metric : metrics) {
            const QString code = journalText(metric, u"code");
            const QString name = journalText(metric, u"name");
            const double whole = std::trunc(counts.value(code).toDouble());
            if (whole == 0) {
                cells << tabroPlainLabel(u"0"_s, 14, 400, th.neutrals.muted);
                continue;
            }
            auto* number = new _ActivityNumber(QString::number(qint64(whole)),
                                               [this, code, name, actor] { _onMetric(code, name, actor); });
            tabroStyleLabel(number, 14, whole >= 1 ? 600 : 400,
                            whole >= 1 ? th.neutrals.text : th.neutrals.muted);
            QFont font = number->font();
            font.setUnderline(true);
            number->setFont(font);
            number->setObjectName(u"activity-"_s + who + u"-"_s + code);
            cells << number;
        }
        lines->addWidget(tableLine(cells, u"activityRow-"_s + who, std::nullopt));
    }

    const QJsonObject totals = data.value(u"totals").toObject();
    QList<QWidget*> total{tabroPlainLabel(t.activityTotal(), 14, 700, th.neutrals.text)};
    for (const QJsonObject& metric : metrics) {
        const double whole = std::trunc(totals.value(journalText(metric, u"code")).toDouble());
        total << tabroPlainLabel(QString::number(qint64(whole)), 14, 700, th.neutrals.text);
    }
    lines->addWidget(tableLine(total, u"activityTotal"_s, th.neutrals.background));
    return new TabroPanel({.child = table});
}

QWidget* _Activity::_narrow(const QJsonObject& data) {
    const TabroTheme& th = theme();
    const QList<QJsonObject> metrics = objects(data.value(u"metrics"));
    auto* cards = new QWidget;
    auto* column = new QVBoxLayout(cards);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    for (const QJsonObject& row : objects(data.value(u"rows"))) {
        const QJsonObject actor = row.value(u"actor").toObject();
        const QJsonObject counts = row.value(u"counts").toObject();
        const QString who = actorKey(actor);
        auto* inner = new QWidget;
        auto* lines = new QVBoxLayout(inner);
        lines->setContentsMargins(0, 0, 0, 0);
        lines->setSpacing(4);
        lines->addWidget(tabroPlainLabel(journalText(actor, u"name"), 15, 600, th.neutrals.text));
        QList<QPair<QJsonObject, QJsonValue>> shown;
        for (const QJsonObject& metric : metrics) {
            const QJsonValue count = counts.value(journalText(metric, u"code"));
            if (count.toDouble() > 0)
                shown.append({metric, count});
        }
        for (int i = 0; i < shown.size(); ++i) {
            const QString code = journalText(shown[i].first, u"code");
            const QString name = journalText(shown[i].first, u"name");
            auto* line =
                new TabroListRow({.title = name,
                                  .value = sentCount(shown[i].second),
                                  .onTap = [this, code, name, actor] { _onMetric(code, name, actor); },
                                  .last = i + 1 == shown.size()});
            line->setObjectName(u"activity-"_s + who + u"-"_s + code);
            lines->addWidget(line);
        }
        auto* card = new TabroCard({.child = inner});
        card->setObjectName(u"activityRow-"_s + who);
        column->addWidget(card);
    }
    return cards;
}

QStringList _Activity::excelHeader() const {
    QStringList header{Strings::of(this).journal().colEmployee()};
    if (_loader->data())
        for (const QJsonObject& metric : objects(_loader->data()->value(u"metrics")))
            header << journalText(metric, u"name");
    return header;
}

QList<QVariantList> _Activity::excelRows() const {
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

void _Activity::_excel() {
    calls().run(u"excel"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto saveCall = exportExcel(this, controller(), Strings::of(this).journal().tabActivity(),
                                    excelHeader(), excelRows());
        co_await ticket.step(saveCall);
    });
}
