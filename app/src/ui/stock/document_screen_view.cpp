// The document card's header, breakdown and lines, wide as tables and narrow as cards.
#include "ui/stock/document_screen.h"

#include "api/api_exception.h"
#include "async/spawn.h"
#include "i18n/strings.h"
#include "i18n/tabro_strings.h"
#include "state/finance_api.h"
#include "state/models.h"
#include "state/money.h"
#include "state/opening_balance.h"
#include "state/rights_table.h"
#include "state/stock_api.h"
#include "state/stock_queue.h"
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
#include "ui/stock/document_values.h"
#include "ui/stock/stock_common.h"
#include "ui/stock/stock_doc_rows.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/table.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QJsonArray>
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

using namespace docvalues;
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

QString lineAmount(const QJsonObject& line) {
    const auto amount = decimalOf(line.value(u"amount"));
    return amount ? stockTenge(*amount) : QString();
}

QString lineName(const StockTexts& st, const QJsonObject& line) {
    const QString name = line.value(u"itemName").toString();
    return name.isEmpty() ? st.itemFallback() : name;
}

QString lineKey(const QJsonObject& line) {
    return u"line-"_s + textForm(line.value(u"lineNo"));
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

QWidget* DocumentScreen::_header(const QJsonObject& d, bool wideCard) {
    const Strings& s = Strings::of(this);
    const StockTexts& st = s.stock();
    const GoodsTexts& g = s.goods();
    const QString type = typeOf(d);
    const QString status = d.value(u"status").toString();
    const BranchClock& clock = _clock();
    const bool costs = _costs();
    const auto has = [&d](const char16_t* key) { return present(d.value(QStringView(key))); };
    const auto text = [&d](const char16_t* key) { return textForm(d.value(QStringView(key))); };

    std::vector<QWidget*> facts;
    const auto add = [&facts](const QString& label, const QString& value) {
        facts.push_back(fact(label, value));
    };
    if (has(u"warehouseName"))
        add(type == u"TRANSFER" ? st.fromLabel() : st.warehouse(), text(u"warehouseName"));
    if (type == u"TRANSFER")
        add(st.where(), has(u"destinationName") ? text(u"destinationName") : st.warehouse());
    if (has(u"supplierName"))
        add(st.supplier(), text(u"supplierName"));
    if (type == u"RECEIPT" && has(u"externalNo"))
        add(st.invoiceNo(), text(u"externalNo"));
    if (has(u"invoiceDate"))
        add(st.invoiceDateLabel(), dateText(text(u"invoiceDate")));
    const QString whenLabel = type == u"RECEIPT"           ? st.whenArrived()
                              : type == u"OPENING_BALANCE" ? st.openingBalances()
                              : type == u"TRANSFER"        ? st.whenSent()
                                                           : st.whenWas();
    add(whenLabel, clock.format(text(u"occurredAt")));
    if (type == u"TRANSFER" && has(u"receivedAt"))
        add(st.whenAccepted(), clock.format(text(u"receivedAt")));
    if (has(u"reasonCode")) {
        const QString name = has(u"reasonName")
                                 ? text(u"reasonName")
                                 : st.writeOffReason(text(u"reasonCode")).value_or(st.otherReason());
        add(st.reasonLabel(), name);
    }
    if (type == u"WRITE_OFF" &&
        (status != u"DRAFT" || RightsTable::allowsAction(controller(), u"writeOff/changeCategory"_s)) &&
        _categoryNames.contains(text(u"expenseCategoryId")))
        add(g.expenseCategory(), _categoryNames.value(text(u"expenseCategoryId")));
    add(st.createdBy(), has(u"createdByName") ? text(u"createdByName") : st.notSpecified());
    if (has(u"postedAt")) {
        QStringList parts;
        for (const QString& part : {text(u"postedByName"), clock.format(text(u"postedAt"))})
            if (!part.isEmpty())
                parts << part;
        add(st.postedBy(), parts.join(u", "_s));
    }
    if (has(u"totalAmount") && costs)
        add(st.sum(), money(decimalOf(d.value(u"totalAmount"))));
    if (has(u"comment"))
        add(st.commentLabel(), text(u"comment"));
    if (has(u"cancelReason"))
        add(st.cancelReason(), text(u"cancelReason"));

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
    const auto opener = [this](const QString& id) { return [this, id] { _open(id); }; };
    std::vector<QWidget*> links;
    if (const auto id = stockDocumentLink(d, u"reversalOfDocumentId"))
        links.push_back(linkButton(st.reversalOf(), u"reversalOf"_s, TabroIcon::named(u"refresh"), opener(*id)));
    if (const auto id = stockDocumentLink(d, u"reversedByDocumentId"))
        links.push_back(linkButton(st.reversedBy(), u"reversedBy"_s, TabroIcon::named(u"refresh"), opener(*id)));
    if (const auto id = stockDocumentLink(d, u"settlementDocumentId"))
        links.push_back(
            linkButton(st.settledWithShortage(), u"settlement"_s, TabroIcon::named(u"check"), opener(*id)));
    if (type == u"NO_REVENUE" && text(u"sourceType") == u"ORDER" && has(u"sourceId")) {
        const QString orderId = text(u"sourceId");
        links.push_back(linkButton(g.openOrder(), u"openOrder"_s, TabroIcon::named(u"info"), [this, orderId] {
            BusinessController* c = &controller();
            spawn(openFullPage(this, u"orderCardDialog"_s,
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
    for (const QJsonValue& value : d.value(u"recosts").toArray()) {
        const QJsonObject recost = value.toObject();
        const QString documentType = textForm(recost.value(u"documentType"));
        std::optional<QString> amount;
        if (costs)
            if (const auto a = decimalOf(recost.value(u"amount"))) {
                QString shown = stockTenge(*a);
                const qsizetype minus = shown.indexOf(u'-');
                if (minus >= 0)
                    shown.replace(minus, 1, QChar(0x2212));
                amount = shown;
            }
        const QString label =
            g.recostLine(documentType, g.docNo(documentType, decimalOf(recost.value(u"documentNo"))), amount);
        recosts.push_back(linkButton(label, u"recost-"_s + textForm(recost.value(u"movementId")),
                                     TabroIcon::named(u"refresh"), opener(textForm(recost.value(u"documentId")))));
    }
    if (!recosts.empty())
        layout->addWidget(separatedBy(recosts));

    auto* panel = new TabroPanel(TabroPanel::Params{.child = column});
    panel->setObjectName(u"documentHead"_s);
    return panel;
}

QWidget* DocumentScreen::_layout(const QJsonObject& d) {
    const QJsonArray selections = d.value(u"selections").toArray();
    const QList<QJsonObject> lines = linesOf(d);
    const bool derived = std::any_of(lines.begin(), lines.end(), [](const QJsonObject& line) {
        return line.value(u"origin").toString() != u"DIRECT" && line.value(u"role").toString() != u"OUTPUT";
    });
    if (selections.isEmpty() || !derived)
        return nullptr;
    const Strings& s = Strings::of(this);
    const StockTexts& st = s.stock();
    const GoodsTexts& g = s.goods();
    const bool costs = _costs();
    const TabroTheme& t = theme();
    const QString dot = u" · "_s;
    std::vector<QWidget*> rows;
    for (const QJsonValue& value : selections) {
        const QJsonObject selection = value.toObject();
        const QString kind = selection.value(u"kind").toString();
        QStringList head{selection.value(u"name").toString()};
        head << (kind == u"DISH"       ? g.dishWord()
                 : kind == u"MODIFIER" ? g.addonWord()
                                       : st.itemType(selection.value(u"itemType").toString()));
        if (const auto qty = decimalOf(selection.value(u"inputQty")))
            head << inputQtyText(st, *qty, selection.value(u"inputUnit").toString());
        if (costs)
            if (const auto amount = decimalOf(selection.value(u"amount")))
                head << stockTengeWhole(*amount);
        head.removeAll(QString());
        rows.push_back(plainLabel(head.join(dot), 14, 600, t.neutrals.text,
                                  u"selection-"_s + textForm(selection.value(u"id"))));
        for (const QJsonObject& line : lines) {
            if (line.value(u"selectionId") != selection.value(u"id"))
                continue;
            QStringList parts{
                line.value(u"itemName").toString(),
                qtyText(st, decimalOf(line.value(u"baseQty")), line.value(u"baseUnit").toString()),
                line.value(u"origin").toString() == u"RECIPE" ? g.originRecipe() : g.originStock()};
            if (costs)
                if (const auto amount = decimalOf(line.value(u"amount")))
                    parts << stockTengeWhole(*amount);
            parts.removeAll(QString());
            auto* label = plainLabel(parts.join(dot), 12, 400, t.neutrals.muted,
                                     u"layoutLine-"_s + textForm(line.value(u"lineNo")));
            label->setContentsMargins(16, 0, 0, 0);
            rows.push_back(label);
        }
    }
    auto* panel = new TabroPanel(TabroPanel::Params{.title = g.layoutTitle(), .child = separatedBy(rows)});
    panel->setObjectName(u"documentLayout"_s);
    return panel;
}

std::pair<QString, std::optional<QString>> DocumentScreen::_qty(const Strings& s, const QJsonObject& line) {
    const StockTexts& st = s.stock();
    const QString inputUnit = line.value(u"inputUnit").toString();
    const QString baseUnit = line.value(u"baseUnit").toString();
    const auto inputQty = decimalOf(line.value(u"inputQty"));
    // A line without its entered quantity reads in the base unit alone.
    if (!inputQty)
        return {qtyText(st, decimalOf(line.value(u"baseQty")), baseUnit), std::nullopt};
    const QString main = inputQtyText(st, *inputQty, inputUnit);
    if (inputUnit == baseUnit)
        return {main, std::nullopt};
    return {main, u"= "_s + qtyText(st, decimalOf(line.value(u"baseQty")), baseUnit)};
}

std::optional<QString> DocumentScreen::_factor(const Strings& s, const QJsonObject& line) {
    const StockTexts& st = s.stock();
    const QString inputUnit = line.value(u"inputUnit").toString();
    const QString baseUnit = line.value(u"baseUnit").toString();
    if (inputUnit.isEmpty() || inputUnit == baseUnit)
        return std::nullopt;
    const auto factor = decimalOf(line.value(u"conversionFactor"));
    return u"1 "_s + st.unit(inputUnit) + u" = "_s + (factor ? numberText(*factor) : st.noValue()) + u' ' +
           st.unit(baseUnit);
}

std::optional<QString> DocumentScreen::_price(const Strings& s, const QJsonObject& line) {
    const auto price = decimalOf(line.value(u"inputUnitPrice"));
    if (!price)
        return std::nullopt;
    return s.stock().costPer(money(price), s.stock().unit(line.value(u"inputUnit").toString()));
}

QString DocumentScreen::_date(const QString& text) {
    const QStringList parts = text.split(u'-');
    if (parts.size() != 3)
        return text;
    return parts.at(2) + u'.' + parts.at(1) + u'.' + parts.at(0);
}

std::optional<QString> DocumentScreen::_total(const QJsonObject& d, const QList<QJsonObject>& lines) {
    if (const auto total = decimalOf(d.value(u"totalAmount")))
        return money(total);
    if (lines.isEmpty())
        return std::nullopt;
    QList<QJsonObject> priced;
    for (const QJsonObject& line : lines) {
        if (!present(line.value(u"amount")))
            return std::nullopt;
        priced.append(QJsonObject{{u"qty"_s, u"1"_s}, {u"unitPrice"_s, line.value(u"amount")}});
    }
    return tenge(documentSum(priced));
}

QWidget* DocumentScreen::_lines(const QJsonObject& d, bool wideCard) {
    const Strings& s = Strings::of(this);
    const StockTexts& st = s.stock();
    const bool costs = _costs();
    const QList<QJsonObject> lines = linesOf(d);
    const std::optional<QString> total = _total(d, lines);
    if (wideCard) {
        std::vector<TabroTableColumn> columns{{.caption = st.itemLabel(), .share = 2.6},
                                              {.caption = st.colQty(), .share = 2.2}};
        if (costs) {
            columns.push_back({.caption = st.colPrice(), .share = 1.6, .numeric = true});
            columns.push_back({.caption = st.sumLabel(), .share = 1.4, .numeric = true});
        }
        columns.push_back({.caption = st.colExpiry(), .share = 1.6});
        std::vector<TabroTableRow> rows;
        for (const QJsonObject& line : lines) {
            const auto [main, second] = _qty(s, line);
            QStringList itemDetail;
            if (present(line.value(u"lotNo")))
                itemDetail << st.lot(textForm(line.value(u"lotNo")));
            if (present(line.value(u"comment")))
                itemDetail << textForm(line.value(u"comment"));
            QStringList qtyDetail;
            if (second)
                qtyDetail << *second;
            if (const auto factor = _factor(s, line))
                qtyDetail << *factor;
            TabroTableRow row{.cells = {lineName(st, line), main}, .key = lineKey(line)};
            row.styles = {{.weight = 500, .detail = itemDetail.join(u" · "_s)},
                          {.detail = qtyDetail.join(u" · "_s)}};
            if (costs) {
                row.cells << _price(s, line).value_or(QString()) << lineAmount(line);
                row.styles.push_back({.shrink = true});
                row.styles.push_back({});
            }
            const QJsonValue expiry = line.value(u"expiryDate");
            row.cells << (present(expiry) ? _date(textForm(expiry)) : QString());
            row.styles.push_back({.shrink = true});
            rows.push_back(std::move(row));
        }
        if (total) {
            TabroTableRow row{.cells = {st.totalLabel(), st.itemsLower(int(lines.size()))},
                              .highlighted = true,
                              .key = u"linesTotal"_s};
            row.styles = {{.weight = 600}, {.color = theme().neutrals.muted}};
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
    std::vector<QWidget*> cards{linesTitleLabel(this, st.linesTitle(int(lines.size())))};
    for (const QJsonObject& line : lines) {
        std::vector<QWidget*> facts;
        const auto [main, second] = _qty(s, line);
        facts.push_back(fact(st.colQty(), second ? main + u' ' + *second : main));
        const QString inputUnit = line.value(u"inputUnit").toString();
        if (const auto factor = _factor(s, line);
            factor && inputUnit != kitchenUnitOf(line.value(u"baseUnit").toString()))
            facts.push_back(fact(st.factor(), *factor));
        if (costs) {
            if (const auto price = _price(s, line))
                facts.push_back(fact(st.colPrice(), *price));
            if (present(line.value(u"amount")))
                facts.push_back(fact(st.sumLabel(), lineAmount(line)));
        }
        if (present(line.value(u"expiryDate")))
            facts.push_back(fact(st.colExpiry(), _date(textForm(line.value(u"expiryDate")))));
        if (present(line.value(u"lotNo")))
            facts.push_back(fact(st.lotField(), textForm(line.value(u"lotNo"))));
        if (present(line.value(u"comment")))
            facts.push_back(fact(st.commentLabel(), textForm(line.value(u"comment"))));
        cards.push_back(lineCard(lineName(st, line), lineKey(line), facts));
    }
    if (total && costs)
        cards.push_back(totalBox(this, st.totalLabel(), *total));
    QWidget* column = separatedBy(cards);
    column->setObjectName(u"documentLines"_s);
    return column;
}

QWidget* DocumentScreen::_transferLines(const QJsonObject& d, bool wideCard) {
    const Strings& s = Strings::of(this);
    const StockTexts& st = s.stock();
    const bool costs = _costs();
    const bool draft = d.value(u"status").toString() == u"DRAFT";
    const QList<QJsonObject> lines = linesOf(d);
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
        for (const QJsonObject& line : lines) {
            const QString unit = line.value(u"baseUnit").toString();
            TabroTableRow row{.cells = {lineName(st, line)}, .key = lineKey(line)};
            const QJsonValue reason = line.value(u"discrepancyReason");
            row.styles = {
                {.weight = 500, .detail = present(reason) ? st.difference(textForm(reason)) : QString()}};
            qtyCell(decimalOf(line.value(u"baseQty")), unit, row);
            if (const auto received = decimalOf(line.value(u"receivedQty")))
                qtyCell(received, unit, row);
            else {
                row.cells << QString();
                row.styles.push_back({});
            }
            const auto transit = decimalOf(line.value(u"inTransitQty"));
            if (!draft && transit)
                qtyCell(transit, unit, row);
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
    std::vector<QWidget*> cards{linesTitleLabel(this, st.linesTitle(int(lines.size())))};
    for (const QJsonObject& line : lines) {
        const QString unit = line.value(u"baseUnit").toString();
        std::vector<QWidget*> facts;
        const auto sent = decimalOf(line.value(u"baseQty"));
        facts.push_back(fact(st.colSent(), sent ? qtyText(st, sent, unit) : QString()));
        if (const auto received = decimalOf(line.value(u"receivedQty")))
            facts.push_back(fact(st.colAccepted(), qtyText(st, received, unit)));
        const QJsonValue transit = line.value(u"inTransitQty");
        if (!draft && transit.isString() && transit.toString().contains(nonZero))
            facts.push_back(fact(st.inTransitLabel(), qtyText(st, transit.toString(), unit)));
        if (present(line.value(u"discrepancyReason")))
            facts.push_back(fact(st.whyDifference(), textForm(line.value(u"discrepancyReason"))));
        if (costs && present(line.value(u"amount")))
            facts.push_back(fact(st.sumLabel(), lineAmount(line)));
        cards.push_back(lineCard(lineName(st, line), lineKey(line), facts));
    }
    QWidget* column = separatedBy(cards);
    column->setObjectName(u"documentLines"_s);
    return column;
}
