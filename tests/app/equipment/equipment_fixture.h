/*
 * Serves equipment records from the fake server and drives the page by its keys, whether a key
 * belongs to a real control or to something painted inside EquipmentRows. The free functions build
 * records from defaults and overrides, Lists gathers them, and the constructor of EquipmentPage
 * answers with them and signs in. open() then makes the screen and waits for its first load, so an
 * answer that must differ from the start is registered between the two. The clipboard writer and
 * the installer opener are global, set for one page at a time and reset by its destructor.
 */
#pragma once
// The equipment page over the fake server: a signed-in user with "device.manage" at the branch
// Достык (r2), devices, printers, stations and found printers answered as a test gives them,
// the page in a shown window of the width given.

#include "../state/controller_fixture.h"
#include "await_task.h"
#include "i18n/common/strings.h"
#include "native/tabro_clipboard.h"
#include "page_message.h"
#include "screen_harness.h"
#include "ui/devices/device_pairing.h"
#include "ui/devices/equipment_rows.h"
#include "ui/devices/equipment_screen.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

namespace equipment {
using Obj = QJsonObject;
using Arr = QJsonArray;
// sent() and lastBody() put this prefix in front themselves, so they take "/devices", while
// server.on() takes the full b + "/devices".
inline const QString b = QStringLiteral("/api/v1");

// A record with the given members; "<absent>" removes a member.
inline Obj rec(Obj base, const Obj& more) {
    // An override replaces the default of the same key: device(..., {{"paired", false}}) ends with
    // paired false. A null override is stored as null, which is not the same as an absent member.
    for (auto it = more.begin(); it != more.end(); ++it) {
        if (it.value() == QJsonValue(QStringLiteral("<absent>")))
            base.remove(it.key());
        else
            base.insert(it.key(), it.value());
    }
    return base;
}
inline Obj device(const char* id, const char* kind, const char* name, const Obj& more = {}) {
    return rec({{"id", id}, {"kind", kind}, {"name", name}, {"active", true}, {"paired", true}}, more);
}
inline Obj printer(const char* id, const char* purpose, const char* name, const Obj& more = {}) {
    // Version 3 is the number an edit must send back as If-Match "3".
    return rec({{"id", id},
                {"version", 3},
                {"name", name},
                {"purpose", purpose},
                {"connection", "NETWORK"},
                {"address", "192.168.1.50:9100"},
                {"active", true}},
               more);
}
inline Obj found(const char* label, const char* connection, const char* address, const Obj& more = {}) {
    return rec({{"label", label},
                {"connection", connection},
                {"address", address},
                {"agentName", "Касса-1"},
                {"agentDeviceId", "ag1"}},
               more);
}
inline Arr standardStations() {
    return {Obj{{"id", "st-hot"}, {"name", "Горячий цех"}}, Obj{{"id", "st-bar"}, {"name", "Бар"}}};
}
inline FakeResponse items(const Arr& list) {
    return FakeResponse::json(Obj{{"items", list}});
}

// A list left out is served empty, except the stations, which fall back to the two standard ones;
// a test of a branch without stations passes {.stations = {}}.
struct Lists {
    Arr devices{};
    Arr printers{};
    Arr found{};
    Arr stations = standardStations();
};

// The member order matters: members are destroyed last to first, so the controller in f outlives
// the window, and x is built from a window that already exists. The hooks set in the constructor
// capture this, so they must not outlive the object.
struct EquipmentPage {
    std::unique_ptr<ControllerFixture> f = std::make_unique<ControllerFixture>(QStringLiteral("ru"));
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    ScreenHarness x{window.get()};
    // Becomes null when a test deletes the screen itself, which makes the destructor's delete
    // harmless.
    QPointer<EquipmentScreen> screen;
    // What the clipboard and the installer opener were given.
    QStringList copied;
    QList<QUrl> opened;
    // Loads that replaced the lists.
    int loads = 0;

