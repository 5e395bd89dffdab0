// The add-on group card: the rule of its two number fields, what a save sends, and its add-ons.
#include "card_host.h"
#include "kit_test_theme.h"
#include "menu_maps.h"
#include "test_main.h"

#include "ui/menu/group_card.h"
#include "widgets/components.h"

#include <QLabel>

namespace {

// Without a max the maxSelect member is left out rather than set to null, and an Undefined active
// is left out as well. The version is fixed at 3, which a save is expected to send back in
// If-Match.
QJsonObject group(const QString& id, int min, std::optional<int> max, QJsonValue active = true) {
    QJsonObject g{{"id", id}, {"name", "Соусы"}, {"minSelect", min}, {"version", 3}};
    if (max)
        g.insert("maxSelect", *max);
    if (!active.isUndefined())
        g.insert("active", active);
    return g;
}

// Both add-ons belong to g1 and are present even when the list of groups is empty. m2 has neither
// active nor priceDelta: the card treats it as hidden and without a price, whereas a group without
// active counts as shown.
MenuData snapshot(const QList<QJsonObject>& groups) {
    return menuDataOf(MenuMaps{
        .groups = groups,
        .modifiers = {QJsonObject{{"id", "m1"},
                                  {"groupId", "g1"},
                                  {"name", "Сырный"},
                                  {"active", true},
                                  {"priceDelta", "150"},
                                  {"kind", "ADD"}},
                      QJsonObject{{"id", "m2"}, {"groupId", "g1"}, {"name", "Чесночный"}, {"kind", "ADD"}}}});
}

} // namespace

