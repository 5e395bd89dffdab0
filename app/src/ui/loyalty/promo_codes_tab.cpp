/*
 * Shows the promo codes as rows and lets a manager issue new ones or switch one off. Loading fills
 * _codes, and _redraw turns that list into row data through promoCodeRow, then attaches the press
 * handlers, so the row builder itself knows nothing of the tab. Issuing and switching off run as
 * keyed calls: each asks in a dialog, sends the request, emits acted and, on success, reads the
 * whole list again instead of patching it. The call keys are the shared state that blocks a second
 * press and tells a redraw which buttons must stay without a handler.
 */
#include "ui/loyalty/promo_codes_tab.h"

#include "api/core_api.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/guests/crm_texts.h"
#include "state/common/business_controller.h"
#include "state/common/model_reader.h"
#include "state/guests/loyalty_api.h"
#include "ui/common/ask_reason.h"
#include "ui/common/form_dialog.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/page_loading.h"
#include "ui/crm/crm_labels.h"
#include "ui/loyalty/loyalty_list_frame.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Keys of the tab's calls. Loading and issuing have separate ones, so a running load does not make
// _create return early; switching off uses one key per code, built from its id.
const QString kLoad = u"load"_s;
const QString kCreate = u"create"_s;
constexpr int kReasonMinimum = 3;


// A typed whole number of uses or codes: digits only (blanks around allowed), within 64 bits.
std::optional<qint64> wholeNumber(const QString& typed) {
    // The pattern is needed besides toLongLong, which would also take a sign: "+5" and "-5" are
    // refused here, while " 007 " is trimmed and gives 7.
    static const QRegularExpression digits(QRegularExpression::anchoredPattern(u"[0-9]+"_s));
    const QString text = typed.trimmed();
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    // Digits alone can still overflow: 9223372036854775807 is accepted, 9223372036854775808 clears
    // ok and gives none.
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

// For optional limits: a blank field is fine and means no value, but text such as "5x" must not
// silently pass as no limit.
bool emptyOrWhole(const QString& typed) {
    return typed.trimmed().isEmpty() || wholeNumber(typed).has_value();
}

// What the dialog has typed so far, kept as raw text so that half-typed input survives. The batch
// flag decides whether count or code is checked and sent; the other one stays in the form
// untouched.
struct CodeForm {
    QString promotionId;
    bool batch = false;
    QString code;
    QString count = u"10"_s;
    QString perGuest;
    QString total;

    bool valid() const {
        // One letter or digit, then 2 to 31 letters, digits or hyphens, so 3 to 32 characters in
        // all: "A-1" passes, "-A1" and "AB" do not. The text is matched untrimmed, so a blank
        // around it fails too.
        static const QRegularExpression codePattern(
            QRegularExpression::anchoredPattern(u"[A-Za-z0-9][A-Za-z0-9-]{2,31}"_s));
        // An unreadable count becomes 0 and fails the same test as a typed 0, so a batch needs at
        // least one code.
        const bool kindOk = batch ? wholeNumber(count).value_or(0) >= 1 : codePattern.match(code).hasMatch();
        return !promotionId.isEmpty() && kindOk && emptyOrWhole(perGuest) && emptyOrWhole(total);
    }
    // promotionId, then count or code and its total, then the per-guest limit.
    NewPromoCodes request() const {
        // A blank limit turns into none, which leaves it unset in the request.
        NewPromoCodes out{.promotionId = promotionId, .maxUsesPerCustomer = wholeNumber(perGuest)};
        if (batch) {
            // Dereferenced without a check, so request() may only be called while valid() holds; a
            // blank count would have no value here.
            out.count = *wholeNumber(count);
        } else {
            // Either case may be typed; "pizza500" is sent as "PIZZA500".
            out.code = code.toUpper();
            out.maxUsesTotal = wholeNumber(total);
        }
        return out;
    }
};

QLineEdit* lineField(const QString& key, const QString& caption, const FormEdit& edit,
                     std::function<void(const QString&)> keep, const QString& initial = {}) {
    // The initial text is set before the signal is connected, so filling the field does not count
    // as an edit.
    auto* input = new QLineEdit(initial);
    input->setObjectName(key);
    input->setAccessibleName(caption);
    // The input is also the context object, so the connection ends with it. Both callbacks are
    // captured by value because they must outlive this function, and keep runs inside edit so that
    // the form's change goes through the dialog.
    QObject::connect(input, &QLineEdit::textChanged, input,
                     [edit, keep](const QString& text) { edit([&] { keep(text); }); });
    return input;
}

// The inner task is taken by value, so the coroutine frame owns it across the wait.
QCoro::Task<QList<CodePromotion>> readPromotions(QCoro::Task<QList<Promotion>> call) {
    const QList<Promotion> items = co_await std::move(call);
    co_return codePromotions(items);
}

// The codes made, for the dialog's caller.
QCoro::Task<void> issued(std::shared_ptr<std::optional<qsizetype>> made, QCoro::Task<qsizetype> call) {
    *made = co_await std::move(call);
}

} // namespace

