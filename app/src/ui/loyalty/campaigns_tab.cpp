/*
 * Lists the loyalty campaigns and carries out their sending, stopping, results and creation. A
 * load fills _campaigns, and _redraw() turns each record into a row through campaignRow(), with
 * buttons chosen by campaignActions(); a send or a stop asks that same rule again before it
 * starts. Creation first reads the groups, templates and codes, then opens a dialog whose fields
 * write into one shared CampaignForm, while CampaignView shows, hides or remakes the parts that
 * depend on the channel, template and offer. The form judges itself in valid() and becomes the
 * server's record in request(). A successful send, stop or creation ends with a new load.
 */
#include "ui/loyalty/campaigns_tab.h"

#include "async/owner_watch.h"
#include "async/spawn.h"
#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/guests/crm_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/common/model_reader.h"
#include "state/common/rights_table.h"
#include "state/guests/guest_care_api.h"
#include "state/guests/loyalty_api.h"
#include "ui/common/ask_reason.h"
#include "ui/common/card_parts.h"
#include "ui/common/form_dialog.h"
#include "ui/common/form_errors.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/crm/audience_dialogs.h"
#include "ui/crm/crm_labels.h"
#include "ui/finance/list_dialog.h"
#include "ui/loyalty/loyalty_labels.h"
#include "ui/loyalty/promo_codes_tab.h"
#include "ui/loyalty/templates_tab.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/kit_control.h"
#include "widgets/kit_widget.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <climits>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Keys under which the tab's calls run. Send and stop have none here: they share "act-" plus the
// campaign id, so each finds the other busy on the same campaign.
const QString kLoad = u"load"_s;
const QString kCreate = u"create"_s;
const QString kAnalytics = u"analytics"_s;
constexpr int kReasonMinimum = 3;
// Used twice: as the length limit of the input field and in ownValue(), so the field takes no more
// than the check admits.
constexpr int kOwnTextMaximum = 200;


// Plain digits with no grouping, whatever the locale: 12500 gives "12500".
QString countText(qint64 n) {
    return QString::number(n);
}

// Reads a whole number of days, or nothing when the text is anything else: " 14 " gives 14, while
// "1.5", "14 d" and an empty field give nothing. At most nine digits match, so the conversion
// below cannot overflow.
std::optional<qint64> wholeDays(const QString& typed) {
    static const QRegularExpression whole(QRegularExpression::anchoredPattern(u"[+-]?[0-9]{1,9}"_s));
    const QString text = typed.trimmed();
    if (!whole.match(text).hasMatch())
        return std::nullopt;
    return text.toLongLong();
}

// An own parameter text goes only when it is one short line.
std::optional<QString> ownValue(const QString& typed) {
    // Trimming comes first, so a line break or tab at either end is dropped and just the inner
    // ones refuse the text. The length is also counted after trimming.
    const QString text = typed.trimmed();
    if (text.isEmpty() || text.size() > kOwnTextMaximum || text.contains(u'\n') || text.contains(u'\r') ||
        text.contains(u'\t'))
        return std::nullopt;
    return text;
}

// What the new campaign dialog needs before it opens.
struct CampaignRefs {
    // Keys are "system:" plus a code or "segment:" plus an id; CampaignForm::request() tells the
    // two kinds apart by that prefix.
    QList<std::pair<QString, QString>> groupLabels;
    // Active marketing templates of all channels together; the form narrows them to its channel in
    // usableTemplates().
    QList<CampaignForm::Template> templates;
    QList<CampaignForm::Code> codes;
};

// The call comes in by value, so the task lives in this coroutine's own frame until it has been
// awaited. The same holds for the other read functions here.
QCoro::Task<QList<std::pair<QString, QString>>> readGroups(QCoro::Task<CrmSegments> call) {
    const CrmSegments segments = co_await std::move(call);
    QList<std::pair<QString, QString>> out;
    // Code "VIP", name "Regulars" and size "12" become the key "system:VIP" with the label
    // "Regulars · 12"; a segment without a size is labelled with 0. System segments go in first,
    // which also makes the first of them the dialog's starting audience.
    for (const SystemSegment& s : segments.system)
        out << std::pair{u"system:"_s + s.code, s.name + u" · "_s + s.size.value_or(u"0"_s)};
    for (const OwnSegment& s : segments.items)
        out << std::pair{u"segment:"_s + s.id, s.name};
    co_return out;
}

// Drops inactive templates and those of another kind than MARKETING, so the dialog cannot offer
// them. WhatsApp use needs both a waName and an approval time; one without the other leaves the
// template out of that channel's choice.
QCoro::Task<QList<CampaignForm::Template>> readTemplates(QCoro::Task<QList<MessageTemplate>> call) {
    const QList<MessageTemplate> all = co_await std::move(call);
    QList<CampaignForm::Template> out;
    for (const MessageTemplate& m : all)
        if (m.active && m.kind == u"MARKETING")
            out << CampaignForm::Template{.id = m.id,
                                          .name = m.name,
                                          .channel = m.channel,
                                          .usableOnWhatsApp = m.waName.has_value() && m.approvedAt.has_value(),
                                          .paramsCount = m.paramsCount,
                                          .body = m.body,
                                          .bodyKk = m.bodyKk};
    co_return out;
}

// Keeps active codes and labels each with its promotion's name, since the code alone does not tell
// which promotion it belongs to.
QCoro::Task<QList<CampaignForm::Code>> readCodes(QCoro::Task<QList<PromoCode>> call) {
    const QList<PromoCode> all = co_await std::move(call);
    QList<CampaignForm::Code> out;
    for (const PromoCode& p : all)
        if (p.active)
            out << CampaignForm::Code{.id = p.id, .label = p.code + u" · "_s + p.promotionName};
    co_return out;
}

