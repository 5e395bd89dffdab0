/*
 * Supplies what the return tests share: JSON for a draft and a posted return, a struct that opens
 * one page at a time, and helpers that read and operate what is on it. A test registers its
 * answers first and opens the page afterwards, because the page asks the server as soon as it can.
 * Pages report back through callbacks that fill the opened and saved lists, while the requests are
 * read from the fake server. Lookups go to the card if there is one, then to the editor, then to
 * the tab.
 */
#pragma once
// The supplier returns pages over a signed-in central state and the fake server: the returns
// and goods receipts it serves, a card, the editor or the list in a window of a given width.

#include "../doc_card/doc_card_fixture.h"

#include "ui/common/form_dialog.h"
#include "ui/stock/doc_list.h"
#include "ui/stock/return_card.h"
#include "ui/stock/return_editor.h"
#include "ui/stock/returns_tab.h"

#include <QComboBox>
#include <QLineEdit>

// The full set for these tests; those about refused actions pass a shorter list.
inline const QStringList kReturnRights{"stock.view", "receipt.post", "po.create", "stock.cost.view"};

// The quantity is a string in the base unit. The receipt line's id is made from the line's own,
// "l1" giving "g-l1", so a test can tell which of the two a request carries.
inline QJsonObject returnLine(const QString& id, const QString& name, const QString& qty, const QString& unit,
                              const QString& code = u"DEFECT"_s) {
    return QJsonObject{{"id", id},         {"receiptLineId", QString(u"g-"_s + id)}, {"itemName", name},
                       {"qty", qty},       {"baseUnit", unit},             {"reasonCode", code}};
}

inline QJsonObject draftReturn(const QString& id = u"sr1"_s) {
    QJsonObject comment = returnLine(u"l2"_s, u"Яйцо"_s, u"10"_s, u"pcs"_s, u"EXPIRED"_s);
    comment.insert("comment", "Треснули");
    return QJsonObject{{"id", id},
                       {"number", "SR-2026-000014"},
                       {"status", "DRAFT"},
                       {"supplierName", "ТОО «Алма Фуд»"},
                       {"reason", "Плесень на двух блоках"},
                       {"createdAt", "2026-12-26T06:10:00Z"},
                       {"createdByName", "Айгерим"},
                       {"lines", QJsonArray{returnLine(u"l1"_s, u"Мука"_s, u"2500"_s, u"g"_s), comment}}};
}

// Built on the draft, so both share the id, the lines and the reason, and differ only in what
// posting adds.
inline QJsonObject postedReturn(const QString& id = u"sr1"_s) {
    return with(draftReturn(id), {{"status", "POSTED"},
                                  {"postedAt", "2026-12-26T07:00:00Z"},
                                  {"postedByName", "Ержан"},
                                  {"amount", "425.50"},
                                  {"stockDocumentId", "doc9"}});
}

// The pages are held by QPointer because tests delete them in the middle of a request. The pointer
// then becomes null, and a later delete or lookup doesn't touch a page that is gone.
struct Returns {
    std::unique_ptr<ControllerFixture> f;
    std::unique_ptr<QWidget> window;
    QPointer<ReturnScreen> card;
    QPointer<ReturnEditorScreen> editor;
    QPointer<ReturnsTab> tab;
    QStringList opened;
    QList<SupplierReturn> saved;

