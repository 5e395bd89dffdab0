// The WhatsApp settings page against the fake server: its load, the number and its state, the
// Meta identifiers and their rule, the keys, the callback address and verify string, the login-code
// channels saved in the company settings, the templates, the test send and the quick replies.
#include "../settings/settings_fixture.h"
#include "app_language.h"

#include "native/tabro_clipboard.h"
#include "state/guests/whatsapp_api.h"
#include "ui/common/page_loading.h"
#include "ui/whatsapp/code_channel_tile.h"
#include "ui/whatsapp/quick_replies_editor.h"
#include "ui/whatsapp/whatsapp_settings_tab.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"

#include <QJsonArray>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

namespace {

using Obj = QJsonObject;

// A full, healthy answer to build on: the number is connected, both keys are set, one template is
// approved and one pending. Each test passes only the keys it wants different.
QJsonObject settingsJson(Obj more = {}) {
    Obj s{{"provider", "meta-cloud"},
          {"connected", true},
          {"phoneNumberId", "109876543210"},
          {"wabaId", "20456789"},
          {"phone", Obj{{"displayPhoneNumber", "+7 727 350 00 11"},
                        {"verifiedName", "Ovelka Demo"},
                        {"status", "CONNECTED"},
                        {"qualityRating", "GREEN"},
                        {"messagingLimit", "TIER_1K"}}},
          {"phoneCheckedAt", "2026-03-05T04:07:00Z"},
          {"keys", Obj{{"accessToken", true}, {"appSecret", true}}},
          {"webhookUrl", "https://api.example/whatsapp/webhook"},
          {"verifyToken", "verify-1"},
          {"templates", QJsonArray{Obj{{"name", "login_code"}, {"language", "ru"}, {"status", "APPROVED"}, {"tabro", true}},
                                   Obj{{"name", "promo_x"}, {"language", "xx"}, {"status", "PENDING"}}}},
          {"templatesCheckedAt", "2026-03-05T04:07:00Z"}};
    // insert() replaces a key that exists, and only at the top level. A given "phone" object
    // therefore swaps out the whole default one: {"phone", {"displayPhoneNumber": "+7 1"}} leaves
    // no status, quality or limit behind. To make a key absent, a test removes it from the
    // returned object.
    for (auto it = more.begin(); it != more.end(); ++it)
        s.insert(it.key(), it.value());
    return s;
}

// quickReplies() swaps these two bodies between the two titles, so the texts must stay different
// from each other.
QJsonArray repliesJson() {
    return {Obj{{"id", "q1"}, {"title", "Привет"}, {"body", "Здравствуйте!"}},
            Obj{{"id", "q2"}, {"title", "Курьер"}, {"body", "Курьер в пути"}}};
}

QJsonObject company(const QJsonArray& channels) {
    return {{"networkName", "Demo"}, {"guestCodeChannels", channels}};
}

const QString kSettings = kBase + u"/whatsapp/settings"_s;
const QString kReplies = kBase + u"/guest-chats/quick-replies"_s;
const QString kCompany = kBase + u"/company-settings"_s;

// The page with its fake server, plus shorthands that find widgets by key. The readers that return
// a plain value or go straight to a widget's params expect the widget to be shown already.
struct WhatsappPage : SettingsPage {
    WhatsappSettingsTab* tab = nullptr;
    // `more` runs after the three default answers are set, so a test can put its own handler over
    // one of them, as loadsAllThreeThenRetriesWhole() does with the company settings.
    explicit WhatsappPage(const Obj& settings = settingsJson(), const QJsonArray& channels = {"WHATSAPP", "SMS"},
                          const std::function<void(FakeServer&)>& more = {})
        : SettingsPage({u"guest.chat.reply"_s}, [&](FakeServer& s) {
              s.on("GET", kSettings, FakeResponse::json(settings));
              s.on("GET", kReplies, FakeResponse::json(repliesJson()));
              s.on("GET", kCompany, FakeResponse::json(company(channels)));
              if (more)
                  more(s);
          }) {}
    // Waits for both the loaded data and the visible column, because the tab shows its loading
    // frame first. Tests that expect the load to fail build the tab themselves.
    void open() {
        tab = new WhatsappSettingsTab(c());
        show(tab);
        QTRY_VERIFY(tab->settings() && shown(u"whatsappSettings"_s));
    }
    // A chip that isn't shown reads as "(none)", so the comparison fails with readable text and no
    // null pointer is followed.
    QString chip(const QString& key) const {
        auto* c = shown<TabroChip>(key);
        return c ? c->text() : u"(none)"_s;
    }
    // The fallback for a missing chip is info, a tone no test here expects, so an absent chip
    // can't pass for a correct one.
    TabroStatus tone(const QString& key) const {
        auto* c = shown<TabroChip>(key);
        return c ? c->tone() : TabroStatus::info;
    }
    bool tileOn(const QString& code) const { return shown<CodeChannelTile>(u"waCode-"_s + code)->params().on; }
    // Pressable means that the tile was given a tap handler. That is separate from isEnabled(): a
    // locked tile stays enabled and merely has no handler.
    bool tilePressable(const QString& code) const {
        return bool(shown<CodeChannelTile>(u"waCode-"_s + code)->params().onTap);
    }
    QString field(const QString& key) const { return shown<QLineEdit>(key)->text(); }
    QPlainTextEdit* body(int i) const { return shown<QPlainTextEdit>(u"quickBody-"_s + QString::number(i)); }
    // Empties the field by key press and then inserts the new text in one piece, through the
    // editor's cursor. quickRepliesLimits() relies on this to push 1200 characters at the limit in
    // a single edit.
    void typeBody(int i, const QString& text) const {
        QPlainTextEdit* edit = body(i);
        QVERIFY(edit);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        edit->insertPlainText(text);
    }
    // Asks the editor for its own count, so the number doesn't depend on which row widgets happen
    // to exist at that moment.
    int rows() const { return tab->findChild<QuickRepliesEditor*>()->rowCount(); }
};

} // namespace

