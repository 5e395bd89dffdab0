// The list-and-card flow on a small page of notes over the fake server: of two choices made
// before the first record came only the second shows, a change made elsewhere reads the open card
// and the list again (quietly, once per pass, never for the page's own write), the narrow card's
// back button drops the card for good, and on a wide page the first note opens by itself once.
#include "../state/controller_fixture.h"
#include "await_task.h"
#include "page_message.h"
#include "screen_harness.h"
#include "test_main.h"
#include "ui/app_screen.h"
#include "ui/common/guard.h"
#include "ui/common/list_card_flow.h"
#include "ui/common/list_card_page.h"
#include "widgets/master_detail.h"

#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QString kNotes = u"/api/v1/notes/"_s;
const QString kReading = u"Загрузка"_s;

struct Note {
    QString id;
    QString text;
};

QCoro::Task<Note> readNote(BusinessController& c, QString id) {
    auto noteCall = c.api().get(u"/notes/"_s + id);
    const QJsonValue note = co_await std::move(noteCall);
    co_return Note{.id = id, .text = note[u"text"].toString()};
}

FakeResponse noteAnswer(const QString& text) {
    return FakeResponse::json(QJsonObject{{"text", text}});
}

// The list is left out: its reads are counted.
class NotesPage : public AppScreen {
public:
    explicit NotesPage(BusinessController& controller, QWidget* parent)
        : AppScreen(controller, parent),
          flow(this, {.calls = &calls(),
                      .read =
                          [this](QString id, bool quiet) {
                              BusinessController* c = &this->controller();
                              return loadGuarded(this, [c, id] { return readNote(*c, id); }, quiet);
                          },
                      .place = [this] { place(); },
                      .controller = &controller,
                      .kinds = {RecordKind::problem},
                      .rereadList = [this] { ++listReads; },
                      .first = [] { return std::optional<QString>(u"n1"_s); }}) {
        page = makeListCardPage(this, {.master = new QLabel(u"Заметки"_s), .onClose = flow.back()});
        (new QVBoxLayout(this))->addWidget(page.frame);
    }

    QString shown() const { return card ? card->text() : QString(); }

    ListCardFlow<Note> flow;
    ListCardPage page;
    QPointer<QLabel> card;
    int listReads = 0;

private:
    // While its record is read the card says so.
    void place() {
        if (!flow.openId()) {
            dropCard(page.frame, card);
            return;
        }
        if (!card) {
            card = new QLabel;
            page.frame->setDetail(card, u"Заметка"_s);
        }
        card->setText(flow.record() ? flow.record()->text : kReading);
    }
};

struct Notes {
    ControllerFixture fixture;
    FakeServer& server = fixture.server;
    QWidget window;
    NotesPage* page = nullptr;

    explicit Notes(int width = 1280) {
        awaitTask(fixture.signIn());
        window.resize(width, 720);
        (new QVBoxLayout(&window))->addWidget(page = new NotesPage(*fixture.controller, &window));
        window.show();
    }
    ~Notes() { (void)allAnswered(*fixture.controller->api().client()); }
    bool settled() const { return allAnswered(*fixture.controller->api().client()); }
    void open(const QString& id, const QString& text) {
        server.on("GET", kNotes + id, noteAnswer(text));
        page->flow.open(id);
        QTRY_COMPARE(page->shown(), text);
    }
};

} // namespace

class ListCardFlowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The first note's record comes after the second was chosen: it never shows.
    void onlyTheNewestChoiceShows() {
        Notes n;
        FakeHold first, second;
        n.server.on("GET", kNotes + u"n1"_s, noteAnswer(u"первая"_s).held(first));
        n.server.on("GET", kNotes + u"n2"_s, noteAnswer(u"вторая"_s).held(second));
        n.page->flow.open(u"n1"_s);
        QVERIFY(first.waitForRequest());
        n.page->flow.open(u"n2"_s);
        QVERIFY(second.waitForRequest());

        first.release();
        QTRY_COMPARE(n.fixture.controller->api().client()->inFlight(), 1);
        QVERIFY(queuedWorkDone());
        QCOMPARE(n.page->shown(), kReading);
        QVERIFY(!n.page->flow.record());

        second.release();
        QTRY_COMPARE(n.page->shown(), u"вторая"_s);
        QCOMPARE(n.page->flow.record()->id, u"n2"_s);
        QCOMPARE(*n.page->flow.openId(), u"n2"_s);
        QVERIFY(n.settled());
    }

    // A change of the page's kind made elsewhere reads the card and the list again, once for the
    // changes of one pass; a failed quiet read keeps the card and shows nothing; the page's own
    // write and other kinds read nothing.
    void aChangeElsewhereRereadsTheOpenCard() {
        Notes n;
        n.open(u"n1"_s, u"первая"_s);
        RecordChanges& changes = RecordChanges::of(*n.fixture.controller);

        n.server.on("GET", kNotes + u"n1"_s, noteAnswer(u"правка"_s));
        changes.announce(RecordKind::problem, u"p1"_s, nullptr);
        changes.announce(RecordKind::problem, u"p2"_s, nullptr);
        QTRY_COMPARE(n.page->shown(), u"правка"_s);
        QVERIFY(n.settled());
        QVERIFY(queuedWorkDone());
        QCOMPARE(n.server.count("GET", kNotes + u"n1"_s), 2);
        QCOMPARE(n.page->listReads, 1);

        changes.announce(RecordKind::problem, u"p1"_s, n.page->card);
        changes.announce(RecordKind::order, u"o1"_s, nullptr);
        QVERIFY(queuedWorkDone());
        QCOMPARE(n.server.count("GET", kNotes + u"n1"_s), 2);
        QCOMPARE(n.page->listReads, 1);

        n.server.on("GET", kNotes + u"n1"_s, FakeResponse::error(503, "UNAVAILABLE", "Сервер занят"));
        changes.announce(RecordKind::problem, u"p1"_s, nullptr);
        QTRY_COMPARE(n.server.count("GET", kNotes + u"n1"_s), 3);
        QVERIFY(n.settled());
        QVERIFY(queuedWorkDone());
        QCOMPARE(n.page->shown(), u"правка"_s);
        QVERIFY(!messageOn(&n.window));
    }

    // The narrow card's back button: the card goes, and a record still on its way for it does
    // not bring it back; nothing open, a change reads only the list.
    void theBackButtonDropsTheCard() {
        Notes n(700);
        n.open(u"n1"_s, u"первая"_s);
        QVERIFY(!n.page->page.frame->isSideBySide());
        FakeHold late;
        n.server.on("GET", kNotes + u"n2"_s, noteAnswer(u"вторая"_s).held(late));
        n.page->flow.open(u"n2"_s);
        QVERIFY(late.waitForRequest());
        auto* back = n.window.findChild<QWidget*>(u"masterBack"_s);
        QVERIFY(back && back->isVisible());
        pressControl(back);
        QVERIFY(!n.page->flow.openId());

        late.release();
        QVERIFY(n.settled());
        QVERIFY(queuedWorkDone());
        QVERIFY(!n.page->card);
        QVERIFY(!n.page->page.frame->detail());

        RecordChanges::of(*n.fixture.controller).announce(RecordKind::problem, u"p1"_s, nullptr);
        QTRY_COMPARE(n.page->listReads, 1);
        QVERIFY(queuedWorkDone());
        QCOMPARE(n.server.count("GET", kNotes + u"n2"_s), 1);
    }

    // The flow chooses as ListCardPick does: beside the list the first note opens by itself with
    // its record read, and only once; a narrow page opens nothing by itself.
    void theFirstRowOpensByItselfOnceOnAWidePage() {
        Notes n;
        n.server.on("GET", kNotes + u"n1"_s, noteAnswer(u"первая"_s));
        QVERIFY(n.page->flow.setWidth(n.page->width()));
        n.page->flow.autoPick();
        QTRY_COMPARE(n.page->shown(), u"первая"_s);
        QVERIFY(n.page->flow.autoPicked());
        n.page->flow.back()();
        n.page->flow.autoPick();
        QVERIFY(queuedWorkDone());
        QVERIFY(!n.page->flow.openId());
        QCOMPARE(n.server.count("GET", kNotes + u"n1"_s), 1);

        Notes narrow(700);
        QVERIFY(!narrow.page->flow.setWidth(narrow.page->width()));
        narrow.page->flow.autoPick();
        QVERIFY(queuedWorkDone());
        QVERIFY(!narrow.page->flow.openId());
        QVERIFY(narrow.settled());
    }
};

TABRO_TEST(ListCardFlowTest)
#include "list_card_flow_test.moc"
