/*
 * Loads the network's message templates, lists them and runs the create, approve and switch-off
 * actions on them. A load stores the records, and _redraw turns them into TemplateRow values with
 * their texts and buttons ready-made. The row list measures, paints and locates its buttons
 * through one layout function, _place, so the three agree. A button's callback goes back to the
 * tab by template id; the tab looks the record up again, runs the call under a key that also marks
 * the row busy, and loads the list anew once the server has taken the change.
 */
#include "ui/loyalty/templates_tab.h"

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
#include "ui/loyalty/loyalty_list_frame.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Keys under which calls() tracks the load and the create flow. The actions on a single template
// use "act-" and its id instead, so they don't block each other across templates.
const QString kLoad = u"load"_s;
const QString kCreate = u"create"_s;
// A reason of a switch-off: at least this many characters after trimming.
constexpr int kReasonMinimum = 3;
// Counted as QString::size counts, in UTF-16 units, so a character outside the basic plane, such
// as most emoji, takes two of the 1000.
constexpr int kMaxBody = 1000;
constexpr int kBodyLines = 4;

// Pixel distances of a row. The text column starts 16 + 24 + 12 = 52 from the row's left edge.
constexpr int kPadX = 16;
constexpr int kPadY = 12;
constexpr int kIconSide = 24;
constexpr int kGap = 12;
constexpr int kPartGap = 8;
// The kit's button height for 13 px text: the icon and text fit the width the parts were laid for.
constexpr int kPartHeight = 25;
// partWidth measures with this size and paintRow paints with it; if the two differed, texts would
// no longer fit their boxes.
constexpr double kPartText = 13;

// Made once and kept to the end of the process: fonts must not outlive the font database.
const QFont& titleFont() {
    static const QFont* font = new QFont(tabroKitFont(14, 600));
    return *font;
}
const QFont& bodyFont() {
    static const QFont* font = new QFont(tabroKitFont(13));
    return *font;
}

// The part is laid alone in a box far wider than a button needs, so the result is its natural
// width. A fraction is rounded up, 80.2 to 81, so that the text isn't cut. lay has to place the
// part: front() on an empty vector is undefined.
int partWidth(const TabroCellPart& part) {
    std::vector<TabroPlacedPart> out;
    TabroCellParts::lay({part}, QRectF(0, 0, 100000, kPartHeight), kPartText, out);
    return int(std::ceil(out.front().box.width()));
}

// Anchored, so the whole name must match and not just a piece of it: "order_ready" passes, "Order
// ready" fails on the capital and the space.
const QRegularExpression& waNamePattern() {
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(u"[a-z0-9_]{1,512}"_s));
    return pattern;
}

// What the create dialog edits. The field handlers, the validity check and the submit share one
// instance; the channel and kind set here are the ones picked when the dialog opens.
struct TemplateForm {
    QString name;
    QString title;
    QString body;
    QString waName;
    QString bodyKk;
    QString channel = u"SMS"_s;
    QString kind = u"MARKETING"_s;

    // Lengths count after trimming, so " a " is one character and fails. The WhatsApp name is
    // checked for that channel alone: a bad one left in its hidden field doesn't block an SMS.
    bool valid() const {
        return name.trimmed().size() >= 2 && body.trimmed().size() >= 2 &&
               (channel != u"WHATSAPP" || waNamePattern().match(waName.trimmed()).hasMatch());
    }
    // The record as the dialog writes it (name, channel, kind, title, waName, body, bodyKk);
    // the fields of other channels, and empty optional ones, are not sent.
    NewMessageTemplate record() const {
        const bool whatsApp = channel == u"WHATSAPP";
        // A WhatsApp body is sent as typed, only trimmed. Bodies of the other channels go through
        // toCoreTokens, the counterpart of the fromCoreTokens that _redraw uses to show them.
        NewMessageTemplate out{.name = name.trimmed(),
                               .channel = channel,
                               .kind = kind,
                               .body = whatsApp ? body.trimmed() : toCoreTokens(body.trimmed())};
        // The form keeps a title typed before the channel was changed, so the channel is tested
        // here as well as the text.
        if (channel == u"PUSH" && !title.trimmed().isEmpty())
            out.title = title.trimmed();
        if (whatsApp)
            out.waName = waName.trimmed();
        if (whatsApp && !bodyKk.trimmed().isEmpty())
            out.bodyKk = bodyKk.trimmed();
        return out;
    }
};

