/*
 * Shows the cash book of one branch for a period as a page of day sheets, and turns the same book
 * into an Excel file and a printed page. A change of period or branch goes through _load(), which
 * drops the old book and has fetchBody() ask the server; _redraw() then builds the body from
 * _book. The screen, the file and the print share cashBookOperation(), so a line is worded alike
 * in all three. _book, _error and _branch together decide what the body shows and whether the
 * Excel and print buttons have anything to run. Widgets keep copies of the data they word, since
 * they are worded again when the language changes.
 */
#include "ui/finance/till/cash_desk_screens.h"

#include "async/awaiters.h"
#include "async/spawn.h"
#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/finance/accountant_texts.h"
#include "i18n/finance/cash_desk_texts.h"
#include "state/common/business_controller.h"
#include "state/finance/finance_api.h"
#include "theme/tabro_pressable.h"
#include "ui/common/bound_texts.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/page.h"
#include "ui/common/print_document.h"
#include "ui/common/report_export.h"
#include "ui/common/retext.h"
#include "ui/common/theme_inks.h"
#include "ui/common/value_texts.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/common/wrap_layout.h"
#include "ui/finance/accounts/bank_statements_screen.h"
#include "ui/finance/finance_common.h"
#include "ui/finance/till/cash_order.h"
#include "ui/finance/till/finance_windows.h"
#include "ui/finance/till/till_common.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/master_detail.h"
#include "widgets/table.h"

#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {
// Each key names one kind of work handed to calls().runAwaited(): choosing a period in _period()
// and opening a line in _open().
const QString kPeriod = u"period"_s;
const QString kOpen = u"open"_s;
// The window width from which a sheet's lines form the six-column table.
constexpr int kContentWidth = 960;

// The style sheet of the printed page, as every printed book has had it.
const QString kStyle = print_style::page(u"A4", 12) + print_style::body(11) +
                       u"h1{font-size:17px;margin:6px 0;text-align:center}h2{font-size:13px;margin:14px 0 4px}"
                       u"p{margin:0 0 3px}p.c{text-align:center}"_s +
                       print_style::table(0) + print_style::cells() + print_style::numberCells() +
                       print_style::totalRows() + u"table{page-break-inside:auto}tr{page-break-inside:avoid}"_s;

// The escaped text of a value; an absent one gives an empty text.
QString _e(const std::optional<QString>& value) {
    return value ? htmlEscaped(*value) : QString();
}

// An absent amount gives an empty cell in the print, whereas labelled() leaves the wording of an
// absent amount to money().
QString tengeOf(const std::optional<QString>& amount) {
    return amount ? tenge(*amount) : QString();
}

QString textOf(const std::optional<QString>& value) {
    return value.value_or(QString());
}

// "label: amount", the amount as the finance pages show it.
QString labelled(const QString& label, const std::optional<QString>& amount, const FinanceTexts& f) {
    return label + u": "_s + money(amount, &f);
}

// A date text of the book as dd.MM.yyyy; the text itself when it is no date.
QString dayShown(const std::optional<QString>& day) {
    return day ? dmy(QVariant(*day)) : QString();
}

// Used only to measure the amounts' column in _rows(); a change of the rows' amount font has to be
// followed here, or the column no longer fits its texts.
QFont amountFont() {
    return tabroKitFont(14, 600);
}

// The texts of a row, made from its line once.
const CashBookRow& madeRow(const CashBookRow& row) {
    // A row without a source has its texts already, so asking for them again costs nothing and
    // returns the same words.
    if (!row.source)
        return row;
    // Taking the lines out marks the row as made and lets go of its hold on the list. The local
    // copy is needed because `line` is read from it until the last text is built.
    const CashBookLines lines = *std::exchange(row.source, std::nullopt);
    const CashBookLine& line = lines.at(row.index);
    const Strings& strings = Strings::of();
    QStringList title;
    if (line.number)
        title << u"№ "_s + *line.number;
    title << cashBookOperation(line, strings.cashDesk(), strings.accountant());
    // Absent and empty parts are dropped before joining, so no separator stands alone: no
    // counterparty, "1010" and "Taxi" give "1010 · Taxi".
    QStringList subtitle{textOf(line.counterparty), textOf(line.corresponding), textOf(line.comment)};
    subtitle.removeAll(QString());
    row.title = title.join(u" · "_s);
    row.subtitle = subtitle.join(u" · "_s);
    // The sign comes from the line's direction, not from the amount's text: an outgoing 500 is
    // shown with a minus in front.
    row.amount = (line.incoming() ? u"+"_s : u"\u2212"_s) + money(line.amount, &strings.finance());
    return row;
}

} // namespace

