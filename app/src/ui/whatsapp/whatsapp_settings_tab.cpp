/*
 * Draws the WhatsApp settings page from three server answers (settings, quick replies, company
 * settings) and sends its changes back. _load() stores the answers, _draw() builds a new column of
 * eight sections from the stored state, and apply() then decides which buttons and tiles can be
 * pressed and which field errors show. The text inputs and the quick replies editor are made once
 * and moved from column to column, while the other section widgets are made anew by each draw. A
 * server action goes through _act(), which refuses a second one while the first runs, hands the
 * answer to the stored state and reports it to the user.
 */
#include "ui/whatsapp/whatsapp_settings_tab.h"

#include "i18n/common/strings.h"
#include "native/tabro_clipboard.h"
#include "state/common/business_controller.h"
#include "state/control/receipts_control_api.h"
#include "ui/chats/chat_card.h"
#include "ui/common/bound_texts.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/page_loading.h"
#include "ui/common/redrawn_column.h"
#include "ui/common/retext.h"
#include "ui/common/theme_inks.h"
#include "ui/common/wrap_layout.h"
#include "ui/whatsapp/code_channel_tile.h"
#include "ui/whatsapp/quick_replies_editor.h"
#include "widgets/components.h"
#include "widgets/kit_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// Kept apart from the action key, so busy() does not count the first load.
const QString kLoad = u"load"_s;
// One key for every server action of the page: one busy flag, one action at a time.
const QString kAction = u"action"_s;
// The two channel codes this page knows. They are compared with the entries of the company's
// guestCodeChannels list, which may hold other codes too.
const QString kWhatsapp = u"WHATSAPP"_s;
const QString kSms = u"SMS"_s;
constexpr int kLabelWidth = 160;
constexpr int kTemplateSideBySide = 420;

// A plain-text label that a new theme re-colours in place.
QLabel* styled(const QString& text, double size, int weight, LabelInk ink, const QString& key = {}) {
    return inkedLabel(nullptr, text, size, weight, ink, key);
}
QLabel* muted(const QString& text, double size, const QString& key = {}) {
    return styled(text, size, 400, LabelInk::muted, key);
}

// A label in muted type at least 160 wide, then its value; the pair wraps when narrow.
QWidget* labelled(BoundTexts& texts, TextOf label, QWidget* value) {
    auto* line = new QWidget;
    auto* wrap = new WrapLayout(line, 8, true);
    wrap->setContentsMargins(0, 0, 0, 0);
    QLabel* caption = texts.text(muted({}, 14), std::move(label));
    caption->setWordWrap(false);
    caption->setMinimumWidth(kLabelWidth);
    wrap->addWidget(caption);
    wrap->addWidget(value);
    return line;
}

// A form section whose title and note follow the language.
TabroFormSection* section(BoundTexts& texts, const QString& key, QString (WhatsappTexts::*title)() const,
                          QString (WhatsappTexts::*note)() const, std::vector<QWidget*> fields,
                          QWidget* trailing = nullptr) {
    auto* made = new TabroFormSection({.note = QString(), .fields = std::move(fields), .trailing = trailing});
    made->setObjectName(key);
    // The callback holds pointers to the text methods, not the texts themselves, so each run reads
    // the words from the Strings it is given.
    texts.bind(made, [made, title, note](const Strings& now) {
        made->setTitle((now.whatsapp().*title)());
        made->setNote((now.whatsapp().*note)());
    });
    return made;
}

// A field group whose label follows the language.
TabroFieldGroup* group(BoundTexts& texts, TextOf label, QWidget* child) {
    auto* made = new TabroFieldGroup({.child = child});
    texts.bind(made, [made, label = std::move(label)](const Strings& now) { made->setTexts(label(now)); });
    return made;
}

// The key becomes the object name. Callers in this page pass an empty text and let BoundTexts fill
// it in.
TabroChip* chip(const QString& text, TabroStatus tone, const QString& key) {
    auto* c = new TabroChip(text, tone);
    c->setObjectName(key);
    return c;
}

// No rating, or one not listed here, gives the neutral tone: an empty optional equals none of the
// three strings.
TabroStatus qualityTone(const std::optional<QString>& quality) {
    if (quality == u"GREEN")
        return TabroStatus::success;
    if (quality == u"YELLOW")
        return TabroStatus::attention;
    if (quality == u"RED")
        return TabroStatus::problem;
    return TabroStatus::neutral;
}

// A status not named here counts as a problem, so "REJECTED" and any value the page does not know
// both get the problem tone. Only "MISSING" is neutral.
TabroStatus templateTone(const QString& status) {
    if (status == u"APPROVED")
        return TabroStatus::success;
    if (status == u"PENDING" || status == u"IN_APPEAL")
        return TabroStatus::attention;
    if (status == u"MISSING")
        return TabroStatus::neutral;
    return TabroStatus::problem;
}