// A multi-line field of at most kMaxBody characters as typed, up to four lines high, each change
// handed on; the counter under it shows how many were typed.
QPlainTextEdit* bodyField(const QString& key, QLabel* counter, const FormEdit& edit,
                          std::function<void(const QString&)> keep) {
    auto* field = new QPlainTextEdit;
    field->setObjectName(key);
    field->setTabChangesFocus(true);
    const int lineHeight = QFontMetrics(field->font()).lineSpacing();
    // Height beyond the text lines: the document margin and the frame on both sides, and 4 spare
    // pixels. With a margin of 4 and a frame of 1 that is 8 + 2 + 4 = 14.
    const int frame = 2 * int(field->document()->documentMargin()) + 2 * field->frameWidth() + 4;
    field->setFixedHeight(2 * lineHeight + frame);
    counter->setText(u"0 / "_s + QString::number(kMaxBody));
    // Captures by copy because the handler outlives this call, and with it the edit reference.
    // With the field as context, the connection ends when the field is destroyed.
    QObject::connect(field, &QPlainTextEdit::textChanged, field, [=] {
        QString typed = field->toPlainText();
        if (typed.size() > kMaxBody) {
            typed.truncate(kMaxBody);
            // setPlainText emits textChanged again; blocked, the handler doesn't enter itself
            // while it cuts the text.
            const QSignalBlocker quiet(field);
            field->setPlainText(typed);
            // setPlainText puts the cursor at the start, so it is moved back to the end for typing
            // to go on there.
            field->moveCursor(QTextCursor::End);
        }
        counter->setText(QString::number(typed.size()) + u" / "_s + QString::number(kMaxBody));
        // The layout of a QPlainTextEdit document gives its height in lines, not pixels, wrapped
        // lines included. One line still gets the height of 2, seven get that of 4 and the field
        // scrolls.
        const int lines = std::clamp(int(field->document()->size().height()), 2, kBodyLines);
        field->setFixedHeight(lines * lineHeight + frame);
        // The change refers to the local text by reference, so edit has to run it before
        // returning. The form gets the text already cut to the limit.
        edit([&] { keep(typed); });
    });
    return field;
}

// Plain text format keeps Qt from reading markup into a help text that contains angle brackets.
QLabel* helpLabel(const QString& key, const QColor& muted) {
    auto* label = tabroMakeLabel(nullptr, QString());
    label->setObjectName(key);
    label->setTextFormat(Qt::PlainText);
    tabroStyleLabel(label, 12, 400, muted);
    return label;
}

} // namespace

// ---- the record

std::optional<WaChip> waChipOf(const MessageTemplate& r, const CrmTexts& t) {
    // No chip for the other channels. The tests below go from the strongest reason to the weakest,
    // so their order decides the result.
    if (!r.whatsApp())
        return std::nullopt;
    // Without a template name the approval fields aren't looked at, even if they are filled.
    if (!r.waName)
        return WaChip{.text = t.waNotTemplate(), .tone = TabroStatus::neutral};
    // Here metaStatus alone decides; approvedAt plays no part.
    if (r.approvalBy == u"META") {
        const QString status = r.metaStatus.value_or(QString());
        if (status == u"APPROVED")
            return WaChip{.text = t.waApproved(), .tone = TabroStatus::success};
        if (status == u"PENDING" || status == u"IN_APPEAL")
            return WaChip{.text = t.waPending(), .tone = TabroStatus::attention};
        // An absent status counts as missing. This has to stand before the last return, which
        // shows every status not named above as rejected, an empty or unfamiliar one included.
        if (status == u"MISSING" || !r.metaStatus)
            return WaChip{.text = t.waMissing(), .tone = TabroStatus::neutral};
        return WaChip{.text = t.waRejected(), .tone = TabroStatus::problem};
    }
    // For approval by anyone else, having a date is enough; its value isn't compared with
    // anything.
    if (r.approvedAt)
        return WaChip{.text = t.waApproved(), .tone = TabroStatus::success};
    return WaChip{.text = t.waPending(), .tone = TabroStatus::attention};
}

