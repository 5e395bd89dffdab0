#pragma once
// Display formats shared by every screen: U+00A0 digit groups, decimal comma, U+2212 minus,
// "₸" and "%" after a no-break space. Money and percentages arrive as the server's decimal
// texts and are cut or rounded on their digits, never through floating point.

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

class QWidget;
class TabroStrings;

class TabroFormat {
public:
    static QString number(qint64 n);
    static QString money(const QString& decimal);       // tiyn cut, not rounded
    static QString moneyWhole(const QString& decimal);  // half up on the magnitude
    static QString percent(const QString& decimal);     // one decimal, half up
    static QString time(const QDateTime& t);            // 09:05, no zone change
    static QString date(const QDateTime& t);            // 07.03.2025
    static QString phone(const QString& text);          // +7 701 234 56 78
    // The one money form every money text is put together by: the sign, the whole part's digits
    // in groups of three, the fraction after a comma when there is one, then " ₸". The caller
    // chooses the sign character and which fraction it shows; characters are moved, never read.
    static QString moneyText(QStringView sign, QStringView wholeDigits, QStringView fraction);
    // Characters in groups of three from the right, with a no-break space unless told otherwise.
    static QString digitGroups(QStringView digits, QChar separator = QChar(0x00A0));
    static QString dayMonth(const QWidget* context, const QDate& date);
    static QString period(const QWidget* context, const QDate& from, const QDate& to);
};

// A money text as whole tiyn, so that amounts compare as the integers they are, never as text
// or double: the server's form ("-1000.10") or the shown one ("−1 000,10 ₸"); a third decimal
// rounds half away from zero, as Money reads it. None for what is no amount or outgrows 64 bits.
std::optional<qint64> tabroMoneyTiyn(QStringView text);
// -1, 0 or 1 as the amounts are in order; a text that is no amount comes after every amount.
int tabroCompareMoney(QStringView a, QStringView b);

QString orderSourceLabel(const QString& code, const TabroStrings& texts);
std::optional<QString> guestPaymentLabel(const std::optional<QString>& method, bool paid, const TabroStrings& texts);
