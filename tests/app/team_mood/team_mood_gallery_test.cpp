// Screenshots of the team mood tab and the shift QR page over the stand-in server's samples,
// wide and narrow, light and dark (build/<preset>/screenshots/team_mood_*.png, shift_qr_*.png).
#include "kit_test_theme.h"
#include "stand_in_sample.h"
#include "team_mood_fixture.h"
#include "test_main.h"

#include <QFile>
#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace {

// Samples are taken at one set moment, 07:00 UTC on kMoodToday, rather than by the clock, so the
// day of the run does not enter the call.
QJsonObject sample(const QString& name) {
    return standInSampleFrom(name, kMoodToday, QDateTime(kMoodToday, QTime(7, 0), QTimeZone::utc()));
}

// The stand-in's check-in points of one branch, as the server lists them for the page.
QJsonArray samplePoints(const QString& branch) {
    QJsonArray points;
    for (const QJsonValue& device : sample(u"devices.json"_s).value(u"items"_s).toArray()) {
        // QJsonValue compares type and value together: a device without "active", or with the text
        // "true" there, does not equal the boolean and is left out.
        const QJsonObject d = device.toObject();
        if (d.value(u"restaurantId"_s) == QJsonValue(branch) && d.value(u"kind"_s) == QJsonValue(u"CHECKIN_POINT"_s) &&
            d.value(u"active"_s) == QJsonValue(true))
            points.append(d);
    }
    return points;
}

} // namespace

class TeamMoodGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void teamMood_data() { Gallery::rows(); }
    void teamMood() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        // Each width gets a tab of its own, so the narrow picture carries nothing over from the
        // wide one. 1280 is over 1000 and takes the wide name, 560 the narrow one.
        for (const int width : {1280, 560}) {
            MoodTab x;
            moodRoutes(x.server(), sample(u"team-mood.json"_s), sample(u"team-mood/settings.json"_s));
            x.open(width);
            // Checked before the shot, so a tab without its answers fails here and does not leave
            // a picture.
            QVERIFY(x.tab->data());
            QVERIFY(gallery.shoot(x.window.get(), width > 1000 ? u"team_mood_wide"_s : u"team_mood_narrow"_s));
        }
    }

    void shiftQr_data() { Gallery::rows(); }
    void shiftQr() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        for (const int width : {1280, 560}) {
            QrPage x;
            qrRoutes(x.server(), sample(u"restaurants/r-abay/shift-qr.json"_s), samplePoints(u"r-abay"_s));
            x.open(width);
            // The null check comes first because points() is dereferenced next; two is the number
            // of r-abay's devices that must pass the filter in samplePoints.
            QVERIFY(x.page->points() && x.page->points()->size() == 2);
            QVERIFY(gallery.shoot(x.window.get(), width > 1000 ? u"shift_qr_wide"_s : u"shift_qr_narrow"_s));
        }
    }
};

TABRO_TEST(TeamMoodGalleryTest)
#include "team_mood_gallery_test.moc"
