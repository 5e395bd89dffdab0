/*
 * Shows the findings of the payment check for a chosen period as cards, each leading to its
 * supplier's operations. A new period goes through showAnew(), which drops the old answer, shows
 * the loading view and calls load(); the answer then updates the bar and the body. _answer is the
 * state they share: none means waiting, an empty list gives a single line, and otherwise there are
 * cards. redraw() reuses the body on show where its kind has not changed.
 */
#include "ui/suppliers/payment_check_screen.h"

#include "i18n/common/strings.h"
#include "i18n/finance/accountant_texts.h"
#include "i18n/purchase/suppliers_texts.h"
#include "state/common/business_controller.h"
#include "state/purchase/supplier_debts_api.h"
#include "ui/common/branch_time.h"
#include "ui/common/code_words.h"
#include "ui/common/guard.h"
#include "ui/common/page.h"
#include "ui/common/page_loading.h"
#include "ui/common/value_texts.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/common/wrap_layout.h"
#include "ui/suppliers/supplier_cards.h"
#include "ui/suppliers/supplier_common.h"
#include "ui/suppliers/supplier_operations_screen.h"
#include "widgets/controls.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// Kept apart so that loading(), which asks about kLoad, does not count the time a supplier's page
// is open.
const QString kLoad = u"load"_s;
const QString kOpen = u"open"_s;
constexpr int kDaysBack = 30;

// Calendar days back from the end day, not seconds: a zone's change of offset moves no day.
SupplierPeriod thirtyDaysTo(const QDate& today) {
    // Example: for 31 March the period starts on 1 March.
    return {.from = today.addDays(-kDaysBack), .to = today};
}
} // namespace

PaymentCheckScreen::PaymentCheckScreen(BusinessController& controller, QWidget* parent)
    : SupplierPeriodPage(controller, thirtyDaysTo(documentToday()), parent) {
    setObjectName(u"paymentCheckScreen"_s);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    QVBoxLayout* page = scrollingPage(outer, u"paymentCheck"_s);

    QWidget* bar = periodBar(u"check"_s, {}, {});
    page->addWidget(bar);
    page->addSpacing(8);
    _note = tabroMakeLabel(bar->parentWidget(), QString());
    _note->setObjectName(u"checkNote"_s);
    page->addWidget(_note);
    _settings = tabroMakeLabel(bar->parentWidget(), QString());
    _settings->setObjectName(u"checkSettings"_s);
    page->addWidget(_settings);
    page->addSpacing(12);
    page->addStretch(1);
    // Has to come last: it writes to _note and _settings, which hold no valid pointer until they
    // are made above.
    retranslate();
}

bool PaymentCheckScreen::loading() const {
    return calls().busy(kLoad);
}

std::pair<QString, TabroStatus> PaymentCheckScreen::kindPill(const QString& kind, const SupplierTexts& t) {
    // Stays for each kind not named below, also one that is unknown here.
    TabroStatus tone = TabroStatus::info;
    if (kind == u"DUPLICATE" || kind == u"OTHER_SUPPLIER")
        tone = TabroStatus::problem;
    else if (kind == u"SMALL_REMAINDER")
        tone = TabroStatus::attention;
    return {codeWords::paymentCheckKinds.of(t, kind), tone};
}

void PaymentCheckScreen::retranslate() {
    _showBar();
    // The findings or the empty line shown take their words again in place; the loading view
    // words itself.
    if (started() && _answer)
        redraw();
}

// Puts the period and the answer's settings into words. It reads _period and _answer, so it is
// called again after either changes as well as for a new language.
void PaymentCheckScreen::_showBar() {
    const Strings& s = Strings::of(this);
    const SupplierTexts& t = s.suppliers();
    const AccountantTexts& a = s.accountant();
    setBarButton(_fromButton, a.periodFrom() + u' ' + dmyDate(_period.from), [this] { pickFrom(); });
    setBarButton(_toButton, a.periodTo() + u' ' + dmyDate(_period.to), [this] { pickTo(); });
    const QColor muted = theme().neutrals.muted;
    _note->setText(t.checkNote());
    tabroStyleLabel(_note, 13, 400, muted);
    // The days and the small sum come with the answer, so this line is hidden until there is one.
    _settings->setVisible(_answer.has_value());
    if (_answer)
        _settings->setText(t.checkSettings(int(_answer->days), money(_answer->small, &s.finance())));
    tabroStyleLabel(_settings, 13, 400, muted);
}