// ---- The texts shared by the screen, the file and the print

QString cashBookOperation(const CashBookLine& line, const CashDeskTexts& cd, const AccountantTexts& at) {
    // A line that stands for till shifts is worded from its kind, shift number and count alone. It
    // returns here, so neither the operation type nor the reversal mark below is added to it.
    if (line.shiftKind)
        return cd.shiftLine(*line.shiftKind, line.shiftNumber, line.count);
    // The line's own operation type goes first. When it is absent or empty, the accountant's word
    // for the kind is taken, and a kind with no word there is shown as its raw code.
    QString text = textOf(line.cashOperationType);
    if (text.isEmpty())
        text = at.kinds().value(line.kind).value_or(line.kind);
    if (line.reversal)
        text += u", "_s + cd.reversed();
    return text;
}

// Builds a complete HTML document as one string. Every text that comes from the book or the
// translations passes through htmlEscaped() or _e(), so a name with "<" or "&" can't break the
// markup; anything added here needs the same.
QString cashBookHtml(const CashBook& book, const CashDeskTexts& cd, const AccountantTexts& at) {
    QString html = u"<!doctype html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>"_s +
                   htmlEscaped(cd.cashBook()) + u"</title>\n<style>"_s + kStyle + u"</style>\n</head>\n<body>\n"_s;
    QString organization = _e(book.organization);
    if (book.taxId)
        organization += u", "_s + htmlEscaped(cd.taxId()) + u' ' + htmlEscaped(*book.taxId);
    html += u"<p>"_s + organization + u"</p>\n"_s;
    html += u"<h1>"_s + htmlEscaped(cd.cashBookOf(book.restaurantName)) + u"</h1>\n"_s;
    html +=
        u"<p class=\"c\">"_s + htmlEscaped(cd.period(dayShown(book.from), dayShown(book.to))) + u"</p>\n"_s;
    // The head is the same for each day, so it is built once and put into every day's own table.
    // It has six columns, and the rows below must add up to six as well.
    const QString head = u"<tr><th>"_s + htmlEscaped(cd.colNo()) + u"</th><th>"_s + htmlEscaped(cd.colOperation()) +
                         u"</th><th>"_s + htmlEscaped(cd.colWho()) + u"</th><th>"_s +
                         htmlEscaped(cd.colCorresponding()) + u"</th><th class=\"n\">"_s + htmlEscaped(cd.colIn()) +
                         u"</th><th class=\"n\">"_s + htmlEscaped(cd.colOut()) + u"</th></tr>\n"_s;
    // The label spans the first four columns and the two amounts fill the in and out columns: 4 +
    // 1 + 1 makes the six of the head.
    const auto totalRow = [](const QString& label, const QString& first, const QString& second) -> QString {
        return u"<tr class=\"t\"><td colspan=\"4\">"_s + htmlEscaped(label) + u"</td><td class=\"n\">"_s +
               htmlEscaped(first) + u"</td><td class=\"n\">"_s + htmlEscaped(second) + u"</td></tr>\n"_s;
    };
    for (const CashBookDay& day : book.days) {
        html += u"<h2>"_s + htmlEscaped(cd.dayOf(dayShown(day.day))) + u"</h2>\n<table>\n<thead>"_s + head +
                u"</thead>\n<tbody>\n"_s;
        // The opening balance stands in the incoming column and the outgoing cell stays empty,
        // which is why totalRow() isn't used: it writes two amounts.
        html += u"<tr class=\"t\"><td colspan=\"4\">"_s + htmlEscaped(cd.opening()) +
                u"</td><td class=\"n\">"_s + htmlEscaped(tengeOf(day.opening)) + u"</td><td></td></tr>\n"_s;
        for (qsizetype i = 0; i < day.lines.size(); ++i) {
            const CashBookLine& line = day.lines.at(i);
            const QString amount = u"<td class=\"n\">"_s + htmlEscaped(tengeOf(line.amount)) + u"</td>"_s;
            // The amount cell is built once and placed before or after an empty cell. An incoming
            // 300 gives "300" and an empty cell, an outgoing one an empty cell and "300".
            html += u"<tr><td>"_s + _e(line.number) + u"</td><td>"_s +
                    htmlEscaped(cashBookOperation(line, cd, at)) + u"</td><td>"_s + _e(line.counterparty) +
                    u"</td><td>"_s + _e(line.corresponding) + u"</td>"_s +
                    (line.incoming() ? QString(amount + u"<td></td>"_s) : QString(u"<td></td>"_s + amount)) +
                    u"</tr>\n"_s;
        }
        // Both totals share one row, so its label names both, in the order of the two columns.
        html += totalRow(cd.totalIn() + u", "_s + cd.totalOut(), tengeOf(day.totalIn), tengeOf(day.totalOut));
        html += u"<tr class=\"t\"><td colspan=\"4\">"_s + htmlEscaped(cd.closing()) +
                u"</td><td class=\"n\">"_s + htmlEscaped(tengeOf(day.closing)) + u"</td><td></td></tr>\n"_s;
        html += u"</tbody>\n</table>\n"_s;
    }
    html += u"</body>\n</html>\n"_s;
    return html;
}