// A server time as the page shows it; a time that does not read is shown as the server wrote it.
QString timeText(const QString& value) {
    const QString shown = chatTime(QVariant(value));
    return shown.isEmpty() ? value : shown;
}

// A template: its texts, and its status chip at the right from 420 wide (times the text scale),
// under the texts narrower.
class TemplateRow : public QWidget {
public:
    // Both widgets go into this row's layout, so the row becomes their parent. The status is also
    // kept by pointer, because place() must find its layout item again to change the alignment.
    TemplateRow(QWidget* texts, TabroChip* status) : _status(status) {
        _layout = new QBoxLayout(QBoxLayout::LeftToRight, this);
        _layout->setContentsMargins(0, 6, 0, 6);
        _layout->addWidget(texts, 1);
        _layout->addWidget(status, 0, Qt::AlignTop | Qt::AlignLeft);
        // The real width is not known yet, so the row starts from the unscaled limit: side by side
        // at a text scale of 1, stacked at any larger scale. The first resize settles it.
        place(kTemplateSideBySide);
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        // The direction is chosen again at every resize, from the width the row has just been
        // given.
        place(width());
        QWidget::resizeEvent(event);
    }

private:
    void place(int width) {
        // The limit grows with the text. At scale 1 a row 500 wide is side by side; at scale 1.5
        // the limit is 630 and the same row is stacked.
        const bool side = width >= kTemplateSideBySide * tabroTextScale(this);
        _layout->setDirection(side ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
        _layout->setSpacing(side ? 12 : 4);
        // The alignment has to change with the direction: the chip sits at the right edge beside
        // the texts, but lines up with their left edge when it is under them.
        _layout->setAlignment(_status, side ? (Qt::AlignTop | Qt::AlignRight) : (Qt::AlignTop | Qt::AlignLeft));
    }
    QBoxLayout* _layout;
    TabroChip* _status;
};
} // namespace

// The three answers travel as one value, so the page takes all of them or none.
struct WhatsappSettingsTab::Loaded {
    WhatsappSettings settings;
    QList<QuickReply> replies;
    CompanySettings company;
};

// Builds the parts that outlive a redraw and shows the loading page until the first column is
// ready. The inputs start hidden as children of the page; a section shows its own input once it
// has laid it out. _load() comes last, since its answer is written into the inputs and the editor
// made above it.
WhatsappSettingsTab::WhatsappSettingsTab(BusinessController& controller, QWidget* parent)
    : AppScreen(controller, parent) {
    setObjectName(u"whatsappSettingsTab"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    _stack = new QStackedWidget(this);
    _stack->addWidget(new PageLoading(this));
    layout->addWidget(_stack);
    _column = std::make_unique<RedrawnColumn>(_stack);

    const auto idField = [this](const QString& key) {
        auto* field = new QLineEdit(this);
        field->setObjectName(key);
        // Only a hint for on-screen keyboards: other characters can still be typed or pasted,
        // which is why identifierValid() checks the text as well.
        field->setInputMethodHints(Qt::ImhDigitsOnly);
        field->hide();
        connect(field, &QLineEdit::textChanged, this, [this] { apply(); });
        return field;
    };
    _phoneNumberId = idField(u"waPhoneNumberId"_s);
    _wabaId = idField(u"waWabaId"_s);
    _appId = idField(u"waAppId"_s);
    _testPhone = new QLineEdit(this);
    _testPhone->setObjectName(u"waTestPhone"_s);
    _testPhone->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    _testPhone->hide();
    connect(_testPhone, &QLineEdit::textChanged, this, [this] { apply(); });
    // The editor knows nothing of the server. It hands over its rows, and _saveQuick() sends them.
    _quick = new QuickRepliesEditor([this](QList<QuickReply> replies) { _saveQuick(replies); }, this);
    _quick->hide();

    // The start and end of a call reach the buttons through this signal, so the code that runs a
    // call need not enable them again itself.
    connect(&calls(), &TabroScreenCalls::changed, this, [this] { apply(); });
    _load();
}

// Defaulted here and not in the class, because destroying _column needs the full RedrawnColumn
// type, which is included above.
WhatsappSettingsTab::~WhatsappSettingsTab() = default;

bool WhatsappSettingsTab::busy() const {
    return calls().busy(kAction);
}

// Spaces at the ends are ignored, and an empty text is valid because an id may be left out.
// Otherwise the whole text must be 5 to 32 digits: " 12345 " passes, while "1234" and "12a45" do
// not.
bool WhatsappSettingsTab::identifierValid(const QString& text) {
    static const QRegularExpression digits(QRegularExpression::anchoredPattern(u"[0-9]{5,32}"_s));
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() || digits.match(trimmed).hasMatch();
}

// Asks for the three answers one after another, each call starting only when the one before has
// answered. If one fails, no Loaded is returned. It works from the controller alone and touches no
// member of the page.
QCoro::Task<WhatsappSettingsTab::Loaded> WhatsappSettingsTab::_loadAll(BusinessController& c) {
    auto settingsCall = WhatsappApi(c).whatsappSettings();
    WhatsappSettings settings = co_await std::move(settingsCall);
    auto repliesCall = WhatsappApi(c).quickReplies();
    QList<QuickReply> replies = co_await std::move(repliesCall);
    auto companyCall = ReceiptsControlApi::companySettings(c);
    CompanySettings company = co_await std::move(companyCall);
    co_return Loaded{.settings = std::move(settings), .replies = std::move(replies), .company = std::move(company)};
}

void WhatsappSettingsTab::_load() {
    // One guarded load of all three: a retry of the loading frame runs the whole load again.
    calls().run(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // The inner lambda takes this pointer by value, so it needs nothing else from the page to
        // start the load again.
        BusinessController* c = &controller();
        auto loadCall = guard(this, [c] { return _loadAll(*c); });
        // Without a value the load ends here: nothing is stored, nothing is drawn and loaded() is
        // not emitted.
        const std::optional<Loaded> loaded = co_await ticket.step(loadCall);
        if (!loaded)
            co_return;
        // _replies and _channels must be set before _fill(), because _fill() draws and _draw()
        // does nothing until all three stored answers are there.
        _replies = loaded->replies;
        _channels = loaded->company.guestCodeChannels;
        _quick->setSaved(loaded->replies);
        _fill(loaded->settings);
        // Needs "this->": the local variable of the same name hides the signal.
        Q_EMIT this->loaded();
    });
}

