/*
 * Keeps the kitchen voice settings on screen in step with the server's record. _load() and _save()
 * both hand the answer to _take(), which stores it in _voice, fills the phrase fields and calls
 * apply(). apply() redraws from _voice and from the widgets kept per event code in _events, and
 * also runs on a change of language, of theme or of the running calls. The main switch is saved at
 * once, while the event switches and phrases wait in their widgets until the save button runs
 * _savePhrases().
 */
#include "ui/branch/kitchen_voice_block.h"

#include "i18n/common/strings.h"
#include "native/tabro_host.h"
#include "state/common/business_controller.h"
#include "state/settings/branch_settings_api.h"
#include "theme/tabro_theme.h"
#include "ui/branch/kitchen_block_parts.h"
#include "ui/common/bound_texts.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/theme_inks.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/screen_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {} // namespace

// Hands out the static pointer by reference, so assigning to the result installs the speech for
// the whole process. Nothing here deletes what it points to.
TabroSpeech*& kitchenSystemSpeech() {
    static TabroSpeech* speech = nullptr;
    return speech;
}

// Made on the first call and shared from then on; assigning to the result replaces the speaker for
// every voice block. An empty function is allowed, as _listen() tests it before the call.
KitchenVoiceSpeaker& kitchenVoiceSpeaker() {
    static KitchenVoiceSpeaker speaker = &KitchenVoiceBlock::_systemSpeak;
    return speaker;
}

// Looks the speech up at each call, so one installed after the speaker was made is still used.
void KitchenVoiceBlock::_systemSpeak(const QString& text, const QString& language) {
    try {
        // Only "kk" selects the Kazakh voice; another code is spoken as Russian.
        if (TabroSpeech* speech = kitchenSystemSpeech())
            speech->say(text, language == u"kk"_s ? u"kk-KZ"_s : u"ru-RU"_s);
    } catch (...) {
        // Nothing heard is all the user learns of a missing voice.
    }
}

// The position of a slot decides its value, not its name. With the slots a, b and c the text "{a},
// {b}, {c}" becomes "101", the sample type in the given language, and "14:30"; a fourth slot would
// get "14:30" too.
QString KitchenVoiceBlock::_sample(const QString& text, const QStringList& slots, const QString& language) {
    QString sample = text;
    for (qsizetype i = 0; i < slots.size(); ++i) {
        const QString value = i == 0   ? u"101"_s
                              : i == 1 ? stringsFor(language).settings().voiceSampleType()
                                       : u"14:30"_s;
        // Replaces each occurrence of the slot. A name in braces that is not among the slots stays
        // in the text as it is.
        sample.replace(u'{' + slots[i] + u'}', value);
    }
    return sample;
}

KitchenVoiceBlock::KitchenVoiceBlock(BusinessController& controller, QWidget* parent)
    : AppScreen(controller, parent) {
    setObjectName(u"kitchenVoiceBlock"_s);
    setMaximumWidth(720);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    _content = new QWidget(this);
    outer->addWidget(_content);
    auto* lines = new QVBoxLayout(_content);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(8);
    // Made without texts or a value: apply() sets them once there is a record.
    _main = new TabroSwitchRow({}, _content);
    _main->setObjectName(u"kdsVoice"_s);
    lines->addWidget(boundTexts(this).text(inkedLabel(_content, {}, 16, 600, LabelInk::text),
                                           &SettingsTexts::voiceTitle));
    lines->addWidget(_main);
    _eventsLayout = new QVBoxLayout;
    _eventsLayout->setSpacing(8);
    lines->addLayout(_eventsLayout);
    _saveButton = new TabroButton({.kind = TabroButtonKind::secondary, .key = u"saveVoice"_s}, _content);
    lines->addWidget(_saveButton, 0, Qt::AlignLeft);
    // Hidden until _take() has stored a record; apply() then shows it.
    _content->hide();

    connect(&calls(), &TabroScreenCalls::changed, this, [this] { apply(); });
    // Both calls end in apply(), which stops after hiding the content while _voice is empty. They
    // come after the widgets are made because apply() uses those pointers.
    retranslate();
    restyle();
    _load();
}

