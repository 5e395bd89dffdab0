// The receipt settings tab's two lists of reasons: cancel reasons (with or without a write-off
// of products, fixed at creation) and reasons for a delivery outside the zones.
#include "api/api_exception.h"
#include "i18n/common/strings.h"
#include "state/control/receipts_control_api.h"
#include "ui/common/bound_texts.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/theme_inks.h"
#include "ui/receipts/cancel_reason_dialog.h"
#include "ui/receipts/receipt_settings_tab.h"
#include "widgets/controls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// Turns a sentence for the user into an exception pointer, the form showError takes, so a rule
// broken on this screen is shown by the same call that takes exceptions.
void refuse(QWidget* context, const QString& text) {
    showError(context, std::make_exception_ptr(UserTextException(text)));
}

QWidget* divider() {
    return new TabroDivider;
}

using Text = QString (SettingsTexts::*)() const;

// A field group whose label and note (none without one) follow the language.
TabroFieldGroup* group(BoundTexts& texts, Text label, Text note, QWidget* child) {
    // A note that exists starts as an empty string and gets its words from the binding below; a
    // null member pointer, written {} by callers, means no note. The pointer has to be tested
    // first, since calling through a null one is undefined.
    auto* made =
        new TabroFieldGroup({.note = note ? std::optional(QString()) : std::nullopt, .child = child});
    texts.bind(made, [made, label, note](const Strings& now) {
        made->setTexts((now.settings().*label)(), note ? (now.settings().*note)() : QString());
    });
    return made;
}

// The title and note start out empty and are set by the binding, so the section needs no rebuild
// when the language changes. The fields come in display order, top to bottom.
TabroFormSection* reasonsSection(BoundTexts& texts, const QString& key, Text title, Text note,
                                 std::vector<QWidget*> fields) {
    auto* made = new TabroFormSection({.note = QString(), .fields = std::move(fields)});
    made->setObjectName(key);
    texts.bind(made, [made, title, note](const Strings& now) {
        made->setTitle((now.settings().*title)());
        made->setNote((now.settings().*note)());
    });
    return made;
}
} // namespace

// Builds one row for either list: the switch with its note underneath, and the translate button
// beside them. The delivery flag picks the object names, the wording of the note and the handlers.
// The row is a snapshot of the reason: a changed name or state appears when a reload replaces the
// list and _rebuild makes new rows.
QWidget* ReceiptSettingsTab::_reasonRow(const OrderReason& reason, bool delivery) {
    BoundTexts& bound = boundTexts(this);
    const QString& id = reason.id;
    const QString& nameKk = reason.nameKk;
    const bool writeOff = reason.writeOff;
    auto* row = new QWidget;
    row->setObjectName((delivery ? u"deliveryReason-"_s : u"reason-"_s) + id);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(4);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(0);
    // Only true is on: a reason without "active" shows off.
    const bool on = reason.active;
    // The handler keeps its own copy of the reason. The reference passed in points into a list
    // that a reload replaces, while the old row may still be waiting for its deferred deletion.
    auto* toggle = new TabroSwitchRow(
        {.title = reason.name, .value = on, .onChanged = [this, reason, delivery](bool value) {
             if (delivery)
                 _toggleDeliveryReason(reason, value);
             else
                 _toggleReason(reason, value);
         }});
    toggle->setObjectName((delivery ? u"deliveryReasonSwitch-"_s : u"reasonSwitch-"_s) + id);
    texts->addWidget(toggle);
    // Worked out again for each language. A cancel reason that writes off products and has an
    // empty Kazakh name reads as writeOff(true), then " · ", then noKazakh(); a delivery reason in
    // the same state reads as noKazakh() alone.
    const auto subtitle = [delivery, writeOff, nameKk](const Strings& now) -> QString {
        const SettingsTexts& t = now.settings();
        const QString kazakh = nameKk.isEmpty() ? t.noKazakh() : nameKk;
        return delivery ? kazakh : t.writeOff(writeOff) + u" · "_s + kazakh;
    };
    // The problem ink marks cancel reasons that write products off. Delivery reasons stay muted
    // whatever their writeOff holds, because their note doesn't mention it either.
    QLabel* sub = bound.text(
        themedLabel(QString(), 13, 400, inkOf(!delivery && writeOff ? LabelInk::problem : LabelInk::muted)),
        subtitle);
    sub->setObjectName((delivery ? u"deliveryReasonNote-"_s : u"reasonNote-"_s) + id);
    sub->setContentsMargins(60, 0, 0, 4);
    texts->addWidget(sub);
    line->addLayout(texts, 1);
    auto* translate = new QToolButton(row);
    translate->setObjectName((delivery ? u"deliveryReasonKk-"_s : u"reasonKk-"_s) + id);
    translate->setAutoRaise(true);
    followTheme(translate, [translate](const TabroTheme& th) {
        translate->setIcon(TabroIcon::named(u"translate").toIcon(th.neutrals.icon));
    });
    bound.tip(translate, &SettingsTexts::reasonNameKk);
    // Copies the reason for the same cause as the switch does: the dialog it opens can outlast
    // both this row and the list the reason came from.
    connect(translate, &QToolButton::clicked, this, [this, reason, delivery] {
        if (delivery)
            _deliveryReasonKk(reason);
        else
            _reasonKk(reason);
    });
    line->addWidget(translate, 0, Qt::AlignTop);
    return row;
}

