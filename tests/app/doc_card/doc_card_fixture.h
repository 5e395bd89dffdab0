#pragma once
// A document card over a signed-in central state and the fake server: the documents it serves,
// the card in a window of a given width, and what the user sees of it.

#include "../stock_api/stock_fixture.h"
#include "i18n/common/strings.h"
#include "beside_navigation.h"
#include "screen_harness.h"
#include "ui/common/message_area.h"
#include "ui/stock/doc_frame.h"
#include "ui/stock/document_editor_screen.h"
#include "ui/stock/document_screen.h"
#include "ui/stock/stock_common.h"
#include "widgets/charts.h"
#include "widgets/controls.h"
#include "widgets/table.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

inline const QStringList kCardRights{"stock.view",       "stock.document.create", "receipt.post",
                                     "writeoff.approve", "processing.post",       "inventory.post",
                                     "stock.cost.view"};

inline QJsonObject writeOffDraft(const QString& id = u"d1"_s) {
    return QJsonObject{{"id", id},
                       {"type", "WRITE_OFF"},
                       {"status", "DRAFT"},
                       {"version", 1},
                       {"occurredAt", "2024-03-14T09:30:00Z"},
                       {"warehouseId", "w1"},
                       {"reasonCode", "SPOILAGE"},
                       {"createdByName", "Айгерим"},
                       {"lines", QJsonArray{QJsonObject{{"lineNo", 1},
                                                        {"itemName", "Молоко"},
                                                        {"inputQty", "2"},
                                                        {"inputUnit", "l"},
                                                        {"baseQty", "2000"},
                                                        {"baseUnit", "ml"},
                                                        {"conversionFactor", "1000"},
                                                        {"amount", "0.105"}},
                                            QJsonObject{{"lineNo", 2},
                                                        {"itemName", "Хлеб"},
                                                        {"inputQty", "1"},
                                                        {"inputUnit", "pcs"},
                                                        {"baseQty", "1"},
                                                        {"baseUnit", "pcs"},
                                                        {"amount", "0.2"}}}}};
}

inline QJsonObject with(QJsonObject d, const QJsonObject& changes) {
    for (auto it = changes.begin(); it != changes.end(); ++it)
        d.insert(it.key(), it.value());
    return d;
}

inline QJsonObject refusal(const QString& rule, const QString& message, QJsonObject details = {}) {
    details.insert("rule", rule);
    return QJsonObject{
        {"error", QJsonObject{{"code", "BUSINESS_RULE"}, {"message", message}, {"details", details}}}};
}

// The visible widget of that name anywhere (dialogs stand over the window).
// The visible widget of that name anywhere (dialogs stand over the window); one in a dialog
// that is closing does not count.
inline QWidget* shownWidget(const QString& key) {
    for (QWidget* w : QApplication::allWidgets()) {
        if (w->objectName() != key || !w->isVisible())
            continue;
        if (const TabroRoute* route = TabroRoute::of(w); route && route->isClosed())
            continue;
        return w;
    }
    return nullptr;
}

// The document editor standing over the window, not one that is closing.
inline DocumentEditorScreen* openEditor() {
    for (QWidget* w : QApplication::allWidgets()) {
        auto* editor = qobject_cast<DocumentEditorScreen*>(w);
        if (!editor || !editor->isVisible())
            continue;
        if (const TabroRoute* route = TabroRoute::of(editor); route && route->isClosed())
            continue;
        return editor;
    }
    return nullptr;
}

// Display text with its no-break spaces as plain ones, for readable expectations.
inline QString spaced(QString text) {
    return text.replace(QChar(0x00A0), u' ');
}
inline QStringList spaced(QStringList texts) {
    for (QString& t : texts)
        t = spaced(t);
    return texts;
}

inline void press(QWidget* w) {
    if (auto* button = qobject_cast<TabroButton*>(w))
        button->face()->click();
    else if (auto* push = qobject_cast<QPushButton*>(w))
        push->click();
}

struct Card {
    std::unique_ptr<ControllerFixture> f;
    std::unique_ptr<QWidget> window;
    QPointer<DocumentScreen> screen;
    int changed = 0;
    QStringList opened;