    explicit EquipmentPage(const Lists& lists = {}, int width = 1100) {
        Obj me = sampleMe();
        me.insert("permissions", Arr{"device.manage"});
        f->server.on("GET", b + "/me", FakeResponse::json(me));
        serve(lists);
        // Answers any edit with an empty object; a test that needs another answer registers the
        // exact path afterwards. A POST has no answer here.
        f->server.on("PATCH", b + "/**", FakeResponse::json(Obj{}));
        awaitTask(f->signIn());
        setAppStrings(stringsFor(QStringLiteral("ru")));
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        window->resize(width, 900);
        TabroClipboard::setWriter([this](const QString& text) { copied.append(text); });
        openInstallerLink() = [this](const QUrl& address) { opened.append(address); };
    }
    ~EquipmentPage() {
        TabroClipboard::setWriter({});
        openInstallerLink() = [](const QUrl&) {};
        // The screen goes while the window and the controller it works with still exist, and
        // requests still under way are dealt with before the window goes. Deleting a null pointer
        // does nothing.
        delete screen.data();
        (void)allAnswered(*f->controller->api().client());
        window.reset();
    }
    void serve(const Lists& lists) const {
        f->server.on("GET", b + "/devices", items(lists.devices));
        f->server.on("GET", b + "/printers", items(lists.printers));
        f->server.on("GET", b + "/production-stations", items(lists.stations));
        f->server.on("GET", b + "/print-agents/found-printers", items(lists.found));
    }
    // Opens the page and waits for the first load (found printers included).
    void open(EquipmentTiming timing = {.refresh = std::chrono::hours(1),
                                        .poll = std::chrono::milliseconds(0)}) {
        // The default refresh of one hour keeps the timer out of the way, so request counts come
        // from what the test does; a test that wants a refresh restarts the timer itself.
        screen = new EquipmentScreen(*f->controller, timing);
        QObject::connect(screen, &EquipmentScreen::loaded, window.get(), [this] { ++loads; });
        window->layout()->addWidget(screen);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QVERIFY(loaded());
    }
    // Answers at once after the first load. To wait for a later one, a test saves loads and waits
    // for it to grow.
    bool loaded() const {
        return tabroWaitFor([this] { return loads > 0; }, kTabroTestWaitMs);
    }
    // Loads again and waits for it.
    void reload() {
        QVERIFY(screen);
        awaitTask(screen->load(true));
    }
    // The painted list that holds a row, text or icon of that key, or a part of it.
    EquipmentRows* rowsOf(const QString& key) const {
        for (EquipmentRows* rows : window->findChildren<EquipmentRows*>())
            if (rows->isVisible() && (rows->rowOf(key) || rows->part(key)))
                return rows;
        return nullptr;
    }
    // A control, a painted row or a painted part of that key is shown.
    bool has(const QString& key) const { return x.shown(key) || rowsOf(key); }
    QString text(const QString& key) const {
        if (auto* label = x.shown<QLabel>(key))
            return label->text();
        const EquipmentRows* rows = rowsOf(key);
        const EquipmentRow* row = rows ? rows->rowOf(key) : nullptr;
        if (!row)
            return {};
        // A row carries two texts; a key that found the row but is not firstKey means the second
        // one. A key found nowhere gives an empty text.
        return row->firstKey == key ? row->first : row->second;
    }
    // A painted row's icon and its colour.
    std::pair<TabroIcon, QColor> icon(const QString& key) const {
        const EquipmentRows* rows = rowsOf(key);
        const EquipmentRow* row = rows ? rows->rowOf(key) : nullptr;
        return row ? std::pair(row->icon, row->iconColor) : std::pair(TabroIcon(), QColor());
    }
    bool enabled(const QString& key) const {
        // A button counts as enabled when it has an action to run, a painted part by its own flag;
        // a key found nowhere is not enabled.
        if (auto* button = x.shown<TabroButton>(key))
            return bool(button->params().action);
        const EquipmentRows* rows = rowsOf(key);
        const std::optional<TabroFoundPart> part = rows ? rows->part(key) : std::nullopt;
        return part && part->enabled;
    }
    // A control, a painted part or a painted row (by a click on its texts).
    void press(const QString& key) const {
        if (QWidget* w = x.shown(key)) {
            pressControl(w);
            return;
        }
        EquipmentRows* rows = rowsOf(key);
        QVERIFY2(rows, qPrintable(key));
        // A part is tried before the row, since a click on an action must hit its box and not the
        // row around it. For a row the click lands 40 to the right of its corner and 12 below it.
        if (const std::optional<TabroFoundPart> part = rows->part(key)) {
            QTest::mouseClick(rows, Qt::LeftButton, {}, part->box.center());
            return;
        }
        const QRect row = rows->rowRect(key);
        QVERIFY2(!row.isEmpty(), qPrintable(key));
        QTest::mouseClick(rows, Qt::LeftButton, {}, QPoint(row.left() + 40, row.top() + 12));
    }
    // The title of the dialog that shows the named body.
    QString title(const QString& dialog) const {
        QWidget* body = x.shown(dialog);
        auto* frame = body ? body->findChild<TabroDialogFrame*>() : nullptr;
        return frame ? frame->titleLabel()->text() : QString();
    }
    bool dialogOpen(const QString& dialog) const { return x.shown(dialog) != nullptr; }
    QString message() const { return messageText(window.get()); }
    // Picks the entry with that label in the named list.
    void choose(const QString& key, const QString& label) const {
        auto* select = x.shown<TabroSelect>(key);
        QVERIFY2(select, qPrintable(key));
        const int index = select->combo()->findText(label);
        QVERIFY2(index >= 0, qPrintable(label));
        select->combo()->setCurrentIndex(index);
        // setCurrentIndex() does not emit activated(), which Qt reserves for a choice by the user,
        // so it is emitted by hand for the code that listens to it.
        Q_EMIT select->combo()->activated(index);
    }
    QString chosen(const QString& key) const {
        auto* select = x.shown<TabroSelect>(key);
        return select ? select->shownText() : QString();
    }
    QStringList entries(const QString& key) const {
        QStringList out;
        if (auto* select = x.shown<TabroSelect>(key))
            for (int i = 0; i < select->combo()->count(); ++i)
                out << select->combo()->itemText(i);
        return out;
    }
    void type(const QString& key, const QString& text) const {
        auto* field = x.shown<QLineEdit>(key);
        QVERIFY2(field, qPrintable(key));
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        typeInto(field, text);
    }
    QList<FakeRequest> sent(const QByteArray& method, const QString& path) const {
        return f->server.requests(method, b + path);
    }
    QJsonObject lastBody(const QByteArray& method, const QString& path) const {
        const QList<FakeRequest> all = sent(method, path);
        return all.isEmpty() ? QJsonObject() : all.last().json().toObject();
    }
};
} // namespace equipment
