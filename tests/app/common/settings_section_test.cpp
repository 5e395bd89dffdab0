// A settings section over a small record of a hall, read and written through the fake server: it
// tells what changed by value, sends the edited record and announces it, reverts, shows the
// server's refusal under the member it names (the rest under the buttons), refuses to send a
// number that is none, and a write elsewhere reads the record again without losing what was typed.
#include "../state/controller_fixture.h"
#include "await_task.h"
#include "i18n/common/strings.h"
#include "i18n/finance/finance_texts.h"
#include "i18n/settings/settings_texts.h"
#include "screen_harness.h"
#include "state/common/record_fields.h"
#include "test_main.h"
#include "ui/common/settings_section.h"
#include "widgets/controls.h"
#include "widgets/screen_parts.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

struct SectionHall {
    QString id;
    bool open = false;
    QString title;
    qint64 seats = 0;
    std::optional<QString> music;
    RECORD_FIELDS(SectionHall)
};
RECORD_TABLE(SectionHall, FIELD(id, Id), FIELD(open, Truth), FIELD(title, Text), FIELD(seats, Whole),
             FIELD(music, Text))

namespace {

const QString kHall = u"/api/v1/halls/h1"_s;
const QString kKind = u"hall"_s;

QCoro::Task<SectionHall> readHall(BusinessController& c) {
    auto hallCall = c.api().get(u"/halls/h1"_s);
    const QJsonValue hall = co_await std::move(hallCall);
    co_return SectionHall::fromJson(hall.toObject());
}

QCoro::Task<SectionHall> writeHall(BusinessController& c, SectionHall hall) {
    auto hallCall = c.api().put(u"/halls/h1"_s, recordBody(hall));
    const QJsonValue saved = co_await std::move(hallCall);
    co_return SectionHall::fromJson(saved.toObject());
}

QJsonObject hallJson(const QString& title, qint64 seats, bool open = false) {
    return QJsonObject{{"id", "h1"}, {"open", open}, {"title", title}, {"seats", seats}};
}

QJsonObject refusal(const QJsonArray& fields) {
    return QJsonObject{{"error", QJsonObject{{"code", "VALIDATION_FAILED"},
                                             {"message", "Проверьте поля"},
                                             {"details", QJsonObject{{"fields", fields}}}}}};
}

QJsonObject fieldEntry(const char* field, const char* message) {
    return QJsonObject{{"field", field}, {"reasons", QJsonArray{QJsonObject{{"message", message}}}}};
}

struct Section {
    ControllerFixture fixture;
    FakeServer& server = fixture.server;
    QWidget window;
    RecordSection<SectionHall>* section = nullptr;

    Section() {
        awaitTask(fixture.signIn());
        server.on("GET", kHall, FakeResponse::json(hallJson(u"Основной"_s, 40)));
        section = new RecordSection<SectionHall>(
            *fixture.controller,
            {.load = readHall, .save = writeHall, .kind = kKind, .idOf = [](const SectionHall& h) { return h.id; }});
        section->toggle<&SectionHall::open>([](const Strings&) { return u"Открыт"_s; });
        section->text<&SectionHall::title>([](const Strings&) { return u"Название"_s; });
        section->number<&SectionHall::seats>([](const Strings&) { return u"Мест"_s; }, 1, 300);
        section->choice<&SectionHall::music>([](const Strings&) { return u"Музыка"_s; },
                                             {{.value = u"JAZZ"_s, .label = [](const Strings&) { return u"Джаз"_s; }},
                                              {.value = u"POP"_s, .label = [](const Strings&) { return u"Поп"_s; }}});
        window.resize(900, 700);
        (new QVBoxLayout(&window))->addWidget(section);
        window.show();
        QTRY_VERIFY(section->loaded());
    }
    ~Section() { (void)allAnswered(*fixture.controller->api().client()); }

