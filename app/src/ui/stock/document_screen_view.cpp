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
TabroButton* linkButton(const QString& label, const QString& key, TabroIcon glyph, std::function<void()> onPress) {
    return new TabroButton({.label = label,
                            .action = std::move(onPress),
                            .glyph = std::move(glyph),
                            .kind = TabroButtonKind::text,
                            .compact = true,
                            .key = key,
                            .ink = TabroButtonInk::glyph});
}

// The kitchen unit a base unit is counted in.
QString kitchenUnitOf(const QString& baseUnit) {
    if (baseUnit == u"g")
        return u"kg"_s;
    if (baseUnit == u"ml")
        return u"l"_s;
    return u"pcs"_s;
}

// A labelled fact.
DocFact* fact(const QString& label, const QString& value) {
    auto* f = new DocFact(label, value);
    // A wrapped value takes the fact's whole width, so its height is measured at that width.
    if (QLabel* shown = f->findChild<QLabel*>(u"factValue"_s))
        f->layout()->setAlignment(shown, Qt::Alignment());
    return f;
}

// "Итого" and the total on one highlighted line.
QWidget* totalBox(const QWidget* context, const QString& label, const QString& total) {
    const TabroTheme& t = TabroTheme::of(context);
    auto* box = new QWidget;
    box->setObjectName(u"linesTotal"_s);
    tabroSetBox(box, {.fill = t.info.background, .radius = 8});
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(12, 10, 12, 10);
    row->addWidget(plainLabel(label, 14, 600, t.neutrals.text), 1);
    row->addWidget(plainLabel(total, 14, 600, t.neutrals.text, u"linesTotalSum"_s), 0, Qt::AlignRight);
    return box;
}

QWidget* linesTitleLabel(const QWidget* context, const QString& text) {
    return plainLabel(text, 18, 600, TabroTheme::of(context).neutrals.text, u"linesTitle"_s);
}

QString lineAmount(const StockDocumentLine& line) {
    return line.amount ? stockTenge(*line.amount) : QString();
}

QString lineName(const StockTexts& st, const StockDocumentLine& line) {
    const QString name = line.itemName.value_or(QString());
    return name.isEmpty() ? st.itemFallback() : name;
}

QString lineKey(const StockDocumentLine& line) {
    return u"line-"_s + line.lineNo.value_or(QString());
}

// A cost figure with its first hyphen-minus as the minus sign.
QString signedTenge(const QString& amount) {
    QString shown = stockTenge(amount);
    if (const qsizetype minus = shown.indexOf(u'-'); minus >= 0)
        shown.replace(minus, 1, QChar(0x2212));
    return shown;
}

// The wide form of the lines: their table in a titled panel.
QWidget* linesPanel(const QString& title, std::vector<TabroTableColumn> columns,
                    std::vector<TabroTableRow> rows) {
    auto* table = new TabroTable(
        TabroTable::Params{.columns = std::move(columns), .rows = std::move(rows), .fitRows = true});
    table->setObjectName(u"linesTable"_s);
    auto* panel = new TabroPanel(TabroPanel::Params{.title = title, .child = table});
    panel->setObjectName(u"documentLines"_s);
    return panel;
}

QWidget* lineCard(const QString& title, const QString& key, const std::vector<QWidget*>& facts) {
    auto* panel = new TabroPanel(TabroPanel::Params{.title = title, .child = separatedBy(facts)});
    panel->setObjectName(key);
    return panel;
}

} // namespace

// ---- Header, breakdown and lines -----------------------------------------------------------------

