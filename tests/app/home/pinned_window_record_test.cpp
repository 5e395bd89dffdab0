// The pinned windows read from the user's view settings: every member, members missing or of
// another type, and the entry the save writes (an entry read goes back as it came).
#include "state/common/pinned_window_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
using Obj = QJsonObject;
using Arr = QJsonArray;
} // namespace

// The macro specialises a Qt template, so it has to stay outside the anonymous namespace above. It
// covers the type that the "expected" column carries from the rows to the test.
Q_DECLARE_METATYPE(PinnedWindow)

class PinnedWindowRecordTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row pairs a stored object with the record it must give. The rows set raw to the source
    // object itself, since the record has to carry it along for the save.
    void reads_data() {
        QTest::addColumn<Obj>("json");
        QTest::addColumn<PinnedWindow>("expected");
        const Obj full{{"id", "w1"},
                       {"kind", "PROBLEM"},
                       {"ref", Obj{{"id", "p7"}}},
                       {"box", Obj{{"x", 0.5}, {"y", 0.25}, {"w", 0.5}, {"h", 0.75}}},
                       {"minimized", true},
                       {"pinnedAt", "2026-03-02T09:00:00Z"}};
        QTest::newRow("full") << full
                              << PinnedWindow{.id = u"w1"_s,
                                              .kind = u"PROBLEM"_s,
                                              .ref = Obj{{"id", "p7"}},
                                              .box =
                                                  PinnedWindowBox{.x = 0.5, .y = 0.25, .w = 0.5, .h = 0.75},
                                              .minimized = true,
                                              .pinnedAt = u"2026-03-02T09:00:00Z"_s,
                                              .raw = full};
        // With no members at all the fields keep their defaults, and the save must give an empty
        // object again instead of writing those defaults out.
        QTest::newRow("missing") << Obj{} << PinnedWindow{.raw = Obj{}};
        // Here the box is still an object, so it is read member by member: x is the text "0.5" and
        // becomes 0, w keeps 0.5. The text "true" does not count as minimized either.
        const Obj odd{{"id", 5},
                      {"kind", Arr{"PROBLEM"}},
                      {"ref", "p7"},
                      {"box", Obj{{"x", "0.5"}, {"w", 0.5}}},
                      {"minimized", "true"},
                      {"pinnedAt", 1}};
        QTest::newRow("of other types: none, a box member that is no number is 0")
            << odd << PinnedWindow{.box = PinnedWindowBox{.w = 0.5}, .raw = odd};
        // An empty object is a ref that is there, unlike the text in the row above, which gives
        // none. The array gives no box, and "extra" has no field of its own, so it survives only
        // through raw.
        const Obj unknown{{"kind", "NO_SUCH_KIND"}, {"ref", Obj{}}, {"box", Arr{}}, {"extra", "kept"}};
        QTest::newRow("an unknown kind is kept as it came")
            << unknown << PinnedWindow{.kind = u"NO_SUCH_KIND"_s, .ref = Obj{}, .raw = unknown};
    }
    void reads() {
        QFETCH(Obj, json);
        QFETCH(PinnedWindow, expected);
        const PinnedWindow read = PinnedWindow::fromJson(json);
        // The fields are compared one at a time so that a failure names the member that was
        // misread.
        QCOMPARE(read.id, expected.id);
        QCOMPARE(read.kind, expected.kind);
        QCOMPARE(read.ref, expected.ref);
        QCOMPARE(read.box, expected.box);
        QCOMPARE(read.minimized, expected.minimized);
        QCOMPARE(read.pinnedAt, expected.pinnedAt);
        QCOMPARE(read.raw, expected.raw);
        // What was read is saved back unchanged, members this build does not know too.
        QCOMPARE(read.toJson(), json);
    }

    // No list in the view settings switches pinning off; a list goes back as it came.
    void theStoredListBothWays() {
        QCOMPARE(pinnedWindowsOf(std::nullopt), std::nullopt);
        // The first entry is empty on purpose: it must keep its place in the list, or the size and
        // the record at index 1 would be wrong.
        const QList<Obj> stored{Obj{}, Obj{{"kind", "X"}, {"extra", 1}}};
        const std::optional<QList<PinnedWindow>> read = pinnedWindowsOf(stored);
        QVERIFY(read);
        QCOMPARE(read->size(), 2);
        QCOMPARE(read->at(1).kind, std::optional<QString>(u"X"_s));
        QCOMPARE(pinnedWindowsJson(*read), stored);
    }

    // Such a window has no raw object to fall back on, so the save has to build the entry from the
    // fields.
    void writesAWindowMadeHere() {
        const PinnedWindow made{.id = u"w2"_s,
                                .kind = u"SUPPLIERS"_s,
                                .ref = Obj{},
                                .box = PinnedWindowBox{.x = 0.1, .y = 0, .w = 0.4, .h = 1},
                                .minimized = false,
                                .pinnedAt = u"2026-03-02T09:00:00Z"_s};
        // pinnedAt is set on the record but absent here: it is not written for a window made in
        // the app, whereas an entry that was read keeps the one it came with.
        QCOMPARE(made.toJson(), (Obj{{"id", "w2"},
                                     {"kind", "SUPPLIERS"},
                                     {"ref", Obj{}},
                                     {"box", Obj{{"x", 0.1}, {"y", 0}, {"w", 0.4}, {"h", 1}}},
                                     {"minimized", false}}));
    }
};

TABRO_TEST(PinnedWindowRecordTest)
#include "pinned_window_record_test.moc"