// Takes a settings answer as the new saved state, writes its ids into the fields and redraws. An
// id the server does not have becomes an empty field.
void WhatsappSettingsTab::_fill(const WhatsappSettings& settings) {
    // Stored before the fields are written: setText() can emit textChanged, which runs apply(),
    // and that compares the fields with _settings.
    _settings = settings;
    _phoneNumberId->setText(settings.phoneNumberId.value_or(QString()));
    _wabaId->setText(settings.wabaId.value_or(QString()));
    _appId->setText(settings.appId.value_or(QString()));
    _draw();
}

// Rebuilds the whole column from the stored state. It can be called at any time after a change,
// and returns at once while any of the three answers is still absent. Whoever changes _settings,
// _channels or _testResult calls it so that the sections show the new values.
void WhatsappSettingsTab::_draw() {
    if (!_settings || !_replies || !_channels)
        return;
    // Lives until the end of the method, because hiding an input and giving it a new parent takes
    // the focus from it.
    const KeepFocus focus(this);
    BoundTexts& t = boundTexts(this);
    _column->begin();
    // The inputs move into the new column: what is typed, and where, stays.
    for (QWidget* input : std::initializer_list<QWidget*>{_phoneNumberId, _wabaId, _appId, _testPhone, _quick}) {
        // A widget is deleted together with its parent, so the kept inputs must belong to the page
        // again before the old column goes. A new input that is to survive a redraw has to be
        // added to this list.
        input->hide();
        input->setParent(this);
    }
    // Both lists point to widgets of the old column. The section builders fill them again, and
    // apply() walks them, so no old pointer may stay.
    _idErrors.clear();
    _tiles.clear();

    auto* column = new QWidget;
    column->setObjectName(u"whatsappSettings"_s);
    auto* sections = new QVBoxLayout(column);
    sections->setContentsMargins(0, 0, 0, 0);
    sections->setSpacing(16);
    // A braced list is evaluated from left to right, so the sections are made in the order they
    // are shown. All of them must exist before apply() below, which uses the buttons they store in
    // members.
    for (QWidget* section : {_numberSection(t), _idsSection(t), _keysSection(t), _channelsSection(t),
                             _repliesSection(t), _templatesSection(t), _testSection(t), _quickSection(t)})
        sections->addWidget(section);
    _column->finish(column);
    apply();
}

