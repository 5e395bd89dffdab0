// Screenshots of the team mood tab and the shift QR page over the stand-in server's samples,
// wide and narrow, light and dark (build/<preset>/screenshots/team_mood_*.png, shift_qr_*.png).
#include "kit_test_theme.h"
#include "team_mood_fixture.h"
#include "test_main.h"

#include <QFile>
#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace {

// The samples' "@today+N" and "@now+N" as the stand-in server reads them, from the fixed today.
QJsonValue dated(const QJsonValue& value) {
    if (value.isString() && value.toString().startsWith(u"@today")) {
        const QString offset = value.toString().mid(6);
        return kMoodToday.addDays(offset.isEmpty() ? 0 : offset.toInt()).toString(Qt::ISODate);
    }
    if (value.isString() && value.toString().startsWith(u"@now+")) {
        const QDateTime noon(kMoodToday, QTime(7, 0), QTimeZone::utc());
        return noon.addSecs(value.toString().mid(5).toInt()).toString(Qt::ISODate);
    }
    if (value.isArray()) {
        QJsonArray out;
        for (const QJsonValue& v : value.toArray())
            out.append(dated(v));
        return out;
    }
    if (value.isObject()) {
        QJsonObject out;
        const QJsonObject in = value.toObject();
        for (auto it = in.begin(); it != in.end(); ++it)
            out.insert(it.key(), dated(it.value()));
        return out;
    }
    return value;
}

QJsonObject sample(const QString& name) {
    QFile file((tabroSourceDir() + QStringLiteral("/tools/devserver/data/")) + name);
    [&] { QVERIFY(file.open(QIODevice::ReadOnly)); }();
    return dated(QJsonDocument::fromJson(file.readAll()).object()).toObject();
}

// The stand-in's check-in points of one branch, as the server lists them for the page.
QJsonArray samplePoints(const QString& branch) {
    QJsonArray points;
    for (const QJsonValue& device : sample(u"devices.json"_s).value(u"items"_s).toArray()) {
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
        for (const int width : {1280, 560}) {
            MoodTab x;
            moodRoutes(x.server(), sample(u"team-mood.json"_s), sample(u"team-mood/settings.json"_s));
            x.open(width);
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
            QVERIFY(x.page->points() && x.page->points()->size() == 2);
            QVERIFY(gallery.shoot(x.window.get(), width > 1000 ? u"shift_qr_wide"_s : u"shift_qr_narrow"_s));
        }
    }
};

TABRO_TEST(TeamMoodGalleryTest)
#include "team_mood_gallery_test.moc"
