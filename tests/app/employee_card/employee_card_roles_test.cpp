// Roles and rights on the employee card: the assignment lines with where each applies, giving a
// role (scopes, presets, empty lists), revoking one with a reason, and the rights of the first
// role with the switches that turn one off or on for the person.
#include "employee_card_fixture.h"
#include "i18n/common/strings.h"
#include "i18n/common/strings_kk.h"
#include "shown_texts.h"
#include "state/staff/roles_api.h"
#include "test_main.h"
#include "ui/common/role_label.h"
#include "ui/common/when_empty.h"
#include "widgets/controls.h"

#include <QComboBox>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// Chooses an entry the way a person would. Setting the index from code does not make QComboBox
// emit activated, so the signal is sent by hand; without it, code listening for activated would
// not see the choice. The wait covers a dialog that is still opening, and a label that is not in
// the list stops here with its text in the message.
void pick(const CardWindow& w, const QString& key, const QString& label) {
    QTRY_VERIFY2(w.find<TabroSelect>(key), qPrintable(key));
    auto* select = w.find<TabroSelect>(key);
    const int index = select->combo()->findText(label);
    QVERIFY2(index >= 0, qPrintable(label));
    select->combo()->setCurrentIndex(index);
    Q_EMIT select->combo()->activated(index);
}

// The button carries its action as a callable, and an empty one means the form can't be sent yet.
// A missing button also gives false, so a negative check says nothing about whether the dialog is
// open.
bool submittable(const CardWindow& w) {
    auto* submit = w.find<TabroButton>(u"giveRoleSubmit"_s);
    return submit && bool(submit->params().action);
}

} // namespace

// QtTest runs each private slot as a test, except the _data slot, which supplies rows to the slot
// of the same name. Q_OBJECT on a class declared in a .cpp is why the file ends by including its
// own .moc.
class EmployeeCardRolesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theAssignmentLines() {
        CardWindow w;
        w.open(cardEmployee());
        // The revoked one is dropped; the city came with the load since one applies to a city.
        QCOMPARE(w.card->assignments().size(), 2);
        // Line a1 shows a branch and a2 a city, so the name "Астана" below can be resolved only
        // because this list was loaded too.
        QCOMPARE(w.card->cities().size(), 2);
        QCOMPARE(w.find(u"assignment-a1"_s)->findChild<QLabel*>(u"assignmentRole"_s)->text(), u"Кассир"_s);
        QCOMPARE(w.find(u"assignment-a1"_s)->findChild<QLabel*>(u"assignmentWhere"_s)->text(), u"· Абая"_s);
        QCOMPARE(w.find(u"assignment-a2"_s)->findChild<QLabel*>(u"assignmentWhere"_s)->text(), u"· Астана"_s);
        // The size check gives only the number of assignments; this one shows that a0 is the one
        // left out.
        QVERIFY(!w.find(u"assignment-a0"_s));