// ---- records

QList<CodePromotion> codePromotions(const QList<Promotion>& promotions) {
    // Keeps the order received and drops promotions without an id, so the dialog can preselect the
    // first entry and always start with a usable promotionId.
    QList<CodePromotion> out;
    for (const Promotion& promotion : promotions) {
        if (promotion.status != u"ACTIVE"_s || !promotion.current.requiresCode || promotion.id.isEmpty())
            continue;
        out << CodePromotion{.id = promotion.id, .name = promotion.current.name};
    }
    return out;
}

void fillCodePromotions(TabroSelect* select, const QList<CodePromotion>& promotions, const std::optional<QString>& chosen,
                        const QString& label, QString& shown, std::function<void(std::optional<QString>)> onChosen) {
    // The label too: a new language re-labels the choice.
    QStringList now{label, chosen.value_or(QString())};
    for (const CodePromotion& p : promotions)
        now << p.id << p.name;
    // The separator keeps neighbouring texts apart: without it, "1" and "23" would join to the
    // same signature as "12" and "3".
    const QString signature = now.join(u'\x1f');
    // With nothing changed the select is left alone, and the new onChosen is dropped with it. The
    // handler set earlier stays in use, so callers should pass an equivalent one each time and
    // keep shown between calls.
    if (signature == shown)
        return;
    shown = signature;
    TabroSelectParams params{.value = chosen ? QVariant(*chosen) : QVariant(),
                             .onChanged =
                                 [onChosen = std::move(onChosen)](const QVariant& value) {
                                     // A null value reads as an empty string, so both mean that no
                                     // promotion is chosen.
                                     const QString id = value.toString();
                                     onChosen(id.isEmpty() ? std::nullopt : std::optional(id));
                                 },
                             .label = label};
    for (const CodePromotion& p : promotions)
        params.options.emplace_back(QVariant(p.id), p.name);
    select->setParams(std::move(params));
}

// Pure wording of one code, with absent limits and end date passed on as none. The switch-off part
// is made for active codes only and has no press handler yet; _redraw adds it.
PromoCodeRow promoCodeRow(const PromoCode& code, const CrmTexts& t) {
    const auto number = [](const std::optional<qint64>& n) {
        return n ? std::optional<QString>(QString::number(*n)) : std::nullopt;
    };
    const std::optional<QString> until =
        code.validTo ? std::optional<QString>(CrmLabels::dmy(*code.validTo, &t)) : std::nullopt;
    PromoCodeRow row{.key = u"code-"_s + code.code,
                     .id = code.id,
                     .active = code.active,
                     .title = code.code + u" · "_s + code.promotionName,
                     .subtitle = t.codeUses(QString::number(code.used), number(code.maxUsesTotal),
                                            number(code.maxUsesPerCustomer), until) +
                                 (code.active ? QString() : t.switchedOff())};
    if (code.active)
        row.switchOff = TabroCellPart{.key = u"switchOff-"_s + code.code,
                                      .kind = TabroPartKind::button,
                                      .icon = TabroIcon::named(u"block"),
                                      .tooltip = t.switchOff(),
                                      .tone = TabroStatus::neutral};
    return row;
}

// ---- the rows

PromoCodeRows::PromoCodeRows(QWidget* parent)
    : TabroShapedRows(
          [](const PromoCodeRow& row) {
              TabroRowShape shape{.title = row.title,
                                  .subtitle = row.subtitle,
                                  .icon = row.active ? TabroIcon::named(u"confirmation_number")
                                                     : TabroIcon::named(u"block")};
              if (row.switchOff)
                  shape.parts.push_back(*row.switchOff);
              return shape;
          },
          parent) {
    // Qt then delivers mouse moves with no button held, too.
    setMouseTracking(true);
}

// Replaces the press handler of one row without rebuilding the list; an empty function disarms the
// button. An unknown id, or a row already switched off and so without the part, is left as it is.
void PromoCodeRows::setSwitchOff(const QString& id, std::function<void()> press) {
    for (int i = 0; i < int(rows().size()); ++i) {
        const PromoCodeRow& row = rows()[size_t(i)];
        if (row.id != id || !row.switchOff)
            continue;
        // Moving press out is fine although this is a loop, because the function returns right
        // after the first match.
        changeRow(i, [&press](PromoCodeRow& changed) { changed.switchOff->onPress = std::move(press); });
        return;
    }
}

// ---- the tab

