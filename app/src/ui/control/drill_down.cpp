/*
 * Shows the rows behind a KPI's number on a full page and fetches further ones on demand.
 * openDrillDown() reads the first answer before it opens the page, so the page starts with its
 * rows in place and asks the server only for what follows. The page keeps the offset of the next
 * answer: showMore() reads with it, replaces it and appends the rows, and apply() brings the count
 * and the button in line. The list holds rows as data and describes them as shapes when asked; a
 * tap comes back through a callback to openRow(), which starts the page of the server object.
 */
#include "ui/control/drill_down.h"

#include "api/api_exception.h"
#include "async/owner_watch.h"
#include "async/spawn.h"
#include "format/display_forms.h"
#include "i18n/control/control_texts.h"
#include "i18n/common/strings.h"
#include "state/control/control_api.h"
#include "theme/tabro_icon.h"
#include "ui/common/bound_texts.h"
#include "ui/common/theme_inks.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/value_texts.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/control/core_object.h"
#include "widgets/kit_widget.h"
#include "widgets/controls.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
const QString kMore = u"more"_s;

// [0-9], not \d: Qt's \d takes the digits of other scripts too.
const QRegularExpression& number() {
    // The whole text must be a number with a point as its separator: "-12.5" matches, "12,5" and
    // "12 min" do not. A date such as "2024-05-01" is therefore not numeric.
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(u"-?[0-9]+(\\.[0-9]+)?"_s));
    return pattern;
}
// Tests the beginning alone, so "2024-05-01T10:00" passes as well as the bare date.
const QRegularExpression& dateStart() {
    static const QRegularExpression pattern(u"^[0-9]{4}-[0-9]{2}-[0-9]{2}"_s);
    return pattern;
}
} // namespace

// The first rule that fits decides: minutes, by the unit or by the row's type, then money, then a
// date. A DELIVERY row with "12" reads as minutes even when the unit is MONEY. A value that is not
// numeric passes over the first two rules whatever its unit.
QString drillRowValue(const ControlTexts& t, const QString& unit, const QString& type, const QString& value) {
    const bool numeric = number().match(value).hasMatch();
    if ((unit == u"MINUTES" || type == u"KITCHEN_TASK" || type == u"DELIVERY") && numeric)
        return t.minutesValue(value);
    if (unit == u"MONEY" && numeric)
        return tenge(value);
    if (dateStart().match(value).hasMatch())
        return dmy(value);
    // What is left gets a decimal comma: "3.5" becomes "3,5". replace() changes its string in
    // place, hence the copy of the const value.
    return QString(value).replace(u'.', u',');
}

// Without a start the general word is used, even if an end is given. Equal ends make one day;
// otherwise it is a range.
QString drillPeriodText(const ControlTexts& t, const DrillPage& answer) {
    const std::optional<QString>& from = answer.from;
    const std::optional<QString>& to = answer.to;
    if (!from)
        return t.period();
    if (from == to)
        return t.onDay(dmy(*from));
    return t.fromTo(dmy(*from), dmy(to.value_or(QString())));
}

// kpi and note are taken by value because the coroutine suspends: the caller's own objects may be
// gone when it resumes.
QCoro::Task<void> openDrillDown(QWidget* context, BusinessController& c, DashboardKpi kpi, std::optional<QString> note) {
    const TabroOwnerWatch<QWidget> page(context);
    const QString path = kpi.drillPath.value_or(QString());
    BusinessController* controller = &c;
    auto firstCall = guard(context, [controller, path] { return ControlApi(*controller).drillPage(path); });
    const std::optional<std::optional<DrillPage>> first = co_await page.step(firstCall);
    // guard gives none when the context went away; an empty answer opens nothing.
    if (!first || !*first)
        co_return;
    const DrillPage answer = **first;
    auto pageCall = openFullPage(context, u"drillDownFull"_s, [controller, kpi, path, answer, note](QWidget* holder) {
        return new DrillDownPage(*controller, {.kpi = kpi, .path = path, .answer = answer, .note = note}, holder);
    });
    co_await page.step(pageCall);
}