// One after another, as one load: any failure fails it.
QCoro::Task<CampaignRefs> loadRefs(BusinessController* c) {
    // The controller is held by a bare pointer across three waits, so it has to outlive the whole
    // load.
    auto groupsCall = readGroups(GuestCareApi(*c).segments());
    QList<std::pair<QString, QString>> groups = co_await std::move(groupsCall);
    auto templatesCall = readTemplates(LoyaltyApi(*c).messageTemplates());
    QList<CampaignForm::Template> templates = co_await std::move(templatesCall);
    auto codesCall = readCodes(LoyaltyApi(*c).promoCodes());
    QList<CampaignForm::Code> codes = co_await std::move(codesCall);
    co_return CampaignRefs{.groupLabels = std::move(groups), .templates = std::move(templates), .codes = std::move(codes)};
}

// Turns a call with a result into the plain task the dialog's submit returns, leaving the result
// in a slot the caller shares. If the call throws, the assignment does not happen and the slot
// stays empty.
QCoro::Task<void> created(std::shared_ptr<std::optional<CampaignCreated>> into,
                          QCoro::Task<CampaignCreated> call) {
    *into = co_await std::move(call);
}

// The three numbers already as text, in the form the closing message takes them.
struct SendCounts {
    QString sent;
    QString deferred;
    QString skipped;
};

QCoro::Task<SendCounts> readSent(QCoro::Task<CampaignSendResult> call) {
    const CampaignSendResult sent = co_await std::move(call);
    co_return SendCounts{.sent = countText(sent.sent),
                         .deferred = countText(sent.deferred),
                         .skipped = countText(sent.skipped)};
}

QLabel* muted(const QString& text, double size = 13, const QString& key = {}) {
    QLabel* label = tabroPlainLabel(text, size, 400, TabroTheme::of().neutrals.muted, key);
    label->setWordWrap(true);
    return label;
}

} // namespace

// ---- records and rows

CampaignActions campaignActions(const QString& status, bool maySend) {
    // The one rule for which buttons a campaign has, used both for drawing rows and for checking a
    // press. A draft can be sent or stopped, a campaign being sent can just be stopped, and any
    // other status gives neither. Without the right to send, both are off in every status.
    if (status == u"DRAFT")
        return {.send = maySend, .stop = maySend};
    if (status == u"SENDING")
        return {.send = false, .stop = maySend};
    return {};
}

// Makes a row from the record alone. The buttons get their look and key here but no action;
// _redraw() adds the action, or leaves it out while a call for this campaign runs.
CampaignRow campaignRow(const CampaignSummary& c, bool maySend, const CrmTexts& t) {
    QString subtitle = t.campaignLine(countText(c.treatment), countText(c.control), t.offer(c.offerType));
    // The bonus part is added when the campaign has an amount; a bonus with no lifetime shows the
    // "none" text in place of the days.
    if (c.bonusAmount)
        subtitle += t.campaignBonus(CrmLabels::money(*c.bonusAmount, &t),
                                    c.bonusLifetimeDays ? countText(*c.bonusLifetimeDays) : t.none());
    // The title joins name, channel and status with dots, for example "Spring · SMS · Draft" if
    // those are the texts of the current language.
    CampaignRow row{.key = u"campaign-"_s + c.id,
                    .id = c.id,
                    .title = QStringList{c.name, t.contactChannel(c.channel), t.campaignStatus(c.status)}.join(u" · "_s),
                    .subtitle = subtitle};
    const CampaignActions actions = campaignActions(c.status, maySend);
    if (actions.send)
        row.send = TabroCellPart{.key = u"sendCampaign-"_s + c.id,
                                 .kind = TabroPartKind::button,
                                 .text = t.send(),
                                 .tone = TabroStatus::info};
    if (actions.stop)
        row.stop = TabroCellPart{.key = u"stopCampaign-"_s + c.id,
                                 .kind = TabroPartKind::button,
                                 .icon = TabroIcon::named(u"stop_circle"),
                                 .tooltip = t.stop(),
                                 .tone = TabroStatus::neutral};
    return row;
}

// Gives the base class a function that shapes one row at a time. The tap handler takes a copy of
// the row's id, not a reference to the row, so it does not depend on the row staying alive. Send
// is placed before stop when both are there.
CampaignRows::CampaignRows(std::function<void(const QString&)> onTap, QWidget* parent)
    : TabroShapedRows(
          [onTap = std::move(onTap)](const CampaignRow& row) {
              TabroRowShape shape{.title = row.title,
                                  .subtitle = row.subtitle,
                                  .icon = TabroIcon::named(u"campaign"),
                                  .onTap = [onTap, id = row.id] { onTap(id); }};
              if (row.send)
                  shape.parts.push_back(*row.send);
              if (row.stop)
                  shape.parts.push_back(*row.stop);
              return shape;
          },
          parent) {
    // Without tracking, Qt reports mouse moves just while a button is held down.
    setMouseTracking(true);
}

// ---- the form

QList<CampaignForm::Template> CampaignForm::usableTemplates() const {
    // Keeps the templates of the current channel in their loaded order. On WhatsApp a template
    // must also be usable there; the other channels do not ask for that.
    QList<Template> out;
    for (const Template& m : templates)
        if (m.channel == channel && (channel != u"WHATSAPP" || m.usableOnWhatsApp))
            out << m;
    return out;
}

std::optional<CampaignForm::Template> CampaignForm::chosenTemplate() const {
    // The id is looked up among the usable templates, not all of them, so an id that does not fit
    // the current channel counts as no choice.
    if (!templateId)
        return std::nullopt;
    for (const Template& m : usableTemplates())
        if (m.id == *templateId)
            return m;
    return std::nullopt;
}