// Dereferences _cancelReasons without a test, so it may be called only once the list has arrived;
// _rebuild returns early until then. The two line edits are the long-lived ones made in the
// constructor, so text typed there survives the rebuild, while everything else in the section is
// new each time.
QWidget* ReceiptSettingsTab::_cancelReasonsSection() {
    BoundTexts& bound = boundTexts(this);
    std::vector<QWidget*> fields;
    for (const OrderReason& reason : *_cancelReasons)
        fields.push_back(_reasonRow(reason, false));
    fields.push_back(divider());
    fields.push_back(group(bound, &SettingsTexts::newReason, {}, _newReason));
    fields.push_back(
        group(bound, &SettingsTexts::reasonNameKk, &SettingsTexts::kazakhPaperNote, _newReasonKk));
    // The value is captured at build time, so a language change puts the same state back along
    // with the new words. A flip of the switch reaches the screen by another way: the handler
    // stores it and rebuilds, and the new row captures the new value.
    const auto writeOffParams = [this,
                                 on = _newReasonWriteOff](const SettingsTexts& t) -> TabroSwitchRowParams {
        return {.title = t.withProductWriteOff(),
                .note = t.writeOffFixed(),
                .value = on,
                .onChanged = [this](bool value) {
                    // Stored before the rebuild because the new switch is built from this member;
                    // the other way round it would show the previous state.
                    _newReasonWriteOff = value;
                    _rebuild();
                }};
    };
    auto* writeOff = new TabroSwitchRow(writeOffParams(Strings::of(this).settings()));
    writeOff->setObjectName(u"newReasonWriteOff"_s);
    bound.bind(writeOff, [writeOff, writeOffParams](const Strings& now) {
        writeOff->setParams(writeOffParams(now.settings()));
    });
    fields.push_back(writeOff);
    // Made without an action: apply(), called at the end of _rebuild, gives it one when the typed
    // name is long enough. The pointer is good for one build, and _rebuild resets it before the
    // next.
    _addReasonButton = bound.text(
        new TabroButton(
            {.glyph = TabroIcon::named(u"add"), .kind = TabroButtonKind::secondary, .key = u"addReason"_s}),
        &SettingsTexts::addReason);
    auto* row = new QWidget;
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->addWidget(_addReasonButton);
    rowLayout->addStretch(1);
    fields.push_back(row);
    return reasonsSection(bound, u"cancelReasonsSection"_s, &SettingsTexts::cancelReasons,
                          &SettingsTexts::cancelReasonsNote, fields);
}

// Unlike the cancel reasons, this list is a plain one, so an empty list simply leaves the divider
// and the fields for a new reason. There is no write-off switch here, and the Kazakh name carries
// no note.
QWidget* ReceiptSettingsTab::_deliveryReasonsSection() {
    BoundTexts& bound = boundTexts(this);
    std::vector<QWidget*> fields;
    for (const OrderReason& reason : _deliveryReasons)
        fields.push_back(_reasonRow(reason, true));
    fields.push_back(divider());
    fields.push_back(group(bound, &SettingsTexts::newReason, {}, _newDeliveryReason));
    fields.push_back(group(bound, &SettingsTexts::reasonNameKk, {}, _newDeliveryReasonKk));
    _addDeliveryReasonButton = bound.text(new TabroButton({.glyph = TabroIcon::named(u"add"),
                                                           .kind = TabroButtonKind::secondary,
                                                           .key = u"addDeliveryReason"_s}),
                                          &SettingsTexts::addReason);
    auto* row = new QWidget;
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->addWidget(_addDeliveryReasonButton);
    rowLayout->addStretch(1);
    fields.push_back(row);
    return reasonsSection(bound, u"deliveryReasonsSection"_s, &SettingsTexts::deliveryReasons,
                          &SettingsTexts::deliveryReasonsNote, fields);
}

