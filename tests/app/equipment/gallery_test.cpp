// Screenshots of the equipment page with the stand-in server's sample branch, wide and narrow,
// and of each of its dialogs, light and dark (build/<preset>/screenshots/equipment_*.png).
#include "async/shared_task.h"
#include "equipment_fixture.h"
#include "kit_test_theme.h"
#include "test_main.h"
#include "ui/devices/device_dialogs.h"
#include "ui/devices/printer_dialog.h"

#include <QFile>
#include <QJsonDocument>

using namespace Qt::StringLiterals;
using namespace equipment;

namespace {
// The records of the sample branch Абая 52, as make run shows them.
Arr sample(const char* file, const char* branch = "r-abay") {
    // Keeps a record when no branch is asked for, when the record names no restaurant, or when its
    // restaurantId equals the branch. A record of another restaurant is dropped, so the page gets
    // lists already cut to one branch.
    QFile in((tabroSourceDir() + QStringLiteral("/tools/devserver/data/")) + QString::fromLatin1(file));
    in.open(QIODevice::ReadOnly);
    const QJsonDocument document = QJsonDocument::fromJson(in.readAll());
    // The data files come in two shapes: a bare array, or an object with the records under
    // "items". Anything else reads as an empty list.
    const Arr all = document.isArray() ? document.array() : document.object().value("items").toArray();
    Arr kept;
    for (const QJsonValue& record : all)
        if (!branch || !record.toObject().contains("restaurantId") ||
            record.toObject().value("restaurantId") == QJsonValue(QString::fromLatin1(branch)))
            kept.append(record);
    return kept;
}

// Stations are read with a null branch, which turns the filter off and keeps the stations of other
// branches too. The other three lists keep the default branch.
Lists sampleLists() {
    return {.devices = sample("devices.json"),
            .printers = sample("printers.json"),
            .found = sample("print-agents/found-printers.r-abay.json"),
            .stations = sample("production-stations.json", nullptr)};
}
} // namespace

class EquipmentGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Supplies the rows of pages(), including the "dark" column fetched there, so the whole series
    // is shot once per row.
    void pages_data() { Gallery::rows(); }
    void pages() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor(0x1f, 0x7a, 0x5c));
        // A fresh page is built for each width, so nothing carries over from one shot to the next.
        // The limit of 1000 picks the name: 1280 gives equipment_wide, 560 gives equipment_narrow.
        for (const int width : {1280, 560}) {
            EquipmentPage p(sampleLists(), width);
            p.window->resize(width, 1500);
            p.open();
            QVERIFY(
                gallery.shoot(p.window.get(), width > 1000 ? u"equipment_wide"_s : u"equipment_narrow"_s));
        }
        EquipmentPage p(sampleLists(), 1100);
        // The pairing and set-up dialogs show what these POSTs answer, so both routes are set
        // before any button is pressed.
        p.f->server.on("POST", b + u"/branch-setup-codes"_s,
                       FakeResponse::json(Obj{{"code", "H7KD4PQ2"},
                                              {"installer", Obj{{"url", "https://ovelka.example/setup.exe"},
                                                                {"version", "1.8.0"}}},
                                              {"replacesComputer", "Компьютер кассы"}}));
        p.f->server.on(
            "POST", b + u"/devices/*/pairing-code"_s,
            FakeResponse::json(Obj{{"pairingCode", "Q4WZ8T2M"}, {"device", Obj{{"name", "Пицца"}}}}));
        p.window->resize(1100, 1000);
        p.open();
        // Opens one dialog, shoots it and closes it again. The lambda returns nothing because the
        // QTest macros leave with a bare return, and that return ends the lambda alone, not
        // pages().
        const auto shot = [&](const QString& opener, const QString& dialog, const QString& name,
                              const std::function<void()>& then = {}) {
            p.press(opener);
            QTRY_VERIFY(p.dialogOpen(dialog));
            if (then)
                then();
            QVERIFY(gallery.shoot(p.window.get(), u"equipment_"_s + name));
            TabroOverlay::of(p.window.get())->top()->dismiss();
            // The next shot presses a button on the page, so this dialog has to be gone first.
            QTRY_VERIFY(!p.dialogOpen(dialog));
        };
        shot(u"printer-pr-abay-hot"_s, u"printerDialog"_s, u"printer"_s);
        // The connection is switched to USB after the dialog has opened and before the shot, to
        // catch the fields of that choice.
        shot(u"addPrinter"_s, u"printerDialog"_s, u"printer_usb"_s,
             [&] { p.choose(u"printerConnection"_s, u"Кабелем USB"_s); });
        shot(u"printer-pr-abay-receipt"_s, u"printerDialog"_s, u"printer_receipt"_s);
        shot(u"addFound-0"_s, u"addFoundDialog"_s, u"add_found"_s);
        shot(u"addDevice"_s, u"addDeviceDialog"_s, u"add_device"_s);
        shot(u"theme-dev-abay-hot"_s, u"themeDialog"_s, u"theme"_s);
        shot(u"newCode-dev-abay-pizza"_s, u"pairingDialog"_s, u"pairing_code"_s);
        shot(u"connectBranchComputer"_s, u"branchSetupDialog"_s, u"branch_setup"_s);
    }
};

TABRO_TEST(EquipmentGalleryTest)
#include "gallery_test.moc"
