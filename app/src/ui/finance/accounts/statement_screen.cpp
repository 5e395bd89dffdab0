/*
 * Shows one bank statement: the account name, a head, totals, the lines and the entries found only
 * in the register. A statement handed to the constructor or fetched by _load() goes to _show(),
 * which stores it, words each line into a StatementLineRow through _wordRows() and has _build()
 * make the parts around the lines. _fillLines() then picks the rows to show and puts them in a
 * table on a wide screen or in painted cards on a narrow one; a tap in either goes by line id to
 * _openLine(). _statement, _rows and _shown build on each other in that order, so a change to one
 * means refilling those after it before the lines are painted again.
 */
#include "ui/finance/accounts/statement_screen.h"

#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/finance/accountant_texts.h"
#include "state/common/business_controller.h"
#include "state/common/money.h"
#include "state/common/rights_table.h"
#include "state/finance/finance_api.h"
#include "theme/tabro_pressable.h"
#include "ui/common/bar_button.h"
#include "ui/common/bound_texts.h"
#include "ui/common/branch_clock.h"
#include "ui/common/branch_time.h"
#include "ui/common/code_words.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/list_card_page.h"
#include "ui/common/page.h"
#include "ui/common/page_loading.h"
#include "ui/common/value_texts.h"
#include "ui/finance/accounts/bank_statements_screen.h"
#include "ui/finance/accounts/statement_formats.h"
#include "ui/suppliers/supplier_common.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"
#include "widgets/overlay.h"
#include "widgets/painted_text.h"
#include "widgets/screen_parts.h"
#include "widgets/table.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// The key _load() runs its call under in calls().
const QString kLoad = u"load"_s;

// The card's measures.
constexpr int kPad = 14;
// The space below a card. It belongs to the row's own box: measureRow() adds it and paintRow()
// takes it off the bottom again.
constexpr int kGap = 10;
// These heights are fixed rather than read from the fonts. measureRow() adds them up and
// paintRow() steps down by them, so a changed font size may need a changed height here.
constexpr int kTopLine = 22;
constexpr int kWhoLine = 20;
constexpr int kSmallLine = 16;
constexpr int kPill = 24;

// The number of small lines a text takes on a card: 0 for an empty text, so that it leaves no gap,
// otherwise 1 or 2. The wrapped height is divided by the line spacing and held in that range; a
// text that wraps to five lines still counts as 2, and paintTwoLines() elides the rest.
int smallLines(const QFont& font, int width, const QString& text) {
    if (text.isEmpty())
        return 0;
    return std::min(2, std::max(1, tabroWrappedHeight(font, width, text) / QFontMetrics(font).lineSpacing()));
}

// Declared ahead because twoLinesOf() uses it before its definition below.
const QFont& smallFont();

// A text on two lines: what fits by words on the first, the rest elided on the second. Kept per
// width: finding the cut measures the text again for every word, and a card is painted on every
// frame it shows in.
struct TwoLines {
    QString first;
    QString second;
};
// The reference points into the kept hash, and a later call may clear or regrow that hash. Use it
// before calling this function again, as paintTwoLines() does.
const TwoLines& twoLinesOf(int width, const QString& text) {
    static QHash<QString, TwoLines> kept;
    // Each new width or text adds an entry, so resizing the window alone makes the hash grow. Past
    // 4000 entries it is emptied whole, and the cards in view fill it again as they are painted.
    if (kept.size() > 4000)
        kept.clear();
    // The separator keeps width and text apart: without it, width 12 with the text "3a" and width
    // 123 with the text "a" would share one key.
    const QString key = QString::number(width) + u'\x1f' + text;
    auto found = kept.constFind(key);
    if (found != kept.cend())
        return *found;
    const QFontMetrics m(smallFont());
    int cut = text.size();
    // Steps back a word at a time until the first line fits. With "Payment for goods" and room for
    // two words, cut goes from 17 to the space at 11: the first line is "Payment for", and the
    // second is "goods" once the leading space is trimmed.
    while (cut > 0 && m.horizontalAdvance(text.left(cut)) > width) {
        const int space = text.lastIndexOf(u' ', cut - 1);
        // With no space left to cut at, a single long word is shortened by one character at a
        // time. Either way cut gets smaller on each pass, so the loop ends even when not one
        // character fits.
        cut = space > 0 ? space : cut - 1;
    }
    return *kept.insert(key, {text.left(cut), m.elidedText(text.mid(cut).trimmed(), Qt::ElideRight, width)});
}

