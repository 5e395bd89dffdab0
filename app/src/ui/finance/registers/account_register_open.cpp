/*
 * Takes an entry of the account register to what lies behind it: a floating window, a full page,
 * or a dialog listing the entry's own details. The entry goes through open, which chooses by
 * opensSource between openRef and the plain details; openRef then picks the view by entity type.
 * Each of these waits until its view is closed, so openRef can reload the register afterwards. The
 * work runs through the call tracker received at construction, and windows, pages and dialogs are
 * opened from the register screen.
 */
#include "ui/finance/registers/account_register_open.h"

#include "i18n/common/strings.h"
#include "i18n/finance/accountant_texts.h"
#include "state/common/business_controller.h"
#include "state/finance/finance_api.h"
#include "ui/common/value_texts.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/finance/finance_common.h"
#include "ui/finance/registers/account_register_screen.h"
#include "ui/finance/till/finance_windows.h"
#include "ui/suppliers/supplier_operations_screen.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"
#include "widgets/overlay.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Keys of the two tracked calls. They differ because openRef runs inside open, while the outer
// call is still waiting.
const QString kOpen = u"open"_s;
const QString kRef = u"openRef"_s;

// The page or window was closed, whatever it closed with.
template <typename T> QCoro::Task<void> ended(QCoro::Task<T> opened) {
    // The value the view closed with is dropped here, so callers can await windows and pages of
    // different result types as one plain task.
    co_await std::move(opened);
}

// The dialog's counterpart of ended: finishes once the route has its result, which is ignored.
QCoro::Task<void> closedRoute(TabroRoute* route) {
    auto resultCall = TabroRoute::result(route);
    co_await std::move(resultCall);
}

// The first moment of the day in local time, which is not 00:00 on a day whose midnight a clock
// change skips.
QDateTime dayStart(const QDate& day) {
    return day.startOfDay();
}

} // namespace

// The screen is the QObject parent and deletes this opener with itself. The controller and the
// call tracker are kept by reference, so they must stay alive while the opener is in use.
RegisterEntryOpener::RegisterEntryOpener(AccountRegisterScreen& screen, BusinessController& controller,
                                         TabroScreenCalls& calls)
    : QObject(&screen), _screen(screen), _controller(controller), _calls(calls) {}

// True when open should go by the entry's source. A missing source or an empty id gives false,
// which is what lets open dereference entry.source.
bool RegisterEntryOpener::opensSource(const AccountRegisterLine& entry) const {
    if (!entry.source || entry.source->entityId.isEmpty())
        return false;
    const QString& type = entry.source->entityType;
    // The one type that depends on the user's rights: without access to till reports, a till
    // session entry falls back to its details dialog.
    if (type == u"TILL_SESSION")
        return FinanceApi(_controller).canSeeTillReports();
    // FINANCIAL_TRANSACTION counts as a source although openRef has no window for it: it ends in
    // the details dialog too, but with a register reload after it.
    return type == u"ORDER" || type == u"FINANCIAL_ACCOUNT" || type == u"SUPPLIER" || type == u"FINANCIAL_TRANSACTION";
}

QCoro::Task<void> RegisterEntryOpener::open(AccountRegisterLine entry) {
    return _calls.runAwaited(kOpen, [this, entry](TabroCallTicket& ticket) -> QCoro::Task<void> {
        if (opensSource(entry)) {
            auto refCall = openRef(*entry.source, entry);
            co_await ticket.step(refCall);
            co_return;
        }
        // This path returns without reloading the register; only openRef reloads.
        auto detailsCall = details(entry);
        co_await ticket.step(detailsCall);
    });
}

// Opens the view for the reference, waits for it to close, then reloads the register. The entry
// comes along for the types that have no view of their own and show its details instead.
QCoro::Task<void> RegisterEntryOpener::openRef(RegisterRef ref, AccountRegisterLine entry) {
    return _calls.runAwaited(kRef, [this, ref, entry](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController& c = _controller;
        const QString& type = ref.entityType;
        const QString& id = ref.entityId;
        if (type == u"TILL_SESSION" || type == u"ORDER" || type == u"FINANCIAL_ACCOUNT") {
            WindowSpec window;
            if (type == u"TILL_SESSION") {
                window = tillSessionWindow(c, id);
            } else if (type == u"ORDER") {
                window = orderWindow(c, id);
            } else {
                // The window keeps the account whole; one not among the sides goes by its id and name.
                MoneyAccount account{.id = id, .name = ref.name};
                for (const MoneyAccount& each : _screen.sideAccounts())
                    if (each.id == id) {
                        account = each;
                        break;
                    }
                // Both ends of the screen's period are handed over as the starts of their days, so
                // the window begins with the period the register shows.
                window = accountRegisterWindow(c, account, dayStart(_screen.period().from),
                                               dayStart(_screen.period().to));
            }
            auto windowCall = ended(openWindow(&_screen, std::move(window)));
            co_await ticket.step(windowCall);
        } else if (type == u"SUPPLIER") {
            // The page factory captures the controller as a pointer and the id and name as copies,
            // so it does not depend on the locals of this call.
            BusinessController* held = &c;
            const QString name = ref.name;
            auto pageCall = push(u"supplierOperations"_s, [held, id, name](QWidget* holder) -> QWidget* {
                return new SupplierOperationsScreen(*held, id, name, holder);
            });
            co_await ticket.step(pageCall);
        } else {
            auto detailsCall = details(entry);
            co_await ticket.step(detailsCall);
        }
        // Reached only after the awaited view has closed, so changes made there can show in the
        // register. Starting it earlier would read the data while the view is still open.
        auto reloadCall = _screen._reload();
        co_await ticket.step(reloadCall);
    });
}

