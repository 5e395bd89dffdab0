#pragma once
// What every printed HTML page of the program shares: the escaping of values, the start of the
// page, and the style rules with one set of colours. A sheet adds only its own rules.

#include <QString>
#include <QStringView>

// The text with "&", "<", ">", quotation marks, the apostrophe and "/" written as references,
// so that no value of a printed page can become markup.
QString htmlEscaped(const QString& text);

// The page up to and including "<body>"; the title is already escaped.
QString printPageStart(const QString& escapedTitle, const QString& style);

namespace print_style {

// The colours of every printed sheet.
inline constexpr QStringView ink = u"#111";
inline constexpr QStringView rule = u"#999";
inline constexpr QStringView headFill = u"#eee";
inline constexpr QStringView totalFill = u"#f6f6f6";
inline constexpr QStringView muted = u"#555";
inline constexpr QStringView negative = u"#b42318";

// "@page{size:A4 portrait;margin:15mm}": the print path reads the size and margins from it.
QString page(QStringView size, int marginMm);
QString body(int fontPx);
// The collapsed full-width table; a margin of 0 or less writes none.
QString table(int marginTopPx);
// Bordered cells with a filled, left-aligned heading row.
QString cells();
// Right-aligned amount cells ("n") in the body and the heading.
QString numberCells();
QString negativeCells();
// Total rows ("t") in bold on a light fill.
QString totalRows();
// The heading row repeated on every page, no row cut across two.
QString rowsAcrossPages();
// Small grey notes ("k").
QString notes();

} // namespace print_style