// Up to two lines of the text in the box, in the small font, the second elided.
void paintTwoLines(QPainter& p, const QRect& box, const QString& text) {
    const QFont& font = smallFont();
    p.setFont(font);
    // Counted the same way as in measureRow(), so the painting takes the lines that were reserved
    // for it.
    const int lines = smallLines(font, box.width(), text);
    if (lines <= 1) {
        // One line by height can still be too wide, since smallLines() rounds down, so the width
        // is checked apart and the text elided if needed.
        const bool fits = tabroFitsOneLine(font, box.width(), text);
        p.drawText(box, Qt::AlignLeft | Qt::AlignTop,
                   fits ? text : QFontMetrics(font).elidedText(text, Qt::ElideRight, box.width()));
        return;
    }
    const TwoLines& two = twoLinesOf(box.width(), text);
    p.drawText(QRect(box.left(), box.top(), box.width(), kSmallLine), Qt::AlignLeft | Qt::AlignTop, two.first);
    p.drawText(QRect(box.left(), box.top() + kSmallLine, box.width(), kSmallLine), Qt::AlignLeft | Qt::AlignTop,
               two.second);
}

// Made on the first call and not at program start, because a QFont needs the application object to
// exist.
const QFont& smallFont() {
    static const QFont font = tabroKitFont(12, 400);
    return font;
}
} // namespace

// ---- Texts of lines -----------------------------------------------------------------------------

QString statementTxText(const StatementEntry& entry) {
    // Takes the branch clock chosen at the moment of the call. Code that words many entries passes
    // one clock to the overload below.
    return statementTxText(entry, chosenBranchClock());
}

// Joins the day, the side and the comment with commas, leaving out a side or comment that is
// missing or empty, so no doubled comma appears. An entry with the side "Rent" and no comment
// reads as the day followed by ", Rent".
QString statementTxText(const StatementEntry& entry, const BranchClock& clock) {
    QStringList parts{dmy(entry.day.value_or(QString()), clock)};
    for (const std::optional<QString>& part : {entry.side, entry.comment})
        if (part && !part->isEmpty())
            parts << *part;
    return parts.join(u", "_s);
}

// A status without a caption in the texts is shown as its raw code rather than as nothing. How the
// line was matched is added after a comma when it is known.
QString statementLineStatus(const AccountantTexts& texts, const StatementLine& line) {
    QString out = texts.lineStatuses().value(line.status).value_or(line.status);
    if (line.matchedBy)
        out += u", "_s + codeWords::matchedBy.of(texts, *line.matchedBy);
    return out;
}

// Only OPEN asks for attention and only MATCHED counts as success; other statuses, including ones
// this code does not know, stay neutral.
TabroStatus statementLineTone(const StatementLine& line) {
    if (line.status == u"OPEN")
        return TabroStatus::attention;
    if (line.status == u"MATCHED")
        return TabroStatus::success;
    return TabroStatus::neutral;
}

