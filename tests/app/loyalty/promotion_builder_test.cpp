// The promotion builder: the code a new promotion gets, the record each opening and mechanic
// sends, the field rules, the refused attempt, the layout by width and closing mid-request.
#include "app_language.h"
#include "promotion_fixture.h"
#include "test_main.h"
#include "i18n/common/strings.h"
#include "i18n/guests/bonus_texts.h"
#include "i18n/guests/crm_texts.h"
#include "i18n/tabro_strings.h"
#include "ui/common/transliteration.h"

#include <QJsonDocument>
#include <QLabel>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

using Build = std::function<void(PromotionBuilderWindow&)>;
using FormChange = std::function<void(PromotionForm&)>;

// A literal that does not parse gives an empty object and no message, so after editing one of the
// JSON texts below check that it still parses.
QJsonObject parsed(const char* json) {
    return QJsonDocument::fromJson(json).object();
}

// Draws 0, 31, 8, 23 over and over: "A9JZ".
std::function<int(int)> fixedDraws() {
    // The position sits behind a shared pointer because std::function may be copied: each copy
    // goes on from the same place instead of starting again at 0. The argument is ignored, so the
    // draws fit only an alphabet of at least 32 characters. In A-H, J-N, P-Z, 2-9 the index 0 is
    // A, 31 the closing 9, 8 the J after the left-out I, and 23 the Z before the digits.
    auto at = std::make_shared<int>(0);
    return [at](int) {
        static const int draws[] = {0, 31, 8, 23};
        return draws[(*at)++ % 4];
    };
}

// Wraps one version's fields in the envelope of a saved promotion. The id decides the path of a
// save: with "p1" a new version goes to /p1/versions, which the fixture answers.
QJsonObject stored(const QJsonObject& current) {
    return QJsonObject{{"id", "p1"}, {"code", "LUNCH_A2B3"}, {"current", current}};
}

// Takes the body by value, so the caller's copy keeps its code. The last four characters of a code
// are random; tests check the code by its beginning and the rest of the body exactly.
QJsonObject withoutCode(QJsonObject body) {
    body.remove("code");
    return body;
}

} // namespace

// QTest keeps the values of a data column by their meta type, which lets addColumn and QFETCH
// carry whole functions. The macro specialises a Qt template, so it has to stand outside the
// unnamed namespace and ahead of the first use.
Q_DECLARE_METATYPE(Build)
Q_DECLARE_METATYPE(FormChange)

class PromotionBuilderTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The rows trace how a name becomes the stem before the random tail. Runs of other characters
    // turn into one underscore and none is left at the end, so "Скидка 10%" gives SKIDKA_10. A
    // stem that would start with a digit gets PROMO_ in front, and a name with nothing usable
    // becomes PROMO alone. The stem is cut at 40 characters. In the last row the cut falls right
    // after the underscore, which is dropped, or the code would hold two in a row before A9JZ.
    void promotionCode_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("code");
        QTest::newRow("Cyrillic with digits") << u"Скидка 10%"_s << u"SKIDKA_10_A9JZ"_s;
        QTest::newRow("starts with a digit") << u"2+1 на пиццу"_s << u"PROMO_2_1_NA_PITSTSU_A9JZ"_s;
        QTest::newRow("symbols only") << u"%%% !!"_s << u"PROMO_A9JZ"_s;
        QTest::newRow("longer than 40") << QString(45, u'a') << QString(40, u'A') + u"_A9JZ"_s;
        QTest::newRow("40th is _") << QString(39, u'a') + u" bbbb"_s << QString(39, u'A') + u"_A9JZ"_s;
    }
    void promotionCode() {
        QFETCH(QString, name);
        QFETCH(QString, code);
        QCOMPARE(newPromotionCode(name, fixedDraws()), code);
        // The own generator: the same stem and four characters of the alphabet.
        const QString drawn = newPromotionCode(name);
        // Chopping four characters removes just the tail and leaves the underscore in place, so
        // the stems can be compared although the tail differs on each run.
        QCOMPARE(drawn.chopped(4), code.chopped(4));
        // The pattern is anchored so that all four characters have to match. The alphabet has no
        // I, O, 0 or 1.
        QVERIFY(QRegularExpression(QRegularExpression::anchoredPattern(u"[A-HJ-NP-Z2-9]{4}"_s))
                    .match(drawn.right(4))
                    .hasMatch());
    }

    // Fields are typed the way a person would write them and the body shows the cleaned form: the
    // name loses its outer spaces, "10,5" becomes "10.5", "5 000" becomes "5000" and "vip 1"
    // becomes VIP_1. Amounts and percents travel as strings, while hours, weekdays, priority and
    // the limit per guest travel as numbers. Fields left alone, such as the total limit, add no
    // key, which the exact comparison would catch.
    void newPromotionSendsEveryField() {
        PromotionBuilderWindow w;
        QVERIFY(w.refsLoaded());
        QCOMPARE(w.text(u"promotionBuilderTitle"_s), u"Новая акция"_s);
        QCOMPARE(w.text(u"savePromotion"_s), u"Создать"_s);
        w.type(u"promotionName"_s, u" Скидка 10% "_s);
        w.type(u"promotionValue"_s, u"10,5"_s);
        // Sunday is pressed before Monday, yet the body has [1,7]: weekdays are sent in order of
        // the week and not in order of the presses.
        w.press(u"weekday-7"_s);
        w.press(u"weekday-1"_s);
        w.press(u"channel-WEB"_s);
        w.press(u"category-k2"_s);
        w.type(u"compatibilityGroup"_s, u"vip 1"_s);
        w.type(u"priority"_s, u"-3"_s);
        w.type(u"hourFrom"_s, u"12"_s);
        w.type(u"hourTo"_s, u"15"_s);
        w.type(u"minCheck"_s, u"5 000"_s);
        w.type(u"usesPerGuest"_s, u"2"_s);
        // The drop-down is driven by its label, but what goes out is the code behind it, here VIP
        // under systemSegment.
        QVERIFY(pick(w.select(u"guestSegment"_s), u"Особые гости"_s));
        const QJsonObject body = w.saved();
        QVERIFY(body.value("code").toString().startsWith(u"SKIDKA_10_"_s));
        QCOMPARE(withoutCode(body), parsed(R"({"name":"Скидка 10%","mechanic":"PERCENT","params":{"percent":"10.5"},
            "conditions":{"weekdays":[1,7],"channels":["WEB"],"categoryIds":["k2"],"hours":{"from":12,"to":15},
                          "minCheck":"5000","systemSegment":"VIP"},
            "priority":-3,"compatibilityGroup":"VIP_1","exclusive":false,"combinableWithManual":false,
            "allowBonusSpend":true,"requiresCode":false,"usageLimitPerCustomer":2})"));
    }

    // Each row names a mechanic by its label, fills the fields that belong to it and gives the
    // params object expected from them. A QVERIFY inside a row's function returns from that
    // function only; the failure is recorded and the test body goes on.
    void paramsByMechanic_data() {
        QTest::addColumn<QString>("mechanic");
        QTest::addColumn<Build>("build");
        QTest::addColumn<QJsonObject>("params");
        QTest::newRow("fixed") << u"Скидка суммой"_s
                               << Build([](PromotionBuilderWindow& w) { w.type(u"promotionValue"_s, u"1 500"_s); })
                               << parsed(R"({"amount":"1500"})");
        // Only n is typed, so the 1 in m is the value the form starts with.
        QTest::newRow("n plus m") << u"Подарок за количество (2+1)"_s << Build([](PromotionBuilderWindow& w) {
            w.type(u"promotionN"_s, u"3"_s);
        }) << parsed(R"({"n":3,"m":1})");
        QTest::newRow("gift") << u"Подарок"_s << Build([](PromotionBuilderWindow& w) {
            QVERIFY(pick(w.select(u"giftVariant"_s), u"Чай чёрный"_s));
        }) << parsed(R"({"variantId":"v-tea"})");
        // This mechanic has no fields to fill. A missing params key and an empty object compare
        // alike here, because toObject() gives an empty object for both.
        QTest::newRow("free delivery") << u"Бесплатная доставка"_s << Build([](PromotionBuilderWindow&) {})
                                       << QJsonObject();
        QTest::newRow("threshold") << u"Скидка от суммы"_s << Build([](PromotionBuilderWindow& w) {
            w.type(u"thresholdFrom"_s, u"10000"_s);
            w.type(u"thresholdPercent"_s, u"7"_s);
        }) << parsed(R"({"steps":[{"from":"10000","percent":"7"}]})");
        // Tea is pressed first and comes first in items, though the served product list starts
        // with plov. A newly chosen product has the quantity 1.
        QTest::newRow("bundle in selection order") << u"Набор / комбо"_s << Build([](PromotionBuilderWindow& w) {
            w.press(u"bundleProduct-p-tea"_s);
            w.press(u"bundleProduct-p-plov"_s);
            w.type(u"bundlePrice"_s, u"2990"_s);
        }) << parsed(R"({"items":[{"productId":"p-tea","quantity":1},{"productId":"p-plov","quantity":1}],"price":"2990"})");
    }
    void paramsByMechanic() {
        QFETCH(QString, mechanic);
        QFETCH(Build, build);
        QFETCH(QJsonObject, params);
        PromotionBuilderWindow w;
        QVERIFY(w.refsLoaded());
        w.type(u"promotionName"_s, u"Акция"_s);
        // The mechanic has to be picked before the row fills its fields: a switch empties the
        // value, and fields such as giftVariant are those of one mechanic.
        QVERIFY(pick(w.select(u"promotionMechanic"_s), mechanic));
        build(w);
        const QJsonObject body = w.saved();
        QCOMPARE(body.value("params").toObject(), params);
    }

    // A new language words the builder where it stands: the typed name, the sections, the fields
    // and the buttons stay the same widgets, in Kazakh and then in Russian again.
    void aLanguageSwitchKeepsTheForm() {
        // The stored name and the typed one differ on purpose. The source line must go on showing
        // the stored name while the field keeps the typed one, so a rebuild from the stored data
        // would be noticed.
        PromotionBuilderWindow w(stored(parsed(R"({"name":"Обед","mechanic":"THRESHOLD","versionNo":2})")));
        QVERIFY(w.refsLoaded());
        w.type(u"promotionName"_s, u"Ужин"_s);
        // A QPointer turns null when its widget is deleted, so a form that was rebuilt with
        // equal-looking widgets fails the check below.
        QList<QPointer<QWidget>> kept;
        for (const QString& key : {u"promotionName"_s, u"mainSection"_s, u"guestSection"_s, u"thresholdFrom"_s,
                                   u"sourceVersion"_s, u"cancelPromotion"_s, u"savePromotion"_s})
            kept << w.need(key);
        const auto worded = [&w, &kept](const Strings& s) {
            const CrmTexts& t = s.crm();
            QStringList labels;
            for (const QLabel* label : w.screen->findChildren<QLabel*>())
                labels << label->text();
            // Labels are searched by their whole text, wherever they stand in the screen. The
            // expected words come from the string tables of the language, so rewording a text
            // needs no change here.
            for (const QString& text : {t.promotion(), t.versionNote(), s.bonus().guestConditions(), t.conditions(),
                                        t.fromOrderTenge(), t.discountPercent(), t.categories(), t.wholeOrder(),
                                        t.priorityLabel(), t.priorityHelper(), t.timesPerGuest(), t.noLimit()})
                QVERIFY2(labels.contains(text), qPrintable(text));
            QCOMPARE(w.text(u"promotionBuilderTitle"_s), t.newPromotionVersion());
            // The stored version is number 2 and the line names 3, because versionNo counts from
            // zero and the screen from one.
            QCOMPARE(w.text(u"sourceVersion"_s), t.sourceVersion(u"Обед"_s, 3));
            QCOMPARE(w.text(u"savePromotion"_s), t.saveVersion());
            QCOMPARE(w.text(u"cancelPromotion"_s), s.common().cancel());
            QCOMPARE(w.text(u"promotionName"_s), u"Ужин"_s);
            // Two things are checked: the widget is alive, and a search by its object name still
            // finds that same widget and not a second one. The null test comes first, since a dead
            // pointer has no name to ask for.
            for (const QPointer<QWidget>& widget : kept)
                QVERIFY(widget && w.need(widget->objectName()) == widget.data());
        };
        {
            // The returned object must live as long as the Kazakh check runs; the end of the block
            // brings the earlier language back. Each switch is followed by a wait for queued work,
            // because the texts may not be changed yet when the call returns.
            const auto back = switchAppLanguage(u"kk"_s);
            QVERIFY(queuedWorkDone());
            worded(stringsFor(u"kk"_s));
        }
        QVERIFY(queuedWorkDone());
        worded(stringsFor(u"ru"_s));
    }

    // A new version is sent as a full body, so whatever the form does not show has to be carried
    // over from the loaded version or it would be lost. Here that is the second and third steps,
    // the restaurant, the end date and the total limit. The whole body is compared, so a stray
    // code or versionNo key would fail as well.
    void newVersionKeepsWhatItDoesNotEdit() {
        PromotionBuilderWindow w(stored(parsed(R"({"name":"Обед","mechanic":"THRESHOLD","versionNo":2,
            "params":{"steps":[{"from":"5000","percent":"5"},{"from":"10000","percent":"10"},{"from":"20000","percent":"15"}]},
            "conditions":{"restaurantIds":["r-abay"],"categoryIds":["k-gone","k1"],"systemSegment":"NO_ORDERS"},
            "validTo":"2026-12-31T23:59:59Z","usageLimitTotal":100,"allowBonusSpend":false,"priority":4})")));
        QVERIFY(w.refsLoaded());
        QCOMPARE(w.text(u"promotionBuilderTitle"_s), u"Новая версия акции"_s);
        QCOMPARE(w.text(u"sourceVersion"_s), u"«Обед» · версия 3"_s);
        QCOMPARE(w.text(u"savePromotion"_s), u"Сохранить версию"_s);
        QCOMPARE(w.text(u"thresholdFrom"_s), u"5000"_s);
        // The form edits the first step only: 5 becomes 6 there, and the steps from 10000 and
        // 20000 come back as loaded.
        w.type(u"thresholdPercent"_s, u"6"_s);
        // k-gone is not among the served categories, so it has no button, yet it stays in the
        // list. The newly pressed k2 is added after the loaded ids.
        w.press(u"category-k2"_s);
        const QJsonObject body = w.saved(kPromotions + u"/p1/versions"_s);
        QCOMPARE(body, parsed(R"({"name":"Обед","mechanic":"THRESHOLD",
            "params":{"steps":[{"from":"5000","percent":"6"},{"from":"10000","percent":"10"},{"from":"20000","percent":"15"}]},
            "conditions":{"restaurantIds":["r-abay"],"categoryIds":["k-gone","k1","k2"],"systemSegment":"NO_ORDERS"},
            "priority":4,"exclusive":false,"combinableWithManual":false,"allowBonusSpend":false,"requiresCode":false,
            "usageLimitTotal":100,"validTo":"2026-12-31T23:59:59Z"})"));
        // An edit must add a version to p1 and must not create a second promotion.
        QCOMPARE(w.f->server.count("POST", kPromotions), 0);
    }

    // One product is not enough for a bundle, even with the quantity 2, so the first save is
    // refused. After bread is added the save goes through: plov keeps its loaded 2 and bread
    // starts with 1.
    void bundleKeepsLoadedQuantities() {
        PromotionBuilderWindow w(stored(parsed(R"({"name":"Комбо","mechanic":"BUNDLE",
            "params":{"items":[{"productId":"p-plov","quantity":2}],"price":"3000"}})")));
        QVERIFY(w.refsLoaded());
        w.press(u"savePromotion"_s);
        QTRY_VERIFY(w.shows(u"fillRed"_s) && !w.text(u"fillRed"_s).isEmpty());
        // Waits until nothing is in flight before counting, otherwise a request still on its way
        // could be missed and the zero would prove nothing.
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        QCOMPARE(w.f->server.count("POST", kPromotions + u"/p1/versions"_s), 0);
        w.press(u"bundleProduct-p-bread"_s);
        const QJsonObject body = w.saved(kPromotions + u"/p1/versions"_s);
        QCOMPARE(body.value("params").toObject(),
                 parsed(R"({"items":[{"productId":"p-plov","quantity":2},{"productId":"p-bread","quantity":1}],"price":"3000"})"));
    }

    void fromTemplate() {
        // The draft gives the percent as the number 20 and the body sends it as the string "20".
        // The draft has no name, so the caption takes that place, and the template's code goes out
        // as templateCode.
        PromotionTemplate ready = PromotionTemplate::fromJson(parsed(R"({"code":"WIN_BACK","caption":"Вернуть гостя",
            "draft":{"mechanic":"PERCENT","params":{"percent":20},"conditions":{"inactiveDays":60},"usageLimitTotal":500}})"));
        PromotionBuilderWindow w(std::nullopt, ready);
        QVERIFY(w.refsLoaded());
        QCOMPARE(w.text(u"promotionBuilderTitle"_s), u"Готовая акция"_s);
        QCOMPARE(w.text(u"savePromotion"_s), u"Включить"_s);
        QCOMPARE(w.text(u"promotionName"_s), u"Вернуть гостя"_s);
        QVERIFY(w.shows(u"guestSection"_s));
        // The condition that came with the template is visible at once, without a press to open
        // its section.
        QVERIFY(w.shows(u"inactiveDays"_s));
        const QJsonObject body = w.saved();
        // The expected beginning is computed with latinCode, so this test checks that the code is
        // built from the caption and leaves the spelling rules to promotionCode.
        QVERIFY(body.value("code").toString().startsWith(latinCode(u"Вернуть гостя"_s) + u"_"_s));
        QCOMPARE(withoutCode(body), parsed(R"({"name":"Вернуть гостя","mechanic":"PERCENT","params":{"percent":"20"},
            "conditions":{"inactiveDays":60},"priority":0,"exclusive":false,"combinableWithManual":false,
            "allowBonusSpend":true,"requiresCode":false,"usageLimitTotal":500,"templateCode":"WIN_BACK"})"));
    }

    // With the loyalty programme off the switch is hidden, but the stored choice still has to be
    // sent. The test stores false because a new promotion starts with true: a form that forgot the
    // loaded value would send true and fail.
    void bonusSwitchOnlyWithTheProgram() {
        PromotionBuilderWindow w(stored(parsed(R"({"name":"Без бонусов","mechanic":"FREE_DELIVERY","allowBonusSpend":false})")),
                                 std::nullopt, 1280, false);
        QVERIFY(w.refsLoaded());
        QVERIFY(!w.shows(u"bonusSwitch"_s));
        QCOMPARE(w.saved(kPromotions + u"/p1/versions"_s).value("allowBonusSpend"), QJsonValue(false));
    }

    // Each row changes one thing in a form that is otherwise valid, so a false result has a single
    // cause. Limits are tested on both sides: 64 and 65 characters for a group, 6 and 7, 730 and
    // 731 for the days of absence.
    void formRules_data() {
        QTest::addColumn<FormChange>("change");
        QTest::addColumn<bool>("valid");
        // The wrapper gives each lambda the exact type of the column. A bare lambda has a type of
        // its own, which QTest would not accept for this column.
        const auto with = [](std::function<void(PromotionForm&)> f) { return FormChange(std::move(f)); };
        QTest::newRow("priority -3") << with([](PromotionForm& f) { f.priority = u"-3"_s; }) << true;
        QTest::newRow("priority 1.5") << with([](PromotionForm& f) { f.priority = u"1.5"_s; }) << false;
        QTest::newRow("group vip 1") << with([](PromotionForm& f) { f.group = u"vip 1"_s; }) << true;
        QTest::newRow("group 1st") << with([](PromotionForm& f) { f.group = u"1st"_s; }) << false;
        QTest::newRow("group of 64") << with([](PromotionForm& f) { f.group = QString(64, u'a'); }) << true;
        QTest::newRow("group of 65") << with([](PromotionForm& f) { f.group = QString(65, u'a'); }) << false;
        QTest::newRow("inactive 6") << with([](PromotionForm& f) { f.inactiveDays = u"6"_s; }) << false;
        QTest::newRow("inactive 7") << with([](PromotionForm& f) { f.inactiveDays = u"7"_s; }) << true;
        QTest::newRow("inactive 730") << with([](PromotionForm& f) { f.inactiveDays = u"730"_s; }) << true;
        QTest::newRow("inactive 731") << with([](PromotionForm& f) { f.inactiveDays = u"731"_s; }) << false;
        // The birthday rules need the birthday flag, and the days after are set to 0 so that only
        // the days before decide the row.
        QTest::newRow("birthday before 30") << with([](PromotionForm& f) {
            f.birthday = true;
            f.birthdayBefore = u"30"_s;
            f.birthdayAfter = u"0"_s;
        }) << true;
        QTest::newRow("birthday before 31") << with([](PromotionForm& f) {
            f.birthday = true;
            f.birthdayBefore = u"31"_s;
            f.birthdayAfter = u"0"_s;
        }) << false;
        // The limit is looked at together with a chosen order number. Zero days is refused, while
        // the empty field in the next row is valid and means no limit.
        QTest::newRow("repeat within 0") << with([](PromotionForm& f) {
            f.orderNo = 2;
            f.repeatWithin = u"0"_s;
        }) << false;
        QTest::newRow("repeat within empty") << with([](PromotionForm& f) { f.orderNo = 2; }) << true;
        QTest::newRow("minimum check not an amount") << with([](PromotionForm& f) { f.minCheck = u"5к"_s; }) << false;
        // Hours count only as a pair: one end without the other is refused.
        QTest::newRow("one hour field") << with([](PromotionForm& f) { f.hourFrom = u"12"_s; }) << false;
        QTest::newRow("uses per guest 1.5") << with([](PromotionForm& f) { f.perGuest = u"1.5"_s; }) << false;
        // The form itself sets no upper limit of 100 for a percent.
        QTest::newRow("a percent of 150") << with([](PromotionForm& f) { f.value = u"150"_s; }) << true;
        QTest::newRow("an unknown mechanic") << with([](PromotionForm& f) { f.mechanic = u"CASHBACK"_s; }) << false;
    }
    void formRules() {
        QFETCH(FormChange, change);
        QFETCH(bool, valid);
        // A name and a value are the least that a default form needs to be valid; without them
        // each row would be false for the wrong reason.
        PromotionForm form;
        form.name = u"Акция"_s;
        form.value = u"10"_s;
        change(form);
        QCOMPARE(form.valid(), valid);
    }

    void refusedAttemptShowsTheErrors() {
        PromotionBuilderWindow w;
        QVERIFY(w.refsLoaded());
        QCOMPARE(w.text(u"fillRed"_s), QString());
        w.type(u"priority"_s, u"1.5"_s);
        // A wrong entry is marked while typing, before any attempt to save. An empty required
        // field waits for the attempt, which is why the name has no error yet.
        QTRY_COMPARE(w.text(u"priorityError"_s), u"Нужно целое число"_s);
        QVERIFY(!w.shows(u"promotionNameError"_s));
        // Only the start hour is given, so after the attempt the error stands at the empty end
        // hour.
        w.type(u"hourFrom"_s, u"9"_s);
        w.press(u"savePromotion"_s);
        QTRY_COMPARE(w.text(u"fillRed"_s), u"Заполните поля, отмеченные красным"_s);
        QVERIFY(w.shows(u"promotionNameError"_s));
        QVERIFY(w.shows(u"promotionValueError"_s));
        QVERIFY(w.shows(u"hourToError"_s));
        QVERIFY(w.screen->saveTried());
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        QCOMPARE(w.f->server.count("POST", kPromotions), 0);
        // A mechanic switch empties the value and keeps every other field.
        w.type(u"promotionValue"_s, u"10"_s);
        QVERIFY(pick(w.select(u"promotionMechanic"_s), u"Скидка суммой"_s));
        // Both the field and the form behind it are checked, since one could be emptied without
        // the other and an old percent be sent as an amount.
        QCOMPARE(w.text(u"promotionValue"_s), QString());
        QCOMPARE(w.screen->form().value, QString());
        QCOMPARE(w.text(u"priority"_s), u"1.5"_s);
    }

    // The border lies at 900: that width still has two columns and the cancel button, 899 has
    // neither.
    void columnsAndCancelByWidth_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("twoColumns");
        QTest::addColumn<bool>("cancel");
        QTest::newRow("1100") << 1100 << true << true;
        QTest::newRow("900") << 900 << true << true;
        QTest::newRow("899") << 899 << false << false;
    }
    void columnsAndCancelByWidth() {
        QFETCH(int, width);
        QFETCH(bool, twoColumns);
        QFETCH(bool, cancel);
        PromotionBuilderWindow w(std::nullopt, std::nullopt, width);
        // The screen gets its width from the layout after the window is shown, so the test waits
        // for it before it asks about columns.
        QTRY_COMPARE(w.screen->width(), width);
        QCOMPARE(w.screen->twoColumns(), twoColumns);
        QCOMPARE(w.shows(u"cancelPromotion"_s), cancel);
        QVERIFY(w.need(u"promotionBuilderBody"_s)->width() <= (twoColumns ? 1440 : 720));
    }

    // Two ways to close the screen while an answer is held back: during the save and during the
    // loading of references. In both, the answer arrives after the screen is gone and must not
    // touch it.
    void closedMidRequest() {
        {
            // The gate is declared before the window, so it is destroyed after it and outlives the
            // server that holds the answer.
            FakeHold gate;
            PromotionBuilderWindow w;
            QVERIFY(w.refsLoaded());
            w.f->server.on("POST", kPromotions, FakeResponse::json(QJsonObject{{"id", "p-new"}}, 201).held(gate));
            w.type(u"promotionName"_s, u"Акция"_s);
            w.type(u"promotionValue"_s, u"5"_s);
            w.press(u"savePromotion"_s);
            // The request must have reached the server before the screen is deleted, or the test
            // would close an idle screen. While it runs the save button is off, which prevents a
            // second promotion from a double press.
            QVERIFY(gate.waitForRequest());
            QVERIFY(!w.enabled(u"savePromotion"_s));
            delete w.screen;
            gate.release();
            QVERIFY(allAnswered(*w.f->controller->api().client()));
        }
        FakeHold gate;
        auto f = loyaltyFixture({"loyalty.manage"});
        f->server.on("GET", kCrmBase + "/menu-categories", FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}).held(gate));
        QPointer<PromotionBuilderScreen> screen = new PromotionBuilderScreen(*f->controller, std::nullopt, std::nullopt);
        screen->show();
        QVERIFY(gate.waitForRequest());
        delete screen;
        gate.release();
        QVERIFY(allAnswered(*f->controller->api().client()));
        // Products are asked for only after the categories have answered. With the screen deleted
        // in between, the loading stops there and the second request is never sent.
        QCOMPARE(f->server.count("GET", kCrmBase + u"/products"_s), 0);
    }
};

TABRO_TEST(PromotionBuilderTest)
#include "promotion_builder_test.moc"
