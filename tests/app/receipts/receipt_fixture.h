/*
 * Gives the tests a host around one card: a signed-in controller, a window, and callbacks that
 * append to lists the tests compare. Data goes from JSON items and documents into the card, out as
 * requests to the fake server, and back as drafts that draftOf builds from the request body. A
 * test sets its server answers, calls open, fills lines, then presses save and waits with idle.
 * The finders, line and save go through the card pointer, so open must come before them.
 */
#pragma once
// A receipt card over a signed-in central state and the fake server, with what it told its
// host in order.

#include "../doc_card/doc_card_fixture.h"
#include "screen_harness.h"

#include "state/common/record_answers.h"
#include "ui/common/branch_clock.h"
#include "ui/common/card_parts.h"
#include "ui/stock/receipt_card.h"

#include <QCheckBox>

inline const QStringList kReceiptRights{"stock.view", "stock.document.create", "receipt.post",
                                        "stock.cost.view", "supplier.manage"};

// Entries in extra go in last and replace a default under the same key, so passing a type there
// overrides RAW.
inline QJsonObject receiptItem(const QString& id, const QString& name, const QString& unit = u"pcs"_s,
                               QJsonObject extra = {}) {
    QJsonObject o{{"id", id}, {"name", name}, {"baseUnit", unit}, {"type", "RAW"}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        o.insert(it.key(), it.value());
    return o;
}

// A server draft holding the lines of a creation body, as the server answers it.
inline QJsonObject draftOf(const QJsonObject& body, const QString& id = u"d1"_s, int version = 1,
                           const QString& status = u"DRAFT"_s) {
    QJsonArray lines;
    for (const QJsonValue& v : body.value("lines").toArray()) {
        const QJsonObject l = v.toObject();
        // Renames the request's keys to those of an answer: qty "1.5" comes back as inputQty
        // "1.5". A request line carries no name, so the id stands in and eggs come back named
        // "egg".
        QJsonObject o{{"itemId", l.value("itemId")},
                      {"itemName", l.value("itemId")},
                      {"inputQty", l.value("qty")},
                      {"inputUnit", l.value("unit")},
                      {"inputUnitPrice", l.value("unitPrice")}};
        if (l.contains("lotNo"))
            o.insert("lotNo", l.value("lotNo"));
        if (l.contains("expiryDate"))
            o.insert("expiryDate", l.value("expiryDate"));
        lines.append(o);
    }
    QJsonObject d{{"id", id},           {"type", "RECEIPT"}, {"status", status},
                  {"version", version}, {"docNo", 7},        {"occurredAt", body.value("occurredAt")},
                  {"lines", lines}};
    // A field sent as null is left out of the draft, so an update that clears the supplier is
    // answered with no supplierName at all.
    for (const char* key : {"supplierName", "externalNo", "invoiceDate", "comment"})
        if (body.contains(key) && !body.value(key).isNull())
            d.insert(key, body.value(key));
    return d;
}

struct ReceiptHost {
    std::unique_ptr<ControllerFixture> f;
    std::unique_ptr<QWidget> window;
    // The window owns the card as its child, and a test may delete the card early; the pointer
    // then turns null and the destructor's delete does nothing.
    QPointer<ReceiptCard> card;
    QStringList told; // "saved d1", "posted d1", "close", "removed d1", "open d9"
    QList<bool> dirty;
    // Tests pick these by index: 0 is milk in ml, 1 is eggs in pcs. The card gets them converted
    // inside open, so a change to its list must be made before that.
    QList<QJsonObject> items{receiptItem("milk", "Молоко", "ml"), receiptItem("egg", "Яйцо")};

    explicit ReceiptHost(const QStringList& rights = kReceiptRights) : f(stockFixture(rights)) {}
    // For a test that needs its own server settings at sign-in, such as a required reason.
    explicit ReceiptHost(std::unique_ptr<ControllerFixture> signedIn) : f(std::move(signedIn)) {}
    ~ReceiptHost() {
        // The card goes first, while the controller it refers to and the lists its callbacks write
        // to still exist. Left to member destruction, told and dirty would be gone before the
        // window deleted the card.
        delete card.data();
        window.reset();
    }
    FakeServer& server() { return f->server; }
    BusinessController& c() { return *f->controller; }

    // navigation: the room the program's navigation takes beside the card.
    void open(std::optional<QJsonObject> draft = std::nullopt,
              std::optional<QJsonObject> fixOf = std::nullopt, int width = 1000, int navigation = 0) {
        window = std::make_unique<QWidget>();
        window->resize(width, 900);
        auto* layout = new QVBoxLayout(window.get());
        // The left margin stands in for the navigation: width 1024 with navigation 264 leaves the
        // card 760.
        layout->setContentsMargins(navigation, 0, 0, 0);
        card = new ReceiptCard(
            c(),
            {.warehouse = Warehouse::fromJson({{"id", "w1"}, {"name", "Кухня"}}),
             .items = recordsOf<InventoryItem>(items),
             .units = {MeasureUnit::fromJson({{"code", "kg"}, {"baseCode", "g"}, {"factorToBase", "1000"}}),
                       MeasureUnit::fromJson({{"code", "l"}, {"baseCode", "ml"}, {"factorToBase", "1000"}})},
             .supplierNames = {u"ТОО Молочный двор"_s, u"Фермер"_s},
             .draft = draft ? std::optional(StockDocument::fromJson(*draft)) : std::nullopt,
             .fixOf = fixOf ? std::optional(StockDocument::fromJson(*fixOf)) : std::nullopt,
             .onDirty = [this](bool d) { dirty << d; },
             .onSaved = [this](const StockDocument& d) { told << u"saved "_s + d.id; },
             .onPosted = [this](const StockDocument& d) { told << u"posted "_s + d.id; },
             .onClose = [this] { told << u"close"_s; },
             .onRemoved = [this](const QString& d) { told << u"removed "_s + d; },
             .onOpenDocument = [this](const QString& d) { told << u"open "_s + d; }},
            window.get());
        layout->addWidget(card);
        window->show();
        QCoreApplication::processEvents();
    }
    template <typename T = QWidget> T* find(const QString& key) const { return card->findChild<T*>(key); }
    NumField* qty(int i) const { return find<NumField>(u"lineQty-"_s + QString::number(i)); }
    NumField* price(int i) const { return find<NumField>(u"linePrice-"_s + QString::number(i)); }
    // One line typed as the user types it.
    void line(const QJsonObject& item, const QString& q, const QString& p = {}) {
        card->addLine(InventoryItem::fromJson(item));
        // The new line is taken to be the last, so its index is the count less one; its fields may
        // appear only after the event loop turns.
        const int i = int(card->lines().size()) - 1;
        QTRY_VERIFY(qty(i));
        qty(i)->setFocus();
        typeInto(qty(i), q);
        if (!p.isEmpty()) {
            price(i)->setFocus();
            typeInto(price(i), p);
        }
        // The line's conversions and last receipt are read before the test goes on.
        QTRY_COMPARE(c().api().client()->inFlight(), 0);
    }
    void postBox(bool on) { find<QCheckBox>(u"postNowBox"_s)->setChecked(on); }
    void save(const QString& key = u"saveReceipt"_s) {
        // Returns right after the click, so a test can answer a dialog before it calls idle.
        QTRY_VERIFY(find<TabroButton>(key) && find<TabroButton>(key)->face()->isEnabled());
        find<TabroButton>(key)->face()->click();
    }
    // Waits for the press to end.
    void idle() { QTRY_VERIFY(!card->busy() && !card->saving()); }
    QString barError() const {
        auto* l = card->findChild<QLabel*>(u"saveError"_s);
        // A hidden label counts as no error, even if it still holds text.
        return l && l->isVisibleTo(card) ? l->text() : QString();
    }
    QList<FakeRequest> writes() const { return requestlog::writes(f->server); }
    // Answers creations with a draft of what was sent, and posts with it posted.
    void serveDrafts() {
        server().on("POST", kBase + "/stock-documents", [](const FakeRequest& r) {
            return FakeResponse::json(draftOf(r.json().toObject()), 201);
        });
        // Each update is answered with version 2, however many are sent; creation gives 1 and
        // posting 3.
        server().on("PATCH", kBase + "/stock-documents/d1", [](const FakeRequest& r) {
            return FakeResponse::json(draftOf(r.json().toObject(), u"d1"_s, 2));
        });
        server().on("POST", kBase + "/stock-documents/d1/post", [](const FakeRequest&) {
            return FakeResponse::json(QJsonObject{{"id", "d1"}, {"status", "POSTED"}, {"version", 3}});
        });
    }
};
