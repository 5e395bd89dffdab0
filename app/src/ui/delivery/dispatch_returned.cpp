/*
 * Paints the card of one returned order and carries out the two decisions the board can take on
 * it. The card keeps its own copy of the order and builds its labels once; whether an outcome is
 * already set picks both its lower part and its border. The decisions are members of the board's
 * class and check the rights before anything is sent. A write-off asks for a reason and goes
 * through the board's _run, while sending out again first tries without a reason and asks for one
 * only when the server refuses it as invalid.
 */
#include "ui/delivery/dispatch_returned.h"

#include "api/api_exception.h"
#include "format/display_forms.h"
#include "format/tabro_format.h"
#include "i18n/common/strings.h"
#include "i18n/delivery/delivery_texts.h"
#include "state/common/business_controller.h"
#include "state/delivery/dispatch_api.h"
#include "ui/common/bound_texts.h"
#include "ui/common/ask_reason.h"
#include "ui/common/branch_time.h"
#include "ui/common/message_area.h"
#include "ui/delivery/dispatch_screen.h"
#include "widgets/components.h"
#include "widgets/kit_control.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

void StatusBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The tone's colour is looked up at each paint, so a repaint after a change of theme needs
    // nothing stored here.
    painter.setBrush(TabroTheme::of(this).status(_tone).background);
    painter.drawRoundedRect(QRectF(rect()), _radius, _radius);
}

QString returnDecisionText(const ReturnedOrder& order, const DeliveryTexts& texts) {
    // A missing outcome or reason goes on as an empty string, so the texts get two plain strings
    // to word.
    return texts.returnDecision(order.returnOutcome.value_or(QString()),
                                order.returnOutcomeReason.value_or(QString()));
}

ReturnedCardView::ReturnedCardView(const ReturnedOrder& order, std::function<void(const QString&)> onOpen,
                                   QWidget* parent)
    : TabroPressable(parent, 12, Node::widget), _order(order) {
    const QString number = QString::number(order.number);
    setObjectName(u"returned-"_s + number);
    // The tap keeps a copy of the id, as the order reference may be gone by the time of the tap.
    // An empty onOpen makes the tap do nothing.
    setOnTap([onOpen = std::move(onOpen), id = order.id] {
        if (onOpen)
            onOpen(id);
    });
    // Made once: the texts are bound and the labels' colours kept, so a switch of language or
    // theme changes them in place.
    BoundTexts& texts = boundTexts(this);
    using Tone = TabroLabelStyles::Tone;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 10, 12, 12);
    column->setSpacing(4);
    const auto muted = [&](const QString& key, auto text) {
        // Labels made through _styles get their new colours in restyle(); a label made another way
        // has to be coloured there by hand.
        QLabel* label = texts.text(_styles.make(this, 12, QFont::Normal, Tone::muted, key), std::move(text));
        column->addWidget(label);
    };

    auto* header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(6);
    header->addWidget(texts.text(_styles.make(this, 15, QFont::Bold, Tone::text, u"returnedNumber-"_s + number),
                                 [number](const Strings& s) { return s.delivery().numberMark(number); }));
    auto* chip = texts.text(new TabroChip(QString(), TabroStatus::attention, this), &DeliveryTexts::returned);
    chip->setObjectName(u"returnedChip-"_s + number);
    header->addWidget(chip);
    header->addStretch(1);
    column->addLayout(header);

    // The lambda keeps the moment and not its text, so each new wording formats it by the branch
    // clock chosen at that time.
    if (order.returnedAt)
        muted(u"returnedAt-"_s + number, [at = *order.returnedAt](const Strings& s) {
            return s.delivery().returnedAt(TabroFormat::time(chosenBranchClock().of(at)));
        });
    // Count and total are copied into the lambda, which is called again long after the
    // constructor's reference has ended.
    muted(u"returnedTotal-"_s + number, [count = int(order.itemCount), total = order.total](const Strings& s) {
        return s.delivery().itemsTotal(count, tengeWholeOrAsIs(total));
    });
    // The address is data and not wording, so it is set directly and not bound to the language. A
    // missing or empty one leaves no gap in the column.
    if (order.address && !order.address->isEmpty()) {
        QLabel* address = _styles.make(this, 13, QFont::DemiBold, Tone::text, u"returnedAddress-"_s + number);
        address->setText(*order.address);
        column->addWidget(address);
    }
    if (order.returnReason && !order.returnReason->isEmpty())
        muted(u"returnedReason-"_s + number,
              [reason = *order.returnReason](const Strings& s) { return s.delivery().returnReason(reason); });
    // undecided() reads _order, which the initializer list has already filled. The waiting box and
    // the decision line exclude each other, and _waits stays null once there is a decision.
    if (undecided()) {
        auto* box = new StatusBox(TabroStatus::attention, 8, this);
        box->setObjectName(u"returnedWaits-"_s + number);
        auto* inside = new QVBoxLayout(box);
        inside->setContentsMargins(8, 6, 8, 6);
        // This label is made outside _styles because its colour comes from a status tone, so
        // restyle() has to set its font and colour.
        _waits = texts.text(tabroMakeLabel(box, QString()), &DeliveryTexts::awaitingDecision);
        inside->addWidget(_waits);
        column->addSpacing(2);
        column->addWidget(box);
    } else {
        muted(u"returnedDecision-"_s + number,
              [order](const Strings& s) { return returnDecisionText(order, s.delivery()); });
    }
    // Gives _waits its first font and colour. Within the constructor this call reaches this
    // class's own restyle(), so it has to come after the labels are made.
    restyle();
}