// Runs on the caller's ticket rather than starting a run of its own, so the reload is a further
// step of the add, switch or rename that asked for it. It passes the same true as the first load,
// which keeps the two lists alike.
QCoro::Task<void> ReceiptSettingsTab::_reloadReasons(TabroCallTicket& ticket) {
    BusinessController* c = &controller();
    auto reasonsCall = guard(this, [c] { return ReceiptsControlApi::cancelReasons(*c, true); });
    const std::optional<QList<OrderReason>> reasons = co_await ticket.step(reasonsCall);
    // An empty list is still an answer and replaces the old one; only a missing answer leaves the
    // previous reasons on screen.
    if (reasons) {
        _cancelReasons = *reasons;
        _rebuild();
    }
}

// The delivery twin of _reloadReasons: same ticket rule, and a failed read keeps the list already
// shown.
QCoro::Task<void> ReceiptSettingsTab::_reloadDeliveryReasons(TabroCallTicket& ticket) {
    BusinessController* c = &controller();
    auto reasonsCall = guard(this, [c] { return ReceiptsControlApi::deliveryReasons(*c); });
    const std::optional<QList<OrderReason>> reasons = co_await ticket.step(reasonsCall);
    if (reasons) {
        _deliveryReasons = *reasons;
        _rebuild();
    }
}

// Checks the trimmed name, creates the reason, then resets the form and reads the list again. The
// limit of 2 repeats the one apply() uses for the button, so change both together. "A " trims to
// one character and is refused.
void ReceiptSettingsTab::_addReason() {
    const SettingsTexts& t = Strings::of(this).settings();
    const QString name = _newReason->text().trimmed();
    if (name.size() < 2) {
        refuse(this, t.reasonNameLength());
        return;
    }
    // The inputs are copied before the run starts, so typing while the request is under way
    // doesn't alter what is sent.
    const QString nameKk = _newReasonKk->text().trimmed();
    const bool writeOff = _newReasonWriteOff;
    calls().run(u"reasons"_s, [this, name, nameKk, writeOff](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // The task stays in a local of the coroutine, so it lives for the whole of the await
        // below. The request lambda holds copies of its values and doesn't read the widgets.
        auto createCall = guard(this, [c, name, writeOff, nameKk] {
            return ReceiptsControlApi::createCancelReason(*c, name, writeOff, nameKk);
        });
        const bool created = co_await ticket.step(createCall);
        // After a failure the fields and the switch keep what was entered, so the user can try
        // again without typing it anew.
        if (!created) {
            Q_EMIT settled();
            co_return;
        }
        _newReason->clear();
        _newReasonKk->clear();
        // Reset before the rebuild, which draws the switch from this member. The rebuild can't be
        // left to _reloadReasons, as that one rebuilds only when its read succeeds.
        _newReasonWriteOff = false;
        _rebuild();
        auto reloadCall = _reloadReasons(ticket);
        co_await ticket.step(reloadCall);
        Q_EMIT settled();
    });
}

// Same course as _addReason, with a minimum of 3 characters after trimming: "Ab " counts as 2 and
// is refused. apply() holds the same limit for the button.
void ReceiptSettingsTab::_addDeliveryReason() {
    const SettingsTexts& t = Strings::of(this).settings();
    const QString name = _newDeliveryReason->text().trimmed();
    if (name.size() < 3) {
        refuse(this, t.deliveryReasonNameLength());
        return;
    }
    const QString nameKk = _newDeliveryReasonKk->text().trimmed();
    calls().run(u"deliveryReasons"_s, [this, name, nameKk](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto createCall = guard(
            this, [c, name, nameKk] { return ReceiptsControlApi::createDeliveryReason(*c, name, nameKk); });
        const bool created = co_await ticket.step(createCall);
        if (!created) {
            Q_EMIT settled();
            co_return;
        }
        // Clearing is enough here: each clear of a filled field fires textChanged, and apply()
        // takes the button's action away. No switch has to be drawn again, so there is no rebuild
        // before the reload.
        _newDeliveryReason->clear();
        _newDeliveryReasonKk->clear();
        auto reloadCall = _reloadDeliveryReasons(ticket);
        co_await ticket.step(reloadCall);
        Q_EMIT settled();
    });
}