// Finds the widgets of an event or makes them on first use, so typed text outlives a redraw. The
// reference points into the hash, and a later insert may move the hash's values: finish with it
// before asking for another code.
KitchenVoiceBlock::Event& KitchenVoiceBlock::_event(const QString& code) {
    auto found = _events.find(code);
    if (found != _events.end())
        return *found;
    Event e;
    e.card = new QWidget;
    auto* inner = new QWidget;
    auto* lines = new QVBoxLayout(inner);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(6);
    e.on = new TabroSwitchRow({}, inner);
    e.on->setObjectName(u"voiceOn-"_s + code);
    lines->addWidget(e.on);
    e.phrases = new QWidget(inner);
    auto* phraseLines = new QVBoxLayout(e.phrases);
    phraseLines->setContentsMargins(0, 0, 0, 0);
    phraseLines->setSpacing(4);
    // Adds a caption, a field and a listen button for one language. The label and field come in as
    // references to pointers, so the call fills the members of e.
    const auto phraseRow = [&](const QString& language, QLabel*& label, QLineEdit*& field) {
        label = tabroMakeLabel(e.phrases, {});
        phraseLines->addWidget(label);
        auto* row = new QHBoxLayout;
        row->setSpacing(8);
        field = new QLineEdit(e.phrases);
        field->setObjectName(u"voice-"_s + code + u'-' + language);
        row->addWidget(field, 1);
        // The button keeps the code and the language, not the event: e is a local that is copied
        // into the hash at the end, and _listen() looks the stored one up.
        auto* listen = new TabroRoundButton(TabroIcon::named(u"volume_up").toIcon(), QString(),
                                            [this, code, language] { _listen(code, language); });
        listen->setObjectName(u"listen-"_s + code + u'-' + language);
        e.listens.append(listen);
        row->addWidget(listen);
        phraseLines->addLayout(row);
    };
    phraseRow(u"ru"_s, e.ruLabel, e.ru);
    phraseRow(u"kk"_s, e.kkLabel, e.kk);
    e.slotsHint = tabroMakeLabel(e.phrases, {});
    e.slotsHint->setObjectName(u"voiceSlots-"_s + code);
    phraseLines->addWidget(e.slotsHint);
    lines->addWidget(e.phrases);
    auto* card = new TabroCard({.child = inner});
    auto* holder = new QVBoxLayout(e.card);
    holder->setContentsMargins(0, 0, 0, 0);
    holder->addWidget(card);
    e.card->setObjectName(u"voiceEvent-"_s + code);
    // The card belongs to the content from here on, but has no place in a layout until apply()
    // adds it, so it stays hidden.
    e.card->setParent(_content);
    e.card->hide();
    return *_events.insert(code, e);
}

// An unknown code and a missing record both give an empty list, with which _sample() leaves the
// text unchanged.
QStringList KitchenVoiceBlock::_slotsOf(const QString& code) const {
    if (_voice)
        for (const KdsVoiceEvent& event : _voice->events)
            if (event.event == code)
                return event.placeholders;
    return {};
}

// 160 stands in both when there is no record and when the record sets no limit.
int KitchenVoiceBlock::_maxLength() const {
    return _voice ? _voice->maxLength.value_or(160) : 160;
}

// Speaks what the field holds now, saved or not. The code must already have its widgets, which
// holds for the listen buttons, since _event() makes both together and no entry is removed.
void KitchenVoiceBlock::_listen(const QString& code, const QString& language) {
    const Event& e = _events[code];
    const QString text = (language == u"kk"_s ? e.kk : e.ru)->text();
    if (const KitchenVoiceSpeaker& speaker = kitchenVoiceSpeaker())
        speaker(_sample(text, _slotsOf(code), language), language);
}

// Merges a record from the server with what the user may have changed meanwhile. Events that this
// record no longer lists keep their widgets, and apply() hides them.
void KitchenVoiceBlock::_take(const KdsVoice& settings) {
    _voice = settings;
    const auto fill = [](QLineEdit* field, QString& filled, const QString& text) {
        // A phrase changed here since it was last filled keeps what the user typed.
        if (field->text() == filled)
            field->setText(text);
        // Moves on even when the field was kept. Filled with "A", changed to "B" and answered with
        // "C", the field still shows "B" and is compared with "C" next time.
        filled = text;
    };
    for (const KdsVoiceEvent& event : settings.events) {
        Event& e = _event(event.event);
        fill(e.ru, e.filledRu, event.textRu);
        fill(e.kk, e.filledKk, event.textKk);
        const bool enabled = event.enabled;
        // The same rule for the switch: it follows the server only while it stands where it was
        // last filled.
        if (e.enabled == e.filledEnabled)
            e.enabled = enabled;
        e.filledEnabled = enabled;
    }
    apply();
}

// When no record comes back, _take() is not called and the block stays as it was, which is hidden
// if nothing was loaded before.
void KitchenVoiceBlock::_load() {
    calls().run(u"load"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto voiceCall = guard(this, [c] { return BranchSettingsApi::kdsVoice(*c); });
        const std::optional<KdsVoice> voice = co_await ticket.step(voiceCall);
        if (voice)
            _take(*voice);
    });
}