QCoro::Task<void> RegisterEntryOpener::push(QString name, std::function<QWidget*(QWidget*)> page) {
    return ended(openFullPage(&_screen, std::move(name), std::move(page)));
}

// Builds the dialog's rows as caption and value pairs in display order. Kind, amount, the two
// dates and the poster are always there; side, comment, category change and reversal are added
// only when the entry has them. A list rather than a map is needed, because a reversed entry uses
// the kind caption twice.
QList<QPair<QString, QString>> RegisterEntryOpener::detailLines(const AccountRegisterLine& entry) const {
    const Strings& s = Strings::of(&_screen);
    const AccountantTexts& a = s.accountant();
    const FinanceTexts& f = s.finance();
    QList<QPair<QString, QString>> lines;
    lines.append({a.colKind(), kindWithNumber(a, entry)});
    // An empty date stays an empty value, and its row is still shown.
    const auto dayOf = [](const QString& text) { return text.isEmpty() ? QString() : dmy(QVariant(text)); };
    lines.append({f.amount(), money(entry.amount, &f)});
    lines.append({a.when(), dayOf(entry.occurredAt)});
    lines.append({a.posted(), dayOf(entry.postedAt)});
    if (const QString side = sideName(entry); !side.isEmpty())
        lines.append({a.colSide(), side});
    if (entry.comment)
        lines.append({a.colComment(), *entry.comment});
    lines.append({f.whoPosted(), entry.postedByName});
    // A category missing before or after the change goes into the text as an empty string.
    if (const std::optional<RegisterChange>& changed = entry.changed)
        lines.append({a.changeCategory(),
                      a.changed(changed->byName, dayOf(changed->at), changed->before.value_or(QString()),
                                changed->after.value_or(QString()))});
    if (entry.reversed())
        lines.append({a.colKind(), a.reversed()});
    return lines;
}

// The rows are worked out before the dialog opens and captured by value, so the dialog shows the
// entry as it was at that moment. The returned task ends when the dialog closes.
QCoro::Task<void> RegisterEntryOpener::details(AccountRegisterLine entry) {
    const QList<QPair<QString, QString>> lines = detailLines(entry);
    TabroRoute* route = showTabroDialog(
        &_screen,
        [lines](TabroRoute* opened) -> QWidget* {
            const Strings& s = Strings::of(opened);
            const TabroTheme& t = TabroTheme::of(opened);
            auto* content = new QWidget;
            content->setObjectName(u"registerDetails"_s);
            auto* column = new QVBoxLayout(content);
            column->setContentsMargins(0, 0, 0, 0);
            column->setSpacing(10);
            int index = 0;
            for (const auto& [caption, value] : lines) {
                auto* line = new QWidget(content);
                // Names follow the position in the list, so optional rows shift them: with a side
                // and a comment the poster is detail-6, with neither it is detail-4.
                line->setObjectName(u"detail-"_s + QString::number(index++));
                auto* stack = new QVBoxLayout(line);
                stack->setContentsMargins(0, 0, 0, 0);
                stack->setSpacing(2);
                stack->addWidget(tabroPlainLabel(caption, 12, QFont::Normal, t.neutrals.muted));
                QLabel* shown = tabroPlainLabel(value, 14, QFont::Normal, t.neutrals.text);
                // Lets the user select a value with the mouse to copy it; captions stay plain.
                shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
                stack->addWidget(shown);
                column->addWidget(line);
            }
            auto* footer = new QWidget;
            auto* actions = new QHBoxLayout(footer);
            actions->setContentsMargins(0, 0, 0, 0);
            actions->addStretch(1);
            actions->addWidget(new TabroButton({.label = s.common().back(),
                                                .action = [opened] { opened->pop(true); },
                                                .kind = TabroButtonKind::text,
                                                .compact = true,
                                                .key = u"detailsBack"_s},
                                               footer));
            return new TabroDialogFrame(
                {.title = s.accountant().operation(), .content = content, .footer = footer});
        },
        440);
    return closedRoute(route);
}

#include "moc_account_register_open.cpp"