QStringList cashBookHead(const CashDeskTexts& cd) {
    return {cd.date(), cd.colNo(), cd.colOperation(), cd.colWho(), cd.colCorresponding(), cd.colIn(), cd.colOut()};
}

// Flattens the days into one list of rows: for each day the opening balance, its lines and the
// closing balance with the day's totals. Amounts go through excelNumber() rather than tenge(), so
// the file gets values and not the texts of the page.
QList<QVariantList> cashBookRows(const CashBook& book, const CashDeskTexts& cd, const AccountantTexts& at) {
    QList<QVariantList> rows;
    for (const CashBookDay& day : book.days) {
        // The date is written into each row of the day, not just the first, so a row still tells
        // its day after the file is sorted or filtered.
        const QString date = dayShown(day.day);
        rows.append(QVariantList{date, QVariant(), cd.opening(), QVariant(), QVariant(), QVariant(),
                                 QVariant(), excelNumber(day.opening)});
        for (qsizetype i = 0; i < day.lines.size(); ++i) {
            const CashBookLine& line = day.lines.at(i);
            // A number the server wrote as a number is a number cell; a text stays the text it is.
            const QVariant noCell = line.numberIsFigure ? excelNumber(line.number)
                                                        : (line.number ? QVariant(*line.number) : QVariant());
            const bool in = line.incoming();
            // The side that doesn't apply gets an empty QVariant rather than a zero, so a line
            // never looks like a movement of 0 in the other direction.
            rows.append(QVariantList{date, noCell, cashBookOperation(line, cd, at), textOf(line.counterparty),
                                     textOf(line.corresponding), in ? excelNumber(line.amount) : QVariant(),
                                     in ? QVariant() : excelNumber(line.amount)});
        }
        rows.append(QVariantList{date, QVariant(), cd.closing(), QVariant(), QVariant(),
                                 excelNumber(day.totalIn), excelNumber(day.totalOut),
                                 excelNumber(day.closing)});
    }
    return rows;
}

// ---- The narrow sheet's rows

CashBookRows::CashBookRows(std::function<void(const QString&)> onTap, QWidget* parent)
    : TabroShapedRows(
          [this](const Row& row) {
              const Row& made = madeRow(row);
              // The amounts stand in one column of the sheet's width.
              return TabroRowShape{
                  .title = made.title, .subtitle = made.subtitle, .value = made.amount, .trailing = _trailing, .wrap = true};
          },
          [onTap = std::move(onTap)](const Row& row) { onTap(row.id); }, parent) {}

// A list that has no real width yet is measured as 280 wide. The height follows from the width
// because the row texts wrap.
QSize CashBookRows::sizeHint() const {
    const int at = std::max(width(), 280);
    return {at, heightForWidth(at)};
}

// The width is stored before the rows are handed over, because the shape function given to the
// base class reads _trailing for each row it forms.
void CashBookRows::setLines(QList<CashBookRow> rows, int trailing) {
    _trailing = trailing;
    setRows(std::move(rows));
}

// Makes the row's texts if it hasn't been in view yet, so the caller never gets a row with blank
// texts. An unknown key gives null, and the pointer is into the list's own rows, so it shouldn't
// be kept past the next setLines().
const CashBookRow* CashBookRows::made(const QString& key) const {
    const Row* found = row(key);
    return found ? &madeRow(*found) : nullptr;
}

// ---- The page

