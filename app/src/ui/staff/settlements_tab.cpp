/*
 * Shows what employees have been accrued, paid and still owed on a chosen day, and leads from a
 * line to the employee's rows and on to the payroll, order, till session or money operation behind
 * a row. Loading and drawing are apart: _load stores the answer in _answer, and _redraw builds
 * _body from it, so a change of width redraws without another request. _date is the one day that
 * the list, the CSV and the employee sheet ask for. Each request goes through guard, and an empty
 * result ends the call with the screen as it was. Amounts are handled as text, and the static
 * helpers at the top decide on signs and wording.
 */
#include "ui/staff/settlements_tab.h"

#include "async/owner_watch.h"
#include "async/spawn.h"
#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/staff/staff_texts.h"
#include "native/tabro_clipboard.h"
#include "state/common/business_controller.h"
#include "state/common/money.h"
#include "state/common/rights_table.h"
#include "state/finance/finance_api.h"
#include "state/finance/money_transaction_records.h"
#include "state/staff/pay_rules_api.h"
#include "ui/common/bound_texts.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/list_card_page.h"
#include "ui/common/message_area.h"
#include "ui/common/page.h"
#include "ui/common/page_loading.h"
#include "ui/common/relocalized.h"
#include "ui/common/theme_inks.h"
#include "ui/common/value_texts.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/common/wrap_layout.h"
#include "ui/finance/finance_common.h"
#include "ui/finance/payroll/payroll_screen.h"
#include "ui/finance/till/till_sessions_screen.h"
#include "ui/orders/order_card_dialog.h"
#include "ui/staff/pay_form_fields.h"
#include "ui/staff/pick_fields.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"
#include "widgets/screen_parts.h"
#include "widgets/table.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
const QString kLoad = u"load"_s;
constexpr int kSpacing = 12;
constexpr int kWideTile = 200;

// The sheets of a wide window stand a little below its top.
int sheetGap(const QWidget* context) {
    // Measured on the whole window, not on the widget that asks: a width of 1024 gives 16, 1023
    // gives 0.
    return context->window()->width() >= 1024 ? 16 : 0;
}

QString dmyOf(const QString& day) {
    // "2025-03-07" becomes "07.03.2025". Text that is not a valid ISO date is returned as it came,
    // so the reader still sees something.
    const QDate date = QDate::fromString(day, Qt::ISODate);
    return date.isValid() ? date.toString(u"dd.MM.yyyy"_s) : day;
}

} // namespace

// ---- Values -------------------------------------------------------------------------------------

bool SettlementsTab::nonZero(const QString& value) {
    // Looks for a digit from 1 to 9 and parses no number, so neither precision nor the kind of
    // separator matters. "0.00", "-0.00" and empty text count as zero; "-12.50" does not.
    for (const QChar ch : value)
        if (ch >= u'1' && ch <= u'9')
            return true;
    return false;
}

QString SettlementsTab::signedMoney(const std::optional<QString>& value, const FinanceTexts* texts) {
    // The hyphen of the stored text is cut off and a true minus sign put before the formatted
    // rest: "-50.00" becomes the minus sign followed by money("50.00"). A missing or unsigned
    // amount goes to money unchanged.
    if (value && value->startsWith(u'-'))
        return u"\u2212"_s + money(value->mid(1), texts);
    return money(value, texts);
}

QString SettlementsTab::tileValue(const QString& code, const std::optional<QString>& value,
                                  const FinanceTexts* texts) {
    // The code decides the sign here, not the amount: "20.00" is shown plain as accrued, with a
    // plus as received and with a minus as withheld. Only the balance takes its sign from its own
    // text. For the codes that fall through to the end, a zero or missing amount gets no minus.
    if (code == u"accrued")
        return money(value, texts);
    if (code == u"received")
        return u"+"_s + money(value, texts);
    if (code == u"balance")
        return signedMoney(value, texts);
    // Withheld, paid out and pending: what left the employee's side.
    if (value && nonZero(*value))
        return u"\u2212"_s + money(value, texts);
    return money(value, texts);
}

QString SettlementsTab::balanceWords(const StaffTexts& texts, const std::optional<QString>& balance) {
    const QString value = balance.value_or(QString());
    // Zero is tested before the sign, so "-0.00" and a missing balance both read as settled and
    // not as a debt.
    if (!nonZero(value))
        return texts.settled();
    // The wording carries the direction, so the hyphen is cut from the amount: "-50.00" is worded
    // as owing 50.00.
    if (value.startsWith(u'-'))
        return texts.owesNetwork(money(value.mid(1)));
    return texts.toPayAmount(money(value));
}

