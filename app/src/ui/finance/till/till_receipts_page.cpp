/*
 * Lays out the receipts report of one till shift and turns the same report into rows for print and
 * for a spreadsheet. The constructor draws a loading state and starts the load; the answer is kept
 * in _data, from which rebuild draws the facts, a card for each section and the grand total.
 * Labels are filled through callbacks that run again on a language change, so those callbacks hold
 * values or read _data anew instead of keeping finished text. title, facts, tableRows and _day
 * dereference _data untested and need a report first; the two export buttons are made only in that
 * state.
 */
#include "ui/finance/till/till_receipts_page.h"
#include "ui/common/code_words.h"
#include "ui/common/retext.h"

#include "i18n/common/strings.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/common/money.h"
#include "state/finance/finance_api.h"
#include "ui/common/guard.h"
#include "ui/common/value_texts.h"
#include "ui/finance/finance_common.h"
#include "ui/finance/till/till_common.h"
#include "ui/reports/pivot_export.h"
#include "widgets/components.h"
#include "widgets/controls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// Print and spreadsheet run as calls under different keys, so that one is not taken for the other.
const QString kPrint = u"print"_s;
const QString kExcel = u"excel"_s;

// Compares the values tiynOf reads, so two spellings of one sum can count as equal. If either text
// makes it throw, the raw texts are compared instead; without that fallback an unreadable amount
// would throw out of notes and stop the drawing of the page.
bool sameAmount(const QString& a, const QString& b) {
    try {
        return tiynOf(a) == tiynOf(b);
    } catch (...) {
        return a == b;
    }
}

// Qt compares a null string equal to an empty one, so removeAll drops both kinds. The parts "A",
// "" and "B" joined by ", " give "A, B", with no doubled separator.
QString joinedPresent(const QStringList& parts, const QString& by) {
    QStringList present = parts;
    present.removeAll(QString());
    return present.join(by);
}

// A missing number is passed on as an empty string, so the wording for it is left to numberOf.
QString orderNo(const std::optional<QString>& number, const FinanceTexts& t) {
    return t.numberOf(number.value_or(QString()));
}

// Puts a plain minus before the text as it stands: "250.00" becomes "-250.00", which excelNumber
// and tenge then receive in tableRows. A missing amount would give a bare "-", so tableRows tests
// refund.amount before calling this.
QString refundAmount(const TillReceiptRefund& refund) {
    return u"-"_s + refund.amount.value_or(QString());
}

// The name is worded when byName is set. With neither a name nor a reason the result is empty,
// which _section turns into no note line.
QString refundNote(const TillReceiptRefund& refund, const FinanceTexts& t) {
    return joinedPresent({refund.byName ? t.rcRefundBy(personShort(refund.byName)) : QString(),
                          refund.reason.value_or(QString())},
                         u", "_s);
}

// The label and the amount, read again when the language changes.
QWidget* totalLine(std::function<std::pair<QString, QString>()> words, const QString& key) {
    // words is called here for the first texts and again by the language callback, which keeps its
    // own copy. Whatever a caller captures in it must therefore be held by value or outlive the
    // row.
    const auto [label, value] = words();
    auto* row = new QWidget;
    row->setObjectName(key);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 4, 0, 4);
    line->setSpacing(12);
    QLabel* name = themedLabel(label, 15, 400, textInk);
    line->addWidget(name, 1);
    QLabel* amount = themedLabel(value, 15, 600, textInk, key + u"Value"_s);
    amount->setWordWrap(false);
    line->addWidget(amount, 0, Qt::AlignRight | Qt::AlignTop);
    // The callback is tied to row and holds raw pointers to both labels. The layout makes them
    // children of row, so they live as long as it does.
    retextOnLanguage(row, [name, amount, words] {
        const auto [label, value] = words();
        name->setText(label);
        amount->setText(value);
    });
    return row;
}

