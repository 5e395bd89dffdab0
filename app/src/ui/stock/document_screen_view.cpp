// The document card's header, breakdown and lines, wide as tables and narrow as cards.
#include "ui/stock/document_screen.h"

#include "api/api_exception.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/tabro_strings.h"
#include "state/common/branch_records.h"
#include "state/common/money.h"
#include "state/common/rights_table.h"
#include "state/finance/finance_api.h"
#include "state/stock/opening_balance.h"
#include "state/stock/stock_api.h"
#include "state/stock/stock_queue.h"
#include "theme/tabro_style.h"
#include "ui/common/card_parts.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/value_texts.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/common/wrap_layout.h"
#include "ui/journal/journal_common.h"
#include "ui/menu/menu_screen.h"
#include "ui/orders/order_card_dialog.h"
#include "ui/stock/doc_frame.h"
#include "ui/stock/doc_print.h"
#include "ui/stock/document_screen_parts.h"
#include "ui/stock/stock_common.h"
#include "ui/stock/stock_doc_rows.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/table.h"
#include "ui/common/worded_part.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

using namespace docparts;

namespace {

// A document the facts lead to: its words, the glyph in the action colour.
TabroButton* linkButton(QWidget* owner, TextOf label, const QString& key, TabroIcon glyph,
                        std::function<void()> onPress) {
    // The label is called once here for the first wording, then handed to the bound texts, which
    // keep it for later rewording. It must be read before the move at the end, since a moved-from
    // function can no longer be called.
    auto* button = new TabroButton({.label = label(Strings::of(owner)),
                                    .action = std::move(onPress),
                                    .glyph = std::move(glyph),
                                    .kind = TabroButtonKind::text,
                                    .compact = true,
                                    .key = key,
                                    .ink = TabroButtonInk::glyph});
    return boundTexts(owner).text(button, std::move(label));
}

// The kitchen unit a base unit is counted in.
QString kitchenUnitOf(const QString& baseUnit) {
    // Grams go to kilograms and millilitres to litres; any other unit, an empty one included,
    // falls to pieces. The narrow lines compare a line's entered unit with this to decide whether
    // its conversion factor is worth a fact of its own.
    if (baseUnit == u"g")
        return u"kg"_s;
    if (baseUnit == u"ml")
        return u"l"_s;
    return u"pcs"_s;
}

// A labelled fact, worded by the owner's language.
DocFact* fact(QWidget* owner, TextOf label, TextOf value) {
    // The fact starts with empty texts, and its two labels are then found by object name and bound
    // to their wordings. The names must match the ones DocFact gives its labels, because findChild
    // returns null when no child has the name.
    auto* f = new DocFact(QString(), QString());
    BoundTexts& texts = boundTexts(owner);
    texts.text(f->findChild<QLabel*>(u"factLabel"_s), std::move(label));
    QLabel* shown = texts.text(f->findChild<QLabel*>(u"factValue"_s), std::move(value));
    // A wrapped value takes the fact's whole width, so its height is measured at that width.
    f->layout()->setAlignment(shown, Qt::Alignment());
    return f;
}

// "Итого" and the total on one highlighted line.
QWidget* totalBox(QWidget* owner, const QString& total) {
    auto* box = new QWidget;
    box->setObjectName(u"linesTotal"_s);
    followTheme(box, [box](const TabroTheme& t) { tabroSetBox(box, {.fill = t.info.background, .radius = 8}); });
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(12, 10, 12, 10);
    // The stretch of 1 gives the caption all the spare width, which pushes the sum to the right
    // edge.
    row->addWidget(plainLabel(owner, stockWord(&StockTexts::totalLabel), 14, 600, textInk), 1);
    row->addWidget(plainLabel(owner, fixedText(total), 14, 600, textInk, u"linesTotalSum"_s), 0, Qt::AlignRight);
    return box;
}

TextOf linesTitle(int count) {
    // The count is captured by value and the words are looked up on each call, so the title can be
    // reworded in another language without the document at hand.
    return [count](const Strings& s) { return s.stock().linesTitle(count); };
}

QWidget* linesTitleLabel(QWidget* owner, int count) {
    return plainLabel(owner, linesTitle(count), 18, 600, textInk, u"linesTitle"_s);
}

QString lineAmount(const StockDocumentLine& line) {
    // A line without an amount gives an empty text, so its cell stays blank and does not read as a
    // zero sum.
    return line.amount ? stockTenge(*line.amount) : QString();
}

QString lineName(const StockTexts& st, const StockDocumentLine& line) {
    // A missing name and an empty one are treated alike: both show the fallback word.
    const QString name = line.itemName.value_or(QString());
    return name.isEmpty() ? st.itemFallback() : name;
}

TextOf lineNameText(const StockDocumentLine& line) {
    // The whole line is copied into the closure, because the text can be asked for again long
    // after the caller's document is gone.
    return [line](const Strings& s) { return lineName(s.stock(), line); };
}

QString lineKey(const StockDocumentLine& line) {
    // The key rests on the line number alone, so lines without a number would all share the bare
    // prefix.
    return u"line-"_s + line.lineNo.value_or(QString());
}

// A cost figure with its first hyphen-minus as the minus sign.
QString signedTenge(const QString& amount) {
    QString shown = stockTenge(amount);
    if (const qsizetype minus = shown.indexOf(u'-'); minus >= 0)
        shown.replace(minus, 1, QChar(0x2212));
    return shown;
}

// The wide form of the lines: their table in a titled panel, worded again on a change of
// language and coloured again on a change of theme.
QWidget* linesPanel(QWidget* owner, int count, std::function<TabroTable::Params(const Strings&)> make) {
    auto* table = wordedTable(owner, std::move(make), u"linesTable"_s);
    return wordedPanel(owner, linesTitle(count), table, u"documentLines"_s);
}

QWidget* lineCard(QWidget* owner, const StockDocumentLine& line, const std::vector<QWidget*>& facts) {
    return wordedPanel(owner, lineNameText(line), separatedBy(facts), lineKey(line));
}

} // namespace