// Shows the connection state, what is known of the number, and the last error. The refresh button
// is the section's trailing widget.
QWidget* WhatsappSettingsTab::_numberSection(BoundTexts& t) {
    const WhatsappSettings& s = *_settings;
    std::vector<QWidget*> fields;
    const bool off = !s.serverOn();
    // A server that is off outranks the connection: even with connected set, the chip says the
    // server is off and takes the attention tone.
    const auto state = off           ? &WhatsappTexts::serverOff
                       : s.connected ? &WhatsappTexts::connected
                                     : &WhatsappTexts::notConnected;
    auto* stateLine = new QWidget;
    auto* stateLayout = new QHBoxLayout(stateLine);
    stateLayout->setContentsMargins(0, 0, 0, 0);
    stateLayout->addWidget(t.text(
        chip({}, s.connected && !off ? TabroStatus::success : TabroStatus::attention, u"waConnected"_s),
        state));
    stateLayout->addStretch(1);
    fields.push_back(stateLine);
    if (!s.phone) {
        fields.push_back(t.text(muted({}, 14, u"waNoPhone"_s), &WhatsappTexts::numberUnknown));
    } else {
        const WhatsappPhone& phone = *s.phone;
        QStringList parts;
        // Either part may be absent. With both, they are joined by a dot; with one, it stands
        // alone with no dot.
        for (const std::optional<QString>& part : {phone.displayPhoneNumber, phone.verifiedName})
            if (part)
                parts.append(*part);
        fields.push_back(styled(parts.join(u" · "_s), 18, 600, LabelInk::text, u"waPhone"_s));
        // An absent status becomes an empty string, which is not "CONNECTED", so the chip takes
        // the attention tone.
        const QString status = phone.status.value_or(QString());
        fields.push_back(
            labelled(t, &WhatsappTexts::statusLabel,
                     t.text(chip({}, status == u"CONNECTED" ? TabroStatus::success : TabroStatus::attention,
                                 u"waPhoneStatus"_s),
                            [status](const Strings& now) { return now.whatsapp().numberStatus(status); })));
        fields.push_back(
            labelled(t, &WhatsappTexts::quality,
                     t.text(chip({}, qualityTone(phone.qualityRating), u"waQuality"_s),
                            [quality = phone.qualityRating.value_or(QString())](const Strings& now) {
                                return now.whatsapp().qualityName(quality);
                            })));
        // The optional limit goes to limitName() as it is, so the wording for an absent limit is
        // chosen there.
        QLabel* limit = t.text(styled({}, 14, 400, LabelInk::text, u"waLimit"_s),
                               [messaging = phone.messagingLimit](const Strings& now) {
                                   return now.whatsapp().limitName(messaging);
                               });
        limit->setWordWrap(false);
        fields.push_back(labelled(t, &WhatsappTexts::limit, limit));
        if (s.phoneCheckedAt)
            fields.push_back(
                t.text(muted({}, 12, u"waPhoneChecked"_s), [at = *s.phoneCheckedAt](const Strings& now) {
                    return now.whatsapp().checkedAt(timeText(at));
                }));
    }
    // Outside the branches above, so an error can show together with a known number as well as
    // without one.
    if (s.phoneError)
        fields.push_back(styled(*s.phoneError, 13, 400, LabelInk::problem, u"waPhoneError"_s));
    // Made without an action; apply() gives it one when the server is on and no action runs. The
    // member points to the button of the newest column.
    _refreshButton = t.text(new TabroButton({.glyph = TabroIcon::named(u"refresh"),
                                             .kind = TabroButtonKind::secondary,
                                             .compact = true,
                                             .key = u"waRefresh"_s}),
                            &WhatsappTexts::refresh);
    return section(t, u"waNumber"_s, &WhatsappTexts::number, &WhatsappTexts::numberNote, fields,
                   _refreshButton);
}

QWidget* WhatsappSettingsTab::_idsSection(BoundTexts& t) {
    std::vector<QWidget*> fields;
    using Text = QString (WhatsappTexts::*)() const;
    // Puts an input, its hint and its error into one group. The error label is always made, then
    // shown or hidden by apply() through the pair stored in _idErrors, so typing does not need a
    // redraw.
    const auto field = [&](QLineEdit* input, Text label, Text hint) {
        auto* box = new QWidget;
        auto* stack = new QVBoxLayout(box);
        stack->setContentsMargins(0, 0, 0, 0);
        stack->setSpacing(4);
        stack->addWidget(input);
        // _draw() hid the input before moving it, and a widget hidden explicitly stays hidden in
        // its new parent until it is shown.
        input->show();
        QLabel* hintLabel = t.text(muted({}, 12), hint);
        // Caps the hint at two lines of its own font plus 2 pixels: with a line spacing of 15 that
        // is 32.
        hintLabel->setMaximumHeight(2 * hintLabel->fontMetrics().lineSpacing() + 2);
        stack->addWidget(hintLabel);
        QLabel* error = t.text(styled({}, 12, 400, LabelInk::problem,
                                               input->objectName() + u"-error"_s),
                               &WhatsappTexts::onlyDigits);
        stack->addWidget(error);
        _idErrors.emplace_back(input, error);
        fields.push_back(group(t, label, box));
    };
    field(_phoneNumberId, &WhatsappTexts::phoneNumberId, &WhatsappTexts::phoneNumberIdHelp);
    field(_wabaId, &WhatsappTexts::wabaId, &WhatsappTexts::wabaIdHelp);
    field(_appId, &WhatsappTexts::appId, &WhatsappTexts::appIdHelp);
    auto* buttonLine = new QWidget;
    auto* buttons = new QHBoxLayout(buttonLine);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch(1);
    // Stays without an action until apply() finds the ids both changed and valid.
    _saveIdsButton = t.text(new TabroButton({.key = u"waSaveIds"_s}), &WhatsappTexts::saveIds);
    buttons->addWidget(_saveIdsButton);
    fields.push_back(buttonLine);
    return section(t, u"waIds"_s, &WhatsappTexts::ids, &WhatsappTexts::idsNote, fields);
}