// Turns a line into ready texts, so the table and the cards need neither the texts nor the clock
// while they paint. The texts are fixed at this point: a change of language or clock needs the
// rows made again.
StatementLineRow statementLineRow(const AccountantTexts& texts, const StatementLine& line, int index,
                                  const BranchClock& clock) {
    StatementLineRow row;
    row.id = line.id;
    row.key = u"line-"_s + row.id;
    // The line's place in the whole statement, not among the rows shown. _fillLines() collects
    // these numbers to look rows up in _rows, so the index must equal the row's position there.
    row.index = index;
    row.number = line.lineNo;
    row.day = dmy(line.day.value_or(QString()), clock);
    row.who = line.counterparty.value_or(QString());
    row.purpose = line.purpose.value_or(QString());
    const QString amount = line.amount.value_or(QString());
    row.amount = money(line.amount, &appStrings().finance());
    // Rows are made again outside any flow (a language change): a line whose amount is no
    // amount shows the server's text on the side of its sign rather than failing the page.
    const std::optional<Tiyn> tiyn = tryTiynOf(amount);
    // Without a readable amount the sign is taken from the text itself: " -abc" is trimmed, counts
    // as negative and is shown as "abc" in the outgoing column.
    const bool minus = tiyn ? *tiyn < 0 : amount.trimmed().startsWith(u'-');
    row.negative = minus;
    // The sign is dropped here because the column already tells the direction; row.amount above
    // still comes from the amount as it was given.
    const QString shown = tiyn ? moneyOfTiyn(minus ? Tiyn(-*tiyn) : *tiyn) : amount.trimmed().mid(minus ? 1 : 0);
    // Exactly one of the two columns is filled. A zero goes to the outgoing one, though
    // row.negative stays false for it.
    if (minus || (tiyn && *tiyn == 0))
        row.outgoing = tenge(shown);
    else
        row.incoming = tenge(shown);
    row.status = statementLineStatus(texts, line);
    row.tone = statementLineTone(line);
    row.open = line.open();
    if (line.transaction)
        row.explained = statementTxText(*line.transaction, clock);
    // The hints are counted only for a line that is still open; for other lines the text stays
    // empty and takes no room on the card.
    if (row.open && !line.hints.isEmpty())
        row.hints = texts.hints() + u": "_s + QString::number(line.hints.size());
    return row;
}

// ---- The cards ----------------------------------------------------------------------------------

StatementLineCards::StatementLineCards(std::function<void(const QString& id)> onTap, QWidget* parent)
    : TabroKeyedRows(std::move(onTap), parent) {
    setObjectName(u"statementCards"_s);
}

QString StatementLineCards::measureKey(int row) const {
    return _rows[size_t(row)].key;
}

// Must add up the same parts as paintRow() steps through, or texts would run over the card's edge
// or leave a hole. A one-line purpose with no explanation and no hints gives 14 + 22 + 4 + 20 + 16
// + 6 + 24 + 14 + 10 = 130; a hints line adds 16.
int StatementLineCards::measureRow(int index, int width) const {
    const StatementLineRow& row = _rows[size_t(index)];
    // The inner width of the card that paintRow() draws in, kept at 10 or more so that a very
    // narrow widget still gives the text measuring a usable width.
    const int inner = std::max(10, width - 2 * kPad);
    int h = kPad + kTopLine + 4 + kWhoLine;
    h += smallLines(smallFont(), inner, row.purpose) * kSmallLine;
    h += 6 + kPill;
    h += smallLines(smallFont(), inner, row.explained) * kSmallLine;
    if (!row.hints.isEmpty())
        h += kSmallLine;
    return h + kPad + kGap;
}

