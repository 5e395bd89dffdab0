// The screen of a document kept on this device, followed through the queue's real changes:
// waiting, a posting asked for, the creation sent, refused, and the posting refused.
#include "../doc_card/doc_card_fixture.h"
#include "app_language.h"
#include "async/spawn.h"
#include "closed_port.h"
#include "i18n/stock/stock_docs_texts.h"
#include "test_main.h"
#include "ui/stock/kept_document_screen.h"

namespace {

QJsonObject keptWriteOff() {
    return QJsonObject{
        {"type", "WRITE_OFF"},      {"warehouseId", "w1"},
        {"reasonCode", "SPOIL"},    {"occurredAt", "2024-03-14T09:30:00Z"},
        {"comment", "После смены"}, {"lines", QJsonArray{QJsonObject{{"itemId", "i1"}, {"qty", "1500"}}}}};
}

const QString kDocs = kBase + "/stock-documents";

struct Kept {
    std::unique_ptr<ControllerFixture> f;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QPointer<KeptDocumentScreen> screen;
    QStringList opened;
    int backs = 0;
    QString pressId;

    explicit Kept(const QStringList& rights = kCardRights, std::shared_ptr<MemoryStore> store = nullptr)
        : f(stockFixture(rights, std::move(store))) {}
    explicit Kept(std::unique_ptr<ControllerFixture> signedIn) : f(std::move(signedIn)) {}
    BusinessController& c() { return *f->controller; }
    StockQueue& queue() { return c().stockQueue(); }

    // A write-off made while the server could not be reached.
    void keep() {
        c().api().setBaseUrl(closedPortUrl());
        try {
            awaitTask(StockApi(c()).createStockDocument(
                u"op1"_s, keptWriteOff(),
                QJsonObject{
                    {"reason", "Порча"},
                    {"lines", QJsonArray{QJsonObject{{"name", "Мука"}, {"qty", "1500"}, {"unit", "g"}},
                                         QJsonObject{{"unit", "pcs"}}}}}));
        } catch (const PressKept& kept) {
            pressId = kept.press.id;
        }
        QTRY_VERIFY(c().api().client()->inFlight() == 0);
    }
    void reconnect() { c().api().setBaseUrl(f->server.url(kBase)); }
    void open(bool embedded) {
        window->resize(1000, 800);
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        KeptDocumentParams params{.embedded = embedded, .onBack = [this] { ++backs; }};
        if (embedded)
            params.onOpen = [this](const QString& id) { opened << id; };
        screen = new KeptDocumentScreen(c(), pressId, params, window.get());
        layout->addWidget(screen);
        window->show();
    }
    ~Kept() {
        delete screen.data();
        window.reset();
        QTRY_VERIFY(c().api().client()->inFlight() == 0);
    }
    bool has(const QString& key) const {
        QWidget* w = screen->findChild<QWidget*>(key);
        return w && w->isVisibleTo(screen);
    }
    QString state() const {
        auto* b = screen->frame() ? screen->frame()->findChild<DocStatusBadge*>() : nullptr;
        return b ? b->label()->text() : QString();
    }
    static QString stateOf(DocState s) { return DocStatusBadge::label(appStrings().docs(), s); }
    void pressKey(const QString& key) { ::press(screen->findChild<QWidget*>(key)); }
};

} // namespace

class KeptDocumentTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setAppStrings(stringsFor(u"ru"_s)); }

    void waitingThenPostedOnceThenSentAndOpenedThroughTheHost() {
        Kept k;
        k.keep();
        QVERIFY(!k.pressId.isEmpty());
        k.open(true);
        QTRY_VERIFY(k.has(u"keptWaits"_s));
        QCOMPARE(k.state(), Kept::stateOf(DocState::waiting));
        QTRY_VERIFY(k.has(u"postKept"_s));
        QVERIFY(!k.has(u"openSentDocument"_s));
        QCOMPARE(spaced(k.screen->findChild<QLabel*>(u"keptLine-0"_s)->text()), u"Мука: 1 500 г (1,5 кг)"_s);
        QCOMPARE(k.screen->findChild<QLabel*>(u"keptLine-1"_s)->text(),
                 appStrings().stock().itemFallback() + u": нет"_s);

        // Two presses before the queue's change lands queue one posting.
        k.pressKey(u"postKept"_s);
        k.pressKey(u"postKept"_s);
        QTRY_VERIFY(k.has(u"postWaits"_s));
        QVERIFY(!k.has(u"postKept"_s));
        QTRY_COMPARE(k.queue().presses().size(), 2);
        QTRY_VERIFY(k.c().api().client()->inFlight() == 0);

        k.f->server.on(
            "POST", kDocs,
            FakeResponse::json(QJsonObject{{"id", "d7"}, {"status", "DRAFT"}, {"version", 1}}, 201));
        k.f->server.on("POST", kDocs + "/d7/post",
                       FakeResponse::json(QJsonObject{{"id", "d7"}, {"status", "POSTED"}}));
        k.reconnect();
        awaitTask(k.queue().flush().wait());
        QTRY_VERIFY(k.has(u"keptGone"_s));
        QCOMPARE(k.screen->findChild<QLabel*>(u"keptGone"_s)->text(), u"Документ отправлен"_s);
        QVERIFY(!k.has(u"keptFacts"_s));
        QCOMPARE(k.state(), Kept::stateOf(DocState::inWork));
        k.pressKey(u"openSentDocument"_s);
        QCOMPARE(k.opened, QStringList{"d7"});
        QCOMPARE(k.f->server.count("POST", kDocs + "/d7/post"), 1);
    }

    // A change of language words the kept document in place: the same frame, notes, lines and
    // buttons, reading in the new words.
    void aLanguageSwitchKeepsTheFrame() {
        Kept k;
        k.keep();
        k.open(true);
        QTRY_VERIFY(k.has(u"keptWaits"_s) && k.has(u"postKept"_s));
        const QPointer<DocFrame> frame = k.screen->frame();
        const QPointer<QLabel> waits = k.screen->findChild<QLabel*>(u"keptWaits"_s);
        const QPointer<QLabel> line = k.screen->findChild<QLabel*>(u"keptLine-1"_s);
        const QPointer<TabroButton> post = k.screen->findChild<TabroButton*>(u"postKept"_s);
        QVERIFY(frame && waits && line && post);
        const auto back = switchAppLanguage(u"kk"_s);
        QVERIFY(frame && frame == k.screen->frame() && waits && line && post);
        const StockTexts& kk = stringsFor(u"kk"_s).stock();
        QCOMPARE(waits->text(), kk.keptDocumentNote());
        QCOMPARE(line->text(), kk.itemFallback() + u": "_s + kk.noValue());
        QCOMPARE(post->params().label, kk.post());
    }

    void standaloneReplacesThePageWithTheCard() {
        Kept k;
        k.keep();
        k.open(false);
        k.f->server.on(
            "POST", kDocs,
            FakeResponse::json(QJsonObject{{"id", "d7"}, {"status", "DRAFT"}, {"version", 1}}, 201));
        k.f->server.on("GET", kDocs + "/d7", FakeResponse::json(with(writeOffDraft(u"d7"_s), {})));
        k.f->server.on("GET", kBase + "/warehouses",
                       FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
        k.reconnect();
        awaitTask(k.queue().flush().wait());
        QTRY_VERIFY(k.has(u"openSentDocument"_s));
        k.pressKey(u"openSentDocument"_s);
        QTRY_VERIFY(k.screen->findChild<DocumentScreen*>());
        QCOMPARE(k.screen->findChild<DocumentScreen*>()->documentId(), u"d7"_s);
        QTRY_VERIFY(k.screen->findChild<DocumentScreen*>()->frame());
        QVERIFY(!k.screen->frame());
    }

    void refusedCreationIsReadAndTakesItsPostingAlong() {
        Kept k;
        k.keep();
        awaitTask(StockApi(k.c()).postKeptDocument(k.pressId));
        QTRY_VERIFY(k.c().api().client()->inFlight() == 0);
        k.open(true);
        k.f->server.on("POST", kDocs, FakeResponse::error(422, "VALIDATION_FAILED", "Нет склада"));
        k.reconnect();
        awaitTask(k.queue().flush().wait());
        QTRY_VERIFY(k.has(u"keptRefused"_s));
        QCOMPARE(k.screen->findChild<QLabel*>(u"keptRefused"_s)->text(), u"Не прошло: Нет склада"_s);
        QVERIFY(!k.has(u"postKept"_s));
        QCOMPARE(k.state(), Kept::stateOf(DocState::refused));
        k.pressKey(u"keptRefusedRead"_s);
        QTRY_COMPARE(k.backs, 1);
        QVERIFY(k.queue().presses().isEmpty());
    }

    void refusedPostingOnlyDropsThePosting() {
        Kept k;
        k.keep();
        awaitTask(StockApi(k.c()).postKeptDocument(k.pressId));
        QTRY_VERIFY(k.c().api().client()->inFlight() == 0);
        k.open(true);
        k.f->server.on(
            "POST", kDocs,
            FakeResponse::json(QJsonObject{{"id", "d7"}, {"status", "DRAFT"}, {"version", 1}}, 201));
        k.f->server.on("POST", kDocs + "/d7/post",
                       FakeResponse::error(422, "NEGATIVE_STOCK", "Не хватает муки"));
        k.reconnect();
        awaitTask(k.queue().flush().wait());
        QTRY_VERIFY(k.has(u"postRefused"_s));
        QCOMPARE(k.screen->findChild<QLabel*>(u"postRefused"_s)->text(), u"Не прошло: Не хватает муки"_s);
        QTRY_VERIFY(k.has(u"openSentDocument"_s));
        k.pressKey(u"postRefusedRead"_s);
        QTRY_VERIFY(!k.has(u"postRefused"_s));
        QVERIFY(k.queue().presses().isEmpty());
        QCOMPARE(k.backs, 0);
        QTRY_VERIFY(k.has(u"openSentDocument"_s));
    }

    void noPostButtonWithoutTheRightAndTheSameAfterARestart() {
        auto store = std::make_shared<MemoryStore>();
        {
            QStringList rights = kCardRights;
            rights.removeAll(u"writeoff.approve"_s);
            Kept k(rights, store);
            k.keep();
            k.open(true);
            QTRY_VERIFY(k.has(u"keptWaits"_s));
            QVERIFY(!k.has(u"postKept"_s));
        }
        // Signed in again while the server still cannot take the creation.
        auto f = std::make_unique<ControllerFixture>(QStringLiteral("ru"), store);
        grantRights(*f, kCardRights);
        f->server.on("POST", kDocs, FakeResponse::dropped());
        awaitTask(f->signIn());
        awaitTask(f->controller->stockQueue().flush().wait());
        Kept again(std::move(f));
        again.pressId = again.queue().presses().value(0).id;
        QVERIFY(!again.pressId.isEmpty());
        again.open(true);
        QTRY_VERIFY(again.has(u"keptWaits"_s));
        QTRY_VERIFY(again.has(u"postKept"_s));
    }

    void closedWhileTheQueueSends() {
        Kept k;
        k.keep();
        k.open(true);
        k.f->server.on("POST", kDocs, [](const FakeRequest&) {
            return FakeResponse::json(QJsonObject{{"id", "d7"}, {"status", "DRAFT"}, {"version", 1}}, 201)
                .delayHead(200);
        });
        k.reconnect();
        spawn(k.queue().flush().wait(), u"test send"_s);
        QTRY_COMPARE(k.f->server.count("POST", kDocs), 1);
        delete k.screen.data();
        QTRY_VERIFY(k.queue().presses().isEmpty());
    }
};

TABRO_TEST(KeptDocumentTest)
#include "kept_document_test.moc"