// The choices in the order they are shown. BONUS and CODE exist just with the matching offer, and
// BALANCE with loyalty on; NAME and OWN are there in every case. With a bonus offer and loyalty on
// the list is NAME, BONUS, BALANCE, OWN.
QStringList CampaignForm::paramOptions() const {
    QStringList out{u"NAME"_s};
    if (offerType == u"BONUS")
        out << u"BONUS"_s;
    if (loyaltyOn)
        out << u"BALANCE"_s;
    if (offerType == u"PROMO_CODE")
        out << u"CODE"_s;
    out << u"OWN"_s;
    return out;
}

// Numbers count from 1, as in the dialog's fields. Nothing comes back when the parameter is
// unanswered, or when its stored choice is no longer offered: BONUS chosen under a bonus offer
// stops counting once the offer is NONE, and valid() then refuses the form.
std::optional<QString> CampaignForm::paramValue(int number) const {
    const QString choice = paramChoices.value(number);
    if (choice.isEmpty() || !paramOptions().contains(choice))
        return std::nullopt;
    // These tokens go into the request as written here; unlike the typed message body they do not
    // pass through toCoreTokens().
    if (choice == u"NAME")
        return u"{name}"_s;
    if (choice == u"BONUS")
        return u"{bonus}"_s;
    if (choice == u"BALANCE")
        return u"{balance}"_s;
    if (choice == u"CODE")
        return u"{code}"_s;
    // OWN is the one choice left at this point, and its text has to pass the one-line check.
    return ownValue(paramTexts.value(number));
}

// Says whether the dialog may submit. It reads the same helpers as request(), so a form accepted
// here has a value for each field that request() fills.
bool CampaignForm::valid() const {
    if (name.trimmed().size() < 2 || !audience.ready())
        return false;
    const std::optional<Template> chosen = chosenTemplate();
    if (channel == u"WHATSAPP") {
        if (!chosen)
            return false;
        // One unanswered parameter is enough to refuse the form. A template with no parameters
        // skips the loop and passes.
        for (int i = 1; i <= chosen->paramsCount; ++i)
            if (!paramValue(i))
                return false;
    } else if (!chosen && body.trimmed().size() < 2) {
        // Outside WhatsApp a template may stand in for the message text; without one, at least two
        // characters must remain after trimming.
        return false;
    }
    // The control share and the attribution days are needed with every offer, so they are checked
    // before the parts that depend on it.
    if (!amountOrNull(control) || !wholeDays(attributionDays))
        return false;
    // The bonus fields matter just with a bonus offer. Text left in them after a change of offer
    // does not block the form.
    if (offerType == u"BONUS" && (!amountOrNull(bonusAmount) || !wholeDays(bonusDays)))
        return false;
    if (offerType == u"PROMO_CODE" && !promoCodeId)
        return false;
    return true;
}

// Expects a form that valid() accepts. The empty and zero fallbacks below come into play just for
// a form it would refuse.
NewCampaign CampaignForm::request() const {
    NewCampaign out{.name = name.trimmed(),
                    .channel = channel,
                    .controlPercent = amountOrNull(control).value_or(QString()),
                    .attributionDays = wholeDays(attributionDays).value_or(0),
                    .offerType = offerType};
    // A single group goes in its own segment field, and every other audience goes as a whole. The
    // first() below needs a group in the list, so it depends on isSingleGroup() being false for an
    // empty one.
    if (audience.isSingleGroup()) {
        const QString key = audience.groupKeys.first();
        // The cuts are the prefix lengths: "system:VIP" loses 7 characters and gives "VIP",
        // "segment:42" loses 8 and gives "42". A change to the prefixes in readGroups() has to be
        // made here too.
        if (key.startsWith(u"system:"))
            out.systemSegment = key.mid(7);
        else
            out.segmentId = key.mid(8);
    } else {
        out.audience = audience.toCore();
    }
    // The request carries either a template id or a typed text, not both, even if text was typed
    // before the template was picked.
    const std::optional<Template> chosen = chosenTemplate();
    if (chosen)
        out.templateId = chosen->id;
    else
        out.body = toCoreTokens(body.trimmed());
    if (channel == u"WHATSAPP" && chosen) {
        // Parameter 1 lands at index 0, and so on in order; the position in the list is what ties
        // a value to its parameter.
        QStringList params;
        for (int i = 1; i <= chosen->paramsCount; ++i)
            params.append(paramValue(i).value_or(QString()));
        out.params = params;
    }
    // Only the fields of the chosen offer are filled. A bonus amount typed earlier, or the promo
    // code preset by the dialog, stays out when the offer is something else.
    if (offerType == u"BONUS") {
        out.bonusAmount = amountOrNull(bonusAmount).value_or(QString());
        out.bonusLifetimeDays = wholeDays(bonusDays).value_or(0);
    }
    if (offerType == u"PROMO_CODE" && promoCodeId)
        out.promoCodeId = *promoCodeId;
    return out;
}

// Describes the audience in one line: first the scope, then what was added or removed by hand, if
// anything.
QString CampaignForm::summary(const CrmTexts& t) const {
    QString scopePart;
    int addedForHand = int(audience.added.size());
    if (audience.scope == u"ALL") {
        scopePart = t.allGuests();
    } else if (audience.scope == u"PEOPLE") {
        scopePart = t.audienceSummaryPeople(int(audience.added.size()));
        // In this scope the added guests are the audience itself and are already counted in the
        // first part. With 3 added and 1 removed, the first part gets 3 and the part by hand gets
        // 0 and 1, so nobody is counted twice.
        addedForHand = 0;
    } else if (audience.groupKeys.size() == 1) {
        // The audience holds groups by key alone, so the wording comes from the labels loaded with
        // the dialog.
        for (const auto& [key, label] : groupLabels)
            if (key == audience.groupKeys.first())
                scopePart = label;
    } else {
        // Reached with two or more groups and also with none, in which case the count given is 0.
        scopePart = t.audienceSummaryGroups(int(audience.groupKeys.size()));
    }
    const QString hand = t.audienceSummaryHand(addedForHand, int(audience.removed.size()));
    return hand.isEmpty() ? scopePart : scopePart + u", "_s + hand;
}

