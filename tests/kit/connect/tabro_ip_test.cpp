// Address classes without Qt Network, held against QHostAddress's answers.
#include "test_main.h"

#include "connect/tabro_ip.h"
#include "native/tabro_links.h"
#include "theme/network_theme.h"

#include <QHostAddress>
#include <QTest>
#include <QUrl>

namespace {
// Holds TabroIpAddress, and two URL checks that judge hosts, to tables of texts. One text goes
// through two describers, one built on TabroIpAddress and one on QHostAddress, whose class lists
// are then compared; a row either demands equal lists or names the answer that differs. A second
// table tests subnet matching alone against fixed answers, and a third sends whole URLs through
// QUrl into tabroSafeLink and NetworkThemeController::logoUrlAllowed. Both describers walk this
// one array, so a subnet added here is asked of both sides.
const char* const kSubnets[] = {"10.0.0.0/8", "172.16.0.0/12", "192.168.0.0/16", "fc00::/7"};

// What each side says of a text, as a list of the classes it is in ("none" for a valid
// address in none of them, "invalid" for no address).
QStringList ours(const QString& text) {
    const std::optional<TabroIpAddress> address = TabroIpAddress::parse(text);
    if (!address)
        return {QStringLiteral("invalid")};
    QStringList classes;
    if (address->isLoopback())
        classes << QStringLiteral("loopback");
    if (address->isLinkLocal())
        classes << QStringLiteral("link-local");
    for (const char* subnet : kSubnets)
        if (address->isInSubnet(QString::fromLatin1(subnet)))
            classes << QString::fromLatin1(subnet);
    return classes.isEmpty() ? QStringList{QStringLiteral("none")} : classes;
}

QStringList qts(const QString& text) {
    // This constructor reports a failed parse through a null address, hence isNull() where ours()
    // tests an optional.
    const QHostAddress address(text);
    if (address.isNull())
        return {QStringLiteral("invalid")};
    QStringList classes;
    if (address.isLoopback())
        classes << QStringLiteral("loopback");
    if (address.isLinkLocal())
        classes << QStringLiteral("link-local");
    // QHostAddress needs the subnet split into address and length first; ours() hands over the raw
    // text, so its own splitting is under test as well.
    for (const char* subnet : kSubnets)
        if (address.isInSubnet(QHostAddress::parseSubnet(QString::fromLatin1(subnet))))
            classes << QString::fromLatin1(subnet);
    return classes.isEmpty() ? QStringList{QStringLiteral("none")} : classes;
}
} // namespace

