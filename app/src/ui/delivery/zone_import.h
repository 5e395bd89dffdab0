#pragma once
// Taking zones from a map file: the dialog that gives the file's text (picked or pasted), the
// file-kind test, and the fee text a new zone from the file is created with.

#include "async/screen_calls.h"
#include "widgets/kit_control.h"

#include <QCoro/QCoroTask>
#include <QPointer>

#include <optional>

class BusinessController;
class QLabel;
class QPlainTextEdit;
class TabroButton;
class TabroRoute;

// Bigger files are refused before they are read: no zone file comes near it.
inline constexpr qint64 zoneFileCap = 10 * 1024 * 1024;

// The extension (the whole name without a "."), in any letter case, is geojson, json or kml.
bool isZoneFile(const QString& name);
// The fee as sent: trimmed, a point for every comma, no whitespace anywhere.
QString _sum(const QString& typed);
// A fee a new zone can take: a whole number of tenge of at most twelve digits, not below zero.
bool isWholeFee(const QString& typed);

class ImportDialog : public TabroControl {
    Q_OBJECT
public:
    // The text to parse exactly as typed or read; none when closed without one.
    static QCoro::Task<std::optional<QString>> open(QWidget* context, BusinessController& controller);

    ImportDialog(TabroRoute* route, BusinessController& controller);
    void _pick();

    QPlainTextEdit* _text = nullptr;
    QString _fileName;

private:
    void _refresh();
    QPointer<TabroRoute> _route;
    BusinessController& _controller;
    QLabel* _fileLabel = nullptr;
    TabroButton* _parse = nullptr;
    TabroScreenCalls _calls;
};
