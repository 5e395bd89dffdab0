/*
 * Shows the journal lines of a set of till shifts under a head with a mode switch and totals, and
 * exports them to a spreadsheet. _load() asks for the ids in the current mode and stores the
 * answer in _journal; rebuild() draws the head from it and _showLines() the lines, as a table or
 * as cards. The head's words follow the language by themselves, while retranslate() gives the
 * shown table or card list a new row maker. Rows and cards are made on demand from a copy of the
 * lines, so they don't depend on a later _journal.
 */
#include "ui/finance/till/till_journal_page.h"
#include "ui/common/code_words.h"
#include "ui/common/retext.h"

#include "async/spawn.h"
#include "format/json_number.h"
#include "i18n/common/strings.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/common/xlsx.h"
#include "state/finance/finance_api.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/page_loading.h"
#include "ui/common/report_export.h"
#include "ui/common/sideways_scroll.h"
#include "ui/common/value_texts.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/common/wrap_layout.h"
#include "ui/finance/finance_common.h"
#include "ui/finance/till/finance_windows.h"
#include "ui/finance/till/till_common.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/screen_parts.h"
#include "widgets/table.h"

#include <QLabel>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
// Opening an order and exporting run under separate keys, so the two are tracked as separate
// calls.
const QString kOpen = u"open"_s;
const QString kExcel = u"excel"_s;
constexpr int kTableWidth = 1500;

QString kindLabel(const TillJournalLine& line, const FinanceTexts& t) {
    return codeWords::jrKinds.of(t, line.kind);
}

// The order number wins; a line without one shows its name, and a line with neither gives an empty
// text.
QString orderText(const TillJournalLine& line, const FinanceTexts& t) {
    if (line.orderNo)
        return t.numberOf(*line.orderNo);
    return line.name.value_or(QString());
}

QString shiftText(const TillJournalLine& line, const FinanceTexts& t) {
    return t.trShiftNo(line.sessionNumber.value_or(QString()));
}

QString shiftAndBranch(const TillJournalLine& line, const FinanceTexts& t) {
    return shiftText(line, t) + u", "_s + line.restaurantName.value_or(QString());
}

QString dayText(const TillJournalLine& line, const TabroStrings& kit) {
    return line.businessDate ? dayMonth(*line.businessDate, kit) : QString();
}

QString timeText(const TillJournalLine& line) {
    return hm(line.at);
}

QString cashierText(const TillJournalLine& line) {
    return line.cashierName ? personShort(line.cashierName) : QString();
}

// The names are copied first, so shortening them leaves the line as it was. The table asks for
// short names, the spreadsheet for full ones.
QString authorizedText(const TillJournalLine& line, bool shortNames) {
    QStringList names = line.authorizedBy;
    if (shortNames)
        for (QString& name : names)
            name = personShort(name);
    return names.join(u", "_s);
}

// The count of dangerous operations; none for 0 or none.
std::optional<QString> problemsText(const TillJournalLine& line) {
    if (!line.problems || *line.problems == u"0")
        return std::nullopt;
    return line.problems;
}

QWidget* sideways(QWidget* table) {
    auto* box = new SidewaysScroll(table, kTableWidth);
    box->setObjectName(u"jrTableScroll"_s);
    return box;
}

} // namespace

TillJournalPage::TillJournalPage(BusinessController& controller, QStringList ids, QWidget* parent)
    : TillWindowPage(controller, parent), _ids(std::move(ids)) {
    setObjectName(u"tillReceiptJournal"_s);
    // Drawn once before the request: with no journal yet, rebuild() puts up the title and the
    // loading state.
    rebuild();
    _load();
}

TillJournalPage::~TillJournalPage() = default;

// Gives an empty set while there is no journal, so callers can go through it without checking.
TillJournalLines TillJournalPage::rows() const {
    return _journal ? _journal->rows : TillJournalLines();
}

QString TillJournalPage::discountText(const TillJournalLine& line, const FinanceTexts& t) {
    if (!line.discountAmount)
        return {};
    QString percent = line.discountPercent.value_or(QString());
    // Only a zero fraction goes: "15.00" becomes "15", while "12.50" stays as it is. Without a
    // percent the amount stands alone, with no brackets.
    percent.remove(u".00"_s);
    const QString shown = money(line.discountAmount, &t);
    return percent.isEmpty() ? shown : shown + u" ("_s + percent + u" %)"_s;
}

