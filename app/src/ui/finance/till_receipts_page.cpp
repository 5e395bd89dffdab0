/*
 * Shows the receipts and refunds of one till shift, grouped in sections by type of payment, each
 * with its totals, and a grand total at the end. The page starts with the loading view; the answer
 * of FinanceApi is kept in _data, and rebuild() makes a card of each section. Print and Excel
 * don't read the widgets: tableRows() walks the same sections again and lays them out in five
 * columns. Most methods read _data unchecked, so they may run only after a load. Words are
 * closures run again when the language changes.
 */
#include "ui/finance/till_receipts_page.h"
#include "ui/common/retext.h"

#include "format/json_number.h"
#include "i18n/strings.h"
#include "i18n/tabro_strings.h"
#include "state/business_controller.h"
#include "state/finance_api.h"
#include "state/money.h"
#include "ui/common/guard.h"
#include "ui/common/value_texts.h"
#include "ui/finance/finance_common.h"
#include "ui/finance/till_common.h"
#include "ui/reports/pivot_export.h"
#include "widgets/components.h"
#include "widgets/controls.h"

#include <QHBoxLayout>
#include <QJsonArray>
#include <QLabel>
#include <QVBoxLayout>

#include <limits>

using namespace Qt::StringLiterals;

namespace {
// Separate keys for calls().run, one for each export.
const QString kPrint = u"print"_s;
const QString kExcel = u"excel"_s;

// The empty optional matters to callers that treat an absent text differently from an empty one,
// as with the closing time and the amount of a refund.
std::optional<QString> text(const QJsonObject& record, const QString& key) {
    return tillText(record, key);
}

// A JSON value read as a list of maps; an absent value gives an empty list.
QList<QJsonObject> objects(const QJsonValue& value) {
    QList<QJsonObject> out;
    for (const QJsonValue& each : value.toArray())
        out << each.toObject();
    return out;
}

// Compares sums and not spellings, as far as tiynOf can read them. If it throws for either side,
// as it may for an empty text, the strings themselves decide, so a bad amount never stops the page
// from being built.
bool sameAmount(const QString& a, const QString& b) {
    try {
        return tiynOf(a) == tiynOf(b);
    } catch (...) {
        return a == b;
    }
}

// Joins only the parts that hold something. QString() equals an empty string in Qt, so both null
// and empty parts go: "", "wrong dish" by ", " gives "wrong dish" with no stray comma.
QString joinedPresent(const QStringList& parts, const QString& by) {
    QStringList present = parts;
    present.removeAll(QString());
    return present.join(by);
}

// A record without a number still goes through numberOf, with an empty text.
QString orderNo(const QJsonObject& record, const FinanceTexts& t) {
    return t.numberOf(text(record, u"orderNo"_s).value_or(QString()));
}

// Refunds come with an unsigned amount, so "250" becomes "-250". The sign is a plain hyphen
// because the text goes on to excelNumber and tenge. An absent amount would leave a bare "-", so
// the caller checks for it first.
QString refundAmount(const QJsonObject& refund) {
    return u"-"_s + text(refund, u"amount"_s).value_or(QString());
}

// Who gave the refund, then the reason. With neither the result is empty, which _section() takes
// as no note line at all.
QString refundNote(const QJsonObject& refund, const FinanceTexts& t) {
    const std::optional<QString> by = text(refund, u"byName"_s);
    return joinedPresent({by ? t.rcRefundBy(personShort(by)) : QString(), text(refund, u"reason"_s).value_or(QString())},
                         u", "_s);
}

// The label and the amount, read again when the language changes.
QWidget* totalLine(std::function<std::pair<QString, QString>()> words, const TabroTheme& theme, const QString& key) {
    const auto [label, value] = words();
    auto* row = new QWidget;
    row->setObjectName(key);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 4, 0, 4);
    line->setSpacing(12);
    QLabel* name = tabroPlainLabel(label, 15, 400, theme.neutrals.text);
    // The label takes all the spare width and the amount doesn't wrap, so a long label gives way
    // and the figure stays on one line.
    line->addWidget(name, 1);
    QLabel* amount = tabroPlainLabel(value, 15, 600, theme.neutrals.text, key + u"Value"_s);
    amount->setWordWrap(false);
    line->addWidget(amount, 0, Qt::AlignRight | Qt::AlignTop);
    // Tied to the row and holding its two labels, which are the row's children and live as long as
    // it does.
    retextOnLanguage(row, [name, amount, words] {
        const auto [label, value] = words();
        name->setText(label);
        amount->setText(value);
    });
    return row;
}