// Paints from top to bottom with y as the running position. Each step that moves y has its
// counterpart in measureRow(), so a part added here must be added there too.
void StatementLineCards::paintRow(QPainter& p, int index, const QRect& box, const TabroRowState& state) {
    static const QFont top = tabroKitFont(13, 500);
    static const QFont amount = tabroKitFont(15, 700);
    static const QFont who = tabroKitFont(14, 600);
    static const QFont pill = tabroKitFont(12, 500);
    static const QFontMetricsF topMetrics(top);
    static const QFontMetricsF amountMetrics(amount);
    static const QFontMetricsF whoMetrics(who);
    static const QFontMetricsF pillMetrics(pill);
    static const QFontMetricsF smallMetrics(smallFont());
    const TabroTheme& t = theme();
    const StatementLineRow& row = _rows[size_t(index)];
    const QRect card = box.adjusted(0, 0, 0, -kGap);
    p.setRenderHint(QPainter::Antialiasing, true);
    // The faces are kept and copied, the lines shaped without a layout: a card is painted on
    // every frame of a scroll it shows in.
    tabroPaintOutlined(p, QRectF(card).adjusted(0.5, 0.5, -0.5, -0.5), 12, t.neutrals.border, t.neutrals.surface);
    const QRect inner = card.adjusted(kPad, kPad, -kPad, -kPad);
    int y = inner.top();
    // Number and day on the left, the amount on the right.
    p.setFont(amount);
    // The amount is measured first, because the number and day get only the width it leaves, less
    // a gap of 8.
    const int amountWidth = qRound(TabroCellParts::advance(amount, row.amount));
    p.setPen(row.negative ? t.problem.foreground : t.neutrals.text);
    // QRect::right() is left + width - 1, so starting at right() - amountWidth with a width of
    // amountWidth + 1 ends the box exactly on the inner edge.
    tabroDrawLine(p, QRect(inner.right() - amountWidth, y, amountWidth + 1, kTopLine), Qt::AlignRight, row.amount,
                  amount, amountMetrics);
    p.setFont(top);
    p.setPen(t.neutrals.text);
    const QString head = u"№ "_s + row.number + u", "_s + row.day;
    tabroDrawLine(p, QRect(inner.left(), y, inner.width() - amountWidth - 8, kTopLine), Qt::AlignLeft, head, top,
                  topMetrics);
    y += kTopLine + 4;
    p.setFont(who);
    tabroDrawLine(p, QRect(inner.left(), y, inner.width(), kWhoLine), Qt::AlignLeft, row.who, who, whoMetrics);
    y += kWhoLine;
    p.setPen(t.neutrals.muted);
    // An empty purpose gives 0 lines, so nothing is painted and y stays where it is. The
    // explanation further down works the same way.
    if (const int lines = smallLines(smallFont(), inner.width(), row.purpose)) {
        paintTwoLines(p, QRect(inner.left(), y, inner.width(), lines * kSmallLine), row.purpose);
        y += lines * kSmallLine;
    }
    y += 6;
    // The status as a pill in its tone.
    const StatusColors tone = t.status(row.tone);
    p.setFont(pill);
    // The 20 is 10 of padding on each side of the text. A long status is held to the card's inner
    // width, and its text then gets that width less the same 20.
    const int pillWidth = std::min(inner.width(), qRound(TabroCellParts::advance(pill, row.status)) + 20);
    tabroPaintRounded(p, QRectF(inner.left(), y, pillWidth, kPill), kPill / 2.0, tone.background);
    p.setPen(tone.foreground);
    tabroDrawLine(p, QRect(inner.left() + 10, y, pillWidth - 20, kPill), Qt::AlignLeft, row.status, pill,
                  pillMetrics);
    y += kPill;
    p.setPen(t.neutrals.muted);
    if (const int lines = smallLines(smallFont(), inner.width(), row.explained)) {
        paintTwoLines(p, QRect(inner.left(), y, inner.width(), lines * kSmallLine), row.explained);
        y += lines * kSmallLine;
    }
    if (!row.hints.isEmpty()) {
        p.setFont(smallFont());
        tabroDrawLine(p, QRect(inner.left(), y, inner.width(), kSmallLine), Qt::AlignLeft, row.hints, smallFont(),
                      smallMetrics);
    }
    // Painted last, so the tint lies over the whole card, texts included.
    if (state.hovered || state.focused)
        TabroPressable::paintTint(p, QRectF(card), 12, t, state.hovered, state.focused);
}

// Speaks the same texts as the card shows, since the painted rows have no labels of their own to
// be read out.
QString StatementLineCards::spokenRow(int index) const {
    const StatementLineRow& row = _rows[size_t(index)];
    return tabroSpokenRow({u"№ "_s + row.number, row.day, row.amount, row.who, row.purpose, row.status,
                           row.explained, row.hints});
}