std::optional<QString> SettlementsTab::figureOf(const SettlementFigures& figures, const QString& code) {
    if (code == u"accrued")
        return figures.accrued;
    if (code == u"withheld")
        return figures.withheld;
    if (code == u"paidOut")
        return figures.paidOut;
    if (code == u"received")
        return figures.received;
    if (code == u"balance")
        return figures.balance;
    // "pending" ends here too, because it is no single field; _tiles gets it from pendingOf.
    return std::nullopt;
}

QString SettlementsTab::pendingOf(const SettlementFigures& figures) {
    // Meals and shortages still pending are shown as one amount. A missing part goes into the sum
    // as empty text.
    return addMoney({figures.pendingMeals.value_or(QString()), figures.pendingShortages.value_or(QString())});
}

bool SettlementsTab::showsReceived(const Settlements& answer) {
    // The total is the quick answer, but a zero or missing total does not rule out amounts on
    // single lines, so those are searched as well.
    if (nonZero(answer.totals.received.value_or(QString())))
        return true;
    for (const SettlementLine& item : answer.items)
        if (nonZero(item.figures.received.value_or(QString())))
            return true;
    return false;
}

QString SettlementsTab::rowLabel(const StaffTexts& texts, const QString& label) {
    QString out = staffKeepTogether(texts, label);
    // The no-break space keeps the number on the same line as its sign when the label wraps.
    out.replace(u"№ "_s, u"№\u00a0"_s);
    return out;
}

std::optional<QString> SettlementsTab::periodOfPath(const QString& path) {
    // "payroll-periods/P/lines/L" and "/payroll-periods/P/lines/L" name the same period.
    const QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
    // Skipping empty parts removes the piece before a leading slash, so the period is at index 1
    // in both spellings. A path of one part, such as "payroll-periods", names no period.
    if (parts.size() < 2)
        return std::nullopt;
    return parts[1];
}

QString SettlementsTab::idOfPath(const QString& path) {
    // "payroll-periods/P/lines/L" gives "L". A path without a slash is returned whole, and one
    // that ends in a slash gives empty text.
    return path.section(u'/', -1);
}

// ---- The tab ------------------------------------------------------------------------------------

SettlementsTab::SettlementsTab(BusinessController& controller, QWidget* parent)
    : AppScreen(controller, parent), _date(ymd(payRulesNow()().date())) {
    setObjectName(u"settlementsTab"_s);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    auto* waiting = tabroMakeLabel(nullptr, QString());
    waiting->setObjectName(u"loadingSettlements"_s);
    waiting->setAlignment(Qt::AlignCenter);
    _loading = new PageLoading(this, waiting, this);
    root->addWidget(_loading);

    _scroll = new QScrollArea(this);
    _scroll->setObjectName(u"settlements"_s);
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setWidgetResizable(true);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget;
    _column = new QVBoxLayout(content);
    _column->setSpacing(16);

    auto* bar = new QWidget;
    auto* wrap = new WrapLayout(bar, kSpacing);
    BoundTexts& texts = boundTexts(this);
    // The field starts on the same _date the first load will use, and later picks come back
    // through setDate.
    auto* dateField = new DatePickField({.value = _date,
                                         .onChanged = [this](const QString& day) { setDate(day); },
                                         .key = u"settlementDate"_s});
    texts.text(dateField, &StaffTexts::settlementDateLabel);
    dateField->setFixedWidth(220);
    wrap->addWidget(dateField);
    auto* csv = new TabroButton({.action = [this] { _copyCsv(); },
                                 .glyph = TabroIcon::named(u"table_chart"),
                                 .kind = TabroButtonKind::secondary,
                                 .key = u"settlementsCsv"_s});
    texts.text(csv, &StaffTexts::toExcel);
    wrap->addWidget(csv);
    _column->addWidget(bar);
    // The column now holds the bar at index 0 and this stretch after it. _redraw inserts the body
    // at index 1, between the two, so a widget added above the body would require that index to
    // change.
    _column->addStretch(1);
    _scroll->setWidget(content);
    root->addWidget(_scroll);

    // In place of the pull gesture: F5 loads again.
    addRefreshKey(this, [this] { spawn(_load(), u"settlements"_s); })->setObjectName(u"settlementsRefresh"_s);
}