QWidget* WhatsappSettingsTab::_keysSection(BoundTexts& t) {
    // The chips tell only whether each key is set; the section is given no key text to show.
    const auto keyChip = [&](bool set, const QString& key) {
        return t.text(chip({}, set ? TabroStatus::success : TabroStatus::attention, key),
                      set ? &WhatsappTexts::keySet : &WhatsappTexts::keyNotSet);
    };
    return section(
        t, u"waKeys"_s, &WhatsappTexts::keys, &WhatsappTexts::keysNote,
        {labelled(t, &WhatsappTexts::accessKey, keyChip(_settings->accessTokenSet, u"waAccessKey"_s)),
         labelled(t, &WhatsappTexts::appSecret, keyChip(_settings->appSecretSet, u"waAppSecret"_s))});
}

QWidget* WhatsappSettingsTab::_repliesSection(BoundTexts& t) {
    // One read-only value in a card. A present value gets selectable text and a copy button. An
    // absent one gets a muted label, with the absent text if there is one: the address passes
    // none, so its label stays empty.
    const auto valueBox = [&](TextOf label, const std::optional<QString>& value, TextOf absent,
                              const QString& key) {
        auto* row = new QWidget;
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(8);
        QLabel* shown =
            value ? styled(*value, 14, 500, LabelInk::text, key) : muted({}, 14, key);
        if (!value && absent)
            t.text(shown, std::move(absent));
        shown->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        line->addWidget(shown, 1);
        if (value) {
            auto* copy = new QToolButton;
            copy->setObjectName(key + u"-copy"_s);
            copy->setAutoRaise(true);
            copy->setCursor(Qt::PointingHandCursor);
            copy->setIcon(TabroIcon::named(u"content_copy").toIcon());
            t.tip(copy, &WhatsappTexts::copy);
            // Copied into the click handler, because _settings is replaced by later answers while
            // the handler needs the value this button was drawn with.
            const QString copied = *value;
            connect(copy, &QToolButton::clicked, this, [this, copied] {
                TabroClipboard::write(copied);
                showInfo(this, Strings::of(this).whatsapp().copied());
            });
            line->addWidget(copy, 0, Qt::AlignTop);
        }
        return group(t, std::move(label), new TabroCard({.child = row, .padding = {12, 8, 8, 8}}));
    };
    return section(t, u"waReplies"_s, &WhatsappTexts::replies, &WhatsappTexts::repliesNote,
                   {valueBox(&WhatsappTexts::address, _settings->webhookUrl, {}, u"waAddress"_s),
                    valueBox(&WhatsappTexts::verifyString, _settings->verifyToken,
                             &WhatsappTexts::verifyAfterSave, u"waVerify"_s)});
}

QWidget* WhatsappSettingsTab::_channelsSection(BoundTexts& t) {
    // Taken once for both tiles. A tile's on state is fixed when it is built, so a switched
    // channel shows only after the redraw that follows the server's answer.
    const QStringList on = _enabledChannels();
    std::vector<QWidget*> fields;
    using Text = QString (WhatsappTexts::*)() const;
    const auto tile = [&](const QString& code, Text title, Text hint, bool connected) {
        // The key ends in the channel code, and apply() reads the code back from the tile's object
        // name by cutting off the "waCode-" prefix. The two must change together.
        auto* made = new CodeChannelTile({.on = on.contains(code), .key = u"waCode-"_s + code});
        // The words change in place; the tap stays as the state last set it.
        t.bind(made, [made, title, hint, connected](const Strings& now) {
            const WhatsappTexts& w = now.whatsapp();
            // Starts from the tile's present params and changes only the words, so the onTap that
            // apply() set is kept. apply() does the same the other way round and leaves the words
            // alone.
            CodeChannelTileParams params = made->params();
            params.title = (w.*title)();
            params.hint = (w.*hint)();
            params.chip = connected ? std::nullopt : std::optional(w.codeNotConnected());
            made->setParams(std::move(params));
        });
        _tiles.push_back(made);
        fields.push_back(made);
    };
    tile(kWhatsapp, &WhatsappTexts::codeWhatsapp, &WhatsappTexts::codeWhatsappHint, _settings->connected);
    // Passes true for connected, so the SMS tile never gets the "not connected" chip; only the
    // WhatsApp tile depends on the settings.
    tile(kSms, &WhatsappTexts::codeSms, &WhatsappTexts::codeSmsHint, true);
    fields.push_back(t.text(muted({}, 13, u"waCodeLast"_s), &WhatsappTexts::codeLast));
    return section(t, u"waCodeChannels"_s, &WhatsappTexts::codeTitle, &WhatsappTexts::codeNote, fields);
}