// ---- The screen ---------------------------------------------------------------------------------

StatementScreen::StatementScreen(BusinessController& controller, MoneyAccount account, QString id,
                                 std::optional<BankStatement> statement, QWidget* parent)
    : AppScreen(controller, parent), _account(std::move(account)), _id(std::move(id)) {
    setObjectName(u"statementScreen"_s);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(statementPageBar(this, &AccountantTexts::statements));

    // The loading view until a statement is there: it shows a failed first load with a retry.
    _loading = new PageLoading(this, nullptr, this);
    root->addWidget(_loading, 1);

    // The scroll area and its column are made once and stay. _build() replaces only the parts
    // inside, finding their places from _accountName and _linesHolder.
    _scroll = new QScrollArea(this);
    _scroll->setObjectName(u"statement"_s);
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget;
    _column = new QVBoxLayout(body);
    _column->setSpacing(14);
    _column->setContentsMargins(pagePadding(this));
    _accountName = tabroMakeLabel(body, QString());
    _accountName->setObjectName(u"statementAccount"_s);
    _column->addWidget(_accountName);
    _onlyOpenButton = barButton(
        u"statementOnlyOpen"_s, QString(), TabroIcon::named(u"check_box_outline_blank"),
        [this] { setOnlyOpen(!_onlyOpen); }, body);
    boundTexts(this).text(_onlyOpenButton, &AccountantTexts::onlyOpen);
    _column->addWidget(_onlyOpenButton, 0, Qt::AlignLeft);
    _linesHolder = new QWidget(body);
    _linesColumn = new QVBoxLayout(_linesHolder);
    _linesColumn->setContentsMargins(0, 0, 0, 0);
    _column->addWidget(_linesHolder);
    _column->addStretch(1);
    _scroll->setWidget(body);
    root->addWidget(_scroll, 1);
    // Hidden until _show() swaps it with the loading view, so an empty page is never seen in the
    // meantime.
    _scroll->hide();

    addRefreshKey(this, [this] {
        // Offered once a statement is there: before that the loading view has its retry.
        if (_statement)
            spawn(_load(), u"statement"_s);
    });

    // Comes after the labels are made, since it styles _accountName, and before _show(), which may
    // run at once when a statement was handed in.
    restyle();
    if (statement)
        _show(std::move(*statement));
    else
        spawn(_load(), u"statement"_s);
}

QString StatementScreen::_accountId() const {
    return _account.id;
}

bool StatementScreen::_write() const {
    return RightsTable::allowsAction(controller(), u"money/createOperation"_s);
}

// The shared empty list lets callers loop without first asking whether a statement is there. The
// reference is good only until _statement is replaced.
const QList<StatementLine>& StatementScreen::_lines() const {
    static const QList<StatementLine> none;
    return _statement ? _statement->items : none;
}

// Fetches the statement by id, for the first showing as well as for a refresh. When the call gives
// nothing, _show() is not reached: the loading view stays up on a first load, and the earlier
// statement stays on a refresh.
QCoro::Task<void> StatementScreen::_load() {
    return calls().runAwaited(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const QString id = _id;
        // The request holds its own copy of the id and the controller pointer, so it does not
        // reach into the screen while it runs.
        auto statementCall = guard(this, [c, id] { return FinanceApi(*c).statement(id); });
        const std::optional<BankStatement> statement = co_await ticket.step(statementCall);
        if (statement)
            _show(*statement);
    });
}

// Asks for the accounts once and keeps them for the life of the screen. A failed call returns none
// and keeps nothing, so the next call asks again.
QCoro::Task<std::optional<QList<MoneyAccount>>> StatementScreen::_allAccounts(TabroCallTicket& ticket) {
    if (_accounts)
        co_return _accounts;
    BusinessController* c = &controller();
    auto accountsCall = guard(this, [c] { return FinanceApi(*c).accounts(true); });
    const std::optional<QList<MoneyAccount>> accounts = co_await ticket.step(accountsCall);
    // Checked again because another call may have filled the list during the wait; the first
    // answer is kept, and both callers return the same one.
    if (accounts && !_accounts)
        _accounts = accounts;
    co_return _accounts;
}