void TillJournalPage::setByPaymentType(bool on) {
    if (on == _byPaymentType)
        return;
    // The flag changes before _load(), which copies it into the request. _journal is left alone
    // here, so the old lines remain until the answer comes.
    _byPaymentType = on;
    _load();
}

void TillJournalPage::_load() {
    // The request takes copies of the ids and the mode, so a later switch on the page can't alter
    // a call already made.
    load<TillJournal>([ids = _ids, byType = _byPaymentType](
                          BusinessController& c) { return FinanceApi(c).tillJournal(ids, byType); },
                      [this](const TillJournal& journal) { _journal = journal; });
}

// The lines are a table from the wide class on.
void TillJournalPage::widthChanged(WidthClass) {
    // _wide is the layout _showLines() last built, so the lines are made anew only when the width
    // crosses the limit. Other resizes keep the widget, and with it the user's place in the list.
    if (_journal && wideWidth() != _wide)
        _showLines();
}

// The page's words follow a language change in place: the head's parts re-text themselves and
// the lines take a new maker (the table or the cards stay, with their focus and place).
void TillJournalPage::retranslate() {
    // Before the first journal is drawn there are no lines to re-text.
    if (_journal && _lines)
        _showLines(true);
}

void TillJournalPage::rebuild() {
    const FinanceTexts& t = Strings::of(this).finance();
    // Turns a text getter into a function that looks the language up each time it is called, so
    // the bar can ask again after a language change instead of keeping a fixed string.
    const auto words = [this](QString (FinanceTexts::*text)() const) {
        return [this, text] { return (Strings::of(this).finance().*text)(); };
    };
    // Without a journal the bar has no Excel action, as there would be nothing to export.
    if (!_journal) {
        showBar(words(&FinanceTexts::jrTitle), {});
        showLoading();
        return;
    }
    showBar(words(&FinanceTexts::jrTitle), {tillBarAction(TabroIcon::named(u"download"), words(&FinanceTexts::tsExcel),
                                                           u"jrExcel"_s, [this] { _excel(); })});
    // The content and its column are made once. Later rebuilds, such as after a mode switch,
    // replace only the head and the lines inside it. The stretch stays last and keeps both at the
    // top.
    if (!_column) {
        auto* content = new QWidget;
        content->setObjectName(u"tillJournalPage"_s);
        _column = new QVBoxLayout(content);
        _column->setContentsMargins(16, 16, 16, 16);
        _column->setSpacing(12);
        _column->addStretch(1);
        showContent(content);
    }
    auto* head = new QWidget;
    auto* headColumn = new QVBoxLayout(head);
    headColumn->setContentsMargins(0, 0, 0, 0);
    headColumn->setSpacing(12);
    headColumn->addWidget(tillWordsLabel([this, n = int(_ids.size())] { return Strings::of(this).finance().jrOf(n); },
                                         14, 400, mutedInk, u"jrOf"_s));
    auto* mode = new TabroSegmented(TabroSegmented::Params{
        .segments = {TabroSegment{.value = false, .label = t.jrByOrder(), .key = u"jrMode-false"_s},
                     TabroSegment{.value = true, .label = t.jrByType(), .key = u"jrMode-true"_s}},
        .selected = _byPaymentType,
        .onChanged = [this](const QVariant& value) { setByPaymentType(value.toBool()); }});
    mode->setObjectName(u"jrMode"_s);
    // The current params are taken and only the labels changed, so the chosen mode and the handler
    // survive a language change. Indexes 0 and 1 rely on the order of the segments above.
    retextOnLanguage(mode, [this, mode] {
        const FinanceTexts& now = Strings::of(this).finance();
        TabroSegmented::Params params = mode->params();
        params.segments[0].label = now.jrByOrder();
        params.segments[1].label = now.jrByType();
        mode->setParams(std::move(params));
    });
    headColumn->addWidget(mode, 0, Qt::AlignLeft);
    headColumn->addWidget(_totals());
    if (_head)
        tabroDropLater(_head);
    _head = head;
    // The head goes in at place 0 before _showLines() puts the lines at place 1; the other way
    // round the lines would end up above the head.
    _column->insertWidget(0, _head);
    _showLines();
}