QWidget* divider() {
    auto* line = new TabroDivider;
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 9, 0, 10);
    column->addWidget(line);
    return box;
}
} // namespace

TillReceiptsPage::TillReceiptsPage(BusinessController& controller, QString id, QWidget* parent)
    : TillWindowPage(controller, parent), _id(std::move(id)) {
    // The name includes the id, which tells the pages of different shifts apart.
    setObjectName(u"tillReceipts-"_s + _id);
    // Without data this only puts up the title and the loading view; the load comes after it.
    rebuild();
    _load();
}

TillReceiptsPage::~TillReceiptsPage() = default;

// Gives no text for a value that isn't a whole number or doesn't fit an int: 3000000000 is above
// 2147483647, so the count is left out and not shown cut to a wrong number. Zero is a count like
// any other.
std::optional<QString> TillReceiptsPage::countText(const QJsonValue& count, const FinanceTexts& t) {
    const std::optional<qint64> whole = jsonInteger(count);
    if (!whole || *whole < std::numeric_limits<int>::min() || *whole > std::numeric_limits<int>::max())
        return std::nullopt;
    return t.rcCount(int(*whole));
}

// The first line gathers the facts of the order, then comes a line for each discount and last the
// other types of payment. The page shows them as separate lines, the table joins them into one
// cell.
QStringList TillReceiptsPage::notes(const QJsonObject& receipt, const FinanceTexts& t) {
    QStringList out;
    QStringList first;
    // A type that the strings don't know adds nothing, so no raw code reaches the reader.
    if (const std::optional<QString> type = t.rcOrderTypes().value(receipt.value(u"orderType").toString()))
        first << *type;
    if (const std::optional<QString> table = text(receipt, u"table"_s))
        first << t.rcTable(*table);
    if (receipt.value(u"prepaid").toBool())
        first << t.rcPrepaid();
    // The order's total is worth a mention only when this payment differs from it: 500 paid of an
    // order for 800 shows the 800, while 800 of 800 shows nothing.
    const std::optional<QString> orderTotal = text(receipt, u"orderTotal"_s);
    if (orderTotal && !sameAmount(*orderTotal, text(receipt, u"amount"_s).value_or(QString())))
        first << t.rcOrderTotal(money(orderTotal, &t));
    out << first.join(u", "_s);
    for (const QJsonObject& discount : objects(receipt.value(u"discounts"))) {
        const std::optional<QString> amount = text(discount, u"amount"_s);
        // The name, kind and amount always form the first part, with the text for none in place of
        // an absent amount; the people who applied and approved the discount follow if they are
        // known.
        QStringList parts{t.rcDiscount(discount.value(u"name").toString(),
                                       t.rcDiscountKinds().value(discount.value(u"kind").toString()).value_or(QString()),
                                       amount ? tenge(*amount) : t.none())};
        if (const std::optional<QString> by = text(discount, u"appliedByName"_s))
            parts << t.rcAppliedBy(personShort(by));
        if (const std::optional<QString> by = text(discount, u"approvedByName"_s))
            parts << t.rcApprovedBy(personShort(by));
        out << parts.join(u", "_s);
    }
    const QStringList others = tillTexts(receipt.value(u"otherTypes"));
    if (!others.isEmpty())
        out << t.rcMixed(others.join(u", "_s));
    // The first line is added even when no fact went into it, so the empty one is dropped here.
    out.removeAll(QString());
    return out;
}

void TillReceiptsPage::_load() {
    // The request works on a copy of the id; the answer is stored, and the base class then calls
    // rebuild().
    load([id = _id](BusinessController& c) { return FinanceApi(c).tillReceipts(id); },
         [this](const QJsonObject& data) { _data = data; });
}

// The first ten characters are the YYYY-MM-DD part, so a value with a time after it reads the
// same. A date that can't be read gives an empty text. The month's name depends on the language,
// so callers ask anew each time.
QString TillReceiptsPage::_day() const {
    const QDate day = QDate::fromString(_data->value(u"businessDate").toString().left(10), Qt::ISODate);
    return day.isValid() ? dayMonth(day, TabroStrings::of(this)) : QString();
}

// Names the printed page and the spreadsheet; the bar on the screen keeps its shorter title.
QString TillReceiptsPage::title() const {
    const FinanceTexts& t = Strings::of(this).finance();
    return t.rcTitle() + u". "_s + t.rcHead(text(*_data, u"number"_s).value_or(QString()), _day());
}

