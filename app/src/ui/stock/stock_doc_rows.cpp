/*
 * Builds the document list's rows, decides which acts a document offers, and posts a batch of
 * drafts. stockDocRow and keptDocRow fill the same DocRow, one from a document record and the
 * other from a press in the queue, so a list can show both alike. stockDocActs reads rights, type,
 * status and revision, and takes from its caller whether a posting already waits, which
 * stockPostWaits can tell. postDrafts sends the drafts one after another, sorts the outcomes by
 * exception type and reports them in one message if the page still lives.
 */
#include "ui/stock/stock_doc_rows.h"

#include "api/api_exception.h"
#include "async/owner_watch.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "state/common/branch_records.h"
#include "state/common/rights_table.h"
#include "state/finance/finance_api.h"
#include "state/stock/stock_api.h"
#include "state/stock/stock_queue.h"
#include "store/store_failure.h"
#include "ui/common/branch_clock.h"
#include "ui/common/error_message.h"
#include "ui/common/value_texts.h"
#include "ui/stock/stock_common.h"
#include "widgets/controls.h"

#include <QPointer>

#include <chrono>

namespace {

// Both fields are empty when the document has no moment.
struct When {
    std::optional<QDateTime> at;
    QString day;
};

// The moment and its day in the branch's zone.
When whenOf(const std::optional<QDateTime>& moment, const BranchClock& clock) {
    if (!moment)
        return {};
    const QString shown = clock.format(*moment);
    // The day is what stands before the first space, so this relies on the clock's format putting
    // the date first.
    return {.at = moment, .day = shown.section(u' ', 0, 0)};
}

// A missing id and an id that is not in the map give the same empty result.
std::optional<QString> nameIn(const QHash<QString, QString>& warehouses, const std::optional<QString>& id) {
    if (!id)
        return std::nullopt;
    const auto found = warehouses.constFind(*id);
    if (found == warehouses.cend())
        return std::nullopt;
    return *found;
}

QString subtitleOf(const Strings& s, const StockDocument& d, const StockDocRowOf& of) {
    const QString& type = d.type;
    if (type == u"RECEIPT") {
        QStringList parts;
        if (d.supplierName)
            parts << plainText(*d.supplierName);
        if (d.externalNo)
            parts << s.stock().invoice(*d.externalNo);
        return parts.join(QStringLiteral(" · "));
    }
    if (type == u"TRANSFER") {
        // A transfer names the other side. Seen from its source A, a transfer from A to B reads
        // "to B"; seen from B it reads "from A". With no warehouse chosen it names the
        // destination.
        if (!of.here || d.warehouseId == *of.here)
            return s.stock().toWarehouse(nameIn(of.warehouses, d.destinationWarehouseId));
        return s.stock().fromWarehouse(nameIn(of.warehouses, d.warehouseId));
    }
    if (type == u"PROCESSING") {
        // Only the OUTPUT lines are listed, so the subtitle tells what was made and not what was
        // used.
        QStringList outputs;
        for (const StockDocumentLine& line : d.lineList())
            if (line.role == u"OUTPUT")
                outputs << line.itemName.value_or(QString());
        return outputs.join(QStringLiteral(", "));
    }
    if (type == u"NO_REVENUE") {
        if (d.comment)
            return d.comment->trimmed();
        return s.goods().filterNoRevenue();
    }
    if (type == u"OPENING_BALANCE")
        return s.stock().openingOfDayLabel();
    // The name in the document wins over the built-in label of the reason code; a code without a
    // label leaves the subtitle empty.
    if (d.reasonName)
        return *d.reasonName;
    if (d.reasonCode)
        return s.stock().writeOffReason(*d.reasonCode).value_or(QString());
    return QString();
}

// The quantity as entered wins, but only with both its number and its unit; otherwise the base
// quantity is shown.
QString lineQuantity(const StockTexts& texts, const StockDocumentLine& line) {
    if (line.inputQty && line.inputUnit)
        return inputQtyText(texts, *line.inputQty, *line.inputUnit);
    if (line.baseQty)
        return qtyText(texts, line.baseQty, line.baseUnit.value_or(QString()));
    return texts.noValue();
}

} // namespace