// ---- the dialog's view

namespace {

// The parts of the dialog that follow the form: shown or hidden, and the template's parts made
// anew when the channel, the template or the offer changes.
struct CampaignView {
    // Shared with the field handlers and the submit, so all of them see the same values.
    std::shared_ptr<CampaignForm> form;
    BusinessController* controller = nullptr;
    // Every change a field makes to the form is run through this, so the dialog gets to know of
    // it. A new field has to do the same.
    FormEdit edit;
    // Turns null when the dialog is destroyed; a pick that comes back from the audience page
    // checks it first.
    QPointer<QWidget> dialog;
    // This and the widgets below are made by the dialog's body function. They have to be set
    // before the draw functions or follow() run, as those use them without a check.
    QLabel* audience = nullptr;
    QVBoxLayout* templateBox = nullptr;
    QVBoxLayout* paramsBox = nullptr;
    QWidget* bodyField = nullptr;
    QLabel* tokens = nullptr;
    QWidget* bonusRow = nullptr;
    QWidget* codeField = nullptr;
    TabroSelect* offer = nullptr;

    void drawAudience() const;
    void drawTemplate();
    void drawParams();
    void follow() const;
};

// Makes a text field that passes each change to the form through edit. The starting text is given
// before the signal is connected, so filling the field is not taken for an edit. The handlers are
// copied into the connection, which ends with the field.
QLineEdit* lineInput(const QString& key, const QString& text, std::function<void(const QString&)> keep,
                     const FormEdit& edit, std::function<void()> after = {}) {
    auto* input = new QLineEdit(text);
    input->setObjectName(key);
    QObject::connect(input, &QLineEdit::textChanged, input, [keep, edit, after](const QString& now) {
        edit([&] { keep(now); });
        if (after)
            after();
    });
    return input;
}

// Run when the dialog is built and again after each pick, because the label does not watch the
// form.
void CampaignView::drawAudience() const {
    const CrmTexts& t = Strings::of(audience).crm();
    audience->setText(form->summary(t));
}

// Switches visibility and nothing else: a hidden field keeps its text, and the form keeps its
// value, so going back to an earlier offer shows what was typed. The typed body is hidden on
// WhatsApp and whenever a template is chosen.
void CampaignView::follow() const {
    const bool whatsApp = form->channel == u"WHATSAPP";
    bodyField->setVisible(!whatsApp && !form->chosenTemplate());
    bonusRow->setVisible(form->offerType == u"BONUS");
    codeField->setVisible(form->offerType == u"PROMO_CODE");
}

// Remakes the template choice for the current channel, then the parameters below it.
void CampaignView::drawTemplate() {
    tabroEmptyLayout(templateBox);
    const CrmTexts& t = Strings::of(audience).crm();
    const QString channel = form->channel;
    const QList<CampaignForm::Template> usable = form->usableTemplates();
    // With nothing to choose from, a notice takes the place of the list. The form cannot become
    // valid in this state, since WhatsApp requires a template.
    if (channel == u"WHATSAPP" && usable.isEmpty()) {
        templateBox->addWidget(new TabroNotice(
            {.tone = TabroStatus::attention, .title = t.noWaTemplates(), .key = u"noWaTemplates"_s}));
    } else {
        std::vector<std::pair<QVariant, QString>> options;
        // The empty id stands for a message typed by hand. WhatsApp has no such entry, as it is
        // sent by template alone here.
        if (channel != u"WHATSAPP")
            options.emplace_back(QString(), t.ownText());
        for (const CampaignForm::Template& m : usable)
            options.emplace_back(m.id, m.name);
        // The handler holds a bare pointer to the view, so the view has to outlive this list; the
        // shared pointers in _create() and in the dialog's other handlers keep it.
        TabroSelect* select = pickField(u"campaignTemplate-"_s + channel, t.templateLabel(),
                                        form->templateId.value_or(QString()), options, [this](const QVariant& v) {
                                            const QString id = v.toString();
                                            edit([&] {
                                                // The empty id of the own-text entry becomes no
                                                // template at all, which makes the body field appear
                                                // again in follow().
                                                form->templateId = id.isEmpty() ? std::nullopt : std::optional(id);
                                                // Choices are stored by parameter number, and number
                                                // 1 of another template can mean something else. The
                                                // typed own texts are not cleared and show again
                                                // under the same number.
                                                form->paramChoices.clear();
                                            });
                                            drawParams();
                                            follow();
                                        });
        templateBox->addWidget(new LabeledField(t.templateLabel(), select));
        if (channel == u"WHATSAPP") {
            QLabel* help = muted(t.waTemplateHelp(), 12, u"waTemplateHelp"_s);
            // Limits the help to five lines and 4 pixels more: a line spacing of 15 gives 79.
            help->setMaximumHeight(QFontMetrics(help->font()).lineSpacing() * 5 + 4);
            templateBox->addWidget(help);
        }
    }
    // Also needed after the notice, because it clears the parameters of a template chosen before.
    drawParams();
}

// Remakes the template's text and one choice for each parameter from what the form holds. It runs
// on a change of channel, template or offer, and leaves the box empty unless a WhatsApp template
// is chosen.
void CampaignView::drawParams() {
    tabroEmptyLayout(paramsBox);
    const std::optional<CampaignForm::Template> chosen = form->chosenTemplate();
    if (form->channel != u"WHATSAPP" || !chosen)
        return;
    const CrmTexts& t = Strings::of(audience).crm();
    const TabroTheme& th = TabroTheme::of();
    auto* text = new QWidget;
    text->setObjectName(u"campaignTemplateText"_s);
    auto* textColumn = new QVBoxLayout(text);
    textColumn->setContentsMargins(0, 0, 0, 0);
    textColumn->addWidget(tabroPlainLabel(t.templateText(), 13, 500, th.neutrals.muted));
    QLabel* body = tabroPlainLabel(chosen->body, 14, 400, th.neutrals.text, u"campaignTemplateBody"_s);
    body->setWordWrap(true);
    textColumn->addWidget(body);
    if (chosen->bodyKk) {
        QLabel* kk = tabroPlainLabel(*chosen->bodyKk, 14, 400, th.neutrals.text, u"campaignTemplateBodyKk"_s);
        kk->setWordWrap(true);
        textColumn->addWidget(kk);
    }
    paramsBox->addWidget(text);
    const QStringList offered = form->paramOptions();
    // Counting from 1 keeps the stored choices, the field keys and paramValue() on the same
    // numbers.
    for (int i = 1; i <= chosen->paramsCount; ++i) {
        std::vector<std::pair<QVariant, QString>> options;
        for (const QString& code : offered)
            options.emplace_back(code, t.paramValue(code));
        const QString stored = form->paramChoices.value(i);
        // The own-text field is made for each parameter and hidden until OWN is chosen, so a
        // switch of the choice shows or hides it without remaking the row and losing the focus.
        auto* own = lineInput(
            u"campaignParamText-"_s + QString::number(i), form->paramTexts.value(i),
            [form = form, i](const QString& now) { form->paramTexts[i] = now; }, edit);
        own->setMaxLength(kOwnTextMaximum);
        auto* ownBox = new QWidget;
        auto* ownColumn = new QVBoxLayout(ownBox);
        ownColumn->setContentsMargins(0, 0, 0, 0);
        ownColumn->setSpacing(4);
        ownColumn->addWidget(new LabeledField(t.paramText(), own));
        QLabel* help = muted(t.paramTextHelp(), 12);
        help->setMaximumHeight(QFontMetrics(help->font()).lineSpacing() * 3 + 4);
        ownColumn->addWidget(help);
        ownBox->setVisible(stored == u"OWN");
        // The list's handler may run when the box has already been removed by a redraw; the
        // guarded pointer then reads null and the step is skipped.
        QPointer<QWidget> ownShown(ownBox);
        // A stored choice the offer no longer allows is shown as unanswered but is not erased.
        // BONUS turns blank when the offer becomes NONE and returns when the offer is BONUS again.
        TabroSelect* select = pickField(
            u"campaignParam-"_s + QString::number(i), t.param(i),
            offered.contains(stored) ? QVariant(stored) : QVariant(), options, [this, i, ownShown](const QVariant& v) {
                edit([&] { form->paramChoices[i] = v.toString(); });
                if (ownShown)
                    ownShown->setVisible(v.toString() == u"OWN");
            });
        paramsBox->addWidget(new LabeledField(t.param(i), select));
        paramsBox->addWidget(ownBox);
    }
}

// Opens the audience page over the dialog; Done puts its pick in the form.
QCoro::Task<void> chooseAudience(std::shared_ptr<CampaignView> view) {
    // The watch is on the dialog, not on the tab, because the page belongs to the dialog and the
    // wait below should follow its life.
    const TabroOwnerWatch<QWidget> dialog(view->dialog.data());
    BusinessController* c = view->controller;
    const std::shared_ptr<CampaignForm> form = view->form;
    // The page's callback holds the view weakly, so an open page does not keep a closed dialog's
    // view alive.
    const std::weak_ptr<CampaignView> weak = view;
    // The page works on its own copy of the audience, so leaving it without Done changes nothing
    // in the form. The control share is passed on just when it reads as an amount.
    AudiencePickParams params{.channel = form->channel,
                              .controlPercent = amountOrNull(form->control),
                              .groupLabels = form->groupLabels,
                              .pick = form->audience.copy(),
                              .onDone = [weak](const AudiencePick& pick) {
                                  const std::shared_ptr<CampaignView> v = weak.lock();
                                  if (!v || !v->dialog)
                                      return;
                                  // Goes through edit like a typed change, then the line of text
                                  // is drawn anew, since nothing else would refresh it.
                                  v->edit([&] { v->form->audience = pick.copy(); });
                                  v->drawAudience();
                              }};
    // Captures copies of the controller pointer and the parameters, so the builder does not refer
    // back to this function's locals.
    auto pageCall = openFullPage(view->dialog.data(), u"audiencePick"_s, [c, params](QWidget* holder) -> QWidget* {
        return new AudiencePickScreen(*c, params, holder);
    });
    co_await dialog.step(pageCall);
}

} // namespace