// ---- Rows ---------------------------------------------------------------------------------------

DrillRows::DrillRows(QString unit, std::function<void(const DrillRow&)> onOpen, QWidget* parent)
    : TabroShapeList(parent), _unit(std::move(unit)), _onOpen(std::move(onOpen)) {
    setObjectName(u"drillRows"_s);
    setDividers(true);
}

void DrillRows::setRows(std::vector<DrillRow> rows) {
    _rows = std::move(rows);
    shapesChanged();
}

void DrillRows::append(std::vector<DrillRow> rows) {
    // Read before the rows go in, this is the index of the first new one: with 20 rows held and 10
    // added, rowsAppended() gets 20.
    const int from = count();
    _rows.reserve(_rows.size() + rows.size());
    for (DrillRow& row : rows)
        _rows.push_back(std::move(row));
    rowsAppended(from);
}

// A linear search that gives the first row with the key, or -1 when there is none.
int DrillRows::indexOf(const QString& key) const {
    for (size_t i = 0; i < _rows.size(); ++i)
        if (_rows[i].key == key)
            return int(i);
    return -1;
}

// index must lie within the rows; it is not checked. A row without a value shows just the kind of
// its object, with no dot after it.
QString DrillRows::subtitle(int index) const {
    const DrillRow& row = _rows[size_t(index)];
    const ControlTexts& t = Strings::of(this).control();
    QString subtitle = t.refType(row.type);
    if (row.value)
        subtitle += u" · "_s + drillRowValue(t, _unit, row.type, *row.value);
    return subtitle;
}

TabroRowShape DrillRows::makeShape(int index) const {
    const DrillRow& row = _rows[size_t(index)];
    TabroRowShape shape{.title = row.title, .subtitle = subtitle(index)};
    if (!row.path.isEmpty()) {
        // The mark says the row opens its object; the row's tap opens it.
        shape.parts.push_back({.key = u"open-"_s + row.key,
                               .kind = TabroPartKind::badge,
                               .icon = TabroIcon::named(u"open_in_new"),
                               .tone = TabroStatus::neutral});
        // The tap holds its own copies of the callback and the row: append() may move the vector's
        // elements, and a reference to one would dangle.
        shape.onTap = [onOpen = _onOpen, row] { onOpen(row); };
    }
    return shape;
}

// The subtitles are put in words when described: a change of language describes them again.
void DrillRows::retranslate() {
    shapesChanged();
}

// ---- The page -----------------------------------------------------------------------------------

