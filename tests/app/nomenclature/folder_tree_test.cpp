// The folder index: sibling order, names by language, paths, branches and move targets, over
// small lists that show each rule.
#include "test_main.h"

#include "ui/stock/folder_tree.h"

#include <QJsonArray>
#include <QTest>

namespace {

// The parent comes in as a JSON value, so a test can give Null for the top level as well as an id.
// Folders are built through InventoryFolder::fromJson, and nameKk left at Null means no Kazakh
// name, which emptyKazakhName shows to differ from an empty one.
InventoryFolder folder(const QString& id, const QJsonValue& parent, const QString& name, int sortOrder = 0,
                       const QJsonValue& nameKk = QJsonValue::Null) {
    return InventoryFolder::fromJson(
        {{"id", id}, {"parentId", parent}, {"name", name}, {"sortOrder", sortOrder}, {"nameKk", nameKk}});
}

QStringList ids(const QList<InventoryFolder>& folders) {
    QStringList out;
    for (const InventoryFolder& f : folders)
        out << f.id;
    return out;
}

// a (b (b1, b2), c (c1)), d; "x" under a missing parent.
QList<InventoryFolder> sample() {
    // c1 stands before its parent c and b2 before b1, so the orders expected below can come only
    // from the index, not from the list it was given.
    return {folder("c1", "c", "Ц1"),       folder("a", QJsonValue::Null, "А", 1),
            folder("b", "a", "Б", 0),      folder("c", "a", "В", 1, "Ви"),
            folder("b2", "b", "Б2", 2),    folder("b1", "b", "Б1", 1),
            folder("d", QJsonValue::Null, "Г", 2), folder("x", "gone", "Икс")};
}

} // namespace

class FolderTreeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void empty() {
        const FolderTree tree(QList<InventoryFolder>{});
        QVERIFY(tree.children(std::nullopt).isEmpty());
        QVERIFY(tree.path(QStringLiteral("a")).isEmpty());
        QVERIFY(tree.targetsFor(std::nullopt).isEmpty());
        // A branch holds the folder it starts from even when the list doesn't know that id, so the
        // answer is a set of one, not an empty set.
        QCOMPARE(tree.branch(QStringLiteral("a")), QSet<QString>{"a"});
    }

    void siblingOrder() {
        // Sort order first, then the Russian name by code units, also when Kazakh shows.
        FolderTree tree({folder("1", QJsonValue::Null, "Б", 1, "А"), folder("2", QJsonValue::Null, "А", 1, "Я"),
                         folder("3", QJsonValue::Null, "В", 0)});
        // Folder 3 leads with sort order 0. Folders 1 and 2 tie at 1, and "А" comes before "Б", so
        // 2 goes ahead of 1.
        QCOMPARE(ids(tree.children(std::nullopt)), (QStringList{"3", "2", "1"}));
        // Sorting by the Kazakh names would turn the tie around, since 1 is "А" and 2 is "Я": the
        // result would be 3, 1, 2.
        tree.kk = true;
        QCOMPARE(ids(tree.children(std::nullopt)), (QStringList{"3", "2", "1"}));
    }

    void names_data() {
        QTest::addColumn<bool>("kk");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("path");
        QTest::newRow("russian") << false << "c1" << "Ц1" << QStringList{"А", "В", "Ц1"};
        // The fallback works folder by folder: only c has a Kazakh name, so the path mixes "Ви"
        // with the Russian "А" and "Ц1".
        QTest::newRow("kazakh where given") << true << "c1" << "Ц1" << QStringList{"А", "Ви", "Ц1"};
        QTest::newRow("russian hides kazakh") << false << "c" << "В" << QStringList{"А", "В"};
        QTest::newRow("unknown id") << false << "nope" << "" << QStringList{};
        QTest::newRow("missing parent: own label only") << false << "x" << "Икс" << QStringList{"Икс"};
    }
    void names() {
        QFETCH(bool, kk);
        QFETCH(QString, id);
        QFETCH(QString, name);
        QFETCH(QStringList, path);
        FolderTree tree(sample());
        tree.kk = kk;
        QCOMPARE(tree.name(id), name);
        QCOMPARE(tree.path(id), path);
        QCOMPARE(tree.name(std::nullopt), QString());
    }

    void emptyKazakhName() {
        FolderTree tree({folder("a", QJsonValue::Null, "А", 0, "")});
        tree.kk = true;
        // Only a null Kazakh name falls back to the Russian one. An empty string is taken as the
        // name, so "А" does not show.
        QCOMPARE(tree.name(QStringLiteral("a")), QString());
    }

    void branchesAndTargets_data() {
        QTest::addColumn<QString>("moving");
        QTest::addColumn<QStringList>("targets");
        QTest::newRow("none: every reachable folder, pre-order")
            << "" << QStringList{"a", "b", "b1", "b2", "c", "c1", "d"};
        QTest::newRow("a folder with subfolders leaves its branch out")
            << "b" << QStringList{"a", "c", "c1", "d"};
        QTest::newRow("a sibling's subfolders stay") << "c" << QStringList{"a", "b", "b1", "b2", "d"};
        QTest::newRow("the top of everything") << "a" << QStringList{"d"};
    }
    void branchesAndTargets() {
        QFETCH(QString, moving);
        QFETCH(QStringList, targets);
        const FolderTree tree(sample());
        // The column is plain text, so an empty string stands for "nothing is moving" and is
        // turned into nullopt here.
        QCOMPARE(ids(tree.targetsFor(moving.isEmpty() ? std::nullopt : std::optional<QString>(moving))),
                 targets);
        QCOMPARE(tree.branch(QStringLiteral("a")), (QSet<QString>{"a", "b", "b1", "b2", "c", "c1"}));
        // x can be named and has a path, yet it is no child of the top level, which is why the
        // target lists leave it out.
        QVERIFY(!ids(tree.children(std::nullopt)).contains("x"));
    }

    // A list the server should never send still ends.
    void cycleEnds() {
        // p and q are each other's parent, so neither hangs from the top level and only t can be a
        // target. The branch and path walks must stop at a folder already met: from p each gives
        // two entries.
        const FolderTree tree({folder("p", "q", "П"), folder("q", "p", "Кю"), folder("t", QJsonValue::Null, "Т")});
        QCOMPARE(tree.branch(QStringLiteral("p")), (QSet<QString>{"p", "q"}));
        QCOMPARE(tree.path(QStringLiteral("p")).size(), 2);
        QCOMPARE(ids(tree.targetsFor(std::nullopt)), QStringList{"t"});
    }
};

TABRO_TEST(FolderTreeTest)
#include "folder_tree_test.moc"