    QLineEdit* line(const QString& key) const { return window.findChild<QLineEdit*>(key); }
    void type(const QString& key, const QString& text) const {
        QLineEdit* field = line(key);
        field->selectAll();
        typeInto(field, text);
    }
    QLabel* error(const QString& key) const { return window.findChild<QLabel*>(u"error-"_s + key); }
    TabroButton* button(const QString& key) const { return window.findChild<TabroButton*>(key); }
    bool canSave() const {
        TabroButton* save = button(u"sectionSave"_s);
        return save->isVisibleTo(&window) && bool(save->params().action);
    }
    void press(const QString& key) const { pressControl(window.findChild<QWidget*>(key)); }
};

} // namespace

class SettingsSectionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Changed is by value: typing the title back is no change; the save sends the whole record
    // with every editor's value, shows the server's answer (but for what was typed meanwhile)
    // and announces the hall.
    void savesTheEditedRecordAndAnnouncesIt() {
        Section s;
        QCOMPARE(s.line(u"title"_s)->text(), u"Основной"_s);
        QCOMPARE(s.line(u"seats"_s)->text(), u"40"_s);
        QVERIFY(!s.section->changed());
        QVERIFY(!s.canSave());

        s.type(u"title"_s, u"Летний"_s);
        QCOMPARE(s.section->changedKeys(), QStringList{u"title"_s});
        s.type(u"title"_s, u"Основной"_s);
        QVERIFY(!s.section->changed());

        s.type(u"title"_s, u"Летний"_s);
        s.press(u"open"_s);
        s.press(u"music-POP"_s);
        QTRY_COMPARE(s.window.findChild<TabroSegmented*>(u"music"_s)->params().selected.toString(), u"POP"_s);
        QCOMPARE(s.section->changedKeys(), (QStringList{u"open"_s, u"title"_s, u"music"_s}));
        QVERIFY(s.canSave());

        std::optional<RecordChange> heard;
        QObject elsewhere;
        QObject::connect(&RecordChanges::of(*s.fixture.controller), &RecordChanges::changed, &elsewhere,
                         [&](const RecordChange& change) { heard = change; });
        QJsonObject answer = hallJson(u"Летний зал"_s, 40, true);
        answer.insert("music", "POP");
        FakeHold hold;
        s.server.on("PUT", kHall, FakeResponse::json(answer).held(hold));
        s.press(u"sectionSave"_s);
        QVERIFY(hold.waitForRequest());
        // One request per press; what is typed meanwhile outlives the answer.
        QTRY_VERIFY(!s.canSave());
        s.type(u"seats"_s, u"41"_s);
        hold.release();
        QTRY_VERIFY(heard);
        QCOMPARE(heard->kind, kKind);
        QCOMPARE(heard->id, u"h1"_s);
        QVERIFY(heard->madeIn(s.section));
        const QJsonObject sent = s.server.requests("PUT", kHall).last().json().toObject();
        QCOMPARE(sent, (QJsonObject{{"id", "h1"}, {"open", true}, {"title", "Летний"}, {"seats", 40}, {"music", "POP"}}));
        QCOMPARE(s.line(u"title"_s)->text(), u"Летний зал"_s);
        QCOMPARE(s.line(u"seats"_s)->text(), u"41"_s);
        QCOMPARE(s.section->changedKeys(), QStringList{u"seats"_s});
        // Its own write reads nothing again.
        QVERIFY(queuedWorkDone());
        QCOMPARE(s.server.count("GET", kHall), 1);
    }

    void revertsToTheRecordRead() {
        Section s;
        s.type(u"title"_s, u"Летний"_s);
        s.type(u"seats"_s, u"абв"_s);
        s.press(u"open"_s);
        QTRY_VERIFY(s.section->changedKeys().contains(u"open"_s));
        s.press(u"cancelChanges"_s);
        QCOMPARE(s.line(u"title"_s)->text(), u"Основной"_s);
        QCOMPARE(s.line(u"seats"_s)->text(), u"40"_s);
        QVERIFY(!s.section->changed());
        QVERIFY(queuedWorkDone());
        QVERIFY(!s.section->edited().open);
        QCOMPARE(s.server.count("PUT", kHall), 0);
    }

    // The server names a member: its message stands under that editor, a member no editor shows
    // under the buttons; what was typed stays, and typing in the field takes its message away.
    void showsTheRefusalUnderTheMemberItNames() {
        Section s;
        s.type(u"title"_s, u"Летний"_s);
        s.type(u"seats"_s, u"250"_s);
        s.server.on("PUT", kHall,
                    FakeResponse::json(refusal(QJsonArray{fieldEntry("seats", "Столько мест зал не вмещает"),
                                                          fieldEntry("floor", "Этаж закрыт")}),
                                       422));
        s.press(u"sectionSave"_s);
        QTRY_VERIFY(s.error(u"seats"_s)->isVisible());
        QCOMPARE(s.error(u"seats"_s)->text(), u"Столько мест зал не вмещает"_s);
        QVERIFY(!s.error(u"title"_s)->isVisible());
        auto* general = s.window.findChild<QLabel*>(u"saveError"_s);
        QVERIFY(general->isVisible());
        QCOMPARE(general->text(), u"Этаж закрыт"_s);
        QCOMPARE(s.line(u"seats"_s)->text(), u"250"_s);
        QCOMPARE(s.section->changedKeys(), (QStringList{u"title"_s, u"seats"_s}));
        QTRY_VERIFY(s.canSave());

        s.type(u"seats"_s, u"120"_s);
        QVERIFY(!s.error(u"seats"_s)->isVisible());
    }

    // A number that is none or out of its bounds is said under its field and nothing is sent.
    void aNumberThatIsNoneIsNotSent_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        const Strings& ru = appStrings();
        QTest::newRow("letters") << u"сорок"_s << ru.settings().enterNumber(u"Мест"_s);
        QTest::newRow("fraction") << u"4,5"_s << ru.settings().enterNumber(u"Мест"_s);
        QTest::newRow("empty") << QString() << ru.settings().enterNumber(u"Мест"_s);
        QTest::newRow("above") << u"301"_s << ru.finance().notMore(300);
        QTest::newRow("below") << u"0"_s << ru.finance().notLess(1);
    }
    void aNumberThatIsNoneIsNotSent() {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        Section s;
        QLineEdit* seats = s.line(u"seats"_s);
        seats->selectAll();
        if (typed.isEmpty())
            QTest::keyClick(seats, Qt::Key_Backspace);
        else
            typeInto(seats, typed);
        QVERIFY(s.section->changed());
        s.press(u"sectionSave"_s);
        QVERIFY(s.error(u"seats"_s)->isVisible());
        QCOMPARE(s.error(u"seats"_s)->text(), message);
        QVERIFY(queuedWorkDone());
        QCOMPARE(s.server.count("PUT", kHall), 0);
    }

    // Another screen saved the hall: the section reads it again quietly; the title the user is
    // typing stays, the seats untouched here show the new count.
    void aWriteElsewhereKeepsWhatWasTyped() {
        Section s;
        s.type(u"title"_s, u"Летний"_s);
        s.server.on("GET", kHall, FakeResponse::json(hallJson(u"Основной"_s, 55)));
        RecordChanges::of(*s.fixture.controller).announce(kKind, u"h1"_s, nullptr);
        QTRY_COMPARE(s.line(u"seats"_s)->text(), u"55"_s);
        QCOMPARE(s.line(u"title"_s)->text(), u"Летний"_s);
        QCOMPARE(s.section->changedKeys(), QStringList{u"title"_s});
        QCOMPARE(s.section->record()->seats, 55);
    }
};

TABRO_TEST(SettingsSectionTest)
#include "settings_section_test.moc"