PromoCodesTab::PromoCodesTab(BusinessController& c, QWidget* parent) : AppScreen(c, parent) {
    // Made before the frame, which takes the rows as one of its parts.
    _rows = new PromoCodeRows;
    _rows->setObjectName(u"promoCodeRows"_s);
    _frame = buildListFrame(this, {.key = u"promoCodes"_s,
                                   .newKey = u"newCode"_s,
                                   .noneKey = u"noCodes"_s,
                                   .newText = &CrmTexts::addPromoCode,
                                   .noneText = &CrmTexts::noCodes,
                                   .rows = _rows,
                                   .onNew = [this] { _create(); },
                                   .onRefresh = [this] { spawn(_load(), u"promo codes"_s); }});
    // Run before the first load, while _loaded is still false, so it hides both the rows and the
    // empty note.
    retranslate();
    spawn(_load(), u"promo codes"_s);
}

QCoro::Task<void> PromoCodesTab::_load() {
    return calls().runAwaited(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto codesCall = guard(this, [c] { return LoyaltyApi(*c).promoCodes(); });
        const std::optional<QList<PromoCode>> codes = co_await ticket.step(codesCall);
        // A load without a result leaves the previous list and its rows on the page.
        if (!codes)
            co_return;
        _codes = *codes;
        // Set before _redraw, which fills the rows only once this is true. The loaded signal comes
        // last, so its receivers find the new rows in place.
        _loaded = true;
        _frame.loaded();
        _redraw();
        Q_EMIT loaded();
    });
}

void PromoCodesTab::_create() {
    if (!LoyaltyApi(controller()).canManageLoyalty())
        return;
    // One issue at a time. The button stays enabled while the promotions load: disabled, it
    // would hand the focus to the list, and the page would scroll to it.
    if (calls().busy(kCreate))
        return;
    BusinessController* c = &controller();
    calls().run(kCreate, [this, c](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // Asked afresh at every press: a promotion made a minute ago must be there.
        auto promotionsCall = guard(this, [c] { return readPromotions(LoyaltyApi(*c).promotions()); });
        const std::optional<QList<CodePromotion>> promotions = co_await ticket.step(promotionsCall);
        if (!promotions)
            co_return;
        const CrmTexts& t = Strings::of(this).crm();
        if (promotions->isEmpty()) {
            showInfo(this, t.createCodePromotionFirst());
            co_return;
        }
        const auto form = std::make_shared<CodeForm>();
        form->promotionId = promotions->first().id;
        const auto errors = std::make_shared<FormErrors>();
        // Carries the number of codes from submit, which runs inside the dialog, to the code after
        // the dialog closes. It stays empty until the server's answer arrives.
        const auto made = std::make_shared<std::optional<qsizetype>>();
        std::vector<std::pair<QVariant, QString>> options;
        for (const CodePromotion& promotion : *promotions)
            options.emplace_back(promotion.id, promotion.name);
        FormDialogParams params{
            .actionLabel = t.create(),
            .actionKey = u"saveCode"_s,
            .title = t.promoCodeTitle(),
            .body = [form, errors, &t, options](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
                TabroSelect* promotion =
                    pickField(u"codePromotion"_s, t.promotion(), form->promotionId, options,
                              [edit, form](const QVariant& v) { edit([&] { form->promotionId = v.toString(); }); });

                QLineEdit* count = lineField(
                    u"codeCount"_s, t.codesCount(), edit, [form](const QString& text) { form->count = text; }, form->count);
                auto* countField = new LabeledField(t.codesCount(), count);

                QLineEdit* code =
                    lineField(u"codeText"_s, t.code(), edit, [form](const QString& text) { form->code = text; });
                code->setPlaceholderText(u"PIZZA500"_s);
                code->setMaxLength(64);
                QLineEdit* total =
                    lineField(u"codeTotal"_s, t.usesTotal(), edit, [form](const QString& text) { form->total = text; });
                auto* oneBox = new QWidget;
                auto* oneColumn = new QVBoxLayout(oneBox);
                oneColumn->setContentsMargins(0, 0, 0, 0);
                oneColumn->setSpacing(12);
                oneColumn->addWidget(new LabeledField(t.code(), code));
                oneColumn->addWidget(new LabeledField(t.usesTotal(), total));

                QLineEdit* perGuest = lineField(u"codePerCustomer"_s, t.perCustomer(), edit,
                                                [form](const QString& text) { form->perGuest = text; });

                // Switching the kind keeps what was typed in the other kind's fields.
                const auto showKind = [form, countField, oneBox] {
                    countField->setVisible(form->batch);
                    oneBox->setVisible(!form->batch);
                };
                auto* kind = new FitSegmentedButton(
                    {.segments = {{.value = false, .label = t.oneCode(), .key = u"codeKind-one"_s},
                                  {.value = true, .label = t.batch(), .key = u"codeKind-batch"_s}},
                     .selected = form->batch,
                     .onChanged =
                         [edit, form, showKind](const QVariant& v) {
                             edit([&] { form->batch = v.toBool(); });
                             showKind();
                         }});
                kind->setObjectName(u"codeKind"_s);
                // Needed once by hand, since onChanged reports only later switches; at first batch
                // is false and just the single code's fields show.
                showKind();
                return {new LabeledField(t.promotion(), promotion), kind, countField, oneBox, new LabeledField(t.perCustomer(), perGuest),
                        new FormFieldError(errors, u"code"_s)};
            },
            .valid = [form] { return form->valid(); },
            .errors = errors,
            .refresh = [page = QPointer<PromoCodesTab>(this)]() -> QCoro::Task<void> {
                // The page may be gone when the dialog asks for a refresh; a task that finishes at
                // once is returned then, so there is something to await either way.
                if (page)
                    return page->_load();
                return []() -> QCoro::Task<void> { co_return; }();
            },
            .submit = [form, c, made]() -> QCoro::Task<void> {
                return issued(made, LoyaltyApi(*c).createPromoCodes(form->request()));
            },
            .kept = FormKept{.api = &c->api(), .subject = LoyaltyApi::promoCodesSubject()}};
        auto dialogCall = formDialog(this, std::move(params));
        const bool saved = co_await ticket.step(dialogCall);
        // Emitted for a cancelled dialog as well, with false.
        Q_EMIT acted(saved);
        if (!saved)
            co_return;
        // Sent again from the notice of an unanswered batch, the count is in the list read next.
        if (*made)
            showInfo(this, Strings::of(this).crm().codesCreated(int(std::min<qsizetype>(**made, INT_MAX))));
        auto reloadCall = _load();
        co_await ticket.step(reloadCall);
    });
}