// The order matters: _wordRows() reads _statement, and _build() ends in _fillLines(), which reads
// _rows. There is no wait between the steps, so the old lines are not painted against the new
// rows.
void StatementScreen::_show(BankStatement statement) {
    _statement = std::move(statement);
    _wordRows();
    _loading->hide();
    _scroll->show();
    _build();
}

void StatementScreen::setOnlyOpen(bool onlyOpen) {
    if (_onlyOpen == onlyOpen)
        return;
    _onlyOpen = onlyOpen;
    // Starts from the button's current params and changes only the glyph, so its other settings
    // are kept.
    TabroButtonParams params = _onlyOpenButton->params();
    params.glyph = _onlyOpen ? TabroIcon::named(u"check_box") : TabroIcon::named(u"check_box_outline_blank");
    _onlyOpenButton->setParams(std::move(params));
    // The rows keep their words; only the choice of which to show changes, so _wordRows() is not
    // needed.
    _fillLines();
}

// Needs a statement: it is read without a check, and both callers see to that. It empties _rows
// while a table may still look rows up through the old _shown, so _fillLines() has to follow
// before the table asks for a row.
void StatementScreen::_wordRows() {
    const AccountantTexts& a = Strings::of(this).accountant();
    _rows.clear();
    const QList<StatementLine>& items = _statement->items;
    _rows.reserve(size_t(items.size()));
    // One clock for the whole pass, so all days in the list are worded alike.
    const BranchClock clock = chosenBranchClock();
    for (int i = 0; i < int(items.size()); ++i)
        _rows.push_back(statementLineRow(a, items.at(i), i, clock));
}