// Shows when the templates were last read, any error, and the templates in two groups. A template
// error does not hide the list: what _settings holds is still drawn under it.
QWidget* WhatsappSettingsTab::_templatesSection(BoundTexts& t) {
    std::vector<QWidget*> fields;
    if (!_settings->templatesCheckedAt)
        fields.push_back(t.text(muted({}, 14, u"waTemplatesChecked"_s), &WhatsappTexts::notReadYet));
    else
        fields.push_back(t.text(muted({}, 12, u"waTemplatesChecked"_s),
                                [at = *_settings->templatesCheckedAt](const Strings& now) {
                                    return now.whatsapp().checkedAt(timeText(at));
                                }));
    if (_settings->templatesError)
        fields.push_back(
            styled(*_settings->templatesError, 13, 400, LabelInk::problem, u"waTemplatesError"_s));
    // Builds one template's row: the translated name with its language, the raw name under it, the
    // reason if it was rejected, and the status chip.
    const auto row = [&](const WhatsappTemplate& each) {
        auto* texts = new QWidget;
        auto* stack = new QVBoxLayout(texts);
        stack->setContentsMargins(0, 0, 0, 0);
        stack->setSpacing(2);
        stack->addWidget(t.text(styled({}, 14, 500, LabelInk::text),
                                [name = each.name, language = each.language](const Strings& now) -> QString {
                                    return now.whatsapp().templateName(name) + u", "_s +
                                           now.whatsapp().language(language);
                                }));
        stack->addWidget(muted(each.name, 12));
        if (each.status == u"REJECTED")
            stack->addWidget(t.text(muted({}, 12), [reason = each.rejectedReason](const Strings& now) {
                return now.whatsapp().rejected(reason);
            }));
        auto* made = new TemplateRow(texts, t.text(chip({}, templateTone(each.status), {}),
                                                   [status = each.status](const Strings& now) {
                                                       return now.whatsapp().templateStatus(status);
                                                   }));
        // The language is part of the name because one template name may come in several
        // languages.
        made->setObjectName(u"waTemplate-"_s + each.name + u'-' + each.language);
        return made;
    };
    // Two passes over the list put the tabro templates first and the others under their own
    // heading, each group in the server's order. The heading is made only if there is at least one
    // other template.
    bool others = false;
    for (const WhatsappTemplate& each : _settings->templates) {
        if (each.tabro)
            fields.push_back(row(each));
        else
            others = true;
    }
    if (others) {
        auto* title = t.text(new TabroSectionLabel(QString()), &WhatsappTexts::otherTemplates);
        title->setObjectName(u"waOtherTemplates"_s);
        fields.push_back(title);
        for (const WhatsappTemplate& each : _settings->templates)
            if (!each.tabro)
                fields.push_back(row(each));
    }
    return section(t, u"waTemplates"_s, &WhatsappTexts::templates, &WhatsappTexts::templatesNote, fields);
}