// ---- the rows

TemplateRows::TemplateRows(QWidget* parent) : TabroKeyedRows([](const QString&) {}, parent) {
    // Without tracking, Qt sends move events only while a mouse button is held, so a pointer
    // merely passing over the rows would go unnoticed.
    setMouseTracking(true);
}

void TemplateRows::setWide(bool wide) {
    if (wide == _wide)
        return;
    // Set before rowsChanged, since both the layout and the measure key read it.
    _wide = wide;
    rowsChanged();
}

// Lays one row out from the left, right and top of the box; its height isn't read. The parts point
// into the given row, so the result must not be used after that row is replaced or destroyed.
TemplateRows::Placed TemplateRows::_place(const TemplateRow& row, const QRect& box) const {
    Placed placed;
    const int left = box.left() + kPadX + kIconSide + kGap;
    // QRect::right() is the last pixel inside, one less than the edge, hence the + 1: a box from 0
    // and 600 wide gives 599 + 1 - 16 = 584.
    const int right = box.right() + 1 - kPadX;
    int top = box.top() + kPadY;
    placed.icon = QRect(box.left() + kPadX, top, kIconSide, kIconSide);
    const bool trailing = _wide && row.switchOff;
    const int trailingWidth = trailing ? partWidth(*row.switchOff) : 0;
    // A button at the row's end takes its width and a gap from the text. In a row 600 wide with a
    // button of 100 that leaves 584 - 52 - 112 = 420. The floor of 1 keeps the width positive in a
    // very narrow box.
    const int textWidth = std::max(1, right - left - (trailing ? trailingWidth + kGap : 0));
    if (trailing)
        placed.parts.push_back({.part = &*row.switchOff,
                                .box = QRectF(right - trailingWidth, top, trailingWidth, kPartHeight)});
    const int titleHeight = tabroWrappedHeight(titleFont(), textWidth, row.title);
    placed.title = QRect(left, top, textWidth, titleHeight);
    int y = top + titleHeight + 4;
    const int bodyHeight = row.waBody ? row.waBody->height(bodyFont(), textWidth)
                                      : tabroWrappedHeight(bodyFont(), textWidth, row.body);
    placed.body = QRect(left, y, textWidth, bodyHeight);
    y += bodyHeight;
    // The wrapping row under the body: the chip, the switch-off when narrow, the approve button.
    std::vector<const TabroCellPart*> under;
    // The order of these pushes is the order of the parts on screen, and so also decides which of
    // them wraps first.
    if (row.chip)
        under.push_back(&*row.chip);
    if (row.switchOff && !trailing)
        under.push_back(&*row.switchOff);
    if (row.approve)
        under.push_back(&*row.approve);
    if (!under.empty()) {
        y += kPartGap;
        int x = left;
        // The row under the body may use the full width up to the right padding, also below a
        // button at the row's end, and not just the text column.
        const int end = left + std::max(textWidth, right - left);
        for (const TabroCellPart* part : under) {
            // A part wider than the whole line is held to the line, so it can't run past the row's
            // padding.
            const int w = std::min(partWidth(*part), end - left);
            // Starts a new line when the part doesn't fit, but never before the first part of a
            // line. With 200 available, parts of 120 and 90 need 120 + 8 + 90 = 218, so the second
            // goes 25 + 8 = 33 lower.
            if (x > left && x + w > end) {
                x = left;
                y += kPartHeight + kPartGap;
            }
            placed.parts.push_back({.part = part, .box = QRectF(x, y, w, kPartHeight)});
            x += w + kPartGap;
        }
        // Until here y was the top of the last line of parts; now it is its bottom.
        y += kPartHeight;
    }
    // The button beside the text isn't counted in y, so a text shorter than the button must not
    // make the row end above the button's lower edge.
    const int bottom = std::max(y, trailing ? top + kPartHeight : y);
    placed.height = bottom + kPadY - box.top();
    return placed;
}