// The fifth column has no heading: it holds the notes of a receipt or the reason of a refund.
QStringList TillReceiptsPage::head() const {
    const FinanceTexts& t = Strings::of(this).finance();
    return {t.rcColTime(), t.rcColOrder(), t.rcColCashier(), t.rcColSum(), QString()};
}

// Four facts for an open shift, five once it has a closing time. The times are given in the zone
// that tillZone finds for this data. The screen and the printed page both use this list.
QList<std::pair<QString, QString>> TillReceiptsPage::facts() const {
    const FinanceTexts& t = Strings::of(this).finance();
    const QJsonObject& data = *_data;
    const std::optional<QString> zone = tillZone(controller(), data);
    QList<std::pair<QString, QString>> out{
        {t.rcNetwork(), joinedPresent({text(data, u"companyName"_s).value_or(QString()),
                                       text(data, u"restaurantName"_s).value_or(QString())},
                                      u", "_s)},
        {t.rcColCashier(), text(data, u"cashierName"_s).value_or(QString())},
        {t.rcOpened(), dayTime(data.value(u"openedAt").toVariant(), zone)}};
    if (text(data, u"closedAt"_s))
        out.append({t.rcClosed(), dayTime(data.value(u"closedAt").toVariant(), zone)});
    out.append({t.rcAccepted(), text(data, u"acceptedByName"_s).value_or(t.rcNotAccepted())});
    return out;
}

// Rows come in the order of the page: the section's name, its receipts, its refunds, its total,
// and after all sections the grand total. Every row has five cells, padded with empty ones, to
// match head().
QList<QVariantList> TillReceiptsPage::tableRows(bool forSpreadsheet) const {
    const FinanceTexts& t = Strings::of(this).finance();
    const QJsonObject& data = *_data;
    const std::optional<QString> zone = tillZone(controller(), data);
    // Sums become numbers for the spreadsheet and formatted money for print; all amounts but those
    // of refunds, which need a sign, pass through here.
    const auto amount = [&](const std::optional<QString>& value) -> QVariant {
        return forSpreadsheet ? excelNumber(value) : QVariant(money(value, &t));
    };
    // A count that can't be shown leaves its cell empty.
    const auto count = [&](const QJsonValue& value) -> QVariant {
        const std::optional<QString> shown = countText(value, t);
        return shown ? QVariant(*shown) : QVariant();
    };
    QList<QVariantList> rows;
    for (const QJsonObject& section : objects(data.value(u"sections"))) {
        const QString name = section.value(u"name").toString();
        rows << QVariantList{name, QVariant(), QVariant(), QVariant(), QVariant()};
        for (const QJsonObject& receipt : objects(section.value(u"receipts")))
            rows << QVariantList{hm(receipt.value(u"at").toVariant(), zone), orderNo(receipt, t),
                                 personShort(text(receipt, u"cashierName"_s)), amount(text(receipt, u"amount"_s)),
                                 notes(receipt, t).join(u"; "_s)};
        for (const QJsonObject& refund : objects(section.value(u"refunds"))) {
            const std::optional<QString> sum = text(refund, u"amount"_s);
            // The absent amount is tested first, as refundAmount() would make a lone "-" of it:
            // the spreadsheet then gets an empty cell and print the text for none. Otherwise "250"
            // goes on as "-250" in either form.
            const QVariant signedSum = !sum             ? (forSpreadsheet ? QVariant() : QVariant(t.none()))
                                       : forSpreadsheet ? excelNumber(std::optional(refundAmount(refund)))
                                                        : QVariant(tenge(refundAmount(refund)));
            rows << QVariantList{hm(refund.value(u"at").toVariant(), zone), orderNo(refund, t),
                                 personShort(text(refund, u"byName"_s)), signedSum,
                                 joinedPresent({t.rcRefunds(), text(refund, u"reason"_s).value_or(QString())}, u": "_s)};
        }
        // The totals borrow the columns of the receipts: the section's name stands under the order
        // and the count under the cashier, so that the sum falls into the sum column.
        rows << QVariantList{t.rcTotal(), name, count(section.value(u"salesCount")),
                             amount(text(section, u"total"_s)), QVariant()};
    }
    rows << QVariantList{t.rcGrandTotal(), QVariant(), count(data.value(u"salesCount")), amount(text(data, u"total"_s)),
                         QVariant()};
    return rows;
}

