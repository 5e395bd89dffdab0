// The receipt card against the fake server: creation under the card's key and posting, the
// second press, lost answers, version conflicts, the duplicate invoice, fixes and removal.
#include "receipt_fixture.h"
#include "test_main.h"

#include "i18n/common/strings.h"
#include "ui/common/message_area.h"

#include "ui/stock/item_picker.h"
#include "widgets/workspace.h"

#include <QMenu>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

namespace {
QStringList paths(const QList<FakeRequest>& requests) {
    return requestlog::paths(requests, kBase);
}

QJsonObject bodyOf(const FakeRequest& r) {
    return r.json().toObject();
}

// A draft saved earlier, one complete line of eggs.
QJsonObject savedDraft() {
    return QJsonObject{{"id", "d1"},
                       {"type", "RECEIPT"},
                       {"status", "DRAFT"},
                       {"version", 4},
                       {"docNo", 12},
                       {"supplierName", "Фермер"},
                       {"occurredAt", "2024-03-14T09:30:00Z"},
                       {"lines", QJsonArray{QJsonObject{{"itemId", "egg"},
                                                        {"itemName", "Яйцо"},
                                                        {"inputUnit", "pcs"},
                                                        {"inputQty", "10.000"},
                                                        {"inputUnitPrice", "55.00"}}}}};
}
} // namespace

class ReceiptCardTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void firstSave_data() {
        QTest::addColumn<bool>("box");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QStringList>("told");
        QTest::newRow("box on") << true
                                << QStringList{"POST /stock-documents", "POST /stock-documents/d1/post"}
                                << QStringList{"saved d1", "posted d1"};
        QTest::newRow("box off") << false << QStringList{"POST /stock-documents"} << QStringList{"saved d1"};
    }
    void firstSave() {
        QFETCH(bool, box);
        QFETCH(QStringList, sent);
        QFETCH(QStringList, told);
        ReceiptHost h;
        h.serveDrafts();
        h.open();
        h.line(h.items[1], "1,5", "10,33");
        QCOMPARE(spaced(h.find<QLabel>("lineSum-0")->text()), u"15,495 ₸"_s);
        h.postBox(box);
        h.save();
        h.idle();
        QCOMPARE(paths(h.writes()), sent);
        QCOMPARE(h.told, told);
        const FakeRequest create = h.writes().first();
        QCOMPARE(QString::fromLatin1(create.header("Idempotency-Key")), h.card->draftKey());
        const QJsonObject body = bodyOf(create);
        QCOMPARE(body.value("type").toString(), u"RECEIPT"_s);
        QCOMPARE(body.value("warehouseId").toString(), u"w1"_s);
        QCOMPARE(body.value("lines").toArray().first().toObject().value("qty").toString(), u"1.5"_s);
        QVERIFY(!body.contains("supplierName"));
        if (!box)
            QCOMPARE(h.card->stateLine(), u"Сохранена, не проведена"_s);
    }

    // Box off: while the arrival follows the clock a press moves it; once set, a press sends nothing.
    void secondPress() {
        // The branch clock is the test's, so the second press reads a later time for sure.
        const auto now = std::make_shared<QDateTime>(QDateTime::currentDateTimeUtc());
        const auto clockBefore = std::exchange(BranchClock::menuNow(), [now] { return *now; });
        const auto restoreClock = qScopeGuard([&clockBefore] { BranchClock::menuNow() = clockBefore; });
        ReceiptHost h;
        h.serveDrafts();
        h.open();
        h.postBox(false);
        h.line(h.items[1], "2", "50");
        h.save();
        h.idle();
        const QString first = bodyOf(h.writes().last()).value("occurredAt").toString();
        *now = now->addSecs(60);
        h.save();
        h.idle();
        QCOMPARE(paths(h.writes()), (QStringList{"POST /stock-documents", "PATCH /stock-documents/d1"}));
        QJsonObject update = bodyOf(h.writes().last());
        QVERIFY(update.value("occurredAt").toString() != first);
        QVERIFY(update.contains("supplierName") && update.value("supplierName").isNull()); // nulls are sent
        h.card->setArrival(QDateTime(QDate::currentDate().addDays(-1), QTime(9, 0), Qt::UTC));
        QVERIFY(!h.card->followsNow());
        h.save();
        h.idle();
        QCOMPARE(h.writes().size(), 3);
        h.save();
        h.idle();
        QCOMPARE(h.writes().size(), 3);
        QCOMPARE(h.barError(), QString());
    }

    // The lines take the page's width class: beside the navigation a 1024 window leaves a medium
    // page, where each line is a block of its own under no column head; narrowing within the
    // class keeps the same lines, and only a wide page sets them in columns under the head.
    void theLinesFollowThePagesWidthClass() {
        ReceiptHost h;
        h.serveDrafts();
        h.open(savedDraft(), std::nullopt, 1024, 264);
        QTRY_COMPARE(h.card->width(), 1024 - 264);
        QCOMPARE(h.card->widthClass(), WidthClass::medium);
        QTRY_VERIFY(h.find(u"rcLine-0"_s));
        auto* head = h.find(u"rcLinesHead"_s);
        QVERIFY(head);
        QVERIFY(!head->isVisibleTo(h.card));
        const QPointer<QWidget> line = h.find(u"rcLine-0"_s);
        h.window->resize(900, 900);
        QTRY_COMPARE(h.card->width(), 900 - 264);
        QVERIFY(line);
        QCOMPARE(h.find(u"rcLine-0"_s), line.data());
        h.window->resize(1600, 900);
        QTRY_VERIFY(head->isVisibleTo(h.card));
        QVERIFY(!line);
        QVERIFY(h.find(u"rcLine-0"_s));
    }

    // A line's cell still being typed in when the page turns wide: its row is made again, the
    // cell goes without being left, and the host is still told the card has changes (the page asks
    // before they are left on that word).
    void aCellTypedInWhenTheRowsAreMadeAgain_data() {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("qty");
        QTest::addColumn<QString>("price");
        QTest::newRow("quantity") << "lineQty-0" << "107" << "55";
        QTest::newRow("price") << "linePrice-0" << "10" << "557";
    }
    void aCellTypedInWhenTheRowsAreMadeAgain() {
        QFETCH(QString, cell);
        QFETCH(QString, qty);
        QFETCH(QString, price);
        ReceiptHost h;
        h.open(savedDraft(), std::nullopt, 1024, 264);
        h.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(h.window.get()));
        const QPointer<NumField> typed = h.find<NumField>(cell);
        QVERIFY(typed);
        typed->setFocus();
        QTRY_VERIFY(typed->hasFocus());
        typed->end(false);
        QTest::keyClick(typed, Qt::Key_7);
        h.window->resize(1600, 900);
        QTRY_VERIFY(!typed);
        QCOMPARE(h.qty(0)->text(), qty);
        QCOMPARE(h.price(0)->text(), price);
        QVERIFY(h.card->dirty());
        QVERIFY(!h.dirty.isEmpty());
        QCOMPARE(h.dirty.last(), true);
    }

    // A draft's comment saved with the Save button: the update carries it and the card says the
    // receipt is saved, also when the comment had gone out on its own before the press.
    void aSavedCommentIsSaidSo() {
        ReceiptHost h;
        h.serveDrafts();
        h.open(savedDraft());
        h.postBox(false);
        auto* comment = h.find<QLineEdit>(u"documentComment"_s);
        QVERIFY(comment);
        typeInto(comment, u"Привезли к обеду"_s);
        h.save();
        h.idle();
        QCOMPARE(paths(h.writes()), QStringList{"PATCH /stock-documents/d1"});
        QCOMPARE(bodyOf(h.writes().last()).value("comment").toString(), u"Привезли к обеду"_s);
        const auto notice = [&h] {
            const std::optional<PageMessage>& shown = MessageArea::of(h.window.get())->shown();
            return shown ? shown->text : QString();
        };
        QTRY_COMPARE(notice(), u"Сохранена, не проведена"_s);
        MessageArea::of(h.window.get())->hideMessage();
        h.save();
        h.idle();
        QCOMPARE(h.writes().size(), 1);
        QTRY_COMPARE(notice(), u"Сохранена, не проведена"_s);
    }

    // A creation applied but unanswered is sent again under the same key; the replayed draft
    // holds another line, so one update brings it to the card's body.
    void lostCreation() {
        ReceiptHost h;
        h.open();
        h.postBox(false);
        h.line(h.items[1], "2", "50");
        h.server().on("POST", kBase + "/stock-documents", FakeResponse::dropped());
        h.save();
        h.idle();
        QVERIFY(!h.barError().isEmpty());
        QVERIFY(!h.card->draft());
        h.server().on("POST", kBase + "/stock-documents", [](const FakeRequest& r) {
            QJsonObject body = r.json().toObject();
            QJsonArray lines = body.value("lines").toArray();
            lines.append(QJsonObject{{"itemId", "milk"}, {"qty", "1"}, {"unit", "l"}, {"unitPrice", "400"}});
            body.insert("lines", lines);
            return FakeResponse::json(draftOf(body), 201);
        });
        h.server().on("PATCH", kBase + "/stock-documents/d1", [](const FakeRequest& r) {
            return FakeResponse::json(draftOf(r.json().toObject(), u"d1"_s, 2));
        });
        h.save();
        h.idle();
        QStringList keys;
        for (const FakeRequest& r : h.server().requests("POST", kBase + "/stock-documents"))
            keys << QString::fromLatin1(r.header("Idempotency-Key"));
        QVERIFY(keys.size() >= 2);
        QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), 1);
        QCOMPARE(keys.first(), h.card->draftKey());
        QCOMPARE(h.server().count("PATCH", kBase + "/stock-documents/d1"), 1);
        QCOMPARE(bodyOf(h.writes().last()).value("lines").toArray().size(), 1);
        QVERIFY(!h.card->dirty());
    }

    // A press on a suggestion takes its name; the list is made anew under the pressed button.
    void pickingASuggestion() {
        ReceiptHost h;
        h.server().on("GET", kBase + "/suppliers", FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
        h.open();
        auto* field = h.find<QLineEdit>("supplier");
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        typeInto(field, u"Фер"_s);
        QTRY_VERIFY(h.find<TabroButton>("pickSupplier-Фермер"));
        QTest::mouseClick(h.find<TabroButton>("pickSupplier-Фермер")->face(), Qt::LeftButton);
        QTRY_COMPARE(field->text(), u"Фермер"_s);
        QVERIFY(queuedWorkDone());
        QVERIFY(!visibleNamed(u"pickSupplier-Фермер"_s));
    }

    // Suggestions: local names while the server has not answered, then the server's; an answer
    // for an earlier text is dropped; creation from four letters when the name is new.
    void supplierSearch() {
        ReceiptHost h;
        FakeHold firstSearch;
        h.server().on("GET", kBase + "/suppliers", [firstSearch](const FakeRequest& r) {
            const QString q = r.query.queryItemValue("q");
            const QJsonArray found{QJsonObject{{"id", "s1"}, {"name", QString(q + u" Плюс"_s)}},
                                   QJsonObject{{"id", "s2"}, {"name", "Слитый"}, {"mergedIntoId", "s1"}}};
            FakeResponse answer = FakeResponse::json(QJsonObject{{"items", found}});
            return q == u"Фер" ? answer.held(firstSearch) : answer;
        });
        h.open();
        auto* field = h.find<QLineEdit>("supplier");
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        typeInto(field, u"Фер"_s);
        QVERIFY(h.find("pickSupplier-Фермер"));
        QVERIFY(!h.find("createSupplier")); // three letters never offer it
        QVERIFY(firstSearch.waitForRequest()); // the search for "Фер" is on its way, held
        typeInto(field, u"ма"_s);
        QTRY_VERIFY(h.find("pickSupplier-Ферма Плюс"));
        firstSearch.release(); // the answer for "Фер" comes last and is dropped
        QVERIFY(allAnswered(*h.c().api().client()));
        QVERIFY(h.find("pickSupplier-Ферма Плюс"));
        QVERIFY(!h.find("pickSupplier-Фер Плюс"));
        QVERIFY(!h.find("pickSupplier-Слитый"));
        QVERIFY(h.find("createSupplier"));
        field->selectAll();
        typeInto(field, u"фермер"_s); // a known name in another case: neither it nor creation
        QVERIFY(!h.find("createSupplier"));
        QTRY_VERIFY(h.find("pickSupplier-фермер Плюс"));
        QVERIFY(!h.find("pickSupplier-Фермер"));
        field->selectAll();
        typeInto(field, u"Нет такого"_s);
        QTRY_VERIFY(h.find("pickSupplier-Нет такого Плюс"));
        h.server().on("GET", kBase + "/suppliers", FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
        typeInto(field, u"!"_s);
        QTRY_VERIFY(h.find("supplierNone") || h.find("createSupplier"));
        QTRY_VERIFY(h.find("createSupplier"));
    }

    // A line in a package unit shows what goes to stock; the last receipt gives the hint and, on
    // an empty supplier, the supplier; Enter walks from price to the next line, then the picker.
    void lineHelpers() {
        ReceiptHost h;
        h.items[1].insert("shelfLifeDays", 3);
        h.server().on("GET", kBase + "/inventory-items/egg/conversions",
                      FakeResponse::json(QJsonObject{
                          {"items", QJsonArray{QJsonObject{{"fromUnit", "box"}, {"factorToBase", "12"}}}}}));
        h.server().on(
            "GET", kBase + "/inventory-items/egg/last-receipt",
            FakeResponse::json(QJsonObject{{"receipt", QJsonObject{{"occurredAt", "2024-03-01T05:00:00Z"},
                                                                   {"supplierName", "Фермер"},
                                                                   {"inputUnit", "pcs"},
                                                                   {"inputUnitPrice", "55.00"},
                                                                   {"baseUnitCost", "55.004"}}}}));
        h.open();
        h.card->setArrival(QDateTime::fromString("2024-12-30T07:00:00Z", Qt::ISODate));
        h.line(h.items[1], "2,5");
        QTRY_COMPARE(h.find<QLineEdit>("supplier")->text(), u"Фермер"_s);
        QCOMPARE(h.card->lines()[0].expiry.value_or(QString()), u"2025-01-02"_s);
        QCOMPARE(h.card->lines()[0].hint.value_or(QString()), u"55.00"_s);
        QVERIFY(h.card->lines()[0].whole()); // the blank price takes the hint
        QVERIFY(h.find<QLabel>("lastReceipt-0")->text().startsWith(u"Прошлый приход 01.03.2024, Фермер"_s));
        QVERIFY(!h.find<QLabel>("toStock-0")->isVisibleTo(h.card));
        QTRY_VERIFY(!h.card->lines()[0].conversions.isEmpty());
        // The menu runs its own loop: pick from it once it is shown, on whichever pass that is.
        QTimer pick;
        pick.setInterval(0);
        QObject::connect(&pick, &QTimer::timeout, [&pick] {
            // Once it has the focus too: keys before it would close it before it took the
            // focus from the card's window, which would then not get it back.
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu || !menu->isVisible() || QGuiApplication::focusWindow() != menu->windowHandle())
                return;
            pick.stop();
            for (QAction* a : menu->actions())
                if (a->objectName() == u"unit-box")
                    menu->setActiveAction(a);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        // The unit is the kit's select: its value and name for a reader follow the line's unit.
        const StockTexts& t = Strings::of(h.card).stock();
        auto* unit = h.find<TabroSelectButton>("lineUnit-0");
        QCOMPARE(unit->params().value, t.unit(u"pcs"_s));
        QCOMPARE(unit->accessibleName(), t.unitField() + u": "_s + t.unit(u"pcs"_s));
        QVERIFY(unit->isEnabled());
        pick.start();
        QTest::mouseClick(unit, Qt::LeftButton);
        QTRY_VERIFY(!pick.isActive());
        QTRY_COMPARE(h.card->lines()[0].unit, u"box"_s);
        QCOMPARE(unit->params().value, t.unit(u"box"_s));
        QCOMPARE(unit->accessibleName(), t.unitField() + u": "_s + t.unit(u"box"_s));
        QCOMPARE(spaced(h.find<QLabel>("toStock-0")->text()), u"на склад: 30 шт"_s);
        QCOMPARE(h.card->lines()[0].hint.value_or(QString()), u"660.05"_s); // 55.004 x 12, whole tiyn
        h.line(h.items[0], "1");
        // The rows laid out for the new line are shown once the event loop turns; focus goes
        // only to shown fields.
        QTRY_VERIFY(h.price(0) && h.price(0)->isVisible() && h.qty(1) && h.qty(1)->isVisible());
        h.price(0)->setFocus();
        QTest::keyClick(h.price(0), Qt::Key_Return);
        QTRY_VERIFY(h.qty(1)->hasFocus());
        h.price(1)->setFocus();
        QTest::keyClick(h.price(1), Qt::Key_Return);
        QTRY_VERIFY(h.card->findChild<ItemPicker*>()->field()->hasFocus());
        // Removing the first line renumbers the next one.
        h.find<QToolButton>("removeLine-0")->click();
        QCOMPARE(h.card->lines().size(), 1);
        QVERIFY(h.qty(0) && !h.qty(1));
        QCOMPARE(h.card->lines()[0].item.id, u"milk"_s);
        QCOMPARE(h.card->lines()[0].unit, u"l"_s);
    }

    // Offline: the message shows and the next press sends the same creation key.
    void offlineKeepsTheKey() {
        ReceiptHost h;
        h.open();
        h.postBox(false);
        h.line(h.items[1], "2", "50");
        const QString base = h.server().url(u"/api/v1"_s);
        h.c().api().setBaseUrl(closedPortUrl());
        h.save();
        h.idle();
        QVERIFY(!h.barError().isEmpty());
        QVERIFY(!h.card->draft());
        QVERIFY(h.told.isEmpty());
        h.c().api().setBaseUrl(base);
        h.serveDrafts();
        h.save();
        h.idle();
        QCOMPARE(QString::fromLatin1(h.writes().last().header("Idempotency-Key")), h.card->draftKey());
        QCOMPARE(h.told, QStringList{"saved d1"});
    }

    // A post whose answer was lost is sent again under the same key.
    void lostPost() {
        ReceiptHost h;
        h.serveDrafts();
        h.server().queue("POST", kBase + "/stock-documents/d1/post", FakeResponse::dropped());
        h.open();
        h.line(h.items[1], "2", "50");
        h.save();
        h.idle();
        QCOMPARE(h.told, (QStringList{"saved d1", "posted d1"}));
        QStringList keys;
        for (const FakeRequest& r : h.server().requests("POST", kBase + "/stock-documents/d1/post"))
            keys << QString::fromLatin1(r.header("Idempotency-Key"));
        QCOMPARE(keys.size(), 2);
        QVERIFY(!keys.first().isEmpty());
        QCOMPARE(keys.first(), keys.last());
    }

    void postRecorded() {
        ReceiptHost h;
        h.serveDrafts();
        h.server().on("POST", kBase + "/stock-documents/d1/post",
                      FakeResponse::error(409, u"IDEMPOTENCY_KEY_REUSED"_s, u"Уже выполнено"_s));
        h.open();
        h.line(h.items[1], "2", "50");
        h.save();
        h.idle();
        QTRY_VERIFY(MessageArea::of(h.card) && MessageArea::of(h.card)->shown());
        QCOMPARE(h.told, QStringList{"saved d1"});
        QVERIFY(h.card->draft());
    }

    // A 409 on an update: the card's own write is adopted silently; another one is shown and
    // Cancel takes it by its status.
    void conflict_data() {
        QTest::addColumn<bool>("own");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("own write") << true << "DRAFT" << QStringList{"saved d1"};
        QTest::newRow("foreign draft") << false << "DRAFT" << QStringList{"saved d1"};
        QTest::newRow("foreign cancel") << false << "CANCELLED" << QStringList{"close"};
        QTest::newRow("foreign post") << false << "POSTED" << QStringList{"posted d1"};
    }
    void conflict() {
        QFETCH(bool, own);
        QFETCH(QString, status);
        QFETCH(QStringList, after);
        ReceiptHost h;
        h.open(savedDraft());
        h.postBox(false);
        QCOMPARE(h.card->dirty(), false);
        h.qty(0)->setFocus();
        h.qty(0)->selectAll();
        typeInto(h.qty(0), "12");
        QVERIFY(h.card->dirty());
        auto sent = std::make_shared<QJsonObject>();
        h.server().on("PATCH", kBase + "/stock-documents/d1", [sent](const FakeRequest& r) {
            *sent = r.json().toObject();
            return FakeResponse::json(
                QJsonObject{{"error", QJsonObject{{"code", "CONFLICT"},
                                                  {"message", "Версия устарела"},
                                                  {"details", QJsonObject{{"expectedVersion", 4},
                                                                          {"currentVersion", 9}}}}}},
                409);
        });
        h.server().on("GET", kBase + "/stock-documents/d1", [sent, own, status](const FakeRequest&) {
            QJsonObject theirs = *sent;
            if (!own) {
                theirs.insert("supplierName", "Другой");
                theirs.insert("lines",
                              QJsonArray{QJsonObject{
                                  {"itemId", "milk"}, {"qty", "3"}, {"unit", "l"}, {"unitPrice", "390"}}});
            }
            return FakeResponse::json(draftOf(theirs, u"d1"_s, 9, status));
        });
        h.save();
        h.idle();
        if (own) {
            QCOMPARE(h.barError(), QString());
            QCOMPARE(h.told, after);
            QCOMPARE(h.card->draft()->version.value_or(0), qint64(9));
            QVERIFY(!h.card->dirty());
            QCOMPARE(h.server().count("PATCH", kBase + "/stock-documents/d1"), 1);
            return;
        }
        QCOMPARE(h.barError(), Strings::of().stock().rcDraftChanged());
        QVERIFY(h.told.isEmpty());
        QCOMPARE(h.card->lines().first().qty, u"12"_s); // the user's edits stay until Cancel
        auto* cancel = h.card->findChild<TabroButton*>("cancelChanges");
        QVERIFY(cancel && cancel->isVisibleTo(h.card));
        cancel->face()->click();
        QCOMPARE(h.told, after);
        if (status == u"DRAFT") {
            QCOMPARE(h.card->lines().size(), 1);
            QCOMPARE(h.card->lines().first().item.id, u"milk"_s);
            QCOMPARE(h.find<QLineEdit>("supplier")->text(), u"Другой"_s);
            QCOMPARE(h.barError(), QString());
            QVERIFY(!h.card->dirty());
        }
    }

    void duplicateInvoice() {
        ReceiptHost h;
        h.serveDrafts();
        const QJsonObject details{
            {"candidates",
             QJsonArray{QJsonObject{
                 {"documentId", "d9"}, {"externalNo", "A-17"}, {"occurredAt", "2024-03-10T04:00:00Z"}}}}};
        h.server().on(
            "POST", kBase + "/stock-documents/d1/post",
            FakeResponse::json(refusal(u"DUPLICATE_INVOICE"_s, u"Такая накладная уже есть"_s, details), 409));
        h.open();
        h.line(h.items[1], "2", "50");
        h.save();
        QTRY_VERIFY(shownWidget(u"duplicateInvoice"_s));
        press(shownWidget(u"duplicateClose"_s));
        h.idle();
        QCOMPARE(h.told, QStringList{"saved d1"});
        QVERIFY(h.card->draft());
        QCOMPARE(h.barError(), QString());
        QCOMPARE(h.card->stateLine(), u"Сохранена, не проведена"_s);
    }

    // Lines remain but none is complete while a save runs: nothing is sent for them, and the
    // draft is not cancelled.
    void incompleteLinesKeepTheDraft() {
        ReceiptHost h;
        h.open(savedDraft());
        h.server().on("PATCH", kBase + "/stock-documents/d1", [](const FakeRequest& r) {
            return FakeResponse::json(draftOf(r.json().toObject(), u"d1"_s, 5));
        });
        h.qty(0)->setFocus();
        h.qty(0)->selectAll();
        typeInto(h.qty(0), "0");
        auto flushCall = h.card->flush();
        awaitTask(std::move(flushCall));
        QVERIFY(h.writes().isEmpty());
        QVERIFY(h.card->draft());
    }

    void removalWaitsForTheSave() {
        ReceiptHost h;
        h.open(savedDraft());
        h.postBox(false);
        h.server().on("PATCH", kBase + "/stock-documents/d1", [](const FakeRequest& r) {
            return FakeResponse::json(draftOf(r.json().toObject(), u"d1"_s, 5)).delayHead(300);
        });
        h.server().on("POST", kBase + "/stock-documents/d1/cancel",
                      FakeResponse::json(QJsonObject{{"id", "d1"}, {"status", "CANCELLED"}}));
        h.qty(0)->setFocus();
        h.qty(0)->selectAll();
        typeInto(h.qty(0), "11");
        h.find<QPushButton>("removeDraft")->click();
        QTRY_VERIFY(shownWidget(u"confirmRemoveDraft"_s));
        auto flushCall = h.card->flush(); // a save run is in flight when the removal is confirmed
        QTRY_VERIFY(h.card->saving());
        press(shownWidget(u"confirmRemoveDraft"_s));
        QTRY_COMPARE(h.told.value(h.told.size() - 1), u"close"_s);
        QCOMPARE(paths(h.writes()),
                 (QStringList{"PATCH /stock-documents/d1", "POST /stock-documents/d1/cancel"}));
        QCOMPARE(bodyOf(h.writes().last()).value("reason").toString(), u"Накладная не нужна"_s);
        QVERIFY(awaitTask(std::move(flushCall)));
    }

    void closedMidSave() {
        ReceiptHost h;
        h.server().on("POST", kBase + "/stock-documents", [](const FakeRequest& r) {
            return FakeResponse::json(draftOf(r.json().toObject()), 201).delayHead(200);
        });
        h.open();
        h.line(h.items[1], "2", "50");
        h.save();
        QTRY_COMPARE(h.server().count("POST", kBase + "/stock-documents"), 1);
        delete h.card.data();
        QTRY_COMPARE(h.c().api().client()->inFlight(), 0);
        QVERIFY(h.told.isEmpty());
    }
};

// Fixes need a company setting, so they sign in on their own.
class ReceiptFixTest : public QObject {
    Q_OBJECT
    QJsonObject posted() const {
        QJsonObject d = savedDraft();
        d.insert("status", "POSTED");
        d.insert("externalNo", "A-1");
        return d;
    }
    std::unique_ptr<ReceiptHost> host(bool reasonRequired) {
        auto f = std::make_unique<ControllerFixture>(u"ru"_s);
        f->server.on(
            "GET", kBase + "/me",
            FakeResponse::json(sampleMeWith(
                kReceiptRights, {{"features", QJsonObject{{"stockReasonRequired", reasonRequired}}}})));
        awaitTask(f->signIn());
        awaitTask(f->controller->stockQueue().flush().wait());
        auto h = std::make_unique<ReceiptHost>(std::move(f));
        h->open(std::nullopt, posted());
        return h;
    }
private Q_SLOTS:
    void reasons_data() {
        QTest::addColumn<bool>("required");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("refused");
        QTest::newRow("two letters") << false << "ab" << true;
        QTest::newRow("empty, required") << true << "" << true;
        QTest::newRow("empty, optional") << false << "" << false;
        QTest::newRow("three letters") << true << " абв " << false;
    }
    void reasons() {
        QFETCH(bool, required);
        QFETCH(QString, reason);
        QFETCH(bool, refused);
        auto h = host(required);
        h->server().on("POST", kBase + "/stock-documents/d1/correct",
                       FakeResponse::json(QJsonObject{{"id", "d2"}, {"status", "POSTED"}}));
        h->window->resize(1000, 420); // the reason field starts out of view
        QCoreApplication::processEvents();
        auto* scroll = h->card->findChild<QScrollArea*>();
        auto* field = h->find<QLineEdit>("fixReason");
        field->setFocus();
        typeInto(field, reason);
        h->save(u"saveFix"_s);
        if (refused) {
            QTRY_VERIFY(h->find<QLabel>("fixReasonError")->isVisibleTo(h->card));
            QCOMPARE(h->find<QLabel>("fixReasonError")->text(), u"Напишите причину, не короче трёх букв"_s);
            QVERIFY(scroll->verticalScrollBar()->value() > 0);
            QVERIFY(allAnswered(*h->c().api().client())); // the refused press sent nothing
            QVERIFY(h->writes().isEmpty());
            return;
        }
        QTRY_VERIFY(shownWidget(u"confirmFix"_s));
        press(shownWidget(u"confirmFix"_s));
        QTRY_COMPARE(h->told, QStringList{"posted d2"});
        const QJsonObject body = bodyOf(h->writes().first());
        QCOMPARE(body.contains("reason"), !reason.trimmed().isEmpty());
        if (body.contains("reason"))
            QCOMPARE(body.value("reason").toString(), reason.trimmed());
        QVERIFY(!body.contains("occurredAt"));
        // The fixed receipt had no invoice day: its arrival day goes with the correction.
        QCOMPARE(body.value("invoiceDate").toString(), u"2024-03-14"_s);
        QCOMPARE(body.value("lines").toArray().size(), 1);
    }
};

TABRO_TEST(ReceiptCardTest)
TABRO_TEST(ReceiptFixTest)
#include "receipt_card_test.moc"