QWidget* TillJournalPage::_totals() {
    // Needs a journal: rebuild() calls this only after its check for one.
    const TillJournal& journal = *_journal;
    auto* inner = new QWidget;
    auto* wrap = new WrapLayout(inner, 12);
    using Name = QString (FinanceTexts::*)() const;
    // Builds one tile: a caption, the amount and, if given, a line below. The label functions
    // capture name, amount and under by value because they outlive this method and run again for a
    // new language. The first tile gets the larger figure, and the key also names the labels, as
    // in "jrSales" and "jrSalesValue".
    const auto tile = [&](Name name, const QString& key, const std::optional<QString>& amount, bool first,
                          std::function<QString(const FinanceTexts&)> under) {
        auto* box = new QWidget;
        box->setObjectName(key);
        box->setFixedWidth(190);
        auto* lines = new QVBoxLayout(box);
        lines->setContentsMargins(0, 0, 0, 0);
        lines->setSpacing(2);
        lines->addWidget(tillWordsLabel([this, name] { return (Strings::of(this).finance().*name)(); }, 13, 400,
                                        mutedInk));
        lines->addWidget(
            tillWordsLabel([this, amount] { return money(amount, &Strings::of(this).finance()); },
                           first ? 22 : 17, 700, textInk, key + u"Value"_s));
        if (under)
            lines->addWidget(tillWordsLabel([this, under] { return under(Strings::of(this).finance()); }, 12, 400,
                                            mutedInk, key + u"Orders"_s));
        wrap->addWidget(box);
    };
    // Without a whole count of orders the tile leaves the count out.
    const std::optional<qint64> sold = journal.salesCount;
    std::function<QString(const FinanceTexts&)> orders;
    // The count is cut to the range of int, which the text takes. With no count the function stays
    // empty, and an empty function makes the tile skip its lower line.
    if (sold)
        orders = [n = clampedInt(*sold)](const FinanceTexts& texts) { return texts.jrOrders(n); };
    tile(&FinanceTexts::jrTotal, u"jrTotal"_s, journal.total, true, {});
    tile(&FinanceTexts::rcSales, u"jrSales"_s, journal.salesSum, false, orders);
    tile(&FinanceTexts::rcRefunds, u"jrRefunds"_s, journal.refundsSum, false, {});
    tile(&FinanceTexts::tsColCashIn, u"jrCashIn"_s, journal.cashIn, false, {});
    tile(&FinanceTexts::tsColCashOut, u"jrCashOut"_s, journal.cashOut, false, {});
    auto* card = new TabroCard(TabroCardParams{.child = inner});
    card->setObjectName(u"jrTotals"_s);
    return card;
}

