/*
 * Describes finance document windows as WindowSpec values: a kind, a reference that can be stored,
 * a title in the current language and a function that makes the page on demand. A fresh window and
 * a restored one take the same path, because the kinds() table maps each kind to a function that
 * unpacks the stored reference and calls the same public builder. That table is read twice, once
 * while static variables are initialized to fill AreaRegistry, and again by financeWindowKinds,
 * which binds a controller. The page closures keep a plain pointer to the controller, so it must
 * outlive each spec and the pages made from it.
 */
#include "ui/finance/till/finance_windows.h"

#include "async/awaiters.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "state/finance/finance_window_ref.h"
#include "state/finance/money_account_records.h"
#include "state/orders/orders_api.h"
#include "theme/tabro_theme_data.h"
#include "ui/common/controller_texts.h"
#include "ui/common/form_helpers.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/common/wrap_layout.h"
#include "ui/finance/finance_common.h"
#include "ui/finance/registers/account_register_screen.h"
#include "ui/finance/till/till_consumption_page.h"
#include "ui/finance/till/till_journal_page.h"
#include "ui/finance/till/till_receipts_page.h"
#include "ui/finance/till/till_sessions_screen.h"
#include "ui/orders/order_card_dialog.h"
#include "ui/orders/order_history_dialog.h"
#include "ui/reports/order_receipt.h"
#include "widgets/controls.h"

#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

using Ref = FinanceWindowRef;

// These strings serve both as the kind in each spec and as the key in kinds(), so the two always
// match. They must stay above financeKinds: its initializer copies them, and variables of one
// source file are initialized from top to bottom.
const QString kTillSession = u"TILL_SESSION"_s;
const QString kTillReceipts = u"TILL_RECEIPTS"_s;
const QString kTillConsumption = u"TILL_CONSUMPTION"_s;
const QString kTillJournal = u"TILL_JOURNAL"_s;
const QString kAccountRegister = u"ACCOUNT_REGISTER"_s;
const QString kOrder = u"ORDER"_s;

// The pages of the till and register windows.

QWidget* tillSessionPage(BusinessController& c, const QString& id, const QString& branchName, bool ownTitleBar,
                         const std::function<void()>& onChanged, QWidget* window) {
    // Stays empty when there is no callback, so the page can tell that nobody listens; wrapping an
    // empty std::function would throw when called. A given callback runs to its end before the
    // finished task is returned, which suits a page that awaits its refresh.
    PageRefresh refresh;
    if (onChanged)
        refresh = [onChanged] {
            onChanged();
            return doneTask();
        };
    // embedded is the inverse of ownTitleBar: a window that wants the page's own title bar passes
    // true and gets embedded = false.
    return new TillSessionPage(
        c, TillSessionParams{.sessionId = id, .branchName = branchName, .embedded = !ownTitleBar, .onChanged = refresh},
        window);
}

QWidget* tillReceiptsPage(BusinessController& c, const QString& id, QWidget* window) {
    return new TillReceiptsPage(c, id, window);
}

QWidget* tillConsumptionPage(BusinessController& c, const QStringList& ids, const QString& shifts, QWidget* window) {
    return new TillConsumptionPage(c, ids, shifts, window);
}

QWidget* tillJournalPage(BusinessController& c, const QStringList& ids, QWidget* window) {
    return new TillJournalPage(c, ids, window);
}

QWidget* accountRegisterPage(BusinessController& c, const MoneyAccount& account,
                             const std::optional<QDateTime>& from, const std::optional<QDateTime>& to,
                             QWidget* window) {
    // The register screen works in whole days, so the time of day is dropped here: a bound of 5
    // March 18:30 becomes 5 March. An absent bound stays absent instead of turning into an invalid
    // date.
    const auto dayOf = [](const std::optional<QDateTime>& time) {
        return time ? std::optional(time->date()) : std::nullopt;
    };
    return new AccountRegisterScreen(c, account, dayOf(from), dayOf(to), window);
}

// A window whose title is a fixed text of the catalogue, again in the window's language.
WindowSpec titled(const QString& kind, WindowRef ref, QString (*title)(const Strings& s),
                  const Strings& now) {
    // title is a plain function pointer, so callers can pass only lambdas without captures. It
    // runs once now for the starting title and again at each liveTitle call, with the strings of
    // the widget asked about.
    return WindowSpec{.kind = kind,
                      .ref = std::move(ref),
                      .title = title(now),
                      .liveTitle = [title](const QWidget* context) -> std::optional<QString> {
                          return title(Strings::of(context));
                      }};
}

// An account named "Main" gives the register word followed by ": Main"; an empty name gives the
// word alone, without a dangling colon.
QString registerTitle(const Strings& s, const QString& name) {
    const QString title = s.accountant().register_();
    return name.isEmpty() ? title : title + u": "_s + name;
}