bool SettlementsTab::_wide() const {
    const PageScope* scope = PageScope::maybeOf(this);
    // Both tests must agree: a page scope that is not wide gives the narrow layout even if the
    // width would do. Without a scope the width alone decides.
    return (!scope || scope->data().wide) && wideWidth();
}

void SettlementsTab::firstShow() {
    // The constructor builds only the frame; the first request starts here.
    spawn(_load(), u"settlements"_s);
}

void SettlementsTab::widthChanged(WidthClass) {
    // Compared with the layout actually drawn, not with the previous width, so a resize that stays
    // on one side of the limit redraws nothing. Before the first answer there is nothing to draw
    // again.
    if (_answer && _drawnWide != _wide())
        _redraw();
}

void SettlementsTab::restyle() {
    // Every part re-colours itself in place; the padding follows the theme's density.
    _column->setContentsMargins(pagePadding(this));
}

void SettlementsTab::setDate(const QString& day) {
    // Set before the load, which copies _date when it starts.
    _date = day;
    // On a pick the field already holds the day, so it is left alone; when the day comes from
    // elsewhere the field is brought into line. setValue does not call onChanged, so this cannot
    // come back round to setDate.
    if (auto* field = findChild<DatePickField*>(u"settlementDate"_s); field && field->value() != day)
        field->setValue(day);
    spawn(_load(), u"settlements"_s);
}

QCoro::Task<void> SettlementsTab::_load() {
    // The first show, F5 and a new date all load under this one key.
    return calls().runAwaited(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // The request carries its own copy of the date and a pointer to the controller, so it does
        // not read the tab's fields while it runs.
        auto listCall =
            guard(this, [c = &controller(), date = _date] { return PayRulesApi(*c).settlements(date); });
        const std::optional<Settlements> answer = co_await ticket.step(listCall);
        // No answer leaves _answer and the drawn body as they are, and loadedData is not emitted.
        if (!answer)
            co_return;
        _answer = *answer;
        _redraw();
        Q_EMIT loadedData();
    });
}

void SettlementsTab::_copyCsv() {
    calls().run(u"csv"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // The CSV is requested for the chosen day on its own; it is not put together from the
        // lines on screen.
        auto csvCall =
            guard(this, [c = &controller(), date = _date] { return PayRulesApi(*c).settlementsCsv(date); });
        const std::optional<QString> text = co_await ticket.step(csvCall);
        // Without a text the clipboard keeps its content and no message claims a copy.
        if (!text)
            co_return;
        TabroClipboard::write(*text);
        showInfo(this, Strings::of(this).staff().csvCopied());
    });
}

QWidget* SettlementsTab::_tiles(bool wide, bool received) {
    BoundTexts& texts = boundTexts(this);
    const SettlementFigures totals = _answer->totals;
    // The code of each tile picks its amount, its sign in tileValue and its object name, while the
    // caption is only what the reader sees. The order of this list is the order on screen.
    QList<std::pair<QString, TextOf>> tiles{{u"accrued"_s, &StaffTexts::accrued},
                                            {u"withheld"_s, &StaffTexts::withheld},
                                            {u"paidOut"_s, &StaffTexts::paidOut}};
    if (received)
        tiles.append({u"received"_s, &StaffTexts::received});
    tiles.append({u"pending"_s, &StaffTexts::pending});
    tiles.append({u"balance"_s, &StaffTexts::toPay});
    // Captures by reference because it is used only inside this method. The inner lambda handed to
    // bind copies what it needs, as it must not rely on these locals afterwards.
    const auto tile = [&](const QString& code, const TextOf& caption) {
        const std::optional<QString> value =
            code == u"pending" ? std::optional(pendingOf(totals)) : figureOf(totals, code);
        auto* card = new TabroMetricCard({});
        texts.bind(card, [card, code, caption, value](const Strings& s) {
            card->setTexts({.label = caption(s), .value = tileValue(code, value, &s.finance())});
        });
        card->setObjectName(u"settlementTotal-"_s + code);
        return card;
    };
    auto* box = new QWidget;
    box->setObjectName(u"settlementTotals"_s);
    if (wide) {
        auto* wrap = new WrapLayout(box, kSpacing);
        for (const auto& [code, caption] : tiles) {
            QWidget* card = tile(code, caption);
            // A fixed width keeps the wrapped tiles in even columns whatever the length of caption
            // or amount.
            card->setFixedWidth(kWideTile);
            wrap->addWidget(card);
        }
        return box;
    }
    // Two a row, the last alone across the whole width when the count is odd.
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(kSpacing);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    for (qsizetype i = 0; i < tiles.size(); ++i) {
        const bool lastAlone = i == tiles.size() - 1 && tiles.size() % 2 == 1;
        // Without received there are five tiles: the fifth has i = 4 and lands in row 2, column 0,
        // spanning both columns. With received there are six, which fill three rows, and none
        // spans.
        grid->addWidget(tile(tiles[i].first, tiles[i].second), int(i / 2), int(i % 2), 1, lastAlone ? 2 : 1);
    }
    return box;
}

