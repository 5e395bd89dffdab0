#pragma once
// What a person reads of a banner: its status badge, its thumbnail, its days and period, and what
// a tap on it opens. The list, the editor and its preview share them.

#include "state/sites/banners_api.h"
#include "theme/tabro_theme.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

class SitesTexts;

std::pair<TabroStatus, QString> bannerStatus(const Banner& banner, const SitesTexts& t);
// The first picture of that kind and language.
std::optional<BannerPicture> bannerPicture(const Banner& banner, const QString& kind, const QString& lang);
// The smallest rendition, or the largest; none without a picture or sources.
std::optional<QString> bannerThumb(const std::optional<BannerPicture>& picture, bool largest = false);
// "DD.MM.YYYY" of a text's first ten characters "YYYY-MM-DD", no time zone applied; "" otherwise.
QString bannerDay(const std::optional<QString>& text);
QString bannerPeriod(const Banner& banner, const SitesTexts& t);
QString bannerLinkWords(const Banner& banner, const SitesTexts& t);
// The page's badge: "Опубликована", "Снята с публикации", else a draft.
std::pair<TabroStatus, QString> infoPageStatus(const InfoPage& page, const SitesTexts& t);
// A page's text in paragraphs: split where an empty line (or one of blanks and tabs) stands,
// each trimmed, the empty ones dropped. "\r\n" and a lone "\r" end a line as "\n" does.
QStringList infoPageParagraphs(const QString& text);