// ---- the tab

CampaignsTab::CampaignsTab(BusinessController& c, QWidget* parent) : AppScreen(c, parent) {
    // The rows come before the frame, which takes them as one of its parts, and the frame before
    // retranslate(), which draws into both.
    _rows = new CampaignRows([this](const QString& id) { _analytics(id); });
    _rows->setObjectName(u"campaignRows"_s);
    _frame = buildListFrame(this, {.key = u"campaigns"_s,
                                   .newKey = u"newCampaign"_s,
                                   .noneKey = u"noCampaigns"_s,
                                   .newText = &CrmTexts::campaign,
                                   .noneText = &CrmTexts::noCampaigns,
                                   .rows = _rows,
                                   .onNew = [this] { _create(); },
                                   .onRefresh = [this] { spawn(_load(), u"campaigns"_s); }});
    // Nothing is loaded yet, so this first draw hides both the rows and the "no campaigns" note
    // until the load has ended.
    retranslate();
    spawn(_load(), u"campaigns"_s);
}

// Used for the opening, the refresh button and after each change. It returns the task, so a caller
// can either wait for it or let it run on its own.
QCoro::Task<void> CampaignsTab::_load() {
    return calls().runAwaited(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto listCall = guard(this, [c] { return LoyaltyApi(*c).campaigns(); });
        const std::optional<QList<CampaignSummary>> list = co_await ticket.step(listCall);
        // A failed load leaves the earlier list on screen and does not emit loaded().
        if (!list)
            co_return;
        // The list and the flag are set before _redraw(), which reads both; loaded() comes last,
        // when the rows are already drawn.
        _campaigns = *list;
        _loaded = true;
        _frame.loaded();
        _redraw();
        Q_EMIT loaded();
    });
}