// Works in two ways. A plain call drops the shown widget and builds a new one for the present
// width. With retext, the existing label, table or card list gets new words and the method returns
// before anything is inserted. At most one of _table and _cards is set, and neither for an empty
// journal, where _lines is just a label.
void TillJournalPage::_showLines(bool retext) {
    const FinanceTexts& t = Strings::of(this).finance();
    const TabroStrings& kit = TabroStrings::of(this);
    const TillJournalLines lines = rows();
    // A new language: the shown lines take their new words in place.
    if (retext) {
        if (lines.isEmpty()) {
            if (auto* empty = qobject_cast<QLabel*>(_lines))
                empty->setText(t.jrEmpty());
            return;
        }
        if (!_table && !_cards)
            return;
    } else {
        // Recorded only on a full build. On a retext _wide therefore still describes the shown
        // widget, and the branch below reaches the pointer that is set, even if the width has
        // changed since.
        _wide = wideWidth();
        if (_lines)
            tabroDropLater(_lines);
        // All three are cleared together, so table() and cards() never hand out a widget that is
        // on its way out.
        _lines = nullptr;
        _table = nullptr;
        _cards = nullptr;
    }
    if (lines.isEmpty()) {
        _lines = themedLabel(t.jrEmpty(), 14, 400, mutedInk, u"jrEmpty"_s);
    } else if (_wide) {
        // The order of the columns must match the cells in makeRow and the header and cells in
        // _excel(). A column added or moved here has to follow in all of them.
        const std::vector<TabroTableColumn> columns{
            {.caption = t.jrColDay(), .share = 0.9},
            {.caption = t.jrColShift(), .share = 1.3},
            {.caption = t.jrColTime(), .share = 0.7},
            {.caption = t.jrColOperation(), .share = 1.0},
            {.caption = t.jrColOrder(), .share = 1.2},
            {.caption = t.jrColCashier(), .share = 1.1},
            {.caption = t.jrColFull(), .share = 1.1, .numeric = true},
            {.caption = t.jrColDiscount(), .share = 1.3, .numeric = true},
            {.caption = t.jrColTotal(), .share = 1.1, .numeric = true},
            {.caption = t.jrColPaymentTypes(), .share = 1.4},
            {.caption = t.jrColAuthorized(), .share = 1.2},
            {.caption = t.jrColRisk(), .share = 1.0},
        };
        // A line is made when it first comes into view: a journal may hold tens of thousands.
        const FinanceTexts* texts = &t;
        // The maker outlives this call and keeps pointers to the words of the present language.
        // That is why retranslate() has to supply a new maker and can't just repaint.
        const TabroStrings* kitTexts = &kit;
        // The lines are captured by value, so an index always fits the row count given along with
        // this maker, even after _journal has been replaced.
        auto makeRow = [this, lines, texts, kitTexts](int index) {
            const TillJournalLine& line = lines.at(index);
            TabroTableRow row{
                .cells = {dayText(line, *kitTexts), shiftAndBranch(line, *texts), timeText(line),
                          kindLabel(line, *texts), orderText(line, *texts), cashierText(line),
                          line.fullAmount ? tenge(*line.fullAmount) : QString(), discountText(line, *texts),
                          money(line.total, texts), line.paymentTypes.join(u", "_s),
                          authorizedText(line, true), problemsText(line).value_or(QString())},
                .key = u"jrRow-"_s + line.id};
            // Nine styles are enough, since 8 is the highest index styled: cell 4 is the order and
            // cell 8 the total, both in bold. The last three cells have no style of their own.
            row.styles.resize(9);
            row.styles[4].weight = 600;
            row.styles[8].weight = 600;
            // Only a line with an order can be tapped. The tap holds its own copy of the line,
            // because it runs after makeRow has returned and the reference is gone.
            if (line.orderId)
                row.onTap = [this, line] { _open(line); };
            return row;
        };
        // No finished rows are passed; the count and the maker stand in for them, so the size of
        // the journal doesn't decide how many rows are built at once.
        TabroTable::Params params{.columns = columns,
                                  .rows = {},
                                  .spacing = 10,
                                  .fitRows = true,
                                  .rowCount = int(lines.size()),
                                  .makeRow = std::move(makeRow)};
        if (retext) {
            _table->setParams(std::move(params));
            return;
        }
        _table = new TabroTable(std::move(params));
        _table->setObjectName(u"jrTable"_s);
        auto* card = new TabroCard(TabroCardParams{.child = sideways(_table), .padding = QMargins(0, 8, 0, 8)});
        card->setObjectName(u"jrTableCard"_s);
        _lines = card;
    } else {
        // A card is made when it first comes into view; its height is known from the line.
        const FinanceTexts* texts = &t;
        const TabroStrings* kitTexts = &kit;
        auto makeCard = [this, lines, texts, kitTexts](int index) {
            const TillJournalLine& line = lines.at(index);
            // The first note always exists: day, time and shift, with the cashier added when the
            // line has one.
            QString second = dayText(line, *kitTexts) + u", "_s + timeText(line) + u" · "_s + shiftText(line, *texts);
            if (line.cashierName)
                second += u" · "_s + cashierText(line);
            QStringList notes{second};
            const QStringList& payments = line.paymentTypes;
            const QString discount = discountText(line, *texts);
            // The second note holds the payment types, the discount or both. With two payment
            // types and a discount it reads as the types joined by a comma, a dot, then the
            // discount's caption and amount. With neither, the card has one note only.
            QStringList third;
            if (!payments.isEmpty())
                third << payments.join(u", "_s);
            if (!discount.isEmpty())
                third << texts->jrColDiscount() + u' ' + discount;
            if (!third.isEmpty())
                notes << third.join(u" · "_s);
            TillLine card{.key = u"jrRow-"_s + line.id,
                          .title = kindLabel(line, *texts) + u" · "_s + orderText(line, *texts),
                          .strongTitle = true,
                          .notes = notes,
                          .value = money(line.total, texts)};
            if (line.orderId)
                card.onTap = [this, line] { _open(line); };
            return card;
        };
        // A third line for payment types or a discount.
        auto counts = std::make_shared<std::vector<char>>();
        // Counts the notes of every card ahead, without making the cards. The result must agree
        // with makeCard: 2 when the line has payment types or a discount, else 1. If the two drift
        // apart, a card gets a height that doesn't fit its text. Lines with a payment, nothing,
        // and a discount give 2, 1, 2.
        counts->reserve(size_t(lines.size()));
        for (qsizetype i = 0; i < lines.size(); ++i)
            counts->push_back(lines.paysOrDiscounts(i) ? 2 : 1);
        // The counts are held through a shared pointer, so copies of this function use one vector,
        // which lives as long as the last of them.
        auto notesOf = [counts](int index) { return int((*counts)[size_t(index)]); };
        TillLineSource source{.count = int(lines.size()), .make = makeCard, .notesOf = notesOf};
        if (retext) {
            _cards->setSource(std::move(source));
            return;
        }
        _cards = new TillLineList(TillLineLook{.cards = true}, std::move(source));
        _cards->setObjectName(u"jrCards"_s);
        _lines = _cards;
    }
    // Only a newly built widget gets here, as each retext path has returned before. Place 1 is
    // right below the head and above the stretch.
    _column->insertWidget(1, _lines);
}