void ReturnedCardView::restyle() {
    _styles.restyle(theme());
    if (_waits)
        tabroStyleLabel(_waits, 12, QFont::DemiBold, theme().status(TabroStatus::attention).foreground);
    TabroPressable::restyle();
}

// No outcome and an empty outcome both count as undecided. DispatchScreen::problemsCount applies
// the same test, so a change here has to be made there too, or the count and the cards disagree.
bool ReturnedCardView::undecided() const {
    return !_order.returnOutcome || _order.returnOutcome->isEmpty();
}

void ReturnedCardView::paintSurface(QPainter& p) {
    const TabroTheme& t = theme();
    const bool waits = undecided();
    const double width = waits ? 2 : 1;
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(waits ? t.status(TabroStatus::attention).foreground : t.neutrals.border, width));
    p.setBrush(t.neutrals.surface);
    // A pen is centred on its path, so the outline moves in by half its width: 1 for the waiting
    // card's border of 2, 0.5 for the border of 1. Without this the outer half of the stroke would
    // be clipped at the widget's edge.
    const double inset = width / 2;
    p.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), 12, 12);
}

// ---- the board's two decisions ---------------------------------------------------------------

QCoro::Task<void> DispatchScreen::_writeOff(ReturnedOrder order) {
    // The key carries the order's id, so write-offs of two orders run under different keys. The
    // order is taken by value, as a poll may replace the board's list while the dialog is open.
    return calls().runAwaited(
        u"writeOff-"_s + order.id, [this, order](TabroCallTicket& ticket) -> QCoro::Task<void> {
            // Whoever decides a returned order may write it off.
            if (!DispatchApi::canSettleReturns(controller()) && !DispatchApi::canRedeliver(controller()))
                co_return;
            const DeliveryTexts& d = Strings::of(this).delivery();
            auto reasonCall = askReason(this, {.title = d.writeOffReturned(int(order.number)),
                                               .hint = d.whyNotDelivering(),
                                               .note = d.writeOffNote()});
            const std::optional<QString> reason = co_await ticket.step(reasonCall);
            // No reason means the dialog was left, so nothing is sent and the board is not
            // reloaded.
            if (!reason)
                co_return;
            BusinessController* c = &controller();
            auto runCall =
                _run([c, id = order.id, why = *reason] { return DispatchApi(*c).writeOffReturn(id, why); });
            co_await ticket.step(runCall);
        });
}

QCoro::Task<void> DispatchScreen::_redeliver(ReturnedOrder order) {
    return calls().runAwaited(
        u"redeliver-"_s + order.id, [this, order](TabroCallTicket& ticket) -> QCoro::Task<void> {
            if (!DispatchApi::canRedeliver(controller()))
                co_return;
            BusinessController* c = &controller();
            std::exception_ptr failure;
            try {
                // Sent directly and not through _run, because the exception itself is needed below
                // and _run hands back no result.
                auto sendCall = DispatchApi(*c).redeliver(order.id);
                co_await ticket.step(sendCall);
            } catch (const TabroFlowEnded&) {
                // The end of the flow is not a failed request. This handler has to stand before
                // the general one, which would swallow it and let the code go on.
                throw;
            } catch (...) {
                // The exception is kept for later because C++ allows no co_await inside a handler,
                // and the reason dialog has to be awaited.
                failure = std::current_exception();
            }
            // Sorts the failure three ways. VALIDATION_FAILED sets both refused and late, another
            // ApiException sets only refused, and a failure of a different kind, such as a lost
            // connection, sets neither.
            std::optional<QString> late;
            bool refused = false;
            if (failure) {
                try {
                    std::rethrow_exception(failure);
                } catch (const ApiException& refusal) {
                    refused = true;
                    if (refusal.code == u"VALIDATION_FAILED")
                        late = refusal.userMessage(Strings::of(this));
                } catch (...) {
                }
            }
            if (late) {
                // The window has passed: the server's own words say why a reason is needed now.
                auto reasonCall =
                    askReason(this, {.title = Strings::of(this).delivery().redeliverLate(int(order.number)),
                                     .hint = *late});
                const std::optional<QString> reason = co_await ticket.step(reasonCall);
                if (!reason)
                    co_return;
                // The second try carries the reason and goes through _run, which reports a failure
                // and reloads the board, so the flow ends here without the reload below.
                auto runCall =
                    _run([c, id = order.id, why = *reason] { return DispatchApi(*c).redeliver(id, why); });
                co_await ticket.step(runCall);
                co_return;
            }
            if (failure) {
                showError(this, failure);
                // A refusal leaves the board as it is; anything else may have gone through.
                if (refused)
                    co_return;
            }
            // Reached after success and after a failure that was no refusal, when only the server
            // knows whether the order went out.
            auto loadCall = _load(false);
            co_await ticket.step(loadCall);
        });
}

#include "moc_dispatch_returned.cpp"
