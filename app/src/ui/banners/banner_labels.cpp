/*
 * Turns banner and info page records into the badges, dates and words a person reads. Each
 * function works from its arguments alone, so the order of calls is free; the record's fields
 * choose the case and SitesTexts supplies the wording. bannerPeriod sends both ends through
 * bannerDay, so a missing or malformed date reaches the period text as an empty string.
 */
#include "ui/banners/banner_labels.h"

#include "i18n/sites/sites_texts.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

std::pair<TabroStatus, QString> bannerStatus(const Banner& b, const SitesTexts& t) {
    const bool problem = b.linkProblem.has_value();
    // Order decides here: live outranks ended, and ended outranks a link problem, so an ended
    // banner with a problem link still reads as ended.
    if (b.status == u"PUBLISHED") {
        if (b.live)
            return problem ? std::pair{TabroStatus::attention, t.bannerNotEverywhere()}
                           : std::pair{TabroStatus::success, t.bannerLive()};
        if (b.ended)
            return {TabroStatus::neutral, t.bannerEnded()};
        if (problem)
            return {TabroStatus::attention, t.bannerHidden()};
        return {TabroStatus::info, t.bannerWaits()};
    }
    if (b.status == u"WITHDRAWN")
        return {TabroStatus::neutral, t.bannerWithdrawn()};
    return {TabroStatus::neutral, t.draft()};
}

std::optional<BannerPicture> bannerPicture(const Banner& b, const QString& kind, const QString& lang) {
    for (const BannerPicture& p : b.pictures)
        if (p.kind == kind && p.lang == lang)
            return p;
    return std::nullopt;
}

std::optional<QString> bannerThumb(const std::optional<BannerPicture>& picture, bool largest) {
    if (!picture || picture->sources.isEmpty())
        return std::nullopt;
    // Relies on sources running from largest to smallest; nothing here sorts them.
    return largest ? picture->sources.first() : picture->sources.last();
}

QString bannerDay(const std::optional<QString>& given) {
    if (!given)
        return QString();
    const QString& text = *given;
    // Only the shape is checked, not the calendar: "2024-13-45" becomes "45.13.2024".
    static const QRegularExpression day(QRegularExpression::anchoredPattern(u"([0-9]{4})-([0-9]{2})-([0-9]{2})"_s));
    const QRegularExpressionMatch m = day.match(text.left(10));
    // The server sends the day first; anything else is shown as nothing.
    if (text.size() < 10 || !m.hasMatch())
        return QString();
    return m.captured(3) + u'.' + m.captured(2) + u'.' + m.captured(1);
}

QString bannerPeriod(const Banner& b, const SitesTexts& t) {
    return t.period(bannerDay(b.showFrom), bannerDay(b.showTo));
}

QString bannerLinkWords(const Banner& b, const SitesTexts& t) {
    // The promotion's name stands in only when linkName is unset; an empty linkName still wins.
    return t.linkWords(b.linkKind.value_or(u"PROMOTION"_s), b.linkName ? b.linkName : b.promotionName);
}

std::pair<TabroStatus, QString> infoPageStatus(const InfoPage& page, const SitesTexts& t) {
    return {page.status == u"PUBLISHED" ? TabroStatus::success : TabroStatus::neutral, t.pageStatus(page.status)};
}

QStringList infoPageParagraphs(const QString& text) {
    // Text typed or pasted on Windows splits as the same text with "\n" does.
    QString lines = text;
    // Pairs go first: otherwise "\r\n" would become two line ends and split a paragraph at every
    // line.
    lines.replace(u"\r\n"_s, u"\n"_s);
    lines.replace(u'\r', u'\n');
    static const QRegularExpression gap(u"\n[ \t]*\n"_s);
    QStringList out;
    for (const QString& piece : lines.split(gap)) {
        // Trimming also removes the line end left over when three stand in a row.
        const QString trimmed = piece.trimmed();
        if (!trimmed.isEmpty())
            out << trimmed;
    }
    return out;
}