    explicit Returns(const QStringList& rights = kReturnRights) : f(stockFixture(rights)) {}
    // With the network's stock-reason rule as given.
    Returns(const QStringList& rights, bool reasonRequired) {
        f = std::make_unique<ControllerFixture>(u"ru"_s);
        // Registered before signing in, since the rights and the reason rule are read from this
        // answer.
        f->server.on("GET", kBase + "/me",
                     FakeResponse::json(sampleMeWith(
                         rights, {{"features", QJsonObject{{"stockReasonRequired", reasonRequired}}}})));
        awaitTask(f->signIn());
        awaitTask(f->controller->stockQueue().flush().wait());
    }
    ~Returns() {
        // Pages go first, while the window and the controller they use still exist. Deleting a
        // null pointer does nothing, so pages never opened or already deleted need no check. The
        // controller's fixture is the first member and is therefore destroyed last.
        delete card.data();
        delete editor.data();
        delete tab.data();
        window.reset();
    }
    FakeServer& server() { return f->server; }
    BusinessController& c() { return *f->controller; }
    // Every answer sent so far has reached the screen.
    [[nodiscard]] bool answered() const { return allAnswered(*f->controller->api().client()); }
    void serve(const QJsonObject& r) {
        server().on("GET", kBase + "/supplier-returns/" + r.value("id").toString(), FakeResponse::json(r));
    }
    QString path(const QString& id, const QString& action) const {
        return kBase + "/supplier-returns/" + id + "/" + action;
    }
    QWidget* frame(int width) {
        // Replaces the earlier window, which takes any page still inside with it. The margins are
        // zero so that the page is exactly as wide as the window, since its form depends on that
        // width.
        window = std::make_unique<QWidget>();
        window->resize(width, 900);
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        return window.get();
    }
    void show(QWidget* page) {
        window->layout()->addWidget(page);
        window->show();
        QCoreApplication::processEvents();
    }
    void openCard(const QString& id, std::optional<QString> action = std::nullopt, int width = 1100) {
        card = new ReturnScreen(c(), id, std::move(action), [this](const QString& other) { opened << other; },
                                frame(width));
        show(card);
    }
    void openLoaded(const QJsonObject& r, std::optional<QString> action = std::nullopt, int width = 1100) {
        serve(r);
        openCard(r.value("id").toString(), std::move(action), width);
        // The frame exists only once the return has arrived, so waiting for it means waiting for
        // the load.
        QTRY_VERIFY(card->frame());
    }
    // The card beside the navigation in a window of that size, at a text scale, once loaded.
    void openBeside(const QJsonObject& r, QSize size, double scale) {
        serve(r);
        card = new ReturnScreen(c(), r.value("id").toString(), std::nullopt,
                                [this](const QString& other) { opened << other; });
        window = windowBeside(card, size, scale);
        QTRY_VERIFY(card->frame());
    }
    void openEditor(int width = 1100) {
        editor = new ReturnEditorScreen(c(), Warehouse::fromJson({{"id", "w1"}, {"name", "Кухня"}}), frame(width));
        editor->onSaved = [this](const SupplierReturn& r) { saved << r; };
        show(editor);
    }
    void openTab(int width = 1100) {
        tab = new ReturnsTab(c(), Warehouse::fromJson({{"id", "w1"}, {"name", "Кухня"}}), nullptr, frame(width));
        show(tab);
    }
    // Some page must be open, as the root is used without a check. After deleting a page, tests
    // look for dialogs with shownWidget() instead.
    template <typename T = QWidget> T* find(const QString& key) const {
        QWidget* root = card ? static_cast<QWidget*>(card.data())
                             : editor ? static_cast<QWidget*>(editor.data()) : static_cast<QWidget*>(tab.data());
        return root->findChild<T*>(key);
    }
    // The visible action buttons of the card, in their order.
    QStringList buttons() const {
        QStringList keys;
        if (!card || !card->frame())
            return keys;
        for (const TabroButton* b : card->frame()->findChildren<TabroButton*>())
            if (b->isVisible() && b->objectName() != u"docMore")
                keys << b->objectName();
        return keys;
    }
    // An empty string means that no message is shown, which lets tests wait for one with
    // isEmpty().
    QString message() const {
        QWidget* page = card ? static_cast<QWidget*>(card.data())
                             : editor ? static_cast<QWidget*>(editor.data()) : static_cast<QWidget*>(tab.data());
        MessageArea* area = MessageArea::of(page);
        return area && area->shown() ? area->shown()->text : QString();
    }
    void pressButton(const QString& key) {
        // Looked up again for the click, because the page may replace its buttons while this
        // waits.
        QTRY_VERIFY(find<TabroButton>(key) && find<TabroButton>(key)->face()->isEnabled());
        find<TabroButton>(key)->face()->click();
    }
    // Holds all POSTs to the path in the order they came, dropped and refused ones included.
    QList<FakeRequest> writes(const QString& path) const { return f->server.requests("POST", path); }
};

// A dialog's line field by its key, once shown.
inline QLineEdit* shownField(const QString& key) {
    return qobject_cast<QLineEdit*>(shownWidget(key));
}

// Clears the field with key presses, as a user would, because QLineEdit doesn't emit textEdited
// for setText(). Using typeInto() alone would add to the text already there.
inline void retype(QLineEdit* field, const QString& text) {
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    typeInto(field, text);
}