DrillDownPage::DrillDownPage(BusinessController& controller, Params params, QWidget* parent)
    : AppScreen(controller, parent), _params(std::move(params)) {
    setObjectName(u"drillDownPage"_s);
    // Set before the period text is bound and apply() runs, since both read it to tell whether
    // more rows follow.
    _next = _params.answer.nextOffset;

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    BoundTexts& texts = boundTexts(this);
    auto* bar = new TitledBar(QString());
    texts.text(bar->title(), [name = _params.kpi.name](const Strings& s) { return s.control().drillTitle(name); });
    column->addWidget(bar);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(u"drillDown"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget;
    auto* lines = new QVBoxLayout(body);
    lines->setContentsMargins(16, 8, 16, 16);
    lines->setSpacing(8);
    QLabel* formula = tabroMakeLabel(body, _params.answer.formula);
    formula->setObjectName(u"drillFormula"_s);
    formula->setVisible(!_params.answer.formula.isEmpty());
    inkLabel(formula, 13, 400, LabelInk::muted);
    lines->addWidget(formula);
    _period = tabroMakeLabel(body, QString());
    _period->setObjectName(u"drillPeriod"_s);
    inkLabel(_period, 13, 400, LabelInk::muted);
    lines->addWidget(_period);
    if (_params.note) {
        QLabel* note = tabroMakeLabel(body, *_params.note);
        note->setObjectName(u"drillNote"_s);
        inkLabel(note, 13, 400, LabelInk::muted);
        lines->addWidget(note);
    }
    auto* divider = new TabroDivider(Qt::Horizontal, body);
    divider->setObjectName(u"drillDivider"_s);
    lines->addWidget(divider);
    _empty = texts.text(tabroMakeLabel(body, QString()), &ControlTexts::noOperations);
    _empty->setObjectName(u"drillEmpty"_s);
    inkLabel(_empty, 14, 400, LabelInk::muted);
    lines->addWidget(_empty);
    _rows = new DrillRows(_params.kpi.unit, [this](const DrillRow& row) { openRow(row); }, body);
    // The rows go in before the period text is bound below, as periodLine() counts them.
    _rows->setRows(rowsOf(_params.answer.rows));
    texts.text(_period, [this](const Strings& s) { return periodLine(s.control()); });
    lines->addWidget(_rows);
    _more = texts.text(new TabroButton({.kind = TabroButtonKind::text, .compact = true, .key = u"drillMore"_s}, body),
                       &ControlTexts::showMore);
    lines->addWidget(_more, 0, Qt::AlignLeft);
    lines->addStretch(1);
    scroll->setWidget(body);
    column->addWidget(scroll, 1);

    apply();
}

std::vector<DrillRow> DrillDownPage::rowsOf(const QList<DrillItem>& rows) {
    std::vector<DrillRow> out;
    out.reserve(size_t(rows.size()));
    for (const DrillItem& row : rows) {
        // The label is stored twice: title is painted in the row, label titles the object's page
        // in openRow(). The prefix belongs to the key, so indexOf() finds the row with id "7" by
        // "drillRow-7".
        out.push_back({.key = u"drillRow-"_s + row.id,
                       .title = row.label,
                       .type = row.type,
                       .value = row.value,
                       .label = row.label,
                       .path = row.path});
    }
    return out;
}

bool DrillDownPage::busy() const {
    return calls().busy(kMore);
}

QString DrillDownPage::periodLine(const ControlTexts& t) const {
    return drillPeriodText(t, _params.answer) + u" · "_s + t.rowsShown(_rows->count(), _next.has_value());
}

void DrillDownPage::apply() {
    // The binding made in the constructor follows the language; a new row count has to be written
    // here.
    _period->setText(periodLine(Strings::of(this).control()));
    _empty->setVisible(_rows->count() == 0);
    _more->setVisible(_next.has_value());
    // While a page loads the button has no action, and it gets its own back on the next apply()
    // after the load.
    _more->setAction(busy() ? std::function<void()>() : [this] { showMore(); });
}

void DrillDownPage::showMore() {
    if (!_next || busy())
        return;
    calls().run(kMore, [this, path = _params.path, next = *_next](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // Always from the page's own path, never the last page's address.
        auto pageCall =
            guard(this, [c, path, next] { return ControlApi(*c).drillPage(ControlApi::withOffset(path, next)); });
        const std::optional<std::optional<DrillPage>> page = co_await ticket.step(pageCall);
        // Neither case touches _next or the rows, so another press asks for the same offset again.
        if (!page || !*page)
            co_return;
        const DrillPage& answer = **page;
        // Replaced before apply(), which hides the button when the answer names no further offset.
        _next = answer.nextOffset;
        _rows->append(rowsOf(answer.rows));
        apply();
    });
    // Runs right after the call is started, so that the button is held while the page loads.
    apply();
}

void DrillDownPage::openRow(const DrillRow& row) {
    if (row.path.isEmpty())
        return;
    // A tap cannot wait for the page to close, so the coroutine is spawned. It takes label and
    // path by value and does not need row to stay alive.
    spawn(openCoreObject(this, controller(), row.label, row.path), u"drill-down object"_s);
}

#include "moc_drill_down.cpp"