CashBookScreen::CashBookScreen(BusinessController& controller, QWidget* parent) : AppScreen(controller, parent) {
    setObjectName(u"cashBookPage"_s);
    // The first period is today and the six days before it, seven days with both ends counted: on
    // the 10th it runs from the 4th to the 10th.
    _to = financeNow().date();
    _from = _to.addDays(-6);
    // Falls back to the first branch when none is current. With no branches at all _branch stays
    // empty, and the body asks for a branch instead of loading.
    if (controller.currentBranch())
        _branch = controller.currentBranch()->id;
    else if (!controller.branches().isEmpty())
        _branch = controller.branches().first().id;

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(u"cbScroll"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* inner = new QWidget;
    inner->setAutoFillBackground(false);
    auto* across = new QHBoxLayout(inner);
    across->setContentsMargins(pagePadding(this));
    auto* content = new QWidget(inner);
    content->setObjectName(u"cbContent"_s);
    content->setMaximumWidth(kContentWidth);
    across->addWidget(content, 1, Qt::AlignTop);
    across->addStretch(0);
    _column = new QVBoxLayout(content);
    _column->setContentsMargins(0, 0, 0, 0);
    _column->setSpacing(0);
    scroll->setWidget(inner);
    scroll->viewport()->setAutoFillBackground(false);
    root->addWidget(scroll);

    auto* bar = new QWidget(content);
    bar->setObjectName(u"cbBar"_s);
    auto* wrap = new WrapLayout(bar, 8, true);
    wrap->setContentsMargins(0, 0, 0, 0);
    auto* periodButton = new TabroButton({.action = [this] { spawn(_period(), u"cash book period"_s); },
                                          .glyph = TabroIcon::named(u"date_range"),
                                          .kind = TabroButtonKind::secondary,
                                          .compact = true,
                                          .key = u"cbPeriod"_s},
                                         bar);
    // Made without options; _fillBranches(), bound to it below, gives it the choices, the label
    // and the handler.
    _branchField = new TabroSelect(TabroSelectParams{}, bar);
    _branchField->setObjectName(u"cbBranch"_s);
    _branchField->setFixedWidth(240);
    _excelButton = new TabroButton(
        {.glyph = TabroIcon::named(u"download"), .kind = TabroButtonKind::row, .compact = true, .key = u"cbExcel"_s},
        bar);
    _printButton = new TabroButton(
        {.glyph = TabroIcon::named(u"print"), .kind = TabroButtonKind::row, .compact = true, .key = u"cbPrint"_s}, bar);
    for (QWidget* w : std::initializer_list<QWidget*>{periodButton, _branchField, _excelButton, _printButton})
        wrap->addWidget(w);
    _column->addWidget(bar);
    _column->addSpacing(6);
    // The bound functions run again on applyAll(), so they read _from, _to and _branch at that
    // moment. That is how _refreshBar() brings the period button up to date without setting its
    // text itself.
    BoundTexts& texts = boundTexts(this);
    // The period and the branch choice are worded from the screen's choice; the sheets word
    // themselves.
    texts.text(periodButton, [this](const Strings& s) { return periodText(_from, _to, &s.finance()); });
    texts.bind(_branchField, [this](const Strings& s) { _fillBranches(s.cashDesk()); });
    texts.text(_excelButton, &AccountantTexts::excel);
    texts.text(_printButton, &FinanceTexts::print);
    _column->addWidget(texts.text(inkedLabel(content, {}, 13, 400, LabelInk::muted, u"cbNote"_s),
                                  &CashDeskTexts::cashBookNote));
    _column->addSpacing(12);
    _column->addWidget(pageBody(u"cbLoading"_s));

    // Set before the first load so that the first sheets are built for the present width and
    // widthChanged() has something to compare with.
    _wide = wideWidth();
    _refreshBar();
    spawn(_load(), u"cash book"_s);
}

// The name is looked up by id each time. It is empty when no branch is chosen or the chosen id
// isn't among the controller's branches.
QString CashBookScreen::_branchName() const {
    if (_branch)
        for (const Branch& each : controller().branches())
            if (each.id == *_branch)
                return each.name;
    return {};
}

// The page's width decides how the lines stand: the sheets are made again when it crosses.
void CashBookScreen::widthChanged(WidthClass) {
    // The width class passed in is not used; wideWidth() decides. Changes that stay on one side of
    // the limit end here, so resizing doesn't rebuild the sheets at each step.
    const bool wide = wideWidth();
    if (wide == _wide)
        return;
    _wide = wide;
    // Without a book only the flag is kept, and the next _redraw() after a load builds the sheets
    // in the right form.
    if (_book)
        _redraw();
}

void CashBookScreen::_refreshBar() {
    // The period's words and the branch choices, of the choice now.
    boundTexts(this).applyAll();
    // An empty function takes the action away while there is no book. This has to run after each
    // change of _book, which is why both _load() and _redraw() come through here.
    _excelButton->setAction(_book ? std::function<void()>([this] { spawn(_excel(), u"cash book excel"_s); })
                                  : std::function<void()>());
    _printButton->setAction(_book ? std::function<void()>([this] { spawn(_print(), u"cash book print"_s); })
                                  : std::function<void()>());
}

void CashBookScreen::_fillBranches(const CashDeskTexts& cd) {
    const auto& branches = controller().branches();
    // With one branch or none there is nothing to choose, so the field is hidden and its options
    // are left as they were.
    _branchField->setVisible(branches.size() > 1);
    // All that the field shows goes into one text: the chosen id, the label, then each branch's id
    // and name. A new language changes the label and a renamed branch changes its name, so either
    // one leads to a refill. The unit separator keeps neighbouring parts from running together, as
    // "1" + "23" and "12" + "3" otherwise would.
    QStringList shown{_branch.value_or(QString()), cd.branch()};
    for (const Branch& each : branches)
        shown << each.id << each.name;
    // Filled again only when it would show something else, so an open drop-down stays open.
    if (branches.size() > 1 && shown.join(u'\x1f') != _branchesShown) {
        _branchesShown = shown.join(u'\x1f');
        TabroSelectParams field{.value = _branch ? QVariant(*_branch) : QVariant(),
                                .onChanged = [this](const QVariant& value) { setBranch(value.toString()); },
                                .label = cd.branch()};
        for (const Branch& each : branches)
            field.options.emplace_back(QVariant(each.id), each.name);
        _branchField->setParams(std::move(field));
    }
}

// Builds the whole body anew from the present state; the bar is refreshed first, so the buttons
// match the book even when the body is then left alone.
void CashBookScreen::_redraw() {
    _refreshBar();
    const CashDeskTexts& cd = Strings::of(this).cashDesk();
    if (_branch && (_error || !_book))
        return;  // the body shows the failure or the load
    auto* body = new QWidget;
    body->setObjectName(u"cbBody"_s);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The request to pick a branch needs no book. In the other branch *_book may be read, because
    // the return above has already dealt with a chosen branch that has no book.
    if (!_branch) {
        QLabel* pick = tabroMakeLabel(body, cd.pickBranch());
        pick->setObjectName(u"cbPickBranch"_s);
        followTheme(pick, 14, 400, mutedInk);
        // Labels in the body are made after the page's fixed texts were bound, so each one sets
        // its own words again when the language changes.
        retextOnLanguage(pick, [this, pick] { pick->setText(Strings::of(this).cashDesk().pickBranch()); });
        column->addWidget(pick);
    } else {
        column->addWidget(_totals(*_book));
        column->addSpacing(12);
        const QList<CashBookDay>& days = _book->days;
        if (days.isEmpty()) {
            QLabel* none = tabroMakeLabel(body, cd.noDays());
            none->setObjectName(u"cbEmpty"_s);
            followTheme(none, 14, 400, mutedInk);
            retextOnLanguage(none, [this, none] { none->setText(Strings::of(this).cashDesk().noDays()); });
            column->addWidget(none);
        }
        for (const CashBookDay& day : days) {
            column->addWidget(_sheet(day));
            column->addSpacing(12);
        }
    }
    showRows(body);
}

QWidget* CashBookScreen::_totals(const CashBook& book) {
    const CashDeskTexts& cd = Strings::of(this).cashDesk();
    const FinanceTexts& f = Strings::of(this).finance();
    auto* totals = new QWidget;
    totals->setObjectName(u"cbTotals"_s);
    auto* wrap = new WrapLayout(totals, 8, true);
    wrap->setContentsMargins(0, 0, 0, 0);
    // The caption is kept as a pointer to a member function, not as text, so the same entry words
    // the chip now and again in another language.
    const struct {
        QString key;
        QString (CashDeskTexts::*label)() const;
        std::optional<QString> amount;
    } parts[] = {{u"opening"_s, &CashDeskTexts::opening, book.opening},
                 {u"totalIn"_s, &CashDeskTexts::totalIn, book.totalIn},
                 {u"totalOut"_s, &CashDeskTexts::totalOut, book.totalOut},
                 {u"closing"_s, &CashDeskTexts::closing, book.closing}};
    for (const auto& [key, label, amount] : parts) {
        // Only the closing balance can mark its chip as a problem. The amount is a text, so the
        // test is for a leading minus: "-200" is marked, "200" and an absent amount are not.
        const bool negative = key == u"closing" && textOf(amount).startsWith(u'-');
        auto* chip = new TabroChip(labelled((cd.*label)(), amount, f),
                                   negative ? TabroStatus::problem : TabroStatus::neutral, totals);
        chip->setObjectName(u"cbTotal-"_s + key);
        // The amount is captured by value because the chip words itself again long after this loop
        // and its table of parts are gone.
        retextOnLanguage(chip, [this, chip, amount, label] {
            const Strings& words = Strings::of(this);
            chip->setText(labelled((words.cashDesk().*label)(), amount, words.finance()));
        });
        wrap->addWidget(chip);
    }
    return totals;
}

QWidget* CashBookScreen::_sheet(const CashBookDay& day) {
    const CashDeskTexts& cd = Strings::of(this).cashDesk();
    const FinanceTexts& f = Strings::of(this).finance();
    const QString date = day.day;
    auto* inside = new QWidget;
    auto* column = new QVBoxLayout(inside);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Short lines: laid out once, not wrapped at each width a layout pass asks.
    const QString shownDay = dayShown(day.day);
    QLabel* title = tabroMakeLabel(inside, cd.dayOf(shownDay), false);
    title->setTextFormat(Qt::PlainText);
    followTheme(title, 17, 600, textInk);
    column->addWidget(title);
    column->addSpacing(4);
    QLabel* opening = tabroMakeLabel(inside, labelled(cd.opening(), day.opening, f), false);
    opening->setObjectName(u"cbOpening-"_s + date);
    followTheme(opening, 13, 400, mutedInk);
    column->addWidget(opening);
    // The three amounts are copied into the function, since `day` belongs to _book and _load() may
    // drop that while the sheet still stands. The same function words the line now and on a change
    // of language.
    const auto dayTotal = [totalIn = day.totalIn, totalOut = day.totalOut,
                           closing = day.closing](const CashDeskTexts& texts, const FinanceTexts& finance) {
        return QStringList{labelled(texts.totalIn(), totalIn, finance),
                           labelled(texts.totalOut(), totalOut, finance),
                           labelled(texts.closing(), closing, finance)}
            .join(u" · "_s);
    };
    column->addSpacing(8);
    const CashBookLines& lines = day.lines;
    // A day without movements still gets its card, with the opening balance and the totals but no
    // table or list.
    if (!lines.isEmpty())
        column->addWidget(_wide ? _table(date, lines) : _rows(date, lines));
    column->addSpacing(8);
    QLabel* total = tabroMakeLabel(inside, dayTotal(cd, f));
    total->setObjectName(u"cbDayTotal-"_s + date);
    followTheme(total, 14, 600, textInk);
    column->addWidget(total);
    // One handler on the sheet's inner widget words all three labels, with the opening amount and
    // the shown date held as copies. The table or the list in between words itself.
    retextOnLanguage(inside, [this, title, opening, total, dayOpening = day.opening, shownDay, dayTotal] {
        const CashDeskTexts& texts = Strings::of(this).cashDesk();
        const FinanceTexts& finance = Strings::of(this).finance();
        title->setText(texts.dayOf(shownDay));
        opening->setText(labelled(texts.opening(), dayOpening, finance));
        total->setText(dayTotal(texts, finance));
    });
    auto* card = new TabroCard({.child = inside});
    card->setObjectName(u"cbDay-"_s + date);
    return card;
}

QWidget* CashBookScreen::_table(const QString& day, const CashBookLines& lines) {
    const CashDeskTexts& cd = Strings::of(this).cashDesk();
    const std::vector<TabroTableColumn> columns{{.caption = cd.colNo(), .share = 0.5},
                                                {.caption = cd.colOperation(), .share = 1.6},
                                                {.caption = cd.colWho(), .share = 1.2},
                                                {.caption = cd.colCorresponding(), .share = 1.2},
                                                {.caption = cd.colIn(), .share = 0.9, .numeric = true},
                                                {.caption = cd.colOut(), .share = 0.9, .numeric = true}};
    // The search stops at the first comment found. The result is for the table as a whole: one
    // line with a comment is enough to give it two-line rows.
    bool comments = false;
    for (qsizetype i = 0; i < lines.size() && !comments; ++i)
        comments = lines.hasComment(i);
    // Rows are made as they come into view: a busy month holds thousands of lines.
    const auto makeRow = [this, day, lines](int index) {
        const CashDeskTexts& texts = Strings::of(this).cashDesk();
        const CashBookLine& line = lines.at(index);
        const FinanceTexts& f = Strings::of(this).finance();
        // An absent amount is shown as the finance texts' word for none, on the side of the line's
        // direction, so it differs from the empty cell opposite.
        const QString shown = line.amount ? tenge(*line.amount) : f.none();
        const bool in = line.incoming();
        TabroTableRow row{.cells = {textOf(line.number),
                                    cashBookOperation(line, texts, Strings::of(this).accountant()),
                                    textOf(line.counterparty), textOf(line.corresponding),
                                    in ? shown : QString(), in ? QString() : shown},
                          .onTap = [this, line] { spawn(_open(line), u"cash book line"_s); },
                          .key = u"cbLine-"_s + day + u'-' + QString::number(index)};
        // Styles go by column, and index 1 is the operation: its cell carries the line's comment
        // as the detail. The list must have two entries before the second can be set.
        row.styles.resize(2);
        row.styles[1].detail = textOf(line.comment);
        return row;
    };
    auto* table = new TabroTable({.columns = columns,
                                  .spacing = 10,
                                  .fitRows = true,
                                  .rowCount = int(lines.size()),
                                  .makeRow = makeRow,
                                  .twoLines = comments});
    table->setObjectName(u"cbTable-"_s + day);
    // New heads, and the rows made again in the new words as they come into view.
    retextOnLanguage(table, [this, table] {
        const CashDeskTexts& texts = Strings::of(this).cashDesk();
        // The parameters are copied, given new captions and set again. makeRow goes along
        // unchanged, as it looks up the texts at each call and so gives new rows the new words.
        TabroTable::Params again = table->params();
        const QString captions[] = {texts.colNo(), texts.colOperation(), texts.colWho(),
                                    texts.colCorresponding(), texts.colIn(), texts.colOut()};
        for (size_t i = 0; i < again.columns.size() && i < std::size(captions); ++i)
            again.columns[i].caption = captions[i];
        table->setParams(std::move(again));
    });
    return table;
}

QWidget* CashBookScreen::_rows(const QString& day, const CashBookLines& lines) {
    const FinanceTexts& f = Strings::of(this).finance();
    // The amounts' column is as wide as the longest amount, with room for wider digits.
    std::optional<QString> longest;
    // Tells "no line seen yet" from "the first line has no amount", which an empty `longest` can't
    // do by itself.
    bool any = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const std::optional<QString> amount = lines.amount(i);
        // Goes by the number of characters in the stored text, which avoids measuring each amount
        // of a long day. Of "150.00" and "12000.00" the second is taken, with 8 characters against
        // 6; on a tie the earlier one stays.
        if (!any || textOf(amount).size() > textOf(longest).size()) {
            longest = amount;
            any = true;
        }
    }
    // Rows not yet made, each time: a made row keeps its texts in the words it was made in, and
    // copies of a list share their rows.
    const auto unmade = [day, lines] {
        QList<CashBookRow> rows;
        rows.reserve(lines.size());
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // The row's id is its index as text, which the tap handler below turns back into a
            // number. The key also holds the day, so rows of different sheets don't share one.
            const QString number = QString::number(i);
            rows.append(CashBookRow{
                .key = u"cbLine-"_s + day + u'-' + number, .id = number, .source = lines, .index = i});
        }
        return rows;
    };
    // The metrics are made on the first call and shared by all later sheets.
    static const QFontMetrics amounts(amountFont());
    // Measured with a minus whatever the line's direction, plus 6 pixels to spare, so both signs
    // fit. One width for the whole list keeps its amounts in line; with no lines it is 0.
    const int trailing = any ? amounts.horizontalAdvance(u"\u2212"_s + money(longest, &f)) + 6 : 0;
    auto* list = new CashBookRows([this, lines](const QString& id) {
        // The id is checked against the handler's own copy of the lines, the same list the rows
        // were made from, so an index always means the line that was tapped.
        const int index = id.toInt();
        if (index >= 0 && index < lines.size())
            spawn(_open(lines.at(index)), u"cash book line"_s);
    });
    list->setObjectName(u"cbRows-"_s + day);
    // The rows' texts are made again from their lines in the new words.
    retextOnLanguage(list, [list, unmade, trailing] { list->setLines(unmade(), trailing); });
    list->setLines(unmade(), trailing);
    return list;
}

