// The new-branch page over the fake server, driven as the user drives it: the likely city and
// the edit distance, the city and address fields with their hints, the copy source with its
// preview, parts and people, the summary, the creation bodies, refusals and retries under one
// key, the reload after a creation, leaving, the two frames, and the page closed mid-create.
#include "new_branch_fixture.h"
#include "test_main.h"
#include "ui/common/controller_texts.h"
#include "widgets/kit_control.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QTest>

namespace {

// Builds the "copy" object a creation body is expected to carry. Five parts are fixed to true
// because a freshly opened page has them ticked; staff starts unticked, so it is the one part the
// creation tests vary.
QJsonObject copyParts(bool staff) {
    return QJsonObject{{"menu", true},  {"warehouses", true}, {"stations", true},
                       {"hours", true}, {"payments", true},   {"staff", staff}};
}

// Wraps a refusal in the "error" envelope together with its details. The details steer the page: a
// "rule" of BRANCH_EXISTS or a "fields" entry naming kitchenMode sends the message to a particular
// place on the form, while empty details leave it as a general save error.
FakeResponse refusal(int status, const QString& code, const QString& message, const QJsonObject& details) {
    return FakeResponse::json(
        QJsonObject{{"error", QJsonObject{{"code", code}, {"message", message}, {"details", details}}}},
        status);
}

} // namespace