// Returns a copy, because a reload replaces the whole list and a reference into it would not
// survive that.
std::optional<CampaignSummary> CampaignsTab::_record(const QString& id) const {
    for (const CampaignSummary& c : _campaigns)
        if (c.id == id)
            return c;
    return std::nullopt;
}

// Asks for confirmation, sends, tells the counts and loads the list again.
void CampaignsTab::_send(const QString& id) {
    const std::optional<CampaignSummary> campaign = _record(id);
    const QString key = u"act-"_s + id;
    // Checked against the list and rights as they are now, not as they were when the button was
    // drawn. The busy check covers a running stop of the same campaign as well, through the shared
    // key.
    if (!campaign || !campaignActions(campaign->status, RightsTable::allowsAction(controller(), u"campaign/send"_s)).send ||
        calls().busy(key))
        return;
    BusinessController* c = &controller();
    // The record is copied into the call, so the question keeps its name and count even if the
    // list is reloaded meanwhile.
    calls().run(key, [this, c, id, campaign = *campaign](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // The key is busy from here on, so this draw takes the action off both buttons of the
        // campaign.
        _redraw();
        const CrmTexts& t = Strings::of(this).crm();
        // A message to the whole audience cannot be taken back: asked first, and one request
        // per press.
        auto askCall = confirmAction(this, t.send(), u"confirmSend"_s,
                                     t.sendCampaignQuestion(campaign.name, countText(campaign.treatment)),
                                     campaign.name);
        const bool yes = co_await ticket.step(askCall);
        if (!yes) {
            // The call has to be finished before the redraw. In the other order the key would
            // still be busy and the buttons would stay without an action.
            ticket.finish();
            _redraw();
            co_return;
        }
        auto sendCall = guard(this, [c, id] { return readSent(LoyaltyApi(*c).sendCampaign(id)); });
        const std::optional<SendCounts> sent = co_await ticket.step(sendCall);
        // Finished before the outcome is announced, so whoever listens to acted() finds the
        // campaign free again. The signal tells of success and failure alike.
        ticket.finish();
        Q_EMIT acted(sent.has_value());
        _redraw();
        if (!sent)
            co_return;
        // The texts are looked up again here and not kept from before the waits, during which the
        // language may have changed.
        showInfo(this, Strings::of(this).crm().campaignSent(sent->sent, sent->deferred, sent->skipped));
        // Status and counts come from the server, so the row shows its earlier state until this
        // load replaces the list.
        auto reloadCall = _load();
        co_await ticket.step(reloadCall);
    });
}

// Runs like _send(), with a reason asked for in place of a yes or no. Both work under the same key
// and follow the same order of finishing, announcing and redrawing.
void CampaignsTab::_cancel(const QString& id) {
    const std::optional<CampaignSummary> campaign = _record(id);
    const QString key = u"act-"_s + id;
    if (!campaign || !campaignActions(campaign->status, RightsTable::allowsAction(controller(), u"campaign/send"_s)).stop ||
        calls().busy(key))
        return;
    BusinessController* c = &controller();
    calls().run(key, [this, c, id, name = campaign->name](TabroCallTicket& ticket) -> QCoro::Task<void> {
        _redraw();
        auto askCall = askReason(this, ReasonAsk{.title = Strings::of(this).crm().stopCampaign(name)}, kReasonMinimum);
        const std::optional<QString> reason = co_await ticket.step(askCall);
        // No reason means the question was left: the campaign is freed, its buttons get their
        // actions back, and nothing is sent or announced.
        if (!reason) {
            ticket.finish();
            _redraw();
            co_return;
        }
        auto stopCall = guard(this, [c, id, reason = *reason] { return LoyaltyApi(*c).cancelCampaign(id, reason); });
        const bool stopped = co_await ticket.step(stopCall);
        ticket.finish();
        Q_EMIT acted(stopped);
        _redraw();
        if (!stopped)
            co_return;
        auto reloadCall = _load();
        co_await ticket.step(reloadCall);
    });
}

// Reads one campaign's results and shows them in a window. All campaigns share one key here, and
// nothing on the rows changes while it runs.
void CampaignsTab::_analytics(const QString& id) {
    BusinessController* c = &controller();
    calls().run(kAnalytics, [this, c, id](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto resultCall = guard(this, [c, id] { return LoyaltyApi(*c).campaign(id); });
        const std::optional<CampaignResult> result = co_await ticket.step(resultCall);
        if (!result)
            co_return;
        const CrmTexts& t = Strings::of(this).crm();
        const TabroTheme& th = theme();
        QList<QWidget*> controls;
        for (const CampaignResultLine& line : campaignResultLines(*result, t)) {
            auto* box = new QWidget;
            box->setObjectName(line.key);
            auto* column = new QVBoxLayout(box);
            column->setContentsMargins(0, 0, 0, 0);
            column->setSpacing(2);
            // A line with a detail below it acts as a heading and is set heavier, 600 against 400;
            // a line alone stays plain.
            QLabel* title = tabroPlainLabel(line.text, 14, line.detail.isEmpty() ? 400 : 600, th.neutrals.text,
                                            line.key + u"Text"_s);
            title->setWordWrap(true);
            column->addWidget(title);
            if (!line.detail.isEmpty())
                column->addWidget(muted(line.detail, 13, line.key + u"Detail"_s));
            controls << box;
        }
        // A result without a name gives the window an empty title.
        const QString title = result->name.value_or(QString());
        // The window lives on its own: the tab does not wait for it.
        spawn(listDialog(this, controls, u"campaignAnalytics"_s, title), u"campaign results"_s);
    });
}