// The warehouse name comes from the document, then from the map, and is empty when neither has it.
// The row also carries the document itself.
DocRow stockDocRow(const Strings& s, const StockDocument& d, const BranchClock& clock,
                   const StockDocRowOf& of) {
    const When when = whenOf(d.occurredAt, clock);
    DocRow row{
        .id = d.id,
        .type = d.type,
        .number = s.goods().docNo(d.type, d.docNo),
        .occurredAt = when.at,
        .date = when.day,
        .subtitle = subtitleOf(s, d, of),
        .warehouse = d.warehouseName.value_or(nameIn(of.warehouses, d.warehouseId).value_or(QString())),
        .total = std::nullopt,
        .author = d.createdByName.value_or(QString()),
        .state = stockDocState(d),
        .lines = std::nullopt,
        .document = d,
    };
    if (d.totalAmount)
        row.total = stockTengeWhole(*d.totalAmount);
    // Absent lines stay absent in the row, which keeps "not loaded with the document" apart from
    // an empty list of lines.
    if (d.lines) {
        QList<DocRowLine> lines;
        for (const StockDocumentLine& line : *d.lines)
            lines.append({.name = line.itemName.value_or(s.stock().itemFallback()),
                          .quantity = lineQuantity(s.stock(), line),
                          .amount = line.amount ? std::optional(stockTenge(*line.amount)) : std::nullopt});
        row.lines = lines;
    }
    return row;
}

// A kept document is read back from the body and view of its press. Number, total and author stay
// empty. The "kept-" prefix sets the row's id apart from document ids, while pressId holds the
// bare id for finding the press again.
DocRow keptDocRow(const Strings& s, const StockPress& press, const BranchClock& clock,
                  const QString& warehouseName) {
    const KeptStockDocument kept = KeptStockDocument::fromPress(press.first, press.body, press.view);
    const QString& type = kept.type;
    const When when = whenOf(kept.occurredAt, clock);
    // The subtitle falls from reason to supplier to the type's word, and an empty text counts as
    // missing at each step.
    QString subtitle = kept.reason.value_or(QString());
    if (subtitle.isEmpty())
        subtitle = kept.supplierName.value_or(QString());
    if (subtitle.isEmpty())
        subtitle = s.stock().documentType(type);
    QList<DocRowLine> lines;
    for (const KeptStockDocument::Line& line : kept.lines)
        lines.append({.name = line.name.value_or(s.stock().itemFallback()),
                      .quantity = line.qty ? qtyText(s.stock(), line.qty, line.unit.value_or(QString()))
                                           : s.stock().noValue(),
                      .amount = std::nullopt});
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
        .lines = lines,
        .pressId = press.id,
    };
}

// A press that exists but no longer waits gives false, so stockDocActs can offer posting again.
bool stockPostWaits(BusinessController& c, const QString& documentId) {
    const auto press = c.stockQueue().postOf(documentId);
    return press && press->waiting();
}

// An act the user has no right to is still listed, with the reason it is barred; an empty reason
// means no bar. Acts that do not fit the document's type or state are left out. The order of the
// add calls is the order of the list.
DocActs stockDocActs(const Strings& s, BusinessController& c, const StockDocument& d, bool postWaits) {
    const QString& id = d.id;
    const QString& type = d.type;
    const QString& status = d.status;
    const bool mayPost = canPostStock(c, type);
    const bool mayDraft = canDraftStock(c, type);
    const bool reversed = d.reversed();
    const bool deleted = d.deleted;
    const DocsTexts& t = s.docs();
    const std::optional<QString> postRight = mayPost ? std::nullopt : std::optional(t.noRightPost());
    const std::optional<QString> draftRight = mayDraft ? std::nullopt : std::optional(t.noRightDraft());
    // Fixing needs both rights, so lacking either one gives the reason.
    const std::optional<QString> fixRight =
        mayPost && mayDraft ? std::nullopt : std::optional(t.noRightFix());

    DocActs acts{{.id = QStringLiteral("open"), .reason = std::nullopt}};
    const auto add = [&acts](const char16_t* action, std::optional<QString> reason = std::nullopt) {
        acts.append({.id = QString::fromUtf16(action), .reason = std::move(reason)});
    };
    // This type ends here with two acts, open and history; none of the rules below apply to it.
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
        // A received transfer can be fixed or reversed only until it has a settlement document; a
        // dispatched one can be in either case, as long as it is not reversed.
        if (!reversed && (status == u"DISPATCHED" || (status == u"RECEIVED" && !d.settlementDocumentId))) {
            add(u"fix", postRight);
            add(u"reverse", postRight);
        }
    } else {
        if (status == u"DRAFT") {
            // While a posting waits in the queue, post is left out so the draft is not posted
            // twice; cancel stays.
            if (!postWaits)
                add(u"post", postRight);
            add(u"cancel", draftRight);
        }
        // Reversals and documents with a source type get none of these acts. An opening balance
        // gets all of them except edit.
        if (status == u"POSTED" && !reversed && type != u"REVERSAL" && !d.sourceType) {
            if (type != u"OPENING_BALANCE")
                add(u"edit", fixRight);
            add(u"unpost", fixRight);
            add(u"fix", fixRight);
            add(u"reverse", postRight);
            add(u"delete", postRight);
        }
    }
    // Only the latest revision of a deleted document can be restored. A missing latestRevisionId
    // is read as the document's own id, so it counts as the latest.
    if (deleted && d.latestRevisionId.value_or(id) == id)
        add(u"restore", fixRight);
    // A missing revision number counts as 1, that is, no earlier versions.
    if (d.revisionNo.value_or(1) > 1 || deleted)
        add(u"versions");
    const FinanceApi finance(c);
    // The two rights act differently: without the right to view supplier debt the act is absent,
    // without the right to create a money operation it is listed with a reason.
    if (type == u"RECEIPT" && status == u"POSTED" && !reversed && d.supplierId &&
        finance.has(QStringLiteral("supplier.debt.view")))
        add(u"pay", RightsTable::allowsAction(c, QStringLiteral("money/createOperation"))
                        ? std::nullopt
                        : std::optional(s.suppliers().noRightPay()));
    if (reversed && !deleted)
        add(u"reversal");
    // Tested by exclusion, so a status not named here also gets the act.
    if (status != u"DRAFT" && status != u"CANCELLED")
        add(u"moves");
    add(u"history");
    if (type == u"RECEIPT" || type == u"WRITE_OFF" || type == u"PROCESSING" || type == u"TRANSFER")
        add(u"copy", draftRight);
    return acts;
}

