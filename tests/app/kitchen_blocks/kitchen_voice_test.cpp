// The voice block: the main switch saved at once, the event cards with their phrases sent
// together, samples with the placeholders filled for the phrase's own language through the
// replaceable speaker, and edits not yet saved kept over a save of the main switch.
#include "kitchen_fixture.h"
#include "test_main.h"

#include <QTest>

namespace {

// Builds an event as the server sends it. An empty list of slots leaves the "slots" member out
// altogether, so such an event also tests the reading of an absent list.
QJsonObject voiceEvent(const QString& code, bool enabled, const QString& ru, const QString& kk,
                       const QStringList& slots = {}) {
    QJsonObject e{{"event", code}, {"enabled", enabled}, {"textRu", ru}, {"textKk", kk}};
    if (!slots.isEmpty())
        e.insert("slots", QJsonArray::fromStringList(slots));
    return e;
}

// The three events differ on purpose in what the tests need: one is on and has two slots, one is
// off with a single slot, and one has a code the block does not know and no slots. Their order
// matters, as the saved body is compared as an array.
QJsonArray sampleEvents() {
    return QJsonArray{
        voiceEvent("NEW_ORDER", true, "Новый заказ {number}", "Жаңа тапсырыс {number}", {"number", "type"}),
        voiceEvent("ORDER_LATE", false, "Заказ {number} опаздывает", "{number} кешігіп жатыр", {"number"}),
        voiceEvent("SOMETHING_NEW", true, "Курьер у двери", "Курьер есікте")};
}

// Serves both as the answer to a read and as the answer to a save. No "maxLength" is given, so
// tests that need a certain limit add it themselves.
QJsonObject voice(bool enabled, const QJsonArray& events = sampleEvents()) {
    return QJsonObject{{"enabled", enabled}, {"events", events}};
}

// One phrase handed to a speaker. The language is the block's short code, such as "kk", when taken
// at the speaker seam, and a full tag such as "kk-KZ" when taken at the system speech.
struct Spoken {
    QString text;
    QString language;
};

// The speaker seam for one test: what was handed to it.
struct SpeakerScope {
    QList<Spoken> spoken;
    // A member initialiser runs before the constructor's body, so this copies the speaker in place
    // before the lambda below takes over.
    KitchenVoiceSpeaker before = kitchenVoiceSpeaker();
    SpeakerScope() {
        kitchenVoiceSpeaker() = [this](const QString& text, const QString& language) {
            spoken.append({text, language});
        };
    }
    // The old speaker is put back in the destructor because a failed QCOMPARE returns from the
    // test at once. The lambda holds a pointer to this object and must not stay installed after it
    // is gone.
    ~SpeakerScope() { kitchenVoiceSpeaker() = before; }
};

} // namespace

// The tests run the block against a fake server and look at both sides: what was sent, and what
// the controls show after the answer. Since most answers are made from the same sample events, a
// test that must tell an answer from the user's edits makes the two differ.
class KitchenVoiceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theMainSwitch() {
        KitchenPage p;
        p.server().on("GET", kVoicePath, FakeResponse::json(voice(false)));
        FakeHold held;
        // The held reply stops the load halfway, which gives the test a moment to see that no
        // switch is shown before the settings are known.
        p.server().on("GET", kVoicePath, FakeResponse::json(voice(false)).held(held));
        auto* block = p.place(new KitchenVoiceBlock(p.c()));
        // Nothing until loaded.
        QVERIFY(held.waitForRequest());
        QVERIFY(!p.shows(u"kdsVoice"_s));
        held.release();
        QTRY_VERIFY(p.shows(u"kdsVoice"_s));
        // With the voice off, the event cards and their save button stay hidden although the
        // answer did bring the events.
        QVERIFY(!p.shows(u"voiceEvent-NEW_ORDER"_s));
        QVERIFY(!p.shows(u"saveVoice"_s));
        QVERIFY(block->maximumWidth() <= 720);

        p.server().on("PUT", kVoicePath, FakeResponse::json(voice(true)));
        pressControl(p.need(u"kdsVoice"_s));
        QTRY_COMPARE(p.puts(kVoicePath).size(), 1);
        // The switch is sent at once, without a reason prompt or the save button, and its body has
        // no events: the phrases are not written along with it.
        QCOMPARE(p.puts(kVoicePath).first(), (QJsonObject{{"enabled", true}}));
        QTRY_VERIFY(p.shows(u"voiceEvent-NEW_ORDER"_s));
        QCOMPARE(p.message(), u"Голос экранов кухни сохранён"_s);
        QCOMPARE(p.text(u"voice-NEW_ORDER-ru"_s), u"Новый заказ {number}"_s);
        QVERIFY(p.shows(u"voice-NEW_ORDER-kk"_s));
        // A switched-off event shows no phrases; an unknown one is the courier.
        QVERIFY(!p.shows(u"voice-ORDER_LATE-ru"_s));
        QCOMPARE(p.switchRow(u"voiceOn-SOMETHING_NEW"_s)->titleLabel()->text(), u"Курьер приехал"_s);
        QCOMPARE(p.switchRow(u"voiceOn-NEW_ORDER"_s)->titleLabel()->text(), u"Новый заказ"_s);
        // The slots the server lists for this event are explained in its order, "number" and then
        // "type".
        QCOMPARE(p.text(u"voiceSlots-NEW_ORDER"_s),
                 u"Можно подставить: {number}: номер заказа, {type}: доставка, самовывоз или в зале"_s);
        QVERIFY(p.shows(u"saveVoice"_s));