void PromoCodesTab::_deactivate(const QString& id) {
    if (!LoyaltyApi(controller()).canManageLoyalty())
        return;
    const auto found = std::find_if(_codes.cbegin(), _codes.cend(), [&id](const PromoCode& c) { return c.id == id; });
    // One key per code, so different codes can be switched off side by side, but the same one
    // cannot be started twice.
    const QString key = u"act-"_s + id;
    if (found == _codes.cend() || !found->active || calls().busy(key))
        return;
    BusinessController* c = &controller();
    // The button has no handler while the question is open. A reload in that time rebuilds the
    // rows, and _redraw keeps it that way by checking the same key.
    _rows->setSwitchOff(id, {});
    // The code's text is copied because a reload may replace _codes during the wait, which would
    // leave the iterator dangling.
    calls().run(key, [this, c, id, code = found->code](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto askCall = askReason(this, ReasonAsk{.title = Strings::of(this).crm().switchOffCode(code)}, kReasonMinimum);
        const std::optional<QString> reason = co_await ticket.step(askCall);
        if (!reason) {
            // Cancelled: the code is still active, so its button gets the handler back.
            _rows->setSwitchOff(id, [this, id] { _deactivate(id); });
            co_return;
        }
        auto offCall = guard(this, [c, id, reason = *reason] { return LoyaltyApi(*c).deactivatePromoCode(id, reason); });
        const bool off = co_await ticket.step(offCall);
        Q_EMIT acted(off);
        if (!off) {
            // The request failed and the list is not read again, so the handler has to be restored
            // here too.
            _rows->setSwitchOff(id, [this, id] { _deactivate(id); });
            co_return;
        }
        showInfo(this, Strings::of(this).crm().codeSwitchedOff());
        auto reloadCall = _load();
        co_await ticket.step(reloadCall);
    });
}

void PromoCodesTab::retranslate() {
    // The rows are worded from the list.
    _redraw();
}

void PromoCodesTab::_redraw() {
    // Before the first load neither widget shows, so an unread list is not mistaken for an empty
    // one; afterwards exactly one of the two does.
    _frame.none->setVisible(_loaded && _codes.isEmpty());
    _rows->setVisible(_loaded && !_codes.isEmpty());
    if (!_loaded)
        return;
    const CrmTexts& t = Strings::of(this).crm();
    std::vector<PromoCodeRow> rows;
    rows.reserve(size_t(_codes.size()));
    // The const view keeps the loop from detaching, and so copying, the implicitly shared list.
    for (const PromoCode& code : std::as_const(_codes)) {
        PromoCodeRow row = promoCodeRow(code, t);
        // A code whose switch-off is under way keeps its button but gets no handler. The id is
        // captured by value because the handler outlives this loop.
        if (row.switchOff && !calls().busy(u"act-"_s + code.id))
            row.switchOff->onPress = [this, id = code.id] { _deactivate(id); };
        rows.push_back(std::move(row));
    }
    _rows->setRows(std::move(rows));
}

#include "moc_promo_codes_tab.cpp"