// A box of height 0 will do, because the height is what _place works out.
int TemplateRows::measureRow(int row, int width) const {
    return _place(_rows[size_t(row)], QRect(0, 0, width, 0)).height;
}

// Has to change with whatever changes the height. The width class belongs in it, since the same
// texts wrap differently when the switch-off button moves under the body.
QString TemplateRows::measureKey(int row) const {
    return _rows[size_t(row)].measure + (_wide ? u"|w"_s : u"|n"_s);
}

void TemplateRows::paintRow(QPainter& p, int index, const QRect& box, const TabroRowState& state) {
    const TabroTheme& t = theme();
    const TemplateRow& row = _rows[size_t(index)];
    const Placed placed = _place(row, box);
    // The rule is drawn at a row's top, so the first row has none.
    if (index > 0)
        tabroPaintRule(p, box.left(), box.right(), box.top(), t.neutrals.divider);
    (row.whatsApp ? TabroIcon::named(u"chat") : TabroIcon::named(u"sms")).paint(p, placed.icon, t.neutrals.icon);
    // Saved and restored so that the font and pen of the texts don't carry over into the painting
    // of the parts.
    p.save();
    p.setFont(titleFont());
    p.setPen(t.neutrals.text);
    p.drawText(placed.title, Qt::TextWordWrap, row.title);
    if (row.waBody) {
        row.waBody->paint(p, placed.body, bodyFont(), t.neutrals.text, t);
    } else {
        p.setFont(bodyFont());
        p.setPen(t.neutrals.text);
        p.drawText(placed.body, Qt::TextWordWrap, row.body);
    }
    p.restore();
    paintParts(p, placed.parts, state, kPartText);
}

// Says what is read in the row: title, body and chip, without the buttons. The runs are joined
// with nothing between them, as they are consecutive pieces of one body.
QString TemplateRows::spokenRow(int row) const {
    const TemplateRow& r = _rows[size_t(row)];
    QStringList parts{r.title};
    if (r.waBody) {
        QString body;
        for (const TemplateText::Run& run : r.waBody->runs())
            body += run.text;
        parts << body;
    } else {
        parts << r.body;
    }
    if (r.chip)
        parts << r.chip->text;
    return tabroSpokenRow(parts);
}

// Worked out anew for the box given, with the layout that paintRow uses, so the buttons' areas lie
// where they are painted.
std::vector<TabroPlacedPart> TemplateRows::rowParts(int row, const QRect& box) const {
    return _place(_rows[size_t(row)], box).parts;
}

// ---- the tab

TemplatesTab::TemplatesTab(BusinessController& c, QWidget* parent) : AppScreen(c, parent) {
    _rows = new TemplateRows;
    _rows->setObjectName(u"templateRows"_s);
    _frame = buildListFrame(this, {.key = u"templates"_s,
                                   .newKey = u"newTemplate"_s,
                                   .noneKey = u"noTemplates"_s,
                                   .newText = &CrmTexts::templateLabel,
                                   .noneText = &CrmTexts::noTemplates,
                                   .rows = _rows,
                                   .onNew = [this] { _create(); },
                                   .onRefresh = [this] { spawn(_load(), u"message templates"_s); }});
    // Needs _rows and _frame set. With no list stored yet, both calls end in a _redraw that hides
    // the rows and the "none" label until the first load answers.
    retranslate();
    apply();
    spawn(_load(), u"message templates"_s);
}