        // Switched off again: the cards go.
        p.server().on("PUT", kVoicePath, FakeResponse::json(voice(false)));
        pressControl(p.need(u"kdsVoice"_s));
        QTRY_VERIFY(!p.shows(u"voiceEvent-NEW_ORDER"_s));
        QCOMPARE(p.puts(kVoicePath).last(), (QJsonObject{{"enabled", false}}));
    }

    // A sample swaps each listed placeholder for a fixed example value, the same at each place it
    // stands: "Заказ {number} готов, {number}!" becomes "Заказ 101 готов, 101!".
    void samples_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("slots");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("one slot") << "Заказ {number} готов, {number}!" << QStringList{"number"} << "ru"
                                  << "Заказ 101 готов, 101!";
        // Only names in the slot list are filled. "{type}" is a known placeholder, but this event
        // does not list it, so the braces are spoken as they stand.
        QTest::newRow("not a slot") << "Заказ {number} {type}" << QStringList{"number"} << "ru"
                                    << "Заказ 101 {type}";
        QTest::newRow("second ru") << "{n}: {t} к {at}" << QStringList{"n", "t", "at"} << "ru"
                                   << "101: самовывоз к 14:30";
        // The same three slots as in the row above, but the words come from the phrase's language:
        // "самовывоз" in Russian, "өзі алып кету" in Kazakh. The number and the time do not
        // change.
        QTest::newRow("second kk") << "{n}: {t} {at}" << QStringList{"n", "t", "at"} << "kk"
                                   << "101: өзі алып кету 14:30";
    }
    void samples() {
        QFETCH(QString, text);
        QFETCH(QStringList, slots);
        QFETCH(QString, language);
        QFETCH(QString, spoken);
        // Whatever the interface language.
        for (const QString& shown : {u"ru"_s, u"kk"_s}) {
            // The interface language is switched under each row to show that it plays no part: a
            // Kazakh phrase keeps its Kazakh words under a Russian interface. The strings are
            // shared by the whole program, so Russian is set again after the loop.
            setAppStrings(stringsFor(shown));
            QCOMPARE(KitchenVoiceBlock::_sample(text, slots, language), spoken);
        }
        setAppStrings(stringsFor(u"ru"_s));
    }

    // Listening changes nothing on the server, so a user with the right to view may do it while
    // the switches, the phrase fields and the save button are disabled.
    void listeningWorksWithoutRights() {
        SpeakerScope speaker;
        KitchenPage p({.rights = {u"order.view"_s}});
        p.server().on("GET", kVoicePath, FakeResponse::json(voice(true)));
        p.place(new KitchenVoiceBlock(p.c()));
        QTRY_VERIFY(p.shows(u"listen-NEW_ORDER-kk"_s));
        QVERIFY(!p.switchRow(u"kdsVoice"_s)->switchWidget()->isEnabled());
        QVERIFY(!p.switchRow(u"voiceOn-NEW_ORDER"_s)->switchWidget()->isEnabled());
        QVERIFY(!p.enabled(u"voice-NEW_ORDER-ru"_s));
        QVERIFY(!p.enabled(u"saveVoice"_s));
        pressControl(p.need(u"listen-NEW_ORDER-kk"_s));
        pressControl(p.need(u"listen-NEW_ORDER-ru"_s));
        pressControl(p.need(u"listen-NEW_ORDER-ru"_s));
        // Three presses give three phrases: pressing the same button twice speaks twice. Each
        // entry carries the language of its own button, with "{number}" already filled as 101.
        QCOMPARE(speaker.spoken.size(), 3);
        QCOMPARE(speaker.spoken[0].text, u"Жаңа тапсырыс 101"_s);
        QCOMPARE(speaker.spoken[0].language, u"kk"_s);
        QCOMPARE(speaker.spoken[1].text, u"Новый заказ 101"_s);
        QCOMPARE(speaker.spoken[1].language, u"ru"_s);
    }

    void theDefaultSpeakerIsTheSystemSpeech() {
        struct Heard : TabroSpeech {
            QList<Spoken> said;
            bool available() const override { return true; }
            void say(const QString& text, const QString& tag) override { said.append({text, tag}); }
        } heard;
        // This speech reports itself unavailable and throws if used all the same. The default
        // speaker has to come back normally either way, as an exception leaving it would end the
        // test.
        struct Failing : TabroSpeech {
            bool available() const override { return false; }
            void say(const QString&, const QString&) override { throw std::runtime_error("no voice"); }
        } failing;
        TabroSpeech* before = kitchenSystemSpeech();
        kitchenSystemSpeech() = &heard;
        kitchenVoiceSpeaker()(u"Заказ 101"_s, u"kk"_s);
        kitchenVoiceSpeaker()(u"Заказ 102"_s, u"ru"_s);
        kitchenSystemSpeech() = &failing;
        kitchenVoiceSpeaker()(u"Заказ 103"_s, u"ru"_s);
        kitchenSystemSpeech() = before;
        // The third phrase went to the failing speech, so two are heard. The short codes arrive as
        // full tags: "kk" as "kk-KZ" and "ru" as "ru-RU".
        QCOMPARE(heard.said.size(), 2);
        QCOMPARE(heard.said[0].language, u"kk-KZ"_s);
        QCOMPARE(heard.said[1].language, u"ru-RU"_s);
        QCOMPARE(heard.said[1].text, u"Заказ 102"_s);
    }

    void thePhraseLimit() {
        // QJsonValue() is null, not undefined, so the second case sends "maxLength" as an explicit
        // null, and the field must then use 160. The first case uses the server's own 12.
        for (const auto& [given, limit] : {std::pair{QJsonValue(12), 12}, std::pair{QJsonValue(), 160}}) {
            KitchenPage p;
            QJsonObject settings = voice(true);
            if (!given.isUndefined())
                settings.insert("maxLength", given);
            p.server().on("GET", kVoicePath, FakeResponse::json(settings));
            p.place(new KitchenVoiceBlock(p.c()));
            QTRY_VERIFY(p.shows(u"voice-NEW_ORDER-ru"_s));
            QCOMPARE(p.need<QLineEdit>(u"voice-NEW_ORDER-kk"_s)->maxLength(), limit);
            // 200 letters are longer than either limit, so the field must cut the text to exactly
            // 12 or 160.
            p.type(u"voice-NEW_ORDER-ru"_s, QString(200, u'а'));
            QCOMPARE(p.text(u"voice-NEW_ORDER-ru"_s).size(), limit);
        }
    }

    // One save sends the phrases of the three events together, including the untouched one that is
    // off. The slots are the server's own and are not sent back.
    void thePhrasesGoTogether() {
        KitchenPage p;
        p.server().on("GET", kVoicePath, FakeResponse::json(voice(true)));
        p.place(new KitchenVoiceBlock(p.c()));
        QTRY_VERIFY(p.shows(u"voice-NEW_ORDER-ru"_s));
        p.type(u"voice-NEW_ORDER-ru"_s, u"Заказ {number}!"_s);
        // Switching an event off hides its phrases but does not drop them: the body below still
        // has both texts, now with "enabled" false.
        pressControl(p.need(u"voiceOn-SOMETHING_NEW"_s));
        QTRY_VERIFY(!p.shows(u"voice-SOMETHING_NEW-ru"_s));
        // The answer is the unedited sample on purpose. What the fields show after the save can
        // then only come from the server, not from the text typed above.
        QJsonObject answer = voice(true);
        p.server().on("PUT", kVoicePath, FakeResponse::json(answer));
        p.press(u"saveVoice"_s);
        QTRY_COMPARE(p.puts(kVoicePath).size(), 1);
        const QJsonObject expected{{"events", QJsonArray{QJsonObject{{"event", "NEW_ORDER"},
                                                                     {"enabled", true},
                                                                     {"textRu", "Заказ {number}!"},
                                                                     {"textKk", "Жаңа тапсырыс {number}"}},
                                                         QJsonObject{{"event", "ORDER_LATE"},
                                                                     {"enabled", false},
                                                                     {"textRu", "Заказ {number} опаздывает"},
                                                                     {"textKk", "{number} кешігіп жатыр"}},
                                                         QJsonObject{{"event", "SOMETHING_NEW"},
                                                                     {"enabled", false},
                                                                     {"textRu", "Курьер у двери"},
                                                                     {"textKk", "Курьер есікте"}}}}};
        QCOMPARE(p.puts(kVoicePath).first(), expected);
        // What was saved is the server's answer now.
        QTRY_COMPARE(p.message(), u"Голос экранов кухни сохранён"_s);
        // The typed "Заказ {number}!" gives way to the answer's text, and the event switched off
        // is on again: a successful phrase save ends the edits.
        QCOMPARE(p.text(u"voice-NEW_ORDER-ru"_s), u"Новый заказ {number}"_s);
        QVERIFY(p.shows(u"voice-SOMETHING_NEW-ru"_s));
    }

    // Saving the main switch brings a full set of settings, which must be merged with the unsaved
    // edits field by field: an edited field keeps its text, and an untouched one takes the
    // server's.
    void theMainSwitchKeepsUnsavedEdits() {
        KitchenPage p;
        p.server().on("GET", kVoicePath, FakeResponse::json(voice(true)));
        p.place(new KitchenVoiceBlock(p.c()));
        QTRY_VERIFY(p.shows(u"voice-NEW_ORDER-ru"_s));
        p.type(u"voice-NEW_ORDER-ru"_s, u"Мой текст {number}"_s);
        // The second unsaved edit is a switch, not a text: this event is off in the sample and in
        // each answer below.
        pressControl(p.need(u"voiceOn-ORDER_LATE"_s));
        QTRY_VERIFY(p.shows(u"voice-ORDER_LATE-ru"_s));
        // The answer brings a new Kazakh phrase, which the untouched field takes.
        QJsonArray changed = sampleEvents();
        changed[0] =
            voiceEvent("NEW_ORDER", true, "Новый заказ {number}", "Тапсырыс {number}", {"number", "type"});
        p.server().on("PUT", kVoicePath, FakeResponse::json(voice(false, changed)));
        // The switch goes off and on again, so the edits have to outlive two answers and a time
        // when their cards are hidden.
        pressControl(p.need(u"kdsVoice"_s));
        QTRY_VERIFY(!p.shows(u"voiceEvent-NEW_ORDER"_s));
        p.server().on("PUT", kVoicePath, FakeResponse::json(voice(true, changed)));
        pressControl(p.need(u"kdsVoice"_s));
        QTRY_VERIFY(p.shows(u"voiceEvent-NEW_ORDER"_s));
        QVERIFY(p.settled());
        QCOMPARE(p.text(u"voice-NEW_ORDER-ru"_s), u"Мой текст {number}"_s);
        // Both fields belong to the same event, so keeping edits by whole event would fail here:
        // the Russian text is the typed one, the Kazakh text the new one from the answer.
        QCOMPARE(p.text(u"voice-NEW_ORDER-kk"_s), u"Тапсырыс {number}"_s);
        QVERIFY(p.switchRow(u"voiceOn-ORDER_LATE"_s)->switchWidget()->isEnabled());
        // The answers have this event off, and a switched-off event shows no phrases. The visible
        // field therefore proves that the unsaved switch was kept.
        QVERIFY(p.shows(u"voice-ORDER_LATE-ru"_s));
    }

    // Two pages take two kinds of failure: a read that fails leaves the block empty with the
    // server's message, and a save that fails leaves the block in use.
    void failures() {
        KitchenPage p;
        p.server().on("GET", kVoicePath, FakeResponse::error(500, u"INTERNAL"_s, u"Голос недоступен"_s));
        p.place(new KitchenVoiceBlock(p.c()));
        QTRY_COMPARE(p.message(), u"Голос недоступен"_s);
        QVERIFY(!p.shows(u"kdsVoice"_s));

        KitchenPage saving;
        saving.server().on("GET", kVoicePath, FakeResponse::json(voice(true)));
        saving.server().on("PUT", kVoicePath, FakeResponse::error(409, u"CONFLICT"_s, u"Не сохранилось"_s));
        auto* block = saving.place(new KitchenVoiceBlock(saving.c()));
        QTRY_VERIFY(saving.shows(u"voice-NEW_ORDER-ru"_s));
        saving.type(u"voice-NEW_ORDER-ru"_s, u"Свой {number}"_s);
        saving.press(u"saveVoice"_s);
        QTRY_COMPARE(saving.message(), u"Не сохранилось"_s);
        // A refused save must not cost the user the typed phrase, so the field keeps it and it can
        // be sent again.
        QCOMPARE(saving.text(u"voice-NEW_ORDER-ru"_s), u"Свой {number}"_s);
        pressControl(saving.need(u"kdsVoice"_s));
        // The count of two is the refused phrase save and the refused switch. Waiting for it makes
        // sure that the second request went out before the state is checked.
        QTRY_COMPARE(saving.puts(kVoicePath).size(), 2);
        QVERIFY(saving.settled());
        // The main switch shows the stored value.
        QVERIFY(block->voice()->enabled);
        // The stored value is still on, so the event cards stay although the user pressed the
        // switch to turn the voice off.
        QVERIFY(saving.shows(u"voiceEvent-NEW_ORDER"_s));
    }
};

TABRO_TEST(KitchenVoiceTest)

#include "kitchen_voice_test.moc"