    explicit Card(const QStringList& rights = kCardRights, std::shared_ptr<MemoryStore> store = nullptr)
        : f(stockFixture(rights, std::move(store))) {
        warehouses(QJsonArray{
            QJsonObject{{"id", "w1"}, {"name", "Кухня"}, {"restaurantId", "r2"}, {"active", true}},
            QJsonObject{{"id", "w2"}, {"name", "Бар"}, {"restaurantId", "r2"}, {"active", true}},
            QJsonObject{{"id", "w3"}, {"name", "Старый"}, {"restaurantId", "r2"}, {"active", false}}});
        // The editor a card opens reads the item list; answered, its failure cannot reach the
        // card's messages after the card's own.
        server().on("GET", kBase + "/inventory-items", FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
    }
    explicit Card(std::unique_ptr<ControllerFixture> signedIn) : f(std::move(signedIn)) {}
    ~Card() {
        delete screen.data();
        window.reset();
    }

    FakeServer& server() { return f->server; }
    BusinessController& c() { return *f->controller; }
    // Every answer sent so far has reached the card.
    [[nodiscard]] bool answered() const { return allAnswered(*f->controller->api().client()); }
    void warehouses(const QJsonArray& list) {
        server().on("GET", kBase + "/warehouses", FakeResponse::json(QJsonObject{{"items", list}}));
    }
    void serve(const QJsonObject& d) {
        server().on("GET", kBase + "/stock-documents/" + d.value("id").toString(), FakeResponse::json(d));
    }
    QString postPath(const QString& id = u"d1"_s) const { return kBase + "/stock-documents/" + id + "/post"; }

    // The card of the document in a window of the width; onChanged and onOpen are counted.
    void open(const QString& id, DocumentScreenParams params = {}, int width = 1000) {
        if (!params.onChanged)
            params.onChanged = [this] { ++changed; };
        if (!params.onOpen)
            params.onOpen = [this](const QString& other) { opened << other; };
        window = std::make_unique<QWidget>();
        window->resize(width, 900);
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        screen = new DocumentScreen(c(), id, std::move(params), window.get());
        layout->addWidget(screen);
        window->show();
    }
    void openLoaded(const QString& id, DocumentScreenParams params = {}, int width = 1000) {
        open(id, std::move(params), width);
        QTRY_VERIFY(screen->frame());
        QCoreApplication::processEvents();
    }
    // The card beside the navigation in a window of that size, at a text scale, once loaded.
    void openBeside(const QString& id, QSize size, double scale) {
        screen = new DocumentScreen(c(), id);
        window = windowBeside(screen, size, scale);
        QTRY_VERIFY(screen->frame());
    }
    void width(int w) {
        window->resize(w, 900);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    template <typename T = QWidget> T* find(const QString& key) const { return screen->findChild<T*>(key); }
    bool has(const QString& key) const { return find(key) != nullptr; }
    QString status() const { return screen->loadedDocument()->status; }
    // The reads of the card, in order: "GET /stock-documents/d1".
    QStringList reads() const {
        QStringList seen;
        for (const FakeRequest& r : f->server.requests())
            if (r.method == "GET" && (r.path.contains("/stock-documents") || r.path.endsWith("/warehouses") ||
                                      r.path.endsWith("/management-categories")))
                seen << u"GET "_s + r.path.mid(kBase.size()) +
                            (r.query.isEmpty() ? QString() : u'?' + r.query.toString());
        return seen;
    }
    int count(const QString& path) const { return f->server.count("GET", kBase + path); }
    QString message() const {
        MessageArea* area = MessageArea::of(screen);
        return area && area->shown() ? area->shown()->text : QString();
    }
    QStringList buttons() const {
        QStringList keys;
        for (const TabroButton* b : screen->findChildren<TabroButton*>())
            if (b->objectName().endsWith("Document") && b->isVisible())
                keys << b->objectName();
        return keys;
    }
    QStringList factLabels() const {
        QStringList labels;
        if (auto* head = find(u"documentHead"_s))
            for (const QLabel* l : head->findChildren<QLabel*>(u"factLabel"_s))
                labels << l->text();
        return labels;
    }
    QString factValue(const QString& label) const {
        if (auto* head = find(u"documentHead"_s))
            for (const DocFact* f : head->findChildren<DocFact*>())
                if (f->findChild<QLabel*>(u"factLabel"_s)->text() == label)
                    return spaced(f->findChild<QLabel*>(u"factValue"_s)->text());
        return u"<none>"_s;
    }
    // Answers the posting confirmation.
    void confirm(const QString& key = u"confirmPost"_s) {
        QTRY_VERIFY(shownWidget(key));
        press(shownWidget(key));
    }
    // Presses the button once it is there and enabled (no action of the card runs).
    void pressButton(const QString& key) {
        QTRY_VERIFY(find<TabroButton>(key) && find<TabroButton>(key)->face()->isEnabled());
        find<TabroButton>(key)->face()->click();
    }
};