QCoro::Task<void> TemplatesTab::_load() {
    return calls().runAwaited(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto templatesCall = guard(this, [c] { return LoyaltyApi(*c).messageTemplates(); });
        // Empty when the call failed: the list stored before stays on screen, and loaded() isn't
        // emitted.
        const std::optional<QList<MessageTemplate>> templates = co_await ticket.step(templatesCall);
        if (!templates)
            co_return;
        // Stored before drawing, as _redraw reads it, and loaded() comes last, so that its
        // listeners find the new rows in place.
        _templates = *templates;
        _frame.loaded();
        _redraw();
        Q_EMIT loaded();
    });
}

// Returns a copy, which stays valid when a reload replaces the list. Empty for an unknown id and
// before the first load.
std::optional<MessageTemplate> TemplatesTab::_record(const QString& id) const {
    if (_templates)
        for (const MessageTemplate& record : *_templates)
            if (record.id == id)
                return record;
    return std::nullopt;
}

void TemplatesTab::_create() {
    if (!LoyaltyApi(controller()).canManageCampaigns())
        return;
    // Drops a second press while the first flow, dialog and reload included, still runs.
    if (calls().busy(kCreate))
        return;
    BusinessController* c = &controller();
    calls().run(kCreate, [this, c](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const CrmTexts& t = Strings::of(this).crm();
        // Held by shared pointers, because the dialog's closures use the form and the errors as
        // well as this coroutine.
        const auto form = std::make_shared<TemplateForm>();
        const auto errors = std::make_shared<FormErrors>();
        // Read once as the dialog opens: its help text and muted colour stay as they were at that
        // moment.
        const bool loyaltyOn = c->loyaltyEnabled();
        const QColor muted = theme().neutrals.muted;
        FormDialogParams params{
            .actionLabel = t.create(),
            .actionKey = u"saveTemplate"_s,
            .title = t.messageTemplate(),
            .body = [form, errors, &t, loyaltyOn, muted](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
                auto* name = new QLineEdit;
                name->setObjectName(u"templateName"_s);
                name->setAccessibleName(t.name());
                // Field handlers write to the form inside edit, and keep their own copy of it,
                // because the reference passed to the body ends with that call.
                QObject::connect(name, &QLineEdit::textChanged, name,
                                 [edit, form](const QString& text) { edit([&] { form->name = text; }); });

                auto* kind = pickField(u"templateKind"_s, t.kind(), form->kind,
                                    {{u"SERVICE"_s, t.templateKind(u"SERVICE"_s)},
                                     {u"MARKETING"_s, t.templateKind(u"MARKETING"_s)}},
                                    [edit, form](const QVariant& v) { edit([&] { form->kind = v.toString(); }); });

                auto* title = new QLineEdit;
                title->setObjectName(u"templateTitle"_s);
                title->setAccessibleName(t.pushTitle());
                QObject::connect(title, &QLineEdit::textChanged, title,
                                 [edit, form](const QString& text) { edit([&] { form->title = text; }); });
                auto* titleField = new LabeledField(t.pushTitle(), title);

                auto* notice = new TabroNotice({.tone = TabroStatus::info, .title = t.waNote(), .key = u"templateWaNote"_s});
                notice->setObjectName(u"templateWaNote"_s);
                auto* waName = new QLineEdit;
                waName->setObjectName(u"templateWaName"_s);
                waName->setAccessibleName(t.waName());
                QObject::connect(waName, &QLineEdit::textChanged, waName,
                                 [edit, form](const QString& text) { edit([&] { form->waName = text; }); });
                auto* waBox = new QWidget;
                auto* waColumn = new QVBoxLayout(waBox);
                waColumn->setContentsMargins(0, 0, 0, 0);
                waColumn->setSpacing(4);
                waColumn->addWidget(notice);
                waColumn->addWidget(new LabeledField(t.waName(), waName));
                QLabel* waHelp = helpLabel(u"templateWaNameHelp"_s, muted);
                waHelp->setText(t.waNameHelp());
                waColumn->addWidget(waHelp);

                QLabel* counter = helpLabel(u"templateBodyCount"_s, muted);
                QLabel* help = helpLabel(u"templateBodyHelp"_s, muted);
                QPlainTextEdit* text =
                    bodyField(u"templateBody"_s, counter, edit, [form](const QString& typed) { form->body = typed; });
                auto* textField = new LabeledField(t.text(), text);
                auto* textBox = new QWidget;
                auto* textColumn = new QVBoxLayout(textBox);
                textColumn->setContentsMargins(0, 0, 0, 0);
                textColumn->setSpacing(4);
                textColumn->addWidget(textField);
                auto* under = new QHBoxLayout;
                under->addWidget(help, 1);
                under->addWidget(counter, 0, Qt::AlignTop);
                textColumn->addLayout(under);

                QLabel* kkCounter = helpLabel(u"templateBodyKkCount"_s, muted);
                QPlainTextEdit* kkText = bodyField(u"templateBodyKk"_s, kkCounter, edit,
                                                   [form](const QString& typed) { form->bodyKk = typed; });
                kkText->setAccessibleName(t.waBodyKk());
                auto* kkBox = new QWidget;
                auto* kkColumn = new QVBoxLayout(kkBox);
                kkColumn->setContentsMargins(0, 0, 0, 0);
                kkColumn->setSpacing(4);
                kkColumn->addWidget(new LabeledField(t.waBodyKk(), kkText));
                QLabel* kkHelp = helpLabel(u"templateBodyKkHelp"_s, muted);
                kkHelp->setText(t.waBodyKkHelp());
                auto* kkUnder = new QHBoxLayout;
                kkUnder->addWidget(kkHelp, 1);
                kkUnder->addWidget(kkCounter, 0, Qt::AlignTop);
                kkColumn->addLayout(kkUnder);

                // Each channel's own fields show only for it; what was typed in them stays.
                const auto showChannel = [=, &t] {
                    // Switching only shows and hides. The values of hidden fields remain in the
                    // form, and record() picks those that belong to the channel.
                    const bool whatsApp = form->channel == u"WHATSAPP";
                    titleField->setVisible(form->channel == u"PUSH");
                    waBox->setVisible(whatsApp);
                    kkBox->setVisible(whatsApp);
                    // One body field serves all three channels, so its label, accessible name and
                    // help have to follow the channel.
                    textField->setLabel(whatsApp ? t.waBodyRu() : t.text());
                    text->setAccessibleName(whatsApp ? t.waBodyRu() : t.text());
                    help->setText(whatsApp ? t.waBodyHelp() : t.tokensHelp(loyaltyOn));
                };
                // Made after the other fields because its handler needs showChannel, which
                // captures them. Its place in the dialog comes from the returned list, where it
                // stands second.
                auto* channel = pickField(u"templateChannel"_s, t.channel(), form->channel,
                                       {{u"SMS"_s, t.contactChannel(u"SMS"_s)},
                                        {u"WHATSAPP"_s, t.contactChannel(u"WHATSAPP"_s)},
                                        {u"PUSH"_s, t.contactChannel(u"PUSH"_s)}},
                                       [edit, form, showChannel](const QVariant& v) {
                                           edit([&] { form->channel = v.toString(); });
                                           // After the edit, since showChannel reads the channel
                                           // from the form.
                                           showChannel();
                                       });
                // Brings the fields in line with the starting channel, SMS: the title and both
                // WhatsApp boxes are hidden, and the help label, empty until now, gets its text.
                showChannel();
                return {new LabeledField(t.name(), name),
                        new LabeledField(t.channel(), channel),
                        new LabeledField(t.kind(), kind),
                        titleField,
                        waBox,
                        textBox,
                        kkBox,
                        new FormFieldError(errors, u"body"_s)};
            },
            .valid = [form] { return form->valid(); },
            .errors = errors,
            .refresh = [page = QPointer<TemplatesTab>(this)]() -> QCoro::Task<void> {
                // The page may be gone by the time the dialog asks for a refresh. The caller still
                // needs a task to await, so it then gets one that ends at once; its lambda
                // captures nothing, so the coroutine doesn't depend on that temporary.
                if (page)
                    return page->_load();
                return []() -> QCoro::Task<void> { co_return; }();
            },
            .submit = [form, c]() -> QCoro::Task<void> { return LoyaltyApi(*c).createTemplate(form->record()); },
            .kept = FormKept{.api = &c->api(), .subject = LoyaltyApi::templateSubject()}};
        auto dialogCall = formDialog(this, std::move(params));
        const bool saved = co_await ticket.step(dialogCall);
        // Also emitted, with false, when the dialog ended without saving. It comes before the
        // reload, so listeners can't expect the new template in the list yet; loaded() tells that.
        Q_EMIT acted(saved);
        if (!saved)
            co_return;
        showInfo(this, Strings::of(this).crm().templateCreated());
        auto reloadCall = _load();
        co_await ticket.step(reloadCall);
    });
}

