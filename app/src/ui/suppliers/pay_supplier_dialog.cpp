/*
 * Adds up what remains on the given items and shows the sum in a small dialog titled with the
 * supplier's name. The coroutine waits for the dialog to end and drops its result, so callers get
 * the same answer however it was closed.
 */
#include "ui/suppliers/pay_supplier_dialog.h"

#include "async/owner_watch.h"
#include "i18n/tabro_strings.h"
#include "state/models.h"
#include "state/money.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QCoro::Task<bool> paySupplierDialog(QWidget* context, BusinessController& controller, QList<QJsonObject> items,
                                    QString supplierId, QString supplierName) {
    const TabroOwnerWatch<QWidget> page(context);
    Q_UNUSED(controller);
    Q_UNUSED(supplierId);
    QStringList remaining;
    // Going through QVariant turns a JSON number and a JSON string alike into text; an item
    // without the field adds an empty string to the list that is summed.
    for (const QJsonObject& item : items)
        remaining << item.value(u"remaining").toVariant().toString();
    const QString amount = tenge(Money::sum(remaining));
    // Captures by value, so the callback holds its own copies of the amount and the name.
    TabroRoute* route = showTabroDialog(context, [=](TabroRoute* opened) {
        auto* body = new QLabel(amount);
        body->setObjectName(u"paySupplierAmount"_s);
        body->setTextFormat(Qt::PlainText);
        auto* close = new TabroButton({.label = TabroStrings::of(context).close(),
                                       .action = [opened] { opened->pop(false); },
                                       .kind = TabroButtonKind::text,
                                       .key = u"paySupplierClose"_s});
        auto* frame = new TabroDialogFrame(
            TabroDialogFrameParams{.title = supplierName, .content = body, .footer = close});
        frame->setObjectName(u"paySupplier"_s);
        return frame;
    }, 420);
    auto answerCall = TabroRoute::result(route);
    co_await page.step(answerCall);
    co_return false;
}