// Without a known number the title is just the word for an order, the same text the page's title
// bar shows.
QString orderTitle(const Strings& s, const KeptOrderNumber& number) {
    const QString title = s.delivery().order();
    if (!number.known())
        return title;
    return title + u' ' + s.delivery().numberMark(str(number.shown()));
}

// A button drawn as its words in the action colour.
QPushButton* textButton(const QString& label, const QString& key, std::function<void()> action) {
    // Made without a parent, so the caller has to put it in a layout or otherwise own it. The
    // button is also the context of the connection, so the action goes away with it.
    auto* button = new QPushButton(label);
    button->setObjectName(key);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, TabroTheme::of().action());
    button->setPalette(palette);
    button->setFont(tabroFont(14, 600));
    QObject::connect(button, &QPushButton::clicked, button, std::move(action));
    return button;
}

// The order window's page: its title bar, the receipt and the ways on to the whole order.
QWidget* orderPage(BusinessController& c, const QString& id, const KeptOrderNumber& number,
                   QWidget* window) {
    const Strings& s = Strings::of(window);
    auto* page = new QWidget(window);
    page->setObjectName(u"orderWindow-"_s + id);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new TitledBar(s.delivery().order()));
    auto* body = new QWidget;
    auto* inner = new QVBoxLayout(body);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(12);
    inner->addWidget(new OrderReceipt(c, id));
    auto* buttons = new QWidget;
    auto* row = new WrapLayout(buttons);
    // The click handlers run long after this function has returned, so they copy this pointer and
    // the id. They may hold page as a raw pointer because the buttons are its descendants and die
    // with it.
    BusinessController* controller = &c;
    row->addWidget(textButton(s.delivery().openOrderFull(), u"orderOpenFull"_s, [page, controller, id] {
        const QString orderTitleText = Strings::of(page).delivery().order();
        // A click handler cannot wait, so the coroutine is spawned. The title was read at the
        // click, in the page's language of that moment, and is copied into the builder along with
        // the id.
        spawn(openFullPage(page, u"orderFull"_s,
                           [controller, id, orderTitleText](QWidget* holder) -> QWidget* {
                               auto* full = new QWidget(holder);
                               auto* lines = new QVBoxLayout(full);
                               lines->setContentsMargins(0, 0, 0, 0);
                               lines->addWidget(new TitledBar(orderTitleText));
                               lines->addWidget(new OrderCardDialog(*controller, id), 1);
                               return full;
                           }),
              u"order card"_s);
    }));
    // The history needs both a known number, whose digits the dialog is given, and the right to
    // see it; with either one missing the button is not made at all.
    if (number.known() && OrdersApi::canSeeOrderHistory(c)) {
        const QString shown = number.digits();
        row->addWidget(new TabroButton({.label = s.finance().jrOrderHistory(),
                                        .action = [page, controller, id,
                                                   shown] { OrderHistoryDialog::show(page, *controller, id, shown); },
                                        .kind = TabroButtonKind::secondary,
                                        .compact = true,
                                        .key = u"jrOrderHistory"_s}));
    }
    inner->addWidget(buttons);
    inner->addStretch(1);
    column->addWidget(new WindowFit(body), 1);
    return page;
}

using Rebuild = WindowSpec (*)(BusinessController& c, const FinanceWindowRef& ref);

// How each kind comes back from its stored reference, read as the finance windows write it.
const QList<QPair<QString, Rebuild>>& kinds() {
    // A local static is built at the first call, so the table is ready even when financeKinds asks
    // for it before main. The lambdas capture nothing and take the controller as an argument,
    // since none exists that early. A till shift comes back from its id alone: the branch name and
    // the onChanged callback are not passed, so a restored window has no place note and no
    // listener.
    static const QList<QPair<QString, Rebuild>> table{
        {kTillSession, [](BusinessController& c, const Ref& ref) { return tillSessionWindow(c, ref.id); }},
        {kTillReceipts, [](BusinessController& c, const Ref& ref) { return tillReceiptsWindow(c, ref.id); }},
        {kTillConsumption,
         [](BusinessController& c, const Ref& ref) { return tillConsumptionWindow(c, ref.ids, ref.shifts); }},
        {kTillJournal, [](BusinessController& c, const Ref& ref) { return tillJournalWindow(c, ref.ids); }},
        {kAccountRegister,
         [](BusinessController& c, const Ref& ref) {
             // A reference without an account still yields a window, built on a default
             // MoneyAccount, rather than failing on an empty optional.
             return accountRegisterWindow(c, ref.account.value_or(MoneyAccount()), ref.from, ref.to);
         }},
        {kOrder, [](BusinessController& c, const Ref& ref) { return orderWindow(c, ref.id, ref.number); }},
    };
    return table;
}