// The head, the totals and the register-only entries, made anew for each statement with their
// words bound.
void StatementScreen::_build() {
    if (!_statement)
        return;
    const BankStatement& st = *_statement;
    BoundTexts& texts = boundTexts(this);
    QWidget* body = _accountName->parentWidget();
    _accountName->setText(st.accountName);

    // Deleting a widget also takes it out of its layout, so the new head goes in right after the
    // account name. The column then reads: account, head, totals, filter button, lines,
    // register-only entries.
    delete _head;
    _head = new StatementHead(st, body);
    _column->insertWidget(_column->indexOf(_accountName) + 1, _head);

    delete _totals;
    auto* totalsBody = new QWidget;
    auto* rows = new QVBoxLayout(totalsBody);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(8);
    using Caption = QString (AccountantTexts::*)() const;
    // Name, caption and value for each total, in the order shown. The name ends up in the row's
    // object name and also picks the two bold rows.
    const std::tuple<QString, Caption, std::optional<QString>> totals[] = {
        {u"bankOpening"_s, &AccountantTexts::bankOpening, st.bankOpening},
        {u"registerOpening"_s, &AccountantTexts::registerOpening, st.registerOpening},
        {u"bankClosing"_s, &AccountantTexts::bankClosing, st.bankClosing},
        {u"registerClosing"_s, &AccountantTexts::registerClosing, st.registerClosing},
        {u"difference"_s, &AccountantTexts::difference, st.difference},
        {u"openSum"_s, &AccountantTexts::openSum, st.openSum}};
    for (const auto& [key, caption, value] : totals) {
        const bool bold = key == u"difference" || key == u"openSum";
        QWidget* line = nullptr;
        // A missing value gets a row that says so in words, since showing it as a sum could pass
        // for a real zero.
        if (value) {
            line = new SumLine(QString(), *value, bold);
            // The line is made with an empty caption and its label is then found by name and
            // bound, so that the caption can follow the language. That label must keep the name
            // "sumCaption".
            texts.text(line->findChild<QLabel*>(u"sumCaption"_s), caption);
        } else {
            line = new QWidget;
            auto* row = new QHBoxLayout(line);
            row->setContentsMargins(0, 0, 0, 0);
            QLabel* name = texts.text(tabroMakeLabel(line, QString()), caption);
            tabroStyleLabel(name, 14, bold ? QFont::Bold : 400, theme().neutrals.text);
            QLabel* none = texts.text(tabroMakeLabel(line, QString(), false), &AccountantTexts::noBankBalance);
            none->setObjectName(u"noBankBalance"_s);
            tabroStyleLabel(none, 14, 400, theme().neutrals.muted);
            row->addWidget(name, 1);
            row->addWidget(none, 0, Qt::AlignRight);
        }
        line->setObjectName(u"total-"_s + key);
        rows->addWidget(line);
    }
    auto* totalsCard = new TabroCard({.child = totalsBody}, body);
    // Disabling a widget in Qt disables its children too, so nothing inside the totals takes
    // clicks or focus.
    totalsCard->setEnabled(false);
    totalsCard->setObjectName(u"statementTotals"_s);
    _totals = totalsCard;
    _column->insertWidget(_column->indexOf(_head) + 1, _totals);

    delete _registerOnly;
    // Cleared at once because the part is made again only when there are entries; a pointer left
    // behind would be deleted a second time on the next _build().
    _registerOnly = nullptr;
    if (!st.registerOnly.isEmpty()) {
        auto* part = new QWidget(body);
        part->setObjectName(u"registerOnlyPart"_s);
        auto* list = new QVBoxLayout(part);
        list->setContentsMargins(0, 8, 0, 0);
        list->setSpacing(6);
        QLabel* heading = texts.text(tabroMakeLabel(part, QString()), &AccountantTexts::registerOnly);
        heading->setObjectName(u"registerOnlyHeading"_s);
        tabroStyleLabel(heading, 16, QFont::Bold, theme().neutrals.text);
        list->addWidget(heading);
        for (const StatementEntry& entry : st.registerOnly) {
            auto* row = new QWidget(part);
            row->setObjectName(u"registerOnly-"_s + entry.transactionId);
            auto* line = new QHBoxLayout(row);
            line->setContentsMargins(0, 4, 0, 4);
            line->setSpacing(12);
            QLabel* text = tabroMakeLabel(row, statementTxText(entry));
            tabroStyleLabel(text, 14, 400, theme().neutrals.text);
            line->addWidget(text, 1);
            line->addWidget(new SumCell(entry.amount.value_or(QString())), 0, Qt::AlignRight);
            list->addWidget(row);
        }
        _registerOnly = part;
        _column->insertWidget(_column->indexOf(_linesHolder) + 1, part);
    }
    _fillLines();
}

// Looks the line up by id in the statement as it is now, so a tap after a refresh opens the
// current line. An id that is no longer there does nothing.
void StatementScreen::_openLine(const QString& id) {
    for (const StatementLine& line : _lines())
        if (line.id == id) {
            spawn(_line(line), u"statement line"_s);
            return;
        }
}