        // Unknown places read as their kind; an unknown role by its own name, a built-in by the catalogue.
        QJsonObject gone{{"id", "g1"}, {"role", QJsonObject{{"id", "x"}, {"code", "MYSTERY"}, {"name", "Тайная"}}},
                         {"scopeType", "RESTAURANT"}, {"restaurantId", "r-gone"}};
        // Its own name is "Кухня" but the line must read "Повар": the code COOK is found in the
        // catalogue, which wins here over the name sent. MYSTERY above is not found and keeps
        // "Тайная".
        QJsonObject city{{"id", "g2"}, {"role", QJsonObject{{"id", "y"}, {"code", "COOK"}, {"name", "Кухня"}}},
                         {"scopeType", "CITY"}, {"cityId", "c-gone"}};
        // This role has an id and nothing else, so only the place is checked for it below, not the
        // label.
        QJsonObject self{{"id", "g3"}, {"role", QJsonObject{{"id", "role-cashier"}}}, {"scopeType", "SELF"}};
        // The new answer has to be in place before the card is opened again, because the
        // assignments are read during that load.
        w.f->server.on("GET", kCardUsers + u"/u7/role-assignments"_s,
                       FakeResponse::json(QJsonObject{{"items", QJsonArray{gone, city, self}}}));
        w.open(cardEmployee());
        QCOMPARE(w.card->assignments().size(), 3);
        QCOMPARE(w.find(u"assignment-g1"_s)->findChild<QLabel*>(u"assignmentRole"_s)->text(), u"Тайная"_s);
        QCOMPARE(w.find(u"assignment-g1"_s)->findChild<QLabel*>(u"assignmentWhere"_s)->text(), u"· Филиал"_s);
        QCOMPARE(w.find(u"assignment-g2"_s)->findChild<QLabel*>(u"assignmentRole"_s)->text(), u"Повар"_s);
        QCOMPARE(w.find(u"assignment-g2"_s)->findChild<QLabel*>(u"assignmentWhere"_s)->text(), u"· Город"_s);
        QCOMPARE(w.find(u"assignment-g3"_s)->findChild<QLabel*>(u"assignmentWhere"_s)->text(), u"· Только своё"_s);
        // The read-only role field lists the distinct names.
        CardWindow plain({u"employee.manage"_s, u"role.manage"_s}, {u"user.manage"_s});
        plain.open(cardEmployee());
        QVERIFY(!plain.find(u"assignment-a1"_s));
        // Both names stand in one text, joined by a comma, in the order of the assignment lines
        // above.
        QCOMPARE(plain.text(u"employeeRoleText"_s), u"Кассир, Старший кассир"_s);
    }

    // The rows together fix one rule. The catalogue's name wins when the code is known there,
    // unless the role is marked isSystem false or renamed true. Otherwise the role's own name is
    // used: nameKk in Kazakh when it is there and not empty, else name.
    void theRoleLabel_data() {
        QTest::addColumn<QJsonObject>("role");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("label");
        // There is no renamed key here, and "Касса" still gives way to "Кассир": a missing flag
        // counts as not renamed.
        QTest::newRow("built-in, by the catalogue")
            << QJsonObject{{"code", "CASHIER"}, {"name", "Касса"}, {"isSystem", true}} << u"ru"_s << u"Кассир"_s;
        QTest::newRow("built-in, renamed by the network")
            << QJsonObject{{"code", "CASHIER"}, {"name", "Касса"}, {"isSystem", true}, {"renamed", true}} << u"ru"_s
            << u"Касса"_s;
        QTest::newRow("built-in, no catalogue name") << QJsonObject{{"code", "NEW_ONE"}, {"name", "Новая"}} << u"ru"_s
                                                     << u"Новая"_s;
        QTest::newRow("own, Kazakh") << QJsonObject{{"code", "COOK"}, {"name", "Повар"}, {"nameKk", "Аспаз"}, {"isSystem", false}}
                                     << u"kk"_s << u"Аспаз"_s;
        // All four possible labels differ, so each result shows its source: "Повар" and "Аспаз"
        // come from the catalogue, "Кухня" and "Ас үй" from the role itself.
        const QJsonObject cook{{"code", "COOK"}, {"name", "Кухня"}, {"nameKk", "Ас үй"}, {"isSystem", true}, {"renamed", false}};
        QTest::newRow("COOK not renamed, Russian") << cook << u"ru"_s << u"Повар"_s;
        QTest::newRow("COOK not renamed, Kazakh") << cook << u"kk"_s << u"Аспаз"_s;
        QJsonObject renamed = cook;
        renamed.insert("renamed", true);
        QTest::newRow("renamed, Kazakh name") << renamed << u"kk"_s << u"Ас үй"_s;
        QTest::newRow("renamed, Russian") << renamed << u"ru"_s << u"Кухня"_s;
        // The rows added above hold their own copies of the object, so taking the key out now
        // changes only the row that follows.
        renamed.remove("nameKk");
        QTest::newRow("renamed without a Kazakh name") << renamed << u"kk"_s << u"Кухня"_s;
        QTest::newRow("an unknown code, Kazakh") << QJsonObject{{"code", "MYSTERY"}, {"name", "Тайная"}, {"isSystem", true}}
                                                 << u"kk"_s << u"Тайная"_s;
        // OWNER is a catalogue code, yet isSystem false keeps the role's own name. The next row
        // drops that flag and the same code gives the catalogue's word, so a missing isSystem does
        // not count as false.
        QTest::newRow("own role coded OWNER") << QJsonObject{{"code", "OWNER"}, {"name", "Хозяин"}, {"isSystem", false}}
                                              << u"ru"_s << u"Хозяин"_s;
        QTest::newRow("no isSystem: looked up") << QJsonObject{{"code", "OWNER"}, {"name", "Хозяин"}} << u"kk"_s
                                                << u"Меншік иесі"_s;
        // An empty Kazakh name reads as the Russian one (not an empty label).
        QTest::newRow("empty Kazakh name") << QJsonObject{{"code", "X1"}, {"name", "Смена"}, {"nameKk", ""}, {"isSystem", false}}
                                           << u"kk"_s << u"Смена"_s;
    }
    void theRoleLabel() {
        QFETCH(QJsonObject, role);
        QFETCH(QString, language);
        QFETCH(QString, label);
        const Strings russian;
        const KkStrings kazakh;
        // The strings are passed in directly, so no row changes the application's language and
        // nothing has to be set back afterwards. Any language other than "kk" takes the Russian
        // strings.
        QCOMPARE(roleLabel(RoleRecord::fromJson(role),
                           language == u"kk" ? static_cast<const Strings&>(kazakh) : russian),
                 label);
    }

    // One dialog is taken through three roles in turn, so each pick must also undo what the one
    // before it left: a fixed scope, a filled branch or a form ready to send.
    void givingARole() {
        CardWindow w;
        const QString path = kCardUsers + u"/u7/role-assignments"_s;
        w.open(cardEmployee());
        w.tap(u"giveRole"_s);
        QTRY_VERIFY(w.find(u"giveRoleRole"_s));
        // Every active role, the owner's too.
        QCOMPARE(w.find<TabroSelect>(u"giveRoleRole"_s)->combo()->count(), 5);
        // The scope field exists before a role is chosen but is hidden, which is why visibility is
        // checked rather than whether it can be found.
        QVERIFY(!submittable(w));
        QVERIFY(!w.find(u"giveRoleScope"_s)->isVisible());

        // One allowed scope: chosen and fixed; the branch starts at the card's first branch.
        pick(w, u"giveRoleRole"_s, u"Кассир"_s);
        QTRY_VERIFY(w.find(u"giveRoleScope"_s)->isVisible());
        // With a single scope there is nothing to choose, so the field shows it disabled. The form
        // can then be sent straight after the role is picked, since the branch is filled in as
        // well.
        QVERIFY(!w.find<TabroSelect>(u"giveRoleScope"_s)->isEnabled());
        QCOMPARE(w.find<TabroSelect>(u"giveRoleBranch"_s)->shownText(), u"Абая"_s);
        QVERIFY(submittable(w));

        // No allowed scope: never sendable.
        pick(w, u"giveRoleRole"_s, u"Без места"_s);
        QVERIFY(!submittable(w));

        // Two scopes: none until chosen; the city starts at the first branch's city.
        pick(w, u"giveRoleRole"_s, u"Старший кассир"_s);
        // The cashier's pick had disabled this field; a role with two scopes has to enable it
        // again and leave the choice open.
        QVERIFY(w.find<TabroSelect>(u"giveRoleScope"_s)->isEnabled());
        QVERIFY(!submittable(w));
        pick(w, u"giveRoleScope"_s, u"Город"_s);
        QTRY_VERIFY(w.find(u"giveRoleCity"_s)->isVisible());
        QCOMPARE(w.find<TabroSelect>(u"giveRoleCity"_s)->shownText(), u"Алматы"_s);
        // The note belongs to an empty list only. The next test makes the city list fail and
        // expects the hint in this same place.
        QCOMPARE(w.text(u"emptyChoiceNote"_s), QString());

        // A refusal stays in the dialog; the second send goes.
        w.f->server.queue("POST", path, FakeResponse::error(409, u"CONFLICT"_s, u"Роль уже есть"_s));
        const int loads = w.loads;
        // Both counters are read before the first send and handed to w.reloaded() once the second
        // one has been accepted.
        const int reads = w.rolesReads();
        w.tap(u"giveRoleSubmit"_s);
        QTRY_COMPARE(w.text(u"formError"_s), u"Роль уже есть"_s);
        // The body is compared whole: the branch shown earlier for the cashier must not travel
        // along with the city. "Алматы" is sent as its id, c1.
        QCOMPARE(w.lastBody("POST", path),
                 (QJsonObject{{"roleId", "role-senior"}, {"scopeType", "CITY"}, {"cityId", "c1"}}));
        // The refusal was queued for one request; this sets the standing answer that the second
        // tap receives. The dialog kept its choices, so nothing is picked again.
        w.f->server.on("POST", path, FakeResponse::json(QJsonObject{{"id", "a9"}}));
        w.tap(u"giveRoleSubmit"_s);
        QTRY_VERIFY(!w.find(u"giveRoleRole"_s));
        QTRY_COMPARE(w.text(u"messageText"_s), u"Роль дана"_s);
        w.reloaded(loads, reads);
    }

    // The card has already loaded its cities when the failure is set, so the empty chooser can
    // come only from the dialog's own request. Setting the failure before the open would make the
    // card's load fail as well.
    void givingARoleWithEmptyLists() {
        CardWindow w;
        w.open(cardEmployee());
        // The cities are asked afresh; a failure leaves the chooser empty with its hint.
        w.f->server.on("GET", kStaffBase + u"/cities"_s, FakeResponse::error(500, u"INTERNAL_ERROR"_s));
        w.tap(u"giveRole"_s);
        // This role brings up the city without a scope being picked first. With no city to choose,
        // the form stays unsendable although the role is set.
        pick(w, u"giveRoleRole"_s, u"Администратор города"_s);
        QTRY_VERIFY(w.find(u"giveRoleCity"_s) && w.find(u"giveRoleCity"_s)->isVisible());
        QCOMPARE(w.text(u"emptyChoiceNote"_s),
                 u"Городов ещё нет. Город появляется с первым филиалом в «Настройки сети», «Города и филиалы»"_s);
        QVERIFY(!submittable(w));
        w.tap(u"formCancel"_s);
        QTRY_VERIFY(!w.find(u"giveRoleRole"_s));
    }

    // The open dialog reads as if opened in the new language; the reason typed and the focus stay.
    void theRevokeDialogFollowsTheLanguage() {
        // Everything is gathered into variables first and the language is put back before the
        // final checks. A failed check returns from the test at once, and would otherwise leave
        // Kazakh on for the tests after it.
        CardWindow w;
        w.open(cardEmployee());
        // A widget reports focus only while its window is active, so the focus checks below depend
        // on this wait.
        w.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        w.tap(u"revokeRole-a1"_s);
        QTRY_VERIFY(w.find(u"revokeReason"_s));
        // QPointer turns null if the field is destroyed, so a dialog rebuilt by the switch makes
        // kept false instead of leaving a dangling pointer.
        const QPointer<QLineEdit> reason = w.find<QLineEdit>(u"revokeReason"_s);
        reason->setFocus(Qt::MouseFocusReason);
        typeInto(reason, u"Перевели"_s);
        QTRY_VERIFY(reason->hasFocus());
        const QStringList before = shownTexts(w.window.findChild<TabroDialogFrame*>());
        const qsizetype sent = w.f->server.requests().size();

        setAppLanguage(u"kk"_s);
        // Read with no wait in between: the new words have to be in place by the time
        // setAppLanguage returns.
        const QStringList after = shownTexts(w.window.findChild<TabroDialogFrame*>());
        const bool kept = reason && reason->text() == u"Перевели"_s && reason->hasFocus();
        const qsizetype sentAfter = w.f->server.requests().size();
        w.tap(u"formCancel"_s);
        QTRY_VERIFY(!w.find(u"revokeReason"_s));
        // The dialog is closed and opened again while Kazakh is on, which gives the texts that the
        // switched dialog must match.
        w.tap(u"revokeRole-a1"_s);
        QTRY_VERIFY(w.find(u"revokeReason"_s));
        const QStringList fresh = shownTexts(w.window.findChild<TabroDialogFrame*>());
        w.tap(u"formCancel"_s);
        QTRY_VERIFY(!w.find(u"revokeReason"_s));
        setAppLanguage(u"ru"_s);

        QVERIFY(kept);
        QCOMPARE(sentAfter, sent);
        // Equality with the fresh dialog would also hold if neither had been translated; this
        // shows that the words did change.
        QVERIFY(after != before);
        QCOMPARE(after, fresh);
    }

    void revokingARole() {
        CardWindow w;
        const QString path = kStaffBase + u"/role-assignments/a1/revoke"_s;
        w.open(cardEmployee());
        w.tap(u"revokeRole-a1"_s);
        QTRY_VERIFY(w.find(u"revokeReason"_s));
        QCOMPARE(w.window.findChild<TabroDialogFrame*>()->titleLabel()->text(), u"Снять роль «Кассир»?"_s);
        auto* confirm = w.find<TabroButton>(u"revokeConfirm"_s);
        auto* reason = w.find<QLineEdit>(u"revokeReason"_s);
        // Length is counted without the outer spaces. "  ab  " is six characters but two count,
        // which is too few; " abc " has three and is enough.
        reason->setText(u"  ab  "_s);
        QVERIFY(!confirm->params().action);
        reason->setText(u" abc "_s);
        QVERIFY(confirm->params().action);
        // The field itself cuts the text, so 600 characters become 500 before anything is sent.
        reason->setText(QString(600, u'x'));
        QCOMPARE(reason->text().size(), 500);
        reason->setText(u"Перевели на кухню"_s);

        // A queued answer serves one request, after which the standing one applies. The dialog
        // stays open through the refusal, so the pointers to its field and button can be used
        // further on.
        w.f->server.queue("POST", path, FakeResponse::error(409, u"CONFLICT"_s, u"Уже снята"_s));
        w.tap(u"revokeConfirm"_s);
        QTRY_COMPARE(w.text(u"formError"_s), u"Уже снята"_s);
        QCOMPARE(reason->text(), u"Перевели на кухню"_s);
        QCOMPARE(w.lastBody("POST", path), (QJsonObject{{"reason", "Перевели на кухню"}}));
        // Typing clears the failure.
        reason->setText(reason->text() + u'.');
        QVERIFY(w.text(u"formError"_s).isEmpty());

        const int loads = w.loads;

        const int reads = w.rolesReads();
        w.f->server.on("POST", path, FakeResponse::json(QJsonObject{{"id", "a1"}}));
        w.tap(u"revokeConfirm"_s);
        // Two in all: the refused request counts as well as the accepted one, and no more are
        // sent.
        QTRY_COMPARE(w.f->server.count("POST", path), 2);
        QTRY_VERIFY(!w.find(u"revokeReason"_s));
        QTRY_COMPARE(w.text(u"messageText"_s), u"Роль снята"_s);
        w.reloaded(loads, reads);
    }

    void theRightsOfTheFirstRole() {
        CardWindow w;
        w.open(cardEmployee());
        auto* section = w.find(u"rightsSection"_s);
        QVERIFY(section && section->isVisible());
        // The two are order.create and order.cancel. The title gives the number while the list is
        // still folded.
        QCOMPARE(section->findChild<QLabel*>(u"cardSectionTitle"_s)->text(), u"Права роли: 2"_s);
        // Closed at first; the first assignment's role only (the second one's refund right is not listed).
        QVERIFY(!w.find(u"right-order.create"_s));
        w.tap(u"rightsFold"_s);
        QTRY_VERIFY(w.find(u"right-order.create"_s));
        QVERIFY(!w.find(u"right-refund.create"_s));
        // Not deniable: no switch; deniable: a switch, on while the right is not denied.
        QVERIFY(!w.find(u"rightSwitch-order.create"_s));
        QCOMPARE(w.find(u"right-order.create"_s)->findChild<QLabel*>(u"rightText"_s)->text(), u"Принимать заказы"_s);
        QVERIFY(w.find(u"rightSwitch-order.cancel"_s));

        // A refused denial keeps the switch and the set.
        const QString path = kCardUsers + u"/u7/permission-denials/order.cancel"_s;
        w.f->server.queue("PUT", path, FakeResponse::error(403, u"FORBIDDEN"_s, u"Нельзя"_s));
        // The switch does not send by itself: it asks for a reason first, and the PUT follows the
        // answer.
        w.tap(u"rightSwitch-order.cancel"_s);
        w.answerReason(u"Много отмен"_s);
        QTRY_VERIFY(!w.text(u"errorText"_s).isEmpty());
        // The denied set changes only after the server accepts, so a refusal leaves nothing to
        // roll back.
        QVERIFY(!w.card->denied().contains(u"order.cancel"_s));
        QVERIFY(w.find(u"rightSwitch-order.cancel"_s));

        // Accepted: denied here, without a reload.
        const int loads = w.loads;
        const int reads = w.rolesReads();
        // The queued refusal is used up, so this same tap and reason now reach the standing
        // answer.
        w.tap(u"rightSwitch-order.cancel"_s);
        w.answerReason(u"Много отмен"_s);
        QTRY_VERIFY(w.card->denied().contains(u"order.cancel"_s));
        QCOMPARE(w.lastBody("PUT", path), (QJsonObject{{"reason", "Много отмен"}}));
        QTRY_VERIFY(w.find(u"right-order.cancel"_s));
        QVERIFY(w.find(u"right-order.cancel"_s)->findChild<TabroSwitchRow*>()->titleLabel()->text().endsWith(u", отключено"_s));
        // Both counters must be unchanged, which shows that the new state was applied on the card
        // and not read back.
        QCOMPARE(w.loads, loads);
        QCOMPARE(w.rolesReads(), reads);
        // And back on, by a DELETE with the reason.
        w.tap(u"rightSwitch-order.cancel"_s);
        w.answerReason(u"Разобрались"_s);
        QTRY_VERIFY(!w.card->denied().contains(u"order.cancel"_s));
        // Turning a right off and on uses one path with two methods, and the count goes by method,
        // so the earlier PUTs are not in it.
        QCOMPARE(w.f->server.count("DELETE", path), 1);
    }

    void noAssignmentNoRights() {
        CardWindow w;
        // Set before the card opens; an empty list must take away the rights and the button that
        // revokes everything, and leave a text where the role would stand.
        w.f->server.on("GET", kCardUsers + u"/u7/role-assignments"_s, FakeResponse::json(QJsonObject{{"items", QJsonArray()}}));
        w.open(cardEmployee());
        QVERIFY(!w.find(u"rightsSection"_s));
        QVERIFY(!w.find(u"revokeAll"_s));
        QCOMPARE(w.text(u"employeeRoleText"_s), u"Роль выдаёт собственник или управляющий сети"_s);
        // A new card lists the invitation's role.
        w.open(std::nullopt);
        QVERIFY(!w.find(u"rightsSection"_s));
        // The rights here follow the role picked in the form, not an assignment, so the section
        // appears as soon as the pick is made.
        pick(w, u"employeeRole"_s, u"Старший кассир"_s);
        QTRY_VERIFY(w.find(u"rightsSection"_s));
        w.tap(u"rightsFold"_s);
        // No switches before the person exists; a right without a description reads as its code.
        QTRY_VERIFY(w.find(u"right-refund.create"_s));
        QCOMPARE(w.find(u"right-refund.create"_s)->findChild<QLabel*>(u"rightText"_s)->text(), u"refund.create"_s);
        QVERIFY(!w.find(u"rightSwitch-order.cancel"_s));
        // Picking a role must not bring up an error on the position field, which has not been
        // filled in.
        QCOMPARE(w.text(u"employeePositionError"_s), QString());
    }
};

TABRO_TEST(EmployeeCardRolesTest)
#include "employee_card_roles_test.moc"