// ---- Header, breakdown and lines -----------------------------------------------------------------

namespace docparts {

TabroTable* wordedTable(QWidget* owner, std::function<TabroTable::Params(const Strings&)> make,
                        const QString& key) {
    // The maker is passed by copy, not moved, because the theme callback below keeps its own. It
    // is called again for every rebuild, so it must hold its data by value and give the same rows
    // each time apart from words and colours.
    auto* table = wordedPart<TabroTable>(owner, make);
    table->setObjectName(key);
    // The rows' colours are the theme's at the time they were made.
    restyleOnTheme(table, [table, make](const TabroTheme&) { table->setParams(make(Strings::of(table))); });
    return table;
}

// Facts are gathered first in one list, in the order they are shown, and only then laid out for
// the wide or the narrow card. Document links and recost lines follow under them in the same
// column. Facts without data are mostly left out, while the date and the creator are added for
// each document.
QWidget* CardView::header(const StockDocument& d, bool wideCard,
                          const QHash<QString, QString>& categoryNames) const {
    QWidget* owner = _c.card;
    const QString& type = d.type;
    const QString& status = d.status;
    const BranchClock& clock = *_c.clock;
    const bool costs = _c.costs;
    // A missing moment becomes an empty text. The clock is held by reference, which is fine
    // because this helper is used only while the header is being built and is not kept by any
    // closure.
    const auto at = [&clock](const std::optional<QDateTime>& moment) {
        return moment ? clock.format(*moment) : QString();
    };

    std::vector<QWidget*> facts;
    const auto add = [&facts, owner](TextOf label, TextOf value) {
        facts.push_back(fact(owner, std::move(label), std::move(value)));
    };
    // On a transfer the document's warehouse is the sending side, so it is labelled as the origin;
    // the destination follows as a separate fact. Other types show it plainly as the warehouse.
    if (d.warehouseName)
        add(type == u"TRANSFER" ? stockWord(&StockTexts::fromLabel) : stockWord(&StockTexts::warehouse),
            fixedText(*d.warehouseName));
    // A transfer shows its destination even when the name is missing, with the general word for a
    // warehouse in its place. The fallback is picked inside the closure so that it follows the
    // language.
    if (type == u"TRANSFER")
        add(stockWord(&StockTexts::where),
            [name = d.destinationName](const Strings& s) { return name.value_or(s.stock().warehouse()); });
    if (d.supplierName)
        add(stockWord(&StockTexts::supplier), fixedText(*d.supplierName));
    if (type == u"RECEIPT" && d.externalNo)
        add(stockWord(&StockTexts::invoiceNo), fixedText(*d.externalNo));
    if (d.invoiceDate)
        add(stockWord(&StockTexts::invoiceDateLabel), fixedText(dateText(*d.invoiceDate)));
    // The same date is labelled by what it means for the type: arrival for a receipt, opening
    // balances, sending for a transfer, and a general wording for everything else. The type is
    // copied because the label outlives this call.
    add(
        [type](const Strings& s) {
            const StockTexts& st = s.stock();
            return type == u"RECEIPT"           ? st.whenArrived()
                   : type == u"OPENING_BALANCE" ? st.openingBalances()
                   : type == u"TRANSFER"        ? st.whenSent()
                                                : st.whenWas();
        },
        fixedText(at(d.occurredAt)));
    if (type == u"TRANSFER" && d.receivedAt)
        add(stockWord(&StockTexts::whenAccepted), fixedText(at(d.receivedAt)));
    // The reason is chosen in three steps: the name that came with the document, then the wording
    // known for its code, then the words for another reason. A code without a known wording
    // therefore never appears raw.
    if (d.reasonCode)
        add(stockWord(&StockTexts::reasonLabel), [name = d.reasonName, code = *d.reasonCode](const Strings& s) {
            return name.value_or(s.stock().writeOffReason(code).value_or(s.stock().otherReason()));
        });
    // A draft write-off shows its category only if the rights table allows changing it; in any
    // other status that right is not asked for. The id must also be found in the names passed in,
    // otherwise the fact is left out and no bare id is shown.
    if (type == u"WRITE_OFF" &&
        (status != u"DRAFT" || RightsTable::allowsAction(*_c.controller, u"writeOff/changeCategory"_s)) &&
        d.expenseCategoryId && categoryNames.contains(*d.expenseCategoryId))
        add(goodsWord(&GoodsTexts::expenseCategory), fixedText(categoryNames.value(*d.expenseCategoryId)));
    add(stockWord(&StockTexts::createdBy),
        [name = d.createdByName](const Strings& s) { return name.value_or(s.stock().notSpecified()); });
    if (d.postedAt) {
        // The name and the time are joined only from the parts that are not empty. With both, the
        // text has a comma between them; with the name missing, it is the time alone with no comma
        // in front.
        QStringList parts;
        for (const QString& part : {d.postedByName.value_or(QString()), at(d.postedAt)})
            if (!part.isEmpty())
                parts << part;
        add(stockWord(&StockTexts::postedBy), fixedText(parts.join(u", "_s)));
    }
    // Money in the header depends on the costs flag, here and in the recost lines below. The same
    // flag governs the breakdown and the lines, so a new sum added to the card needs this check
    // too.
    if (d.totalAmount && costs)
        add(stockWord(&StockTexts::sum), fixedText(money(d.totalAmount)));
    if (d.comment)
        add(stockWord(&StockTexts::commentLabel), fixedText(*d.comment));
    if (d.cancelReason)
        add(stockWord(&StockTexts::cancelReason), fixedText(*d.cancelReason));

    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    if (wideCard) {
        auto* row = new QWidget;
        auto* wrap = new WrapLayout(row, 12);
        // One fixed width for all facts makes them line up in columns as they wrap, whatever the
        // length of their texts. The narrow card stacks the same widgets instead.
        for (QWidget* f : facts) {
            f->setFixedWidth(300);
            wrap->addWidget(f);
        }
        layout->addWidget(row);
    } else {
        layout->addWidget(separatedBy(facts));
    }

    // The links are the card's buttons: they never outlive it.
    const auto opener = [open = _c.open](const QString& id) { return [open, id] { open(id); }; };
    std::vector<QWidget*> links;
    // Each link is made only when there is an id to open. The opener copies the id and the open
    // function into the button's action, so a press does not depend on the document passed to this
    // call.
    if (const auto id = StockDocument::linked(d.reversalOfDocumentId))
        links.push_back(linkButton(owner, stockWord(&StockTexts::reversalOf), u"reversalOf"_s,
                                   TabroIcon::named(u"refresh"), opener(*id)));
    if (const auto id = StockDocument::linked(d.reversedByDocumentId))
        links.push_back(linkButton(owner, stockWord(&StockTexts::reversedBy), u"reversedBy"_s,
                                   TabroIcon::named(u"refresh"), opener(*id)));
    if (const auto id = StockDocument::linked(d.settlementDocumentId))
        links.push_back(linkButton(owner, stockWord(&StockTexts::settledWithShortage), u"settlement"_s,
                                   TabroIcon::named(u"check"), opener(*id)));
    // The order link is for a no-revenue document that came from an order; with another source
    // type the source id would not be an order's. The id is copied out first because the press
    // comes later, and the dialog is created with the opened window as its parent.
    if (type == u"NO_REVENUE" && d.sourceType == u"ORDER" && d.sourceId) {
        const QString orderId = *d.sourceId;
        links.push_back(linkButton(owner, goodsWord(&GoodsTexts::openOrder), u"openOrder"_s,
                                   TabroIcon::named(u"info"), [card = _c.card, c = _c.controller, orderId] {
                                       spawn(openFullPage(card, u"orderCardDialog"_s,
                                                          [c, orderId](QWidget* window) -> QWidget* {
                                                              return new OrderCardDialog(*c, orderId, window);
                                                          }),
                                             u"order card"_s);
                                   }));
    }
    if (!links.empty()) {
        auto* row = new QWidget;
        auto* wrap = new WrapLayout(row, 8);
        for (QWidget* link : links)
            wrap->addWidget(link);
        layout->addWidget(row);
    }
    std::vector<QWidget*> recosts;
    // Without the costs flag the amount stays unset, so the recost is still listed and linked but
    // worded without its sum. The label copies the fields it needs, because it is reworded after
    // the loop variable is gone.
    for (const StockDocumentRecost& recost : d.recosts) {
        std::optional<QString> amount;
        if (costs && recost.amount)
            amount = signedTenge(*recost.amount);
        TextOf label = [documentType = recost.documentType, number = recost.documentNo,
                        amount](const Strings& s) {
            const GoodsTexts& g = s.goods();
            return g.recostLine(documentType, g.docNo(documentType, number), amount);
        };
        recosts.push_back(linkButton(owner, std::move(label), u"recost-"_s + recost.movementId.value_or(QString()),
                                     TabroIcon::named(u"refresh"),
                                     opener(recost.documentId.value_or(QString()))));
    }
    if (!recosts.empty())
        layout->addWidget(separatedBy(recosts));

    auto* panel = new TabroPanel(TabroPanel::Params{.child = column});
    panel->setObjectName(u"documentHead"_s);
    return panel;
}

// Returns null when there is nothing to break down, so the caller must check the result before
// adding it to a layout.
QWidget* CardView::layout(const StockDocument& d) const {
    const QList<StockDocumentSelection>& selections = d.selections;
    const QList<StockDocumentLine>& lines = d.lineList();
    // One line is enough for the breakdown to appear, provided it is neither entered directly nor
    // an output. A document with only DIRECT lines and an OUTPUT line gives false, even if it has
    // selections.
    const bool derived = std::any_of(lines.begin(), lines.end(), [](const StockDocumentLine& line) {
        return line.origin != u"DIRECT" && line.role != u"OUTPUT";
    });
    if (selections.isEmpty() || !derived)
        return nullptr;
    QWidget* owner = _c.card;
    const bool costs = _c.costs;
    std::vector<QWidget*> rows;
    for (const StockDocumentSelection& selection : selections) {
        TextOf head = [selection, costs](const Strings& s) {
            const StockTexts& st = s.stock();
            const GoodsTexts& g = s.goods();
            const QString& kind = selection.kind;
            QStringList head{selection.name};
            // Dishes and modifiers have words of their own; any other kind is named by its item
            // type.
            head << (kind == u"DISH"       ? g.dishWord()
                     : kind == u"MODIFIER" ? g.addonWord()
                                           : st.itemType(selection.itemType.value_or(QString())));
            if (selection.inputQty)
                head << inputQtyText(st, *selection.inputQty, selection.inputUnit.value_or(QString()));
            if (costs && selection.amount)
                head << stockTengeWhole(*selection.amount);
            // Empty parts are dropped before joining, so a missing name or type does not leave two
            // separators side by side.
            head.removeAll(QString());
            return head.join(u" · "_s);
        };
        rows.push_back(plainLabel(owner, std::move(head), 14, 600, textInk,
                                  u"selection-"_s + selection.id.value_or(QString())));
        // The lines are scanned anew for each selection, which puts every matching line right
        // under its heading and keeps the document's line order. A line that matches no selection
        // is not shown in this panel, though it still appears among the document's lines.
        for (const StockDocumentLine& line : lines) {
            if (line.selectionId != selection.id)
                continue;
            TextOf text = [line, costs](const Strings& s) {
                const StockTexts& st = s.stock();
                // Only RECIPE gets the recipe wording; every other origin reads as stock. The sum
                // is added last and only with the costs flag, and empty parts are then removed as
                // in the heading.
                QStringList parts{line.itemName.value_or(QString()),
                                  qtyText(st, line.baseQty, line.baseUnit.value_or(QString())),
                                  line.origin == u"RECIPE" ? s.goods().originRecipe() : s.goods().originStock()};
                if (costs && line.amount)
                    parts << stockTengeWhole(*line.amount);
                parts.removeAll(QString());
                return parts.join(u" · "_s);
            };
            auto* label = plainLabel(owner, std::move(text), 12, 400, mutedInk,
                                     u"layoutLine-"_s + line.lineNo.value_or(QString()));
            // The left margin of 16 sets the line in under its selection.
            label->setContentsMargins(16, 0, 0, 0);
            rows.push_back(label);
        }
    }
    return wordedPanel(owner, goodsWord(&GoodsTexts::layoutTitle), separatedBy(rows), u"documentLayout"_s);
}

// Gives the quantity as entered and, when the base unit differs, the base quantity after an equals
// sign. For 2 boxes of 12 pieces the first text is made from 2 and the box, the second from 24 and
// the piece. Both line forms use it, so they agree on the wording.
std::pair<QString, std::optional<QString>> CardView::qtyTexts(const Strings& s,
                                                              const StockDocumentLine& line) {
    const StockTexts& st = s.stock();
    const QString inputUnit = line.inputUnit.value_or(QString());
    const QString baseUnit = line.baseUnit.value_or(QString());
    // A line without its entered quantity reads in the base unit alone.
    if (!line.inputQty)
        return {qtyText(st, line.baseQty, baseUnit), std::nullopt};
    const QString main = inputQtyText(st, *line.inputQty, inputUnit);
    // With equal units the second text would only repeat the first, so it is left out.
    if (inputUnit == baseUnit)
        return {main, std::nullopt};
    return {main, u"= "_s + qtyText(st, line.baseQty, baseUnit)};
}

std::optional<QString> CardView::factorText(const Strings& s, const StockDocumentLine& line) {
    const StockTexts& st = s.stock();
    const QString inputUnit = line.inputUnit.value_or(QString());
    const QString baseUnit = line.baseUnit.value_or(QString());
    // There is no factor to show without an entered unit or when it is the base unit itself.
    // Otherwise a box of 12 pieces reads as one box equals 12 pieces, and an unknown factor shows
    // the no-value mark in place of the number.
    if (inputUnit.isEmpty() || inputUnit == baseUnit)
        return std::nullopt;
    const auto& factor = line.conversionFactor;
    return u"1 "_s + st.unit(inputUnit) + u" = "_s + (factor ? numberText(*factor) : st.noValue()) + u' ' +
           st.unit(baseUnit);
}

std::optional<QString> CardView::priceText(const Strings& s, const StockDocumentLine& line) {
    // The price is per entered unit, not per base unit, so its wording takes the line's input
    // unit. A line without a price gives no text, and the callers leave the cell or fact empty or
    // out.
    if (!line.inputUnitPrice)
        return std::nullopt;
    return s.stock().costPer(money(line.inputUnitPrice), s.stock().unit(line.inputUnit.value_or(QString())));
}

QString CardView::dayText(const QString& text) {
    // Turns 2025-03-07 into 07.03.2025 by reversing the three parts. Text that does not split into
    // exactly three parts is returned as it came.
    const QStringList parts = text.split(u'-');
    if (parts.size() != 3)
        return text;
    return parts.at(2) + u'.' + parts.at(1) + u'.' + parts.at(0);
}

std::optional<QString> CardView::totalText(const StockDocument& d, const QList<StockDocumentLine>& lines) {
    // The document's own total wins over anything added up from the lines.
    if (d.totalAmount)
        return money(d.totalAmount);
    if (lines.isEmpty())
        return std::nullopt;
    QList<std::pair<std::optional<QString>, std::optional<QString>>> priced;
    // One line without an amount cancels the whole total, since a sum of the rest would look
    // complete while being too low. Each amount is paired with a quantity of 1 so that it enters
    // the sum unchanged: 100 and 250 give 350.
    for (const StockDocumentLine& line : lines) {
        if (!line.amount)
            return std::nullopt;
        priced.append({u"1"_s, line.amount});
    }
    return tenge(pricedSum(priced));
}

QWidget* CardView::lines(const StockDocument& d, bool wideCard) const {
    QWidget* owner = _c.card;
    const bool costs = _c.costs;
    const QList<StockDocumentLine>& lines = d.lineList();
    const std::optional<QString> total = totalText(d, lines);
    if (wideCard) {
        // The lines and the total are captured by value because the table is made again on a
        // change of language or theme, after this call has returned.
        auto make = [owner, costs, lines, total](const Strings& s) {
            const StockTexts& st = s.stock();
            // Cells below are matched to these columns by position. With costs there are five
            // columns, without them three, so each row has to add its cells in this order and
            // under the same condition.
            std::vector<TabroTableColumn> columns{{.caption = st.itemLabel(), .share = 2.6},
                                                  {.caption = st.colQty(), .share = 2.2}};
            if (costs) {
                columns.push_back({.caption = st.colPrice(), .share = 1.6, .numeric = true});
                columns.push_back({.caption = st.sumLabel(), .share = 1.4, .numeric = true});
            }
            columns.push_back({.caption = st.colExpiry(), .share = 1.6});
            std::vector<TabroTableRow> rows;
            for (const StockDocumentLine& line : lines) {
                const auto [main, second] = qtyTexts(s, line);
                QStringList itemDetail;
                if (line.lotNo)
                    itemDetail << st.lot(*line.lotNo);
                if (line.comment)
                    itemDetail << *line.comment;
                QStringList qtyDetail;
                if (second)
                    qtyDetail << *second;
                // The factor joins the base quantity as small print under the entered quantity, so
                // the table needs no column for it.
                if (const auto factor = factorText(s, line))
                    qtyDetail << *factor;
                TabroTableRow row{.cells = {lineName(st, line), main}, .key = lineKey(line)};
                row.styles = {{.weight = 500, .detail = itemDetail.join(u" · "_s)},
                              {.detail = qtyDetail.join(u" · "_s)}};
                // Price and sum go in before the expiry date, and a missing price still adds an
                // empty cell. Skipping it would move the later cells one column to the left.
                if (costs) {
                    row.cells << priceText(s, line).value_or(QString()) << lineAmount(line);
                    row.styles.push_back({.shrink = true});
                    row.styles.push_back({});
                }
                row.cells << (line.expiryDate ? dayText(*line.expiryDate) : QString());
                row.styles.push_back({.shrink = true});
                rows.push_back(std::move(row));
            }
            // The total row fills every column too: caption, item count, blank price, sum and
            // blank expiry with costs, or caption, count and blank expiry without. Without costs
            // it still tells the number of items but no money.
            if (total) {
                TabroTableRow row{.cells = {st.totalLabel(), st.itemsLower(int(lines.size()))},
                                  .highlighted = true,
                                  .key = u"linesTotal"_s};
                // The muted colour is read from the theme as the row is made, so it stays right
                // only because the table is rebuilt when the theme changes.
                row.styles = {{.weight = 600}, {.color = TabroTheme::of(owner).neutrals.muted}};
                if (costs) {
                    row.cells << QString() << *total;
                    row.styles.push_back({});
                    row.styles.push_back({.weight = 600});
                }
                row.cells << QString();
                rows.push_back(std::move(row));
            }
            return TabroTable::Params{.columns = std::move(columns), .rows = std::move(rows), .fitRows = true};
        };
        return linesPanel(owner, int(lines.size()), std::move(make));
    }
    // The narrow form has no panel around it, so the title goes in as the first item of the
    // column.
    std::vector<QWidget*> cards{linesTitleLabel(owner, int(lines.size()))};
    for (const StockDocumentLine& line : lines) {
        std::vector<QWidget*> facts;
        facts.push_back(fact(owner, stockWord(&StockTexts::colQty), [line](const Strings& s) -> QString {
            const auto [main, second] = qtyTexts(s, line);
            return second ? main + u' ' + *second : main;
        }));
        const QString inputUnit = line.inputUnit.value_or(QString());
        // The factor gets a fact only when the entered unit is not the usual kitchen unit:
        // kilograms for a gram base are left out, a box for a gram base is shown. Whether a factor
        // exists depends on the units and not on the language, so it can be decided once here
        // while the text itself is still reworded.
        if (const auto factor = factorText(Strings::of(owner), line);
            factor && inputUnit != kitchenUnitOf(line.baseUnit.value_or(QString())))
            facts.push_back(fact(owner, stockWord(&StockTexts::factor),
                                 [line](const Strings& s) { return factorText(s, line).value_or(QString()); }));
        if (costs) {
            if (priceText(Strings::of(owner), line))
                facts.push_back(fact(owner, stockWord(&StockTexts::colPrice),
                                     [line](const Strings& s) { return priceText(s, line).value_or(QString()); }));
            if (line.amount)
                facts.push_back(fact(owner, stockWord(&StockTexts::sumLabel), fixedText(lineAmount(line))));
        }
        if (line.expiryDate)
            facts.push_back(fact(owner, stockWord(&StockTexts::colExpiry), fixedText(dayText(*line.expiryDate))));
        if (line.lotNo)
            facts.push_back(fact(owner, stockWord(&StockTexts::lotField), fixedText(*line.lotNo)));
        if (line.comment)
            facts.push_back(fact(owner, stockWord(&StockTexts::commentLabel), fixedText(*line.comment)));
        cards.push_back(lineCard(owner, line, facts));
    }
    // Unlike the table's total row, this box holds nothing but the sum, so without the costs flag
    // it is not added at all.
    if (total && costs)
        cards.push_back(totalBox(owner, *total));
    QWidget* column = separatedBy(cards);
    column->setObjectName(u"documentLines"_s);
    return column;
}

// Sets the sent, accepted and in-transit quantities of each line side by side, in its base unit.
// The entered unit, the factor and the price are not shown here, and there is no total row in
// either form.
QWidget* CardView::transferLines(const StockDocument& d, bool wideCard) const {
    QWidget* owner = _c.card;
    const bool costs = _c.costs;
    const bool draft = d.status == u"DRAFT";
    const QList<StockDocumentLine>& lines = d.lineList();
    if (wideCard) {
        auto make = [costs, draft, lines](const Strings& s) {
            const StockTexts& st = s.stock();
            std::vector<TabroTableColumn> columns{
                {.caption = st.itemLabel(), .share = 3},
                {.caption = st.colSent(), .share = 2, .numeric = true},
                {.caption = st.colAccepted(), .share = 1.6, .numeric = true},
                {.caption = st.inTransitLabel(), .share = 1.4, .numeric = true}};
            if (costs)
                columns.push_back({.caption = st.sumLabel(), .share = 1.4, .numeric = true});
            // A quantity cell: the main text, its kilogram or litre form under it.
            const auto qtyCell = [&st](const std::optional<QString>& qty, const QString& unit,
                                       TabroTableRow& row) {
                // The cell and its style are added together, which keeps the two lists in step.
                // The texts are taken by reference, so this helper must not be kept beyond the
                // call that makes the table.
                const QtyParts parts = qtyParts(st, qty, unit);
                row.cells << parts.main;
                row.styles.push_back({.detail = parts.second.value_or(QString())});
            };
            std::vector<TabroTableRow> rows;
            for (const StockDocumentLine& line : lines) {
                const QString unit = line.baseUnit.value_or(QString());
                TabroTableRow row{.cells = {lineName(st, line)}, .key = lineKey(line)};
                row.styles = {
                    {.weight = 500,
                     .detail = line.discrepancyReason ? st.difference(*line.discrepancyReason) : QString()}};
                qtyCell(line.baseQty, unit, row);
                // A quantity not yet received leaves a blank cell, not a zero, and the blank still
                // has to be added to hold the column's place.
                if (line.receivedQty)
                    qtyCell(line.receivedQty, unit, row);
                else {
                    row.cells << QString();
                    row.styles.push_back({});
                }
                // A draft keeps the in-transit cell blank even if the line carries such a
                // quantity.
                if (!draft && line.inTransitQty)
                    qtyCell(line.inTransitQty, unit, row);
                else {
                    row.cells << QString();
                    row.styles.push_back({});
                }
                if (costs)
                    row.cells << lineAmount(line);
                rows.push_back(std::move(row));
            }
            return TabroTable::Params{.columns = std::move(columns), .rows = std::move(rows), .fitRows = true};
        };
        return linesPanel(owner, int(lines.size()), std::move(make));
    }
    // Quantities are texts, so a non-zero one is recognised by any digit from 1 to 9: 0.250
    // matches and 0.000 does not. No conversion to a number is needed, and the pattern is built
    // once for all calls.
    static const QRegularExpression nonZero(u"[1-9]"_s);
    std::vector<QWidget*> cards{linesTitleLabel(owner, int(lines.size()))};
    for (const StockDocumentLine& line : lines) {
        const QString unit = line.baseUnit.value_or(QString());
        std::vector<QWidget*> facts;
        // Makes a text that holds its own copy of the quantity and unit, so it can be worded again
        // after the loop has moved on.
        const auto qty = [unit](std::optional<QString> value) -> TextOf {
            return [value, unit](const Strings& s) { return qtyText(s.stock(), value, unit); };
        };
        // The sent quantity is a fact on every card, with an empty value when it is missing; the
        // facts after it are added only when they have something to say.
        facts.push_back(fact(owner, stockWord(&StockTexts::colSent),
                             line.baseQty ? qty(line.baseQty) : fixedText(QString())));
        if (line.receivedQty)
            facts.push_back(fact(owner, stockWord(&StockTexts::colAccepted), qty(line.receivedQty)));
        if (!draft && line.inTransitQty && line.inTransitQty->contains(nonZero))
            facts.push_back(fact(owner, stockWord(&StockTexts::inTransitLabel), qty(*line.inTransitQty)));
        if (line.discrepancyReason)
            facts.push_back(fact(owner, stockWord(&StockTexts::whyDifference), fixedText(*line.discrepancyReason)));
        if (costs && line.amount)
            facts.push_back(fact(owner, stockWord(&StockTexts::sumLabel), fixedText(lineAmount(line))));
        cards.push_back(lineCard(owner, line, facts));
    }
    QWidget* column = separatedBy(cards);
    // The column carries the same name as the wide form's panel, so the lines can be found by it
    // in either form.
    column->setObjectName(u"documentLines"_s);
    return column;
}

} // namespace docparts
