// The four branch dialogs over the stand-in server's answers, as `make run` shows them:
// screenshots wide and narrow, light and dark (build/<preset>/screenshots/branch_*.png).
#include "../reports/reports_fixture.h"
#include "kit_test_theme.h"
#include "test_main.h"
#include "ui/settings/branch_close_dialog.h"
#include "ui/settings/branch_timezone_dialog.h"

#include <QFile>
#include <QJsonDocument>
#include <QLineEdit>
#include <QTest>

namespace {

// Opens the close, reopen, rename and time zone dialogs one after another in a single window and
// takes a picture of each in a chosen state, for two widths and each theme row. standIn loads the
// JSON answers from the source tree's data folder, and the fake server replays them to the time
// zone dialog. Every dialog is popped and waited for until its widgets are gone before the next
// one opens, as they share the window. The file check sits in a lambda because QVERIFY leaves the
// function with a bare return, which a function with a result can't have.
QJsonObject standIn(const QString& file) {
    QFile in((tabroSourceDir() + QStringLiteral("/tools/devserver/data/restaurants/")) + file);
    [&] { QVERIFY(in.open(QIODevice::ReadOnly)); }();
    return QJsonDocument::fromJson(in.readAll()).object();
}

} // namespace

class BranchDialogsGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void dialogs_data() { Gallery::rows(); }
    void dialogs() {
        QFETCH(bool, dark);
        // The width picks the word in the picture's name: 1000 is over 900 and gives "wide", 480
        // gives "narrow", so the two passes don't overwrite each other's files.
        for (const int width : {1000, 480}) {
            const QString size = width > 900 ? u"wide"_s : u"narrow"_s;
            Gallery gallery(dark, QColor("#1F6FEB"));
            auto f = reportsFixture({u"network.settings"_s});
            f->server.on("GET", u"/api/v1/restaurants/r2/timezone"_s,
                         FakeResponse::json(standIn(u"_any/timezone.json"_s)));
            // This file describes an answer instead of being one: its "otherwise" member holds a
            // body and a status, which are taken apart here to build the refusal to the PUT.
            const QJsonObject busy = standIn(u"r-dostyk/timezone.post.json"_s).value("otherwise").toObject();
            f->server.on("PUT", u"/api/v1/restaurants/r2/timezone"_s,
                         FakeResponse::json(busy.value("body"), busy.value("status").toInt()));
            QWidget window;
            window.resize(width, 860);
            window.show();
            ScreenHarness h(&window);
            const auto end = std::make_shared<BranchDialogEnd>();

            TabroRoute* route = BranchStatusDialog::show(
                &window, *f->controller,
                {.kind = BranchStatusKind::close, .branchId = u"r2"_s, .name = u"Достык"_s}, end);
            QTRY_VERIFY(h.find(u"closeBranchReason"_s));
            // Two letters are too few for a closing reason, so the press on confirm sends nothing
            // and the picture shows the hint. That is why no answer is set up for the close
            // request.
            h.type(u"closeBranchReason"_s, u"ре"_s);
            h.press(u"closeBranchConfirm"_s);
            QVERIFY(gallery.shoot(&window, u"branch_close_"_s + size));
            route->pop(QVariant());
            QTRY_VERIFY(!h.find(u"closeBranchDialog"_s));

            // The closing line needs both the moment and the reason; without either one
            // branchClosedSince would not show and the wait below would fail.
            route = BranchStatusDialog::show(&window, *f->controller,
                                             {.kind = BranchStatusKind::reopen,
                                              .branchId = u"r2"_s,
                                              .name = u"Достык"_s,
                                              .closedAt = u"2026-12-20T19:30:00Z"_s,
                                              .closedReason = u"ремонт кухни"_s},
                                             end);
            QTRY_VERIFY(h.find(u"branchClosedSince"_s));
            QVERIFY(gallery.shoot(&window, u"branch_reopen_"_s + size));
            route->pop(QVariant());
            QTRY_VERIFY(!h.find(u"reopenBranchDialog"_s));

            route = BranchStatusDialog::show(
                &window, *f->controller,
                {.kind = BranchStatusKind::rename, .branchId = u"r2"_s, .name = u"Достык"_s}, end);
            QTRY_VERIFY(h.find(u"renameBranchName"_s));
            // The name is still the one the dialog opened with, so this press only brings up the
            // hint for an unchanged name.
            h.press(u"renameBranchConfirm"_s);
            QVERIFY(gallery.shoot(&window, u"branch_rename_"_s + size));
            route->pop(QVariant());
            QTRY_VERIFY(!h.find(u"renameBranchDialog"_s));

            route = TimezoneDialog::show(&window, *f->controller,
                                         {.branchId = u"r2"_s, .name = u"Достык"_s, .zone = u"Asia/Almaty"_s},
                                         end);
            QTRY_VERIFY(h.find<TimezoneDialog>(u"branchTimezoneScreen"_s));
            QVERIFY(gallery.shoot(&window, u"branch_timezone_open_"_s + size));
            auto* dialog = h.need<TimezoneDialog>(u"branchTimezoneScreen"_s);
            // Choosing a zone starts the GET check, and the warning can only show after its answer
            // has arrived.
            dialog->choose(u"Asia/Aqtobe"_s);
            QTRY_VERIFY(h.find(u"branchTimezoneWarning"_s));
            h.type(u"branchTimezoneReason"_s, u"Филиал переехал в Актобе"_s);
            QVERIFY(gallery.shoot(&window, u"branch_timezone_check_"_s + size));
            h.press(u"branchTimezoneConfirm"_s);
            // The refusal makes the dialog check the zone again, so the blockers alone are not
            // enough to wait for: the picture could still catch the spinner or disabled buttons.
            QTRY_VERIFY(h.find(u"branchTimezoneBlockers"_s) && !dialog->checking() && !dialog->sending());
            QVERIFY(gallery.shoot(&window, u"branch_timezone_busy_"_s + size));
            route->pop(QVariant());
            QTRY_VERIFY(!h.find(u"branchTimezoneDialog"_s));
        }
    }
};

TABRO_TEST(BranchDialogsGalleryTest)
#include "branch_dialogs_gallery_test.moc"