void ReceiptSettingsTab::_toggleReason(const OrderReason& reason, bool active) {
    // Copied because the reference belongs to the handler of a row, which goes away when a rebuild
    // discards that row.
    const QString id = reason.id;
    calls().run(u"reasons"_s, [this, id, active](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // Sets just the active part of the change; the Kazakh name is left unset, as _reasonKk in
        // turn leaves active unset.
        auto switchCall = guard(this, [c, id, active] {
            return ReceiptsControlApi::updateCancelReason(*c, id, ReasonChange{.active = active});
        });
        const bool switched = co_await ticket.step(switchCall);
        if (switched) {
            auto reloadCall = _reloadReasons(ticket);
            co_await ticket.step(reloadCall);
        }
        // Sent after success and failure alike, and after the reload has finished, so a listener
        // sees the list in its final state.
        Q_EMIT settled();
    });
}

// Same steps as _toggleReason, under the key of the delivery list and with that list's own update
// and reload.
void ReceiptSettingsTab::_toggleDeliveryReason(const OrderReason& reason, bool active) {
    const QString id = reason.id;
    calls().run(u"deliveryReasons"_s, [this, id, active](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto switchCall = guard(this, [c, id, active] {
            return ReceiptsControlApi::updateDeliveryReason(*c, id, ReasonChange{.active = active});
        });
        const bool switched = co_await ticket.step(switchCall);
        if (switched) {
            auto reloadCall = _reloadDeliveryReasons(ticket);
            co_await ticket.step(reloadCall);
        }
        Q_EMIT settled();
    });
}

// Awaits the dialog inside the run, so asking, saving and reloading form one flow under the key
// "reasons". Closing the dialog without a text, or a refused text, ends the flow without settled,
// since nothing was sent.
void ReceiptSettingsTab::_reasonKk(const OrderReason& reason) {
    calls().run(u"reasons"_s, [this, reason](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto dialogCall = ReasonKkDialog::open(this, reason);
        const std::optional<QString> text = co_await ticket.step(dialogCall);
        if (!text)
            co_return;
        // One letter is no name; an empty text clears the Kazakh name.
        if (text->size() == 1) {
            refuse(this, Strings::of(this).settings().reasonNameLength());
            co_return;
        }
        BusinessController* c = &controller();
        const QString id = reason.id;
        const QString nameKk = *text;
        auto saveCall = guard(this, [c, id, nameKk] {
            return ReceiptsControlApi::updateCancelReason(*c, id, ReasonChange{.nameKk = nameKk});
        });
        const bool saved = co_await ticket.step(saveCall);
        if (saved) {
            // Shown before the reload: it confirms the save, which stands even if reading the list
            // again fails.
            showInfo(this, Strings::of(this).settings().reasonKkSaved());
            auto reloadCall = _reloadReasons(ticket);
            co_await ticket.step(reloadCall);
        }
        Q_EMIT settled();
    });
}

void ReceiptSettingsTab::_deliveryReasonKk(const OrderReason& reason) {
    calls().run(u"deliveryReasons"_s, [this, reason](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto dialogCall = ReasonKkDialog::open(this, reason);
        const std::optional<QString> text = co_await ticket.step(dialogCall);
        if (!text)
            co_return;
        // Tests for 1 and 2 instead of "less than 3" because length 0 has to pass: an empty text
        // is sent on and clears the name. So 0 is accepted, 1 and 2 are refused, and 3 or more is
        // accepted.
        if (text->size() == 1 || text->size() == 2) {
            refuse(this, Strings::of(this).settings().deliveryReasonNameLength());
            co_return;
        }
        BusinessController* c = &controller();
        const QString id = reason.id;
        const QString nameKk = *text;
        auto saveCall = guard(this, [c, id, nameKk] {
            return ReceiptsControlApi::updateDeliveryReason(*c, id, ReasonChange{.nameKk = nameKk});
        });
        const bool saved = co_await ticket.step(saveCall);
        if (saved) {
            showInfo(this, Strings::of(this).settings().reasonKkSaved());
            auto reloadCall = _reloadDeliveryReasons(ticket);
            co_await ticket.step(reloadCall);
        }
        Q_EMIT settled();
    });
}