void TillJournalPage::_open(const TillJournalLine& line) {
    if (!line.orderId)
        return;
    // The window's description is made now and copied into the call, so the flow doesn't depend on
    // the line it was opened from.
    const WindowSpec made = orderWindow(controller(), *line.orderId, line.orderNoAsSent);
    calls().run(kOpen, [this, made](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto windowCall = openWindow(this, made);
        co_await ticket.step(windowCall);
    });
}

void TillJournalPage::_excel() {
    const FinanceTexts& t = Strings::of(this).finance();
    const TabroStrings& kit = TabroStrings::of(this);
    // The captions stand in the same order as the values put into each row below; the two lists
    // have to change together.
    const QStringList header{t.jrColDay(),    t.jrColShift(),        t.jrColTime(),      t.jrColOperation(),
                             t.jrColOrder(),  t.jrColCashier(),      t.jrColFull(),      t.jrColDiscount(),
                             t.jrColTotal(),  t.jrColPaymentTypes(), t.jrColAuthorized(), t.jrColRisk()};
    QList<QVariantList> cells;
    // The rows are gathered before the call starts and copied into it, so the file holds the lines
    // present at the click, even if the mode is switched while it is being saved.
    const TillJournalLines lines = rows();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const TillJournalLine& line = lines.at(i);
        const std::optional<QString> problems = problemsText(line);
        // The values differ from the table's so that the sheet can calculate: amounts go through
        // excelNumber() instead of being formatted as money, and the discount is the amount alone,
        // so "1 500 ₸ (15 %)" is exported without its percent. Authorizing names are given in
        // full, and a line without problems leaves its last cell empty instead of showing 0.
        cells << QVariantList{dayText(line, kit),
                              shiftAndBranch(line, t),
                              timeText(line),
                              kindLabel(line, t),
                              orderText(line, t),
                              cashierText(line),
                              excelNumber(line.fullAmount),
                              excelNumber(line.discountAmount),
                              excelNumber(line.total),
                              line.paymentTypes.join(u", "_s),
                              authorizedText(line, false),
                              problems ? excelNumber(problems) : QVariant()};
    }
    const QString title = t.jrTitle();
    calls().run(kExcel, [this, title, header, cells](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto saveCall = exportExcel(this, controller(), title, header, cells);
        co_await ticket.through(saveCall);
    });
}

#include "moc_till_journal_page.cpp"