// Each test builds its own page and server, so they can run in any order. What outlives a page is
// the clipboard writer, reset in cleanup(), and the app language, which the language test
// switches.
class WhatsappSettingsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this after every test function and data row, also when one stops at a failed
    // check. The writer set in addressAndVerifyString() refers to a local list, so it must not
    // stay installed past that test.
    void cleanup() { TabroClipboard::setWriter({}); }

    // Network settings and the chats' right, both.
    void whoSetsUp() {
        // The two kinds of rights travel separately: the first list as ordinary permissions, the
        // second as "networkPermissions" in the /me answer. The returned page is a temporary that
        // lives until the end of the checking statement, long enough for c() to be used.
        const auto page = [](const QStringList& rights, const QStringList& onNetwork) {
            return std::make_unique<SettingsPage>(rights, [&](FakeServer& s) {
                s.on("GET", kBase + "/me",
                     FakeResponse::json(sampleMeWith(
                         rights, {{"networkPermissions", QJsonArray::fromStringList(onNetwork)}})));
            });
        };
        QVERIFY(WhatsappApi::canSetUpWhatsapp(page({u"guest.chat.reply"_s}, {u"network.settings"_s})->c()));
        // The network right is there but the chats' right is replaced by another one, so the
        // answer is no. The next line takes the opposite half away.
        QVERIFY(!WhatsappApi::canSetUpWhatsapp(page({u"crm.view"_s}, {u"network.settings"_s})->c()));
        QVERIFY(!WhatsappApi::canSetUpWhatsapp(page({u"guest.chat.reply"_s}, {})->c()));
    }

    // The three answers come in order and the page stays on its loading frame until all are
    // there; a failed one is retried with the whole load.
    void loadsAllThreeThenRetriesWhole() {
        // Declared before the page because the server's handler refers to it. The first read fails
        // and each later one succeeds, so the retry needs no change of handler.
        int companyReads = 0;
        WhatsappPage w(settingsJson(), {}, [&](FakeServer& s) {
            s.on("GET", kCompany, [&](const FakeRequest&) {
                return ++companyReads == 1 ? FakeResponse::error(500, u"INTERNAL_ERROR"_s)
                                           : FakeResponse::json(company({"SMS"}));
            });
        });
        // open() can't be used here: it waits for the finished page, and this first load ends in
        // an error.
        w.tab = new WhatsappSettingsTab(w.c());
        w.show(w.tab);
        auto* loading = w.tab->findChild<PageLoading*>();
        QTRY_VERIFY(loading->error());
        // The settings answer itself arrived well, yet nothing is published, because the company
        // read after it failed.
        QVERIFY(!w.tab->settings());
        QStringList order;
        // Any GET under /whatsapp is collected, not just the settings one, so an extra request
        // there would break the expected order. The other two are matched by their exact path.
        for (const FakeRequest& r : w.server().requests())
            if (r.method == "GET" && r.path.startsWith(kBase + u"/whatsapp"_s))
                order << r.path;
            else if (r.method == "GET" && (r.path == kReplies || r.path == kCompany))
                order << r.path;
        QCOMPARE(order, (QStringList{kSettings, kReplies, kCompany}));
        loading->retry();
        QTRY_VERIFY(w.shown(u"whatsappSettings"_s));
        // Two reads each: the retry asks again even for the parts that had succeeded the first
        // time.
        QCOMPARE(w.server().count("GET", kSettings), 2);
        QCOMPARE(w.server().count("GET", kReplies), 2);
        // Only the second company answer holds "SMS"; the page was built with an empty list, so
        // this value proves the retried answer is in use.
        QCOMPARE(*w.tab->codeChannels(), QStringList{u"SMS"_s});
    }

    // `more` is laid over settingsJson(), and the remaining columns are what the section must show
    // for it.
    void numberSection_data() {
        QTest::addColumn<Obj>("more");
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("stateTone");
        QTest::addColumn<bool>("refresh");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("quality");
        QTest::addColumn<QString>("limit");
        // A verified name that is not a string is left out together with its separator: the line
        // reads "+7 1", not "+7 1 · 5". Status, quality and limit are missing altogether.
        const Obj phone{{"displayPhoneNumber", "+7 1"}, {"verifiedName", 5}};
        QTest::newRow("on, connected") << Obj{} << u"Сообщения уходят"_s << int(TabroStatus::success) << true
                                       << u"+7 727 350 00 11 · Ovelka Demo"_s << u"Подключён"_s << u"Высокое"_s
                                       << u"1 000 гостей"_s;
        // The provider is judged before the connection: "connected" is still true here, but the
        // chip says WhatsApp is off and refreshing is disabled. The number's own details remain.
        QTest::newRow("server off, connected")
            << Obj{{"provider", "twilio"}} << u"WhatsApp в Ovelka пока не включён. Напишите в поддержку Ovelka"_s
            << int(TabroStatus::attention) << false << u"+7 727 350 00 11 · Ovelka Demo"_s << u"Подключён"_s
            << u"Высокое"_s << u"1 000 гостей"_s;
        // Unknown codes are treated differently: a strange status or quality falls back to a
        // neutral phrase, while a strange limit is shown as received, "TIER_5". Refreshing stays
        // available without a connection.
        QTest::newRow("not connected, odd values")
            << Obj{{"connected", false},
                   {"phone", Obj{{"displayPhoneNumber", "+7 1"}, {"verifiedName", 5}, {"status", "PAUSED"},
                                 {"qualityRating", "BLUE"}, {"messagingLimit", "TIER_5"}}}}
            << u"Сообщения не уходят: нужны ID номера и ключ доступа"_s << int(TabroStatus::attention) << true
            << u"+7 1"_s << u"Статус неизвестен"_s << u"Ещё нет оценки"_s << u"TIER_5"_s;
        // A missing status or quality reads the same as an unknown one, but a missing limit has
        // its own phrase.
        QTest::newRow("absent values") << Obj{{"phone", phone}} << u"Сообщения уходят"_s << int(TabroStatus::success)
                                       << true << u"+7 1"_s << u"Статус неизвестен"_s << u"Ещё нет оценки"_s
                                       << u"Meta не сообщает"_s;
    }
    void numberSection() {
        QFETCH(Obj, more);
        QFETCH(QString, state);
        QFETCH(int, stateTone);
        QFETCH(bool, refresh);
        WhatsappPage w(settingsJson(more));
        w.open();
        QCOMPARE(w.chip(u"waConnected"_s), state);
        QCOMPARE(int(w.tone(u"waConnected"_s)), stateTone);
        QCOMPARE(w.on(u"waRefresh"_s), refresh);
        // QTEST fetches the expected value by column name, which is why these four columns have no
        // QFETCH above.
        QTEST(w.label(u"waPhone"_s), "phone");
        QTEST(w.chip(u"waPhoneStatus"_s), "status");
        QTEST(w.chip(u"waQuality"_s), "quality");
        QTEST(w.label(u"waLimit"_s), "limit");
    }

    void numberWithoutPhoneAndWithError() {
        // The error is an object here, not a string, and is expected on the page as compact JSON.
        // templates() covers an error that is plain text.
        Obj s = settingsJson({{"phoneError", Obj{{"code", 190}}}});
        // settingsJson() can only replace keys, so absence has to be made afterwards.
        s.remove("phone");
        s.remove("keys");
        WhatsappPage w(s);
        w.open();
        // With no phone object, a placeholder takes the place of the number line; the two are
        // never expected together.
        QVERIFY(w.shown(u"waNoPhone"_s));
        QVERIFY(!w.shown(u"waPhone"_s));
        QCOMPARE(w.label(u"waPhoneError"_s), u"{\"code\":190}"_s);
        // Keys absent: neither is set.
        QCOMPARE(w.chip(u"waAccessKey"_s), u"Не задан"_s);
        QCOMPARE(w.chip(u"waAppSecret"_s), u"Не задан"_s);
        QCOMPARE(int(w.tone(u"waAppSecret"_s)), int(TabroStatus::attention));
    }

    // `valid` is about the number field's error, `savable` about the button, and `sent` is the
    // expected request body, read only for savable rows. The number must be 5 to 32 digits once
    // outer blanks are cut.
    void identifiers_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("app");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("savable");
        QTest::addColumn<Obj>("sent");
        // The shortest accepted number: "  12345  " trims to five digits. The app ID was never
        // filled, so it goes out as null, not as an empty string.
        QTest::newRow("five digits in blanks") << u"  12345  "_s << u"20456789"_s << QString() << true << true
                                               << Obj{{"phoneNumberId", "12345"}, {"wabaId", "20456789"}, {"appId", QJsonValue()}};
        QTest::newRow("four digits") << u"1234"_s << u"20456789"_s << QString() << false << false << Obj{};
        QTest::newRow("a letter") << u"1234a"_s << u"20456789"_s << QString() << false << false << Obj{};
        // One digit over the upper bound; the next row, with 32, is the longest that passes.
        QTest::newRow("33 digits") << QString(33, u'7') << u"20456789"_s << QString() << false << false << Obj{};
        QTest::newRow("32 digits") << QString(32, u'7') << u"20456789"_s << QString() << true << true
                                   << Obj{{"phoneNumberId", QString(32, u'7')}, {"wabaId", "20456789"}, {"appId", QJsonValue()}};
        // Three blanks trim to nothing, which is allowed and clears the saved account ID by
        // sending null. The unchanged number is sent along with it.
        QTest::newRow("emptied sends null") << u"109876543210"_s << u"   "_s << QString() << true << true
                                            << Obj{{"phoneNumberId", "109876543210"}, {"wabaId", QJsonValue()}, {"appId", QJsonValue()}};
        // Valid but not savable: after trimming, both fields equal the saved values, so there is
        // no change to send.
        QTest::newRow("typed back the saved") << u" 109876543210"_s << u"20456789 "_s << QString() << true << false
                                              << Obj{};
    }
    void identifiers() {
        QFETCH(QString, number);
        QFETCH(QString, account);
        QFETCH(QString, app);
        QFETCH(bool, valid);
        QFETCH(bool, savable);
        QFETCH(Obj, sent);
        // The server keeps what it keeps: its answer fills the fields.
        const Obj kept = settingsJson({{"phoneNumberId", "555555"}, {"wabaId", QJsonValue()}});
        WhatsappPage w(settingsJson(), {"SMS"}, [&](FakeServer& s) { s.on("PUT", kSettings, FakeResponse::json(kept)); });
        w.open();
        QVERIFY(!w.on(u"waSaveIds"_s));
        w.typeIn(u"waPhoneNumberId"_s, number);
        w.typeIn(u"waWabaId"_s, account);
        w.typeIn(u"waAppId"_s, app);
        QCOMPARE(!w.shown(u"waPhoneNumberId-error"_s), valid);
        QCOMPARE(w.on(u"waSaveIds"_s), savable);
        // For the rows that can't be saved the disabled button is the whole result; there is no
        // request to look at.
        if (!savable)
            return;
        w.click(u"waSaveIds"_s);
        QTRY_COMPARE(w.message(), u"Сохранено"_s);
        // Comparing the whole list also proves that exactly one PUT was made.
        QCOMPARE(w.sent("PUT", u"/whatsapp/settings"_s), QList<Obj>{sent});
        QCOMPARE(w.field(u"waPhoneNumberId"_s), u"555555"_s);
        // A null in the answer shows as an empty field, not as text.
        QCOMPARE(w.field(u"waWabaId"_s), QString());
        // The answer becomes the new saved state, so the page has no unsaved change although the
        // fields differ from what was typed.
        QVERIFY(!w.on(u"waSaveIds"_s));
    }

    // "Обновить" takes the server's answer, typed identifiers with it; a failure keeps them.
    void refreshReplacesTypedIds() {
        // The handler reads this flag at each request, so flipping it below turns the next refresh
        // into a success.
        bool fail = true;
        WhatsappPage w(settingsJson(), {"SMS"}, [&](FakeServer& s) {
            s.on("POST", kBase + u"/whatsapp/refresh"_s, [&](const FakeRequest&) {
                return fail ? FakeResponse::error(502, u"META_UNAVAILABLE"_s, u"Meta не отвечает"_s)
                            : FakeResponse::json(settingsJson({{"phoneNumberId", "99999"}}));
            });
        });
        w.open();
        w.typeIn(u"waPhoneNumberId"_s, u"11111"_s);
        w.click(u"waRefresh"_s);
        // Waits for the action to end, because the expected result is that nothing changed;
        // checked too early, that would hold even if the failure later cleared the field.
        QTRY_VERIFY(!w.tab->busy() && w.idle());
        QCOMPARE(w.field(u"waPhoneNumberId"_s), u"11111"_s);
        fail = false;
        w.click(u"waRefresh"_s);
        QTRY_COMPARE(w.message(), u"Шаблоны и номер обновлены"_s);
        // A refresh sends an empty object: the typed identifiers are not part of it. last() is
        // used because the failed attempt is in the log too.
        QCOMPARE(w.sent("POST", u"/whatsapp/refresh"_s).last(), Obj{});
        QCOMPARE(w.field(u"waPhoneNumberId"_s), u"99999"_s);
    }

    void addressAndVerifyString() {
        QStringList copied;
        // The writer stands in for the real clipboard, so the test can see what was copied without
        // touching the system's.
        TabroClipboard::setWriter([&](const QString& text) { copied << text; });
        {
            // The inner block closes this page before the second one is built.
            WhatsappPage w;
            w.open();
            QCOMPARE(w.label(u"waVerify"_s), u"verify-1"_s);
            QVERIFY(w.label(u"waVerify"_s) != QString());
            w.click(u"waAddress-copy"_s);
            QCOMPARE(copied, QStringList{u"https://api.example/whatsapp/webhook"_s});
            QCOMPARE(w.message(), u"Скопировано"_s);
        }
        // A network that hasn't saved anything yet: neither the string nor the address exists.
        Obj bare = settingsJson();
        bare.remove("verifyToken");
        bare.remove("webhookUrl");
        WhatsappPage w(bare);
        w.open();
        QCOMPARE(w.label(u"waVerify"_s), u"Появится после первого сохранения"_s);
        QCOMPARE(w.label(u"waAddress"_s), QString());
        // Without a value there is nothing to copy, so the button is gone and the placeholder text
        // can't be copied by mistake.
        QVERIFY(!w.shown(u"waVerify-copy"_s));
        QVERIFY(!w.shown(u"waAddress-copy"_s));
    }

    void codeChannels() {
        // Not connected; an unknown code first, before both known ones.
        QList<QJsonArray> answers{{"TELEGRAM", "SMS"}};
        WhatsappPage w(settingsJson({{"connected", false}}), {"TELEGRAM", "WHATSAPP", "SMS"}, [&](FakeServer& s) {
            // The answer echoes the list that was sent, so each next state of the tiles depends on
            // what the page really asked for.
            s.on("PATCH", kCompany, [&](const FakeRequest& r) {
                return FakeResponse::json(company(r.json()[u"guestCodeChannels"].toArray()));
            });
        });
        w.open();
        QVERIFY(w.tileOn(u"WHATSAPP"_s) && w.tileOn(u"SMS"_s));
        // Two known channels are on, so either may be switched off.
        QVERIFY(w.tilePressable(u"WHATSAPP"_s) && w.tilePressable(u"SMS"_s));
        // A code the page doesn't know gets no tile, but it must survive each save.
        QVERIFY(!w.shown(u"waCode-TELEGRAM"_s));
        QVERIFY(w.shown<TabroChip>(u"waCode-WHATSAPP"_s) || w.shown(u"waCode-WHATSAPP"_s));
        w.click(u"waCode-WHATSAPP"_s);
        QTRY_COMPARE(w.message(), u"Сохранено"_s);
        // Only WHATSAPP is taken out; TELEGRAM keeps its place at the front, though the page has
        // no way to show it.
        QCOMPARE(w.sent("PATCH", u"/company-settings"_s).last(),
                 (Obj{{"guestCodeChannels", QJsonArray{"TELEGRAM", "SMS"}}}));
        // SMS is the last known one: locked on; the unknown code does not count.
        QVERIFY(!w.tileOn(u"WHATSAPP"_s) && w.tileOn(u"SMS"_s));
        QVERIFY(!w.tilePressable(u"SMS"_s));
        // The lock is made by leaving out the tap handler; the tile itself is not disabled.
        QVERIFY(w.shown<CodeChannelTile>(u"waCode-SMS"_s)->isEnabled());
        QVERIFY(w.tilePressable(u"WHATSAPP"_s));
        // Switched on again while not connected: appended, and the chip stays.
        w.click(u"waCode-WHATSAPP"_s);
        // Counts requests instead of waiting for the message, which reads the same as after the
        // first save and could match too early.
        QTRY_COMPARE(w.server().count("PATCH", kCompany), 2);
        QTRY_VERIFY(w.tileOn(u"WHATSAPP"_s));
        // The channel goes to the end and not back to its old place between TELEGRAM and SMS.
        QCOMPARE(w.sent("PATCH", u"/company-settings"_s).last(),
                 (Obj{{"guestCodeChannels", QJsonArray{"TELEGRAM", "SMS", "WHATSAPP"}}}));
        // The "not connected" chip belongs to the WhatsApp tile alone and doesn't depend on
        // whether the tile is on.
        QCOMPARE(w.shown<CodeChannelTile>(u"waCode-WHATSAPP"_s)->params().chip, std::optional(u"Не подключён"_s));
        QVERIFY(!w.shown<CodeChannelTile>(u"waCode-SMS"_s)->params().chip);
    }

    void templates() {
        // Two rejected templates: one with a name and language the page has words for and no
        // reason given, the other with an unfamiliar name and a known reason code.
        Obj s = settingsJson({{"templates", QJsonArray{Obj{{"name", "support_reply"}, {"language", "en_US"},
                                                           {"status", "REJECTED"}},
                                                       Obj{{"name", "my_own"}, {"language", "de"},
                                                           {"status", "REJECTED"}, {"rejectedReason", "SCAM"}}}},
                              {"templatesError", "Meta: нет доступа"}});
        WhatsappPage w(s);
        w.open();
        QWidget* section = w.shown(u"waTemplates"_s);
        QVERIFY(section);
        QVERIFY(w.shown(u"waOtherTemplates"_s));
        // Only the opening word is compared; the time that follows is left out.
        QVERIFY(w.label(u"waTemplatesChecked"_s).startsWith(u"Проверено "_s));
        QCOMPARE(w.label(u"waTemplatesError"_s), u"Meta: нет доступа"_s);
        // Collects the texts of all labels inside the widget, in child order. The chip's text
        // isn't among them, so it is checked separately below.
        const auto texts = [&](const QString& key) {
            QStringList out;
            for (QLabel* l : w.shown(key)->findChildren<QLabel*>())
                out << l->text();
            return out;
        };
        // A known name and language are put into words, with the raw name on the line below. A
        // missing reason still gets a line that says so.
        QCOMPARE(texts(u"waTemplate-support_reply-en_US"_s),
                 (QStringList{u"Ответ на обращение, английский"_s, u"support_reply"_s, u"Причину Meta не сообщила"_s}));
        // Here the raw name and language code are shown as they are, while the code SCAM is
        // worded.
        QCOMPARE(texts(u"waTemplate-my_own-de"_s),
                 (QStringList{u"my_own, de"_s, u"my_own"_s, u"Причина: похоже на мошенничество"_s}));
        auto* chip = w.shown(u"waTemplate-my_own-de"_s)->findChild<TabroChip*>();
        QCOMPARE(chip->text(), u"Отклонён"_s);
        QCOMPARE(int(chip->tone()), int(TabroStatus::problem));
        // Narrow: the chip goes under the texts.
        QWidget* row = w.shown(u"waTemplate-my_own-de"_s);
        // The chip must be in the right half of the row while there is room for it. Both layout
        // checks retry, since the new geometry may come only after further events.
        w.window->resize(700, 800);
        QTRY_VERIFY(chip->geometry().left() > row->width() / 2);
        w.window->resize(400, 800);
        // At the left edge means it has moved to its own line. The row width is checked as well,
        // to be sure the 420 bound was really crossed.
        QTRY_VERIFY(row->width() < 420 && chip->geometry().left() == 0);
    }

    // The chip stands beside a template's texts from 420 times the text scale.
    void theTemplateChipFollowsTheTextScale_data() {
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("window");
        QTest::addColumn<bool>("beside");
        // At scale 1 the bound is 420 and at 1.5 it is 630. The same 700 window therefore gives
        // opposite results, and 1100 brings the chip back beside the texts at the larger scale.
        QTest::newRow("scale 1 at 700") << 1.0 << 700 << true;
        QTest::newRow("scale 1.5 at 700") << 1.5 << 700 << false;
        QTest::newRow("scale 1.5 at 1100") << 1.5 << 1100 << true;
    }
    void theTemplateChipFollowsTheTextScale() {
        QFETCH(double, scale);
        QFETCH(int, window);
        QFETCH(bool, beside);
        WhatsappPage w(settingsJson({{"templates", QJsonArray{Obj{{"name", "my_own"}, {"language", "de"}, {"status", "APPROVED"}}}}}));
        w.open();
        tabroSetTextScale(w.window.get(), scale);
        w.window->resize(window, 800);
        QWidget* row = w.shown(u"waTemplate-my_own-de"_s);
        QVERIFY(row);
        auto* chip = row->findChild<TabroChip*>();
        // Waits until the window has the asked width, so the chip isn't judged on the old layout.
        QTRY_COMPARE(w.window->width(), window);
        QTRY_COMPARE(chip->geometry().left() > 0, beside);
        // Ties the result to the row's real width: for 1.5 at 700 the row must be under 630.
        // Otherwise the margins could change and the case would no longer test the bound.
        QCOMPARE(row->width() >= 420 * scale, beside);
    }

    void testSend() {
        // One answer for each of the four sends below, used up in order. takeFirst() needs a
        // non-empty list, so another send needs another entry here.
        QList<FakeResponse> answers{FakeResponse::json(Obj{{"status", "CHECKED"}, {"message", "Номер сети в порядке"}}),
                                    FakeResponse::error(500, u"INTERNAL_ERROR"_s),
                                    FakeResponse::json(Obj{{"status", "FAILED"}, {"message", "Нет шаблона"}}),
                                    FakeResponse::json(Obj{{"status", "SENT"}, {"message", "Ушло"}})};
        WhatsappPage w(settingsJson(), {"SMS"}, [&](FakeServer& s) {
            s.on("POST", kBase + u"/whatsapp/test"_s, [&](const FakeRequest&) { return answers.takeFirst(); });
        });
        w.open();
        // Outer blanks don't count: "+7 7" is still too short, and one more digit is enough to
        // allow the send.
        w.typeIn(u"waTestPhone"_s, u"  +7 7  "_s);
        QVERIFY(!w.on(u"waTestSend"_s));
        w.typeIn(u"waTestPhone"_s, u"  +7 70  "_s);
        QVERIFY(w.on(u"waTestSend"_s));
        // The visible, non-empty texts of the result notice, or an empty list when there is none.
        // Hidden labels are skipped because findChildren() returns them as well.
        const auto notice = [&] {
            auto* n = w.shown<TabroNotice>(u"waTestResult"_s);
            QStringList out;
            if (n)
                for (QLabel* l : n->findChildren<QLabel*>())
                    if (!l->text().isEmpty() && l->isVisible())
                        out << l->text();
            return out;
        };
        w.click(u"waTestSend"_s);
        QTRY_VERIFY(!notice().isEmpty());
        // The phone is sent without its outer blanks.
        QCOMPARE(w.sent("POST", u"/whatsapp/test"_s).last(), (Obj{{"phone", "+7 70"}}));
        // The title comes from the status, the second text from the server's message.
        QVERIFY(notice().contains(u"Подключение работает"_s) && notice().contains(u"Номер сети в порядке"_s));
        // A failed call keeps the last result.
        w.click(u"waTestSend"_s);
        // The failure is reported as a page message, so the wait covers that too before the notice
        // is checked.
        QTRY_VERIFY(!w.tab->busy() && w.idle() && !w.message().isEmpty());
        QVERIFY(notice().contains(u"Подключение работает"_s));
        w.click(u"waTestSend"_s);
        // FAILED arrives in a successful response, so it counts as a result and replaces the
        // earlier one, unlike the 500 before it.
        QTRY_VERIFY(notice().contains(u"Проверка не прошла"_s));
        QVERIFY(notice().contains(u"Нет шаблона"_s));
        w.click(u"waTestSend"_s);
        QTRY_VERIFY(notice().contains(u"Сообщение отправлено"_s));
    }

    void quickReplies() {
        WhatsappPage w(settingsJson(), {"SMS"}, [&](FakeServer& s) {
            // The request wraps the replies in "items", the answer is the bare array. The rows are
            // echoed with an id the page didn't have, as a server that stores them anew would do.
            s.on("PUT", kReplies, [](const FakeRequest& r) {
                QJsonArray saved;
                for (const QJsonValue& item : r.json()[u"items"].toArray())
                    saved.append(Obj{{"id", "n"}, {"title", item[u"title"]}, {"body", item[u"body"]}});
                return FakeResponse::json(saved);
            });
        });
        w.open();
        QCOMPARE(w.rows(), 2);
        QCOMPARE(w.field(u"quickTitle-0"_s), u"Привет"_s);
        QVERIFY(!w.on(u"quickSave"_s));
        // An empty new row is a change, but an incomplete one.
        w.click(u"quickAdd"_s);
        QCOMPARE(w.rows(), 3);
        QVERIFY(!w.on(u"quickSave"_s));
        // Taking the empty row away brings the list back to what is saved, so there is no change
        // left and saving stays off.
        w.click(u"quickRemove-2"_s);
        QTRY_COMPARE(w.rows(), 2);
        QVERIFY(!w.on(u"quickSave"_s));
        // A trailing space is a change, saved trimmed; swapped texts go in their new order.
        w.typeIn(u"quickTitle-0"_s, u"Привет "_s);
        // Each body goes to the other row while the titles stay, so the two must be sent in the
        // combination now on screen.
        w.typeBody(0, u"Курьер в пути"_s);
        w.typeBody(1, u"Здравствуйте!"_s);
        QVERIFY(w.on(u"quickSave"_s));
        w.click(u"quickSave"_s);
        QTRY_COMPARE(w.message(), u"Сохранено"_s);
        // Replies go out as title and body only, without their ids; their order in the list is the
        // order of the rows.
        QCOMPARE(w.sent("PUT", u"/guest-chats/quick-replies"_s).last(),
                 (Obj{{"items", QJsonArray{Obj{{"title", "Привет"}, {"body", "Курьер в пути"}},
                                           Obj{{"title", "Курьер"}, {"body", "Здравствуйте!"}}}}}));
        // The row is filled from the answer, so the trailing space is gone from the field too, and
        // the page matches the saved state again.
        QCOMPARE(w.field(u"quickTitle-0"_s), u"Привет"_s);
        QVERIFY(!w.on(u"quickSave"_s));
        // Deleting every row sends an empty list.
        w.click(u"quickRemove-1"_s);
        w.click(u"quickRemove-0"_s);
        QTRY_COMPARE(w.rows(), 0);
        w.click(u"quickSave"_s);
        // The message could still be the one from the first save, so the second request is awaited
        // by count.
        QTRY_COMPARE(w.server().count("PUT", kReplies), 2);
        QCOMPARE(w.sent("PUT", u"/guest-chats/quick-replies"_s).last(), (Obj{{"items", QJsonArray{}}}));
    }

    void quickRepliesLimits() {
        WhatsappPage w;
        w.open();
        // Starts from the two saved rows and fills up to the editor's own limit, so the test
        // follows the constant if it changes.
        while (w.rows() < QuickRepliesEditor::maxRows)
            w.click(u"quickAdd"_s);
        QVERIFY(!w.on(u"quickAdd"_s));
        // Needs a row with index 10, so it holds only while maxRows is at least 11. One free place
        // is enough to allow adding again.
        w.click(u"quickRemove-10"_s);
        QTRY_VERIFY(w.on(u"quickAdd"_s));
        // 70 letters are cut to 60, and below 1200 are cut to 1000. The letters are Cyrillic but
        // take one QChar each, so size() counts them exactly.
        w.typeIn(u"quickTitle-0"_s, QString(70, u'а'));
        QCOMPARE(w.field(u"quickTitle-0"_s).size(), 60);
        w.typeBody(0, QString(1200, u'б'));
        QCOMPARE(w.body(0)->toPlainText().size(), 1000);
        // Rows stay editable while an action runs; only saving waits.
        QCOMPARE(w.shown<QToolButton>(u"quickRemove-0"_s)->toolTip(), u"Убрать ответ «"_s + QString(60, u'а') + u'»');
    }

    // Saving, and the rows made again from the answer, leave the page where it was scrolled.
    void savingKeepsTheScroll() {
        // The answer always holds the original replies, so the edited title "Курьер!" is replaced
        // by "Курьер" when the rows are made again.
        WhatsappPage w(settingsJson(), {"SMS"}, [&](FakeServer& s) { s.on("PUT", kReplies, FakeResponse::json(repliesJson())); });
        // A low window makes the content taller than the view; without a scroll range there would
        // be no position to lose.
        w.window->resize(900, 500);
        w.open();
        auto* scroll = w.tab->findChild<QScrollArea*>();
        QTRY_VERIFY(scroll->verticalScrollBar()->maximum() > 0);
        // Lets pending layout work finish first. If the range still grew after the position was
        // taken, the later comparison would not be about saving.
        for (int turn = 0; turn < 5; ++turn)
            QCoreApplication::processEvents();
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        const int at = scroll->verticalScrollBar()->value();
        w.typeIn(u"quickTitle-1"_s, u"Курьер!"_s);
        w.click(u"quickSave"_s);
        // Checked twice: right after the click, and again once the answer has been handled and one
        // more round of events has run.
        QCOMPARE(scroll->verticalScrollBar()->value(), at);
        QTRY_COMPARE(w.message(), u"Сохранено"_s);
        QCoreApplication::processEvents();
        QCOMPARE(scroll->verticalScrollBar()->value(), at);
    }

    // A new language words the page where it stands: the sections, the chips and the tiles stay
    // the same widgets, a half-typed identifier and reply keep their text, and nothing is asked.
    void aLanguageSwitchKeepsThePage() {
        WhatsappPage w;
        w.open();
        w.typeIn(u"waWabaId"_s, u"2045"_s);
        w.typeIn(u"quickTitle-0"_s, u"Привет!"_s);
        // QPointer turns null when its widget is destroyed, so a rebuilt widget can't pass for the
        // old one even if it got the same address.
        const QPointer<QWidget> column = w.shown(u"whatsappSettings"_s);
        const QPointer<TabroChip> quality = w.shown<TabroChip>(u"waQuality"_s);
        const QPointer<CodeChannelTile> sms = w.shown<CodeChannelTile>(u"waCode-SMS"_s);
        const QPointer<QToolButton> remove = w.shown<QToolButton>(u"quickRemove-0"_s);
        QVERIFY(column && quality && sms && remove);
        // Clears the requests of the load, so the empty log at the end speaks only of the language
        // switch.
        w.server().clearLog();

        // The returned object is kept for the whole test, so the checks below run under the
        // switched language.
        const auto russianAgain = switchAppLanguage(u"kk"_s);
        // Expected words come from the app's own strings, read after the switch, so rewording a
        // translation doesn't break this test.
        const WhatsappTexts& kk = appStrings().whatsapp();
        QCOMPARE(w.shown(u"whatsappSettings"_s), column.data());
        QCOMPARE(w.shown<TabroChip>(u"waQuality"_s), quality.data());
        QCOMPARE(w.shown<CodeChannelTile>(u"waCode-SMS"_s), sms.data());
        QCOMPARE(quality->text(), kk.qualityName(u"GREEN"_s));
        QCOMPARE(w.chip(u"waConnected"_s), kk.connected());
        QCOMPARE(sms->params().title, kk.codeSms());
        // Wording a tile anew sets its params, and the tap handler must not get lost with the old
        // title.
        QVERIFY(bool(sms->params().onTap));
        // Covers the section's title, a field's help and the note, texts that belong to the
        // section and not to a chip or tile.
        QStringList idsWords;
        for (const QLabel* label : w.shown(u"waIds"_s)->findChildren<QLabel*>())
            idsWords << label->text();
        QVERIFY(idsWords.contains(kk.ids()) && idsWords.contains(kk.wabaIdHelp()) &&
                idsWords.contains(kk.idsNote()));
        QCOMPARE(w.field(u"waWabaId"_s), u"2045"_s);
        QCOMPARE(w.field(u"quickTitle-0"_s), u"Привет!"_s);
        // The tooltip quotes the title as typed, not the saved "Привет", so the wording must use
        // the field's present text.
        QCOMPARE(remove->toolTip(), kk.removeQuick(u"Привет!"_s));
        QCOMPARE(w.shown<TabroButton>(u"quickAdd"_s)->params().label, kk.addQuick());
        QVERIFY(w.server().requests().isEmpty());
    }

    // Closed while an action's answer is on its way: nothing touches the page afterwards.
    void closedMidAction() {
        // Declared before the page so that it outlives the server holding its answer back.
        FakeHold hold;
        WhatsappPage w(settingsJson(), {"SMS"}, [&](FakeServer& s) {
            s.on("POST", kBase + u"/whatsapp/refresh"_s, FakeResponse::json(settingsJson()).held(hold));
        });
        w.open();
        w.click(u"waRefresh"_s);
        // Makes sure the request has reached the server before the page is deleted; otherwise the
        // test could close an action that hadn't started.
        QVERIFY(hold.waitForRequest());
        QVERIFY(w.tab->busy());
        QVERIFY(!w.on(u"waTestSend"_s) && !w.tilePressable(u"SMS"_s));
        // Deleted at once, not with deleteLater(), so the tab is certainly gone when the answer is
        // released.
        delete w.tab;
        hold.release();
        QTRY_VERIFY(w.idle());
        // A finished refresh would have shown its success message, so silence means the answer was
        // dropped with the page.
        QCOMPARE(w.message(), QString());
    }
};

// The class has Q_OBJECT and lives in a source file, so its generated moc code must be included
// below, after the class is complete.
TABRO_TEST(WhatsappSettingsTest)
#include "whatsapp_settings_test.moc"