void TemplatesTab::_approve(const QString& id) {
    if (!LoyaltyApi(controller()).canManageCampaigns())
        return;
    const std::optional<MessageTemplate> record = _record(id);
    // Approving and switching off share this key, so only one of them runs on a template at a
    // time. _redraw builds the same key to disable the row's buttons.
    const QString key = u"act-"_s + id;
    // Checked against the stored list again, as the record may have changed or left it since the
    // button was made.
    if (!record || !record->approvable() || calls().busy(key))
        return;
    BusinessController* c = &controller();
    // The id is copied: the reference comes from a button's callback, which the reload at the end
    // destroys along with the old rows.
    calls().run(key, [this, c, id](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto approveCall = guard(this, [c, id] { return LoyaltyApi(*c).approveTemplate(id); });
        const bool approved = co_await ticket.step(approveCall);
        Q_EMIT acted(approved);
        if (!approved)
            co_return;
        showInfo(this, Strings::of(this).crm().approvalMarked());
        auto reloadCall = _load();
        co_await ticket.step(reloadCall);
    });
}

void TemplatesTab::_deactivate(const QString& id) {
    if (!LoyaltyApi(controller()).canManageCampaigns())
        return;
    const std::optional<MessageTemplate> record = _record(id);
    const QString key = u"act-"_s + id;
    if (!record || !record->active || calls().busy(key))
        return;
    BusinessController* c = &controller();
    // The name is copied out, since the record is a local that ends before the dialog is answered.
    calls().run(key, [this, c, id, name = record->name](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto askCall =
            askReason(this, ReasonAsk{.title = Strings::of(this).crm().switchOffTemplate(name)}, kReasonMinimum);
        // Empty when no reason was given; the flow then ends without calling the server and
        // without acted().
        const std::optional<QString> reason = co_await ticket.step(askCall);
        if (!reason)
            co_return;
        auto offCall = guard(this, [c, id, reason = *reason] { return LoyaltyApi(*c).deactivateTemplate(id, reason); });
        const bool off = co_await ticket.step(offCall);
        Q_EMIT acted(off);
        if (!off)
            co_return;
        showInfo(this, Strings::of(this).crm().templateSwitchedOff());
        auto reloadCall = _load();
        co_await ticket.step(reloadCall);
    });
}