// Not a coroutine itself: the old book is dropped, the buttons lose their actions and the loading
// state appears at the call, before the returned task is awaited.
QCoro::Task<void> CashBookScreen::_load() {
    // Another branch or period is another book: it waits in view, never under the one before.
    _book.reset();
    _error = nullptr;
    _refreshBar();
    if (_branch)
        showLoading();
    return loadBody();
}

QCoro::Task<void> CashBookScreen::fetchBody(TabroCallTicket& ticket) {
    _error = nullptr;  // a retry from the failure comes here without _load()
    // Nothing is asked from the server without a branch: the body shows the request to pick one,
    // and loaded() isn't emitted on this path.
    if (!_branch) {
        _redraw();
        co_return;
    }
    try {
        auto bookCall = FinanceApi(controller()).cashBook(*_branch, {.from = _from, .to = _to});
        // The answer goes into a local first and reaches _book only once the call has succeeded,
        // so a failure leaves no half-set book behind.
        CashBook book = co_await ticket.step(bookCall);
        _book = std::move(book);
    } catch (const TabroFlowEnded&) {
        // The end of the flow is passed on and not kept in _error, so it is never shown as a
        // failed load.
        throw;
    } catch (...) {
        // Any other failure is kept: it is shown below, and while it is set _redraw() leaves the
        // body to the failure message.
        _error = std::current_exception();
    }
    if (_error)
        showFailed(_error);
    else
        _redraw();
    // Emitted after a failure as well as a success, so it means the load has finished, not that
    // there is a book.
    Q_EMIT loaded();
}