// Every part takes the words of a new language itself (retranslate does nothing).
void TillReceiptsPage::rebuild() {
    // The strings are looked up inside the inner closure, at each call, which is what lets a label
    // follow the language.
    const auto words = [this](QString (FinanceTexts::*text)() const) {
        return [this, text] { return (Strings::of(this).finance().*text)(); };
    };
    // Everything below reads the answer, so the page without one stops here, its bar without
    // actions.
    if (!_data) {
        showBar(words(&FinanceTexts::rcButton), {});
        showLoading();
        return;
    }
    showBar(words(&FinanceTexts::rcButton),
            {tillBarAction(TabroIcon::named(u"print"), words(&FinanceTexts::print), u"rcPrint"_s, [this] { _print(); }),
             tillBarAction(TabroIcon::named(u"download"), words(&FinanceTexts::tsExcel), u"rcExcel"_s,
                           [this] { _excel(); })});
    const TabroTheme& theme = this->theme();
    const QJsonObject& data = *_data;
    auto* column = new QWidget;
    column->setMaximumWidth(900);
    auto* lines = new QVBoxLayout(column);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(0);
    const QString number = text(data, u"number"_s).value_or(QString());
    // The number is copied, but the day is read again on each call, because its month is written
    // in words of the language.
    lines->addWidget(tillWordsLabel([this, number] { return Strings::of(this).finance().rcHead(number, _day()); },
                                    22, 700, theme.neutrals.text, u"rcHead"_s));
    lines->addSpacing(8);
    // One label for each fact, bound to it by its index. The list is made anew on every call, as
    // both names and values may change with the language.
    const qsizetype factCount = facts().size();
    for (qsizetype i = 0; i < factCount; ++i) {
        lines->addWidget(tillWordsLabel(
            [this, i] {
                // The index is checked because the list is as long as _data makes it: a shift
                // without a closing time has one fact fewer.
                const auto shown = facts();
                return i < shown.size() ? shown[i].first + u": "_s + shown[i].second : QString();
            },
            14, 400, theme.neutrals.text, u"rcFact"_s));
        lines->addSpacing(2);
    }
    lines->addSpacing(10);
    const QList<QJsonObject> sections = objects(data.value(u"sections"));
    // With no sections the note takes their place; the grand total still follows.
    if (sections.isEmpty()) {
        lines->addWidget(tillWordsLabel(words(&FinanceTexts::rcNoSales), 15, 400, theme.neutrals.muted, u"rcEmpty"_s));
        lines->addSpacing(12);
    }
    for (const QJsonObject& section : sections) {
        lines->addWidget(_section(section));
        lines->addSpacing(12);
    }
    // Made with empty texts, which grandWords fills right after, so the wording is written in one
    // place for the first showing and for later languages.
    lines->addWidget(tillTotalCard(theme, QString(), QString(), u"rcGrandTotal"_s));
    // Can be found from the column because adding the card to its layout has made it a child.
    QWidget* grand = column->findChild<QWidget*>(u"rcGrandTotal"_s);
    auto* grandLabel = grand->findChild<QLabel*>(u"rcGrandTotalLabel"_s);
    auto* grandValue = grand->findChild<QLabel*>(u"rcGrandTotalValue"_s);
    // Keeps its own copy of the answer. Without a readable count the label is the plain name of
    // the total, with no comma left behind.
    const auto grandWords = [this, grandLabel, grandValue, data] {
        const FinanceTexts& t = Strings::of(this).finance();
        const std::optional<QString> count = countText(data.value(u"salesCount"), t);
        grandLabel->setText(count ? t.rcGrandTotal() + u", "_s + *count : t.rcGrandTotal());
        grandValue->setText(money(text(data, u"total"_s), &t));
    };
    grandWords();
    retextOnLanguage(grand, grandWords);
    lines->addStretch(1);

    showColumn(column, u"tillReceiptsPage"_s);
}