// Holds the phone input, the last test's outcome and the button. The outcome comes from
// _testResult, so it is still shown when a redraw follows some other action, until a new test
// replaces it.
QWidget* WhatsappSettingsTab::_testSection(BoundTexts& t) {
    std::vector<QWidget*> fields;
    auto* box = new QWidget;
    auto* stack = new QVBoxLayout(box);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(4);
    stack->addWidget(_testPhone);
    _testPhone->show();
    stack->addWidget(t.text(muted({}, 12), &WhatsappTexts::testPhoneHint));
    fields.push_back(group(t, &WhatsappTexts::testPhone, box));
    if (_testResult) {
        const QString& status = _testResult->status;
        // Only "SENT" and "CHECKED" count as success; any other status, known or not, is shown as
        // a failure.
        const bool failed = status != u"SENT" && status != u"CHECKED";
        const auto title = status == u"SENT"      ? &WhatsappTexts::testSent
                           : status == u"CHECKED" ? &WhatsappTexts::testChecked
                                                  : &WhatsappTexts::testFailed;
        auto* notice = new TabroNotice(
            {.tone = failed ? TabroStatus::problem : TabroStatus::success,
             .text = _testResult->message,
             .icon = failed ? TabroIcon::named(u"error_outline") : TabroIcon::named(u"check_circle"),
             .key = u"waTestResult"_s});
        // Only the title follows the language. The message under it is the server's own text and
        // stays as it came.
        t.bind(notice, [notice, title](const Strings& now) { notice->setTexts((now.whatsapp().*title)()); });
        fields.push_back(notice);
    }
    auto* buttonLine = new QWidget;
    auto* buttons = new QHBoxLayout(buttonLine);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch(1);
    _testButton = t.text(new TabroButton({.kind = TabroButtonKind::secondary, .key = u"waTestSend"_s}),
                         &WhatsappTexts::runTest);
    buttons->addWidget(_testButton);
    fields.push_back(buttonLine);
    return section(t, u"waTest"_s, &WhatsappTexts::test, &WhatsappTexts::testNote, fields);
}

QWidget* WhatsappSettingsTab::_quickSection(BoundTexts& t) {
    // The same editor is shown again after _draw() hid it, so rows not yet saved survive redraws
    // caused by other actions.
    _quick->show();
    return section(t, u"waQuick"_s, &WhatsappTexts::quickReplies, &WhatsappTexts::quickRepliesNote, {_quick});
}

// Compares the trimmed fields with the saved ids. An id that was never saved equals an empty
// field, so leaving it blank is no change, while clearing a saved id is one.
bool WhatsappSettingsTab::_idsChanged() const {
    if (!_settings)
        return false;
    const auto differs = [](const QLineEdit* field, const std::optional<QString>& saved) {
        return field->text().trimmed() != saved.value_or(QString());
    };
    return differs(_phoneNumberId, _settings->phoneNumberId) || differs(_wabaId, _settings->wabaId) ||
           differs(_appId, _settings->appId);
}

bool WhatsappSettingsTab::_idsValid() const {
    return identifierValid(_phoneNumberId->text()) && identifierValid(_wabaId->text()) &&
           identifierValid(_appId->text());
}

// The channels that are on and known to this page, without repeats, in the stored order. For
// example ["SMS", "X", "SMS"] gives ["SMS"]. The other codes are left out here but stay in
// _channels.
QStringList WhatsappSettingsTab::_enabledChannels() const {
    QStringList on;
    for (const QString& code : _channels.value_or(QStringList()))
        if ((code == kWhatsapp || code == kSms) && !on.contains(code))
            on.append(code);
    return on;
}

// Turning a channel on is allowed whenever no action runs; turning one off needs a second known
// channel that is on. With ["SMS", "X"] SMS cannot be turned off, because "X" does not count.
bool WhatsappSettingsTab::_canSwitch(const QString& code) const {
    if (busy())
        return false;
    const QStringList on = _enabledChannels();
    // The last known way stays: without it a guest could not sign in.
    return !(on.contains(code) && on.size() == 1);
}

// Brings errors, buttons and tiles into line with the typed text and the running call, without
// building anything. It runs at every keystroke in the page's fields, at every change of the calls
// and after every draw, so it must stay cheap and free to repeat.
void WhatsappSettingsTab::apply() {
    // Typing signals and call changes can arrive before the first column is drawn, when the button
    // members used below have not been set.
    if (!_column->scroll())
        return;
    const bool idle = !busy();
    for (const auto& [field, error] : _idErrors)
        error->setVisible(!identifierValid(field->text()));
    // An empty function takes the action away and so disables the button; the same holds for the
    // buttons below.
    _refreshButton->setAction(idle && _settings->serverOn() ? std::function<void()>([this] { _refresh(); })
                                                            : std::function<void()>());
    _saveIdsButton->setAction(idle && _idsChanged() && _idsValid() ? std::function<void()>([this] { _saveIds(); })
                                                                   : std::function<void()>());
    for (CodeChannelTile* tile : _tiles) {
        // The object name "waCode-SMS" gives "SMS".
        const QString code = tile->objectName().mid(QStringLiteral("waCode-").size());
        CodeChannelTileParams params = tile->params();
        params.onTap = _canSwitch(code) ? std::function<void()>([this, code] { _switchChannel(code); })
                                        : std::function<void()>();
        tile->setParams(std::move(params));
    }
    // Counts characters after trimming, not digits. _test() makes the same check, so the two
    // limits must stay equal.
    _testButton->setAction(idle && _testPhone->text().trimmed().size() >= 5 ? std::function<void()>([this] { _test(); })
                                                                           : std::function<void()>());
    _quick->setBusy(!idle);
}

