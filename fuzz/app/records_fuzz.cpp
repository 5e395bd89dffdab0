// The branch record and the zone records of the server's answers and the parsed zone files: any JSON either reads or
// fails with ModelReadError, nothing else; zone areas written back and read again stay the same,
// and the six-decimal rounding of their points is stable.
#include "fuzz_checks.h"

#include "state/common/branch_records.h"
#include "state/delivery/zone_records.h"

#include <QJsonDocument>

#include <functional>
#include <vector>

namespace {
QString jsonText(const QJsonObject& object) {
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

void areaRoundTrips(const ZoneArea& area) {
    const QJsonObject written = area.toJson();
    const ZoneArea again = ZoneArea::fromJson(written);
    fuzzCheck(again.toJson() == written, "a zone area written and read again is the same", jsonText(written));
}

const std::vector<std::function<void(const QJsonObject&)>>& readers() {
    static const std::vector<std::function<void(const QJsonObject&)>> all = {
        [](const QJsonObject& o) { Branch::fromJson(o); },
        [](const QJsonObject& o) { Zone::fromJson(o); },
        [](const QJsonObject& o) { areaRoundTrips(ZoneArea::fromJson(o)); },
        [](const QJsonObject& o) {
            for (const ZoneArea& area : DeliveryMap::fromJson(o).areas)
                areaRoundTrips(area);
        },
        [](const QJsonObject& o) {
            for (const ParsedPolygon& item : ParsedZoneFile::fromJson(o).items)
                areaRoundTrips(ZoneArea{.zoneId = item.name, .polygon = item.polygon});
        },
    };
    return all;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    const auto& all = readers();
    const auto& read = all[data[0] % all.size()];
    const QJsonDocument document = QJsonDocument::fromJson(fuzzBytes(data + 1, size - 1));
    if (!document.isObject())
        return 0;
    try {
        read(document.object());
    } catch (const ModelReadError& error) {
        fuzzCheck(!error.problem().isEmpty(), "a read error says what is wrong",
                  QString::fromUtf8(error.what()));
    }
    return 0;
}