// Loads what the dialog offers, lets the form be filled in, and creates the campaign on submit. A
// second press while the first is still loading or open does nothing.
void CampaignsTab::_create() {
    if (calls().busy(kCreate))
        return;
    BusinessController* c = &controller();
    calls().run(kCreate, [this, c](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto refsCall = guard(this, [c] { return loadRefs(c); });
        const std::optional<CampaignRefs> refs = co_await ticket.step(refsCall);
        // The dialog does not open with part of its choices: one failed read leaves it closed.
        if (!refs)
            co_return;
        const CrmTexts& t = Strings::of(this).crm();
        // Held by shared pointer because the field handlers, the view and the submit all use it
        // beyond this block.
        const auto form = std::make_shared<CampaignForm>();
        form->loyaltyOn = c->loyaltyEnabled();
        form->groupLabels = refs->groupLabels;
        form->templates = refs->templates;
        form->codes = refs->codes;
        // Starts with the first group chosen, or with no group when there are none.
        form->audience = AudiencePick(refs->groupLabels.isEmpty() ? QStringList()
                                                                  : QStringList{refs->groupLabels.first().first});
        // The first code is preset although its field is hidden until the offer is PROMO_CODE;
        // request() leaves it out for other offers.
        if (!refs->codes.isEmpty())
            form->promoCodeId = refs->codes.first().id;
        // The submit task has no result of its own, so the created campaign's counts come back
        // through this slot.
        const auto answer = std::make_shared<std::optional<CampaignCreated>>();
        const auto errors = std::make_shared<FormErrors>();
        const auto view = std::make_shared<CampaignView>();
        view->form = form;
        view->controller = c;
        FormDialogParams params{
            .actionLabel = t.buildAudience(),
            .actionKey = u"saveCampaign"_s,
            .title = t.campaign(),
            .body = [view, form, errors, &t](QWidget* dialog, const FormEdit& edit) -> QList<QWidget*> {
                // Set before any field is made, as the view's own handlers use both.
                view->edit = edit;
                view->dialog = dialog;
                const auto redraw = [view] { view->follow(); };
                QLineEdit* name = lineInput(
                    u"campaignName"_s, form->name, [form](const QString& now) { form->name = now; }, edit);

                auto* audienceBox = new QWidget;
                audienceBox->setObjectName(u"campaignAudience"_s);
                auto* audienceRow = new QHBoxLayout(audienceBox);
                audienceRow->setContentsMargins(0, 0, 0, 0);
                view->audience = tabroPlainLabel(QString(), 14, 400, TabroTheme::of().neutrals.text,
                                                 u"campaignAudienceText"_s);
                view->audience->setWordWrap(true);
                audienceRow->addWidget(view->audience, 1);
                // The page runs as a separate task, so the press returns at once. The handler's
                // shared pointer keeps the view for as long as the button has it.
                audienceRow->addWidget(new TabroButton({.label = t.pick(),
                                                        .action = [view] { spawn(chooseAudience(view), u"audience"_s); },
                                                        .kind = TabroButtonKind::secondary,
                                                        .compact = true,
                                                        .key = u"chooseAudience"_s}));
                view->drawAudience();

                std::vector<std::pair<QVariant, QString>> channels;
                for (const QString& code : {u"SMS"_s, u"WHATSAPP"_s, u"PUSH"_s})
                    channels.emplace_back(code, t.contactChannel(code));
                TabroSelect* channel = pickField(u"campaignChannel"_s, t.channel(), form->channel, channels,
                                                 [view](const QVariant& v) {
                                                     // A template belongs to one channel, so the choice
                                                     // and its parameters are dropped in the same edit as
                                                     // the switch. The dialog then sees one change, not a
                                                     // new channel with an old template.
                                                     view->edit([&] {
                                                         view->form->channel = v.toString();
                                                         view->form->templateId.reset();
                                                         view->form->paramChoices.clear();
                                                     });
                                                     // The list is remade first; follow() then decides on
                                                     // the body field from the cleared template.
                                                     view->drawTemplate();
                                                     view->follow();
                                                 });

                auto* templateHolder = new QWidget;
                // Both boxes stay for the life of the dialog and just their contents are remade,
                // so the fields around them keep their places.
                view->templateBox = new QVBoxLayout(templateHolder);
                view->templateBox->setContentsMargins(0, 0, 0, 0);
                view->templateBox->setSpacing(4);
                auto* paramsHolder = new QWidget;
                view->paramsBox = new QVBoxLayout(paramsHolder);
                view->paramsBox->setContentsMargins(0, 0, 0, 0);
                view->paramsBox->setSpacing(8);

                auto* text = new QPlainTextEdit(form->body);
                text->setObjectName(u"campaignBody"_s);
                text->setFixedHeight(QFontMetrics(text->font()).lineSpacing() * 3 + 16);
                // This signal carries no text, unlike that of a line edit, so the handler reads
                // the whole text from the field.
                QObject::connect(text, &QPlainTextEdit::textChanged, text, [text, form, edit] {
                    const QString now = text->toPlainText();
                    edit([&] { form->body = now; });
                });
                auto* bodyBox = new QWidget;
                auto* bodyColumn = new QVBoxLayout(bodyBox);
                bodyColumn->setContentsMargins(0, 0, 0, 0);
                bodyColumn->setSpacing(4);
                bodyColumn->addWidget(new LabeledField(t.text(), text));
                bodyColumn->addWidget(muted(t.tokensHelp(form->loyaltyOn), 12, u"campaignTokens"_s));
                view->bodyField = bodyBox;

                QLineEdit* control = lineInput(
                    u"campaignControl"_s, form->control, [form](const QString& now) { form->control = now; }, edit);
                QLineEdit* days = lineInput(
                    u"campaignDays"_s, form->attributionDays,
                    [form](const QString& now) { form->attributionDays = now; }, edit);
                QWidget* numbers = fieldRow(dialog, {new LabeledField(t.controlGroup(), control),
                                                     new LabeledField(t.attributionDays(), days)});

                std::vector<std::pair<QVariant, QString>> offers{{u"NONE"_s, t.offer(u"NONE"_s)},
                                                                 {u"PROMO_CODE"_s, t.offer(u"PROMO_CODE"_s)}};
                // Without loyalty a bonus offer cannot be chosen, so the bonus fields stay hidden
                // too.
                if (form->loyaltyOn)
                    offers.emplace_back(u"BONUS"_s, t.offer(u"BONUS"_s));
                TabroSelect* offer = pickField(u"campaignOffer"_s, t.offerLabel(), form->offerType, offers,
                                               [view](const QVariant& v) {
                                                   view->edit([&] { view->form->offerType = v.toString(); });
                                                   // The choices a parameter offers follow the offer.
                                                   view->drawParams();
                                                   view->follow();
                                               });
                QLineEdit* bonus = lineInput(
                    u"campaignBonus"_s, form->bonusAmount, [form](const QString& now) { form->bonusAmount = now; },
                    edit);
                QLineEdit* bonusDays = lineInput(
                    u"campaignBonusDays"_s, form->bonusDays, [form](const QString& now) { form->bonusDays = now; },
                    edit);
                view->bonusRow = fieldRow(dialog, {new LabeledField(t.bonusAmount(), bonus),
                                                   new LabeledField(t.bonusDays(), bonusDays)});
                std::vector<std::pair<QVariant, QString>> codes;
                for (const CampaignForm::Code& code : form->codes)
                    codes.emplace_back(code.id, code.label);
                TabroSelect* codeSelect =
                    pickField(u"campaignPromoCode"_s, t.promoCode(), form->promoCodeId.value_or(QString()), codes,
                              [form, edit](const QVariant& v) { edit([&] { form->promoCodeId = v.toString(); }); });
                view->codeField = new LabeledField(t.promoCode(), codeSelect);
                // Comes after all the fields are made: drawTemplate() fills the two boxes, and
                // follow() touches the body, bonus and code fields.
                view->drawTemplate();
                redraw();
                // The hidden fields are handed over as well, because follow() switches them later
                // without adding or removing any.
                return {new LabeledField(t.nameLabel(), name),
                        new LabeledField(t.toWhom(), audienceBox),
                        new LabeledField(t.channel(), channel),
                        templateHolder,
                        paramsHolder,
                        bodyBox,
                        numbers,
                        new LabeledField(t.offerLabel(), offer),
                        view->bonusRow,
                        view->codeField};
            },
            .valid = [form] { return form->valid(); },
            .errors = errors,
            .submit = [form, c, answer]() -> QCoro::Task<void> {
                // A plain function that returns the task of created(), which owns its arguments;
                // the running task therefore does not depend on the captures. The request is built
                // at the press, from the form as it is then.
                return created(answer, LoyaltyApi(*c).createCampaign(form->request()));
            }};
        auto dialogCall = formDialog(this, std::move(params));
        const bool saved = co_await ticket.step(dialogCall);
        // Also emitted with false when the dialog closes without saving.
        Q_EMIT acted(saved);
        // The counts below are read from the slot, so it has to be filled as well.
        if (!saved || !*answer)
            co_return;
        showInfo(this, Strings::of(this).crm().campaignAudience(countText((*answer)->treatment),
                                                                countText((*answer)->control)));
        auto reloadCall = _load();
        co_await ticket.step(reloadCall);
    });
}