void PaymentCheckScreen::showAnew() {
    // Dropped first: _showBar() and redraw() both read it, and with the old answer the findings of
    // the former days would stand under the new dates.
    _answer.reset();
    _showBar();
    redraw();
    load();
}

void PaymentCheckScreen::load() {
    // The days are copied so that the request keeps the period it was started for.
    const QDate from = _period.from;
    const QDate to = _period.to;
    calls().run(kLoad, [this, from, to](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto checkCall =
            guard(this, [c, from, to] { return SupplierDebtsApi(*c).supplierPaymentCheck(from, to); });
        std::optional<PaymentCheck> answer = co_await ticket.step(checkCall);
        // Without an answer the page is left as it was and loaded() is not emitted.
        if (!answer)
            co_return;
        // Stored before the two calls below, which take what they show from it.
        _answer = std::move(*answer);
        _showBar();
        redraw();
        Q_EMIT loaded();
    });
}

// The finding and the period are copied, since the page is built in a callback and must not depend
// on a list that a later answer replaces. Nothing is loaded again after the page closes.
void PaymentCheckScreen::open(const PaymentCheckFinding& finding) {
    BusinessController* c = &controller();
    const SupplierPeriod period = _period;
    calls().run(kOpen, [this, c, finding, period](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto pageCall =
            openFullPage(this, u"supplierOperations"_s, [c, finding, period](QWidget* holder) -> QWidget* {
                return new SupplierOperationsScreen(*c, finding.supplierId, finding.supplierName, period.from,
                                                    period.to, holder);
            });
        co_await ticket.step(pageCall);
    });
}

void PaymentCheckScreen::redraw() {
    const SupplierTexts& t = Strings::of(this).suppliers();
    // The body on show takes its words again: its place in the page stays.
    const bool shown = shownBody() != nullptr;
    // _empty is a QPointer and turns null when its label is deleted. The parent check also rules
    // out a label that still exists in a body no longer on show.
    if (_answer && _answer->items.isEmpty() && _empty && shown && _empty->parentWidget() == shownBody()) {
        _empty->setText(t.checkEmpty());
        return;
    }
    std::vector<SupplierCard> cards;
    if (_answer && !_answer->items.isEmpty()) {
        cards.reserve(size_t(_answer->items.size()));
        for (int i = 0; i < _answer->items.size(); ++i) {
            const PaymentCheckFinding& finding = _answer->items[i];
            // The key is the finding's place in the answer, "check-0" for the first, so after
            // another load the same key can stand for another finding.
            SupplierCard card{.key = u"check-"_s + QString::number(i),
                              .lines = {{.text = finding.supplierName,
                                         .weight = 600,
                                         .pill = kindPill(finding.kind, t),
                                         .after = dmy(finding.date)},
                                        {.text = finding.note, .gapBefore = 6}},
                              .onTap = [this, finding] { open(finding); }};
            // Each reference gets a small muted line of its own below the note.
            for (const QString& ref : finding.refTitles)
                card.lines.push_back({.text = ref, .size = 13, .muted = true, .gapBefore = 2});
            cards.push_back(std::move(card));
        }
        // When cards are already on show, only their contents are exchanged. Coming from the
        // loading view or the empty line, the code goes on to build a new body.
        if (_list && shown && _list->parentWidget() == shownBody()) {
            _list->setCards(std::move(cards));
            return;
        }
    }
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // No pointer to the loading view is kept, so each redraw without an answer makes a new one.
    if (!_answer) {
        auto* loadingView = new PageLoading(this, nullptr, body);
        column->addWidget(loadingView);
    } else if (_answer->items.isEmpty()) {
        QLabel* empty = tabroMakeLabel(body, t.checkEmpty());
        empty->setObjectName(u"checkEmpty"_s);
        empty->setContentsMargins(16, 16, 16, 16);
        tabroStyleLabel(empty, 14, 400, theme().neutrals.muted);
        column->addWidget(empty);
        // Remembered so that the next redraw can change the words in place; _list below serves the
        // same purpose for the cards.
        _empty = empty;
    } else {
        auto* list = new SupplierCards({});
        list->setObjectName(u"checkFindings"_s);
        list->setCards(std::move(cards));
        column->addWidget(list);
        _list = list;
    }
    showBody(body);
}

#include "moc_payment_check_screen.cpp"
