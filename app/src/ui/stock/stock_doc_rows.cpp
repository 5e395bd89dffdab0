#include "ui/stock/stock_doc_rows.h"

#include "api/api_exception.h"
#include "async/owner_watch.h"
#include "async/spawn.h"
#include "i18n/strings.h"
#include "state/finance_api.h"
#include "state/models.h"
#include "state/rights_table.h"
#include "state/stock_api.h"
#include "state/stock_queue.h"
#include "store/store_failure.h"
#include "ui/common/branch_clock.h"
#include "ui/common/error_message.h"
#include "ui/common/value_texts.h"
#include "ui/stock/stock_common.h"
#include "widgets/controls.h"

#include <QJsonArray>
#include <QPointer>

#include <chrono>

namespace {

bool present(const QJsonValue& value) {
    return !value.isNull() && !value.isUndefined();
}

std::optional<QString> textOf(const QJsonValue& value) {
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

std::optional<QString> decimalOf(const QJsonValue& value) {
    const QString text = jsonDecimalText(value);
    if (text.isNull())
        return std::nullopt;
    return text;
}

struct When {
    std::optional<QDateTime> at;
    QString day;
};

// The moment and its day in the branch's zone.
When whenOf(const QJsonValue& occurredAt, const BranchClock& clock) {
    const QDateTime moment = QDateTime::fromString(occurredAt.toString(), Qt::ISODateWithMs);
    if (!moment.isValid())
        return {};
    const QString shown = clock.format(moment);
    return {.at = moment, .day = shown.section(u' ', 0, 0)};
}

std::optional<QString> nameIn(const QHash<QString, QString>& warehouses, const QJsonValue& id) {
    const auto found = warehouses.constFind(id.toString());
    if (!id.isString() || found == warehouses.cend())
        return std::nullopt;
    return *found;
}

QString subtitleOf(const Strings& s, const QJsonObject& d, const QString& type, const StockDocRowOf& of) {
    if (type == u"RECEIPT") {
        QStringList parts;
        if (const auto supplier = textOf(d.value(u"supplierName")))
            parts << plainText(*supplier);
        if (const auto invoice = textOf(d.value(u"externalNo")))
            parts << s.stock().invoice(*invoice);
        return parts.join(QStringLiteral(" · "));
    }
    if (type == u"TRANSFER") {
        const QJsonValue source = d.value(u"warehouseId");
        if (!of.here || source.toString() == *of.here)
            return s.stock().toWarehouse(nameIn(of.warehouses, d.value(u"destinationWarehouseId")));
        return s.stock().fromWarehouse(nameIn(of.warehouses, source));
    }
    if (type == u"PROCESSING") {
        QStringList outputs;
        for (const QJsonValue& line : d.value(u"lines").toArray())
            if (line.toObject().value(u"role").toString() == u"OUTPUT")
                outputs << line.toObject().value(u"itemName").toString();
        return outputs.join(QStringLiteral(", "));
    }
    if (type == u"NO_REVENUE") {
        if (const auto comment = textOf(d.value(u"comment")))
            return comment->trimmed();
        return s.goods().filterNoRevenue();
    }
    if (type == u"OPENING_BALANCE")
        return s.stock().openingOfDayLabel();
    if (const auto reason = textOf(d.value(u"reasonName")))
        return *reason;
    if (const auto code = textOf(d.value(u"reasonCode")))
        return s.stock().writeOffReason(*code).value_or(QString());
    return QString();
}

QString lineQuantity(const StockTexts& texts, const QJsonObject& line) {
    const auto inputQty = decimalOf(line.value(u"inputQty"));
    const auto inputUnit = textOf(line.value(u"inputUnit"));
    if (inputQty && inputUnit)
        return inputQtyText(texts, *inputQty, *inputUnit);
    if (const auto baseQty = decimalOf(line.value(u"baseQty")))
        return qtyText(texts, baseQty, line.value(u"baseUnit").toString());
    return texts.noValue();
}

} // namespace

DocRow stockDocRow(const Strings& s, const QJsonObject& d, const BranchClock& clock,
                   const StockDocRowOf& of) {
    const QString type = d.value(u"type").toString();
    const When when = whenOf(d.value(u"occurredAt"), clock);
    DocRow row{
        .id = d.value(u"id").toString(),
        .type = type,
        .number = s.goods().docNo(type, decimalOf(d.value(u"docNo"))),
        .occurredAt = when.at,
        .date = when.day,
        .subtitle = subtitleOf(s, d, type, of),
        .warehouse = textOf(d.value(u"warehouseName"))
                         .value_or(nameIn(of.warehouses, d.value(u"warehouseId")).value_or(QString())),
        .total = std::nullopt,
        .author = textOf(d.value(u"createdByName")).value_or(QString()),
        .state = stockDocState(d),
        .raw = d,
        .lines = std::nullopt,
    };
    if (const auto total = decimalOf(d.value(u"totalAmount")))
        row.total = stockTengeWhole(*total);
    if (d.value(u"lines").isArray()) {
        QList<DocRowLine> lines;
        for (const QJsonValue& value : d.value(u"lines").toArray()) {
            const QJsonObject line = value.toObject();
            std::optional<QString> amount;
            if (const auto a = decimalOf(line.value(u"amount")))
                amount = stockTenge(*a);
            lines.append({.name = textOf(line.value(u"itemName")).value_or(s.stock().itemFallback()),
                          .quantity = lineQuantity(s.stock(), line),
                          .amount = amount});
        }
        row.lines = lines;
    }
    return row;
}

DocRow keptDocRow(const Strings& s, const StockPress& press, const BranchClock& clock,
                  const QString& warehouseName) {
    const QString type = textOf(press.first.value(u"type")).value_or(QStringLiteral("WRITE_OFF"));
    const When when = whenOf(press.body.value(u"occurredAt"), clock);
    QString subtitle = press.view.value(u"reason").toString();
    if (subtitle.isEmpty())
        subtitle = press.body.value(u"supplierName").toString();
    if (subtitle.isEmpty())
        subtitle = s.stock().documentType(type);
    QList<DocRowLine> lines;
    for (const QJsonValue& value : press.view.value(u"lines").toArray()) {
        const QJsonObject line = value.toObject();
        const auto qty = decimalOf(line.value(u"qty"));
        lines.append(
            {.name = textOf(line.value(u"name")).value_or(s.stock().itemFallback()),
             .quantity = qty ? qtyText(s.stock(), qty, line.value(u"unit").toString()) : s.stock().noValue(),
             .amount = std::nullopt});
    }
    return DocRow{
        .id = QStringLiteral("kept-") + press.id,
        .type = type,
        .number = QString(),
        .occurredAt = when.at,
        .date = when.day,
        .subtitle = subtitle,
        .warehouse = warehouseName,
        .total = std::nullopt,
        .author = QString(),
        .state = press.refusal ? DocState::refused : DocState::waiting,
        .raw = QJsonObject{{QStringLiteral("pressId"), press.id}},
        .lines = lines,
    };
}

bool stockPostWaits(BusinessController& c, const QString& documentId) {
    const auto press = c.stockQueue().postOf(documentId);
    return press && press->waiting();
}

DocActs stockDocActs(const Strings& s, BusinessController& c, const QJsonObject& d, bool postWaits) {
    const QString id = d.value(u"id").toString();
    const QString type = d.value(u"type").toString();
    const QString status = d.value(u"status").toString();
    const bool mayPost = canPostStock(c, type);
    const bool mayDraft = canDraftStock(c, type);
    const bool reversed = present(d.value(u"reversedByDocumentId"));
    const bool deleted = d.value(u"deleted") == QJsonValue(true);
    const DocsTexts& t = s.docs();
    const std::optional<QString> postRight = mayPost ? std::nullopt : std::optional(t.noRightPost());
    const std::optional<QString> draftRight = mayDraft ? std::nullopt : std::optional(t.noRightDraft());
    const std::optional<QString> fixRight =
        mayPost && mayDraft ? std::nullopt : std::optional(t.noRightFix());

    DocActs acts{{.id = QStringLiteral("open"), .reason = std::nullopt}};
    const auto add = [&acts](const char16_t* action, std::optional<QString> reason = std::nullopt) {
        acts.append({.id = QString::fromUtf16(action), .reason = std::move(reason)});
    };
    if (type == u"NO_REVENUE") {
        add(u"history");
        return acts;
    }
    if (type == u"TRANSFER") {
        if (status == u"DRAFT") {
            add(u"send", postRight);
            add(u"cancel", postRight);
        }
        if (status == u"DISPATCHED" && !reversed)
            add(u"accept", postRight);
        if (!reversed && (status == u"DISPATCHED" ||
                          (status == u"RECEIVED" && !present(d.value(u"settlementDocumentId"))))) {
            add(u"fix", postRight);
            add(u"reverse", postRight);
        }
    } else {
        if (status == u"DRAFT") {
            if (!postWaits)
                add(u"post", postRight);
            add(u"cancel", draftRight);
        }
        if (status == u"POSTED" && !reversed && type != u"REVERSAL" && !present(d.value(u"sourceType"))) {
            if (type != u"OPENING_BALANCE")
                add(u"edit", fixRight);
            add(u"unpost", fixRight);
            add(u"fix", fixRight);
            add(u"reverse", postRight);
            add(u"delete", postRight);
        }
    }
    const QJsonValue latest = d.value(u"latestRevisionId");
    const QString latestId = present(latest) ? latest.toString() : id;
    if (deleted && latestId == id)
        add(u"restore", fixRight);
    const QJsonValue revision = d.value(u"revisionNo");
    if ((revision.isDouble() && revision.toDouble() > 1) || deleted)
        add(u"versions");
    const FinanceApi finance(c);
    if (type == u"RECEIPT" && status == u"POSTED" && !reversed && present(d.value(u"supplierId")) &&
        finance.has(QStringLiteral("supplier.debt.view")))
        add(u"pay", RightsTable::allowsAction(c, QStringLiteral("money/createOperation"))
                        ? std::nullopt
                        : std::optional(s.suppliers().noRightPay()));
    if (reversed && !deleted)
        add(u"reversal");
    if (status != u"DRAFT" && status != u"CANCELLED")
        add(u"moves");
    add(u"history");
    if (type == u"RECEIPT" || type == u"WRITE_OFF" || type == u"PROCESSING" || type == u"TRANSFER")
        add(u"copy", draftRight);
    return acts;
}

QCoro::Task<void> postDrafts(QWidget* context, BusinessController& c, QList<DocRow> rows,
                             PageRefresh refresh) {
    const TabroOwnerWatch<QWidget> page(context);
    int posted = 0;
    int kept = 0;
    bool keptInMemory = false;
    QStringList refused;
    QList<OperationRecorded> recorded;
    const auto refusal = [&page](const DocRow& row) -> QString {
        const Strings& s = Strings::of(page);
        const QString name = row.number.isEmpty() ? s.stock().documentType(row.type) : row.number;
        return name + QStringLiteral(" (") + errorMessage(std::current_exception(), s) + u')';
    };
    for (const DocRow& row : rows) {
        try {
            auto postCall = StockApi(c).postStockDocument(row.id, StockPosting{.type = row.type});
            // Every draft asked for is sent, whatever became of the page.
            co_await page.through(postCall);
            ++posted;
        } catch (const PressKept& press) {
            ++kept;
            keptInMemory = keptInMemory || !press.stored;
        } catch (const OperationRecorded& already) {
            recorded.append(already);
        } catch (const ApiException&) {
            refused << refusal(row);
        } catch (const StoreFailure&) {
            // Neither sent nor kept on this computer (its store is held or cannot be written).
            refused << refusal(row);
        } catch (const std::exception&) {
            // Not sent (the server cannot be reached for this kind): only the count tells it.
        }
    }
    if (!recorded.isEmpty() && refresh) {
        try {
            auto refreshCall = refresh();
            co_await page.through(refreshCall);
        } catch (const std::exception&) {
            // The message below still offers to free the names.
        }
    }
    if (!page.lives())
        co_return;
    const Strings& s = Strings::of(page);
    QStringList parts{s.docs().postedOf(posted, static_cast<int>(rows.size()))};
    if (kept > 0)
        parts << s.docs().keptOf(kept);
    if (keptInMemory)
        parts << s.stock().pressInMemory();
    if (!refused.isEmpty())
        parts << s.docs().refusedRows(refused.join(QStringLiteral("; ")));
    PageMessage message{.text = parts.join(QStringLiteral(". ")), .key = QStringLiteral("postedOf")};
    if (!refused.isEmpty())
        message.duration = std::chrono::milliseconds(10000);
    if (!recorded.isEmpty()) {
        message.text += QStringLiteral(". ") + s.operationRecorded();
        message.duration = std::nullopt;
        message.actionLabel = s.newOperation();
        message.actionKey = QStringLiteral("newOperation");
        message.onAction = [recorded] {
            for (const OperationRecorded& one : recorded)
                spawn(one.release(), QStringLiteral("freeing an operation"));
        };
    }
    if (MessageArea* area = MessageArea::of(page))
        area->showMessage(std::move(message));
}

QWidget* showDeletedSwitch(const Strings& s, bool value, std::function<void(bool)> onChange,
                           QWidget* parent) {
    auto* row = new TabroSwitchRow(TabroSwitchRowParams{.title = s.docs().showDeleted(),
                                                        .value = value,
                                                        .onChanged = std::move(onChange)},
                                   parent);
    row->setObjectName(QStringLiteral("showDeleted"));
    return row;
}

QWidget* keptShowDeletedSwitch(QPointer<QWidget>& kept, const Strings& s, bool value,
                               std::function<void(bool)> onChange) {
    if (auto* row = qobject_cast<TabroSwitchRow*>(kept.data()))
        row->setParams(TabroSwitchRowParams{.title = s.docs().showDeleted(), .value = value, .onChanged = std::move(onChange)});
    else
        kept = showDeletedSwitch(s, value, std::move(onChange));
    return kept;
}

QList<QJsonObject> docPageItems(const QJsonObject& page) {
    QList<QJsonObject> found;
    for (const QJsonValue& v : page.value(QStringLiteral("items")).toArray())
        found << v.toObject();
    return found;
}

std::optional<QString> docPageCursor(const QJsonObject& page) {
    const QJsonValue v = page.value(QStringLiteral("nextCursor"));
    return v.isString() && !v.toString().isEmpty() ? std::optional<QString>(v.toString()) : std::nullopt;
}

QString docIdOf(const QJsonObject& record) {
    const QJsonValue v = record.value(QStringLiteral("id"));
    return v.isString() ? v.toString() : QString::number(v.toInteger());
}