// The wrapper carries the gaps above and below the line, since the section's column has a spacing
// of 0.
QWidget* divider() {
    auto* line = new TabroDivider;
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 9, 0, 10);
    column->addWidget(line);
    return box;
}
} // namespace

// The object name reads _id because id has been moved from by then. rebuild runs before _load so
// the window has its bar and loading state while the request is under way.
TillReceiptsPage::TillReceiptsPage(BusinessController& controller, QString id, QWidget* parent)
    : TillWindowPage(controller, parent), _id(std::move(id)) {
    setObjectName(u"tillReceipts-"_s + _id);
    rebuild();
    _load();
}

TillReceiptsPage::~TillReceiptsPage() = default;

// A missing count and a count of 0 differ: the first gives no text, the second is worded as zero.
std::optional<QString> TillReceiptsPage::countText(const std::optional<int>& count, const FinanceTexts& t) {
    return count ? std::optional(t.rcCount(*count)) : std::nullopt;
}

// The first line joins type, table, prepayment and order total; a line for each discount follows,
// then the other payment types. The order total is added when it differs from the receipt's own
// amount: 3000 paid of an order of 5000 shows it, 5000 of 5000 does not, as the amount column
// already says so.
QStringList TillReceiptsPage::notes(const TillReceipt& receipt, const FinanceTexts& t) {
    QStringList out;
    QStringList first;
    if (const std::optional<QString> type = t.rcOrderTypes().value(receipt.orderType))
        first << *type;
    if (receipt.table)
        first << t.rcTable(*receipt.table);
    if (receipt.prepaid)
        first << t.rcPrepaid();
    if (receipt.orderTotal && !sameAmount(*receipt.orderTotal, receipt.amount.value_or(QString())))
        first << t.rcOrderTotal(money(receipt.orderTotal, &t));
    out << first.join(u", "_s);
    for (const TillReceiptDiscount& discount : receipt.discounts) {
        QStringList parts{t.rcDiscount(discount.name,
                                       codeWords::rcDiscountKinds.of(t, discount.kind),
                                       discount.amount ? tenge(*discount.amount) : t.none())};
        if (discount.appliedByName)
            parts << t.rcAppliedBy(personShort(discount.appliedByName));
        if (discount.approvedByName)
            parts << t.rcApprovedBy(personShort(discount.approvedByName));
        out << parts.join(u", "_s);
    }
    if (!receipt.otherTypes.isEmpty())
        out << t.rcMixed(receipt.otherTypes.join(u", "_s));
    // A receipt with nothing for the first line leaves an empty string at the head of out; it is
    // dropped here so no blank line is drawn.
    out.removeAll(QString());
    return out;
}

// The request callback works from a copy of the id and does not touch the page. The second
// callback replaces the whole report, so nothing built earlier may keep references into _data.
void TillReceiptsPage::_load() {
    load<TillReceiptsReport>([id = _id](BusinessController& c) { return FinanceApi(c).tillReceipts(id); },
                             [this](const TillReceiptsReport& data) { _data = data; });
}

QString TillReceiptsPage::_day() const {
    return _data->businessDate ? dayMonth(*_data->businessDate, TabroStrings::of(this)) : QString();
}

QString TillReceiptsPage::title() const {
    const FinanceTexts& t = Strings::of(this).finance();
    return t.rcTitle() + u". "_s + t.rcHead(_data->number.value_or(QString()), _day());
}

// Five columns, the last without a heading because it holds the notes. The rows of tableRows must
// keep this number and order.
QStringList TillReceiptsPage::head() const {
    const FinanceTexts& t = Strings::of(this).finance();
    return {t.rcColTime(), t.rcColOrder(), t.rcColCashier(), t.rcColSum(), QString()};
}

