// The card's pure rules: the main action, the bottom bar's fit, one line of buttons with a fixed
// text measure, who may resolve, phone links and time labels.
#include "problem_card_fixture.h"
#include "test_main.h"

namespace {
ProblemButton button(const QString& key, const QString& label) {
    return ProblemButton{.key = key, .label = label};
}
// Two keys get their real labels and the rest use the key itself. The label lengths feed the width
// sums below, so changing a label moves the limits in the rows.
QList<ProblemButton> buttons(const QStringList& keys) {
    QList<ProblemButton> out;
    for (const QString& key : keys)
        out << button(key, key == u"take" ? u"Беру"_s : key == u"assign" ? u"Назначить"_s : key);
    return out;
}
// Eight pixels a character.
int measure(const QString& label) {
    // Keeps the sums free of fonts: "Беру" is 32, "Назначить" 72 and "Ещё" 24.
    return int(label.size()) * 8;
}
} // namespace

// These types are used as test columns below, which requires a metatype for each.
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(std::optional<ProblemBar>)
Q_DECLARE_METATYPE(ProblemOneLine)

class ProblemRulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setAppStrings(stringsFor(u"ru"_qs)); }

    // The rows fix an order of precedence. A resolved problem or an open question leaves no main
    // action; then comes the offered resolve screen; then resolve for a cleared problem; then
    // take; and last resolve, for its owner.
    void mainOf_data() {
        QTest::addColumn<QJsonObject>("problem");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<std::optional<QString>>("main");
        const QJsonArray all{"TAKE", "RESOLVE"};
        QTest::newRow("resolved") << QJsonObject{{"status", "RESOLVED"}, {"actions", all}} << true
                                  << std::optional<QString>();
        // An empty ask object is enough: its presence counts, not its content.
        QTest::newRow("a question") << QJsonObject{{"ask", QJsonObject{}}, {"actions", all}} << true
                                    << std::optional<QString>();
        QTest::newRow("resolve screen first")
            << QJsonObject{{"actions", all}} << true << std::optional<QString>(u"resolveAction"_s);
        // Both actions are allowed and nobody owns the problem, yet resolve wins because of
        // clearedAt. The "take" row below has the same actions without it and gives take.
        QTest::newRow("cleared before take")
            << QJsonObject{{"clearedAt", "2024-03-15T00:00:00"}, {"actions", all}} << false
            << std::optional<QString>(u"resolve"_s);
        QTest::newRow("cleared without resolve")
            << QJsonObject{{"clearedAt", "2024-03-15T00:00:00"}, {"actions", QJsonArray{"TAKE"}}} << false
            << std::optional<QString>(u"take"_s);
        QTest::newRow("take") << QJsonObject{{"actions", all}} << false << std::optional<QString>(u"take"_s);
        QTest::newRow("owner resolves")
            << QJsonObject{{"ownerUserId", "u1"}, {"actions", QJsonArray{"RESOLVE"}}} << false
            << std::optional<QString>(u"resolve"_s);
        // RESOLVE is allowed here too, but the owner is u2 while the test asks as u1, so it is not
        // raised to the main action.
        QTest::newRow("another owner")
            << QJsonObject{{"ownerUserId", "u2"}, {"actions", QJsonArray{"RESOLVE"}}} << false
            << std::optional<QString>();
        QTest::newRow("no actions") << QJsonObject{} << false << std::optional<QString>();
    }
    void mainOf() {
        QFETCH(QJsonObject, problem);
        QFETCH(bool, offered);
        QFETCH(std::optional<QString>, main);
        // The last argument is the user who is looking, which the ownerUserId values in the rows
        // are matched against.
        QCOMPARE(ProblemDetail::_mainOf(Problem::fromJson(problem), offered, u"u1"_s), main);
    }

    // Room is the window less 24, 16 and 56 at scale 1; Беру and Назначить need 32 + 48 + 72 + 48.
    void bottomBar_data() {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<std::optional<QString>>("main");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("width");
        QTest::addColumn<std::optional<ProblemBar>>("bar");
        // The order of the keys carries over to the menu once the main and secondary buttons are
        // taken out.
        const QStringList four{"take", "assign", "resolve", "comment"};
        // The status decides before width or main: a resolved problem has no bar even with take as
        // main and 900 to spare.
        QTest::newRow("resolved") << four << std::optional<QString>(u"take"_s) << u"RESOLVED"_s << 900
                                  << std::optional<ProblemBar>();
        QTest::newRow("nothing offered")
            << QStringList{} << std::optional<QString>() << u"OPEN"_s << 900 << std::optional<ProblemBar>();
        // 296 less 96 leaves 200, and the two buttons need 80 and 120, which is exactly 200. An
        // exact fit counts as fitting.
        QTest::newRow("take and assign fit")
            << four << std::optional<QString>(u"take"_s) << u"OPEN"_s << 296
            << std::optional<ProblemBar>(
                   ProblemBar{.main = u"take"_s, .secondary = u"assign"_s, .menu = {"resolve", "comment"}});
        // 295 leaves 199, so assign gives way. It goes to the head of the menu, its place in the
        // key order, and take stays alone.
        QTest::newRow("one pixel short") << four << std::optional<QString>(u"take"_s) << u"OPEN"_s << 295
                                         << std::optional<ProblemBar>(ProblemBar{
                                                .main = u"take"_s, .menu = {"assign", "resolve", "comment"}});
        // Without a main action the first button is placed as secondary, and main stays empty.
        QTest::newRow("no main: the first fills the bar")
            << QStringList{"take", "comment"} << std::optional<QString>() << u"OPEN"_s << 300
            << std::optional<ProblemBar>(ProblemBar{.secondary = u"take"_s, .menu = {"comment"}});
        // Room is ample here, so it is not the width that sends comment to the menu: with resolve
        // as main, neither comment nor task becomes the secondary button.
        QTest::newRow("main without take or assign")
            << QStringList{"resolve", "comment", "task"} << std::optional<QString>(u"resolve"_s) << u"OPEN"_s
            << 900
            << std::optional<ProblemBar>(ProblemBar{.main = u"resolve"_s, .menu = {"comment", "task"}});
    }
    void bottomBar() {
        QFETCH(QStringList, keys);
        QFETCH(std::optional<QString>, main);
        QFETCH(QString, status);
        QFETCH(int, width);
        QFETCH(std::optional<ProblemBar>, bar);
        QCOMPARE(ProblemDetail::_bottomBar(buttons(keys), main, status, width, 1.0, measure), bar);
    }

    // A button counts its label, 34 and 6; the menu its label ("Ещё", 24), 34 and 20.
    void oneLine_data() {
        // With these sums take is 72, assign 112 and the menu 78.
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("scale");
        QTest::addColumn<ProblemOneLine>("plan");
        // Comment and task go to the menu even at 900, so a wide line can still consist of the
        // menu alone.
        QTest::newRow("only comment and task")
            << QStringList{"comment", "task"} << 900 << 1.0 << ProblemOneLine{.menu = {"comment", "task"}};
        // 184 is just the two buttons. Nothing is left for a menu, so its 78 is not charged;
        // counting it regardless would push assign out.
        QTest::newRow("all fit") << QStringList{"take", "assign"} << 72 + 112 << 1.0
                                 << ProblemOneLine{.line = {"take", "assign"}};
        // Comment belongs in the menu, so the menu's 78 must fit as well: 262 is needed and 261
        // given. Assign moves out, ahead of comment, and take with the menu needs only 150.
        QTest::newRow("the last moves with the menu counted")
            << QStringList{"take", "assign", "comment"} << 72 + 112 + 78 - 1 << 1.0
            << ProblemOneLine{.line = {"take"}, .menu = {"assign", "comment"}};
        QTest::newRow("fits exactly beside the menu")
            << QStringList{"take", "assign", "comment"} << 72 + 112 + 78 << 1.0
            << ProblemOneLine{.line = {"take", "assign"}, .menu = {"comment"}};
        // The menu is kept even where it is itself wider than the room, so no action is lost.
        QTest::newRow("nothing fits")
            << QStringList{"take", "assign"} << 10 << 1.0 << ProblemOneLine{.menu = {"take", "assign"}};
    }
    void oneLine() {
        QFETCH(QStringList, keys);
        QFETCH(int, width);
        QFETCH(double, scale);
        QFETCH(ProblemOneLine, plan);
        QCOMPARE(ProblemDetail::OneLine(buttons(keys), u"Ещё"_s, width, scale, measure), plan);
    }

    // With neither people nor roles a general sentence is shown. Otherwise names are joined by
    // commas, and the roles follow after a middle dot.
    void resolvers() {
        QWidget w;
        QCOMPARE(ProblemDetail::_resolvers(&w, ProblemResolvers{}),
                 u"Решить может тот, кому сеть дала право на этот экран"_s);
        const QJsonObject two{
            {"people", QJsonArray{QJsonObject{{"name", "Аружан"}}, QJsonObject{{"name", "Даулет"}}}},
            {"roles", QJsonArray{"Управляющий"}}};
        QCOMPARE(ProblemDetail::_resolvers(&w, Problem::fromJson({{"resolveBy", two}}).resolveBy.value()), u"Решить может: Аружан, Даулет · Управляющий"_s);
    }

    // An empty link stands for no link. Separators are dropped, but any other character refuses
    // the whole number instead of being cut out, since what remained would be a different number.
    void phoneLinks_data() {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("link");
        QTest::newRow("spaces, brackets, dashes") << u"+7 (701) 000-00-21"_s << u"tel:+77010000021"_s;
        // The leading 8 is kept as typed and not turned into +7.
        QTest::newRow("digits") << u"87010000021"_s << u"tel:87010000021"_s;
        QTest::newRow("a letter") << u"+7 701 ABC"_s << QString();
        // A plus is accepted only as the first character.
        QTest::newRow("a plus inside") << u"7+701"_s << QString();
        // In a URL the question mark would begin a query, so such text must not reach the link.
        QTest::newRow("a query") << u"+7701?x=1"_s << QString();
        QTest::newRow("empty") << QString() << QString();
    }
    void phoneLinks() {
        QFETCH(QString, phone);
        QFETCH(QString, link);
        const std::optional<QUrl> made = phoneLink(phone);
        QCOMPARE(made ? made->toString() : QString(), link);
    }

    // The labels imply that now is 00:10 on 15 March and that at() counts minutes from it: at(-5)
    // is 00:05.
    void timeLabels_data() {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("label");
        QTest::newRow("none") << QJsonValue() << QString();
        QTest::newRow("today") << QJsonValue(at(-5)) << u"00:05"_s;
        // Only twenty minutes back, but across midnight: the calendar day decides, not the time
        // elapsed.
        QTest::newRow("yesterday 23:50") << QJsonValue(at(-20)) << u"вчера 23:50"_s;
        // 1460 minutes back is 23:50 on 13 March, one calendar day too far for the word, so the
        // date is written.
        QTest::newRow("two days ago") << QJsonValue(at(-(24 * 60 + 20))) << u"13 мар · 23:50"_s;
        QTest::newRow("tomorrow") << QJsonValue(at(24 * 60)) << u"16 мар · 00:10"_s;
        // Text that does not parse as a time gives an empty label, like a null value.
        QTest::newRow("not a time") << QJsonValue(u"вчера"_s) << QString();
    }
    void timeLabels() {
        QFETCH(QJsonValue, value);
        QFETCH(QString, label);
        QWidget w;
        // The present moment is passed in, so the labels do not depend on the day the test runs.
        QCOMPARE(problemTimeLabel(&w, problemMoment(value), cardNow()), label);
    }
};

TABRO_TEST(ProblemRulesTest)
#include "rules_test.moc"