// Qt Test pairs a slot with its _data() partner by name and runs it once per row, so the two must
// be renamed together. The class sits in a source file, so its moc output is included at the end.
class TabroIpTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void classesAsQHostAddress_data() {
        QTest::addColumn<QString>("text");
        // Empty: the same as QHostAddress; otherwise our answer, for a form QUrl never hands over
        // or where a mapped address is taken as the IPv4 address it carries.
        QTest::addColumn<QString>("differs");
        // The text doubles as the row name, so a failure shows its input. The null second column
        // is what picks the direct comparison in the test.
        const auto same = [](const char* text) { QTest::newRow(text) << QString::fromUtf8(text) << QString(); };
        for (const char* text :
             {"127.0.0.1", "127.255.1.2", "128.0.0.1", "126.255.255.255", "10.1.2.3", "11.0.0.1", "9.255.255.255",
              "172.16.0.1", "172.31.255.255", "172.32.0.1", "172.15.255.255", "192.168.0.1", "192.169.0.1",
              "192.167.255.255", "169.254.10.20", "169.253.1.1", "169.255.1.1", "8.8.8.8", "0.0.0.0",
              "255.255.255.255", "::1", "0:0:0:0:0:0:0:1", "::", "::2", "1::", "fe80::1", "FE80::1", "febf::1",
              "fec0::1", "fe7f::1", "fe80::1%eth0", "fe80::1%25", "fc00::1", "fdff::1", "FD12::5", "fe00::1",
              "fbff::1", "2001:db8::1", "::ffff:127.0.0.1", "::ffff:7f00:1", "::ffff:169.254.1.1",
              "::ffff:8.8.8.8", "::127.0.0.1", "::1:127.0.0.1",
              // Broken ones and names.
              "", "1.2.3.256", "1.2.3.4.5", "1..2.3", "::g", "1:2:3:4:5:6:7:8:9", ":::1", "1:::2", "fe80::1%",
              "127.0.0.1%eth0", "localhost", "example.com", "127.0.0.1.nip.io", "1.2.3.4/8", "fc00::/7", "[::1]",
              "\xef\xbc\x91\xef\xbc\x92\xef\xbc\x97.0.0.1"})
            same(text);
        // Mapped addresses are their IPv4 address for the subnets too (QHostAddress already says
        // so for loopback and link-local, but compares subnets protocol to protocol).
        QTest::newRow("mapped 10/8") << u"::ffff:10.9.8.7"_qs << u"10.0.0.0/8"_qs;
        // A /12 fixes the upper four bits of the second octet: 20 is 0001 0100 and shares 0001
        // with 16.
        QTest::newRow("mapped 172.16/12") << u"::ffff:172.20.0.1"_qs << u"172.16.0.0/12"_qs;
        // The same kind of address in hex groups: c0 is 192, a8 is 168, and 101 is 0x0101, so
        // 192.168.1.1.
        QTest::newRow("mapped 192.168/16") << u"::ffff:c0a8:101"_qs << u"192.168.0.0/16"_qs;
        // QUrl writes IPv4 hosts as dotted quads (it reads "127.1", "0x7f.1" and "0177.0.0.1" as
        // 127.0.0.1) and no host with spaces, so these never reach us.
        QTest::newRow("short IPv4") << u"127.1"_qs << u"invalid"_qs;
        QTest::newRow("three parts") << u"10.1.2"_qs << u"invalid"_qs;
        QTest::newRow("hex IPv4") << u"0x7f.0.0.1"_qs << u"invalid"_qs;
        QTest::newRow("octal IPv4") << u"0177.0.0.1"_qs << u"invalid"_qs;
        QTest::newRow("spaces") << u" 127.0.0.1 "_qs << u"invalid"_qs;
    }

    void classesAsQHostAddress() {
        QFETCH(QString, text);
        QFETCH(QString, differs);
        if (differs.isEmpty())
            QCOMPARE(ours(text), qts(text));
        else {
            // Joined with blanks to fit one text column; a single class gives just its own text.
            QCOMPARE(ours(text).join(u' '), differs);
            // A row listed as different must stay different: if QHostAddress gave our answer too,
            // this would fail and print it.
            QVERIFY2(qts(text) != ours(text), qPrintable(qts(text).join(u' ')));
        }
    }

    void subnetTexts_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("subnet");
        QTest::addColumn<bool>("inside");
        // A zero length compares no bits, so each address of the same family matches.
        QTest::newRow("whole IPv4") << u"8.8.8.8"_qs << u"0.0.0.0/0"_qs << true;
        QTest::newRow("whole IPv6") << u"2001:db8::1"_qs << u"::/0"_qs << true;
        // Even with no bits to compare, the families have to agree.
        QTest::newRow("IPv4 not in IPv6") << u"10.0.0.1"_qs << u"::/0"_qs << false;
        QTest::newRow("host /32") << u"10.0.0.1"_qs << u"10.0.0.1/32"_qs << true;
        QTest::newRow("next host /32") << u"10.0.0.2"_qs << u"10.0.0.1/32"_qs << false;
        // /31 ignores the last bit: 2 is 10 and 3 is 11 in binary, so both share the network.
        QTest::newRow("/31 pair") << u"10.0.0.3"_qs << u"10.0.0.2/31"_qs << true;
        QTest::newRow("network bits beyond prefix") << u"10.200.0.1"_qs << u"10.1.2.3/8"_qs << true;
        QTest::newRow("/128") << u"::1"_qs << u"::1/128"_qs << true;
        QTest::newRow("/127 odd bit") << u"fe80::3"_qs << u"fe80::2/127"_qs << true;
        QTest::newRow("/127 outside") << u"fe80::4"_qs << u"fe80::2/127"_qs << false;
        // The limit follows the family, 32 for IPv4 and 128 for IPv6. From here on the subnet
        // texts are unusable and must answer false; a missing length is not read as /32.
        QTest::newRow("/33 on IPv4") << u"10.0.0.1"_qs << u"10.0.0.0/33"_qs << false;
        QTest::newRow("/129") << u"::1"_qs << u"::/129"_qs << false;
        QTest::newRow("negative") << u"10.0.0.1"_qs << u"10.0.0.0/-1"_qs << false;
        QTest::newRow("no length") << u"10.0.0.1"_qs << u"10.0.0.0"_qs << false;
        QTest::newRow("empty length") << u"10.0.0.1"_qs << u"10.0.0.0/"_qs << false;
        QTest::newRow("letters") << u"10.0.0.1"_qs << u"10.0.0.0/x"_qs << false;
        QTest::newRow("broken network") << u"10.0.0.1"_qs << u"10.0.0/8"_qs << false;
    }

    void subnetTexts() {
        QFETCH(QString, address);
        QFETCH(QString, subnet);
        QFETCH(bool, inside);
        const std::optional<TabroIpAddress> parsed = TabroIpAddress::parse(address);
        // QVERIFY leaves the slot on failure, so the dereference below has a value.
        QVERIFY(parsed);
        QCOMPARE(parsed->isInSubnet(subnet), inside);
    }

    // The callers get hosts from QUrl: loose IPv4 forms arrive normalized, IPv6 ones bare.
    void hostsFromUrls_data() {
        QTest::addColumn<QString>("url");
        // In this table loopback hosts pass both checks, private and link-local ones only the logo
        // check, and public ones neither.
        QTest::addColumn<bool>("safeLink");
        QTest::addColumn<bool>("localLogo");
        QTest::newRow("loopback") << u"http://127.0.0.1:3000/x"_qs << true << true;
        QTest::newRow("short loopback") << u"http://127.1/x"_qs << true << true;
        QTest::newRow("hex loopback") << u"http://0x7f.1/x"_qs << true << true;
        QTest::newRow("IPv6 loopback") << u"http://[::1]:3000/x"_qs << true << true;
        QTest::newRow("mapped loopback") << u"http://[::ffff:127.0.0.1]/x"_qs << true << true;
        // %25 is the encoded percent sign that sets off the zone.
        QTest::newRow("link-local zone") << u"http://[fe80::1%25eth0]/x"_qs << false << true;
        QTest::newRow("unique local") << u"http://[fd00::5]/x"_qs << false << true;
        QTest::newRow("short private") << u"http://10.1/x"_qs << false << true;
        QTest::newRow("mapped private") << u"http://[::ffff:192.168.1.5]/x"_qs << false << true;
        QTest::newRow("public") << u"http://8.8.8.8/x"_qs << false << false;
        QTest::newRow("public IPv6") << u"http://[2001:db8::1]/x"_qs << false << false;
        // Begins like loopback but is a name, so comparing only the start of the host would
        // wrongly accept it.
        QTest::newRow("name like an address") << u"http://127.0.0.1.example.com/x"_qs << false << false;
    }

    void hostsFromUrls() {
        QFETCH(QString, url);
        QFETCH(bool, safeLink);
        QFETCH(bool, localLogo);
        QCOMPARE(tabroSafeLink(QUrl(url)), safeLink);
        QCOMPARE(NetworkThemeController::logoUrlAllowed(QUrl(url)), localLogo);
    }
};

TABRO_TEST(TabroIpTest)
#include "tabro_ip_test.moc"