void CashBookScreen::setPeriod(const QDate& from, const QDate& to) {
    _from = from;
    _to = to;
    spawn(_load(), u"cash book"_s);
}

void CashBookScreen::setBranch(const QString& id) {
    // An empty id and the branch already shown are ignored, so choosing the same branch again
    // doesn't throw away the book and load it anew. With no branch chosen yet, the first real id
    // always passes.
    if (id.isEmpty() || _branch == id)
        return;
    _branch = id;
    spawn(_load(), u"cash book"_s);
}

QCoro::Task<void> CashBookScreen::_period() {
    return calls().runAwaited(kPeriod, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto pickCall = pickCashPeriod(this, _from, _to);
        const std::optional<QPair<QDate, QDate>> picked = co_await ticket.step(pickCall);
        // No period came back from the picker, so the dates and the book in view stay as they
        // were.
        if (!picked)
            co_return;
        _from = picked->first;
        _to = picked->second;
        // The load is awaited here, where setPeriod() spawns it, so the period call lasts until
        // the new book has been loaded.
        auto loadCall = _load();
        co_await ticket.step(loadCall);
    });
}

QCoro::Task<void> CashBookScreen::_excel() {
    // The button's action is set only while there is a book, but the method checks for itself
    // because *_book is read below.
    if (!_book)
        return doneTask();
    const CashDeskTexts& cd = Strings::of(this).cashDesk();
    // The file name, head and rows are all built before exportExcel() starts, so a change of
    // branch or period during the export doesn't alter what is written.
    return exportExcel(this, controller(), cd.cashBookFile(_branchName()), cashBookHead(cd),
                       cashBookRows(*_book, cd, Strings::of(this).accountant()));
}