void CampaignsTab::retranslate() {
    // The rows are worded from the list.
    _redraw();
}

// Draws everything from _campaigns, the rights and the running calls, so it can be called at any
// time. Before the first load both parts are hidden; after it, either the note or the rows are
// shown.
void CampaignsTab::_redraw() {
    _frame.none->setVisible(_loaded && _campaigns.isEmpty());
    _rows->setVisible(_loaded && !_campaigns.isEmpty());
    if (!_loaded)
        return;
    const CrmTexts& t = Strings::of(this).crm();
    // Asked at each draw, so a changed right shows the next time the rows are made.
    const bool maySend = RightsTable::allowsAction(controller(), u"campaign/send"_s);
    std::vector<CampaignRow> rows;
    rows.reserve(size_t(_campaigns.size()));
    for (const CampaignSummary& campaign : std::as_const(_campaigns)) {
        CampaignRow row = campaignRow(campaign, maySend, t);
        // While a send or stop of this campaign runs its buttons stay without an action.
        if (!calls().busy(u"act-"_s + campaign.id)) {
            // The handlers take the id, and _send() and _cancel() look the record up again, so a
            // press acts on the list as it is at that moment.
            if (row.send)
                row.send->onPress = [this, id = campaign.id] { _send(id); };
            if (row.stop)
                row.stop->onPress = [this, id = campaign.id] { _cancel(id); };
        }
        rows.push_back(std::move(row));
    }
    // The whole set is replaced at once; an empty list also clears the rows of the one before.
    _rows->setRows(std::move(rows));
}

#include "moc_campaigns_tab.cpp"