// Gives four facts, or five once the shift is closed. rebuild ties labels to positions in this
// list, so its length and order must depend on the report and not on the language.
QList<std::pair<QString, QString>> TillReceiptsPage::facts() const {
    const FinanceTexts& t = Strings::of(this).finance();
    const TillReceiptsReport& data = *_data;
    const std::optional<QString> zone = tillZone(controller(), data.restaurantId);
    QList<std::pair<QString, QString>> out{
        {t.rcNetwork(),
         joinedPresent({data.companyName.value_or(QString()), data.restaurantName.value_or(QString())},
                       u", "_s)},
        {t.rcColCashier(), data.cashierName.value_or(QString())},
        {t.rcOpened(), dayTime(data.openedAt, zone)}};
    if (data.closedAt)
        out.append({t.rcClosed(), dayTime(data.closedAt, zone)});
    out.append({t.rcAccepted(), data.acceptedByName.value_or(t.rcNotAccepted())});
    return out;
}

// For each section there is a row with its name, then its receipts, its refunds and its total; the
// grand total ends the list. Unused cells are filled with empty variants so that a row keeps the
// five columns of head.
QList<QVariantList> TillReceiptsPage::tableRows(bool forSpreadsheet) const {
    const FinanceTexts& t = Strings::of(this).finance();
    const TillReceiptsReport& data = *_data;
    const std::optional<QString> zone = tillZone(controller(), data.restaurantId);
    const auto amount = [&](const std::optional<QString>& value) -> QVariant {
        return forSpreadsheet ? excelNumber(value) : QVariant(money(value, &t));
    };
    // Counts stay worded texts in the spreadsheet too, unlike amounts; a missing count leaves the
    // cell blank.
    const auto count = [&](const std::optional<int>& value) -> QVariant {
        const std::optional<QString> shown = countText(value, t);
        return shown ? QVariant(*shown) : QVariant();
    };
    QList<QVariantList> rows;
    for (const TillReceiptSection& section : data.sections) {
        const QString& name = section.name;
        rows << QVariantList{name, QVariant(), QVariant(), QVariant(), QVariant()};
        for (const TillReceipt& receipt : section.receipts)
            rows << QVariantList{hm(receipt.at, zone), orderNo(receipt.orderNo, t),
                                 personShort(receipt.cashierName), amount(receipt.amount),
                                 notes(receipt, t).join(u"; "_s)};
        for (const TillReceiptRefund& refund : section.refunds) {
            // A refund without an amount is a blank cell in the spreadsheet and the "none" text in
            // print. Otherwise the signed text goes through excelNumber or tenge, so "250.00" is
            // handed over as "-250.00".
            const QVariant signedSum = !refund.amount   ? (forSpreadsheet ? QVariant() : QVariant(t.none()))
                                       : forSpreadsheet ? excelNumber(std::optional(refundAmount(refund)))
                                                        : QVariant(tenge(refundAmount(refund)));
            rows << QVariantList{hm(refund.at, zone), orderNo(refund.orderNo, t), personShort(refund.byName),
                                 signedSum,
                                 joinedPresent({t.rcRefunds(), refund.reason.value_or(QString())}, u": "_s)};
        }
        // Total rows reuse the columns: the section's name stands under the order heading and the
        // count under the cashier's.
        rows << QVariantList{t.rcTotal(), name, count(section.salesCount), amount(section.total), QVariant()};
    }
    rows << QVariantList{t.rcGrandTotal(), QVariant(), count(data.salesCount), amount(data.total),
                         QVariant()};
    return rows;
}