// Builds the card of one type of payment: its name, the receipts, the refunds under a heading of
// their own, then a divider and the sums. The id of the type ends the names of the card's parts,
// which tells them apart from those of other sections.
QWidget* TillReceiptsPage::_section(const QJsonObject& section) {
    const TabroTheme& theme = this->theme();
    const std::optional<QString> zone = tillZone(controller(), *_data);
    const QString id = text(section, u"paymentTypeId"_s).value_or(QString());
    auto* inner = new QWidget;
    auto* column = new QVBoxLayout(inner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(tabroPlainLabel(section.value(u"name").toString(), 16, 700, theme.neutrals.text));
    column->addSpacing(4);

    const QList<QJsonObject> refunds = objects(section.value(u"refunds"));
    // Captures copies of the section, the refunds and the zone, since it runs again for each new
    // language after this method is done.
    const auto shown = [this, section, refunds, zone, id] {
        const FinanceTexts& t = Strings::of(this).finance();
        std::vector<TillLine> shown;
        for (const QJsonObject& receipt : objects(section.value(u"receipts")))
            shown.push_back(TillLine{
                .key = u"rcReceipt-"_s + text(receipt, u"paymentId"_s).value_or(QString()),
                .lead = hm(receipt.value(u"at").toVariant(), zone),
                .title = joinedPresent({orderNo(receipt, t), personShort(text(receipt, u"cashierName"_s))}, u" · "_s),
                .notes = notes(receipt, t),
                .value = money(text(receipt, u"amount"_s), &t)});
        // The heading appears only with refunds under it; the line of their sum below keeps to the
        // same condition.
        if (!refunds.isEmpty()) {
            shown.push_back(TillLine{.key = u"rcRefunds-"_s + id, .title = t.rcRefunds(), .heading = true});
            for (const QJsonObject& refund : refunds) {
                const QString note = refundNote(refund, t);
                shown.push_back(TillLine{.key = u"rcRefund-"_s + text(refund, u"refundId"_s).value_or(QString()),
                                         .lead = hm(refund.value(u"at").toVariant(), zone),
                                         .title = orderNo(refund, t),
                                         .notes = note.isEmpty() ? QStringList() : QStringList{note},
                                         .value = u"−"_s + money(text(refund, u"amount"_s), &t)});
            }
        }
        return shown;
    };
    // A section with neither receipts nor refunds gets no list, only its sums. The first lines are
    // moved into the list; a change of language makes a fresh set.
    if (std::vector<TillLine> lines = shown(); !lines.empty()) {
        auto* list = new TillLineList(TillLineLook{.leadWidth = 52}, std::move(lines));
        list->setObjectName(u"rcLines-"_s + id);
        retextOnLanguage(list, [list, shown] { list->setLines(shown()); });
        column->addWidget(list);
    }
    column->addWidget(divider());
    column->addWidget(totalLine(
        [this, section] {
            const FinanceTexts& t = Strings::of(this).finance();
            const std::optional<QString> sold = countText(section.value(u"salesCount"), t);
            return std::pair<QString, QString>{sold ? t.rcSales() + u", "_s + *sold : t.rcSales(), money(text(section, u"salesSum"_s), &t)};
        },
        theme, u"rcSalesLine-"_s + id));
    // The sum of refunds comes without a sign, as the single amounts do, so the minus is put
    // before it here.
    if (!refunds.isEmpty())
        column->addWidget(totalLine(
            [this, section] {
                const FinanceTexts& t = Strings::of(this).finance();
                const std::optional<QString> returned = countText(section.value(u"refundsCount"), t);
                return std::pair<QString, QString>{returned ? t.rcRefunds() + u", "_s + *returned : t.rcRefunds(),
                                 u"−"_s + money(text(section, u"refundsSum"_s), &t)};
            },
            theme, u"rcRefundsLine-"_s + id));
    column->addWidget(totalLine(
        [this, section] {
            const FinanceTexts& t = Strings::of(this).finance();
            return std::pair<QString, QString>{t.rcTotal(), money(text(section, u"total"_s), &t)};
        },
        theme, u"rcTotal-"_s + id));
    auto* card = new TabroCard(TabroCardParams{.child = inner});
    card->setObjectName(u"rcSection-"_s + id);
    return card;
}

void TillReceiptsPage::_print() {
    // Everything is read before the call starts, so the printed title, facts and rows belong to
    // one and the same answer. The cells are made as text, which tillCellLabel then gives out.
    PivotTable table{.title = title(), .header = head(), .rows = tableRows(false), .meta = facts()};
    calls().run(kPrint, [this, table](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto printCall = pivotPrint(this, controller(), table, tillCellLabel);
        co_await ticket.through(printCall);
    });
}

void TillReceiptsPage::_excel() {
    const QString name = title();
    const QStringList header = head();
    // The rows in their spreadsheet form, with sums as numbers; the facts above the table go only
    // to print.
    const QList<QVariantList> rows = tableRows(true);
    calls().run(kExcel, [this, name, header, rows](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto saveCall = exportExcel(this, controller(), name, header, rows);
        co_await ticket.through(saveCall);
    });
}