QCoro::Task<void> CashBookScreen::_print() {
    if (!_book)
        return doneTask();
    const CashDeskTexts& cd = Strings::of(this).cashDesk();
    // The page is turned into finished HTML here in the present language, so the print doesn't
    // depend on _book afterwards.
    return printHtmlPage(this, controller(), cd.cashBookOf(_branchName()),
                         cashBookHtml(*_book, cd, Strings::of(this).accountant()));
}

// The line is taken by value and captured again, since the work goes on across waits during which
// the sheet it came from may be gone.
QCoro::Task<void> CashBookScreen::_open(CashBookLine line) {
    return calls().runAwaited(kOpen, [this, line](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // A line with no source, or with a source that has no id, has nothing behind it to open,
        // and the tap ends quietly.
        if (!line.source)
            co_return;
        const std::optional<QString> id = line.source->entityId;
        if (!id || id->isEmpty())
            co_return;
        BusinessController* c = &controller();
        // A till session opens in its own window, and only for a user who may see till reports;
        // for others the tap does nothing. Sources of every other type fall through to their
        // postings.
        if (line.source->entityType == u"TILL_SESSION") {
            if (!FinanceApi(*c).canSeeTillReports())
                co_return;
            auto windowCall = openWindow(this, tillSessionWindow(*c, *id));
            co_await ticket.step(windowCall);
            co_return;
        }
        const QString entity = *id;
        auto postingsCall = guard(this, [c, entity] { return FinanceApi(*c).postings(entity); });
        const std::optional<QList<Posting>> postings = co_await ticket.step(postingsCall);
        // Without a result no dialog opens. An empty list is still a result and does open it.
        if (!postings)
            co_return;
        auto dialogCall = showPostingsDialog(this, *postings);
        co_await ticket.step(dialogCall);
    });
}

#include "moc_cash_desk_screens.cpp"