QWidget* SettlementsTab::_employees(bool wide, bool received) {
    const QList<SettlementLine> items = _answer->items;
    // With no lines a note replaces the table or list, so no empty header is drawn.
    if (items.isEmpty()) {
        auto* none = boundTexts(this).text(new TabroNote(QString()), &StaffTexts::noSettlements);
        none->setObjectName(u"noSettlements"_s);
        return none;
    }
    const auto nameOf = [](const SettlementLine& item) {
        QString name = item.employeeName;
        // The star marks a partial line; _drawBody adds the footnote for it when the whole answer
        // is flagged partial.
        if (item.partial)
            name += u" *"_s;
        return name;
    };
    if (wide) {
        auto* table = wordedPart<TabroTable>(this, [this, items, received, nameOf](const Strings& s) {
            const StaffTexts& t = s.staff();
            const FinanceTexts* f = &s.finance();
            // Captions and cells are matched by position. Received is therefore added under the
            // same condition and at the same place in both: eight columns without it, nine with
            // it.
            std::vector<TabroTableColumn> columns{{.caption = t.employee(), .share = 2},
                                                  {.caption = t.position(), .share = 1.3},
                                                  {.caption = t.accrued(), .share = 1.1, .numeric = true},
                                                  {.caption = t.withheld(), .share = 1.1, .numeric = true},
                                                  {.caption = t.paidOut(), .share = 1.1, .numeric = true}};
            if (received)
                columns.push_back({.caption = t.received(), .share = 1.1, .numeric = true});
            columns.push_back({.caption = t.pending(), .share = 1.3, .numeric = true});
            columns.push_back({.caption = t.toPay(), .share = 1.1, .numeric = true});
            columns.push_back({.caption = QString(), .width = 28});
            std::vector<TabroTableRow> rows;
            for (const SettlementLine& item : items) {
                const QString id = item.employeeId;
                const SettlementFigures& m = item.figures;
                QStringList cells{nameOf(item), item.positionName, money(m.accrued, f), money(m.withheld, f),
                                  money(m.paidOut, f)};
                if (received)
                    cells << money(m.received, f);
                // The last cell is the chevron that says the line opens.
                cells << money(pendingOf(m), f) << signedMoney(m.balance, f) << QString();
                std::vector<TabroTableCellStyle> styles(size_t(cells.size()));
                styles.front().weight = 600;
                // Counted from the end, this is the balance whether or not the received column is
                // there: index 6 of eight cells, index 7 of nine.
                styles[size_t(cells.size() - 2)].weight = 600;
                styles.back().mark = TabroIcon::named(u"chevron_right");
                // The tap captures the id by value, because the loop's item is gone by the time
                // someone taps. As it calls a method of this tab, it is wrapped in
                // whileOwnerLives.
                rows.push_back({.cells = cells,
                                .onTap = whileOwnerLives(this, [this, id] { _openEmployee(id); }),
                                .key = u"settlement-"_s + id,
                                .styles = std::move(styles)});
            }
            return TabroTable::Params{.columns = std::move(columns), .rows = std::move(rows), .fitRows = true};
        });
        table->setObjectName(u"settlementsTable"_s);
        return new TabroPanel({.child = table});
    }
    auto* list = new QWidget;
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (qsizetype i = 0; i < items.size(); ++i) {
        const SettlementLine item = items[i];
        const QString id = item.employeeId;
        const auto onTap = whileOwnerLives(this, [this, id] { _openEmployee(id); });
        // The narrow row has room for two amounts, paid out and balance; the rest is found in the
        // employee sheet. Whether the row is the last is worked out at capture, since the loop
        // index does not outlive the loop.
        auto* row = wordedRow(this, [item, nameOf, onTap, last = i == items.size() - 1](const Strings& s) {
            const FinanceTexts* f = &s.finance();
            return TabroListRowParams{
                .title = nameOf(item),
                .subtitle = item.positionName + u" · "_s + s.staff().paidOutLower(money(item.figures.paidOut, f)),
                .value = signedMoney(item.figures.balance, f),
                .onTap = onTap,
                .last = last};
        });
        row->setObjectName(u"settlement-"_s + id);
        column->addWidget(row);
    }
    auto* card = new TabroCard({.child = list, .padding = QMargins(0, 4, 0, 4)});
    card->setObjectName(u"settlementsList"_s);
    return card;
}