// The change is copied into the coroutine, which goes on after the caller's argument is gone.
// Without an answer nothing is taken and no success is shown.
void KitchenVoiceBlock::_save(KdsVoiceChange change) {
    calls().run(u"save"_s, [this, change](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto saveCall = guard(this, [c, change] { return BranchSettingsApi::saveKdsVoice(*c, change); });
        const std::optional<KdsVoice> saved = co_await ticket.step(saveCall);
        if (!saved)
            co_return;
        _take(*saved);
        showInfo(this, Strings::of(this).settings().voiceSaved());
    });
}

// Sends every event of the record in the record's order, those switched off included, with the
// texts as they stand in the fields.
void KitchenVoiceBlock::_savePhrases() {
    if (!_voice)
        return;
    QList<KdsVoiceEvent> events;
    for (const KdsVoiceEvent& event : _voice->events) {
        const QString& code = event.event;
        const auto found = _events.find(code);
        Event* e = found == _events.end() ? nullptr : &*found;
        events.append({.event = code,
                       .enabled = e && e->enabled,
                       .textRu = e ? e->ru->text() : QString(),
                       .textKk = e ? e->kk->text() : QString()});
        // What is sent is the server's once saved: its answer fills these fields.
        if (e) {
            // Text typed while the save is running differs from this mark, so _take() keeps it
            // when the answer arrives.
            e->filledRu = e->ru->text();
            e->filledKk = e->kk->text();
            e->filledEnabled = e->enabled;
        }
    }
    _save({.events = events});
}

// The events' captions take their ink in apply().
void KitchenVoiceBlock::restyle() {
    apply();
}

// Draws the whole block from _voice and _events. It never fills the phrase fields, so it can run
// at any time without losing typed text.
void KitchenVoiceBlock::apply() {
    _content->setVisible(_voice.has_value());
    if (!_voice)
        return;
    const SettingsTexts& t = Strings::of(this).settings();
    const TabroTheme& theme = TabroTheme::of(this);
    // Without this right the switches get no handler, the save button gets no action and the
    // fields are disabled; listening still works.
    const bool can = BranchSettingsApi::canManageKitchen(controller());
    const bool speaking = _voice->enabled;
    TabroSwitchRowParams main{.title = t.voiceOn(), .note = t.voiceNote(), .value = speaking};
    if (can)
        main.onChanged = [this](bool on) {
            // The save ends in apply(), which gives this switch new params, the handler that is
            // running among them; hence the way through kitchenLater().
            kitchenLater(this, [this, on] { _save({.enabled = on}); });
        };
    // The switch is given the value of the record, so a new position is settled only when the
    // save's answer reaches _take().
    _main->setParams(std::move(main));

    // Hides all cards first, so an event missing from the current record stays out of sight.
    // Emptying the layout below deletes only its items; the cards live on in _events.
    for (Event& e : _events)
        e.card->hide();
    // The cards in the server's order.
    while (_eventsLayout->count() > 0)
        delete _eventsLayout->takeAt(0);
    const int maxLength = _maxLength();
    for (const KdsVoiceEvent& event : _voice->events) {
        const QString& code = event.event;
        Event& e = _event(code);
        _eventsLayout->addWidget(e.card);
        e.card->setVisible(speaking);
        TabroSwitchRowParams on{.title = t.voiceEvent(code), .value = e.enabled};
        if (can)
            on.onChanged = [this, code](bool value) {
                kitchenLater(this, [this, code, value] {
                    // Changes only the local state; the server hears of it when the save button is
                    // pressed.
                    _events[code].enabled = value;
                    apply();
                });
            };
        e.on->setParams(std::move(on));
        // The phrases of an event that is off are hidden but keep their text, which is still sent
        // on a save.
        e.phrases->setVisible(e.enabled);
        e.ruLabel->setText(t.voiceRussian());
        e.kkLabel->setText(t.voiceKazakh());
        tabroStyleLabel(e.ruLabel, 12, 500, theme.neutrals.muted);
        tabroStyleLabel(e.kkLabel, 12, 500, theme.neutrals.muted);
        for (QLineEdit* field : {e.ru, e.kk}) {
            field->setMaxLength(maxLength);
            field->setEnabled(can);
        }
        for (QWidget* listen : e.listens)
            listen->setToolTip(t.voiceListen());
        const QStringList& slots = event.placeholders;
        e.slotsHint->setVisible(!slots.isEmpty());
        e.slotsHint->setText(t.voiceSlots(slots));
        tabroStyleLabel(e.slotsHint, 12, 400, theme.neutrals.muted);
    }
    _saveButton->setVisible(speaking);
    TabroButtonParams save{.label = t.voiceSave(), .kind = TabroButtonKind::secondary, .key = u"saveVoice"_s};
    if (can)
        save.action = [this] { kitchenLater(this, [this] { _savePhrases(); }); };
    _saveButton->setParams(std::move(save));
}

#include "moc_kitchen_voice_block.cpp"
