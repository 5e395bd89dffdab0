// The guest site's documents and contacts: which pages are offered, the versions of a kind as
// the server lists them, publishing a new one, the contacts page's fields and saved body, and a
// language switch that re-texts both pages in place.
#include "app_language.h"
#include "settings_fixture.h"
#include "test_main.h"

#include "kit_test_theme.h"
#include "state/sites/site_documents_api.h"
#include "ui/common/page.h"
#include "ui/settings/site_documents_screen.h"
#include "widgets/components.h"

#include <QPlainTextEdit>

namespace {
// The first right opens the document pages and the second the hours button on the contacts page;
// tests drop one of them to see what disappears.
const QStringList kRights{"site.document.manage", "restaurant.hours.manage"};

// Builds one version as the server lists it, then applies `extra` over the defaults. The string
// "<absent>" removes a key instead of setting it: version("1", {{"publishedBy", "<absent>"}})
// keeps the number, title, text and date but has no publisher. Values that are not strings read as
// empty in the check and so are inserted.
QJsonObject version(const QString& number, QJsonObject extra = {}) {
    QJsonObject v{{"version", number},
                  {"title", QString(u"Политика "_s + number)},
                  {"text", QString(u"Текст версии "_s + number)},
                  {"publishedAt", "2026-11-01T06:30:00Z"},
                  {"publishedBy", QJsonObject{{"name", "Айгерим"}}}};
    for (auto it = extra.begin(); it != extra.end(); ++it) {
        if (it.value().toString() == u"<absent>"_s)
            v.remove(it.key());
        else
            v.insert(it.key(), it.value());
    }
    return v;
}

QJsonObject items(const QJsonArray& list) {
    return QJsonObject{{"items", list}};
}

// The kind is part of the route, so a test has to serve the same kind that it later opens.
void serveKind(FakeServer& s, const QString& kind, const QJsonArray& versions) {
    s.on("GET", kBase + "/site-documents?kind=" + kind, FakeResponse::json(items(versions)));
}

// The first city and restaurant are nearly full, the second ones carry just an id and a name, so
// one sample covers both filled and missing fields. A null `phone` leaves the key out altogether
// rather than sending an empty string.
QJsonObject sampleContacts(std::optional<QString> phone = u"+7 727 300 00 00"_s) {
    QJsonObject c{{"whatsappUrl", "https://wa.me/77273000000"},
                  {"cities", QJsonArray{QJsonObject{{"cityId", "c1"},
                                                    {"name", "Алматы"},
                                                    {"nameKk", "Алматы"},
                                                    {"slug", "almaty"},
                                                    {"instagramUrl", "https://instagram.com/a"}},
                                        QJsonObject{{"cityId", "c2"}, {"name", "Астана"}}}},
                  {"restaurants",
                   QJsonArray{QJsonObject{{"restaurantId", "r1"},
                                          {"name", "Абая"},
                                          {"cityName", "Алматы"},
                                          {"address", "пр. Абая, 52"},
                                          {"seller", QJsonObject{{"legalName", "ТОО Овелка"}, {"taxId", "123456789012"}}}},
                              QJsonObject{{"restaurantId", "r2"}, {"name", "Достык"}}}}};
    if (phone)
        c.insert("phone", *phone);
    return c;
}

struct DocumentPage : SettingsPage {
    QPointer<DocumentTab> tab;
    explicit DocumentPage(const std::function<void(FakeServer&)>& routes) : SettingsPage(kRights, routes) {}
    void open(const QString& kind) {
        tab = new DocumentTab(c(), kind);
        show(tab);
        // Either outcome ends the wait, so the same helper serves tests of a good load and of a
        // failed one; a test that cares which it was checks loadFailed() itself.
        QTRY_VERIFY(tab->versions() || tab->loadFailed());
    }
};

// Both routes answer with the same sample whatever was sent. After a save the reply therefore
// differs from what was typed, which shows whether the page refills its fields from it.
struct ContactsPage : SettingsPage {
    QPointer<ContactsTab> tab;
    explicit ContactsPage(QJsonObject contacts = sampleContacts(), const QStringList& rights = kRights)
        : SettingsPage(rights, [contacts](FakeServer& s) {
              s.on("GET", kBase + "/site-contacts", FakeResponse::json(contacts));
              s.on("PATCH", kBase + "/site-contacts", FakeResponse::json(contacts));
          }) {}
    void open() {
        tab = new ContactsTab(c());
        show(tab);
        QTRY_VERIFY(tab->contacts() || tab->loadFailed());
    }
    QLineEdit* field(const QString& key) const { return shown<QLineEdit>(u"contact-"_s + key); }
};
} // namespace

class SiteDocumentsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pagesOnlyWithTheRight() {
        // Two separate fixtures are needed because the rights are fixed at sign-in.
        SettingsPage with(kRights);
        QStringList ids;
        for (const ContentsItem& item : siteDocumentPages(with.window.get(), with.c()))
            ids << item.id;
        // The order counts as well as the ids, since the lists are compared element by element.
        QCOMPARE(ids, (QStringList{"site", "siteOffer", "siteStaffPolicy", "siteContacts"}));
        SettingsPage without({"restaurant.hours.manage"});
        QVERIFY(siteDocumentPages(without.window.get(), without.c()).empty());
    }

    // `earlier` is the length of the list minus the version in force: three versions give 2, a
    // single one gives 0. The expected times are five hours ahead of the served ones, so 06:30Z
    // reads 11:30. A version without a publisher shows "начальный текст" in place of the name, and
    // the source is added at the end only when there is one. The staff policy has its own wording,
    // as it is not spoken of as being on the site.
    void versions_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QJsonArray>("list");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("meta");
        QTest::addColumn<int>("earlier");
        QTest::newRow("three versions")
            << u"POLICY"_s
            << QJsonArray{version("3", {{"source", "юрист"}}), version("2"), version("1", {{"publishedBy", "<absent>"}})}
            << u"Сейчас на сайте: версия 3"_s << u"опубликована 01.11.2026 11:30 · Айгерим · источник: юрист"_s << 2;
        QTest::newRow("one version, no publisher")
            << u"OFFER"_s << QJsonArray{version("2026-01-10", {{"publishedBy", "<absent>"}})}
            << u"Сейчас на сайте: версия 2026-01-10"_s << u"опубликована 01.11.2026 11:30 · начальный текст"_s << 0;
        QTest::newRow("staff policy") << u"STAFF_POLICY"_s << QJsonArray{version("1")}
                                      << u"Сейчас действует: версия 1"_s
                                      << u"опубликована 01.11.2026 11:30 · Айгерим"_s << 0;
    }
    // The first listed version is in force and its text can be copied; the rest are earlier.
    void versions() {
        QFETCH(QString, kind);
        QFETCH(QJsonArray, list);
        QFETCH(QString, current);
        QFETCH(QString, meta);
        QFETCH(int, earlier);
        DocumentPage p([&](FakeServer& s) { serveKind(s, kind, list); });
        p.open(kind);
        QCOMPARE(p.label(u"currentVersion"_s), current);
        QCOMPARE(p.label(u"currentMeta"_s), meta);
        auto* text = p.shown<QLabel>(u"currentText"_s);
        QVERIFY(text);
        QCOMPARE(text->text(), list.first().toObject().value("text").toString());
        QVERIFY(text->textInteractionFlags() & Qt::TextSelectableByMouse);
        // Plain text format keeps anything in the document that looks like markup from being
        // rendered as rich text.
        QCOMPARE(text->textFormat(), Qt::PlainText);
        QCOMPARE(bool(p.shown(u"earlierVersions"_s)), earlier > 0);
        // Goes one index past the longest case: with two earlier versions, rows 0 and 1 must exist
        // and row 2 must not, which catches the version in force being listed again.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(bool(p.shown(u"earlierVersion-"_s + QString::number(i))), i < earlier);
        if (earlier == 2) {
            // Rows count from the first earlier version, so row 1 is the third item served,
            // version 1. That item has no publisher, hence the "начальный текст" ending.
            const QList<QLabel*> lines = p.shown(u"earlierVersion-1"_s)->findChildren<QLabel*>();
            QCOMPARE(lines.at(0)->text(), u"Версия 1"_s);
            QCOMPARE(lines.at(1)->text(), u"01.11.2026 11:30 · начальный текст"_s);
        }
        QVERIFY(p.shown(u"siteDocument-"_s + kind));
    }

    void noVersion_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("staff policy") << u"STAFF_POLICY"_s;
        QTest::newRow("privacy policy") << u"POLICY"_s;
    }
    void noVersion() {
        QFETCH(QString, kind);
        DocumentPage p([&](FakeServer& s) { serveKind(s, kind, {}); });
        p.open(kind);
        QVERIFY(p.shown(u"publish-"_s + kind));
        QVERIFY(!p.shown(u"currentVersion"_s));
        // Both kinds use the key "noDocument" but with different widgets: a notice for the staff
        // policy, a plain label for the privacy policy. The lookup by type is what tells them
        // apart.
        if (kind == u"STAFF_POLICY"_s) {
            QVERIFY(p.shown<TabroNotice>(u"noDocument"_s));
        } else {
            QVERIFY(!p.shown<TabroNotice>(u"noDocument"_s));
            QCOMPARE(p.label(u"noDocument"_s), u"Политика ещё не опубликована: гости видят временный текст."_s);
        }
    }

    // Without a version the dialog offers the kind's title and no text: publishing waits for a
    // version and a text that is more than blanks; an empty source is left out of the body,
    // the text goes as typed, and the page reads the versions again.
    void publishWithoutVersion() {
        DocumentPage p([](FakeServer& s) {
            // The list stays empty even after the publication, so the second read can be seen only
            // in the request count, not in the page.
            serveKind(s, "STAFF_POLICY", {});
            s.on("POST", kBase + "/site-documents", FakeResponse::json(version("1")));
        });
        p.open(u"STAFF_POLICY"_s);
        p.click(u"publish-STAFF_POLICY"_s);
        QTRY_VERIFY(p.shown(u"docTitle"_s));
        QCOMPARE(p.shown<QLineEdit>(u"docTitle"_s)->text(), u"Политика обработки персональных данных сотрудников"_s);
        QVERIFY(p.shown<QPlainTextEdit>(u"docText"_s)->toPlainText().isEmpty());
        // The button is checked after each step to show which condition still blocks it: first
        // version and text are both missing, then the text is empty, then it holds only spaces and
        // a line break.
        QVERIFY(!p.on(u"docPublish"_s));
        p.typeIn(u"docVersion"_s, u" 2026-12 "_s);
        QVERIFY(!p.on(u"docPublish"_s));
        p.shown<QPlainTextEdit>(u"docText"_s)->setPlainText(u"   \n  "_s);
        QVERIFY(!p.on(u"docPublish"_s));
        // The leading spaces and the blank line must come through to the request unchanged, unlike
        // the version, which is typed as " 2026-12 " and sent as "2026-12".
        p.shown<QPlainTextEdit>(u"docText"_s)->setPlainText(u"  1. ДАННЫЕ\n\n1.1. Смены."_s);
        p.typeIn(u"docSource"_s, u"   "_s);
        QVERIFY(p.on(u"docPublish"_s));
        p.click(u"docPublish"_s);
        QTRY_COMPARE(p.message(), u"Новая версия опубликована"_s);
        const QList<QJsonObject> sent = p.sent("POST", u"/site-documents"_s);
        QCOMPARE(sent.size(), 1);
        // Comparing the whole object also proves that no "source" key was sent, which checking
        // single values would miss.
        QCOMPARE(sent[0], (QJsonObject{{"kind", "STAFF_POLICY"},
                                       {"version", "2026-12"},
                                       {"title", "Политика обработки персональных данных сотрудников"},
                                       {"text", "  1. ДАННЫЕ\n\n1.1. Смены."}}));
        // One read comes from opening the page and one from the publication. Both this and the
        // closing of the dialog happen after the reply, so they are waited for.
        QTRY_COMPARE(p.server().count("GET", kBase + "/site-documents"), 2);
        QTRY_VERIFY(!p.shown(u"docTitle"_s));
    }

    // A refusal keeps the dialog with what was typed, and the version in force fills it.
    void refusedPublication() {
        DocumentPage p([](FakeServer& s) {
            serveKind(s, "OFFER", {version("5", {{"title", "Оферта"}, {"text", "Старый текст"}})});
            s.on("POST", kBase + "/site-documents",
                 FakeResponse::error(409, "VERSION_EXISTS", "Такая версия уже есть"));
        });
        p.open(u"OFFER"_s);
        p.click(u"publish-OFFER"_s);
        QTRY_VERIFY(p.shown(u"docText"_s));
        // Title and text come from version 5, the one in force. The version field is not checked
        // here, and the test types the same number again to match the server's conflict answer.
        QCOMPARE(p.shown<QLineEdit>(u"docTitle"_s)->text(), u"Оферта"_s);
        QCOMPARE(p.shown<QPlainTextEdit>(u"docText"_s)->toPlainText(), u"Старый текст"_s);
        p.typeIn(u"docVersion"_s, u"5"_s);
        p.typeIn(u"docSource"_s, u" сайт "_s);
        p.click(u"docPublish"_s);
        QTRY_COMPARE(p.message(), u"Такая версия уже есть"_s);
        // value(0) gives an empty object if nothing was sent, so the comparison fails instead of
        // reading past the end of the list. The source is trimmed from " сайт " to "сайт".
        QCOMPARE(p.sent("POST", u"/site-documents"_s).value(0).value("source").toString(), u"сайт"_s);
        QVERIFY(p.shown(u"docVersion"_s));
        QCOMPARE(p.shown<QLineEdit>(u"docVersion"_s)->text(), u"5"_s);
        // The button has to get its action back once the refusal has arrived, or the user could
        // not correct the version and try again.
        QTRY_VERIFY(p.on(u"docPublish"_s));
        // The count stays at the one read made on opening: only a successful publication reads the
        // versions again.
        QCOMPARE(p.server().count("GET", kBase + "/site-documents"), 1);
    }

    void loadFailureAndRetry() {
        DocumentPage p([](FakeServer& s) {
            // The queued error answers the first read and is used up by it; the retry then falls
            // through to the standing route with version 1.
            s.queue("GET", kBase + "/site-documents", FakeResponse::error(500, "INTERNAL_ERROR"));
            serveKind(s, "POLICY", {version("1")});
        });
        p.open(u"POLICY"_s);
        QVERIFY(p.tab->loadFailed());
        QVERIFY(p.shown(u"loadError"_s));
        p.click(u"retry"_s);
        QTRY_VERIFY(p.tab->versions());
        QCOMPARE(p.label(u"currentVersion"_s), u"Сейчас на сайте: версия 1"_s);
    }
};

class SiteContactsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // What the fields hold goes as the body: blanks are null, an emptied address part is left
    // out, capitals in it go lower, and a pasted address part is cut at 41 characters.
    void savedBody() {
        ContactsPage p;
        p.open();
        QCOMPARE(p.field(u"sellerName-r1"_s)->text(), u"ТОО Овелка"_s);
        p.typeIn(u"contact-phone"_s, u"   "_s);
        // Typing an empty string still runs the select and delete steps of typeIn(), so this
        // clears the "almaty" that was loaded.
        p.typeIn(u"contact-slug-c1"_s, u""_s);
        p.typeIn(u"contact-slug-c2"_s, u"AsTana-1"_s);
        p.typeIn(u"contact-pickupHint-r2"_s, u"  Окно слева  "_s);
        p.field(u"nameIn-c2"_s)->clear();
        // insert() puts the text in as one piece and keeps to the field's length limit, so of the
        // 250 letters 200 remain to be sent.
        p.field(u"nameIn-c2"_s)->insert(QString(250, u'в'));
        p.click(u"saveContacts"_s);
        QTRY_COMPARE(p.message(), u"Контакты сохранены"_s);
        const QList<QJsonObject> sent = p.sent("PATCH", u"/site-contacts"_s);
        QCOMPARE(sent.size(), 1);
        const QJsonObject body = sent[0];
        QCOMPARE(body.value("phone"), QJsonValue(QJsonValue::Null));
        QCOMPARE(body.value("whatsappUrl").toString(), u"https://wa.me/77273000000"_s);
        // The sample has no such key at all, so a field that was never filled is sent as null just
        // like one that was blanked.
        QCOMPARE(body.value("appStoreUrl"), QJsonValue(QJsonValue::Null));
        const QJsonArray cities = body.value("cities").toArray();
        QCOMPARE(cities.size(), 2);
        // The emptied slug is missing here, while the other empty fields are present as null. The
        // city's plain name is not sent either; the id alone identifies it.
        QCOMPARE(cities[0].toObject(), (QJsonObject{{"cityId", "c1"},
                                                    {"instagramUrl", "https://instagram.com/a"},
                                                    {"phone", QJsonValue::Null},
                                                    {"nameKk", "Алматы"},
                                                    {"nameIn", QJsonValue::Null},
                                                    {"nameInKk", QJsonValue::Null}}));
        QCOMPARE(cities[1].toObject().value("slug").toString(), u"astana-1"_s);
        QCOMPARE(cities[1].toObject().value("nameIn").toString().size(), 200);
        const QJsonArray branches = body.value("restaurants").toArray();
        // The nested seller of the loaded data goes back as flat keys: "legalName" becomes
        // "sellerLegalName" and "taxId" becomes "sellerTaxId". The name and the city name are
        // shown but not part of the body.
        QCOMPARE(branches[0].toObject(), (QJsonObject{{"restaurantId", "r1"},
                                                      {"pickupHint", QJsonValue::Null},
                                                      {"pickupHintKk", QJsonValue::Null},
                                                      {"address", "пр. Абая, 52"},
                                                      {"sellerLegalName", "ТОО Овелка"},
                                                      {"sellerTaxId", "123456789012"},
                                                      {"sellerAddress", QJsonValue::Null}}));
        QCOMPARE(branches[1].toObject().value("pickupHint").toString(), u"Окно слева"_s);
        // No reload: the fields keep what was typed.
        QCOMPARE(p.server().count("GET", kBase + "/site-contacts"), 1);
        // Lower case is applied to the body only. The reply to the save has no slug for this city,
        // so a page that refilled itself from it would show an empty field here.
        QCOMPARE(p.field(u"slug-c2"_s)->text(), u"AsTana-1"_s);

        // The field was emptied above and the save did not refill it, so the limit is measured
        // from zero: 50 letters go in and 41 stay.
        p.field(u"slug-c1"_s)->insert(QString(50, u'a'));
        QCOMPARE(p.field(u"slug-c1"_s)->text(), QString(41, u'a'));
    }

    // The optional separates a network phone that is set from one the server leaves out. In the
    // first case the hint repeats the number with its spaces turned into no-break spaces, so it
    // cannot be split over two lines.
    void cityPhoneHint_data() {
        QTest::addColumn<std::optional<QString>>("phone");
        QTest::addColumn<QString>("hint");
        QTest::newRow("network phone") << std::optional<QString>(u"+7 727 300"_s)
                                       << u"Если пусто, гости звонят на +7\u00A0727\u00A0300"_s;
        QTest::newRow("no network phone") << std::optional<QString>() << u"Если пусто, телефон не показывается"_s;
    }
    void cityPhoneHint() {
        QFETCH(std::optional<QString>, phone);
        QFETCH(QString, hint);
        ContactsPage p(sampleContacts(phone));
        p.open();
        QCOMPARE(p.field(u"cityPhone-c1"_s)->placeholderText(), hint);
        // The second city has no data beyond its name, yet gets the same hint, because the number
        // in it belongs to the network and not to the city.
        QCOMPARE(p.field(u"cityPhone-c2"_s)->placeholderText(), hint);
    }

    // Two columns unless the page is narrow, one on a narrow page. Beside the navigation of a
    // 1024x640 window the page is medium: two columns, however the window moves within the class.
    void gridColumns() {
        ContactsPage p;
        p.open();
        // A QPointer turns null if the page replaces its grid, so the later checks on it also
        // prove that resizing keeps the same widget.
        const QPointer<SiteGrid> grid = p.shown<SiteGrid>(u"reachGrid"_s);
        QVERIFY(grid);
        // The two widths sit on either side of the limit: one pixel below it gives one column, the
        // limit itself gives two.
        for (const int target : {kMediumWidthFrom - 1, kMediumWidthFrom}) {
            p.window->resize(target, 800);
            // The fixture's layout has no margins, so at this point the tab is exactly as wide as
            // the window. The columns are read only after the queued work has run.
            QTRY_COMPARE(p.tab->width(), target);
            QVERIFY(queuedWorkDone());
            QCOMPARE(grid->columns(), target >= kMediumWidthFrom ? 2 : 1);
        }
        // The left margin takes the place of the navigation. It leaves 1024 - 264 = 760 pixels for
        // the tab in the first window and 1100 - 264 = 836 in the second.
        p.window->layout()->setContentsMargins(264, 0, 0, 0);
        for (const QSize window : {QSize(1024, 640), QSize(1100, 700)}) {
            p.window->resize(window);
            QTRY_COMPARE(p.tab->width(), window.width() - 264);
            QVERIFY(queuedWorkDone());
            QVERIFY(grid);
            QCOMPARE(grid->columns(), 2);
        }
        auto* phone = p.field(u"phone"_s);
        auto* whatsapp = p.field(u"whatsappUrl"_s);
        // A column count alone would not show where the fields ended up; equal heights within the
        // grid mean that the two really stand side by side.
        QCOMPARE(phone->mapTo(grid, QPoint()).y(), whatsapp->mapTo(grid, QPoint()).y());
    }

    // The button needs both a shell that can open other places and the hours right, so each of the
    // last two rows takes away one of them.
    void hoursButton_data() {
        QTest::addColumn<bool>("inShell");
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<bool>("shown");
        QTest::newRow("in the shell with the right") << true << kRights << true;
        QTest::newRow("outside the shell") << false << kRights << false;
        QTest::newRow("without the hours right") << true << QStringList{"site.document.manage"} << false;
    }
    void hoursButton() {
        QFETCH(bool, inShell);
        QFETCH(QStringList, rights);
        QFETCH(bool, shown);
        ContactsPage p(sampleContacts(), rights);
        QStringList opened;
        // The scope is put on the window before the page is opened, so the page can find it while
        // it is being built.
        if (inShell)
            new PageScope(p.window.get(), {.open = [&opened](const QString& place) { opened << place; }});
        p.open();
        // The note that the hours have moved is expected in all three rows; only the button
        // depends on the shell and the right.
        QVERIFY(p.shown(u"hoursMoved"_s));
        QCOMPARE(bool(p.shown(u"openHours"_s)), shown);
        if (shown) {
            p.click(u"openHours"_s);
            QCOMPARE(opened, QStringList{"hours"});
        }
    }

    // A retry after a failed load makes the page; closing it with a save under way is safe.
    // A switch sets the new words on the shown page, a new theme its colours: what was typed, the
    // focus and the page's parts stay, and neither page reads again.
    void aLanguageSwitchKeepsThePage_data() {
        QTest::addColumn<bool>("contacts");
        QTest::newRow("document") << false;
        QTest::newRow("contacts") << true;
    }
    void aLanguageSwitchKeepsThePage() {
        QFETCH(bool, contacts);
        const Strings& kk = stringsFor(u"kk"_s);
        // Just one of the two fixtures is built per row. The optionals live at function level so
        // that the chosen page outlasts the branch that creates it, and `p` gives the shared
        // checks one way to reach it.
        std::optional<ContactsPage> contactsPage;
        std::optional<DocumentPage> documentPage;
        SettingsPage* p = nullptr;
        QWidget* focused = nullptr;
        QLineEdit* hint = nullptr;
        TabroButton* publish = nullptr;
        if (contacts) {
            ContactsPage* page = &contactsPage.emplace();
            p = page;
            page->open();
            hint = page->field(u"pickupHint-r2"_s);
            QVERIFY(hint);
            page->typeIn(u"contact-pickupHint-r2"_s, u"Окно"_s);
            focused = hint;
        } else {
            DocumentPage* page = &documentPage.emplace(
                [](FakeServer& s) { serveKind(s, u"POLICY"_s, QJsonArray{version(u"2"_s), version(u"1"_s)}); });
            p = page;
            page->open(u"POLICY"_s);
            publish = page->shown<TabroButton>(u"publish-POLICY"_s);
            QVERIFY(publish);
            // The keyboard focus sits on the button's inner face, not on the button widget itself,
            // so that is what must still have it after the switch.
            focused = publish->face();
        }
        const QString pageKey = contacts ? u"siteContacts"_s : u"siteDocument-POLICY"_s;
        focused->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(focused->hasFocus());
        const QPointer<QWidget> page(p->shown(pageKey));
        // Loading must be over before the requests are counted; otherwise a late one would look as
        // if the language switch had caused it.
        QVERIFY(page && p->idle());
        const qsizetype sent = p->f->server.requests().size();

        const auto russianAgain = switchAppLanguage(u"kk"_s);
        QVERIFY(queuedWorkDone());
        QVERIFY(focused->hasFocus());
        // Comparing pointers shows that the page is the same widget and not a new one built under
        // the same key.
        QCOMPARE(p->shown(pageKey), page.data());
        if (contacts) {
            // The typed text stays while the placeholder of the same field changes language: user
            // input and the page's own words are handled separately.
            QCOMPARE(hint->text(), u"Окно"_s);
            QCOMPARE(hint->placeholderText(), kk.sites().pickupHintExample());
            QCOMPARE(p->label(u"contactsNote"_s), kk.sites().contactsNote());
            QCOMPARE(p->shown<TabroButton>(u"saveContacts"_s)->params().label, kk.common().save());
        } else {
            QCOMPARE(publish->params().label, kk.sites().newVersionButton());
            QCOMPARE(p->label(u"currentVersion"_s), kk.sites().currentVersion(u"2"_s));
            QCOMPARE(p->label(u"earlierVersions"_s), kk.sites().earlierVersions());
            QCOMPARE(p->shown(u"earlierVersion-0"_s)->findChildren<QLabel*>().at(0)->text(),
                     kk.sites().version(u"1"_s));
        }
        QCOMPARE(p->f->server.requests().size(), sent);

        // A new theme re-colours the same page where it stands.
        const QString mutedKey = contacts ? u"contactsNote"_s : u"currentMeta"_s;
        const QPointer<QLabel> muted = p->shown<QLabel>(mutedKey);
        QVERIFY(muted);
        // The kit starts with the default theme so that applying the dark one is a change made
        // under a page already on screen.
        KitScope kit({.theme = kitTheme()});
        kit.apply({.theme = kitTheme(TabroBrightness::dark)});
        QVERIFY(queuedWorkDone());
        QCOMPARE(p->shown(pageKey), page.data());
        QVERIFY(muted && muted == p->shown<QLabel>(mutedKey));
        QVERIFY(focused->hasFocus());
        // The expected colour is looked up through the label itself, so it is that of the theme
        // now in effect for it. rgb() leaves transparency out of the comparison.
        QCOMPARE(muted->palette().color(QPalette::WindowText).rgb(), TabroTheme::of(muted).neutrals.muted.rgb());
        QCOMPARE(p->f->server.requests().size(), sent);
    }

    void retryThenClosedMidSave() {
        ContactsPage p;
        // The fixture has already registered a good answer for this path. The queued error is
        // taken first, by open(), and the good answer is left for the retry.
        p.server().queue("GET", kBase + "/site-contacts", FakeResponse::error(500, "INTERNAL_ERROR", "Сбой"));
        FakeHold gate;
        // The gate holds back the reply to the save, which lets the test stop between the request
        // and its answer.
        p.server().on("PATCH", kBase + "/site-contacts", FakeResponse::json(sampleContacts()).held(gate));
        p.open();
        QVERIFY(p.tab->loadFailed());
        QCOMPARE(p.label(u"loadError"_s), u"Сбой"_s);
        p.click(u"retry"_s);
        QTRY_VERIFY(p.tab->contacts());
        p.click(u"saveContacts"_s);
        // Waiting for the request makes sure that the save has reached the server before the page
        // is looked at and deleted.
        QVERIFY(gate.waitForRequest());
        QVERIFY(p.tab->saving());
        // While a save is running the button has no action, so a second click cannot send the same
        // body again.
        QVERIFY(!p.on(u"saveContacts"_s));
        // The page goes away first and the reply is let through afterwards, so the answer arrives
        // with nothing left to receive it. The client must still finish its request, and no
        // "saved" message may appear in the window.
        delete p.tab.data();
        gate.release();
        QVERIFY(p.idle());
        QVERIFY(p.message().isEmpty());
    }
};

class SiteDocumentsGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanupTestCase() { kitTestTheme(); }
    void pages_data() { Gallery::rows(); }
    // Each page gets its own block, so one fixture with its window and server is gone before the
    // next one signs in.
    void pages() {
        QFETCH(bool, dark);
        Gallery g(dark, QColor("#187256"));
        {
            DocumentPage p([](FakeServer& s) {
                serveKind(s, "POLICY", {version("2026-11-01", {{"source", "юрист сети"}}), version("2026-03-15"),
                                        version("1", {{"publishedBy", "<absent>"}})});
            });
            p.window->resize(1100, 760);
            p.window->setAutoFillBackground(true);
            p.open(u"POLICY"_s);
            QVERIFY(g.shoot(p.window.get(), u"site_policy"_s));
            p.click(u"publish-POLICY"_s);
            // The dialog opens some time after the click, so the picture is taken only once its
            // text field is there.
            QTRY_VERIFY(p.shown(u"docText"_s));
            QVERIFY(g.shoot(p.window.get(), u"site_publish"_s));
        }
        {
            DocumentPage p([](FakeServer& s) { serveKind(s, "STAFF_POLICY", {}); });
            p.window->resize(700, 600);
            p.window->setAutoFillBackground(true);
            p.open(u"STAFF_POLICY"_s);
            QVERIFY(g.shoot(p.window.get(), u"site_staff_policy_none"_s));
        }
        {
            ContactsPage p;
            p.window->resize(1000, 1600);
            p.window->setAutoFillBackground(true);
            // The callback does nothing, but without a scope on the window the hours button would
            // be missing from the picture.
            new PageScope(p.window.get(), {.open = [](const QString&) {}});
            p.open();
            QVERIFY(g.shoot(p.window.get(), u"site_contacts"_s));
        }
    }
};

TABRO_TEST(SiteDocumentsTest)
TABRO_TEST(SiteContactsTest)
TABRO_TEST(SiteDocumentsGalleryTest)
#include "site_documents_test.moc"