void SettlementsTab::_redraw() {
    const bool shown = _answer.has_value();
    _loading->setVisible(!shown);
    _scroll->setVisible(shown);
    // Each call replaces the body as a whole, so the previous one has to go first or the two would
    // stand one above the other.
    if (_body)
        dropLater(_body);
    _column->setContentsMargins(pagePadding(this));
    // Without an answer only the loading part is visible and no body is built.
    if (!shown)
        return;
    // Recorded before _drawBody, which reads it to choose the layout, and kept for widthChanged to
    // compare with.
    _drawnWide = _wide();
    _body = new QWidget;
    _body->setObjectName(u"settlementsBody"_s);
    auto* column = new QVBoxLayout(_body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    _drawBody(column);
    _column->insertWidget(1, _body);
    _body->show();
}

void SettlementsTab::_drawBody(QVBoxLayout* column) {
    BoundTexts& texts = boundTexts(this);
    const bool partial = _answer->partial;
    // Worked out once and passed to both parts, so the received tile and the received column
    // appear or stay away together.
    const bool received = showsReceived(*_answer);
    const bool wide = _drawnWide.value_or(_wide());
    auto* note = texts.text(new TabroNote(QString()), [partial](const Strings& s) {
        return s.staff().settlementsNote(partial);
    });
    note->setObjectName(u"settlementsNote"_s);
    column->addWidget(note);
    column->addWidget(_tiles(wide, received));
    column->addWidget(_employees(wide, received));
    if (partial)
        column->addWidget(texts.text(inkedLabel(nullptr, QString(), 13, 400, LabelInk::muted, u"partialFootnote"_s),
                                     &StaffTexts::partialFootnote));
}

// ---- The employee sheet ---------------------------------------------------------------------

void SettlementsTab::_openEmployee(QString employeeId) {
    calls().run(u"employee"_s, [this, employeeId](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto employeeCall = guard(this, [c = &controller(), employeeId, date = _date] {
            return PayRulesApi(*c).employeeSettlement(employeeId, date);
        });
        const std::optional<EmployeeSettlement> answer = co_await ticket.step(employeeCall);
        // The sheet opens only once the answer is there; without one nothing opens.
        if (!answer)
            co_return;
        // The row taps in the sheet lead back to this tab, so they hold a watch on it and no bare
        // pointer.
        const TabroOwnerWatch self(this);
        const QString date = _date;
        const int gap = sheetGap(this);
        const EmployeeSettlement employee = *answer;
        showTabroSheet(
            this,
            [self, employee, date, gap](TabroRoute* route) -> QWidget* {
                // The contents come from a builder that can run again for a new language. It works
                // on its captured copy of the answer, so building anew needs no request.
                return new Relocalized([self, employee, date, gap, route]() -> QWidget* {
                    // Texts and theme are looked up inside the builder, so each run takes the
                    // current ones. Captured outside, they would stay as they were when the sheet
                    // opened.
                    const StaffTexts& t = appStrings().staff();
                    const FinanceTexts* f = &appStrings().finance();
                    const TabroTheme& th = TabroTheme::of();
                    std::vector<QWidget*> children;
                    children.push_back(tabroPlainLabel(t.settlementsOn(dmyOf(date)), 14, 400,
                                                       th.neutrals.muted, u"settlementsOn"_s));
                    const SettlementFigures& m = employee.figures;
                    const QString receivedValue = m.received.value_or(QString());
                    const QString pending = pendingOf(m);
                    // Received and pending are passed as none when zero, so the summary can tell
                    // "nothing to mention" from an amount: pending "0.00" gives none, "15.00"
                    // gives the formatted money. The balance goes in as words, not as a signed
                    // number.
                    auto* summary = new TabroNote(t.settlementSummary(
                        money(m.accrued, f), money(m.withheld, f), money(m.paidOut, f),
                        nonZero(receivedValue) ? std::optional(money(receivedValue, f)) : std::nullopt,
                        nonZero(pending) ? std::optional(money(pending, f)) : std::nullopt,
                        balanceWords(t, m.balance)));
                    summary->setObjectName(u"settlementSummary"_s);
                    children.push_back(summary);
                    if (employee.partial) {
                        auto* partial = new TabroNote(t.partialRows());
                        partial->setObjectName(u"partialRows"_s);
                        children.push_back(partial);
                    }
                    const QList<SettlementRow>& rows = employee.rows;
                    if (rows.isEmpty()) {
                        auto* none = new TabroNote(t.noSettlementRows());
                        none->setObjectName(u"noSettlementRows"_s);
                        children.push_back(none);
                    }
                    for (qsizetype i = 0; i < rows.size(); ++i) {
                        const SettlementRow& row = rows[i];
                        QString subtitle = dmyOf(row.date);
                        // A row without a restaurant shows the date alone, with no separator left
                        // hanging.
                        if (const QString& branch = row.restaurantName; !branch.isEmpty())
                            subtitle += u" · "_s + branch;
                        // The tap holds its own copy of the row and reaches _drill through the
                        // watch. Nothing here dismisses the sheet when a row is opened.
                        auto* line =
                            new TabroListRow({.title = rowLabel(t, row.label),
                                              .subtitle = subtitle,
                                              .value = signedMoney(row.amount, f),
                                              .onTap = self.calling([self, row] { self->_drill(row); }),
                                              .last = i == rows.size() - 1});
                        line->setObjectName(u"settlementRow-"_s + QString::number(i));
                        children.push_back(line);
                    }
                    children.push_back(tabroPlainLabel(t.settlementLegend(), 13, 400, th.neutrals.muted,
                                                       u"settlementLegend"_s));
                    auto* sheet = new TabroSheet({.title = employee.employeeName,
                                                  .children = children,
                                                  .closeKey = u"employeeSettlementClose"_s,
                                                  .onClose = [route] { route->dismiss(); }});
                    sheet->setObjectName(u"employeeSettlement"_s);
                    sheet->setContentsMargins(0, gap, 0, 0);
                    return sheet;
                });
            },
            640);
    });
}

void SettlementsTab::_drill(SettlementRow row) {
    const QString path = row.path;
    // A row without a path has nothing behind it, so the tap does nothing.
    if (path.isEmpty())
        return;
    const QString kind = row.kind;
    const QString id = idOfPath(path);
    BusinessController* c = &controller();
    // Needs two ids from one path: "payroll-periods/P/lines/L" opens the payroll screen with
    // period P and line L. The other kinds use just the last part.
    if (kind == u"PERIOD_LINE") {
        const std::optional<QString> period = periodOfPath(path);
        auto* page = new QWidget;
        page->setObjectName(u"settlementPayroll"_s);
        auto* column = new QVBoxLayout(page);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(new TitledBar(Strings::of(this).sectionTitle(u"payroll"_s)));
        // The stretch of 1 gives the screen the height left under the title bar.
        column->addWidget(new PayrollScreen(*c, period, id), 1);
        pushWindowPage(this, page);
        return;
    }
    if (kind == u"MEAL") {
        spawn(openOrderCard(this, *c, id), u"settlement order"_s);
        return;
    }
    if (kind == u"SHORTAGE") {
        // The right is checked before the page is made, so a user without it gets an explanation
        // and no till session page.
        if (!RightsTable::allowsAction(*c, u"till/accept"_s)) {
            showInfo(this, Strings::of(this).staff().tillOpenerOnly());
            return;
        }
        pushWindowPage(this, new TillSessionPage(*c, TillSessionParams{.sessionId = id}));
        return;
    }
    // Whatever kind is not named above is treated as a money operation, with the last part of its
    // path as the id.
    _openOperation(id);
}

// ---- The money operation sheet ------------------------------------------------------------------

void SettlementsTab::_openOperation(QString id) {
    // Reached from _drill and, for a reversal, from the button of a sheet this same method opened
    // earlier.
    calls().run(u"operation"_s, [this, id](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto operationCall =
            guard(this, [c = &controller(), id] { return FinanceApi(*c).financialTransaction(id); });
        const std::optional<MoneyTransaction> answer = co_await ticket.step(operationCall);
        if (!answer)
            co_return;
        const TabroOwnerWatch self(this);
        const int gap = sheetGap(this);
        const MoneyTransaction operation = *answer;
        showTabroSheet(
            this,
            [self, operation, gap](TabroRoute* route) -> QWidget* {
                return new Relocalized([self, operation, gap, route]() -> QWidget* {
                    const StaffTexts& t = appStrings().staff();
                    const FinanceTexts* f = &appStrings().finance();
                    const TabroTheme& th = TabroTheme::of();
                    // A missing id and an empty one are treated alike: both mean this is no
                    // reversal, which leaves out the button below and selects the plain title.
                    const QString reversed = operation.reversalOf.value_or(QString());
                    // Amount and time have their lines in any case; an operation without a time
                    // shows an empty value beside the caption.
                    QList<std::pair<QString, QString>> facts{
                        {t.factAmount(), money(operation.amount, f)},
                        {t.factWhen(), operation.occurredAt ? dmyHm(QVariant(*operation.occurredAt)) : QString()}};
                    // The remaining facts are added only when they have text, so no caption stands
                    // without a value.
                    const auto optionalFact = [&](const QString& label, const std::optional<QString>& value) {
                        if (value && !value->isEmpty())
                            facts.append({label, *value});
                    };
                    optionalFact(t.factCashOperation(), operation.cashOperationTypeName);
                    optionalFact(t.factCategory(), operation.categoryName);
                    optionalFact(t.factReason(), operation.reason);
                    // REVERSED is the one status that gets a line; an operation with any other
                    // status shows none.
                    if (operation.status == u"REVERSED")
                        facts.append({t.factStatus(), t.factReversed()});
                    auto* card = new QWidget;
                    auto* lines = new QVBoxLayout(card);
                    lines->setContentsMargins(0, 0, 0, 0);
                    lines->setSpacing(8);
                    for (qsizetype i = 0; i < facts.size(); ++i) {
                        auto* line = new QWidget;
                        // Numbered by position among the facts shown, not by kind: without a cash
                        // operation type, the category is transactionFact-2 and not 3.
                        line->setObjectName(u"transactionFact-"_s + QString::number(i));
                        auto* row = new QHBoxLayout(line);
                        row->setContentsMargins(0, 0, 0, 0);
                        row->setSpacing(12);
                        row->addWidget(tabroPlainLabel(facts[i].first, 14, 400, th.neutrals.muted));
                        QLabel* value = tabroPlainLabel(facts[i].second, 14, 600, th.neutrals.text);
                        // Long reasons wrap. With the stretch below, the value takes the width the
                        // caption leaves and stays at the right edge.
                        value->setWordWrap(true);
                        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                        row->addWidget(value, 1);
                        lines->addWidget(line);
                    }
                    std::vector<QWidget*> children{new TabroCard({.child = card})};
                    if (!reversed.isEmpty())
                        children.push_back(new TabroButton({.label = t.originalOperation(),
                                                            .action =
                                                                [self, route, reversed] {
                                                                    // Only opening the original needs the tab. The
                                                                    // dismissal goes through the route and runs either
                                                                    // way, so the button still closes this sheet when
                                                                    // the tab is gone. The original's sheet follows once
                                                                    // its own request has been answered.
                                                                    if (self.lives())
                                                                        self->_openOperation(reversed);
                                                                    route->dismiss();
                                                                },
                                                            .glyph = TabroIcon::named(u"undo"),
                                                            .kind = TabroButtonKind::secondary,
                                                            .key = u"openReversed"_s}));
                    auto* sheet =
                        new TabroSheet({.title = reversed.isEmpty() ? t.operation() : t.reversalTitle(),
                                        .children = children,
                                        .closeKey = u"operationClose"_s,
                                        .onClose = [route] { route->dismiss(); }});
                    sheet->setObjectName(u"settlementOperation"_s);
                    sheet->setContentsMargins(0, gap, 0, 0);
                    return sheet;
                });
            },
            560);
    });
}

#include "moc_settlements_tab.cpp"
