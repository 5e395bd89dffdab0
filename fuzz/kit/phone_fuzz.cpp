// Phone numbers and network codes as users type them: a normalised phone is "+" and 8 to 15
// digits, normalises to itself, and its shown and formatted forms normalise back to it; the
// display format keeps the digits it was given; a network code is six characters of its alphabet
// and normalises to itself.
#include "fuzz_checks.h"

#include "connect/network_directory.h"
#include "connect/phone_sign_in.h"
#include "format/tabro_format.h"

#include <QRegularExpression>

namespace {
// Keeps ASCII digits only, unlike QChar::isDigit, which also accepts digits of other scripts: "+7
// (000) 12" gives "700012".
QString digitsOf(const QString& text) {
    QString out;
    for (const QChar c : text)
        if (c >= u'0' && c <= u'9')
            out += c;
    return out;
}

// The pattern must cover the whole text: six allowed characters followed by a seventh, even a line
// break, do not match a six-character pattern.
bool whole(const QString& pattern, const QString& text) {
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text).hasMatch();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const QString typed = fuzzText(input, 48);
    const QString shown = fuzzShown(typed);

    const std::optional<QString> phone = normalizePhone(typed);
    if (phone) {
        // One digit from 1 to 9 and then 7 to 14 more make the 8 to 15 digits, so a leading zero
        // fails.
        fuzzCheck(whole(QStringLiteral("\\+[1-9][0-9]{7,14}"), *phone), "a phone is + and 8 to 15 digits",
                  shown + " -> " + *phone);
        fuzzCheck(normalizePhone(*phone) == phone, "a phone normalises to itself", shown + " -> " + *phone);
        fuzzCheck(tabroLoginOf(typed) == *phone, "the login of a phone is the phone", shown);
        const QString grouped = shownPhone(*phone);
        fuzzCheck(normalizePhone(grouped) == phone, "the shown form normalises back",
                  *phone + " -> " + grouped);
        fuzzCheck(TabroFormat::phone(*phone) == *phone ||
                      digitsOf(TabroFormat::phone(*phone)) == digitsOf(*phone),
                  "a phone written with + keeps its digits when shown",
                  *phone + " -> " + TabroFormat::phone(*phone));
    } else {
        fuzzCheck(tabroLoginOf(typed) == typed.trimmed(), "a login that is no phone is the trimmed text",
                  shown);
    }

    // An unchanged text means the format declined it, and nothing is checked. A changed one must
    // hold 1+3+3+2+2 = 11 digits.
    const QString formatted = TabroFormat::phone(typed);
    if (formatted != typed) {
        const QString digits = digitsOf(typed);
        // A leading 8 without a plus is replaced by 7: "80001234567" must become "+7 000 123 45
        // 67". With a plus anywhere in the text the 8 stays.
        const bool domestic = digits.startsWith(u'8') && !typed.contains(u'+');
        const QString expected = domestic ? u'7' + digits.mid(1) : digits;
        fuzzCheck(whole(QStringLiteral("\\+[0-9] [0-9]{3} [0-9]{3} [0-9]{2} [0-9]{2}"), formatted) &&
                      digitsOf(formatted) == expected,
                  "the display format only groups the digits", shown + " -> " + formatted);
    }

    // Plays one edit from an empty field to the whole typed text, as a paste would.
    const TabroEditValue edited =
        TabroPhoneFormatter().formatEditUpdate(TabroEditValue{}, TabroEditValue{typed, 0});
    if (edited.text != typed) {
        // Works both ways, since phone may be empty: a text that was no phone must not become one
        // by being formatted.
        fuzzCheck(normalizePhone(edited.text) == phone, "the field formatter keeps the number",
                  shown + " -> " + fuzzShown(edited.text));
        fuzzCheck(edited.cursor == edited.text.size(), "the formatter puts the caret at the end", shown);
    }

    // The pattern leaves out 0, 1, I, L and O, and lower-case letters as well, so a code in its
    // normalised form has none of them.
    if (const std::optional<QString> code = normalizeNetworkCode(typed)) {
        fuzzCheck(whole(QStringLiteral("[2-9A-HJKMNP-Z]{6}"), *code),
                  "a network code is six characters of its alphabet", shown + " -> " + *code);
        fuzzCheck(normalizeNetworkCode(*code) == code, "a network code normalises to itself", shown);
    }
    return 0;
}