// The optional group decides the kind of card: std::nullopt opens an empty one for a new group, a
// group opens its existing record. The same group is also put into the snapshot, where the card
// finds the add-ons.
class GroupCardTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rule_data() {
        QTest::addColumn<QString>("least");
        QTest::addColumn<QString>("most");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QJsonObject>("sent"); // the create's rule members
        // The two empty fields are not treated alike: an empty least is sent as 0, an empty most
        // is not sent at all.
        QTest::newRow("both empty") << ""
                                    << "" << true << QJsonObject{{"minSelect", 0}};
        QTest::newRow("exactly one") << "1"
                                     << "1" << true << QJsonObject{{"minSelect", 1}, {"maxSelect", 1}};
        // Here most is not below least, yet the rule is refused: an upper bound of 0 is invalid in
        // itself.
        QTest::newRow("most 0") << "0"
                                << "0" << false << QJsonObject{};
        QTest::newRow("most below least") << "2"
                                          << "1" << false << QJsonObject{};
        // Text that is not a number is an error and is not read as an empty field, which would
        // have meant 0.
        QTest::newRow("least of letters") << "два"
                                          << "" << false << QJsonObject{};
        QTest::newRow("most a fraction") << "0"
                                         << "1.5" << false << QJsonObject{};
        QTest::newRow("least minus one") << "-1"
                                         << "" << true << QJsonObject{{"minSelect", -1}};
    }
    void rule() {
        QFETCH(QString, least);
        QFETCH(QString, most);
        QFETCH(bool, valid);
        QFETCH(QJsonObject, sent);
        MenuFixture m;
        CardHost h;
        h.show(new GroupCard(m.c(), snapshot({}), std::nullopt, h.calls(), "card-group-new"));
        h.type("addonGroupMin", least);
        h.type("addonGroupMax", most);
        // The name is typed last for this check; the save button becomes usable only once it is
        // filled in.
        QVERIFY(!h.enabled("saveGroup")); // a rule alone does not make a new card dirty
        h.type("addonGroupName", "Соусы");
        h.press("saveGroup");
        // An invalid rule does not disable the button. The card checks the rule on the press, so
        // the error is looked for only after it.
        QCOMPARE(h.shows("addonGroupMinError"), !valid);
        if (!valid) {
            QCOMPARE(h.find<QLabel>("addonGroupMinError")->text(),
                     QStringLiteral("«Не больше» должно быть числом не меньше «Не меньше»"));
            // Rows with an invalid rule end here: the error is shown and no request goes out,
            // which is why their expected body is empty.
            QVERIFY(requestlog::writes(m.server()).isEmpty());
            return;
        }
        QTRY_COMPARE(h.saved.size(), 1);
        const QList<FakeRequest> writes = requestlog::writes(m.server());
        QCOMPARE(writes.size(), 1);
        QJsonObject body = writes[0].json().toObject();
        // take() removes the name while checking it, and the code is dropped unchecked. What is
        // left must equal the rule members exactly, so an extra member in the body fails the row.
        QCOMPARE(body.take("name").toString(), QStringLiteral("Соусы"));
        body.remove("code");
        QCOMPARE(body, sent);
    }

    // The rule goes from 0 to 3 to 0 without an upper bound, and the save has to say so to the
    // server.
    void emptiedMostRemovesTheBound() {
        MenuFixture m;
        Records records(m, "modifier-groups", {group("g1", 0, 3)});
        CardHost h;
        h.show(new GroupCard(m.c(), snapshot({group("g1", 0, 3)}), AddonGroup::fromJson(group("g1", 0, 3)),
                             h.calls(), "card-group-g1"));
        h.type("addonGroupMax", "");
        h.press("saveGroup");
        QTRY_COMPARE(h.saved, QStringList{"g1"});
        const QList<FakeRequest> writes = requestlog::writes(m.server());
        QCOMPARE(writes.size(), 1);
        // The removed bound is sent as an explicit null, because a save leaves out what has not
        // changed and a missing maxSelect would read as "keep 3". The unchanged minSelect of 0 is
        // not in the body.
        QCOMPARE(writes[0].json().toObject(), (QJsonObject{{"maxSelect", QJsonValue::Null}}));
        // The version 3 from the helper goes out as a quoted entity tag, the form that If-Match
        // requires.
        QCOMPARE(writes[0].header("If-Match"), QByteArray("\"3\""));
    }

    void addonsAndVisibility() {
        MenuFixture m;
        // "active" missing: shown.
        CardHost shown;
        const QJsonObject plain = group("g1", 0, std::nullopt, QJsonValue::Undefined);
        shown.show(new GroupCard(m.c(), snapshot({plain}), AddonGroup::fromJson(plain), shown.calls(),
                                 "card-group-g1"));
        QVERIFY(!shown.shows("cardHidden"));
        QVERIFY(shown.shows("removeGroup"));
        QVERIFY(shown.shows("addonNew-g1"));
        auto* cheese = shown.find<TabroListRow>("groupAddon-m1");
        auto* garlic = shown.find<TabroListRow>("groupAddon-m2");
        QVERIFY(cheese && garlic);
        // The price is read from the last label in the row, so this check depends on the order of
        // the row's labels. A priceDelta of "150" is shown with a plus sign.
        QCOMPARE(cheese->findChildren<QLabel*>().last()->text().contains(u"+150"), true);
        QVERIFY(garlic->findChild<TabroChip*>()); // hidden add-on
        // m2 has no priceDelta, so one of its labels must hold the plus sign alone, with no amount
        // after it. The whole row is searched, so the position does not matter here.
        bool plus = false;
        for (QLabel* label : garlic->findChildren<QLabel*>())
            plus = plus || label->text() == u"+";
        QVERIFY(plus);
        shown.press("addonNew-g1");
        QCOMPARE(shown.selected.size(), 1);
        // A new add-on is selected without an id but with the id of its group, which tells the
        // next card where the add-on belongs.
        QVERIFY(shown.selected[0].kind == MenuKind::addon && !shown.selected[0].id &&
                shown.selected[0].parentId == u"g1");
        shown.press("groupAddon-m1");
        // value_or turns a missing id into an empty string, so a wrong selection fails the
        // comparison instead of reading an empty optional.
        QCOMPARE(shown.selected.last().id.value_or(QString()), QStringLiteral("m1"));

        // Hidden: its add-ons stay listed, without the new-add-on button.
        CardHost hidden;
        // Only an explicit false hides the group; the group above without the member was shown.
        const QJsonObject off = group("g1", 0, std::nullopt, false);
        hidden.show(new GroupCard(m.c(), snapshot({off}), AddonGroup::fromJson(off), hidden.calls(),
                                  "card-group-g1"));
        QVERIFY(hidden.shows("cardHidden"));
        QVERIFY(hidden.shows("groupAddon-m1"));
        // find() is used here, so the button must not exist at all; for removeGroup below it is
        // enough that it is not shown.
        QVERIFY(!hidden.find("addonNew-g1"));
        QVERIFY(!hidden.shows("removeGroup"));
    }

    void gallery_data() { Gallery::rows(); }
    // Two pictures are taken for each theme row, a new card and an existing group with its
    // add-ons, each with its own window height.
    void gallery() {
        QFETCH(bool, dark);
        const Gallery g(dark, QColor(0x1f, 0x6f, 0xeb));
        MenuFixture m;
        CardHost fresh;
        fresh.window.resize(720, 700);
        fresh.show(new GroupCard(m.c(), snapshot({}), std::nullopt, fresh.calls(), "card-group-new"));
        QVERIFY(g.shoot(&fresh.window, QStringLiteral("group_card_new")));
        CardHost h;
        h.window.resize(720, 800);
        h.show(new GroupCard(m.c(), snapshot({group("g1", 0, 2)}), AddonGroup::fromJson(group("g1", 0, 2)),
                             h.calls(), "card-group-g1"));
        QVERIFY(g.shoot(&h.window, QStringLiteral("group_card")));
    }
};

TABRO_TEST(GroupCardTest)
#include "group_card_test.moc"