// The rows and the refresh function are taken by value, because the coroutine goes on after its
// caller's variables are gone. The controller is only referenced and must outlive the whole run.
QCoro::Task<void> postDrafts(QWidget* context, BusinessController& c, QList<DocRow> rows,
                             PageRefresh refresh) {
    // The page may be closed during any await, so it is watched rather than held as a bare
    // pointer.
    const TabroOwnerWatch<QWidget> page(context);
    int posted = 0;
    int kept = 0;
    bool keptInMemory = false;
    QStringList refused;
    QList<OperationRecorded> recorded;
    // Must be called inside a catch block, as it reads the current exception. A draft without a
    // number is named by its type.
    const auto refusal = [&page](const DocRow& row) -> QString {
        const Strings& s = Strings::of(page);
        const QString name = row.number.isEmpty() ? s.stock().documentType(row.type) : row.number;
        return name + QStringLiteral(" (") + errorMessage(std::current_exception(), s) + u')';
    };
    for (const DocRow& row : rows) {
        try {
            // The call sits in a named variable so that it lives through the await. The next draft
            // is sent only after this one has an outcome.
            auto postCall = StockApi(c).postStockDocument(row.id, StockPosting{.type = row.type});
            // Every draft asked for is sent, whatever became of the page.
            co_await page.through(postCall);
            ++posted;
        } catch (const PressKept& press) {
            ++kept;
            // One press that could not be stored is enough to set the flag for the whole batch.
            keptInMemory = keptInMemory || !press.stored;
        } catch (const OperationRecorded& already) {
            // Collected rather than reported at once, since the message at the end offers to
            // release them all together.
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
    // The refresh runs only when some operation was already recorded, and before the message is
    // built.
    if (!recorded.isEmpty() && refresh) {
        try {
            auto refreshCall = refresh();
            co_await page.through(refreshCall);
        } catch (const std::exception&) {
            // The message below still offers to free the names.
        }
    }
    // All sending is done by now, so a closed page loses only the message.
    if (!page.lives())
        co_return;
    const Strings& s = Strings::of(page);
    // Of five drafts with three posted, one kept and one refused, the text says 3 of 5, then one
    // kept, then the refused one by name.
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
    // Has to come after the refusal step: it clears the ten seconds set there, so a message with
    // an action to press has no set duration.
    if (!recorded.isEmpty()) {
        message.text += QStringLiteral(". ") + s.operationRecorded();
        message.duration = std::nullopt;
        message.actionLabel = s.newOperation();
        message.actionKey = QStringLiteral("newOperation");
        // The list is copied into the action, which may run long after this coroutine has ended.
        // Each release is started as its own task and not awaited.
        message.onAction = [recorded] {
            for (const OperationRecorded& one : recorded)
                spawn(one.release(), QStringLiteral("freeing an operation"));
        };
    }
    // Without a message area around the page nothing is shown.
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

// Updates the existing row in place instead of making a new one. The QPointer turns null when the
// row is deleted elsewhere, the cast then gives null, and a new row is made and stored in the
// caller's pointer. That new row has no parent, so the caller has to place it.
QWidget* keptShowDeletedSwitch(QPointer<QWidget>& kept, const Strings& s, bool value,
                               std::function<void(bool)> onChange) {
    if (auto* row = qobject_cast<TabroSwitchRow*>(kept.data()))
        row->setParams(TabroSwitchRowParams{.title = s.docs().showDeleted(), .value = value, .onChanged = std::move(onChange)});
    else
        kept = showDeletedSwitch(s, value, std::move(onChange));
    return kept;
}