namespace docparts {

QWidget* CardView::header(const StockDocument& d, bool wideCard,
                          const QHash<QString, QString>& categoryNames) const {
    const Strings& s = Strings::of(_c.card);
    const StockTexts& st = s.stock();
    const GoodsTexts& g = s.goods();
    const QString& type = d.type;
    const QString& status = d.status;
    const BranchClock& clock = *_c.clock;
    const bool costs = _c.costs;
    const auto at = [&clock](const std::optional<QDateTime>& moment) {
        return moment ? clock.format(*moment) : QString();
    };

    std::vector<QWidget*> facts;
    const auto add = [&facts](const QString& label, const QString& value) {
        facts.push_back(fact(label, value));
    };
    if (d.warehouseName)
        add(type == u"TRANSFER" ? st.fromLabel() : st.warehouse(), *d.warehouseName);
    if (type == u"TRANSFER")
        add(st.where(), d.destinationName.value_or(st.warehouse()));
    if (d.supplierName)
        add(st.supplier(), *d.supplierName);
    if (type == u"RECEIPT" && d.externalNo)
        add(st.invoiceNo(), *d.externalNo);
    if (d.invoiceDate)
        add(st.invoiceDateLabel(), dateText(*d.invoiceDate));
    const QString whenLabel = type == u"RECEIPT"           ? st.whenArrived()
                              : type == u"OPENING_BALANCE" ? st.openingBalances()
                              : type == u"TRANSFER"        ? st.whenSent()
                                                           : st.whenWas();
    add(whenLabel, at(d.occurredAt));
    if (type == u"TRANSFER" && d.receivedAt)
        add(st.whenAccepted(), at(d.receivedAt));
    if (d.reasonCode)
        add(st.reasonLabel(),
            d.reasonName.value_or(st.writeOffReason(*d.reasonCode).value_or(st.otherReason())));
    if (type == u"WRITE_OFF" &&
        (status != u"DRAFT" || RightsTable::allowsAction(*_c.controller, u"writeOff/changeCategory"_s)) &&
        d.expenseCategoryId && categoryNames.contains(*d.expenseCategoryId))
        add(g.expenseCategory(), categoryNames.value(*d.expenseCategoryId));
    add(st.createdBy(), d.createdByName.value_or(st.notSpecified()));
    if (d.postedAt) {
        QStringList parts;
        for (const QString& part : {d.postedByName.value_or(QString()), at(d.postedAt)})
            if (!part.isEmpty())
                parts << part;
        add(st.postedBy(), parts.join(u", "_s));
    }
    if (d.totalAmount && costs)
        add(st.sum(), money(d.totalAmount));
    if (d.comment)
        add(st.commentLabel(), *d.comment);
    if (d.cancelReason)
        add(st.cancelReason(), *d.cancelReason);

    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    if (wideCard) {
        auto* row = new QWidget;
        auto* wrap = new WrapLayout(row, 12);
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
    if (const auto id = StockDocument::linked(d.reversalOfDocumentId))
        links.push_back(linkButton(st.reversalOf(), u"reversalOf"_s, TabroIcon::named(u"refresh"), opener(*id)));
    if (const auto id = StockDocument::linked(d.reversedByDocumentId))
        links.push_back(linkButton(st.reversedBy(), u"reversedBy"_s, TabroIcon::named(u"refresh"), opener(*id)));
    if (const auto id = StockDocument::linked(d.settlementDocumentId))
        links.push_back(
            linkButton(st.settledWithShortage(), u"settlement"_s, TabroIcon::named(u"check"), opener(*id)));
    if (type == u"NO_REVENUE" && d.sourceType == u"ORDER" && d.sourceId) {
        const QString orderId = *d.sourceId;
        links.push_back(linkButton(g.openOrder(), u"openOrder"_s, TabroIcon::named(u"info"),
                                   [card = _c.card, c = _c.controller, orderId] {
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
    for (const StockDocumentRecost& recost : d.recosts) {
        const QString& documentType = recost.documentType;
        std::optional<QString> amount;
        if (costs && recost.amount)
            amount = signedTenge(*recost.amount);
        const QString label = g.recostLine(documentType, g.docNo(documentType, recost.documentNo), amount);
        recosts.push_back(linkButton(label, u"recost-"_s + recost.movementId.value_or(QString()),
                                     TabroIcon::named(u"refresh"),
                                     opener(recost.documentId.value_or(QString()))));
    }
    if (!recosts.empty())
        layout->addWidget(separatedBy(recosts));

    auto* panel = new TabroPanel(TabroPanel::Params{.child = column});
    panel->setObjectName(u"documentHead"_s);
    return panel;
}

QWidget* CardView::layout(const StockDocument& d) const {
    const QList<StockDocumentSelection>& selections = d.selections;
    const QList<StockDocumentLine>& lines = d.lineList();
    const bool derived = std::any_of(lines.begin(), lines.end(), [](const StockDocumentLine& line) {
        return line.origin != u"DIRECT" && line.role != u"OUTPUT";
    });
    if (selections.isEmpty() || !derived)
        return nullptr;
    const Strings& s = Strings::of(_c.card);
    const StockTexts& st = s.stock();
    const GoodsTexts& g = s.goods();
    const bool costs = _c.costs;
    const TabroTheme& t = TabroTheme::of(_c.card);
    const QString dot = u" · "_s;
    std::vector<QWidget*> rows;
    for (const StockDocumentSelection& selection : selections) {
        const QString& kind = selection.kind;
        QStringList head{selection.name};
        head << (kind == u"DISH"       ? g.dishWord()
                 : kind == u"MODIFIER" ? g.addonWord()
                                       : st.itemType(selection.itemType.value_or(QString())));
        if (selection.inputQty)
            head << inputQtyText(st, *selection.inputQty, selection.inputUnit.value_or(QString()));
        if (costs && selection.amount)
            head << stockTengeWhole(*selection.amount);
        head.removeAll(QString());
        rows.push_back(plainLabel(head.join(dot), 14, 600, t.neutrals.text,
                                  u"selection-"_s + selection.id.value_or(QString())));
        for (const StockDocumentLine& line : lines) {
            if (line.selectionId != selection.id)
                continue;
            QStringList parts{line.itemName.value_or(QString()),
                              qtyText(st, line.baseQty, line.baseUnit.value_or(QString())),
                              line.origin == u"RECIPE" ? g.originRecipe() : g.originStock()};
            if (costs && line.amount)
                parts << stockTengeWhole(*line.amount);
            parts.removeAll(QString());
            auto* label = plainLabel(parts.join(dot), 12, 400, t.neutrals.muted,
                                     u"layoutLine-"_s + line.lineNo.value_or(QString()));
            label->setContentsMargins(16, 0, 0, 0);
            rows.push_back(label);
        }
    }
    auto* panel = new TabroPanel(TabroPanel::Params{.title = g.layoutTitle(), .child = separatedBy(rows)});
    panel->setObjectName(u"documentLayout"_s);
    return panel;
}

std::pair<QString, std::optional<QString>> CardView::qtyTexts(const Strings& s,
                                                              const StockDocumentLine& line) {
    const StockTexts& st = s.stock();
    const QString inputUnit = line.inputUnit.value_or(QString());
    const QString baseUnit = line.baseUnit.value_or(QString());
    // A line without its entered quantity reads in the base unit alone.
    if (!line.inputQty)
        return {qtyText(st, line.baseQty, baseUnit), std::nullopt};
    const QString main = inputQtyText(st, *line.inputQty, inputUnit);
    if (inputUnit == baseUnit)
        return {main, std::nullopt};
    return {main, u"= "_s + qtyText(st, line.baseQty, baseUnit)};
}

std::optional<QString> CardView::factorText(const Strings& s, const StockDocumentLine& line) {
    const StockTexts& st = s.stock();
    const QString inputUnit = line.inputUnit.value_or(QString());
    const QString baseUnit = line.baseUnit.value_or(QString());
    if (inputUnit.isEmpty() || inputUnit == baseUnit)
        return std::nullopt;
    const auto& factor = line.conversionFactor;
    return u"1 "_s + st.unit(inputUnit) + u" = "_s + (factor ? numberText(*factor) : st.noValue()) + u' ' +
           st.unit(baseUnit);
}

std::optional<QString> CardView::priceText(const Strings& s, const StockDocumentLine& line) {
    if (!line.inputUnitPrice)
        return std::nullopt;
    return s.stock().costPer(money(line.inputUnitPrice), s.stock().unit(line.inputUnit.value_or(QString())));
}

QString CardView::dayText(const QString& text) {
    const QStringList parts = text.split(u'-');
    if (parts.size() != 3)
        return text;
    return parts.at(2) + u'.' + parts.at(1) + u'.' + parts.at(0);
}

std::optional<QString> CardView::totalText(const StockDocument& d, const QList<StockDocumentLine>& lines) {
    if (d.totalAmount)
        return money(d.totalAmount);
    if (lines.isEmpty())
        return std::nullopt;
    QList<std::pair<std::optional<QString>, std::optional<QString>>> priced;
    for (const StockDocumentLine& line : lines) {
        if (!line.amount)
            return std::nullopt;
        priced.append({u"1"_s, line.amount});
    }
    return tenge(pricedSum(priced));
}

QWidget* CardView::lines(const StockDocument& d, bool wideCard) const {
    const Strings& s = Strings::of(_c.card);
    const StockTexts& st = s.stock();
    const bool costs = _c.costs;
    const QList<StockDocumentLine>& lines = d.lineList();
    const std::optional<QString> total = totalText(d, lines);
    if (wideCard) {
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
            if (const auto factor = factorText(s, line))
                qtyDetail << *factor;
            TabroTableRow row{.cells = {lineName(st, line), main}, .key = lineKey(line)};
            row.styles = {{.weight = 500, .detail = itemDetail.join(u" · "_s)},
                          {.detail = qtyDetail.join(u" · "_s)}};
            if (costs) {
                row.cells << priceText(s, line).value_or(QString()) << lineAmount(line);
                row.styles.push_back({.shrink = true});
                row.styles.push_back({});
            }
            row.cells << (line.expiryDate ? dayText(*line.expiryDate) : QString());
            row.styles.push_back({.shrink = true});
            rows.push_back(std::move(row));
        }
        if (total) {
            TabroTableRow row{.cells = {st.totalLabel(), st.itemsLower(int(lines.size()))},
                              .highlighted = true,
                              .key = u"linesTotal"_s};
            row.styles = {{.weight = 600}, {.color = TabroTheme::of(_c.card).neutrals.muted}};
            if (costs) {
                row.cells << QString() << *total;
                row.styles.push_back({});
                row.styles.push_back({.weight = 600});
            }
            row.cells << QString();
            rows.push_back(std::move(row));
        }
        return linesPanel(st.linesTitle(int(lines.size())), std::move(columns), std::move(rows));
    }
    std::vector<QWidget*> cards{linesTitleLabel(_c.card, st.linesTitle(int(lines.size())))};
    for (const StockDocumentLine& line : lines) {
        std::vector<QWidget*> facts;
        const auto [main, second] = qtyTexts(s, line);
        facts.push_back(fact(st.colQty(), second ? main + u' ' + *second : main));
        const QString inputUnit = line.inputUnit.value_or(QString());
        if (const auto factor = factorText(s, line);
            factor && inputUnit != kitchenUnitOf(line.baseUnit.value_or(QString())))
            facts.push_back(fact(st.factor(), *factor));
        if (costs) {
            if (const auto price = priceText(s, line))
                facts.push_back(fact(st.colPrice(), *price));
            if (line.amount)
                facts.push_back(fact(st.sumLabel(), lineAmount(line)));
        }
        if (line.expiryDate)
            facts.push_back(fact(st.colExpiry(), dayText(*line.expiryDate)));
        if (line.lotNo)
            facts.push_back(fact(st.lotField(), *line.lotNo));
        if (line.comment)
            facts.push_back(fact(st.commentLabel(), *line.comment));
        cards.push_back(lineCard(lineName(st, line), lineKey(line), facts));
    }
    if (total && costs)
        cards.push_back(totalBox(_c.card, st.totalLabel(), *total));
    QWidget* column = separatedBy(cards);
    column->setObjectName(u"documentLines"_s);
    return column;
}

QWidget* CardView::transferLines(const StockDocument& d, bool wideCard) const {
    const Strings& s = Strings::of(_c.card);
    const StockTexts& st = s.stock();
    const bool costs = _c.costs;
    const bool draft = d.status == u"DRAFT";
    const QList<StockDocumentLine>& lines = d.lineList();
    if (wideCard) {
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
            if (line.receivedQty)
                qtyCell(line.receivedQty, unit, row);
            else {
                row.cells << QString();
                row.styles.push_back({});
            }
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
        return linesPanel(st.linesTitle(int(lines.size())), std::move(columns), std::move(rows));
    }
    static const QRegularExpression nonZero(u"[1-9]"_s);
    std::vector<QWidget*> cards{linesTitleLabel(_c.card, st.linesTitle(int(lines.size())))};
    for (const StockDocumentLine& line : lines) {
        const QString unit = line.baseUnit.value_or(QString());
        std::vector<QWidget*> facts;
        facts.push_back(fact(st.colSent(), line.baseQty ? qtyText(st, line.baseQty, unit) : QString()));
        if (line.receivedQty)
            facts.push_back(fact(st.colAccepted(), qtyText(st, line.receivedQty, unit)));
        if (!draft && line.inTransitQty && line.inTransitQty->contains(nonZero))
            facts.push_back(fact(st.inTransitLabel(), qtyText(st, *line.inTransitQty, unit)));
        if (line.discrepancyReason)
            facts.push_back(fact(st.whyDifference(), *line.discrepancyReason));
        if (costs && line.amount)
            facts.push_back(fact(st.sumLabel(), lineAmount(line)));
        cards.push_back(lineCard(lineName(st, line), lineKey(line), facts));
    }
    QWidget* column = separatedBy(cards);
    column->setObjectName(u"documentLines"_s);
    return column;
}

} // namespace docparts