// The page stays: its labels take the theme's colours in place, the kit's parts paint in them.
template <typename T>
void WhatsappSettingsTab::_act(std::function<QCoro::Task<T>(BusinessController&)> make,
                               std::function<void(const T&)> take, std::function<QString(const WhatsappTexts&)> told) {
    // The single gate for all actions: while one runs, another is dropped, not queued, whichever
    // control asked for it.
    if (busy())
        return;
    // The pressed button turns disabled: its focus must not pass on down the page.
    _column->releaseFocus();
    // The three functions are captured by value, since the task goes on after _act() has returned.
    calls().run(kAction, [this, make, take, told](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // guard() gets a function that makes the call, not a call already started, so the request
        // can be made afresh.
        auto actionCall = guard(this, [c, make] { return make(*c); });
        const std::optional<T> answer = co_await ticket.step(actionCall);
        // Without an answer the stored state and the page stay as they were, and no message is
        // shown from here. With one, the state is updated first and the user is told after.
        if (answer) {
            take(*answer);
            if (told)
                showInfo(this, told(Strings::of(this).whatsapp()));
        }
        // Emitted with or without an answer, once take has run, so a listener sees the updated
        // state.
        Q_EMIT settled();
    });
    // Takes the actions off the buttons at once, now that the call has been started.
    apply();
}

void WhatsappSettingsTab::_refresh() {
    // Checked again here, although apply() gives the button no action in these cases.
    if (!_settings || !_settings->serverOn())
        return;
    _act<WhatsappSettings>([](BusinessController& c) { return WhatsappApi(c).refreshWhatsapp(); },
                           [this](const WhatsappSettings& answer) { _fill(answer); },
                           [](const WhatsappTexts& t) { return t.refreshed(); });
}

void WhatsappSettingsTab::_saveIds() {
    if (!_idsChanged() || !_idsValid())
        return;
    // The ids are read once, before the call, and captured by value: typing while the call runs
    // does not change what is sent.
    const WhatsappIds ids{.phoneNumberId = typedIdentifier(_phoneNumberId->text()),
                          .wabaId = typedIdentifier(_wabaId->text()),
                          .appId = typedIdentifier(_appId->text())};
    _act<WhatsappSettings>([ids](BusinessController& c) { return WhatsappApi(c).saveWhatsappIds(ids); },
                           [this](const WhatsappSettings& answer) { _fill(answer); },
                           [](const WhatsappTexts& t) { return t.saved(); });
}

void WhatsappSettingsTab::_switchChannel(const QString& code) {
    if (!_channels || !_canSwitch(code))
        return;
    // Edits a copy of the full stored list, not the filtered one, so codes unknown to this page
    // are sent back untouched. From ["WHATSAPP", "SMS", "X"], a tap on SMS sends ["WHATSAPP",
    // "X"]. removeAll() is needed in case a code is listed twice.
    QStringList channels = *_channels;
    if (channels.contains(code))
        channels.removeAll(code);
    else
        channels.append(code);
    // Only the channel list is given; the other three values are left empty.
    const auto changes = CompanySettings::changes(std::nullopt, std::nullopt, std::nullopt, channels);
    _act<CompanySettings>(
        [changes](BusinessController& c) { return ReceiptsControlApi::saveCompanySettings(c, changes); },
        [this](const CompanySettings& company) {
            // The server's list becomes the stored one, not the list that was sent. If the call
            // fails, _channels is unchanged and the tiles keep their old state.
            _channels = company.guestCodeChannels;
            _draw();
        },
        [](const WhatsappTexts& t) { return t.saved(); });
}

void WhatsappSettingsTab::_test() {
    const QString phone = _testPhone->text().trimmed();
    if (phone.size() < 5)
        return;
    // No closing message is passed, because the redrawn test section shows the outcome itself,
    // including a test that was answered but failed.
    _act<WhatsappTestResult>([phone](BusinessController& c) { return WhatsappApi(c).testWhatsapp(phone); },
                             [this](const WhatsappTestResult& result) {
                                 _testResult = result;
                                 _draw();
                             },
                             {});
}

void WhatsappSettingsTab::_saveQuick(const QList<QuickReply>& replies) {
    _act<QList<QuickReply>>([replies](BusinessController& c) { return WhatsappApi(c).saveQuickReplies(replies); },
                            [this](const QList<QuickReply>& saved) {
                                // No redraw is needed: the editor is already in the column and
                                // makes its rows again from the saved list.
                                _replies = saved;
                                _quick->setSaved(saved);
                            },
                            [](const WhatsappTexts& t) { return t.saved(); });
}

#include "moc_whatsapp_settings_tab.cpp"