// Builds or refreshes the lines for the current width and filter. Without a statement it does
// nothing, and an existing table or card list of the right kind is given new rows rather than made
// again.
void StatementScreen::_fillLines() {
    if (!_statement)
        return;
    // _shown holds positions in _rows. If only the lines at 1 and 3 of four are open, the filter
    // gives {1, 3}: the table has 2 rows, and its row 1 reads _rows[3].
    _shown.clear();
    for (const StatementLineRow& row : _rows)
        if (!_onlyOpen || row.open)
            _shown.push_back(row.index);
    // Remembers which form was built, so that widthChanged() can tell whether a new width calls
    // for the other one.
    _wide = wideWidth();
    const AccountantTexts& a = Strings::of(this).accountant();
    if (_wide) {
        // Coming from the narrow form: _cards and _linesPart are the same widget, so one delete
        // removes it and both pointers are cleared.
        if (_cards) {
            delete _linesPart;
            _linesPart = nullptr;
            _cards = nullptr;
        }
        std::vector<TabroTableColumn> columns{{.caption = a.colNo(), .share = 0.4},
                                              {.caption = a.colDate(), .share = 0.9},
                                              {.caption = a.colCounterparty(), .share = 3},
                                              {.caption = a.colIn(), .share = 1.1, .numeric = true},
                                              {.caption = a.colOut(), .share = 1.1, .numeric = true},
                                              {.caption = a.lineExplained(), .share = 2.6}};
        TabroTable::Params params{.columns = std::move(columns),
                                  .fitRows = true,
                                  .rowCount = int(_shown.size()),
                                  .makeRow =
                                      [this](int at) {
                                          // Read when the table asks for the row, not when the
                                          // params are made, so _rows and _shown must still match
                                          // at that time.
                                          const StatementLineRow& row = _rows[size_t(_shown[size_t(at)])];
                                          // The handlers keep a copy of the id, because a
                                          // reference into _rows would not outlive the next
                                          // _wordRows().
                                          const QString id = row.id;
                                          TabroTableRow out{.cells = {row.number, row.day, row.who,
                                                                      row.incoming, row.outgoing, row.status},
                                                            .onTap = [this, id] { _openLine(id); },
                                                            .onMenu = [this, id](QPoint) { _openLine(id); },
                                                            .key = row.key};
                                          // One style for each of the six cells; the numbers below
                                          // are cell positions and must move along with the
                                          // columns.
                                          out.styles.resize(6);
                                          out.styles[2] = {.weight = 600, .detail = row.purpose};
                                          // The explaining transaction goes first, and the hint
                                          // count stands in only when there is none.
                                          const QString detail =
                                              !row.explained.isEmpty() ? row.explained : row.hints;
                                          out.styles[5] = {.detail = detail, .badge = row.tone};
                                          return out;
                                      },
                                  .twoLines = true};
        if (_table) {
            _table->setParams(std::move(params));
        } else {
            _table = new TabroTable(std::move(params));
            _table->setObjectName(u"statementTable"_s);
            auto* panel = new TabroPanel({.child = _table, .padding = QMargins(8, 8, 8, 8)}, _linesHolder);
            panel->setObjectName(u"statementPanel"_s);
            _linesPart = panel;
            _linesColumn->addWidget(panel);
        }
    } else {
        // Coming from the wide form: the table sits inside the panel held by _linesPart, so
        // deleting the panel takes the table along and both pointers are cleared.
        if (_table) {
            delete _linesPart;
            _linesPart = nullptr;
            _table = nullptr;
        }
        // The cards get their own copies of the rows shown, so their positions count from 0 within
        // the filtered list, while each row's index still gives its place in the statement.
        std::vector<StatementLineRow> shown;
        shown.reserve(_shown.size());
        for (int index : _shown)
            shown.push_back(_rows[size_t(index)]);
        if (!_cards) {
            _cards = new StatementLineCards([this](const QString& id) { _openLine(id); }, _linesHolder);
            _linesPart = _cards;
            _linesColumn->addWidget(_cards);
        }
        _cards->setRows(std::move(shown));
    }
    _linesHolder->updateGeometry();
}

void StatementScreen::restyle() {
    AppScreen::restyle();
    tabroStyleLabel(_accountName, 22, QFont::Bold, theme().neutrals.text);
}

// The lines' words: the head, the totals and the scroll stay.
void StatementScreen::retranslate() {
    if (!_statement)
        return;
    // The texts are stored in the rows, so they have to be worded again before the lines are
    // filled.
    _wordRows();
    _fillLines();
}

void StatementScreen::apply() {}

void StatementScreen::resizeEvent(QResizeEvent* event) {
    AppScreen::resizeEvent(event);
    _column->setContentsMargins(pagePadding(this));
}

void StatementScreen::widthChanged(WidthClass) {
    // A new width class matters only when it swaps table and cards; otherwise the lines are left
    // as they are. Before the first statement there is nothing to lay out, and _show() picks the
    // form itself.
    if (_statement && wideWidth() != _wide)
        _fillLines();
}

#include "moc_statement_screen.cpp"