void TemplatesTab::retranslate() {
    // The rows are worded from the list.
    _redraw();
}

void TemplatesTab::apply() {
    // A row's buttons stay disabled while its change runs. The "new" button stays enabled (a
    // press while the dialog's flow runs does nothing): disabled, it would hand the focus to the
    // list, and the page would scroll to it.
    _redraw();
}

void TemplatesTab::widthChanged(WidthClass) {
    _rows->setWide(widthClass() != WidthClass::narrow);
}

void TemplatesTab::_redraw() {
    // Before the early return, so the label follows the theme even while no list is stored.
    tabroStyleLabel(_frame.none, 14, 400, theme().neutrals.muted);
    // Three states: no answer yet shows neither the rows nor the label, an empty list shows the
    // label, any other the rows.
    const bool answered = _templates.has_value();
    _frame.none->setVisible(answered && _templates->isEmpty());
    _rows->setVisible(answered && !_templates->isEmpty());
    if (!answered)
        return;
    const CrmTexts& t = Strings::of(this).crm();
    const bool kazakh = Strings::of(this).langCode() == u"kk";
    const TemplateText::SlotLabel slotLabel = [&t](int slot) { return t.valueSlot(slot); };
    std::vector<TemplateRow> rows;
    rows.reserve(size_t(_templates->size()));
    for (const MessageTemplate& r : std::as_const(*_templates)) {
        const QString id = r.id;
        // Read at each redraw, so a row's buttons change only when the list is drawn again after a
        // call starts or ends.
        const bool busy = calls().busy(u"act-"_s + id);
        TemplateRow row{.key = u"template-"_s + id,
                        .id = id,
                        .whatsApp = r.whatsApp(),
                        .title = r.name + u" · "_s + t.contactChannel(r.channel) + u" · "_s + t.templateKind(r.kind) +
                                 (r.active ? QString() : t.switchedOff())};
        // The template name decides, not the channel: a WhatsApp record without one is shown as
        // plain text with its tokens turned back. The Kazakh body is used only when the interface
        // is in Kazakh and the record has one, else the main body.
        if (r.waName)
            row.waBody = TemplateText(kazakh && r.bodyKk ? *r.bodyKk : r.body, slotLabel);
        else
            row.body = fromCoreTokens(r.body, t);
        if (const std::optional<WaChip> chip = waChipOf(r, t))
            row.chip = TabroCellPart{
                .key = u"waChip-"_s + id, .kind = TabroPartKind::badge, .text = chip->text, .tone = chip->tone};
        // A busy row gets an empty callback but keeps the button, so its height doesn't change
        // while the call runs.
        if (r.active)
            row.switchOff = TabroCellPart{.key = u"switchOff-"_s + id,
                                          .kind = TabroPartKind::button,
                                          .text = t.switchOff(),
                                          .icon = TabroIcon::named(u"block"),
                                          .tooltip = t.switchOffHint(),
                                          .tone = TabroStatus::neutral,
                                          .onPress = busy ? std::function<void()>() : [this, id] { _deactivate(id); }};
        if (r.approvable())
            row.approve = TabroCellPart{.key = u"approve-"_s + id,
                                        .kind = TabroPartKind::button,
                                        .text = t.markApproved(),
                                        .tone = TabroStatus::info,
                                        .onPress = busy ? std::function<void()>() : [this, id] { _approve(id); }};
        // Gathers the texts that decide the row's height, for measureKey.
        QStringList measure{row.title, row.body};
        // A slot's text is marked with a control character, so it differs from the same words
        // typed as plain text.
        if (row.waBody)
            for (const TemplateText::Run& run : row.waBody->runs())
                measure << (run.slot ? u"\x1e"_s : QString()) + run.text;
        // An absent part leaves a "-", which keeps the positions fixed: a text can't pass from one
        // part to another unnoticed.
        for (const std::optional<TabroCellPart>* part : {&row.chip, &row.switchOff, &row.approve})
            measure << (*part ? (*part)->text : u"-"_s);
        // The separator keeps the pieces apart: "ab" and "c" give another key than "a" and "bc".
        row.measure = measure.join(QChar(0x1f));
        rows.push_back(std::move(row));
    }
    _rows->setRows(std::move(rows));
}

#include "moc_templates_tab.cpp"