// Every part takes the words of a new language itself (retranslate does nothing).
void TillReceiptsPage::rebuild() {
    // Turns a text getter into a function that looks the text up when it is called, so a label
    // made with it gets the words of the language then in use.
    const auto words = [this](QString (FinanceTexts::*text)() const) {
        return [this, text] { return (Strings::of(this).finance().*text)(); };
    };
    // Without a report the bar gets no export actions, because both would dereference the empty
    // _data.
    if (!_data) {
        showBar(words(&FinanceTexts::rcButton), {});
        showLoading();
        return;
    }
    showBar(words(&FinanceTexts::rcButton),
            {tillBarAction(TabroIcon::named(u"print"), words(&FinanceTexts::print), u"rcPrint"_s, [this] { _print(); }),
             tillBarAction(TabroIcon::named(u"download"), words(&FinanceTexts::tsExcel), u"rcExcel"_s,
                           [this] { _excel(); })});
    const TillReceiptsReport& data = *_data;
    auto* column = new QWidget;
    column->setMaximumWidth(900);
    auto* lines = new QVBoxLayout(column);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(0);
    const QString number = data.number.value_or(QString());
    lines->addWidget(tillWordsLabel([this, number] { return Strings::of(this).finance().rcHead(number, _day()); },
                                    22, 700, textInk, u"rcHead"_s));
    lines->addSpacing(8);
    // The number of labels is fixed now, while each label looks its fact up again by position. The
    // bounds test in the callback gives an empty text if facts has become shorter since.
    const qsizetype factCount = facts().size();
    for (qsizetype i = 0; i < factCount; ++i) {
        lines->addWidget(tillWordsLabel(
            [this, i] {
                const auto shown = facts();
                return i < shown.size() ? shown[i].first + u": "_s + shown[i].second : QString();
            },
            14, 400, textInk, u"rcFact"_s));
        lines->addSpacing(2);
    }
    lines->addSpacing(10);
    const QList<TillReceiptSection>& sections = data.sections;
    if (sections.isEmpty()) {
        lines->addWidget(tillWordsLabel(words(&FinanceTexts::rcNoSales), 15, 400, mutedInk, u"rcEmpty"_s));
        lines->addSpacing(12);
    }
    for (const TillReceiptSection& section : sections) {
        lines->addWidget(_section(section));
        lines->addSpacing(12);
    }
    // The card starts with empty texts and is filled through its labels, found by the key plus
    // "Label" and "Value". The pointers are used untested, so these names must stay in step with
    // those tillTotalCard gives.
    lines->addWidget(tillTotalCard(QString(), QString(), u"rcGrandTotal"_s));
    QWidget* grand = column->findChild<QWidget*>(u"rcGrandTotal"_s);
    auto* grandLabel = grand->findChild<QLabel*>(u"rcGrandTotalLabel"_s);
    auto* grandValue = grand->findChild<QLabel*>(u"rcGrandTotalValue"_s);
    // Count and total are copied into the callback, as data refers into _data, which another load
    // replaces.
    const auto grandWords = [this, grandLabel, grandValue, salesCount = data.salesCount, total = data.total] {
        const FinanceTexts& t = Strings::of(this).finance();
        const std::optional<QString> count = countText(salesCount, t);
        grandLabel->setText(count ? t.rcGrandTotal() + u", "_s + *count : t.rcGrandTotal());
        grandValue->setText(money(total, &t));
    };
    grandWords();
    retextOnLanguage(grand, grandWords);
    lines->addStretch(1);

    showColumn(column, u"tillReceiptsPage"_s);
}

