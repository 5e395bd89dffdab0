// The employee card's details and saving: what each mode sends, the invitation's key across a
// retry, the phone as sent, validation, the server's field refusals, the temporary password,
// the save bar, the read-only card, and a card closed while it loads or saves.
#include "employee_card_fixture.h"
#include "native/tabro_clipboard.h"
#include "test_main.h"
#include "ui/common/card_parts.h"
#include "ui/common/when_empty.h"
#include "widgets/controls.h"

#include <QComboBox>

using namespace Qt::StringLiterals;

namespace {

// Chooses an entry by its visible label, the way a user would. The checks here return from this
// helper only: a missing select or label marks the test failed, but the calling test still runs on
// to its next line.
void pick(const CardWindow& w, const QString& key, const QString& label) {
    auto* select = w.find<TabroSelect>(key);
    QVERIFY2(select, qPrintable(key));
    const int index = select->combo()->findText(label);
    QVERIFY2(index >= 0, qPrintable(label));
    select->combo()->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user. It is
    // emitted by hand so that code listening for a user's choice runs as well.
    Q_EMIT select->combo()->activated(index);
}

// Returns the labels in the order of the list, so a comparison with it checks the order as well as
// the content. The select has to be on the card already.
QStringList comboTexts(const CardWindow& w, const QString& key) {
    QStringList texts;
    QComboBox* combo = w.find<TabroSelect>(key)->combo();
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// The password is a QJsonValue so that a test can pass either a string or Null. With Null the key
// stays in the object, holding JSON null, which is how the server answers an invitation it has
// already made.
QJsonObject inviteAnswer(const QJsonValue& password) {
    return QJsonObject{{"employeeId", "e9"}, {"login", "+77012345678"}, {"temporaryPassword", password}};
}

} // namespace

// Each test builds its own CardWindow, opens a card in it, edits through the widgets by object
// name and then reads the fake server's requests. The window also logs what the card reports:
// w.dirty gets an entry when the unsaved state changes, w.saved the id of the saved employee. What
// outlives a single test is the clipboard writer, which is set back where it is replaced.
class EmployeeCardTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The rights and the existing flag together select the mode: an existing employee is patched,
    // a new one is invited when role.manage is held too, and is otherwise created as a plain card.
    // An empty role means that none is picked. The body column is the whole body, so a field too
    // many fails a row just as a missing one does.
    void eachModeSendsItsBody_data() {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<bool>("existing");
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonObject>("body");
        const QStringList invite{"employee.manage", "role.manage"};
        // An own role goes out as roleId, where a built-in one goes as role. The test never
        // touches the position, so pos-senior shows that picking the role moved it away from the
        // preselected pos-cook. The phone loses its spaces, brackets and hyphen.
        QTest::newRow("invite, own role: its id and the position of its code")
            << invite << false << u"Старший кассир"_s << u"+7 (701) 234-56-78"_s << QByteArray("POST")
            << QString(kCardEmployees + u"/invite"_s)
            << QJsonObject{{"fullName", "Ержан Ахметов"},
                           {"phone", "+77012345678"},
                           {"roleId", "role-senior"},
                           {"restaurantIds", QJsonArray{"r2"}},
                           {"positionId", "pos-senior"}};
        // Only the spaces are taken out of this phone: the letters and the dot of "доб.5" stay,
        // giving "+77012345678доб.5". No position is expected to follow this role, so the
        // preselected pos-cook is sent.
        QTest::newRow("invite, built-in role: its code")
            << invite << false << u"Кассир"_s << u"+7 701 234 56 78 доб.5"_s << QByteArray("POST")
            << QString(kCardEmployees + u"/invite"_s)
            << QJsonObject{{"fullName", "Ержан Ахметов"},
                           {"phone", "+77012345678доб.5"},
                           {"role", "CASHIER"},
                           {"restaurantIds", QJsonArray{"r2"}},
                           {"positionId", "pos-cook"}};
        // Without role.manage the body has no role of either kind and goes to the employees path
        // itself. The leading 8 is sent as typed, not rewritten to +7.
        QTest::newRow("create") << QStringList{"employee.manage"} << false << QString() << u"8 701-234-56-78"_s
                                << QByteArray("POST") << kCardEmployees
                                << QJsonObject{{"fullName", "Ержан Ахметов"},
                                               {"phone", "87012345678"},
                                               {"positionId", "pos-cook"},
                                               {"restaurantIds", QJsonArray{"r2"}}};
        // An edit sends no role even though the user may manage roles. Both branches of the stored
        // employee are sent back, although the test touches neither.
        QTest::newRow("edit") << invite << true << QString() << u"+7 (777) 000-11-22"_s << QByteArray("PATCH")
                              << QString(kCardEmployees + u"/e1"_s)
                              << QJsonObject{{"fullName", "Ержан Ахметов"},
                                             {"phone", "+77770001122"},
                                             {"restaurantIds", QJsonArray{"r1", "r2"}},
                                             {"positionId", "pos-cook"}};
        // The phone key must be absent from the body, not present with an empty string.
        QTest::newRow("edit, phone emptied: left out") << invite << true << QString() << QString() << QByteArray("PATCH")
                                                       << QString(kCardEmployees + u"/e1"_s)
                                                       << QJsonObject{{"fullName", "Ержан Ахметов"},
                                                                      {"restaurantIds", QJsonArray{"r1", "r2"}},
                                                                      {"positionId", "pos-cook"}};
    }
    void eachModeSendsItsBody() {
        QFETCH(QStringList, rights);
        QFETCH(bool, existing);
        QFETCH(QString, role);
        QFETCH(QString, phone);
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QJsonObject, body);
        CardWindow w(rights);
        // The answer for a new employee gives e9 under both id and employeeId, so one object
        // serves the invite rows and the create row. It has no temporaryPassword, and the save is
        // then reported without a dialog to close first.
        w.f->server.on(method, path,
                       FakeResponse::json(existing ? cardEmployee() : QJsonObject{{"id", "e9"}, {"employeeId", "e9"}}));
        w.open(existing ? std::optional(cardEmployee()) : std::nullopt);
        // The spaces around the name are there on purpose: every expected body has it trimmed.
        w.type(u"employeeName"_s, u"  Ержан Ахметов "_s);
        // The stored employee's phone is already in the field, so the row with an empty phone has
        // to clear it to test an emptied field.
        if (phone.isEmpty())
            w.clear(u"employeePhone"_s);
        else
            w.type(u"employeePhone"_s, phone);
        if (!role.isEmpty())
            pick(w, u"employeeRole"_s, role);
        // Several fields have been edited by now, yet there is one entry: the card reports a
        // change of the unsaved state, not each edit.
        QCOMPARE(w.dirty, QList<bool>{true});
        w.save();
        QVERIFY(w.f->server.waitForRequest(method, path));
        // QJsonObject compares by keys and values, so the order in which the card adds its fields
        // does not matter.
        QCOMPARE(w.lastBody(method, path), body);
        const FakeRequest sent = w.f->server.requests(method, path).last();
        // If-Match makes the PATCH conditional, which lets the server refuse a save based on an
        // outdated copy. The check uses contains, so quotes around the value do not matter.
        if (existing)
            QVERIFY(sent.header("If-Match").contains("4"));
        // The key in the header must be the one the card itself holds, since a later retry has to
        // send it again.
        if (path.endsWith(u"/invite"_s))
            QCOMPARE(QString::fromLatin1(sent.header("Idempotency-Key")), w.card->invitationKey());
        // waitForRequest proves only that the request reached the server. The card handles the
        // answer later in the event loop, so this check has to poll.
        QTRY_COMPARE(w.saved, QStringList{existing ? u"e1"_s : u"e9"_s});
        QCOMPARE(w.dirty, (QList<bool>{true, false}));
        QVERIFY(!w.card->busy());
    }

    // The phone reads as the program writes phones; left alone it goes back as the server wrote it.
    void theStoredPhoneIsShownFormattedAndKept() {
        CardWindow w({u"employee.manage"_s});
        const QString path = kCardEmployees + u"/e1"_s;
        w.f->server.on("PATCH", path, FakeResponse::json(cardEmployee()));
        // The server's phone has no plus sign, so the shown text and the stored value differ by
        // more than spaces.
        w.open(cardEmployee({{"phone", "77011234567"}}));
        QCOMPARE(w.find<QLineEdit>(u"employeePhone"_s)->text(), u"+7 701 123 45 67"_s);
        w.type(u"employeeName"_s, u"Алия Серикова-Ким"_s);
        w.save();
        QVERIFY(w.f->server.waitForRequest("PATCH", path));
        // Only the name was edited. Sending the field's text with its spaces removed would give
        // "+77011234567", so the bare digits prove that an untouched phone is taken from the
        // stored employee.
        QCOMPARE(w.lastBody("PATCH", path).value(u"phone"_s).toString(), u"77011234567"_s);
    }

    void aRetriedInvitationKeepsItsKey() {
        CardWindow w;
        const QString path = kCardEmployees + u"/invite"_s;
        // The queued 503 answers the first save and the standing answer below it serves the
        // second, so one path first fails and then succeeds.
        w.f->server.queue("POST", path, FakeResponse::error(503, u"UNAVAILABLE"_s, u"Сервер занят"_s));
        w.f->server.on("POST", path, FakeResponse::json(inviteAnswer(QJsonValue::Null)));
        w.open(std::nullopt);
        w.type(u"employeeName"_s, u"Ержан"_s);
        w.type(u"employeePhone"_s, u"+77012345678"_s);
        pick(w, u"employeeRole"_s, u"Кассир"_s);
        w.save();
        // The second save has to wait for this error. Until it is set, the first attempt is still
        // running and there is nothing to retry.
        QTRY_VERIFY(w.card->saveError().has_value());
        QVERIFY(w.saved.isEmpty());
        // A failed save leaves the card unsaved, so the user can press the button again without
        // typing anything anew.
        QVERIFY(w.card->dirty());
        w.save();
        QTRY_COMPARE(w.saved, QStringList{u"e9"_s});
        const QList<FakeRequest> sent = w.f->server.requests("POST", path);
        // Exactly two requests, one for each press: the card does not resend by itself after the
        // 503.
        QCOMPARE(sent.size(), 2);
        // The equal keys let the server recognise the second request as the same invitation and
        // not create another employee.
        QCOMPARE(sent[0].header("Idempotency-Key"), sent[1].header("Idempotency-Key"));
        // The invitation was made before: no password to show, the notice says where to get one.
        QTRY_COMPARE(w.text(u"messageText"_s), u"Пароль уже был показан при первом сохранении. Новый выдаёт кнопка «Задать новый пароль» в карточке"_s);
    }

    void theTemporaryPasswordIsShownOnceAndCopied() {
        CardWindow w;
        QStringList copied;
        // The writer stands in for the system clipboard, so the test can read what was copied and
        // leaves the user's clipboard alone.
        TabroClipboard::setWriter([&copied](const QString& text) { copied << text; });
        w.f->server.on("POST", kCardEmployees + u"/invite"_s, FakeResponse::json(inviteAnswer(u"Kx7-29pq"_s)));
        w.open(std::nullopt);
        w.type(u"employeeName"_s, u"Ержан"_s);
        w.type(u"employeePhone"_s, u"+77012345678"_s);
        pick(w, u"employeeRole"_s, u"Кассир"_s);
        w.save();
        // The label does not exist until the answer arrives. The expression is evaluated again and
        // again while waiting, so the null check has to come before isVisible.
        QTRY_VERIFY(w.find(u"temporaryPassword"_s) && w.find(u"temporaryPassword"_s)->isVisible());
        QCOMPARE(w.text(u"temporaryPassword"_s), u"Kx7-29pq"_s);
        // The password can also be selected with the mouse, so copying it does not depend on the
        // button alone.
        QVERIFY(w.find<QLabel>(u"temporaryPassword"_s)->textInteractionFlags() & Qt::TextSelectableByMouse);
        QCOMPARE(w.text(u"passwordLogin"_s), u"Вход: +77012345678"_s);
        // The list hears of the save only once the dialog is closed.
        QVERIFY(w.saved.isEmpty());
        // A click beside the dialog leaves it open.
        auto* route = w.window.findChild<TabroRoute*>(u"temporaryPasswordDialog"_s);
        QTest::mouseClick(route, Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(!route->isClosed());
        w.tap(u"copyPassword"_s);
        QCOMPARE(copied, QStringList{u"Kx7-29pq"_s});
        QTRY_COMPARE(w.text(u"messageText"_s), u"Пароль скопирован"_s);
        // This button is what closes the dialog, and the e9 held back until now is reported after
        // it.
        w.tap(u"passwordDone"_s);
        QTRY_COMPARE(w.saved, QStringList{u"e9"_s});
        // The writer holds a reference to the local list, so it is taken out before that list goes
        // out of scope.
        TabroClipboard::setWriter({});
    }

    void validationShowsEveryMessageAtOnce() {
        CardWindow w;
        w.open(std::nullopt);
        // The chosen branch is preselected, and the first active position.
        QVERIFY(w.find<QAbstractButton>(u"employeeBranch-r2"_s)->isChecked());
        QVERIFY(!w.find<QAbstractButton>(u"employeeBranch-r1"_s)->isChecked());
        QCOMPARE(w.card->positionId(), std::optional<QString>(u"pos-cook"_s));
        // r2 was the only ticked branch, so this tap unticks it and leaves the list of branches
        // empty.
        w.tap(u"employeeBranch-r2"_s);
        QVERIFY(w.card->branchIds().isEmpty());
        // Trimmed, this name is one character long, one short of the least that passes. Counting
        // the spaces would make it three and let it through.
        w.type(u"employeeName"_s, u" Е "_s);
        w.save();
        QCOMPARE(w.text(u"employeeNameError"_s), u"Введите имя и фамилию"_s);
        QCOMPARE(w.text(u"employeePhoneError"_s), u"Введите телефон: им человек входит"_s);
        QCOMPARE(w.text(u"employeeBranchNote"_s), u"Выберите хотя бы один филиал"_s);
        // The missing role is reported in the save bar, while the name, phone and branch have
        // their messages at their own fields.
        QCOMPARE(w.text(u"saveError"_s), u"Выберите роль"_s);
        // Two characters pass; editing a field clears its own message only.
        w.type(u"employeeName"_s, u"Ер"_s);
        QVERIFY(!w.card->nameError());
        QVERIFY(w.card->phoneError());
        // The phone, branch and role are still missing, so this save is stopped as well. It shows
        // that checking everything again does not bring back the message of the corrected name.
        w.save();
        QVERIFY(!w.card->nameError());
        // Neither of the two presses reached the server: validation ends the save before any
        // request is made.
        QCOMPARE(w.f->server.count("POST", kCardEmployees + u"/invite"_s), 0);
    }

    void theRoleChooserAndThePosition() {
        CardWindow w;
        w.open(std::nullopt);
        // Neither the owner's role nor a retired one is offered.
        QCOMPARE(comboTexts(w, u"employeeRole"_s),
                 (QStringList{u"Кассир"_s, u"Старший кассир"_s, u"Без места"_s, u"Администратор города"_s}));
        QCOMPARE(comboTexts(w, u"employeePosition"_s), (QStringList{u"Повар"_s, u"Старший кассир"_s}));
        // An own role with no position at all to choose blocks the save at the position.
        w.open(std::nullopt, {});
        // The name, the phone and the role are all filled in, so the position is the only thing
        // left that can stop this save.
        w.type(u"employeeName"_s, u"Ержан"_s);
        w.type(u"employeePhone"_s, u"+77012345678"_s);
        pick(w, u"employeeRole"_s, u"Без места"_s);
        QVERIFY(!w.card->findChild<WhenEmpty*>()->note()->text().isEmpty());
        w.save();
        QCOMPARE(w.text(u"employeePositionError"_s), u"Выберите должность"_s);
        QVERIFY(w.card->positionError());
        QCOMPARE(w.f->server.count("POST", kCardEmployees + u"/invite"_s), 0);
    }

    void aCardWithoutPositionsSendsNothing() {
        // Mended: no active position to choose stops a plain card at its position, with the help.
        CardWindow w({u"employee.manage"_s});
        // The one position passed in is inactive. The list is not empty, yet there is nothing to
        // choose, and the card must treat it as having no positions.
        w.open(std::nullopt,
               {Position::fromJson(QJsonObject{{"id", "pos-old"}, {"name", "Старая"}, {"active", false}})});
        w.type(u"employeeName"_s, u"Ержан"_s);
        w.save();
        QCOMPARE(w.text(u"employeePositionError"_s), u"Выберите должность"_s);
        QLabel* help = w.card->findChild<WhenEmpty*>()->note();
        QVERIFY(help->isVisible());
        QCOMPARE(help->text(), u"Должностей ещё нет. Должность появляется, когда вы приглашаете сотрудника в «Сотрудники»"_s);
        QCOMPARE(w.f->server.count("POST", kCardEmployees), 0);
        // A missing position is told at its own field only; the save bar gets no error of its own.
        QVERIFY(!w.card->saveError());
    }

    void anEmployeeWithoutPositionKeepsNone() {
        // Mended: no position is picked for them, so the edit sends none.
        CardWindow w;
        QJsonObject e = cardEmployee();
        e.remove(u"position"_s);
        w.f->server.on("PATCH", kCardEmployees + u"/e1"_s, FakeResponse::json(e));
        w.open(e);
        // A new card preselects the first active position. An existing employee without one must
        // not get it, or saving a changed name would quietly assign a position.
        QVERIFY(!w.card->positionId());
        w.type(u"employeeName"_s, u"Алия Серик"_s);
        w.save();
        QVERIFY(w.f->server.waitForRequest("PATCH", kCardEmployees + u"/e1"_s));
        // Looking for the key is stricter than comparing its value: a positionId sent as null
        // would fail here too.
        QVERIFY(!w.lastBody("PATCH", kCardEmployees + u"/e1"_s).contains(u"positionId"_s));
    }

    // Covers the two shapes in which the server names a field, and an error that names none. Each
    // row gives the text expected at a field and the text expected in the save bar.
    void theServerRefusesFields_data() {
        QTest::addColumn<bool>("existing");
        QTest::addColumn<QJsonObject>("error");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("fieldText");
        QTest::addColumn<QString>("barText");
        // Builds the longer shape: details.fields is a list of objects, each with a field name and
        // a list of reasons that carry the messages. The text at the field comes from the reason,
        // not from the general message "Проверьте поля".
        const auto fields = [](const QString& field, const QString& message) {
            return QJsonObject{{"code", "VALIDATION_FAILED"},
                               {"message", "Проверьте поля"},
                               {"details", QJsonObject{{"fields", QJsonArray{QJsonObject{
                                                                      {"field", field},
                                                                      {"reasons", QJsonArray{QJsonObject{{"message", message}}}}}}}}}};
        };
        QTest::newRow("invite: the position") << false << fields(u"positionId"_s, u"Должность закрыта"_s)
                                              << u"employeePositionError"_s << u"Должность закрыта"_s
                                              << u"Исправьте отмеченное выше"_s;
        // The shorter shape names a single field and has no reasons, so the error's general
        // message is shown at that field.
        QTest::newRow("edit: details.field phone")
            << true
            << QJsonObject{{"code", "CONFLICT"}, {"message", "Телефон уже у другого"}, {"details", QJsonObject{{"field", "phone"}}}}
            << u"employeePhoneError"_s << u"Телефон уже у другого"_s << u"Исправьте отмеченное выше"_s;
        QTest::newRow("edit: the fields list") << true << fields(u"phone"_s, u"Неверный номер"_s)
                                               << u"employeePhoneError"_s << u"Неверный номер"_s
                                               << u"Исправьте отмеченное выше"_s;
        // No field is named here, so the server's message goes to the bar and the text at the
        // phone must stay empty.
        QTest::newRow("edit: anything else goes to the bar")
            << true << QJsonObject{{"code", "FORBIDDEN"}, {"message", "Нет прав"}} << u"employeePhoneError"_s << QString()
            << u"Нет прав"_s;
    }
    void theServerRefusesFields() {
        QFETCH(bool, existing);
        QFETCH(QJsonObject, error);
        QFETCH(QString, field);
        QFETCH(QString, fieldText);
        QFETCH(QString, barText);
        CardWindow w;
        const QString path = existing ? kCardEmployees + u"/e1"_s : kCardEmployees + u"/invite"_s;
        const QByteArray method = existing ? "PATCH" : "POST";
        // Every row is answered with status 422, even those coded CONFLICT and FORBIDDEN, so the
        // expected texts depend on the error's body and not on the status.
        w.f->server.on(method, path, FakeResponse::json(QJsonObject{{"error", error}}, 422));
        w.open(existing ? std::optional(cardEmployee()) : std::nullopt);
        w.type(u"employeeName"_s, u"Ержан Ахметов"_s);
        w.type(u"employeePhone"_s, u"+77012345678"_s);
        // An invitation without a role would be stopped by the card's own validation and the
        // refusal would never arrive.
        if (!existing)
            pick(w, u"employeeRole"_s, u"Кассир"_s);
        w.save();
        QTRY_VERIFY(w.card->saveError().has_value() && !w.card->busy());
        QCOMPARE(w.text(field), fieldText);
        QCOMPARE(w.text(u"saveError"_s), barText);
        // What was typed stays, and so does the unsaved state.
        QCOMPARE(w.find<QLineEdit>(u"employeeName"_s)->text(), u"Ержан Ахметов"_s);
        QVERIFY(w.card->dirty());
        QVERIFY(w.saved.isEmpty());
    }

    void theSaveBar() {
        CardWindow w;
        w.open(cardEmployee());
        auto* bar = w.find<SaveBar>(u"saveBar"_s);
        QVERIFY(!bar->isVisible());
        w.type(u"employeeName"_s, u"Алия С."_s);
        QTRY_VERIFY(bar->isVisible());
        QCOMPARE(bar->saveButton()->params().label, u"Сохранить"_s);
        QCOMPARE(w.text(u"saveHint"_s), u"Изменения не сохранены"_s);
        // Cancelling puts the stored name back and ends the unsaved state, which is the false that
        // follows the true in the log.
        w.tap(u"cancelChanges"_s);
        QCOMPARE(w.find<QLineEdit>(u"employeeName"_s)->text(), u"Алия Серикова"_s);
        QCOMPARE(w.dirty, (QList<bool>{true, false}));
        QTRY_VERIFY(!bar->isVisible());

        // A new card always shows it, with its own label and note; no cancel.
        w.open(std::nullopt);
        // The bar is looked up again because the earlier pointer belongs to the card opened
        // before.
        bar = w.find<SaveBar>(u"saveBar"_s);
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->saveButton()->params().label, u"Пригласить"_s);
        QCOMPARE(w.text(u"saveHint"_s), u"ещё не сохранён"_s);
        QVERIFY(!w.find(u"cancelChanges"_s));
        QCOMPARE(w.text(u"nextItem-1"_s), u"Временный пароль покажется здесь один раз: передайте его сотруднику"_s);
        // Without role.manage the same new card creates a record with no login: the button's label
        // and the notes differ, and a plain text stands where the role would be chosen.
        CardWindow plain({u"employee.manage"_s});
        plain.open(std::nullopt);
        QCOMPARE(plain.find<SaveBar>(u"saveBar"_s)->saveButton()->params().label, u"Создать карточку"_s);
        QCOMPARE(plain.text(u"nextItem-3"_s), u"Уволить можно позже в карточке, с причиной. История смен останется"_s);
        QCOMPARE(plain.text(u"employeeRoleText"_s), u"Без входа: карточка для табеля и зарплаты"_s);
    }

    void theHeader() {
        CardWindow w;
        w.open(cardEmployee());
        QCOMPARE(w.text(u"employeeTitle"_s), u"Алия Серикова"_s);
        // The subtitle joins the position and the branch names: a dot between the two parts,
        // commas between the branches.
        QCOMPARE(w.text(u"employeeSubtitle"_s), u"Повар · Абая, Достык"_s);
        QJsonObject bare = cardEmployee();
        bare.remove(u"position"_s);
        bare.insert(u"restaurants"_s, QJsonArray());
        w.open(bare);
        // With neither a position nor branches the label is left out altogether, not shown empty.
        QVERIFY(!w.find(u"employeeSubtitle"_s));
        w.open(std::nullopt);
        QCOMPARE(w.text(u"employeeTitle"_s), u"Новый сотрудник"_s);
    }

    void theReadOnlyCard() {
        CardWindow w({u"timesheet.view"_s}, {});
        bool dismissed = false;
        bool checklists = false;
        // The window's own card is replaced by one built by hand, because this test needs the
        // extra section and the dismiss and checklist callbacks. The window is passed as its
        // parent.
        delete w.card;
        auto* extra = new QLabel(u"Смена и оплата"_s);
        extra->setObjectName(u"listSection"_s);
        w.card = new EmployeeCard(*w.f->controller,
                                  {.employee = StaffEmployee::fromJson(cardEmployee()),
                                   .positions = cardPositions(),
                                   .onSaved = [](const QString&) {},
                                   .extra = extra,
                                   .onDismiss = [&dismissed] { dismissed = true; },
                                   .onChecklists = [&checklists] { checklists = true; }},
                                  &w.window);
        w.countLoads();
        w.card->resize(w.window.size());
        w.window.show();
        w.card->show();
        // Waits for a finished load, because the checks below that something is absent could pass
        // on a card that has not been filled yet.
        QTRY_VERIFY(w.loads > 0);
        // The bar is not created at all here, unlike on an editable card without changes, where it
        // exists but is hidden.
        QVERIFY(!w.find(u"saveBar"_s));
        // Without the right to manage employees the fields stay on the card with their values and
        // are only disabled.
        QVERIFY(!w.find<QLineEdit>(u"employeeName"_s)->isEnabled());
        QVERIFY(!w.find<QLineEdit>(u"employeePhone"_s)->isEnabled());
        QVERIFY(!w.find<QAbstractButton>(u"employeeBranch-r1"_s)->isEnabled());
        QVERIFY(!w.find<TabroSelect>(u"employeePosition"_s)->isEnabled());
        QVERIFY(!w.find(u"setPin"_s) && !w.find(u"giveRole"_s) && !w.find(u"newPassword"_s));
        QTRY_VERIFY(w.find(u"listSection"_s)->isVisible());
        // Checklists and dismissal stay available on a read-only card: each tap has to reach its
        // callback.
        w.tap(u"openChecklists"_s);
        w.tap(u"dismiss"_s);
        QVERIFY(checklists && dismissed);
    }

    void closedWhileLoadingOrSaving() {
        // Under AddressSanitizer: nothing resumes into a card that is gone.
        CardWindow w;
        FakeHold hold;
        w.f->server.on("GET", kStaffBase + u"/permissions"_s,
                       FakeResponse::json(QJsonObject{{"items", cardPermissions()}}).held(hold));
        w.open(cardEmployee(), cardPositions(), false);
        // The request must have reached the server before the card is deleted, otherwise there
        // would be no load in flight to interrupt. The answer is released only after the deletion,
        // so it arrives when the card is gone.
        QVERIFY(hold.waitForRequest());
        delete w.card;
        hold.release();

        FakeHold saveHold;
        w.f->server.on("PATCH", kCardEmployees + u"/e1"_s, FakeResponse::json(cardEmployee()).held(saveHold));
        // The permissions path answers at once again, so the second card can finish loading and
        // only its save is held.
        w.f->server.on("GET", kStaffBase + u"/permissions"_s, FakeResponse::json(QJsonObject{{"items", cardPermissions()}}));
        w.open(cardEmployee());
        w.type(u"employeeName"_s, u"Алия"_s);
        w.save();
        QVERIFY(saveHold.waitForRequest());
        QVERIFY(w.card->busy());
        // While a save is running the button has no action, so a second press cannot send the
        // change twice.
        QVERIFY(!w.find<SaveBar>(u"saveBar"_s)->saveButton()->params().action);
        delete w.card;
        saveHold.release();
        QVERIFY(w.f->server.waitForRequest("PATCH", kCardEmployees + u"/e1"_s));
        // The server has the one PATCH that was sent before the deletion, and nothing was sent
        // again.
        QTRY_COMPARE(w.f->server.requests("PATCH", kCardEmployees + u"/e1"_s).size(), 1);
        // The save's answer came after the card was deleted, so the saved callback must not have
        // been called.
        QVERIFY(w.saved.isEmpty());
    }
};

TABRO_TEST(EmployeeCardTest)
#include "employee_card_test.moc"