// The value is never read; the variable exists so that its initializer runs during static
// initialization and registers the kinds.
[[maybe_unused]] const bool financeKinds = [] {
    for (const auto& [kind, rebuild] : kinds())
        AreaRegistry::addWindowKind(kind, [rebuild](BusinessController& c, const WindowRef& ref) {
            // The cast relies on each of these kinds being stored with a FinanceWindowRef, as the
            // builders below do. A new kind needs a constant, a row in kinds() and a builder that
            // keeps to this.
            return rebuild(c, ref.as<Ref>());
        });
    return true;
}();

} // namespace

WindowSpec tillSessionWindow(BusinessController& controller, QString id, QString branchName,
                             std::function<void()> onChanged) {
    WindowSpec made = titled(
        kTillSession, Ref::ofId(id), [](const Strings& s) { return s.finance().tillShift(); },
        stringsOf(controller));
    // With no branch name, place is left as titled() made it.
    if (!branchName.isEmpty())
        made.place = branchName;
    BusinessController* c = &controller;
    // Everything but the controller is captured by value, because the page is made after this
    // builder has returned.
    made.page = [c, id, branchName, onChanged](QWidget* window) {
        return tillSessionPage(*c, id, branchName, true, onChanged, window);
    };
    return made;
}

WindowSpec tillReceiptsWindow(BusinessController& controller, QString id) {
    WindowSpec made = titled(
        kTillReceipts, Ref::ofId(id), [](const Strings& s) { return s.finance().rcButton(); },
        stringsOf(controller));
    BusinessController* c = &controller;
    made.page = [c, id](QWidget* window) { return tillReceiptsPage(*c, id, window); };
    return made;
}

// The shifts text goes into the reference as well as to the page, so a restored window can name
// the same shifts without looking them up.
WindowSpec tillConsumptionWindow(BusinessController& controller, QStringList ids, QString shifts) {
    WindowSpec made = titled(
        kTillConsumption, Ref::ofIds(ids, shifts),
        [](const Strings& s) { return s.finance().tsConsumption(); }, stringsOf(controller));
    BusinessController* c = &controller;
    made.page = [c, ids, shifts](QWidget* window) { return tillConsumptionPage(*c, ids, shifts, window); };
    return made;
}

// The journal page takes no shifts text, so the reference is stored with none.
WindowSpec tillJournalWindow(BusinessController& controller, QStringList ids) {
    WindowSpec made = titled(
        kTillJournal, Ref::ofIds(ids, std::nullopt), [](const Strings& s) { return s.finance().jrTitle(); },
        stringsOf(controller));
    BusinessController* c = &controller;
    made.page = [c, ids](QWidget* window) { return tillJournalPage(*c, ids, window); };
    return made;
}

// The reference keeps both bounds as full times; they are cut to days only in accountRegisterPage,
// so a fresh and a restored window go through the same conversion.
WindowSpec accountRegisterWindow(BusinessController& controller, MoneyAccount account,
                                 std::optional<QDateTime> from, std::optional<QDateTime> to) {
    const QString name = account.name;
    BusinessController* c = &controller;
    return WindowSpec{
        .kind = kAccountRegister,
        .ref = Ref::ofRegister(account, from, to),
        .title = registerTitle(stringsOf(controller), name),
        .liveTitle = [name](const QWidget* context) -> std::optional<QString> {
            return registerTitle(Strings::of(context), name);
        },
        .page = [c, account, from,
                 to](QWidget* window) { return accountRegisterPage(*c, account, from, to, window); }};
}

// The number decides two things, the title and whether the page can offer the history, so it goes
// into the reference too and kinds() passes it back here.
WindowSpec orderWindow(BusinessController& controller, QString id, KeptOrderNumber number) {
    BusinessController* c = &controller;
    return WindowSpec{.kind = kOrder,
                      .ref = Ref::ofOrder(id, number.asSent()),
                      .title = orderTitle(stringsOf(controller), number),
                      .liveTitle = [number](const QWidget* context) -> std::optional<QString> {
                          return orderTitle(Strings::of(context), number);
                      },
                      .page = [c, id, number](QWidget* window) { return orderPage(*c, id, number, window); }};
}

// Uses the same table as the static registration, but binds the controller now, so the returned
// functions need only the reference and must not be called after the controller is gone.
WindowKinds financeWindowKinds(BusinessController& controller) {
    WindowKinds built;
    BusinessController* c = &controller;
    for (const auto& [kind, rebuild] : kinds())
        built.insert(kind, [c, rebuild](const WindowRef& ref) { return rebuild(*c, ref.as<Ref>()); });
    return built;
}