// The payment type's id ends the object names in this card; a section without one gets names with
// an empty ending.
QWidget* TillReceiptsPage::_section(const TillReceiptSection& section) {
    const std::optional<QString> zone = tillZone(controller(), _data->restaurantId);
    const QString id = section.paymentTypeId.value_or(QString());
    auto* inner = new QWidget;
    auto* column = new QVBoxLayout(inner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(themedLabel(section.name, 16, 700, textInk));
    column->addSpacing(4);

    const QList<TillReceiptRefund>& refunds = section.refunds;
    // The section is captured as a copy, so the lines can be worded again after _data has been
    // replaced. Receipts come first, then, if there are refunds, a heading and the refund lines.
    const auto shown = [this, section, zone, id] {
        const FinanceTexts& t = Strings::of(this).finance();
        std::vector<TillLine> shown;
        for (const TillReceipt& receipt : section.receipts)
            shown.push_back(TillLine{
                .key = u"rcReceipt-"_s + receipt.paymentId.value_or(QString()),
                .lead = hm(receipt.at, zone),
                .title =
                    joinedPresent({orderNo(receipt.orderNo, t), personShort(receipt.cashierName)}, u" · "_s),
                .notes = notes(receipt, t),
                .value = money(receipt.amount, &t)});
        if (!section.refunds.isEmpty()) {
            shown.push_back(TillLine{.key = u"rcRefunds-"_s + id, .title = t.rcRefunds(), .heading = true});
            for (const TillReceiptRefund& refund : section.refunds) {
                const QString note = refundNote(refund, t);
                shown.push_back(TillLine{.key = u"rcRefund-"_s + refund.refundId.value_or(QString()),
                                         .lead = hm(refund.at, zone),
                                         .title = orderNo(refund.orderNo, t),
                                         .notes = note.isEmpty() ? QStringList() : QStringList{note},
                                         .value = u"−"_s + money(refund.amount, &t)});
            }
        }
        return shown;
    };
    // The number of lines depends on the section and not on the language, so a section that is
    // empty now needs no list later.
    if (std::vector<TillLine> lines = shown(); !lines.empty()) {
        auto* list = new TillLineList(TillLineLook{.leadWidth = 52}, std::move(lines));
        list->setObjectName(u"rcLines-"_s + id);
        retextOnLanguage(list, [list, shown] { list->setLines(shown()); });
        column->addWidget(list);
    }
    column->addWidget(divider());
    column->addWidget(totalLine(
        [this, count = section.salesCount, sum = section.salesSum] {
            const FinanceTexts& t = Strings::of(this).finance();
            const std::optional<QString> sold = countText(count, t);
            return std::pair<QString, QString>{sold ? t.rcSales() + u", "_s + *sold : t.rcSales(),
                                               money(sum, &t)};
        },
        u"rcSalesLine-"_s + id));
    // Whether this line appears depends on the list of refunds, not on the count or sum. The sum
    // gets its minus here, in front of the formatted text.
    if (!refunds.isEmpty())
        column->addWidget(totalLine(
            [this, count = section.refundsCount, sum = section.refundsSum] {
                const FinanceTexts& t = Strings::of(this).finance();
                const std::optional<QString> returned = countText(count, t);
                return std::pair<QString, QString>{
                    returned ? t.rcRefunds() + u", "_s + *returned : t.rcRefunds(), u"−"_s + money(sum, &t)};
            },
            u"rcRefundsLine-"_s + id));
    column->addWidget(totalLine(
        [this, total = section.total] {
            const FinanceTexts& t = Strings::of(this).finance();
            return std::pair<QString, QString>{t.rcTotal(), money(total, &t)};
        },
        u"rcTotal-"_s + id));
    auto* card = new TabroCard(TabroCardParams{.child = inner});
    card->setObjectName(u"rcSection-"_s + id);
    return card;
}

// The table is built before the call starts and captured by value, so the printout keeps the
// report and language of the moment the button was pressed.
void TillReceiptsPage::_print() {
    PivotTable table{.title = title(), .header = head(), .rows = tableRows(false), .meta = facts()};
    calls().run(kPrint, [this, table](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto printCall = pivotPrint(this, controller(), table, tillCellLabel);
        co_await ticket.through(printCall);
    });
}

// Like the print, this takes its data before the call starts. It asks for numeric amounts and does
// not pass on the facts.
void TillReceiptsPage::_excel() {
    const QString name = title();
    const QStringList header = head();
    const QList<QVariantList> rows = tableRows(true);
    calls().run(kExcel, [this, name, header, rows](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto saveCall = exportExcel(this, controller(), name, header, rows);
        co_await ticket.through(saveCall);
    });
}

#include "moc_till_receipts_page.cpp"