// Each test slot that needs a page builds its own PageUnderTest, so answers, typed text and
// operation keys don't leak between tests. The application language is the exception: it is set
// globally, and a test that switches it has to put Russian back before it can fail. Slots ending
// in _data feed rows to the slot of the same name.
class NewBranchTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // An empty expected name means that nothing is suggested. That covers a text too short to
    // judge, a text that already equals a known city once case and outer blanks are ignored, a
    // text too far from each city, and an empty list.
    void similarCityAndDistance_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("similar");
        const QStringList cities{u"Алматы"_s, u"Астана"_s};
        QTest::newRow("one letter more") << u"Алмааты"_s << cities << u"Алматы"_s;
        QTest::newRow("one letter less") << u"Алмты"_s << cities << u"Алматы"_s;
        QTest::newRow("under three letters") << u"Ал"_s << cities << QString();
        QTest::newRow("small letters") << u"алматы"_s << cities << QString();
        QTest::newRow("capitals with blanks") << u"  АЛМАТЫ "_s << cities << QString();
        // The last two letters are swapped, "ан" typed as "аа" plus "н", and a swap of neighbours
        // costs one edit, so Астана is close enough to suggest.
        QTest::newRow("one swap") << u"Астаан"_s << cities << u"Астана"_s;
        QTest::newRow("three edits away") << u"Алабама"_s << cities << QString();
        // "Алмат" is one added letter away from both "Алмата" and "Алматы", so the order of the
        // list decides. A later city has to be strictly closer to replace an earlier one.
        QTest::newRow("tie goes to the earlier")
            << u"Алмат"_s << QStringList{u"Алмата"_s, u"Алматы"_s} << u"Алмата"_s;
        QTest::newRow("two edits") << u"Остана"_s << cities << u"Астана"_s;
        // The same city spelled with Kazakh letters is pointed at, not made again.
        QTest::newRow("folded letters") << u"Қостанай"_s << QStringList{u"Костанай"_s} << u"Костанай"_s;
        QTest::newRow("no cities") << u"Алматы"_s << QStringList() << QString();
    }
    void similarCityAndDistance() {
        QFETCH(QString, typed);
        QFETCH(QStringList, names);
        QFETCH(QString, similar);
        const std::optional<QString> found = NewBranchPage::similarCity(typed, names);
        // No suggestion is turned into an empty string so that one column can describe both
        // outcomes; QString compares null and empty as equal.
        QCOMPARE(found.value_or(QString()), similar);
    }

    // The distance counts insertions, deletions, replacements and swaps of neighbouring letters.
    // The strings are given in lower case because the comparison of names is done on their plain
    // forms, which the last row checks separately.
    void distanceIsTheOptimalAlignment_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("distance");
        QTest::newRow("swap") << u"астаан"_s << u"астана"_s << 1;
        QTest::newRow("same") << u"астана"_s << u"астана"_s << 0;
        // With one side empty the distance is the length of the other: three insertions for "абв".
        QTest::newRow("empty") << QString() << u"абв"_s << 3;
        // The three edits are k to s, e to i, and a g added at the end.
        QTest::newRow("classic") << u"kitten"_s << u"sitting"_s << 3;
        // A swapped pair is not edited again: "ca" to "abc" takes three, not two.
        QTest::newRow("no second edit of a swap") << u"ca"_s << u"abc"_s << 3;
        // The plain form drops the outer blanks, lowers the case and folds the Kazakh "ө" to "о",
        // so " Өскемен " and "оскемен" end up zero edits apart.
        QTest::newRow("plain forms") << NewBranchPage::plainName(u" Өскемен "_s) << u"оскемен"_s << 0;
    }
    void distanceIsTheOptimalAlignment() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, distance);
        QCOMPARE(NewBranchPage::_distance(a, b), distance);
    }

    // An empty pick stands for a hidden button. The suggestion goes with a warning that quotes
    // both names, because a city left as typed would be created as a new one; a name near nothing
    // known gets the plain new-city text and no button.
    void cityHelpAndTheSimilarCityButton_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("help");
        QTest::addColumn<QString>("pick");
        QTest::newRow("known in any case") << u"алМАТЫ"_s << u"Часовой пояс берётся из города"_s << QString();
        QTest::newRow("near a known one")
            << u"Алмааты"_s
            << u"Похоже на «Алматы». Если это он, выберите его, иначе появится новый город «Алмааты»"_s
            << u"Алматы"_s;
        QTest::newRow("folded letters")
            << u"Қостанай"_s
            << u"Похоже на «Костанай». Если это он, выберите его, иначе появится новый город «Қостанай»"_s
            << u"Костанай"_s;
        QTest::newRow("new") << u"Шымкент"_s << u"Новый город «Шымкент»: часовой пояс как у сети"_s
                             << QString();
    }
    // Besides the help text, this checks the way out of a near miss. Pressing the button must put
    // the known name in both the field and the page state, after which the help is that of a known
    // city and the button is gone.
    void cityHelpAndTheSimilarCityButton() {
        QFETCH(QString, typed);
        QFETCH(QString, help);
        QFETCH(QString, pick);
        PageUnderTest p;
        p.open();
        p.type(u"branchCity"_s, typed);
        QCOMPARE(p.text(u"branchCityHelp"_s), help);
        QCOMPARE(p.shows(u"branchCitySimilar"_s), !pick.isEmpty());
        // The rows without a suggestion end here, since the remaining steps need the button to be
        // on the page.
        if (pick.isEmpty())
            return;
        QCOMPARE(p.need<TabroButton>(u"branchCitySimilar"_s)->params().label, u"Это «"_s + pick + u"»"_s);
        p.press(u"branchCitySimilar"_s);
        QTRY_COMPARE(p.text(u"branchCity"_s), pick);
        QCOMPARE(p.page->state().city, pick);
        QCOMPARE(p.text(u"branchCityHelp"_s), u"Часовой пояс берётся из города"_s);
        QVERIFY(!p.shows(u"branchCitySimilar"_s));
    }

    // Completion matches anywhere in the name and in any case: "СТА" is found inside both Астана
    // and Костанай, and "лм" inside Алматы. An empty field offers the whole list, in which index 1
    // is Астана.
    void cityCompletionOffersMatchingNames() {
        PageUnderTest p;
        p.open();
        p.type(u"branchCity"_s, u"СТА"_s);
        QCOMPARE(p.offered(u"branchCity"_s), (QStringList{u"Астана"_s, u"Костанай"_s}));
        p.type(u"branchCity"_s, u"лм"_s);
        QCOMPARE(p.offered(u"branchCity"_s), QStringList{u"Алматы"_s});
        p.type(u"branchCity"_s, QString());
        QCOMPARE(p.offered(u"branchCity"_s), (QStringList{u"Алматы"_s, u"Астана"_s, u"Костанай"_s}));
        p.pick(u"branchCity"_s, 1);
        QCOMPARE(p.page->state().city, u"Астана"_s);
    }

    // Hints start at the third letter: "Аб" sends nothing, and the "а" typed after it makes the
    // request for "Аба". The type helper replaces a field's text, while typeInto adds to what is
    // there, which is why the two are mixed here.
    void addressHintsAskTheCitysFirstBranch() {
        PageUnderTest p;
        p.server().on(
            "GET", kHintsPath,
            FakeResponse::json(QJsonObject{
                {"items", QJsonArray{QJsonObject{{"text", "Алматы, Абая 10"},
                                                 {"point", QJsonObject{{"lat", 43.25}, {"lng", 76.9}}}},
                                     QJsonObject{{"text", "Алматы, Абая 12"}}}}}));
        p.open();
        QCOMPARE(p.text(u"branchAddressHelp"_s), u"Начните вводить, выберите адрес из списка"_s);
        p.type(u"branchCity"_s, u"Алматы"_s);
        p.type(u"branchAddress"_s, u"Аб"_s);
        // The count is taken only after outstanding requests are answered, so a request already
        // under way would be seen by it.
        QVERIFY(allAnswered(*p.c().api().client()));
        QCOMPARE(p.server().count("GET", kHintsPath), 0);
        typeInto(p.need<QLineEdit>(u"branchAddress"_s), u"а"_s);
        QTRY_COMPARE(p.offered(u"branchAddress"_s),
                     (QStringList{u"Алматы, Абая 10"_s, u"Алматы, Абая 12"_s}));
        // The hints endpoint is asked with a branch id, not a city name. It must be r1, a branch
        // of the typed city, even though the copy source selected on opening is r2.
        const FakeRequest asked = p.server().requests("GET", kHintsPath).last();
        QCOMPARE(asked.query.queryItemValue(u"restaurantId"_s), u"r1"_s);
        QCOMPARE(asked.query.queryItemValue(u"q"_s), u"Аба"_s);
        QCOMPARE(asked.query.queryItemValue(u"limit"_s), u"6"_s);

        // The first hint carries a point and the second doesn't, so picking the second must clear
        // the point left by the first. Otherwise the new address would be sent with the
        // coordinates of the old one.
        p.pick(u"branchAddress"_s, 0);
        QCOMPARE(p.text(u"branchAddress"_s), u"Алматы, Абая 10"_s);
        QVERIFY(p.page->state().point.has_value());
        QCOMPARE(p.page->state().point->lat, 43.25);
        p.pick(u"branchAddress"_s, 1);
        QVERIFY(!p.page->state().point.has_value());
        p.pick(u"branchAddress"_s, 0);
        // Even one comma added after a pick makes the text differ from the picked address, so the
        // point goes. The typing also asks for hints again, and the next pick has to wait until
        // they arrive.
        typeInto(p.need<QLineEdit>(u"branchAddress"_s), u","_s);
        QVERIFY(!p.page->state().point.has_value());
        // Typing the city drops a chosen point.
        QTRY_VERIFY(!p.offered(u"branchAddress"_s).isEmpty());
        p.pick(u"branchAddress"_s, 0);
        QTRY_VERIFY(p.page->state().point.has_value());
        // A single blank is enough: an edit of the city field drops the point without a check
        // whether the name still means the same city.
        typeInto(p.need<QLineEdit>(u"branchCity"_s), u" "_s);
        QVERIFY(!p.page->state().point.has_value());
    }

    // Both rows send no request but explain it differently. Костанай is a known city with no
    // branch to ask through, so the usual help stays; Шымкент is not in the list, so the help asks
    // for the full address.
    void noHintsInANewCityOrOneWithoutBranches_data() {
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("help");
        QTest::newRow("a city without branches")
            << u"Костанай"_s << u"Начните вводить, выберите адрес из списка"_s;
        QTest::newRow("a new city") << u"Шымкент"_s
                                    << u"Для нового города подсказок нет: введите адрес полностью"_s;
    }
    void noHintsInANewCityOrOneWithoutBranches() {
        QFETCH(QString, city);
        QFETCH(QString, help);
        PageUnderTest p;
        p.open();
        p.type(u"branchCity"_s, city);
        // The address is well over three letters, so its length can't be the reason that no
        // request is sent.
        p.type(u"branchAddress"_s, u"улица Абая 1"_s);
        QCOMPARE(p.text(u"branchAddressHelp"_s), help);
        QVERIFY(allAnswered(*p.c().api().client()));
        QCOMPARE(p.server().count("GET", kHintsPath), 0);
        QVERIFY(p.offered(u"branchAddress"_s).isEmpty());
    }

    // The queued answer is used once and before the standing one, so the first request gets the
    // held "старый" and later ones get "новый". Released last, the older answer must be ignored
    // because the text has moved on since it was asked.
    void onlyTheNewestTextsHintsShow() {
        PageUnderTest p;
        FakeHold older;
        p.server().queue(
            "GET", kHintsPath,
            FakeResponse::json(QJsonObject{{"items", QJsonArray{QJsonObject{{"text", "старый"}}}}})
                .held(older));
        p.server().on("GET", kHintsPath,
                      FakeResponse::json(QJsonObject{{"items", QJsonArray{QJsonObject{{"text", "новый"}}}}}));
        p.open();
        p.type(u"branchCity"_s, u"Алматы"_s);
        p.type(u"branchAddress"_s, u"Абая"_s);
        // The first request has to reach the server before the text changes. Without this wait the
        // longer text might be the first one asked, and the two requests would never overlap.
        QVERIFY(older.waitForRequest());
        typeInto(p.need<QLineEdit>(u"branchAddress"_s), u"й"_s);
        QTRY_COMPARE(p.offered(u"branchAddress"_s), QStringList{u"новый"_s});
        older.release();
        QVERIFY(allAnswered(*p.c().api().client()));
        QCOMPARE(p.offered(u"branchAddress"_s), QStringList{u"новый"_s});
        // A failed request shows no hints and no message.
        p.server().on("GET", kHintsPath, FakeResponse::error(500, "INTERNAL_ERROR", "Сервер занят"));
        // The list showed "новый" a moment ago, so an empty list here means that a failure also
        // removes the earlier hints instead of leaving them under a text they don't belong to.
        typeInto(p.need<QLineEdit>(u"branchAddress"_s), u"1"_s);
        QVERIFY(allAnswered(*p.c().api().client()));
        QVERIFY(p.offered(u"branchAddress"_s).isEmpty());
        QCOMPARE(p.message(), QString());
    }

    // Opening must ask for the preview of r2 exactly once and tick every part except staff, so
    // people are not copied unless the user asks for it. The source list holds three branches
    // followed by the entry for starting empty, four in all.
    void theCurrentBranchIsPreselectedWithItsPreview() {
        PageUnderTest p;
        p.open();
        QCOMPARE(p.need<TabroSelect>(u"copySource"_s)->shownText(), u"Достык"_s);
        QCOMPARE(p.server().count("GET", previewPath(u"r2"_s)), 1);
        QStringList ticked;
        for (const QString& part :
             {u"menu"_s, u"warehouses"_s, u"stations"_s, u"hours"_s, u"payments"_s, u"staff"_s})
            if (p.box(u"copyPartBox-"_s + part)->isChecked())
                ticked << part;
        QCOMPARE(ticked, (QStringList{u"menu"_s, u"warehouses"_s, u"stations"_s, u"hours"_s, u"payments"_s}));
        QVERIFY(p.shows(u"copyPart-menu"_s));
        QVERIFY(!p.shows(u"copyPeople"_s));
        auto* combo = p.need<TabroSelect>(u"copySource"_s)->combo();
        QCOMPARE(combo->itemText(combo->count() - 1), u"Не копировать, начать с пустого"_s);
        QCOMPARE(combo->count(), 4);
        QTRY_COMPARE(p.window->focusWidget(), p.need<QLineEdit>(u"branchName"_s));
    }

    // A switch of language keeps the people's rows: an unticked, focused box stays as it was and
    // the role names read in the new language.
    void aLanguageSwitchKeepsThePeople() {
        PageUnderTest p;
        p.open();
        p.press(u"copyPart-staff"_s);
        // QPointer becomes null when the box is deleted, so a rebuilt row is noticed even if the
        // new box were to land at the same address.
        const QPointer<QCheckBox> box = p.box(u"copyPerson-e1"_s);
        QVERIFY(box);
        box->click();
        box->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(box->hasFocus());
        QVERIFY(!box->isChecked());
        const Strings& kk = stringsFor(u"kk"_s);
        setAppStrings(kk);
        tabroAnnounceLanguage();
        // The results are kept in locals and Russian is restored before the first check. A failing
        // QCOMPARE or QVERIFY returns from the slot at once, and with the checks placed earlier
        // the tests that follow would run in Kazakh.
        const QString roles = p.text(u"copyPersonRoles-e1"_s);
        const bool kept = box && box == p.box(u"copyPerson-e1"_s) && !box->isChecked() && box->hasFocus();
        setAppStrings(stringsFor(u"ru"_s));
        tabroAnnounceLanguage();
        QCOMPARE(roles, kk.settings().roleName(u"CASHIER"_s) + u", "_s +
                            kk.settings().roleName(u"NETWORK_MANAGER"_s));
        // Guards the comparison above: if the Kazakh role names read the same as the Russian ones,
        // it would pass without the label having changed.
        QVERIFY(roles != u"Кассир, Управляющий сети"_s);
        QVERIFY(kept);
        QCOMPARE(p.text(u"copyPersonRoles-e1"_s), u"Кассир, Управляющий сети"_s);
    }

    // The page's fixed texts follow the language on the same widgets, there and back.
    void aLanguageSwitchRewordsTheForm() {
        // A 600-pixel page is narrow, so it has the back arrow and its own title, and their texts
        // can be checked along with the rest.
        PageUnderTest p;
        p.open(600);
        const QStringList named{u"newBranchTitle"_s, u"zoneNote"_s, u"newBranchCreate"_s, u"newBranchCancel"_s};
        QList<QPointer<QWidget>> widgets;
        for (const QString& name : named)
            widgets << p.need(name);
        const QPointer<QWidget> back = p.need(u"newBranchBack"_s);
        // Compares the page with the texts of the given language. Widgets with an object name are
        // read directly; captions without one are looked for among the texts of all labels in the
        // window.
        const auto shown = [&p](const Strings& s) {
            const BranchesTexts& b = s.branches();
            QStringList labels;
            for (QLabel* label : p.window->findChildren<QLabel*>())
                labels << label->text();
            return p.text(u"newBranchTitle"_s) == b.newBranch() && p.text(u"zoneNote"_s) == b.zoneNote() &&
                   p.text(u"newBranchCreate"_s) == b.create() && p.text(u"newBranchCancel"_s) == s.common().cancel() &&
                   p.need(u"newBranchBack"_s)->toolTip() == s.common().back() &&
                   p.text(u"branchNameHelp"_s) == b.nameHelp() && labels.contains(b.nameLabel()) &&
                   labels.contains(b.addressLabel()) && labels.contains(b.summary()) &&
                   labels.contains(s.settings().kitchenModeTitle());
        };
        const Strings& ru = stringsFor(u"ru"_s);
        const Strings& kk = stringsFor(u"kk"_s);
        QVERIFY(shown(ru));
        setAppStrings(kk);
        tabroAnnounceLanguage();
        // Kept as a value and checked only after Russian is back, so a failure can't leave the
        // language switched for later tests.
        const bool inKazakh = shown(kk);
        setAppStrings(ru);
        tabroAnnounceLanguage();
        QVERIFY(inKazakh);
        QVERIFY(shown(ru));
        // The same names must still lead to the widgets recorded at the start, so the texts have
        // to be changed in place; rebuilding the form would fail here even with correct wording.
        for (qsizetype i = 0; i < named.size(); ++i)
            QVERIFY2(widgets[i] && p.need(named[i]) == widgets[i].data(), qPrintable(named[i]));
        QVERIFY(back && p.need(u"newBranchBack"_s) == back.data());
    }

    // Staff is ticked first so that the people are on screen and their disappearance proves
    // something. Starting empty also discards the loaded preview, and with it go the notes on
    // screens and recipes, while the delivery zone note stays because it applies to any new
    // branch.
    void noCopyHidesThePartsAndPeople() {
        PageUnderTest p;
        p.open();
        p.press(u"copyPart-staff"_s);
        QVERIFY(p.shows(u"copyPeople"_s));
        p.chooseSource(u"Не копировать, начать с пустого"_s);
        QVERIFY(!p.shows(u"copyPart-menu"_s));
        QVERIFY(!p.shows(u"copyPeople"_s));
        QVERIFY(!p.page->state().preview.has_value());
        QCOMPARE(
            p.text(u"newBranchSummaryLine"_s),
            u"Филиал начнётся с меню и цен сети и главного склада. Остальное задаётся в своих разделах."_s);
        QVERIFY(p.shows(u"zoneNote"_s));
        QVERIFY(!p.shows(u"screensNote"_s));
        QVERIFY(!p.shows(u"recipesNote"_s));
    }

    // The three people cover the ways a person can be known: e1 has both an employee and a user
    // id, u2 only a user id, e3 only an employee id. Ticking staff selects all of them, which
    // gives the 3 in the summary.
    void staffShowsEveryoneTickedByTheirKeys() {
        PageUnderTest p;
        p.open();
        p.press(u"copyPart-staff"_s);
        QVERIFY(p.box(u"copyPartBox-staff"_s)->isChecked());
        QVERIFY(p.shows(u"copyPeople"_s));
        QVERIFY(!p.shows(u"copyNobody"_s));
        for (const QString& key : {u"e1"_s, u"u2"_s, u"e3"_s})
            QVERIFY2(p.box(u"copyPerson-"_s + key) && p.box(u"copyPerson-"_s + key)->isChecked(),
                     qPrintable(key));
        // The employee id keys a person who has both.
        QVERIFY(!p.box(u"copyPerson-u1"_s));
        QCOMPARE(p.text(u"copyPersonRoles-e1"_s), u"Кассир, Управляющий сети"_s);
        QCOMPARE(p.text(u"copyPersonName-e3"_s), u"Дана"_s);
        // A person without roles gets no roles label at all, not an empty one.
        QVERIFY(!p.find(u"copyPersonRoles-e3"_s));
        QVERIFY(p.text(u"newBranchSummaryLine"_s).endsWith(u", доступ для 3 человек"_s));
        // The check box of a part sets it as well as the row.
        p.box(u"copyPartBox-staff"_s)->click();
        QVERIFY(!p.page->state().part(u"staff"_s));
        QVERIFY(!p.shows(u"copyPeople"_s));
    }

    // The answer for r1 is held while r3 is chosen and answered. When r1's preview arrives late it
    // must change nothing: the source stays r3, the only chosen person is r3's, and the summary
    // still says 7 dishes, not the 5 of the late answer.
    void twoQuickSourceChangesApplyOnlyTheLast() {
        PageUnderTest p;
        FakeHold first;
        p.server().queue("GET", previewPath(u"r1"_s),
                         FakeResponse::json(onePersonPreview(u"Абай"_s, 5)).held(first));
        p.open();
        p.chooseSource(u"Абая"_s);
        QVERIFY(first.waitForRequest());
        p.chooseSource(u"Мангилик Ел"_s);
        QTRY_VERIFY(p.page->state().preview.has_value());
        first.release();
        QVERIFY(allAnswered(*p.c().api().client()));
        QCOMPARE(p.page->state().copySource, std::optional<QString>(u"r3"_s));
        QCOMPARE(p.page->state().chosenPeople, QSet<QString>{u"e-Ербол"_s});
        QVERIFY(p.text(u"newBranchSummaryLine"_s).startsWith(u"7 блюд, "_s));
    }

    // Staff is ticked while r2's people are loaded, then the source moves to r3, whose preview
    // fails. Nothing of r2 may remain: the person count drops to 0, and the summary falls back to
    // phrases without numbers, leaving out stations, payments and hours.
    void aFailedPreviewLeavesNoPeopleAndNoCounts() {
        PageUnderTest p;
        p.server().on("GET", previewPath(u"r3"_s),
                      FakeResponse::error(500, "INTERNAL_ERROR", "Сервер занят"));
        p.open();
        p.press(u"copyPart-staff"_s);
        p.chooseSource(u"Мангилик Ел"_s);
        QTRY_COMPARE(p.message(), u"Сервер занят"_s);
        QVERIFY(!p.page->state().preview.has_value());
        QVERIFY(p.shows(u"copyNobody"_s));
        QCOMPARE(p.text(u"copyNobody"_s), u"В филиале нет сотрудников"_s);
        QCOMPARE(p.text(u"newBranchSummaryLine"_s),
                 u"меню и цены сети, главный склад, доступ для 0 человек"_s);
    }

    // Holding the preview makes the state before it visible: the summary names what a branch gets
    // in any case and gives no counts, and the note about screens, which needs a count, is not
    // shown yet.
    void theSummaryFollowsThePreviewAndParts() {
        PageUnderTest p;
        FakeHold preview;
        p.server().queue("GET", previewPath(u"r2"_s), FakeResponse::json(currentPreview()).held(preview));
        p.open(1200, false);
        QVERIFY(preview.waitForRequest());
        QCOMPARE(p.text(u"newBranchSummaryLine"_s), u"меню и цены сети, главный склад"_s);
        QVERIFY(p.shows(u"zoneNote"_s));
        QVERIFY(!p.shows(u"screensNote"_s));
        preview.release();
        QTRY_VERIFY(p.page->state().preview.has_value());
        // The numbers exercise the Russian plural forms: 21 takes the singular "блюдо", 3 and 4
        // take "склада" and "способа", and 11 takes "станций" although it ends in 1.
        QCOMPARE(p.text(u"newBranchSummaryLine"_s),
                 u"21 блюдо, 3 склада, 11 станций, 4 способа оплаты, часы работы как в образце"_s);
        QCOMPARE(p.text(u"zoneNote"_s), u"Зону доставки нужно нарисовать на карте после создания."_s);
        QCOMPARE(p.text(u"screensNote"_s),
                 u"5 экранов и принтеры подключаются на месте: код выдаётся в разделе «Устройства»."_s);
        QCOMPARE(p.text(u"recipesNote"_s),
                 u"2 техкарты филиала придут черновиками: их утверждают на новой кухне."_s);
        QVERIFY(p.shows(u"screensNote"_s));
        QVERIFY(p.shows(u"recipesNote"_s));
        // With menu and warehouses unticked the summary returns to the network's menu and the main
        // warehouse, while unticked stations and hours leave no trace. Payments stay on and keep
        // their count.
        for (const QString& part : {u"menu"_s, u"warehouses"_s, u"stations"_s, u"hours"_s})
            p.press(u"copyPart-"_s + part);
        p.press(u"copyPart-staff"_s);
        // Unticking every person doesn't untick staff, so the summary still mentions access, now
        // for 0 people. The notes on screens and recipes are gone though the preview is still
        // loaded: they depend on the chosen parts as well.
        for (const QString& key : {u"e1"_s, u"u2"_s, u"e3"_s})
            p.box(u"copyPerson-"_s + key)->click();
        QCOMPARE(p.text(u"newBranchSummaryLine"_s),
                 u"меню и цены сети, главный склад, 4 способа оплаты, доступ для 0 человек"_s);
        QVERIFY(!p.shows(u"screensNote"_s));
        QVERIFY(!p.shows(u"recipesNote"_s));
    }

    // In Kazakh the noun keeps one form after a number, so "тағам" follows 21 and "қойма" follows
    // 3 unchanged, and the Russian plural rules must not be applied.
    void kazakhCountsAreBareNumbers() {
        PageUnderTest p(u"kk"_s);
        p.open();
        const QString line = p.text(u"newBranchSummaryLine"_s);
        QVERIFY2(line.startsWith(u"21 тағам, 3 қойма, 11 "_s), qPrintable(line));
        p.press(u"copyPart-staff"_s);
        QVERIFY(p.text(u"newBranchSummaryLine"_s).endsWith(u"3 адамға кіру рұқсаты"_s));
    }

    // The body is compared as a whole object, so a key too many fails just as a missing one does.
    // That is what tells "no ids sent" from "two empty lists sent".
    void creationBodies() {
        struct Row {
            const char* name;
            std::function<void(PageUnderTest&)> steps;
            QJsonObject body;
        };
        // What the form sends after fill with nothing else touched, apart from the copy source and
        // its parts. Rows that copy from a branch add to this; the empty start spells out its own
        // body, since its mode differs.
        const QJsonObject base{{"name", "Новый"}, {"cityName", "Алматы"}, {"kitchenMode", "KDS"}};
        // Works on a copy of the base, so one row's additions don't reach the next; a key that is
        // already there would be overwritten.
        const auto with = [&base](const QJsonObject& more) {
            QJsonObject body = base;
            for (auto it = more.begin(); it != more.end(); ++it)
                body.insert(it.key(), it.value());
            return body;
        };
        // The ids of the three people show how they are split: u1 and e1 belong to one person and
        // go into both lists, u2 goes only to the users and e3 only to the employees. With staff
        // off both keys are absent, and with staff on but nobody ticked both are present and
        // empty.
        const QList<Row> rows{
            {"staff off: no ids", [](PageUnderTest&) {},
             with({{"sourceRestaurantId", "r2"}, {"copy", copyParts(false)}})},
            {"staff on, nobody: two empty lists",
             [](PageUnderTest& p) {
                 p.press(u"copyPart-staff"_s);
                 for (const QString& key : {u"e1"_s, u"u2"_s, u"e3"_s})
                     p.box(u"copyPerson-"_s + key)->click();
             },
             with({{"sourceRestaurantId", "r2"},
                   {"copy", copyParts(true)},
                   {"userIds", QJsonArray{}},
                   {"employeeIds", QJsonArray{}}})},
            {"one id or both", [](PageUnderTest& p) { p.press(u"copyPart-staff"_s); },
             with({{"sourceRestaurantId", "r2"},
                   {"copy", copyParts(true)},
                   {"userIds", QJsonArray{"u1", "u2"}},
                   {"employeeIds", QJsonArray{"e1", "e3"}}})},
            {"empty start, trimmed texts, a mode and a point",
             [](PageUnderTest& p) {
                 // The answer has to be in place before the address is typed, because typing is
                 // what sends the request.
                 p.server().on("GET", kHintsPath,
                               FakeResponse::json(QJsonObject{
                                   {"items", QJsonArray{QJsonObject{
                                                 {"text", "Алматы, Абая 10"},
                                                 {"point", QJsonObject{{"lat", 43.25}, {"lng", 76.9}}}}}}}));
                 p.chooseSource(u"Не копировать, начать с пустого"_s);
                 p.press(u"newMode-PRINT_ONLY"_s);
                 // This replaces the name set by fill with one that has outer blanks; the expected
                 // body holds "Новый" without them.
                 p.type(u"branchName"_s, u"  Новый "_s);
                 p.type(u"branchAddress"_s, u"Абая"_s);
                 // QTRY_VERIFY returns without a value when it fails, which is why the steps are
                 // functions returning void. The wait is needed because a hint can be picked only
                 // after the answer has come.
                 QTRY_VERIFY(!p.offered(u"branchAddress"_s).isEmpty());
                 p.pick(u"branchAddress"_s, 0);
             },
             QJsonObject{{"name", "Новый"},
                         {"cityName", "Алматы"},
                         {"kitchenMode", "PRINT_ONLY"},
                         {"address", "Алматы, Абая 10"},
                         {"latitude", 43.25},
                         {"longitude", 76.9}}},
        };
        // Each row gets a fresh page and server, so exactly one POST is expected. The rows share
        // one test slot, and the row's name in the message is what tells which one failed.
        for (const Row& row : rows) {
            PageUnderTest p;
            p.open();
            p.fill();
            row.steps(p);
            p.create();
            QVERIFY2(p.bodies().size() == 1, row.name);
            QVERIFY2(p.bodies().first() == row.body,
                     qPrintable(QString::fromLatin1(row.name) + u": "_s +
                                QString::fromUtf8(QJsonDocument(p.bodies().first()).toJson())));
        }
    }

    // The two queued refusals first leave old messages on the form, one in the mode hint and one
    // as the save error. The third press then fails on the page's own checks, which must clear
    // both old messages and send nothing, so the POST count stays at 2.
    void requiredFieldsSendNothing() {
        PageUnderTest p;
        p.server().queue("POST", kCopyPath,
                         refusal(422, "VALIDATION_FAILED", "Режим недоступен",
                                 {{"fields", QJsonArray{QJsonObject{{"field", "kitchenMode"}}}}}));
        p.server().queue("POST", kCopyPath, FakeResponse::error(500, "INTERNAL_ERROR", "Сервер занят"));
        p.open();
        p.fill();
        p.create();
        QVERIFY(p.text(u"newBranchModeHint"_s) != stringsOf(p.c()).settings().kitchenModeHint(u"KDS"_s));
        p.create();
        QVERIFY(p.shows(u"newBranchSaveError"_s));
        // Blanks alone count as an empty name.
        p.type(u"branchName"_s, u"   "_s);
        p.type(u"branchCity"_s, QString());
        p.press(u"newBranchCreate"_s);
        QVERIFY(allAnswered(*p.c().api().client()));
        QCOMPARE(p.server().count("POST", kCopyPath), 2);
        QCOMPARE(p.text(u"branchNameError"_s), u"Введите название филиала"_s);
        QVERIFY(p.shows(u"branchNameError"_s));
        QCOMPARE(p.text(u"branchCityError"_s), u"Введите город"_s);
        QVERIFY(!p.shows(u"newBranchSaveError"_s));
        QCOMPARE(p.text(u"newBranchModeHint"_s), stringsOf(p.c()).settings().kitchenModeHint(u"KDS"_s));
        // Typing clears the field's error.
        typeInto(p.need<QLineEdit>(u"branchName"_s), u"Н"_s);
        // Typing clears the error of the edited field only; the city, still empty, keeps its own.
        QVERIFY(!p.shows(u"branchNameError"_s));
        QVERIFY(p.shows(u"branchCityError"_s));
    }

    // The route column is an index into the answers listed in the test, and the other column names
    // the label where the message must appear.
    void refusalsGoWhereTheyBelong_data() {
        QTest::addColumn<int>("route");
        QTest::addColumn<QString>("at");
        QTest::newRow("an existing branch") << 0 << u"branchNameError"_s;
        QTest::newRow("a refused mode") << 1 << u"newBranchModeHint"_s;
        QTest::newRow("another refusal") << 2 << u"newBranchSaveError"_s;
        QTest::newRow("offline") << 3 << u"newBranchSaveError"_s;
    }
    void refusalsGoWhereTheyBelong() {
        QFETCH(int, route);
        QFETCH(QString, at);
        PageUnderTest p;
        // The first answer is recognised by its rule and the second by its field, not by status
        // alone: the first and third are both 409 CONFLICT yet end up in different places.
        const QList<FakeResponse> answers{
            refusal(409, "CONFLICT", "Такой филиал уже есть", {{"rule", "BRANCH_EXISTS"}}),
            refusal(422, "BAD_MODE", "Такой режим недоступен",
                    {{"fields", QJsonArray{QJsonObject{{"field", "kitchenMode"}}}}}),
            refusal(409, "CONFLICT", "Лимит филиалов исчерпан", {}),
            FakeResponse::dropped(),
        };
        if (route == 3)
            p.server().on("POST", kCopyPath, answers.at(route)); // every attempt
        else
            p.server().queue("POST", kCopyPath, answers.at(route));
        p.open();
        p.fill();
        p.create();
        QTRY_VERIFY2(p.shows(at), qPrintable(QString::number(p.server().count("POST", kCopyPath)) + u' ' +
                                             p.page->state().saveError.value_or(u"-"_s) + u' ' +
                                             QString::number(p.done.has_value())));
        const QStringList texts{u"Такой филиал уже есть"_s, u"Такой режим недоступен"_s,
                                u"Лимит филиалов исчерпан"_s};
        // The first three texts come from the server and must be shown word for word. A dropped
        // connection brings no text, so here it is enough that the page says something.
        if (route < 3)
            QCOMPARE(p.text(at), texts.at(route));
        else
            QVERIFY(!p.text(at).isEmpty());
        // A message may appear in one place only. The mode hint isn't checked this way because it
        // holds ordinary help text when there is no refusal.
        QCOMPARE(p.shows(u"newBranchSaveError"_s), at == u"newBranchSaveError"_s);
        QCOMPARE(p.shows(u"branchNameError"_s), at == u"branchNameError"_s);
        QVERIFY(!p.done.has_value());
        QCOMPARE(p.text(u"branchName"_s), u"Новый"_s);
        // The corrected attempt after a refusal is a new operation; after an unreachable
        // server it is the same one.
        p.create();
        // The first and last requests are compared, which also holds if a dropped connection led
        // to more than two. Keeping the key lets the server recognise an operation whose outcome
        // the page never learned; after a clear refusal the corrected form gets a new one.
        const QList<FakeRequest> sent = p.server().requests("POST", kCopyPath);
        QCOMPARE(sent.first().header("Idempotency-Key") == sent.last().header("Idempotency-Key"), route == 3);
    }

    // A 503 doesn't say whether the branch was made, so it is treated like an unreachable server
    // and the next press repeats the same key. While the answer is held, create and cancel are
    // disabled, and the extra press in between must not add a POST.
    void aRetryCarriesTheSameKeyAndButtonsWaitWhileBusy() {
        PageUnderTest p;
        FakeHold held;
        p.server().queue("POST", kCopyPath, FakeResponse::error(503, "UNAVAILABLE", "Занято").held(held));
        p.open();
        p.fill();
        p.press(u"newBranchCreate"_s);
        QVERIFY(held.waitForRequest());
        QVERIFY(!p.enabled(u"newBranchCreate"_s));
        QVERIFY(!p.enabled(u"newBranchCancel"_s));
        p.press(u"newBranchCreate"_s);
        held.release();
        QVERIFY(allAnswered(*p.c().api().client()));
        QVERIFY(p.enabled(u"newBranchCreate"_s));
        QCOMPARE(p.server().count("POST", kCopyPath), 1);
        p.create();
        QTRY_VERIFY(p.done.has_value());
        const QList<FakeRequest> sent = p.server().requests("POST", kCopyPath);
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent[0].header("Idempotency-Key"), sent[1].header("Idempotency-Key"));
        QCOMPARE(QString::fromLatin1(sent[0].header("Idempotency-Key")), p.page->state().operationKey);
        // Another opening is another operation.
        PageUnderTest other;
        other.open();
        QVERIFY(other.page->state().operationKey != p.page->state().operationKey);
    }

    // The order is creation, reload of the branch list, then the message and the callback, so
    // whoever receives the new id can already find the branch in the list.
    void successReloadsTheBranchesBeforeTheMessageAndDone() {
        PageUnderTest p;
        p.open();
        p.fill();
        FakeHold reload;
        // Queued after the page has opened, so that it is the reload that gets held and not the
        // first loading of the list.
        p.server().queue("GET", kBranchesPath, FakeResponse::json(sampleBranches()).held(reload));
        p.press(u"newBranchCreate"_s);
        QVERIFY(reload.waitForRequest());
        QVERIFY(queuedWorkDone());
        QCOMPARE(p.message(), QString());
        QVERIFY(!p.done.has_value());
        reload.release();
        QTRY_VERIFY(p.done.has_value());
        // The outer optional tells that the page has finished, the inner one with what: the id of
        // the new branch here, or nothing when the user leaves without creating.
        QCOMPARE(*p.done, std::optional<QString>(u"r9"_s));
        QCOMPARE(p.message(), u"Филиал «Новый» создан"_s);
        const QStringList order = requestlog::paths(p.server(), u"/api/v1"_s);
        QVERIFY(order.lastIndexOf(u"GET /restaurants"_s) > order.lastIndexOf(u"POST /restaurants/copy"_s));
    }

    // A failed reload after the creation: the branch exists, so it is told as created.
    void aFailedReloadDoesNotUndoTheCreation() {
        PageUnderTest p;
        p.open();
        p.fill();
        p.server().queue("GET", kBranchesPath,
                         FakeResponse::error(500, "INTERNAL_ERROR", "Список не загрузился"));
        p.create();
        QTRY_VERIFY(p.done.has_value());
        QCOMPARE(*p.done, std::optional<QString>(u"r9"_s));
        QVERIFY(p.message().startsWith(u"Филиал «Новый» создан\n"_s));
        QVERIFY(p.message().contains(u"Список не загрузился"_s));
        QVERIFY(!p.shows(u"newBranchSaveError"_s));
        QCOMPARE(p.server().count("POST", kCopyPath), 1);
    }

    // Mode, parts and copy source can be chosen again with a few presses, so changing them doesn't
    // bring up the question; one typed name does. Leaving either way reports an empty result.
    void leavingAsksOnlyAboutTypedText() {
        PageUnderTest p;
        p.open();
        p.press(u"newMode-MIXED"_s);
        p.press(u"copyPart-menu"_s);
        p.chooseSource(u"Абая"_s);
        p.press(u"newBranchCancel"_s);
        QTRY_VERIFY(p.done.has_value());
        QVERIFY(!visibleNamed(u"discardChanges"_s));
        QCOMPARE(*p.done, std::optional<QString>());

        PageUnderTest typed;
        typed.open();
        typed.type(u"branchName"_s, u"Новый"_s);
        typed.press(u"newBranchCancel"_s);
        QTRY_VERIFY(visibleNamed(u"stayOnCard"_s));
        pressControl(visibleNamed(u"stayOnCard"_s));
        QTRY_VERIFY(!visibleNamed(u"stayOnCard"_s));
        // Lets queued work run first, so a late completion after choosing to stay would be caught
        // by the next check.
        QVERIFY(queuedWorkDone());
        QVERIFY(!typed.done.has_value());
        // The system's back request leaves the same way.
        QKeyEvent back(QEvent::KeyPress, Qt::Key_Back, Qt::NoModifier);
        QApplication::sendEvent(typed.page, &back);
        QTRY_VERIFY(visibleNamed(u"discardChanges"_s));
        pressControl(visibleNamed(u"discardChanges"_s));
        QTRY_VERIFY(typed.done.has_value());
        QCOMPARE(*typed.done, std::optional<QString>());
    }

    // Beside the navigation the page's own width decides: a 1024x640 window leaves it some 760
    // pixels, one column; a resize within the class moves nothing.
    void theFormFollowsThePagesWidthClass_data() {
        // The navigation takes 264 pixels. The narrow row goes from a page of 760 to 886 and the
        // wide one from 1336 to 936, so both resizes stay within their class as long as
        // kWideWidthFrom is above 886 and not above 936.
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QSize>("within");
        QTest::addColumn<bool>("wide");
        QTest::newRow("1024x640") << QSize(1024, 640) << QSize(1150, 700) << false;
        QTest::newRow("1600x1000") << QSize(1600, 1000) << QSize(1200, 900) << true;
    }
    void theFormFollowsThePagesWidthClass() {
        QFETCH(QSize, window);
        QFETCH(QSize, within);
        QFETCH(bool, wide);
        PageUnderTest p;
        p.open(window.width(), true, window.height(), 264);
        QCOMPARE(p.page->width(), window.width() - 264);
        QCOMPARE(p.page->wideLayout(), wide);
        // The pointers become null if the widgets are deleted, and the parents are remembered as
        // well, so the checks after the resize catch both a rebuilt form and one moved to another
        // container.
        const QPointer<QWidget> summary = p.need(u"newBranchSummary"_s);
        const QPointer<QWidget> column = summary->parentWidget();
        const QPointer<QWidget> name = p.need(u"branchName"_s);
        const QPointer<QWidget> nameBox = name->parentWidget();
        p.window->resize(within);
        QTRY_COMPARE(p.page->width(), within.width() - 264);
        QVERIFY(queuedWorkDone());
        QCOMPARE(p.page->wideLayout(), wide);
        QVERIFY(summary && column && summary->parentWidget() == column);
        QVERIFY(name && nameBox && name->parentWidget() == nameBox);
        QVERIFY(p.shows(u"newBranchSummary"_s));
    }

    // Outside a section's frame the head follows the page's own class too: the back arrow and
    // the title in a 760 page beside the navigation, the page header on a wide one.
    void theHeadFollowsThePagesWidthClassWithoutAScope_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<bool>("wide");
        QTest::newRow("1024x640") << QSize(1024, 640) << false;
        QTest::newRow("1600x1000") << QSize(1600, 1000) << true;
    }
    void theHeadFollowsThePagesWidthClassWithoutAScope() {
        QFETCH(QSize, window);
        QFETCH(bool, wide);
        PageUnderTest p;
        p.open(window.width(), true, window.height(), 264, false);
        QCOMPARE(p.page->width(), window.width() - 264);
        QCOMPARE(p.page->wideLayout(), wide);
        QCOMPARE(p.shows(u"newBranchBack"_s), !wide);
        QCOMPARE(p.shows(u"newBranchTitle"_s), !wide);
        // Across the class the head changes with the layout.
        p.window->resize(wide ? 264 + kWideWidthFrom - 1 : 264 + kWideWidthFrom, window.height());
        QTRY_COMPARE(p.page->wideLayout(), !wide);
        QCOMPARE(p.shows(u"newBranchBack"_s), wide);
    }

    // The page beside the navigation, whose window is wide whichever the page's own class.
    void twoColumnsOnAWidePage() {
        // One pixel decides: the page is narrow at kWideWidthFrom - 1 and wide at kWideWidthFrom.
        // The name typed before the change must survive the move to two columns, where the summary
        // stands in a column 340 pixels wide.
        PageUnderTest p;
        p.open(264 + kWideWidthFrom - 1, true, 900, 264);
        QCOMPARE(p.page->width(), kWideWidthFrom - 1);
        QVERIFY(!p.page->wideLayout());
        QVERIFY(p.shows(u"newBranchSummary"_s));
        p.type(u"branchName"_s, u"Новый"_s);
        p.window->resize(264 + kWideWidthFrom, 900);
        QTRY_VERIFY(p.page->wideLayout());
        QVERIFY(p.shows(u"newBranchSummary"_s));
        QCOMPARE(p.need(u"newBranchSummary"_s)->parentWidget()->width(), 340);
        QCOMPARE(p.text(u"branchName"_s), u"Новый"_s);
        QVERIFY(p.shows(u"newBranchCreate"_s));
        // The back arrow stands only on a narrow page.
        QVERIFY(!p.shows(u"newBranchBack"_s));
        PageUnderTest narrow;
        narrow.open(600);
        QVERIFY(narrow.shows(u"newBranchBack"_s));
        QCOMPARE(narrow.text(u"newBranchTitle"_s), u"Новый филиал"_s);
        // Nothing has been typed on this page, so the back arrow closes it without a question.
        narrow.press(u"newBranchBack"_s);
        QTRY_VERIFY(narrow.done.has_value());
    }

    // The page is destroyed while its POST is in flight, so the answer must be handled by
    // something that outlives it. The branch list is still read again, but the callback stays
    // silent because the page it belonged to is gone.
    void closedMidCreate() {
        PageUnderTest p;
        FakeHold held;
        p.server().queue("POST", kCopyPath,
                         FakeResponse::json(QJsonObject{{"id", "r9"}, {"name", "Новый"}}).held(held));
        p.open();
        p.fill();
        // Opening has already read the list, so the later check looks for a count above this one
        // rather than above zero.
        const int reloads = p.server().count("GET", kBranchesPath);
        p.press(u"newBranchCreate"_s);
        QVERIFY(held.waitForRequest());
        delete p.page.data();
        held.release();
        // The branch list still learns of the new branch.
        QTRY_VERIFY(p.server().count("GET", kBranchesPath) > reloads);
        QVERIFY(allAnswered(*p.c().api().client()));
        QVERIFY(!p.done.has_value());
    }
};

// The class with Q_OBJECT is defined in this source file, so the .moc file has to be included
// below it; without that the meta-object through which Qt Test finds the slots would be undefined.
TABRO_TEST(NewBranchTest)

#include "new_branch_test.moc"
